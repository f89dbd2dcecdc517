// The warnings against candidates set aside for the way the hand could end:
// a close the pair would lose or win too narrowly, a double key, an opponent
// going out at once (691), and a close that could be won while another play
// is better (692).

#include "cuerpos_conclusion.h"

#include "analisis_state.h"
#include "codigos_analisis.h"
#include "criterios.h"
#include "game_state.h"
#include "player_state.h"
#include "prosa_comun.h"
#include "texto_analisis.h"

namespace {

using redaccion::Redaccion;
using redaccion::Valores;

// The sentences, each under a key; tables A to C are chosen by the closing
// margin in percent, the others by the hand's die.
enum Clave : int {
  CierraPerdido = 1,  // the candidate closes the hand
  DaCierre,           // it lets another seat close
  DaLlaveDoble,       // it gives way to a double key
  GanaUnRival,        // one of the opponents, not known which, goes out
  GanaRivalNombrado,  // a known opponent goes out
  EresElMano,         // the seat in turn holds the fewest tiles
  AhorcaTuMismo,      // goes on: and hangs its own double
};

constexpr int kSinTope = 1 << 15;

const Redaccion kFrases[] = {
    {CierraPerdido, -12,
     "El cálculo estimado de puntos indica que perderíais el cierre a {Palo} por muy amplio margen, por tanto, no "
     "deberías cerrar bajo ningún concepto."},
    {CierraPerdido, 0,
     "Parece que el cierre a {Palo} lo podéis perder por un escaso margen de puntos y sería arriesgado cerrar la mano."},
    {CierraPerdido, 1, "Estaría muy igualado el cierre a {Palo} por lo que sería arriesgado cerrar la mano."},
    {CierraPerdido, kSinTope,
     "Aunque parece que la diferencia estimada de puntos se inclina ligeramente a vuestro favor, el margen es tan "
     "pequeño que podríais perder el cierre a {Palo}, por tanto, no es aconsejable arriesgarse."},

    {DaCierre, -10,
     "El cálculo estimado de puntos indica que perderíais un posible cierre a {Palo} por un amplio margen, por tanto, "
     "no deberías facilitar ese cierre jugando el {TextoCandidato}."},
    {DaCierre, 0,
     "Parece que un cierre a {Palo} lo podríais perder, aunque sea por un escaso margen de puntos, por eso no deberías "
     "jugar el {TextoCandidato} que daría opciones a que cerraran la mano."},
    {DaCierre, 1,
     "Estaría muy igualado un posible cierre a {Palo} por lo que sería arriesgado permitir que tengan opciones de "
     "cerrar si jugamos el {TextoCandidato}."},
    {DaCierre, kSinTope,
     "Aunque parece que la diferencia estimada de puntos se inclina ligeramente a vuestro favor, el margen es tan "
     "pequeño que podríais perder un posible cierre a {Palo}, por tanto, no es aconsejable que lo permitas jugando el "
     "{TextoCandidato}."},

    {DaLlaveDoble, -10,
     "El cálculo estimado de puntos indica que perderíais un posible cierre por un amplio margen, por tanto, no sería "
     "conveniente facilitar la entrada de la llave doble con el {TextoCandidato}."},
    {DaLlaveDoble, 0,
     "Parece que el cierre lo podríais perder, aunque sea por un escaso margen de puntos, por eso no deberías dar "
     "entrada a esta llave doble con la colocación del {TextoCandidato}."},
    {DaLlaveDoble, 1,
     "Estaría muy igualado el cierre provocado por la llave doble, por lo que sería arriesgado jugar el "
     "{TextoCandidato} para darle entrada."},
    {DaLlaveDoble, kSinTope,
     "Aunque parece que la diferencia estimada de puntos se inclina ligeramente a vuestro favor, el margen es tan "
     "pequeño que podríais perder el cierre, por tanto, no es aconsejable que lo permitas jugando el "
     "{TextoCandidato}."},

    {GanaUnRival, 33,
     "Es muy posible que la ficha {TextoCandidato} le dé la victoria a uno de los dos jugadores de la pareja oponente, "
     "por tanto, esa opción no se debería tener en cuenta."},
    {GanaUnRival, 66,
     "Con la ficha {TextoCandidato} lo más probable es que gane la mano uno de vuestros rivales, así que conviene "
     "descartarla."},
    {GanaUnRival, 100,
     "Lo más seguro es que la ficha {TextoCandidato} haga ganar directamente a uno de tus contrarios, por eso es "
     "mejor descartarla."},

    {GanaRivalNombrado, 33,
     "Si juegas la ficha {TextoCandidato} darías la victoria a {NombreGanador}, por tanto, esa opción no se debería "
     "tener en cuenta."},
    {GanaRivalNombrado, 66,
     "Con la ficha {TextoCandidato}, {NombreGanador} ganaría la mano, por tanto, es mejor descartar esa opción."},
    {GanaRivalNombrado, 100,
     "{NombreGanador} ganaría la mano si juegas la ficha {TextoCandidato}, así que no deberías tenerla en cuenta."},

    {EresElMano, 33,
     " Además, eres el mano actual, con todas las posibilidades de ganar intactas sin tener que recurrir a cerrar el "
     "juego."},
    {EresElMano, 66,
     " Además, al ser tú el jugador con menos fichas, puedes ganar la mano sin necesidad de cerrar el juego."},
    {EresElMano, 100, " Además, tienes menos fichas que nadie, así que puedes ganar sin tener que cerrar."},

    {AhorcaTuMismo, 100, ", ni ahorcarte la doble de {PaloA}."},

    {cod::ConclusionCierreGanableDescartado, 33,
     "Aunque parece que el cierre al que darías entrada con la ficha {TextoCandidato} podríais ganarlo, hay otra "
     "opción con más posibilidades de darte la victoria."},
    {cod::ConclusionCierreGanableDescartado, 66,
     "El cierre que permitirías con la ficha {TextoCandidato} podríais ganarlo, pero hay otra opción más favorable."},
    {cod::ConclusionCierreGanableDescartado, 100,
     "Aunque con la ficha {TextoCandidato} darías paso a un cierre que seguramente ganaríais, otra jugada te ofrece "
     "más posibilidades de ganar."},
};

vb::Integer Criterio(int c, int k) { return prosa::Criterio(c, k); }

// The closing margin in percent of all pips, the seat in turn's pair losing
// below 0; 0 when a seat goes out at once or nothing is counted.
int MargenCierre(int c) {
  int margen = 0;
  vb::step([&] {
    if (Criterio(c, crit::FichaGanadoraLlave) != 0) return;
    const vb::Integer nuestros = EstimacionCandidato(c, 1), suyos = EstimacionCandidato(c, 2);
    const vb::Integer diferencia = vb::fit16(suyos - nuestros);
    const vb::Integer producto = vb::fit16(diferencia * 100);
    const vb::Integer total = vb::fit16(nuestros + suyos);
    if (total != 0) margen = vb::cint(static_cast<double>(producto) / total);
  });
  return margen;
}

// The remark of the candidate, by the first case that holds; Nombre tells a
// remark that opens with a player's name.
std::optional<QString> Aviso(int c, const Valores& base, bool& Nombre) {
  Valores v = base;
  const int margen = MargenCierre(c);
  if (Criterio(c, crit::PuntuacionCierre) != 0) {
    v[QStringLiteral("Palo")] = redaccion::NombrePalo(JugadasPosibles(c, 2));
    return prosa::Redacta(kFrases, CierraPerdido, margen, v);
  }
  const bool otroExtremo = Criterio(c, crit::CierreAjenoPaloOtroExtremo) != 0;
  if (otroExtremo || Criterio(c, crit::CierreAjenoPaloLibre) != 0) {
    const int otro = JugadasPosibles(c, 1) == ExtremosCarro(1) ? ExtremosCarro(2) : ExtremosCarro(1);
    v[QStringLiteral("Palo")] = redaccion::NombrePalo(otroExtremo ? otro : JugadasPosibles(c, 2));
    return prosa::Redacta(kFrases, DaCierre, margen, v);
  }
  if (Criterio(c, crit::LlaveDoble) == 0) return std::nullopt;
  if (Criterio(c, crit::LlaveCierraMano) != 0) return prosa::Redacta(kFrases, DaLlaveDoble, margen, v);
  if (Criterio(c, crit::GanadorInciertoLlave) != 0) return prosa::Redacta(kFrases, GanaUnRival, DadoMano, v);
  const int ganador = Criterio(c, crit::JugadorLlave);
  if (ganador != SiguienteEnTurno && ganador != CompaneroEnTurno) return std::nullopt;
  v[QStringLiteral("NombreGanador")] = redaccion::NombreJugador(ganador);
  const auto aviso = prosa::Redacta(kFrases, GanaRivalNombrado, DadoMano, v);
  Nombre = aviso && aviso->startsWith(v[QStringLiteral("NombreGanador")]);
  return aviso;
}

// The warning before this one ended the text, but for the frame's blank.
bool SigueAvisoAnterior() {
  return FinAvisoCierre >= 0 && LongitudTextoAnalisis() == FinAvisoCierre + 1 &&
         ContadorFrases == FraseAvisoCierre + 1 && TextoAnalisis.endsWith(QStringLiteral(". "));
}

void EvitaCandidato(const EntradaConclusion& e) {
  const int c = e.P1;
  Valores v;
  redaccion::Anota(v, QStringLiteral("TextoCandidato"),
                   [c] { return redaccion::FichaEnCifras(JugadasPosibles(c, 1), JugadasPosibles(c, 2)); });
  std::optional<QString> aviso;
  bool nombre = false;
  vb::step([&] { aviso = Aviso(c, v, nombre); });
  // The second and third of a pass go on from the one before, when it is there to go on from.
  if (aviso && (e.P2 == 2 || e.P2 == 3) && SigueAvisoAnterior()) {
    BorraUltimoCaracterAnalisis();
    BorraUltimoCaracterAnalisis();
    AnadeTextoAna(e.P2 == 2 ? QStringLiteral(", así mismo, ") : QStringLiteral(", además, "));
    // A name keeps its capital.
    if (!nombre) ContinuaFrase = vb::True;
  }
  if (aviso) AnadeTextoAna(*aviso);
  vb::step([&] {
    if (TieneUltimaDelPalo(JugadorEnTurno) || JugadorEnTurno != JugadorMenosFichas) return;
    auto eresElMano = prosa::Redacta(kFrases, EresElMano, DadoMano, v);
    if (!eresElMano) return;
    // Alone after the frame's blank, the remark brings none of its own.
    if (TextoAnalisis.endsWith(u' ') && eresElMano->startsWith(u' ')) eresElMano->remove(0, 1);
    AnadeTextoAna(*eresElMano);
    if (Criterio(c, crit::AhorcaDoblePropio) == 0 || Criterio(c, crit::PoseedorDobleAhorcado) != JugadorEnTurno) return;
    v[QStringLiteral("PaloA")] = redaccion::NombrePalo(JugadasPosibles(c, 1));
    const auto clausula = prosa::Redacta(kFrases, AhorcaTuMismo, 0, v);
    if (clausula && prosa::QuitaFinal()) AnadeTextoAna(*clausula);
  });
  FinAvisoCierre = aviso ? LongitudTextoAnalisis() : -1;
  FraseAvisoCierre = ContadorFrases;
}

void CierreGanable(const EntradaConclusion& e) {
  const int c = e.P1;
  Valores v;
  redaccion::Anota(v, QStringLiteral("TextoCandidato"),
                   [c] { return redaccion::FichaEnCifras(JugadasPosibles(c, 1), JugadasPosibles(c, 2)); });
  prosa::Escribe(kFrases, cod::ConclusionCierreGanableDescartado, DadoMano, v);
}

const CuerpoDeConclusion kCuerpos[] = {
    {cod::ConclusionEvitaCandidato, EvitaCandidato},
    {cod::ConclusionCierreGanableDescartado, CierreGanable},
};

}  // namespace

std::span<const CuerpoDeConclusion> CuerposConclusionesRiesgoCierre() { return kCuerpos; }

std::span<const redaccion::Redaccion> CatalogoConclusionesRiesgoCierre() { return kFrases; }
