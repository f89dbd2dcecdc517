/*
 * Builds the wordings for play 3 after a mixed lead and supplies the one placeholder that only
 * these wordings use. Seven constant tables hold {number, text} variants, and in each table the
 * numbers rise to 100. Construye passes each table to redaccion::Reparte together with the
 * analysis codes that share it, and collects the result in one vector. CatalogoTerceraTrasMixta
 * builds that vector on its first call and keeps it, so every later call returns a view of the
 * same storage. ValoresTerceraTrasMixta adds {ClaseFicha}, the only value these texts need beyond
 * the common frame.
 */
#include "catalogo_tercera_mixta.h"

#include <vector>

#include "codigos_analisis.h"
#include "cuerpos_compartidos.h"
#include "game_state.h"
#include "player_state.h"

namespace {

using redaccion::Variante;
namespace f = frase_tercera;

// Play 2 passed or was a double, and the partner laid a double: both lead
// suits still show.
constexpr Variante kDobleDejaLasDos[] = {
    {15, "{Nombre} ha jugado una ficha doble y sigue dejando abiertos los dos palos de la salida de su compañero."},
    {30,
     "{Nombre} se ha doblado al otro palo de la salida de su compañero, y así deja abiertos los dos palos con los "
     "que salió."},
    {45, "Al jugar ese doble, {Nombre} sigue dejando abiertos los dos palos de la salida de su compañero."},
    {65,
     "{Nombre} ha colocado el doble para dejar abiertos los dos palos de la salida y, además, para impedir que el "
     "siguiente jugador iguale el otro lado a un palo que haga pasar a su compañero salidor."},
    {85,
     "Colocando el doble, {Nombre} consigue dos cosas: dejar abiertos los dos palos de la salida de su compañero e "
     "impedir que el siguiente jugador iguale el otro lado a un palo que pueda perjudicar al compañero que salió."},
    {100, "Colocando este doble, {Nombre} deja abiertos los dos palos de la salida de su compañero."},
};

// Play 2 passed or was a double, and the partner laid a mixed tile on one
// lead suit; the other end shows the other one.
constexpr Variante kMixtaSobreUnaSalida[] = {
    {15,
     "{Nombre} ha jugado una ficha mixta y debemos suponer que es porque no tiene {ElNumeroOtroExtremo} doble, "
     "que habría dejado abiertos los dos palos de la salida y, además, habría impedido que el siguiente jugador "
     "igualara a {PaloB} para intentar hacer pasar a su compañero salidor."},
    {30,
     "Si juega una ficha mixta, {Nombre} no debería tener {ElNumeroOtroExtremo} doble, ya que con esa ficha "
     "dejaría abiertos los dos palos con los que salió su compañero e impediría que el siguiente jugador igualara "
     "a {PaloB} para intentar hacer pasar al compañero que salió."},
    {60,
     "{Nombre} juega una ficha mixta, por lo que debemos pensar que no tiene la doble de {PaloOtroExtremo}, que "
     "dejaría abiertos los dos palos de la salida e impediría, además, que el siguiente jugador igualara a "
     "{PaloB} para intentar hacer pasar al compañero que salió."},
    {90,
     "{Nombre} ha jugado una ficha mixta. Se supone que no tiene la doble de {PaloOtroExtremo}, con la que "
     "seguirían abiertos los dos palos de la salida de su compañero y que no daría opción a los contrarios, en "
     "la siguiente jugada, de intentar hacer pasar a su compañero igualando la cadena a {PaloB}."},
    {100,
     "{Nombre} juega una ficha mixta. Podemos pensar que no tiene la doble de {PaloOtroExtremo}, ya que al "
     "jugarla seguiría dejando abiertos los dos palos de la salida y no permitiría a los contrarios intentar, en "
     "la siguiente jugada, perjudicar a su compañero igualando a {PaloB}."},
};

// Play 2 laid a mixed tile; the partner doubles on the lead suit it left.
constexpr Variante kDoblaSobreSalida[] = {
    {20,
     "{Nombre} se ha doblado a uno de los palos de salida de su compañero y lo ha dejado abierto, por si este "
     "puede igualar a {PaloB} en su próxima jugada."},
    {40,
     "Esta doble le da al compañero de {Nombre} la oportunidad de igualar a {PaloB} en la próxima jugada, ya "
     "que deja abierto ese palo de su salida."},
    {60,
     "{Nombre} ha jugado una ficha doble sobre la salida de su compañero y mantiene abierto ese palo, por si "
     "este puede igualar a {PaloB} en su próxima jugada."},
    {80,
     "{Nombre}, al colocar la doble, deja abierto uno de los palos de la salida de su compañero, por si este "
     "puede igualar la jugada a {PaloB} en su próximo turno."},
    {100,
     "Con esta doble colocada por {Nombre}, sigue abierto uno de los palos de la salida. Su compañero tiene la "
     "oportunidad de igualar a {PaloB} en su próxima jugada."},
};

// The partner played on the opponent's tile without squaring: the other end
// still shows a lead suit.
constexpr Variante kSobreElContrario[] = {
    {20,
     "Con esta ficha {ClaseFicha} colocada por {Nombre}, sigue abierto uno de los palos de la salida de su "
     "compañero, al que deja la oportunidad de abrir de nuevo el palo de {PaloOtroExtremo} en su próxima jugada. "
     "Suponemos que no tiene la ficha {FichaIguala}, con la que habría podido cuadrar la cadena a ese palo de "
     "la salida."},
    {40,
     "{Nombre} ha jugado sobre la ficha que acaba de poner el contrario, respetando la salida de su compañero y "
     "permitiéndole volver a jugar a {PaloOtroExtremo} en su próximo turno. Entendemos que no tiene el "
     "{FichaIguala}, con el que habría podido igualar la mano a ese palo de la salida sin esperar a su compañero."},
    {60,
     "Suponemos que {Nombre} no tiene la ficha {FichaIguala}, con la que podría haber igualado a "
     "{PaloOtroExtremo}. Al colocar esta {ClaseFicha} sobre la ficha del contrario, deja abierta la posibilidad "
     "de que su compañero vuelva a abrir su palo de salida en su próxima jugada."},
    {80,
     "Al jugar esta ficha suponemos que {Nombre} no tenía la que podía igualar la cadena a {PaloOtroExtremo} "
     "({FichaIguala}). Colocando esta ficha {ClaseFicha}, permite a su compañero volver a atacar con su palo de "
     "salida en su próximo turno."},
    {100,
     "{Nombre} ha jugado una ficha {ClaseFicha} sobre la que había puesto el contrario y ha dejado abierto el "
     "palo de salida de su compañero, a la espera de que este repita el palo de {PaloOtroExtremo}, ya que damos "
     "por hecho que no tiene el {FichaIguala}, con el que habría podido igualar por su cuenta la cadena a ese "
     "palo de salida."},
};

// Play 2 laid a mixed tile; the partner covers the lead suit it left,
// without squaring.
constexpr Variante kTapaSalida[] = {
    {20,
     "{Nombre} ha tapado el palo de {PaloA}, que era uno de los dos palos de la salida del compañero. Debemos "
     "suponer que no le queda otro remedio, porque no tiene {PaloOtroExtremo} ni la doble de {PaloA}."},
    {40,
     "{Nombre} ha cortado {ElNumeroA} de la salida del compañero. Debemos pensar que lo hace por obligación, al "
     "no tener {NingunOtroExtremo} ni la ficha doble de {PaloA}."},
    {60,
     "Como en esta jugada {Nombre} corta uno de los palos de salida del compañero, podemos pensar que lo "
     "hace por obligación, al no tener {NingunOtroExtremo} ni la ficha doble del palo de {PaloA}."},
    {80,
     "{Nombre} ha cortado el palo de {PaloA}, uno de los dos palos de la salida de su compañero. La única "
     "explicación lógica sería que no tiene {PaloOtroExtremo} ni {ElNumeroA} doble."},
    {100,
     "{Nombre} ha tapado uno de los palos de la salida de su compañero (el de {PaloA}), de lo que podemos "
     "deducir que no tiene {NingunOtroExtremo} ni {ElNumeroA} doble."},
};

// The partner covers a lead suit and squares the ends to the opponent's.
constexpr Variante kIgualaAlContrario[] = {
    {33,
     "{Nombre} ha igualado la mano al palo que abrió el contrario, en lugar de igualarla a uno de los palos de "
     "la salida de su compañero. Esta jugada es inadmisible, porque puede hacer que su compañero pierda la mano "
     "en su segundo turno de juego."},
    {66,
     "Esta jugada es arriesgada y desaconsejable, ya que {Nombre} ha preferido tapar {ElNumeroA} de la salida "
     "de su compañero e igualar la jugada al palo del contrario."},
    {100,
     "{Nombre} ha cortado la salida a {PaloA} del compañero para igualar la mano al palo que dejó de cara el "
     "contrario. Esta jugada es desaconsejable, porque puede hacer que el compañero pierda la mano en su segunda "
     "jugada."},
};

// The partner plays on the opponent's tile and squares the ends to a lead
// suit.
constexpr Variante kIgualaSalida[] = {
    {25, "Con esta ficha, {Nombre} ha igualado la jugada a uno de los palos de la salida de su compañero."},
    {50, "{Nombre} ha igualado la cadena a uno de los dos palos de la salida de su compañero."},
    {75, "{Nombre} coloca una ficha mixta que cuadra la mano a uno de los palos de la salida de su compañero."},
    {100, "{Nombre}, con esa ficha mixta, iguala la mano a uno de los palos de la salida de su compañero."},
};

// Fills the catalogue one table at a time, in the order of the calls. A code listed with another
// in the same braces gets exactly the same texts, so any wording in a shared table has to read
// true for every code in its list.
std::vector<redaccion::Redaccion> Construye() {
  std::vector<redaccion::Redaccion> c;
  // A pass and a double at play 2 both leave the two lead suits showing, so the pass code and the
  // double code read the same table.
  redaccion::Reparte(c, {cod::TerceraPasaSegundaDobla, cod::TerceraSegundaDobleDobla}, kDobleDejaLasDos);
  // The same pairing as above, for a partner who answered with a mixed tile. {ElNumeroOtroExtremo}
  // and {PaloOtroExtremo} name the double that the partner is assumed not to hold.
  redaccion::Reparte(c, {cod::TerceraPasaSegundaMixta, cod::TerceraSegundaDobleMixta}, kMixtaSobreUnaSalida);
  redaccion::Reparte(c, {cod::TerceraDoblaSobreSalida}, kDoblaSobreSalida);
  // A double and a mixed tile laid on play 2's tile share one table. The texts tell them apart
  // only through {ClaseFicha}, which ValoresTerceraTrasMixta reads from play 3's record for
  // exactly this reason.
  redaccion::Reparte(c, {cod::TerceraDoblaSobreSegunda, cod::TerceraMixtaSobreSegunda}, kSobreElContrario);
  redaccion::Reparte(c, {cod::TerceraTapaSalida}, kTapaSalida);
  redaccion::Reparte(c, {cod::TerceraTapaSalidaIgualaContrario}, kIgualaAlContrario);
  redaccion::Reparte(c, {cod::TerceraIgualaSalida}, kIgualaSalida);
  // The vector is returned by value and is only ever used to initialise the static catalogue
  // below.
  return c;
}

}  // namespace

// The function-local static is built on the first call, and C++ guarantees that this
// initialisation happens once even when threads race. The vector is const, so the span returned
// here stays valid and unchanged for the rest of the program.
std::span<const redaccion::Redaccion> CatalogoTerceraTrasMixta() {
  static const std::vector<redaccion::Redaccion> catalogo = Construye();
  // The const vector converts implicitly to a span of const elements over its own storage. No copy
  // is made.
  return catalogo;
}

// Adds {ClaseFicha} as a function passed to Anota instead of a fixed string. When play 3's record
// has NoDoble set the word is "mixta", otherwise "doble". The code cannot supply this word because
// two codes share the wording that uses it.
void ValoresTerceraTrasMixta(redaccion::Valores& v) {
  using redaccion::Anota;
  // The kind of tile play 3 laid, from its record, not from the code.
  Anota(v, "ClaseFicha", [] { return QString::fromUtf8(Jugadas(3).NoDoble ? f::Mixta : f::Doble); });
}
