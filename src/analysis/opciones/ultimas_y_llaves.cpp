// The comments on last tiles and double keys: a double that keeps the ends
// for the partner's last tile, the entry to a double key, a last tile let in
// or covered, and the tile of the next seat that would let the partner out.

#include "cuerpos_opcion.h"

#include "analisis_state.h"
#include "codigos_analisis.h"
#include "criterios.h"
#include "game_state.h"
#include "player_state.h"
#include "prosa_comun.h"
#include "redaccion.h"
#include "texto_analisis.h"
#include "tiles.h"

namespace {

using redaccion::Redaccion;

// Each sentence or fragment has its key: code * 100 + k. Sentences keyed by a
// face take the face as their choice, so a band ends one past its last face.
enum Clave {
  // Three wordings, keyed 3, 5 and 7, chosen by B's face through redaccion::Cara. Each is a
  // complete sentence written with no values.
  kDobleParaCompanero = cod::OpcionDobleParaUltimaCompanero * 100,  // by B

  // No full stop here: a holder or winner fragment always closes this sentence. Every member after
  // it takes the next value in turn, so inserting one shifts all the keys that follow.
  kLlaveApertura = cod::OpcionLlaveDoble * 100,  // by B, without its point
  kLlaveLaTienesTu,                              // who holds the key
  kLlaveLaTieneCompanero,
  kLlaveLaTieneRival,
  kLlaveSinPoseedor,
  // The winner fragments carry no full stop, because kLlaveColocandoLlave or kLlaveConFicha ends
  // the sentence after them.
  kLlaveGanasTu,  // who goes out
  kLlaveGanaCompanero,
  kLlaveGanaRival,
  kLlaveGanaPosible,
  // Placed only between two names, never before the first one.
  kLlaveUnidor,          // between the names of the possible winners
  kLlaveColocandoLlave,  // with which tile
  kLlaveConFicha,
  kLlaveCierraFrase,  // no tile to name: the sentence ends

  // The reason keys sit at kEntrada plus the reason number of TipoEntrada: reason 1 is +1, reason
  // 2 is +2, reason 4 is +4. Reason 3 has no key, and EntradaUltimaFicha writes no reason for it.
  kEntrada = cod::OpcionEntradaUltimaFicha * 100,  // by B
  kEntradaPuntasIguales,                           // the reasons of criterion 219, by B
  kEntradaFichaDeLasPuntas,
  kEntradaSinIdentificar = kEntrada + 4,
  // These two fill {Frase} in the reason 1 wording. They are kEntrada+5 and kEntrada+6.
  kEntradaUnoDeLosPalos,  // the phrase of reason 1
  kEntradaElPalo,

  // CortaUltimaFicha uses kCortaMixta when FichaNoDoble holds and kCortaDoble otherwise.
  kCortaMixta = cod::OpcionCortaUltimaFicha * 100,  // by B
  kCortaDoble,                                      // by B

  // Chosen by EntradaCompanero from the code: 420 or 421, as its comment says.
  kEntradaPosible = cod::OpcionEntradaCompaneroPosible * 100,  // by the die
  kEntradaSegura = cod::OpcionEntradaCompaneroSegura * 100,    // by the die
};

constexpr Redaccion kRedacciones[] = {

    {kDobleParaCompanero, 3,
     "Esta doble dejaría igual los dos palos de la cadena, que coinciden con los palos de la última ficha de tu "
     "compañero y ganaría la mano."},
    {kDobleParaCompanero, 5,
     "Con esta doble, los dos extremos de la cadena seguirían mostrando los palos de la última ficha de tu "
     "compañero, que podría ganar la mano."},
    {kDobleParaCompanero, 7,
     "Si juegas esta doble, las dos puntas de la cadena quedarían con los palos de la última ficha de tu "
     "compañero, que así ganaría la mano."},

    {kLlaveApertura, 3, "Vas a dar la entrada a una llave doble {Llave} que cierra por los dos lados"},
    {kLlaveApertura, 5, "Con esta ficha das paso a una llave doble {Llave} que cierra el juego por ambos extremos"},
    {kLlaveApertura, 7, "Esta jugada abriría el camino a una llave doble {Llave} que cerraría por los dos lados"},
    {kLlaveLaTienesTu, 100, ", y la tienes tú también."},
    {kLlaveLaTieneCompanero, 100, ", y la tiene tu compañero."},
    {kLlaveLaTieneRival, 100, ", y la tiene {Nombre}."},
    {kLlaveSinPoseedor, 100, "."},
    {kLlaveGanasTu, 100, ", y vas a ganar tú la mano"},
    {kLlaveGanaCompanero, 100, ", y la mano la va a ganar tu compañero"},
    {kLlaveGanaRival, 100, ", y va a ganar la mano {Nombre}"},
    {kLlaveGanaPosible, 100, ", y va a ganar la mano {Nombres}"},
    {kLlaveUnidor, 100, " o "},
    {kLlaveColocandoLlave, 100, " colocando esa llave."},
    {kLlaveConFicha, 100, " con el {Ficha}."},
    {kLlaveCierraFrase, 100, "."},

    {kEntrada, 1, "Si la juegas, permitirías que {Nombre} colocara su última ficha."},
    {kEntrada, 2, "Das la posibilidad de que {Nombre} coloque su última ficha."},
    {kEntrada, 3, "Abriendo {PaloB}, permitirías que {Nombre} colocara su última ficha."},
    {kEntrada, 4, "Esta ficha abre {PaloB}, y {Nombre} podría colocar por ahí su última ficha."},
    {kEntrada, 5, "Jugando a {PaloB}, darías a {Nombre} la ocasión de colocar su última ficha."},
    {kEntrada, 6, "Si abres {PaloB}, {Nombre} tendría por donde colocar su última ficha."},
    {kEntrada, 7, "Jugando a {PaloB}, {Nombre} podría deshacerse de su última ficha."},

    {kEntradaPuntasIguales, 3,
     ", porque dejarías abierto el palo de {PaloB} en ambos lados de la cadena, que es {Frase} de la ficha que le "
     "queda y con la que ganaría esta mano."},
    {kEntradaPuntasIguales, 5,
     ", ya que los dos extremos de la cadena quedarían a {PaloB}, que es {Frase} de su última ficha, con la que "
     "ganaría la mano."},
    {kEntradaPuntasIguales, 7,
     ", pues dejarías {PaloB} en las dos puntas de la cadena, y es {Frase} de la ficha que le queda, con la que "
     "ganaría esta mano."},
    {kEntradaFichaDeLasPuntas, 3,
     ", porque dejarías en los dos extremos de la cadena los dos palos de la ficha que le queda y con la que "
     "ganaría esta mano."},
    {kEntradaFichaDeLasPuntas, 5,
     ", ya que en las dos puntas de la cadena quedarían los dos palos de su última ficha, con la que ganaría la "
     "mano."},
    {kEntradaFichaDeLasPuntas, 7,
     ", pues los dos extremos de la cadena mostrarían los dos palos de la ficha que le queda, y con ella ganaría "
     "esta mano."},
    {kEntradaSinIdentificar, 3,
     ", porque las {Cuenta} posibles fichas entre las que podría estar, entrarían con el palo que pones de cara."},
    {kEntradaSinIdentificar, 5,
     ", ya que cualquiera de las {Cuenta} fichas que podría tener entraría por el palo que dejas de cara."},
    {kEntradaSinIdentificar, 7,
     ", pues la ficha que le queda es una de {Cuenta} posibles, y las {Cuenta} entrarían con el palo que pones de "
     "cara."},
    {kEntradaUnoDeLosPalos, 100, "uno de los dos palos"},
    {kEntradaElPalo, 100, "el palo"},

    {kCortaMixta, 1, "Con esta ficha taparías la entrada de la última ficha de {Nombre}."},
    {kCortaMixta, 2, "Cortas la rama por la que {Nombre} podría colocar su última ficha."},
    {kCortaMixta, 3, "Con esta ficha tapas {PaloA}, el palo por el que {Nombre} podría colocar su última ficha."},
    {kCortaMixta, 4, "Al cubrir {PaloA} por este lado, cortas la entrada de la última ficha de {Nombre}."},
    {kCortaMixta, 5, "Esta ficha corta {PaloA} en este extremo, donde {Nombre} podría jugar su última ficha."},
    {kCortaMixta, 6, "Tapando {PaloA} impedirías que {Nombre} colocara por aquí su última ficha."},
    {kCortaMixta, 7,
     "Con esta jugada cortas el palo de {PaloA}, por el que {Nombre} podría deshacerse de su última ficha."},

    {kCortaDoble, 1, "Si te doblas a {PaloA}, {Nombre} podría jugar por este lado su última ficha."},
    {kCortaDoble, 2, "Con este doble das la posibilidad de que {Nombre} juegue por este lado su última ficha."},
    {kCortaDoble, 3,
     "Doblándote a {PaloA} dejas abierto ese palo, y {Nombre} podría colocar por aquí su última ficha."},
    {kCortaDoble, 4, "Este doble deja {PaloA} en el extremo, por donde {Nombre} podría jugar su última ficha."},
    {kCortaDoble, 5,
     "Al doblarte a {PaloA}, el palo sigue abierto y {Nombre} podría poner en este lado su última ficha."},
    {kCortaDoble, 6, "Con la doble de {PaloA} no cierras ese palo, y {Nombre} podría jugar por aquí su última ficha."},
    {kCortaDoble, 7,
     "Doblándote a {PaloA} mantienes abierto ese palo, por el que {Nombre} podría colocar su última ficha."},

    {kEntradaPosible, 25,
     "Si el jugador siguiente tuviera el {Ficha1}, podría darle la victoria a tu compañero, que ganaría con el "
     "{Ficha2}."},
    {kEntradaPosible, 50,
     "En caso de que el jugador siguiente tenga el {Ficha1}, podría darle la victoria a tu compañero, que "
     "ganaría con el {Ficha2}."},
    {kEntradaPosible, 75,
     "Si el siguiente jugador tuviera el {Ficha1} y lo jugara, tu compañero podría ganar con el {Ficha2}."},
    {kEntradaPosible, 100,
     "Puede que el jugador siguiente tenga el {Ficha1}: si lo pone, tu compañero ganaría la mano con el "
     "{Ficha2}."},

    {kEntradaSegura, 25,
     "El jugador siguiente tiene el {Ficha1} y, si lo jugara, podría darle la victoria a tu compañero, que "
     "ganaría la mano con el {Ficha2}."},
    {kEntradaSegura, 50,
     "El siguiente jugador tiene el {Ficha1}; si lo pone, tu compañero podrá ganar la mano con el {Ficha2}."},
    {kEntradaSegura, 75,
     "Sabemos que el jugador siguiente tiene el {Ficha1} y, si lo jugara, tu compañero ganaría la mano con el "
     "{Ficha2}."},
    {kEntradaSegura, 100,
     "El jugador siguiente tiene seguro el {Ficha1}; si lo colocase, daría la victoria a tu compañero, que "
     "ganaría con el {Ficha2}."},
};

// Gives the filled wording, or an empty string when prosa::Redacta yields none. Callers test that
// emptiness. The default choice 0 is used only for keys whose single row is keyed 100.
QString Fragmento(int clave, int eleccion = 0, const redaccion::Valores& v = {}) {
  return prosa::Redacta(kRedacciones, clave, eleccion, v).value_or(QString());
}

// The value of criterion k for the option being explained.
vb::Integer Criterio(const EntradaOpcion& e, int k) { return prosa::Criterio(e.OpcionExplicada, k); }

void DobleParaCompanero(const EntradaOpcion&) {
  prosa::Escribe(kRedacciones, kDobleParaCompanero, redaccion::Cara(FichaAnalizadaB), {});
}

// The holder of the key when the key closes the hand; the closing estimate follows.
QString PoseedorLlave(vb::Integer h) {
  // A zero holder, or a seat other than the four checked below, ends the sentence with a bare full
  // stop.
  if (h == 0) return Fragmento(kLlaveSinPoseedor);
  if (h == JugadorEnTurno) return Fragmento(kLlaveLaTienesTu);
  if (h == Companero(JugadorEnTurno)) return Fragmento(kLlaveLaTieneCompanero);
  // Only the two seats held in SiguienteEnTurno and CompaneroEnTurno are named.
  if (h == SiguienteEnTurno || h == CompaneroEnTurno)
    return Fragmento(kLlaveLaTieneRival, 0, {{QStringLiteral("Nombre"), redaccion::NombreJugador(h)}});
  return Fragmento(kLlaveSinPoseedor);
}

// Who goes out at once; empty when nobody can be named.
QString GanadorLlave(const EntradaOpcion& e, vb::Integer h, vb::Integer ficha) {
  // A known holder who is one of the four named seats is the winner. Any other h falls through to
  // the uncertain case.
  if (h != 0) {
    if (h == JugadorEnTurno) return Fragmento(kLlaveGanasTu);
    if (h == Companero(JugadorEnTurno)) return Fragmento(kLlaveGanaCompanero);
    if (h == SiguienteEnTurno || h == CompaneroEnTurno)
      return Fragmento(kLlaveGanaRival, 0, {{QStringLiteral("Nombre"), redaccion::NombreJugador(h)}});
  }
  // Without the GanadorInciertoLlave criterion, no winner is named and an empty string is
  // returned.
  if (Criterio(e, crit::GanadorInciertoLlave) == 0) return {};
  QString nombres;
  // Gathers every seat from 1 to 4 whose Conocimiento of the winning tile is 2. For seats 2 and 4
  // this gives "name2 o name4".
  for (vb::Integer p = 1; p <= 4; ++p) {
    if (Conocimiento(p, ficha) != 2) continue;
    if (!nombres.isEmpty()) nombres += Fragmento(kLlaveUnidor);
    nombres += redaccion::NombreJugador(p);
  }
  return Fragmento(kLlaveGanaPosible, 0, {{QStringLiteral("Nombres"), nombres}});
}

// Writes a single sentence. It opens with the key, shown as B and the other end in parentheses. It
// then either names the key's holder and appends the closing estimate, or names who goes out and
// with which tile.
void LlaveDoble(const EntradaOpcion& e) {
  const int b = redaccion::Cara(FichaAnalizadaB), v = redaccion::Cara(ValorOtroExtremo);
  const auto apertura =
      prosa::Redacta(kRedacciones, kLlaveApertura, b,
                     {{QStringLiteral("Llave"), QLatin1Char('(') + redaccion::FichaEnCifras(b, v) + QLatin1Char(')')}});
  // If no opening wording exists for B's face, nothing is written.
  if (!apertura) return;
  const vb::Integer h = Criterio(e, crit::JugadorLlave);
  if (Criterio(e, crit::LlaveCierraMano) != 0) {
    QString poseedor;
    vb::step([&] { poseedor = PoseedorLlave(h); });
    // Covers a holder step that left the fragment empty, so the sentence still ends.
    if (poseedor.isEmpty()) poseedor = Fragmento(kLlaveSinPoseedor);
    AnadeTextoAna(*apertura + poseedor);
    AnadeEstimacionCierre();
    return;
  }
  // Nobody goes out unless 208 says so; the sentence then ends where the key is named.
  QString final = Fragmento(kLlaveCierraFrase);
  if (Criterio(e, crit::HayGanadorLlave) != 0) {
    const vb::Integer ficha = Criterio(e, crit::FichaGanadoraLlave);
    QString ganador, conFicha;
    vb::step([&] { ganador = GanadorLlave(e, h, ficha); });
    vb::step([&] {
      // If the winning tile is the key itself (the index of b and v), the sentence says "colocando
      // esa llave"; otherwise it names the tile.
      conFicha = ficha == HallaIndiceFicha(static_cast<vb::Integer>(b), static_cast<vb::Integer>(v))
                     ? Fragmento(kLlaveColocandoLlave)
                     : Fragmento(kLlaveConFicha, 0, {{QStringLiteral("Ficha"), redaccion::FichaEnCifras(ficha)}});
    });
    // If there is no tile fragment, the sentence keeps its bare full stop, and any winner fragment
    // is dropped with it.
    if (!conFicha.isEmpty()) final = ganador + conFicha;
  }
  AnadeTextoAna(*apertura + final);
}

// Writes the sentence about letting a seat's last tile in. It then adds the reason given by
// criterion TipoEntrada as a clause starting with a comma.
void EntradaUltimaFicha(const EntradaOpcion& e) {
  const vb::Integer s = Criterio(e, crit::JugadorEntrada);
  const int b = redaccion::Cara(FichaAnalizadaB);
  redaccion::Valores v;
  v[QStringLiteral("Nombre")] = prosa::NombreAsiento(s);
  v[QStringLiteral("PaloB")] = e.NombrePaloB;
  // If the main sentence is not written, no reason is added.
  if (!prosa::Escribe(kRedacciones, kEntrada, b, v)) return;

  const vb::Integer motivo = Criterio(e, crit::TipoEntrada);
  int clave = 0;
  // For reason 1, the phrase depends on whether the seat's last known tile is a double. 4-4 gives
  // "el palo"; 4-2 gives "uno de los dos palos".
  if (motivo == 1) {
    clave = kEntradaPuntasIguales;
    const vb::Integer ultima = UltimaFichaConocida(s);
    v[QStringLiteral("Frase")] =
        Fragmento(HallaCaraMayor(ultima) == HallaCaraMenor(ultima) ? kEntradaElPalo : kEntradaUnoDeLosPalos);
  } else if (motivo == 2) {
    clave = kEntradaFichaDeLasPuntas;
  } else if (motivo == 4) {
    clave = kEntradaSinIdentificar;
    // The number of tiles the seat could still hold, as worded by prosa::Cuenta.
    v[QStringLiteral("Cuenta")] = prosa::Cuenta(Criterio(e, crit::FichasPosiblesEntrada));
  } else {
    return;
  }
  const auto razon = prosa::Redacta(kRedacciones, clave, b, v);
  // The reason is appended only when its wording exists for B's face and prosa::QuitaFinal returns
  // true.
  if (razon && prosa::QuitaFinal()) AnadeTextoAna(*razon);
}

void CortaUltimaFicha(const EntradaOpcion& e) {
  redaccion::Valores v;
  // The seat whose last tile is cut comes from criterion JugadorCortado.
  v[QStringLiteral("Nombre")] = prosa::NombreAsiento(Criterio(e, crit::JugadorCortado));
  v[QStringLiteral("PaloA")] = e.NombrePaloA;
  prosa::Escribe(kRedacciones, FichaNoDoble ? kCortaMixta : kCortaDoble, redaccion::Cara(FichaAnalizadaB), v);
}

// 420 and 421: the tile of the next seat (open face first) and the partner's last tile.
void EntradaCompanero(const EntradaOpcion& e) {
  redaccion::Valores v;
  // Ficha1 joins two faces taken from criteria: the open face first, then the face shared with the
  // partner's last tile. Ficha2 is the partner's last known tile.
  v[QStringLiteral("Ficha1")] =
      redaccion::FichaEnCifras(Criterio(e, crit::CaraLibreEntrada), Criterio(e, crit::CaraUltimaCompanero));
  v[QStringLiteral("Ficha2")] = redaccion::FichaEnCifras(UltimaFichaConocida(Companero(JugadorEnTurno)));
  // The code picks between the possible and the sure wordings. DadoMano picks the row within that
  // group.
  prosa::Escribe(kRedacciones, e.Codigo == cod::OpcionEntradaCompaneroPosible ? kEntradaPosible : kEntradaSegura,
                 DadoMano, v);
}

// Six codes; 420 and 421 share EntradaCompanero.
const CuerpoDeOpcion kCuerpos[] = {
    {cod::OpcionDobleParaUltimaCompanero, DobleParaCompanero}, {cod::OpcionLlaveDoble, LlaveDoble},
    {cod::OpcionEntradaUltimaFicha, EntradaUltimaFicha},       {cod::OpcionCortaUltimaFicha, CortaUltimaFicha},
    {cod::OpcionEntradaCompaneroPosible, EntradaCompanero},    {cod::OpcionEntradaCompaneroSegura, EntradaCompanero},
};

}  // namespace

// Returned to the family table kFamilias in redacta_opcion.cpp, where CuerpoDeCodigoOpcion
// searches it.
std::span<const CuerpoDeOpcion> CuerposOpcionesUltimasYLlaves() { return kCuerpos; }
