// The score forecast for a close: how safely the pair of the seat in turn
// would win a close the chosen play makes, allows or brings in through a
// double key, the points it would add and what they mean for the match; or
// the tile with which a double key lets the seat or its partner go out.

#include "cuerpos_conclusion.h"

#include <array>
#include <cstdlib>

#include "analisis_state.h"
#include "codigos_analisis.h"
#include "criterios.h"
#include "game_state.h"
#include "player_state.h"
#include "prosa_comun.h"
#include "redaccion.h"
#include "texto_analisis.h"
#include "tiles.h"
#include "totals.h"

namespace {

using redaccion::Redaccion;

// Each sentence or clause has its key: code * 100 + k. The forecasts take
// the margin in percent as their choice (every negative margin in the first
// band); the outright wins take the hand's die.
enum Clave {
  kTanto = cod::ConclusionEstimacionCierre * 100,  // the points in digits
  kTantos,
  kGanaPartida,  // the clauses on the match score, in the order they are tried
  kCercaDelLimite,
  kEnVuestroMarcador,
  kMuyPorDelante,
  kPorDelante,
  kAlgoPorDelante,
  kIgualados,
  kAdelantais,
  kIgualais,
  kMuyPorDetras,
  kPorDetras,
  kCierras,  // the chosen play closes the hand
  kCierrasRecomienda,
  kDasCierre,  // it lets another seat close
  kDasCierreRecomienda,
  kLlaveCierra,  // it brings in a double key that ends in a close
  kLlaveCierraRecomienda,
  kLlaveGana,                  // a double key that lets a seat go out
  kLlaveGanaCompaneroPosible,  // by the die
  kLlaveGanasTu,
  kLlaveGanaCompanero,
  kLlaveSinGanadorPropio,
};

constexpr Redaccion kRedacciones[] = {
    {kTanto, 100, "{Tantos} tanto"},
    {kTantos, 100, "{Tantos} tantos"},

    {kGanaPartida, 100, " que os permitirían ganar esta partida."},
    {kCercaDelLimite, 100, " con los que os acercarías mucho al límite de tantos de la partida."},
    {kEnVuestroMarcador, 100, " en vuestro marcador."},
    {kMuyPorDelante, 100, " que os permitirían alejaros aún más de la pareja contraria."},
    {kPorDelante, 100, " con los que os distanciaríais un poco más de la pareja contraria."},
    {kAlgoPorDelante, 100, " con los que incrementaríais vuestra distancia con la pareja oponente."},
    {kIgualados, 100, " con los que podríais romper la igualdad en el marcador."},
    {kAdelantais, 100, " con los que podríais adelantar a la pareja contraria."},
    {kIgualais, 100, " con los que podríais igualar los puntos que lleva la pareja contraria."},
    {kMuyPorDetras, 100, " que os permitirían manteneros cerca de la pareja oponente."},
    {kPorDetras, 100, " con los que os acercaríais en el marcador a la pareja contraria."},

    {kCierras, 5,
     "Aunque por un escaso margen de puntos, parece que podéis ganar el cierre a {PaloB} y conseguir sumar "
     "{Tantos}{Marcador}"},
    {kCierras, 15,
     "Tenéis un margen de puntos suficiente para pensar que podéis ganar el cierre a {PaloB} y sumar "
     "{Tantos}{Marcador}"},
    {kCierras, 25,
     "El margen de puntos estimado parece suficiente para ganar el cierre a {PaloB} y sumar {Tantos}{Marcador}"},
    {kCierras, 35,
     "La diferencia de puntos estimada parece lo bastante amplia para ganar holgadamente el cierre a {PaloB} y "
     "conseguir sumar {Tantos}{Marcador}"},
    {kCierras, 100,
     "La abultada diferencia de puntos os permite cerrar la mano a {PaloB} con la garantía de ganar el cierre y "
     "sumar {Tantos}{Marcador}"},
    {kCierrasRecomienda, 100, " Por tanto, deberías cerrar con el {TextoFicha}."},

    {kDasCierre, 5,
     "Aunque el margen de puntos es escaso, parece que podríais ganar el cierre a {PaloCierre} y sumar "
     "{Tantos}{Marcador}"},
    {kDasCierre, 15,
     "El margen de puntos estimado indica que podríais ganar un cierre a {PaloCierre} y así sumar "
     "{Tantos}{Marcador}"},
    {kDasCierre, 25,
     "Según la estimación, es factible ganar con facilidad un cierre a {PaloCierre} y conseguir sumar "
     "{Tantos}{Marcador}"},
    {kDasCierre, 35,
     "La diferencia de puntos estimada es lo bastante cómoda para pensar que podríais ganar un posible cierre a "
     "{PaloCierre}, sumando {Tantos}{Marcador}"},
    {kDasCierre, 100,
     "La abultada diferencia de la estimación os permite dar paso al cierre a {PaloCierre} con la garantía de "
     "ganarlo, y sumar {Tantos}{Marcador}"},
    {kDasCierreRecomienda, 100, " Deberías jugar el {TextoFicha} para dar entrada al cierre."},

    {kLlaveCierra, 5,
     "Parece que el margen de puntos, aunque escaso, os podría hacer ganar un cierre con la llave doble y sumar "
     "{Tantos}{Marcador}"},
    {kLlaveCierra, 15,
     "El margen de puntos estimado indica que podríais ganar el cierre con la llave doble y así sumar "
     "{Tantos}{Marcador}"},
    {kLlaveCierra, 25,
     "Según la estimación, es factible ganar con facilidad el cierre con la llave doble y conseguir sumar "
     "{Tantos}{Marcador}"},
    {kLlaveCierra, 35,
     "La diferencia de puntos estimada es lo bastante cómoda para pensar que ganaríais el cierre con la llave "
     "doble, sumando {Tantos}{Marcador}"},
    {kLlaveCierra, 100,
     "La abultada diferencia de puntos os garantiza ganar el cierre con la llave doble, y sumar {Tantos}{Marcador}"},
    {kLlaveCierraRecomienda, 100, " Juega el {TextoFicha} para dar entrada a la llave doble y cerrar la mano."},

    {kLlaveGana, 100, "La opción más favorable sería jugar el {TextoFicha}"},
    {kLlaveGanaCompaneroPosible, 33,
     ", ya que parece que tu compañero tiene posibilidades de tener el {FichaGanadora}, con el que ganaría "
     "directamente la mano."},
    {kLlaveGanaCompaneroPosible, 66,
     ", porque tu compañero podría tener el {FichaGanadora} y, con él, ganar la mano directamente."},
    {kLlaveGanaCompaneroPosible, 100,
     ", pues es posible que tu compañero tenga el {FichaGanadora}, con el que ganaría la mano sin esperar al "
     "cierre."},
    {kLlaveGanasTu, 33,
     " porque, aunque sea una llave doble, vas a ganar directamente la mano con el {FichaGanadora}."},
    {kLlaveGanasTu, 66,
     " pues ganarás la mano directamente con el {FichaGanadora}, sin esperar al cierre de la llave doble."},
    {kLlaveGanasTu, 100,
     " porque con el {FichaGanadora} ganas la mano directamente, sin esperar a que se cierre la llave doble."},
    {kLlaveGanaCompanero, 33, ", porque tu compañero puede a ganar directamente la mano con el {FichaGanadora}."},
    {kLlaveGanaCompanero, 66,
     ", ya que tu compañero ganaría la mano directamente con el {FichaGanadora}, sin esperar al cierre."},
    {kLlaveGanaCompanero, 100,
     ", pues tu compañero puede ganar la mano con el {FichaGanadora} sin necesidad de esperar al cierre."},
    // An opponent goes out: the sentence ends on the tile.
    {kLlaveSinGanadorPropio, 100, "."},
};

// What the forecast works with; every value starts at 0 and a step that
// fails leaves its own.
struct Estimacion {
  vb::Integer SumaEstimada = 0;
  vb::Integer MargenCierre = 0;
  vb::Integer TantosEstimados = 0;
  vb::Integer TanteoPropio = 0;
  vb::Integer TanteoContrario = 0;
  QString TextoTantos;
  QString FraseMarcador;
};

vb::Integer Criterio(const EntradaConclusion& e, int k) { return prosa::Criterio(e.JugadaElegida, k); }

QString Fragmento(int clave, int eleccion = 0, const redaccion::Valores& v = {}) {
  return prosa::Redacta(kRedacciones, clave, eleccion, v).value_or(QString());
}

// The margin in percent of the pips both pairs would count, positive when
// the seat's pair counts fewer: 16-bit difference and product, the quotient
// in double precision taken to the nearest integer, a half to the even one.
vb::Integer Margen(vb::Integer propios, vb::Integer contrarios, vb::Integer suma) {
  const vb::Integer producto = vb::fit16(vb::fit16(contrarios - propios) * 100LL);
  if (suma == 0) throw vb::Error(vb::kDivisionByZero, "no pips estimated");
  return vb::cint(static_cast<double>(producto) / suma);
}

// The first clause whose condition holds, T the match's target, P and C the
// two pairs' totals and N the points at stake. The score reads as the match
// does: the pair's win adds N to its own total or, where the losing pair
// scores, to the other's, and who is ahead or wins is the match's answer.
int ClaveMarcador(int T, int P, int C, int N) {
  const bool aLaPerdedora = ParejaQueSeAnotaLosTantos == 2;
  const auto tanteo = [](int propio, int contrario) {
    return std::array<vb::Integer, 5>{0, vb::fit16(propio), vb::fit16(contrario), 0, 0};
  };
  const int propio = aLaPerdedora ? P : P + N, contrario = aLaPerdedora ? C + N : C;
  // The pair's win decides the match when a total reaches the target.
  if ((propio >= T || contrario >= T) && GanadorPorTanteo(tanteo(propio, contrario), 1) == 1) return kGanaPartida;
  if (static_cast<double>(T - (aLaPerdedora ? contrario : propio)) <= T / 10.0) return kCercaDelLimite;
  const int distancia = std::abs(P - C);
  const vb::Integer delante = GanadorPorTanteo(tanteo(P, C));
  if (delante == 1) {
    if (N == 1 && !aLaPerdedora) return kEnVuestroMarcador;
    if (distancia > 12) return kMuyPorDelante;
    if (distancia > 5) return kPorDelante;
    return kAlgoPorDelante;
  }
  if (delante == 0) return kIgualados;
  if (N > distancia) return kAdelantais;
  if (N == distancia) return kIgualais;
  if (distancia > 10) return kMuyPorDetras;
  return kPorDetras;
}

Estimacion Estima(const EntradaConclusion& e) {
  Estimacion x;
  vb::step([&] {
    if (Criterio(e, crit::FichaGanadoraLlave) != 0) return;
    const vb::Integer propios = EstimacionCandidato(e.JugadaElegida, 1);
    const vb::Integer contrarios = EstimacionCandidato(e.JugadaElegida, 2);
    vb::step([&] { x.SumaEstimada = vb::fit16(static_cast<long long>(propios) + contrarios); });
    vb::step([&] { x.MargenCierre = Margen(propios, contrarios, x.SumaEstimada); });
    vb::step([&] { x.TantosEstimados = SistemaDeAnotacion == 1 ? CalculaDecenas(x.SumaEstimada) : x.SumaEstimada; });
  });
  x.TextoTantos = Fragmento(x.TantosEstimados > 1 ? kTantos : kTanto, 0,
                            {{QStringLiteral("Tantos"), QString::number(x.TantosEstimados)}});
  // The finished hands only, read without touching the scoreboard's totals.
  vb::step([&] {
    const auto tanteo = TotalesHastaMano(vb::fit16(NumeroMano - 1LL));
    const bool pareja1 = JugadorEnTurno == 2 || JugadorEnTurno == 4;
    x.TanteoPropio = tanteo[pareja1 ? 1 : 2];
    x.TanteoContrario = tanteo[pareja1 ? 2 : 1];
  });
  x.FraseMarcador = Fragmento(ClaveMarcador(TantosDeLaPartida, x.TanteoPropio, x.TanteoContrario, x.TantosEstimados));
  return x;
}

// The forecast by the margin, then its recommendation, appended together.
void Pronostico(const EntradaConclusion& e, const Estimacion& x, int clave, int recomienda, const QString& palo) {
  redaccion::Valores v;
  v[QStringLiteral("PaloB")] = e.NombrePaloB;
  v[QStringLiteral("PaloCierre")] = palo;
  v[QStringLiteral("Tantos")] = x.TextoTantos;
  v[QStringLiteral("Marcador")] = x.FraseMarcador;
  v[QStringLiteral("TextoFicha")] = e.TextoFicha;
  const auto frase = prosa::Redacta(kRedacciones, clave, x.MargenCierre, v);
  if (!frase) return;
  AnadeTextoAna(*frase + prosa::Redacta(kRedacciones, recomienda, 0, v).value_or(QString()));
}

// The tile with which the seat or its partner would go out through the double key.
void GanaConLlave(const EntradaConclusion& e) {
  redaccion::Valores v;
  v[QStringLiteral("TextoFicha")] = e.TextoFicha;
  const auto apertura = prosa::Redacta(kRedacciones, kLlaveGana, 0, v);
  if (!apertura) return;
  QString continuacion;
  vb::step([&] {
    v[QStringLiteral("FichaGanadora")] = redaccion::FichaEnCifras(Criterio(e, crit::FichaGanadoraLlave));
    int clave = kLlaveSinGanadorPropio;
    if (Criterio(e, crit::GanadorInciertoLlave) != 0) {
      clave = kLlaveGanaCompaneroPosible;
    } else {
      const vb::Integer ganador = Criterio(e, crit::JugadorLlave);
      if (ganador == JugadorEnTurno)
        clave = kLlaveGanasTu;
      else if (ganador == Companero(JugadorEnTurno))
        clave = kLlaveGanaCompanero;
    }
    continuacion = Fragmento(clave, DadoMano, v);
  });
  if (continuacion.isEmpty()) continuacion = Fragmento(kLlaveSinGanadorPropio);
  AnadeTextoAna(*apertura + continuacion);
}

void EstimacionCierre(const EntradaConclusion& e) {
  const Estimacion x = Estima(e);
  if (Criterio(e, crit::PuntuacionCierre) != 0) {
    Pronostico(e, x, kCierras, kCierrasRecomienda, {});
  } else if (Criterio(e, crit::CierreAjenoPaloOtroExtremo) != 0 || Criterio(e, crit::CierreAjenoPaloLibre) != 0) {
    const int palo = Criterio(e, crit::CierreAjenoPaloOtroExtremo) != 0 ? ValorOtroExtremo : FichaAnalizadaB;
    Pronostico(e, x, kDasCierre, kDasCierreRecomienda, redaccion::NombrePalo(palo));
  } else if (Criterio(e, crit::LlaveDoble) != 0) {
    if (Criterio(e, crit::LlaveCierraMano) != 0)
      Pronostico(e, x, kLlaveCierra, kLlaveCierraRecomienda, {});
    else
      GanaConLlave(e);
  }
}

const CuerpoDeConclusion kCuerpos[] = {
    {cod::ConclusionEstimacionCierre, EstimacionCierre},
};

}  // namespace

std::span<const CuerpoDeConclusion> CuerposConclusionesEstimacion() { return kCuerpos; }
