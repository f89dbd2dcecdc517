// The double key and the close it makes, the choice of the endgame search,
// the sentences for a hand where nothing stands out and the closing sentence
// that names the tile.

#include "cuerpos_conclusion.h"

#include "analisis_state.h"
#include "codigos_analisis.h"
#include "criterios.h"
#include "game_state.h"
#include "player_state.h"
#include "poseedor.h"
#include "prosa_comun.h"
#include "texto_analisis.h"
#include "tiles.h"

namespace {

using redaccion::Redaccion;

// The sentences of code 693, keyed 69300 + k: the opening, one sentence per
// case of the key (the first that holds is written), the comparison of the
// two placements, and the doubles the close leaves hanging, keyed by holder.
enum ClaveLlave : int {
  kApertura = 69300,
  kAmbosDoblesJugados = 69301,  // criterion 206 = 1
  kLlaveYDobleB = 69302,        // 206 = 2
  kLlaveYDobleBCola = 69303,    // 206 = 2, the sentence after it in every band
  kLlaveYDobleBSinA = 69304,    // 206 = 3
  kLlaveYDosDobles = 69305,     // 206 = 4
  kDobleAntesDeCerrar = 69306,  // 214 = 1
  kDobleBlancas = 69307,        // 214 = 1 and the double blank: continues the sentence
  kPrimeroLaDoble = 69308,      // 214 = 2
  kCierreMasPuntos = 69311,     // 215 = 1
  kCierreGanado = 69312,        // 215 = 2
  kCierrePerdido = 69313,       // 215 = 3
  kPosturaFavorable = 69320,    // the placements differ
  kOtraPerdida = 69321,         // the other close looks lost
  kSinDiferencia = 69322,       // the same difference
  kDiferenciaMinima = 69323,    // at most 6 pips
  kDiferenciaClara = 69324,     // above 6
  kAhorcaDobleA = 69330,        // + the holder: 0 the seat, 1 the partner, 2 an opponent, 3 nobody known
  kDobleBDespues = 69340,       // the same holders
};

// The holders of a hanging double, added to its sentence's key.
constexpr int kTu = 0, kCompanero = 1, kRival = 2, kNadie = 3;

// Each key's entries carry rising band values that end at 100, so every key has an entry for the
// top band. The clauses for kDobleBlancas and kAhorcaDobleA start with a comma because they
// continue the previous sentence once its full stop is removed. The other follow-up sentences
// start with a space because they are appended after an earlier sentence.
const Redaccion kLlaves[] = {
    {kApertura, 25,
     "Como con tu llave doble vas a cerrar la cadena independientemente del lado por donde la juegues, tendrías "
     "que comprobar si varía el resultado final dependiendo del palo al que cierres."},
    {kApertura, 50,
     "Tu llave doble cierra la cadena por cualquiera de los dos lados, así que conviene comprobar si el resultado "
     "final cambia según el palo al que cierres."},
    {kApertura, 75,
     "Juegues por donde juegues tu llave doble, la cadena queda cerrada, por lo que deberías ver si el resultado "
     "final depende del lado que elijas."},
    {kApertura, 100,
     "Con tu llave doble cierras la mano por cualquiera de los dos extremos, de modo que lo importante es saber si "
     "el resultado cambia según el palo por el que cierres."},

    {kAmbosDoblesJugados, 33,
     " Si los dobles correspondientes a los dos palos de la llave doble ya están jugados, da exactamente igual "
     "colocar tu ficha mixta por uno o por el otro extremo, porque el resultado va a ser el mismo."},
    {kAmbosDoblesJugados, 66,
     " Como ya están jugados los dobles de los dos palos de tu llave doble, el resultado va a ser el mismo pongas "
     "tu ficha mixta por un extremo o por el otro."},
    {kAmbosDoblesJugados, 100,
     " Con los dobles de los dos palos de la llave doble ya jugados, da igual por qué extremo coloques tu ficha "
     "mixta, porque el resultado no cambia."},

    {kLlaveYDobleB, 33,
     " Si las dos fichas que faltan por jugar para cerrar la mano a {PaloB} (la llave doble y la correspondiente "
     "ficha doble) las tienes tú, y parece que no te conviene el cierre a {PaloA}, da exactamente igual colocarlas "
     "en uno u otro orden porque, en esta situación, sólo tú puedes jugar."},
    {kLlaveYDobleB, 66,
     " Como sólo tú tienes las dos fichas que faltan por jugar para cerrar la mano (la llave doble y su ficha "
     "doble) y no parece que te convenga el cierre a {PaloA}, da igual en qué orden las coloques, porque en esta "
     "situación sólo puedes jugar tú."},
    {kLlaveYDobleB, 100,
     " Las dos fichas que faltan para cerrar la mano a {PaloB}, la llave doble y su ficha doble, están en tu mano, "
     "y como el cierre a {PaloA} no parece convenirte y sólo tú puedes jugar, da igual el orden en que las "
     "coloques."},
    {kLlaveYDobleBCola, 100, " Puedes jugar la ficha {TextoFicha} y luego doblarte a {PaloB}."},

    {kLlaveYDobleBSinA, 33,
     " Debes cerrar a {PaloB} y luego doblarte, y así ganas la mano colocando tus dos últimas fichas "
     "consecutivamente."},
    {kLlaveYDobleBSinA, 66,
     " Lo mejor es cerrar a {PaloB} y doblarte después, porque así colocas tus dos últimas fichas seguidas y ganas "
     "la mano."},
    {kLlaveYDobleBSinA, 100,
     " Cierra a {PaloB} y a continuación dóblate: colocando tus dos últimas fichas una detrás de otra ganarás la "
     "mano."},

    {kLlaveYDosDobles, 33,
     " Si las tres fichas que faltan por jugar para cerrar la mano (la llave doble y las dos dobles "
     "correspondientes) las tienes tú, da exactamente igual colocarlas en uno u otro orden, porque sólo tú puedes "
     "jugar en esta situación."},
    {kLlaveYDosDobles, 66,
     " Como tienes las tres fichas que faltan por jugar para cerrar la mano (la llave doble y sus dos dobles), el "
     "orden en que las coloques no importa, porque en esta situación sólo puedes jugar tú."},
    {kLlaveYDosDobles, 100,
     " Las tres fichas que quedan para cerrar la mano, la llave doble y las dos dobles, son tuyas, y como nadie "
     "más puede jugar, da igual el orden en que las pongas."},

    {kDobleAntesDeCerrar, 33,
     " En los casos en los que no conviene cerrar o no estás muy seguro del resultado, lo mejor es soltar puntos "
     "jugando la doble antes de cerrar la mano."},
    {kDobleAntesDeCerrar, 66,
     " Cuando el cierre no te conviene o no tienes claro el resultado, lo más prudente es soltar puntos jugando la "
     "doble antes de cerrar la mano."},
    {kDobleAntesDeCerrar, 100,
     " Si no te conviene cerrar o dudas del resultado, es preferible jugar primero la doble para soltar puntos y "
     "cerrar la mano después."},
    {kDobleBlancas, 100, ", aunque en este caso daría igual porque es la doble de blancas que no sumaría puntos."},

    {kPrimeroLaDoble, 33,
     " Si las tres fichas que faltan por jugar para cerrar la mano (la llave doble y las dos dobles "
     "correspondientes) las tienes tú, como eres el único que puedes jugar en esta situación, no conviene que te "
     "ahorques la doble porque un cierre lo podríais perder, por tanto, coloca primero la doble de {PaloB}."},
    {kPrimeroLaDoble, 66,
     " Como tienes las tres fichas que faltan para cerrar la mano (la llave doble y sus dos dobles) y sólo tú "
     "puedes jugar, no te conviene ahorcarte una doble, porque podríais perder el cierre, así que coloca primero "
     "la doble de {PaloB}."},
    {kPrimeroLaDoble, 100,
     " Sólo tú puedes jugar y tienes las tres fichas que cierran la mano, la llave doble y las dos dobles; para "
     "no ahorcarte ninguna doble en un cierre que podríais perder, juega antes la doble de {PaloB}."},

    {kCierreMasPuntos, 33,
     " Si cierras a {PaloB} podrías conseguir mejor puntuación en el cierre que si cierras a {PaloA}."},
    {kCierreMasPuntos, 66, " Cerrando a {PaloB} el cierre te puede dar mejor puntuación que cerrando a {PaloA}."},
    {kCierreMasPuntos, 100, " El cierre a {PaloB} parece darte mejor puntuación que el cierre a {PaloA}."},

    {kCierreGanado, 50,
     " Para conseguir mejor puntuación en este cierre que parece que vas a ganar, deberías cerrar a {PaloB} en vez "
     "de hacerlo a {PaloA}."},
    {kCierreGanado, 100,
     " Parece que vas a ganar este cierre, y para sumar más puntos te conviene cerrar a {PaloB} y no a {PaloA}."},

    {kCierrePerdido, 50,
     " Como parece que vas a perder este cierre y las posibilidades de perderlo son las mismas en ambos casos, "
     "optando por cerrar a {PaloB} en vez de hacerlo a {PaloA} podrías rebajar la puntuación que se van a anotar "
     "los contrarios."},
    {kCierrePerdido, 100,
     " Todo indica que vas a perder este cierre lo cierres como lo cierres, pero si cierras a {PaloB} en lugar de "
     "a {PaloA}, los contrarios se anotarán menos puntos."},

    {kPosturaFavorable, 100, " La opción más favorable sería jugar la postura que cierra a {PaloB}."},
    {kOtraPerdida, 50,
     " Mientras que la otra opción de cierre parece ser que la perderías, esta postura, a priori, te da más "
     "posibilidades de ganarlo."},
    {kOtraPerdida, 100,
     " Con la otra opción de cierre parece que perderías, mientras que esta postura, en principio, te da más "
     "posibilidades de ganar."},
    {kSinDiferencia, 50,
     " Podrías elegir cualquiera de las dos opciones, ya que no parece que haya diferencia en las posibilidades de "
     "victoria de las dos alternativas de cierre."},
    {kSinDiferencia, 100,
     " Podrías elegir cualquiera de las dos opciones, ya que las dos formas de cerrar parecen darte las mismas "
     "posibilidades de ganar."},
    {kDiferenciaMinima, 50,
     " Aunque mínima, la diferencia de puntos hace que esta opción parezca, a priori, mejor que la otra."},
    {kDiferenciaMinima, 100,
     " La diferencia de puntos es pequeña, pero basta para que esta opción parezca, en principio, mejor que la "
     "otra."},
    {kDiferenciaClara, 50, " La diferencia de puntos hace a esta opción de cierre más segura que la otra."},
    {kDiferenciaClara, 100, " Por la diferencia de puntos, esta opción de cierre es más segura que la otra."},

    {kAhorcaDobleA + kTu, 100, ", aunque te ahorques la doble de {PaloA}."},
    {kAhorcaDobleA + kCompanero, 100, ", aunque le ahorques la doble de {PaloA} a tu compañero."},
    {kAhorcaDobleA + kRival, 100, ", ya que ahorcas la doble de {PaloA} a {Poseedor}."},
    {kAhorcaDobleA + kNadie, 100, ", ya que ahorcas la doble de {PaloA}."},
    {kDobleBDespues + kTu, 100, " Podrás jugar posteriormente la doble de {PaloB}."},
    {kDobleBDespues + kCompanero, 100,
     " Así mismo, permites que tu compañero juegue posteriormente la doble de {PaloB}."},
    {kDobleBDespues + kRival, 100, " Vas a permitir que {Poseedor} pueda jugar la doble de {PaloB}."},
    {kDobleBDespues + kNadie, 100, " Vas a permitir que coloquen la doble de {PaloB}, que culmina el cierre."},
};

// Code 696 keyed kBusqueda + MotivoEleccion (8 shares the wording of 4);
// kConoceManos is the opening for the hands all known (values 1 to 3).
// {Resto} closes the comparison of value 1 by the number of candidates.
constexpr int kBusqueda = 6960;
// kConoceManos shares the value 6960, which is kBusqueda + 0. There is no clash: a MotivoEleccion
// below 1 is rejected before any key is built from it.
constexpr int kConoceManos = kBusqueda;

// No kBusqueda + 8 entry exists, because reason 8 is mapped onto kBusqueda + 4. The kConoceManos
// openings end with a space so they can be joined straight onto the explanation. The kBusqueda + 1
// sentences end at {Resto}, which carries their full stop.
const Redaccion kBusquedas[] = {
    {kConoceManos, 33,
     "Como conoces las fichas de todos los jugadores puedes prever fácilmente el desarrollo de la mano. "},
    {kConoceManos, 66,
     "Conoces las fichas de todos los demás jugadores, así que puedes anticipar cómo se va a desarrollar la mano. "},
    {kConoceManos, 100,
     "Sabiendo qué fichas tiene cada jugador, te resulta fácil prever cómo va a transcurrir la mano. "},

    {kBusqueda + 1, 33,
     "La mejor elección puede que sea el {TextoFicha} porque no hay una única opción que aparezca netamente "
     "destacada y esta parece que tiene más posibilidades de hacerte ganar que {Resto}"},
    {kBusqueda + 1, 66,
     "La mejor elección puede que sea el {TextoFicha}. Ninguna opción destaca claramente sobre las otras, pero "
     "esta parece darte más posibilidades de ganar que {Resto}"},
    {kBusqueda + 1, 100,
     "La mejor elección puede que sea el {TextoFicha}. Aunque no hay una opción netamente destacada, con esta "
     "tienes más posibilidades de ganar que con {Resto}"},

    {kBusqueda + 2, 50,
     "Aunque no hay ninguna opción que destaque especialmente, el {TextoFicha} podría beneficiarte más en el "
     "cómputo de puntos."},
    {kBusqueda + 2, 100,
     "El {TextoFicha} podría beneficiarte más en el cómputo de puntos, aunque ninguna opción sobresale "
     "claramente."},

    {kBusqueda + 3, 50,
     "Como ninguna de las posibles opciones puede hacerte ganar, el {TextoFicha} podría suponerte menos puntos en "
     "contra en el cómputo al final de la mano."},
    {kBusqueda + 3, 100,
     "El {TextoFicha} podría suponerte menos puntos en contra al final de la mano, ya que ninguna de las opciones "
     "posibles puede hacerte ganar."},

    {kBusqueda + 4, 33,
     "Deberías elegir el {TextoFicha} porque no hay una única opción que aparezca netamente destacada y esta "
     "parece que tiene más posibilidades de hacerte ganar."},
    {kBusqueda + 4, 66,
     "Deberías elegir el {TextoFicha}. No hay ninguna opción netamente destacada, pero esta parece la que más "
     "posibilidades tiene de hacerte ganar."},
    {kBusqueda + 4, 100,
     "Deberías elegir el {TextoFicha}, ya que ninguna opción destaca claramente. Esta parece la que más "
     "posibilidades te da de ganar."},

    {kBusqueda + 5, 50, "Elige el {TextoFicha} porque la otra opción no tiene ninguna posibilidad de hacerte ganar."},
    {kBusqueda + 5, 100,
     "El {TextoFicha} es la ficha que debes elegir, porque con la otra opción no tienes ninguna posibilidad de "
     "ganar."},

    {kBusqueda + 6, 50,
     "Elige el {TextoFicha} porque la opción de cierre no parece tener posibilidades de darte la victoria."},
    {kBusqueda + 6, 100,
     "El {TextoFicha} es tu elección, ya que cerrando no parece que tengas posibilidades de ganar."},

    {kBusqueda + 7, 50,
     "La opción de cierre parece muy ajustada, por tanto, elige el {TextoFicha} porque tiene muchas más "
     "posibilidades de asegurarte la victoria."},
    {kBusqueda + 7, 100,
     "El {TextoFicha} tiene muchas más posibilidades de asegurarte la victoria que la opción de cierre, que "
     "parece muy ajustada, así que elígelo."},

    {kBusqueda + 9, 50,
     "La mejor opción podría ser jugar el {TextoFicha} ya que, como parece que hay más de una opción con las "
     "mismas posibilidades de ganar, esta ficha podría hacerte sumar más puntos a favor al final de la mano."},
    {kBusqueda + 9, 100,
     "La mejor opción podría ser jugar el {TextoFicha}, porque entre las opciones con las mismas posibilidades de "
     "ganar, esta es la que podría darte más puntos a favor al final de la mano."},
};

// Codes 697, 698 and 699 by the hand's die.
const Redaccion kFinales[] = {
    {cod::ConclusionNingunaBuena, 33, "No hay ninguna opción que parezca netamente favorable."},
    {cod::ConclusionNingunaBuena, 66, "Ninguna de las jugadas posibles parece claramente favorable."},
    {cod::ConclusionNingunaBuena, 100, "No parece que ninguna opción de juego te sea claramente favorable."},

    {cod::ConclusionNingunaDestaca, 15,
     "Ninguna opción de las que dispones destaca especialmente sobre el resto."},
    {cod::ConclusionNingunaDestaca, 30, "Ninguna de tus opciones sobresale claramente sobre las demás."},
    {cod::ConclusionNingunaDestaca, 45, "No hay ninguna opción que destaque de verdad sobre las otras."},
    {cod::ConclusionNingunaDestaca, 55, "Ninguna de las fichas que puedes jugar parece decisiva para la mano."},
    {cod::ConclusionNingunaDestaca, 70, "Ninguna de tus posibles jugadas resulta determinante en esta mano."},
    {cod::ConclusionNingunaDestaca, 85, "Entre las opciones que tienes, ninguna resulta claramente mejor."},
    {cod::ConclusionNingunaDestaca, 100, "No hay ninguna jugada que parezca decisiva para el resultado de la mano."},

    {cod::ConclusionNombraFicha, 10, "Parece que el {TextoFicha} es la mejor opción que puedes elegir."},
    {cod::ConclusionNombraFicha, 20, "Todo indica que el {TextoFicha} es la mejor ficha que puedes jugar."},
    {cod::ConclusionNombraFicha, 30, "En resumen, lo más acertado es jugar el {TextoFicha}."},
    {cod::ConclusionNombraFicha, 40, "Por todo ello, la mejor elección parece ser el {TextoFicha}."},
    {cod::ConclusionNombraFicha, 50, "Te aconsejo que juegues el {TextoFicha}."},
    {cod::ConclusionNombraFicha, 60, "La opción más recomendable parece el {TextoFicha}."},
    {cod::ConclusionNombraFicha, 70, "Teniendo todo en cuenta, deberías jugar el {TextoFicha}."},
    {cod::ConclusionNombraFicha, 80, "La jugada que mejor te conviene parece el {TextoFicha}."},
    {cod::ConclusionNombraFicha, 90, "Lo más aconsejable es que juegues el {TextoFicha}."},
    {cod::ConclusionNombraFicha, 100, "Con todo esto, parece que tu mejor opción es el {TextoFicha}."},
};

// The differences of closing pips up to which the better placement is only a little better.
constexpr int kDiferenciaPequena = 6;

// The first case of the key that holds, 0 for none: the comparison of the placements is then written.
int CasoLlave(vb::Integer c206, vb::Integer c214, vb::Integer c215) {
  // Criterion 206 is checked first, so its cases win over 214 and 215. For example, c206 = 2 with
  // c214 = 1 gives kLlaveYDobleB. Any c206 outside 1 to 4 falls through to the next checks.
  switch (c206) {
    case 1:
      return kAmbosDoblesJugados;
    case 2:
      return kLlaveYDobleB;
    case 3:
      return kLlaveYDobleBSinA;
    case 4:
      return kLlaveYDosDobles;
    default:
      break;
  }
  // c214 is consulted only when c206 matched none of its cases. Value 1 is checked before 2, and
  // any other value falls through to c215.
  if (c214 == 1) return kDobleAntesDeCerrar;
  if (c214 == 2) return kPrimeroLaDoble;
  // c215 is the last resort. A 0, or any value outside 1 to 3, returns 0, which makes the caller
  // write the comparison of the two placements instead.
  switch (c215) {
    case 1:
      return kCierreMasPuntos;
    case 2:
      return kCierreGanado;
    case 3:
      return kCierrePerdido;
    default:
      return 0;
  }
}

// Compares the chosen placement with the other placement of the same tile.
// The other one is a candidate index kept in criterion 205: a bad one raises,
// so the caller abandons the comparison alone.
void ComparaPosturas(const EntradaConclusion& e, const redaccion::Valores& v) {
  // otra is read from the chosen candidate's criterion. It is used as an index on the next lines,
  // which is why it is range-checked against NumeroJugadasPosibles before any criterion of it is
  // read.
  const vb::Integer otra = prosa::Criterio(e.JugadaElegida, crit::OtroCandidatoCierre);
  if (otra < 1 || otra > NumeroJugadasPosibles) throw vb::Error(vb::kSubscriptOutOfRange, "no such placement");
  const vb::Integer suya = prosa::Criterio(otra, crit::DiferenciaCierre);
  // diferencia is the chosen placement's closing difference minus the other's, passed through
  // vb::fit16. For example, 10 and 4 give 6, which leads to kDiferenciaMinima; 10 and 0 give 10,
  // with the other at or below 0, which leads to kOtraPerdida.
  const vb::Integer diferencia = vb::fit16(prosa::Criterio(e.JugadaElegida, crit::DiferenciaCierre) - suya);
  // The sentence recommending this placement is written only when the two differences are unequal.
  // The sentence that grades the gap is always written afterwards.
  if (diferencia != 0) prosa::Escribe(kLlaves, kPosturaFavorable, DadoMano, v);
  int clave = kDiferenciaClara;
  // The order sets precedence. An other placement whose difference is at or below 0 yields
  // kOtraPerdida however large the gap. An equal difference yields kSinDiferencia whatever the
  // other's value. Only then is the gap compared against kDiferenciaPequena; above it,
  // kDiferenciaClara is kept.
  if (suya <= 0 && diferencia != 0)
    clave = kOtraPerdida;
  else if (diferencia == 0)
    clave = kSinDiferencia;
  else if (diferencia <= kDiferenciaPequena)
    clave = kDiferenciaMinima;
  // Exactly one grading sentence is written per comparison. It is chosen from the clave settled
  // above.
  prosa::Escribe(kLlaves, clave, DadoMano, v);
}

// Who holds the double of Cara as the prose names it; v gets the holder's name.
int PoseedorDoble(int Cara, redaccion::Valores& v) {
  // The double of the face Cara is found by its index, and the lookup is made from
  // JugadorEnTurno's seat. The holder is then read from PoseedorFicha on the next line, so this
  // call has to come first.
  NombraPoseedorFicha(HallaIndiceFicha(static_cast<vb::Integer>(redaccion::Cara(Cara))), JugadorEnTurno);
  const vb::Integer p = PoseedorFicha;
  // A holder of 0 means no known holder. That maps to the kNadie wording, which names nobody.
  if (p == 0) return kNadie;
  if (p == JugadorEnTurno) return kTu;
  if (p == Companero(JugadorEnTurno)) return kCompanero;
  // Only SiguienteEnTurno and CompaneroEnTurno count as rivals. Only on this path is Poseedor
  // filled in v, because only the rival sentences contain {Poseedor}.
  if (p == SiguienteEnTurno || p == CompaneroEnTurno) {
    v[QStringLiteral("Poseedor")] = redaccion::NombreJugador(p);
    return kRival;
  }
  // Any other seat number raises. In DoblesColgados this ends just the step for that double, so
  // its sentence is left out.
  throw vb::Error(vb::kSubscriptOutOfRange, "holder of no seat");
}

// A face is converted through redaccion::Cara to find its double's index. The result is whether
// that tile counts as played, and a played double is never described as hanging.
bool DobleJugado(int Cara) { return FichaJugada(HallaIndiceFicha(static_cast<vb::Integer>(redaccion::Cara(Cara)))); }

// The doubles the close leaves hanging: A's ends the sentence before, B's is a sentence of its own.
void DoblesColgados(redaccion::Valores v, vb::Integer c206) {
  vb::step([&] {
    if (DobleJugado(FichaAnalizadaA)) return;
    const int quien = PoseedorDoble(FichaAnalizadaA, v);
    const auto clausula = prosa::Redacta(kLlaves, kAhorcaDobleA + quien, DadoMano, v);
    // The clause begins with a comma. It is appended only when both it was drafted and
    // prosa::QuitaFinal succeeded, so it always joins the previous sentence and never stands
    // alone.
    if (clausula && prosa::QuitaFinal()) AnadeTextoAna(*clausula);
  });
  vb::step([&] {
    // B's double gets a sentence only when no criterion 206 case applied. A B face of 0 also ends
    // the step, since 0 is the blanks face, as in the double-blank test of ComparaLlaves.
    if (c206 != 0 || FichaAnalizadaB == 0 || DobleJugado(FichaAnalizadaB)) return;
    const int quien = PoseedorDoble(FichaAnalizadaB, v);
    prosa::Escribe(kLlaves, kDobleBDespues + quien, DadoMano, v);
  });
}

// The opening is written first, whatever follows. Then exactly one case sentence, or the placement
// comparison, is written. The hanging doubles come last.
void ComparaLlaves(const EntradaConclusion& e) {
  const redaccion::Valores v = ValoresComunes(e);
  prosa::Escribe(kLlaves, kApertura, DadoMano, v);
  vb::Integer c206 = 0, c214 = 0, c215 = 0;
  // Each criterion is read in its own step. A failed read leaves that value at 0, which CasoLlave
  // treats as the case not holding.
  vb::step([&] { c206 = prosa::Criterio(e.JugadaElegida, crit::TipoCierre); });
  vb::step([&] { c214 = prosa::Criterio(e.JugadaElegida, crit::DobleMejorGuardado); });
  vb::step([&] { c215 = prosa::Criterio(e.JugadaElegida, crit::PreferenciaCierre); });
  const int caso = CasoLlave(c206, c214, c215);
  if (caso == 0) {
    vb::step([&] { ComparaPosturas(e, v); });
  } else if (prosa::Escribe(kLlaves, caso, DadoMano, v)) {
    // The kLlaveYDobleB sentence is always followed by its tail, which names the tile and the
    // close to {PaloB}.
    if (caso == kLlaveYDobleB) prosa::Escribe(kLlaves, kLlaveYDobleBCola, DadoMano, v);
    // FichaAnalizadaA of 0 is the double blank, which scores no pips. kDobleBlancas continues the
    // sentence, so the previous full stop must first be removed by prosa::QuitaFinal.
    if (caso == kDobleAntesDeCerrar && FichaAnalizadaA == 0 && prosa::QuitaFinal())
      prosa::Escribe(kLlaves, kDobleBlancas, DadoMano, v);
  }
  // The hanging doubles are described only when criterion 215 was set. This happens even when 206
  // or 214 chose the case sentence, though B's double is then skipped inside if 206 is nonzero.
  if (c215 != 0) DoblesColgados(v, c206);
}

void BusquedaFinal(const EntradaConclusion& e) {
  // The whole body runs in one vb::step, so any failure leaves the endgame explanation out
  // entirely.
  vb::step([&] {
    const vb::Integer motivo = MotivoEleccion;
    redaccion::Valores v;
    v[QStringLiteral("TextoFicha")] = e.TextoFicha;
    // Resto reads "la otra." when there are exactly two candidates and "las demás." otherwise. It
    // is set for every reason but only the reason-1 sentences use it.
    v[QStringLiteral("Resto")] = NumeroJugadasPosibles == 2 ? QStringLiteral("la otra.") : QStringLiteral("las demás.");
    // A reason outside 1 to 9 writes nothing.
    if (motivo < 1 || motivo > 9) return;
    // Reason 8 borrows reason 4's wording, so 8 gives 6964. Any other reason keeps its own key,
    // for example 5 gives 6965.
    const int clave = motivo == 8 ? kBusqueda + 4 : kBusqueda + motivo;
    const auto explicacion = prosa::Redacta(kBusquedas, clave, DadoMano, v);
    if (!explicacion) return;
    // The opening and the explanation go in together: the opening never stands alone.
    QString texto;
    // Reasons 1 to 3 are the cases where all hands are known, so they get the kConoceManos
    // opening. If the opening cannot be drafted, texto stays empty and the explanation is written
    // alone.
    if (motivo <= 3) {
      const auto apertura = prosa::Redacta(kBusquedas, kConoceManos, DadoMano, v);
      if (apertura) texto = *apertura;
    }
    // The opening and the explanation are added as a single piece of text. The opening's trailing
    // space is what separates them.
    AnadeTextoAna(texto + *explicacion);
  });
}

// No values are passed because the ConclusionNingunaBuena sentences have no placeholders.
void NingunaBuena(const EntradaConclusion&) { prosa::Escribe(kFinales, cod::ConclusionNingunaBuena, DadoMano, {}); }

// Like NingunaBuena, it passes no values because none of its seven sentences has a placeholder.
void NingunaDestaca(const EntradaConclusion&) { prosa::Escribe(kFinales, cod::ConclusionNingunaDestaca, DadoMano, {}); }

// The closing sentence needs only {TextoFicha}, which is taken from the entry's TextoFicha.
void NombraFicha(const EntradaConclusion& e) {
  redaccion::Valores v;
  v[QStringLiteral("TextoFicha")] = e.TextoFicha;
  prosa::Escribe(kFinales, cod::ConclusionNombraFicha, DadoMano, v);
}

// Five conclusion codes are paired with their bodies. ConclusionNingunaBuena,
// ConclusionNingunaDestaca and ConclusionNombraFicha are also the keys of their sentences in
// kFinales.
const CuerpoDeConclusion kCuerpos[] = {
    {cod::ConclusionComparaLlaves, ComparaLlaves}, {cod::ConclusionBusquedaFinal, BusquedaFinal},
    {cod::ConclusionNingunaBuena, NingunaBuena},   {cod::ConclusionNingunaDestaca, NingunaDestaca},
    {cod::ConclusionNombraFicha, NombraFicha},
};

}  // namespace

// The span covers the namespace-scope table, so it stays valid for the whole run of the program.
std::span<const CuerpoDeConclusion> CuerposConclusionesLlavesYFinal() { return kCuerpos; }
