// The conclusions on the plays after the lead: how the chosen tile treats the
// suits of the lead and of the tiles laid since, at plays 2, 3 and 4.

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

// The sentences keyed code * 10 + k: k = 0 the body's main sentence, higher k
// the clauses and further sentences of the same body.
enum Clave : int {
  kAbrePalo = 5150,             // 515: the main sentence
  kAbrePaloIgualan = 5151,      // 515: the opponents may still square (criterion 19), continues
  kAbrePaloNoIgualan = 5152,    // 515: they cannot (criterion 22), continues; keyed by the open face
  kAbrePaloDobleUnico = 5153,   // 515: the suit of the only double (criterion 18)
  kDobleAcompanado = 5200,      // 520
  kDobleSolo = 5250,            // 525
  kDobleSinMixta = 5400,        // 540
  kDobleSoloTercera = 5460,     // 546
  kQuedaSinPalo = 5470,         // 547
  kPaloLargo = 5480,            // 548
  kDobleEntreSalidas = 5500,    // 550
  kIgualaSalida = 5520,         // 552
  kIgualaSalidaDoble = 5521,    // 552: the leader may lay the double (criterion 47), continues
  kCortaSalida = 5540,          // 554
  kRepite = 5560,               // 556, continues
  kNoRepite = 5570,             // 557, continues
  kMejorCuarta = 5730,          // 573
  kSinPaloOtroExtremo = 5750,   // 575, continues
  kPaloLargoCuarta = 5760,      // 576 after 573 and 575
  kPaloLargoCuartaSolo = 5761,  // 576 as the first or second sentence
  kManoDebil = 5770,            // 577
  kCompaneroRepite = 5780,      // 578
  kCortanTodas = 5850,          // 585: every candidate joins the same face, continues
  kCorta = 5851,                // 585: the others do not, continues
  kMejorPalo = 5852,            // 585: opens the seat's first suit, continues
  kIgualaCompanero = 5853,      // 585: squares to the partner's suit (criterion 89), continues
  kIgualaContraSalidor = 5854,  // 585: squares to a suit that may hurt the leader, continues
};

// The rows under one key are variants of the same sentence, and the value passed as the choice,
// mostly DadoMano, selects among them by the second field. Texts that open with a comma or a blank
// are clauses that Continua, or PaloLargoCuarta, attaches to the sentence already written. Texts
// that open with a capital are whole sentences written by Escribe.
const Redaccion kTrasSalida[] = {
    {kAbrePalo, 15, "Teniendo un juego {Calidad?}{PaloB}{Doble?}, la mejor opción es {Verbo} el {TextoFicha}."},
    {kAbrePalo, 30,
     "Disponiendo de un juego {Calidad?}{PaloB}{Doble?}, lo mejor que puedes hacer es {Verbo} el {TextoFicha}."},
    {kAbrePalo, 45, "Como tienes un juego {Calidad?}{PaloB}{Doble?}, tu mejor opción es {Verbo} el {TextoFicha}."},
    {kAbrePalo, 60,
     "Teniendo {Fichas} del palo que dejas abierto{Doble?}, podrías jugar el {TextoFicha}, que abre el juego a "
     "{PaloB}."},
    {kAbrePalo, 80,
     "Tienes {Fichas} de {PaloB}{Doble?}. Puedes {Verbo} el {TextoFicha} para abrir el juego a ese palo."},
    {kAbrePalo, 100, "Lo mejor es {Verbo} el {TextoFicha}, ya que tienes {Fichas} de {PaloB}{Doble?}."},

    {kAbrePaloIgualan, 33, ", a pesar de que existe la posibilidad de que puedan igualar al palo de salida."},
    {kAbrePaloIgualan, 66, ", aunque los contrarios todavía podrían igualar a su palo de salida."},
    {kAbrePaloIgualan, 100, ", si bien corres el riesgo de que los contrarios igualen al palo de salida."},

    {kAbrePaloNoIgualan, 3, ", y además impides que igualen al palo de salida de la pareja contraria."},
    {kAbrePaloNoIgualan, 5, ", y así los contrarios no podrán igualar a su palo de salida."},
    {kAbrePaloNoIgualan, 7, ", con lo que, además, evitas que la pareja contraria iguale a su palo de salida."},

    {kAbrePaloDobleUnico, 30,
     " Además marcas el palo del único doble que tienes para que tu compañero te facilite su colocación y poder "
     "desarrollar el buen juego sin dobles que te quedaría."},
    {kAbrePaloDobleUnico, 60,
     " De paso, señalas el palo de tu único doble para que tu compañero te ayude a colocarlo y puedas desarrollar "
     "después tu buen juego sin dobles."},
    {kAbrePaloDobleUnico, 100,
     " Además, le marcas a tu compañero el palo de {PaloB}, el de tu único doble, para que te facilite su "
     "colocación y puedas aprovechar el buen juego sin dobles que te quedaría."},

    {kDobleAcompanado, 33,
     "El {TextoFicha} evita que igualen al palo de salida y, además, no quedas a fallo de {PaloB} porque no es la "
     "única ficha que tienes de ese palo."},
    {kDobleAcompanado, 66,
     "Con el {TextoFicha} impides que igualen al palo de salida y no te quedas a fallo de {PaloB}, porque tienes "
     "más fichas de ese palo."},
    {kDobleAcompanado, 100,
     "El {TextoFicha} impide que igualen al palo de salida y, como no es {ElUnico}{Numero} que tienes, no te "
     "quedas a fallo."},

    {kDobleSolo, 34,
     "La opción de la ficha doble {TextoFicha} es más conservadora, pero evita que igualen al palo de salida "
     "aunque quedas a fallo de {PaloB}."},
    {kDobleSolo, 66,
     "Jugar la doble {TextoFicha} es una opción más conservadora, que evita que igualen al palo de salida aunque "
     "te quedas a fallo de {PaloB}."},
    {kDobleSolo, 100,
     "La doble {TextoFicha} impide que igualen al palo de salida, aunque te deja a fallo de {PaloB}. Es una opción "
     "conservadora."},

    {kDobleSinMixta, 33,
     "Juega el {TextoFicha}. Aunque elegir la doble de {PaloB} no es una buena jugada, no dispones de ninguna "
     "ficha mixta que no te deje a fallo de algún palo y que permita a tu compañero abrir de nuevo el juego a su "
     "palo de salida."},
    {kDobleSinMixta, 66,
     "Juega el {TextoFicha}. Elegir la doble de {PaloB} no es una buena jugada, pero no tienes ninguna ficha mixta "
     "que no te deje a fallo de algún palo y que permita a tu compañero volver a abrir su palo de salida."},
    {kDobleSinMixta, 100,
     "Lo mejor es jugar el {TextoFicha}. La doble de {PaloB} no es una gran jugada, pero ninguna de tus fichas "
     "mixtas permite a tu compañero abrir de nuevo su palo de salida sin dejarte a fallo de algún palo."},

    {kDobleSoloTercera, 33,
     "Juega el {TextoFicha}. Aunque elegir la doble de {PaloB} es una mala jugada, no tienes otra opción mejor."},
    {kDobleSoloTercera, 66,
     "Juega el {TextoFicha}. Elegir la doble de {PaloB} es una mala jugada, pero no tienes ninguna opción mejor."},
    {kDobleSoloTercera, 100,
     "Lo mejor es jugar el {TextoFicha}. La doble de {PaloB} no es una buena jugada, pero las demás opciones son "
     "peores."},

    {kQuedaSinPalo, 20, "Aunque te quedas a fallo de {PaloB}, la mejor opción es jugar el {TextoFicha}."},
    {kQuedaSinPalo, 40, "Aunque te deja a fallo de {PaloB}, lo mejor que puedes hacer es jugar el {TextoFicha}."},
    {kQuedaSinPalo, 60, "El {TextoFicha} es la mejor opción, aunque te quedes a fallo de {PaloB}."},
    {kQuedaSinPalo, 80, "Tienes un mal juego, con sólo {UnNumero}, y el {TextoFicha} es la opción menos mala."},
    {kQuedaSinPalo, 100, "Aunque te quedas a fallo de {PaloB}, el {TextoFicha} es la opción menos mala."},

    {kPaloLargo, 25,
     "Teniendo un juego {Calidad?}{PaloB}{Doble?}, puedes hacerle algún daño a tu compañero, pero aún así, la mejor "
     "opción es jugar el {TextoFicha}."},
    {kPaloLargo, 50,
     "El {TextoFicha} es la mejor opción aunque, teniendo un juego {Calidad?}{PaloB}{Doble?}, puedes hacerle algún "
     "daño a tu compañero."},
    {kPaloLargo, 75,
     "Al tener un juego {Calidad?}{PaloB}{Doble?}, podrías perjudicar a tu compañero, pero aun así lo mejor es jugar "
     "el "
     "{TextoFicha}."},
    {kPaloLargo, 100,
     "Como tienes un juego {Calidad?}{PaloB}{Doble?}, es posible que le hagas algún daño a tu compañero, pero la "
     "mejor opción sigue siendo jugar el {TextoFicha}."},

    {kDobleEntreSalidas, 34,
     "La opción de la ficha {TextoFicha} es la mejor porque una doble deja abiertos los dos palos de la salida. Una "
     "ficha mixta podría permitir al siguiente jugador igualar a un palo que hiciera pasar a tu compañero."},
    {kDobleEntreSalidas, 66,
     "Lo mejor es jugar {ElNumero} doble, el {TextoFicha}, porque deja abiertos los dos palos de la salida. Con una "
     "ficha mixta, el siguiente jugador podría igualar a un palo que hiciera pasar a tu compañero."},
    {kDobleEntreSalidas, 100,
     "Colocando {ElNumero} doble, el {TextoFicha}, mantienes abiertos los dos palos de la salida de tu compañero. "
     "Si jugaras una ficha mixta, el siguiente jugador podría igualar a un palo que le hiciera pasar."},

    {kIgualaSalida, 33,
     "La opción de la ficha {TextoFicha} es la más acertada, ya que igualas la mano a {PaloB}, uno de los palos de "
     "salida de tu compañero."},
    {kIgualaSalida, 66,
     "Lo más acertado es jugar el {TextoFicha}, con el que igualas la mano a {PaloB}, uno de los palos de salida de "
     "tu compañero."},
    {kIgualaSalida, 100,
     "El {TextoFicha} es la mejor opción, porque igualas la cadena a {PaloB}, que es uno de los palos con los que "
     "salió tu compañero."},
    {kIgualaSalidaDoble, 33, ", permitiendo además que pueda doblarse si tiene la ficha doble."},
    {kIgualaSalidaDoble, 66, ", y además le das la opción de doblarse si tiene la doble."},
    {kIgualaSalidaDoble, 100, " y le permites doblarse si tiene la ficha doble."},

    {kCortaSalida, 33,
     "La opción de la ficha {TextoFicha} es una mala jugada porque estarías cortando la salida de tu compañero, "
     "pero no tienes posibilidad de elegir otra mejor."},
    {kCortaSalida, 66,
     "El {TextoFicha} es una mala jugada, porque cortas la salida de tu compañero, pero no tienes ninguna opción "
     "mejor."},
    {kCortaSalida, 100,
     "Con el {TextoFicha} cortas la salida de tu compañero, lo que no es bueno, pero es la mejor opción que "
     "tienes."},

    {kRepite, 15, ", porque dejas abierta la posibilidad de que tu compañero abra de nuevo su palo de salida."},
    {kRepite, 30, ", ya que tu compañero podrá volver a abrir su palo de salida."},
    {kRepite, 45, ", y además permites que tu compañero repita su palo de salida."},
    {kRepite, 60, " y dejas a tu compañero la opción de volver a jugar a {PaloOtroExtremo}, su palo de salida."},
    {kRepite, 80, " porque tu compañero aún podrá abrir de nuevo a {PaloOtroExtremo}, su palo de salida."},
    {kRepite, 100, " y tu compañero conserva la posibilidad de repetir su salida a {PaloOtroExtremo}."},

    {kNoRepite, 25, ", aunque tu compañero no tenga opción de repetir por este lado a {PaloSalida}, {FraseSalida}"},
    {kNoRepite, 50, ", si bien tu compañero no podrá repetir por este lado a {PaloSalida}, {FraseSalida}"},
    {kNoRepite, 75, ", aunque tu compañero ya no podrá volver por este lado a {PaloSalida}, {FraseSalida}"},
    {kNoRepite, 100, ", aunque por este lado tu compañero ya no pueda repetir a {PaloSalida}."},

    {kMejorCuarta, 25, "El {TextoFicha} es la elección más acertada."},
    {kMejorCuarta, 50, "Lo más acertado es jugar el {TextoFicha}."},
    {kMejorCuarta, 75, "La mejor elección es el {TextoFicha}."},
    {kMejorCuarta, 100, "Tu mejor opción es el {TextoFicha}."},

    {kSinPaloOtroExtremo, 33, ", ya que no puedes cortar el palo del jugador contrario."},
    {kSinPaloOtroExtremo, 66, " porque no tienes ninguna ficha para cortar el palo del contrario."},
    {kSinPaloOtroExtremo, 100, " al no poder tapar el palo que ha dejado el jugador contrario."},

    {kPaloLargoCuarta, 33,
     " Así mismo, tienes un magnífico juego de {PaloB} con el que tendrías opciones de ganar la mano."},
    {kPaloLargoCuarta, 66, " Además, cuentas con un gran juego de {PaloB} que te puede dar opciones de ganar la mano."},
    {kPaloLargoCuarta, 100, " Además, con tu magnífico juego de {PaloB} tendrías opciones de ganar la mano."},
    {kPaloLargoCuartaSolo, 33, "Tienes un magnífico juego de {PaloB} con el que tendrías opciones de ganar la mano."},
    {kPaloLargoCuartaSolo, 66, "Cuentas con un gran juego de {PaloB} que te puede dar opciones de ganar la mano."},
    {kPaloLargoCuartaSolo, 100, "Con tu magnífico juego de {PaloB} tendrías opciones de ganar la mano."},

    {kManoDebil, 50, "Como tienes un juego bastante flojo, aprovechas también para soltar puntos."},
    {kManoDebil, 100, "Como tu juego es bastante flojo, también aprovechas para soltar puntos."},

    {kCompaneroRepite, 33,
     "Esta ficha le daría a tu compañero la opción de repetir el palo abierto anteriormente ({PaloOtroExtremo}) "
     "con el {FichaUne}."},
    {kCompaneroRepite, 66,
     "Con esta ficha, tu compañero podría repetir el palo que abrió antes ({PaloOtroExtremo}) si tiene el "
     "{FichaUne}."},
    {kCompaneroRepite, 100,
     "Puede que, con esta ficha, tu compañero tenga la opción de repetir el palo que abrió anteriormente "
     "({PaloOtroExtremo}) con el {FichaUne}."},

    {kCortanTodas, 50,
     ", aunque cualquiera de las {Opciones} opciones posibles cortaría {Objetivo} del jugador contrario."},
    {kCortanTodas, 100, ", aunque cualquiera de tus opciones cortaría {Objetivo} de la pareja contraria."},
    {kCorta, 33, ", ya que cortas {Objetivo} del jugador contrario."},
    {kCorta, 66, ", con lo que cortas {Objetivo} del jugador contrario."},
    {kCorta, 100, " porque así cortas {Objetivo} del jugador contrario."},
    {kMejorPalo, 51, " abriendo el juego a tu mejor palo."},
    {kMejorPalo, 100, " y, de paso, abres el juego a tu mejor palo."},
    {kIgualaCompanero, 51,
     " e igualas la cadena al palo que jugó tu compañero para intentar hacerle daño al jugador contrario que "
     "salió."},
    {kIgualaCompanero, 100,
     ", además de igualar la cadena al palo de tu compañero para intentar perjudicar al contrario que salió."},
    {kIgualaContraSalidor, 51, " e igualas a un palo que puede hacerle daño al jugador que salió."},
    {kIgualaContraSalidor, 100, ", además de igualar a un palo que puede perjudicar al jugador que salió."},
};

// The fewest tiles of the open suit and of the first suit for 585's remark on the best suit.
constexpr int kMinimoMejorPalo = 3;

// Reads criterion k of the chosen play with no guard. Calls that can do without a result use
// Marcado instead. NoRepite uses C directly for the suit it names.
vb::Integer C(const EntradaConclusion& e, int k) { return prosa::Criterio(e.JugadaElegida, k); }

// A criterion of the chosen play, 0 when it cannot be read.
vb::Integer Marcado(const EntradaConclusion& e, int k) {
  // Starts at 0 so that a step which cannot read the criterion leaves the documented 0 rather than
  // an unset value.
  vb::Integer valor = 0;
  vb::step([&] { valor = C(e, k); });
  return valor;
}

// Gathers the four values the main sentences draw on, copied as they stand from the entry: the
// tile's text, the suit name, the hand's quality and whether a double is included. Bodies that
// need more add to the copy this returns.
redaccion::Valores ValoresFicha(const EntradaConclusion& e) {
  redaccion::Valores v;
  v[QStringLiteral("TextoFicha")] = e.TextoFicha;
  v[QStringLiteral("PaloB")] = e.NombrePaloB;
  v[QStringLiteral("Calidad")] = e.CalidadJuego;
  v[QStringLiteral("Doble")] = e.IncluidaDoble;
  return v;
}

// Continues the sentence before: the clause is built first, and the full
// stop goes only when there is a clause to put in its place.
bool Continua(int Clave, int Eleccion, const redaccion::Valores& v) {
  // The clause is built before anything is removed. If QuitaFinal ran first with no clause to
  // follow, the sentence before would lose its full stop and be left open.
  const auto clausula = prosa::Redacta(kTrasSalida, Clave, Eleccion, v);
  // A clause is dropped when no final can be removed. The result tells callers whether the text
  // actually grew, and ExtremoElegido stops on a false.
  if (!clausula || !prosa::QuitaFinal()) return false;
  AnadeTextoAna(*clausula);
  return true;
}

// The result reports whether the sentence was written. AbrePalo and IgualaSalida hang their
// continuations on it, so a clause is never left without its sentence.
bool Escribe(int Clave, int Eleccion, const redaccion::Valores& v) {
  return prosa::Escribe(kTrasSalida, Clave, Eleccion, v);
}

// A count of tiles in digits, singular for one.
QString Fichas(int n) { return QString::number(n) + (n == 1 ? QStringLiteral(" ficha") : QStringLiteral(" fichas")); }

// Writes the main sentence, then at most one of two clauses on whether the opponents can still
// square the lead's suit, then an optional separate sentence on the only double.
void AbrePalo(const EntradaConclusion& e) {
  redaccion::Valores v = ValoresFicha(e);
  // When the chosen tile joins the lead's suit, the verb becomes "cortar la salida con", so the
  // sentence reads as cutting the lead rather than merely playing.
  v[QStringLiteral("Verbo")] =
      Marcado(e, crit::UneConPaloSalida) != 0 ? QStringLiteral("cortar la salida con") : QStringLiteral("jugar");
  // Only the 60, 80 and 100 rows use {Fichas}. For example, a criterion value of 4 gives "4
  // fichas".
  redaccion::Anota(v, QStringLiteral("Fichas"), [&] { return Fichas(C(e, crit::FichasPaloLibre)); });
  // With no main sentence there is nothing for the clauses to continue, so nothing more is
  // written.
  if (!Escribe(kAbrePalo, DadoMano, v)) return;
  // The warning that the opponents may still square takes precedence, and the clause that they
  // cannot is tried only when that warning is absent. The two never both appear.
  if (Marcado(e, crit::SiguientePuedeIgualar) != 0)
    Continua(kAbrePaloIgualan, DadoMano, v);
  else if (Marcado(e, crit::MixtaTrasSalidaMixta) != 0)
    Continua(kAbrePaloNoIgualan, FichaAnalizadaB, v);
  // This is a sentence of its own, opening with a blank, so it uses Escribe. It can follow the
  // main sentence with or without one of the clauses before it.
  if (Marcado(e, crit::DobleUnicoDelPaloLibre) != 0) Escribe(kAbrePaloDobleUnico, DadoMano, v);
}

void DobleAcompanado(const EntradaConclusion& e) {
  redaccion::Valores v = ValoresFicha(e);
  // {ElUnico} agrees in gender with the number name of FichaAnalizadaB, and {Numero} supplies that
  // name. Both are used only by the 100 row, which says the tile is not the only one of that
  // number.
  redaccion::Anota(v, QStringLiteral("ElUnico"), [] {
    return redaccion::Concuerda(FichaAnalizadaB, QStringLiteral("la única "), QStringLiteral("el único "));
  });
  redaccion::Anota(v, QStringLiteral("Numero"), [] { return redaccion::NombreNumero(FichaAnalizadaB); });
  Escribe(kDobleAcompanado, DadoMano, v);
}

// Uses only the tile values; the sentence warns that the double leaves the seat void in its suit.
void DobleSolo(const EntradaConclusion& e) { Escribe(kDobleSolo, DadoMano, ValoresFicha(e)); }

void DobleSinMixta(const EntradaConclusion& e) {
  // The sentence claims there is no useful mixed tile. It is therefore skipped when the criterion
  // for mixed tiles between the leads is set. An unreadable criterion counts as not set and lets
  // it through.
  if (Marcado(e, crit::MixtasEntradaSalida) != 0) return;
  Escribe(kDobleSinMixta, DadoMano, ValoresFicha(e));
}

// Uses only the tile values, like DobleSolo, with its own table of wordings.
void DobleSoloTercera(const EntradaConclusion& e) { Escribe(kDobleSoloTercera, DadoMano, ValoresFicha(e)); }

void QuedaSinPalo(const EntradaConclusion& e) {
  redaccion::Valores v = ValoresFicha(e);
  // {UnNumero} is the article agreeing with the number name, followed by that name. Only the 80
  // row, which says the seat holds just one of that number, uses it.
  redaccion::Anota(v, QStringLiteral("UnNumero"), [] {
    return redaccion::Concuerda(FichaAnalizadaB, QStringLiteral("una "), QStringLiteral("un ")) +
           redaccion::NombreNumero(FichaAnalizadaB);
  });
  Escribe(kQuedaSinPalo, DadoMano, v);
}

// Uses only the tile values; {Calidad?} and {Doble?} come from the entry through ValoresFicha.
void PaloLargo(const EntradaConclusion& e) { Escribe(kPaloLargo, DadoMano, ValoresFicha(e)); }

void DobleEntreSalidas(const EntradaConclusion& e) {
  redaccion::Valores v = ValoresFicha(e);
  // {ElNumero} is the agreeing article followed by the number name. The 66 and 100 rows use it to
  // name the double being laid.
  redaccion::Anota(v, QStringLiteral("ElNumero"), [] {
    return redaccion::Concuerda(FichaAnalizadaB, QStringLiteral("la "), QStringLiteral("el ")) +
           redaccion::NombreNumero(FichaAnalizadaB);
  });
  Escribe(kDobleEntreSalidas, DadoMano, v);
}

void IgualaSalida(const EntradaConclusion& e) {
  // The clause on the leader laying the double follows only a written main sentence. It also needs
  // the criterion that the leader may hold that double.
  const redaccion::Valores v = ValoresFicha(e);
  if (Escribe(kIgualaSalida, DadoMano, v) && Marcado(e, crit::SalidorPuedeTenerDoble) != 0)
    Continua(kIgualaSalidaDoble, DadoMano, v);
}

// Uses only the tile values; the sentence admits that the tile cuts the partner's lead.
void CortaSalida(const EntradaConclusion& e) { Escribe(kCortaSalida, DadoMano, ValoresFicha(e)); }

// Takes nothing from the entry. It only continues the sentence before, and {PaloOtroExtremo}, the
// suit at the other end, appears only in the rows from 60 up.
void Repite(const EntradaConclusion&) {
  redaccion::Valores v;
  redaccion::Anota(v, QStringLiteral("PaloOtroExtremo"), [] { return redaccion::NombrePalo(ValorOtroExtremo); });
  Continua(kRepite, DadoMano, v);
}

void NoRepite(const EntradaConclusion& e) {
  redaccion::Valores v;
  // {FraseSalida} brings its own full stop, because the 25 to 75 rows end on it without one. It
  // says "su palo" when the first play of the hand was a double, otherwise "uno de sus palos". The
  // 100 row has its own stop and does not use it.
  redaccion::Anota(v, QStringLiteral("FraseSalida"), [] {
    return (Jugadas(1).Doble ? QStringLiteral("su palo") : QStringLiteral("uno de sus palos")) +
           QStringLiteral(" de salida.");
  });
  // The suit named is criterion ReferenciaPropia1 of the chosen play, read through C without the
  // zero fallback of Marcado.
  redaccion::Anota(v, QStringLiteral("PaloSalida"),
                   [&] { return redaccion::NombrePalo(C(e, crit::ReferenciaPropia1)); });
  Continua(kNoRepite, DadoMano, v);
}

// Uses only the tile values; the sentence simply names the tile as the best choice at the fourth
// play.
void MejorCuarta(const EntradaConclusion& e) { Escribe(kMejorCuarta, DadoMano, ValoresFicha(e)); }

// Takes no values, since none of its rows has a placeholder. It writes nothing unless there is a
// sentence to continue.
void SinPaloOtroExtremo(const EntradaConclusion&) { Continua(kSinPaloOtroExtremo, DadoMano, {}); }

// After 573 and 575 the frame's blank goes and the sentence brings its own;
// as the first or second sentence the frame's blank, if any, stands.
void PaloLargoCuarta(const EntradaConclusion& e) {
  const redaccion::Valores v = ValoresFicha(e);
  // More than two sentences counted means this follows other sentences, so the variant with "Así
  // mismo" or "Además" is used.
  if (ContadorFrases > 2) {
    // The sentence is built before the trailing blank is removed, so a missing row leaves the text
    // exactly as it was.
    const auto frase = prosa::Redacta(kTrasSalida, kPaloLargoCuarta, DadoMano, v);
    if (!frase) return;
    // The row brings its own leading blank, so the frame's blank is taken off first. Without this
    // the text would show two spaces.
    prosa::QuitaFinal(u" ");
    AnadeTextoAna(*frase);
  } else {
    // As the first or second sentence, the version without a linking word is written through the
    // normal path.
    Escribe(kPaloLargoCuartaSolo, DadoMano, v);
  }
}

// Takes no values; the sentence needs nothing from the entry.
void ManoDebil(const EntradaConclusion&) { Escribe(kManoDebil, DadoMano, {}); }

void CompaneroRepite(const EntradaConclusion&) {
  redaccion::Valores v;
  // {FichaUne} is the tile in figures made of the open face and the value at the other end. This
  // is the tile the partner would need to repeat.
  redaccion::Anota(v, QStringLiteral("FichaUne"),
                   [] { return redaccion::FichaEnCifras(FichaAnalizadaB, ValorOtroExtremo); });
  redaccion::Anota(v, QStringLiteral("PaloOtroExtremo"), [] { return redaccion::NombrePalo(ValorOtroExtremo); });
  Escribe(kCompaneroRepite, DadoMano, v);
}

// Every candidate joins the same face as the first.
bool MismaCaraUnida() {
  // Compares the first column of each candidate from the second on with that of the first. With
  // one candidate or none the loop does not run and the result is true.
  for (int k = 2; k <= NumeroJugadasPosibles; ++k)
    if (JugadasPosibles(k, 1) != JugadasPosibles(1, 1)) return false;
  return true;
}

// Builds a chain of clauses on the end chosen, each one continuing the sentence before through
// Continua. Each part runs in its own step, so one that cannot be read does not stop the others.
void ExtremoElegido(const EntradaConclusion& e) {
  redaccion::Valores v;
  // {Objetivo} says "la salida" when the tile joins the lead's suit, otherwise "el palo", and
  // every clause below receives it.
  v[QStringLiteral("Objetivo")] =
      Marcado(e, crit::UneConPaloSalida) != 0 ? QStringLiteral("la salida") : QStringLiteral("el palo");
  bool escrito = false;
  vb::step([&] {
    const bool todas = MismaCaraUnida();
    // {Opciones} is filled only for the all-candidates wording, since only the 50 row of that key
    // uses it.
    if (todas) v[QStringLiteral("Opciones")] = prosa::Cuenta(NumeroJugadasPosibles);
    escrito = Continua(todas ? kCortanTodas : kCorta, DadoMano, v);
  });
  // Without the opening clause, written or read, the later clauses would attach to an unrelated
  // sentence, so nothing more is added.
  if (!escrito) return;
  vb::step([&] {
    // The remark on the best suit needs at least kMinimoMejorPalo tiles in the open face's suit.
    // That count must also equal the count in the seat's first suit. For example, 4 and 4 qualify,
    // but 2 and 2 fall below the minimum and 4 against 5 is not the first suit.
    const vb::Integer libre = FichasPorPalo(JugadorEnTurno, FichaAnalizadaB);
    if (libre >= kMinimoMejorPalo && libre == FichasPorPalo(JugadorEnTurno, OrdenPalos(1)))
      Continua(kMejorPalo, DadoMano, v);
  });
  vb::step([&] {
    // The partner's suit takes precedence. Otherwise the clause about hurting the leader needs the
    // other end to have been last played by someone other than the leader, and the open face to
    // match the value at that end.
    if (Marcado(e, crit::IgualaPaloCompanero) != 0)
      Continua(kIgualaCompanero, DadoMano, v);
    else if (JugadorUltimoExtremo(OtroExtremo) != JugadorSalida && FichaAnalizadaB == ValorOtroExtremo)
      Continua(kIgualaContraSalidor, DadoMano, v);
  });
}

// Maps each conclusion code of this file to the body that writes it. The exported span below is
// the only way these static bodies are reached.
const CuerpoDeConclusion kCuerpos[] = {
    {cod::ConclusionAbrePaloPropio, AbrePalo},
    {cod::ConclusionDobleAcompanado, DobleAcompanado},
    {cod::ConclusionDobleSolo, DobleSolo},
    {cod::ConclusionDobleSinMixtaUtil, DobleSinMixta},
    {cod::ConclusionDobleSoloTercera, DobleSoloTercera},
    {cod::ConclusionQuedaSinPalo, QuedaSinPalo},
    {cod::ConclusionPaloLargoTercera, PaloLargo},
    {cod::ConclusionDobleEntreSalidas, DobleEntreSalidas},
    {cod::ConclusionIgualaPaloSalida, IgualaSalida},
    {cod::ConclusionCortaSalidaCompanero, CortaSalida},
    {cod::ConclusionCompaneroRepite, Repite},
    {cod::ConclusionCompaneroNoRepite, NoRepite},
    {cod::ConclusionMejorCuarta, MejorCuarta},
    {cod::ConclusionDobleSinPaloOtroExtremo, SinPaloOtroExtremo},
    {cod::ConclusionDoblePaloLargo, PaloLargoCuarta},
    {cod::ConclusionDobleAltoManoDebil, ManoDebil},
    {cod::ConclusionCompaneroPuedeRepetir, CompaneroRepite},
    {cod::ConclusionExtremoElegido, ExtremoElegido},
};

}  // namespace

// The array has static storage, so the span stays valid for the whole run.
std::span<const CuerpoDeConclusion> CuerposConclusionesTrasSalida() { return kCuerpos; }
