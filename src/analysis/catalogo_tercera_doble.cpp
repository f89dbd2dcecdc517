/*
 * Supplies the wordings that explain a third play, grouped under four codes by what the second
 * play left: a pass by the second player, a cut of the lead suit at the end the second play left
 * alone, or a double or a mixed tile played on the second play's tile. Each code splits the die
 * into its own bands. The pass code uses five steps of 20, the cut code four of 25, the double
 * code three, and the mixed-tile code eight uneven bands (15, 30, 40, 50, 60, 70, 80, 100). For
 * the mixed-tile code, a die of 35 is not below 30 but is below 40, so it gets the third wording.
 * The pass code's last wording never uses {PaloSalidaB}. {ArticuloA}{NumeroA} is written with no
 * space between the two placeholders, so any separating space must come from the filled values.
 */
#include "catalogo_tercera_doble.h"

#include "codigos_analisis.h"

namespace {

using redaccion::Redaccion;

// Each code's wordings in band order; a wording serves every die below its
// bound and not below the bound of the wording before it.
constexpr Redaccion kTercera[] = {
    // Play 2 passed: the partner has to cover his own lead.
    {cod::TerceraSalidaDoblePasaSegunda, 20,
     "Como el anterior jugador ha pasado a {PaloSalidaB}, {Nombre} tiene que cortar el palo de salida de su "
     "compañero. Debemos pensar que el palo de {PaloB} no pondrá en apuros a su compañero en su próxima jugada."},
    {cod::TerceraSalidaDoblePasaSegunda, 40,
     "Al haber pasado el anterior jugador a {PaloSalidaB}, {Nombre} se ve en la obligación de tapar la salida de su "
     "compañero. El palo de {PaloB}, que ha dejado de cara, no debería perjudicar a su compañero en su próxima "
     "jugada."},
    {cod::TerceraSalidaDoblePasaSegunda, 60,
     "Como ha pasado el anterior jugador a {PaloSalidaB}, {Nombre} debe tapar el palo de salida de su compañero. "
     "Podemos pensar que el palo de {PaloB} que ha dejado de cara no será tan fuerte como para hacer pasar a su "
     "compañero salidor en la próxima jugada."},
    {cod::TerceraSalidaDoblePasaSegunda, 80,
     "{Nombre} no tiene más remedio que tapar el palo de salida de su compañero, ya que el anterior jugador ha "
     "pasado a {PaloSalidaB}. Habrá tenido en cuenta que el palo de {PaloB} que ha dejado de cara no debe ser tan "
     "fuerte como para perjudicar a su compañero en su próximo turno."},
    {cod::TerceraSalidaDoblePasaSegunda, 100,
     "Al haber pasado el anterior jugador, {Nombre} tiene que tapar la salida de su compañero. El palo de {PaloB} "
     "que deja de cara no debería poner en apuros a su compañero en su próxima jugada."},

    // The lead suit cut at the end play 2 left alone.
    {cod::TerceraSalidaDobleOtroLado, 25,
     "{Nombre} ha cortado el palo de salida ({PaloA}) de su compañero. Debemos suponer que lo hace por obligación, "
     "porque no tiene {PaloOtroExtremo}. De lo contrario, sería una jugada tremendamente atrevida, ya que ataca la "
     "salida de su compañero."},
    {cod::TerceraSalidaDobleOtroLado, 50,
     "{Nombre} ha tapado la salida del compañero ({PaloA}), por lo que deducimos que no tiene "
     "{NingunOtroExtremo}. De no ser así, habría que considerarla una jugada tremendamente "
     "atrevida y agresiva contra su compañero, pues ataca el palo de su salida."},
    {cod::TerceraSalidaDobleOtroLado, 75,
     "{Nombre} ha jugado por el lado del palo de {PaloA}, que era la salida de su compañero. Debemos considerar "
     "que lo ha hecho por obligación, porque no tiene {PaloOtroExtremo}. En caso contrario, sería una jugada muy "
     "atrevida y agresiva, que ataca la salida de su propio compañero."},
    {cod::TerceraSalidaDobleOtroLado, 100,
     "{Nombre} corta {ArticuloA}{NumeroA} de la salida del compañero. Se supone que lo hace por obligación, ya que no tiene "
     "{NingunOtroExtremo}. Si no fuera así, sería una jugada tremendamente agresiva contra su "
     "compañero, porque ataca su salida."},

    // A double on play 2's tile: the other end still shows the lead suit.
    {cod::TerceraSalidaDobleDoblaSobreSegunda, 33,
     "{Nombre} ha jugado una ficha doble. Debemos pensar que no tiene ninguna ficha mixta que dé entrada a su "
     "compañero para repetir la jugada de {PaloOtroExtremo}, su palo de salida."},
    {cod::TerceraSalidaDobleDoblaSobreSegunda, 66,
     "Si {Nombre} ha jugado una doble, se supone que no puede jugar una ficha mixta que permita a su compañero "
     "volver a abrir el juego a {PaloOtroExtremo}, el palo de su salida."},
    {cod::TerceraSalidaDobleDoblaSobreSegunda, 100,
     "{Nombre} juega una ficha doble en vez de una mixta, por lo que suponemos que no tiene forma de abrir el "
     "juego para que su compañero pueda repetir su salida a {PaloOtroExtremo}."},

    // A mixed tile on play 2's tile: the leader may show the lead suit at both ends again.
    {cod::TerceraSalidaDobleMixtaSobreSegunda, 15,
     "Al jugar esta ficha mixta, {Nombre} puede estar buscando que su compañero juegue la ficha {FichaRepite}, "
     "con la que repetiría su salida a {PaloSalidaA} y castigaría a la pareja contraria."},
    {cod::TerceraSalidaDobleMixtaSobreSegunda, 30,
     "{Nombre} ha jugado una ficha mixta intentando dar a su compañero la oportunidad de jugar la ficha "
     "{FichaRepite}, que le permitiría repetir su salida a {PaloSalidaA}."},
    {cod::TerceraSalidaDobleMixtaSobreSegunda, 40,
     "{Nombre} juega una ficha mixta. Puede que quiera dar a su compañero la opción de volver a jugar su palo de "
     "salida colocando la ficha {FichaRepite}."},
    {cod::TerceraSalidaDobleMixtaSobreSegunda, 50,
     "{Nombre} ha colocado una ficha mixta. Quizá busque que su compañero repita su salida a {PaloSalidaA} "
     "jugando la ficha {FichaRepite}."},
    {cod::TerceraSalidaDobleMixtaSobreSegunda, 60,
     "{Nombre} ha colocado una ficha mixta con la que busca dar entrada a su compañero con la ficha {FichaRepite}, "
     "que repetiría así el palo de su salida. Si no lograra darle esa entrada, estaría abriendo el juego a uno de "
     "sus palos fuertes."},
    {cod::TerceraSalidaDobleMixtaSobreSegunda, 70,
     "{Nombre} ha jugado una ficha mixta. Piensa que su compañero puede tener la ficha que le permitiría repetir "
     "su salida a {PaloSalidaA} (con la ficha {FichaRepite})."},
    {cod::TerceraSalidaDobleMixtaSobreSegunda, 80,
     "Podemos interpretar la colocación de la ficha mixta de {Nombre} de varias maneras, o de más de una a la "
     "vez: piensa que su compañero puede tener la ficha {FichaRepite} y que, al colocarla, repetiría su salida a "
     "{PaloSalidaA}. Otra posibilidad es que quiera tapar el palo que ha jugado el contrario e impedir que los "
     "contrarios coloquen la doble del palo que había dejado de cara el anterior jugador. Por último, si no podía "
     "dar entrada a su compañero para repetir la salida, habrá preferido abrir el juego a uno de sus palos "
     "fuertes."},
    {cod::TerceraSalidaDobleMixtaSobreSegunda, 100,
     "{Nombre} ha jugado una ficha mixta basándose en uno de estos motivos (o más de uno al mismo tiempo): su "
     "compañero puede tener la ficha {FichaRepite}, lo que le da la opción de jugarla en su turno y repetir su "
     "salida a {PaloSalidaA}; puede que intente tapar el palo jugado por el contrario, para que los contrarios no "
     "puedan colocar la doble del palo que había dejado de cara el anterior jugador; la última posibilidad es que "
     "abra el juego a uno de sus palos fuertes, porque no puede dar entrada a su compañero para repetir la "
     "salida."},
};

}  // namespace

// Returns the one table of third-play wordings as a span sized from the array. The table has
// static storage, so the span stays valid for the whole run. No alternative table exists for these
// codes, so a lookup by code and die always resolves here. Because each code's group ends at 100,
// any die below 100 finds a wording for each of the four codes.
std::span<const redaccion::Redaccion> CatalogoTerceraTrasDoble() { return kTercera; }
