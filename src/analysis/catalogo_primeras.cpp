/*
 * Holds one constant table with the wordings for the antecedents of the first two plays: a forced
 * six-double lead, a double lead, a mixed lead, a second play covering a double lead, a double
 * over a mixed lead, and a mixed tile over a mixed lead. The entries of each code sit together in
 * ascending bound order and end at 100, so every die below 100 reaches exactly one wording per
 * code. The bands differ from code to code: quarters at 25, steps of 10 and 20, steps of 20, or
 * thirds at 33 and 66. Names in braces such as {Nombre}, {PaloB} or {DoblesSalida} are
 * placeholders left for the filling step.
 */
#include "catalogo_primeras.h"

#include "codigos_analisis.h"

namespace {

using redaccion::Redaccion;

// Each code's wordings in band order; a wording serves every die below its
// bound and not below the bound of the wording before it.
constexpr Redaccion kCatalogo[] = {
    // The first hand of the match opens with the double six.
    {cod::PrimeraSeisDobleObligado, 25,
     "{Nombre} debe salir con el seis doble, porque es la primera mano de la partida."},
    {cod::PrimeraSeisDobleObligado, 50,
     "{Nombre} tiene que salir con el seis doble, ya que es la primera mano de la partida."},
    {cod::PrimeraSeisDobleObligado, 75, "{Nombre} sale con el seis doble (Primera mano de la partida)."},
    {cod::PrimeraSeisDobleObligado, 100, "Como es la primera mano de la partida, sale {Nombre} con el seis doble."},

    // A double lead.
    {cod::PrimeraSalidaDoble, 10, "{Nombre} sale con una ficha doble, que podemos suponer de su mejor palo."},
    {cod::PrimeraSalidaDoble, 20, "{Nombre} sale con una doble, y con ello nos anuncia cuál es su palo largo."},
    {cod::PrimeraSalidaDoble, 40,
     "{Nombre} ha salido con una doble, de lo que podríamos concluir que no es {Articulo}{NumeroB} que tiene, "
     "es decir, que tiene otras fichas de ese número, y que, además de la doble, tenía menos de cuatro "
     "fichas de {PaloB}."},
    {cod::PrimeraSalidaDoble, 60,
     "{Nombre} sale con una doble que no era {Articulo}{NumeroB} que tenía, pues no se arriesgaría a quedarse "
     "sin fichas de ese palo en la primera jugada."},
    {cod::PrimeraSalidaDoble, 80,
     "{Nombre} no tiene más de tres {PaloB} además de la doble, porque, salvo excepciones, con cinco o "
     "más fichas de un palo se sale con la ficha mixta mejor acompañada."},
    {cod::PrimeraSalidaDoble, 100,
     "{Nombre} tenía menos de cuatro {PaloB} además de la doble, porque con cinco o más fichas de un palo "
     "conviene guardar la doble para más adelante y salir con la ficha mixta mejor acompañada de ese palo."},

    // A mixed lead.
    {cod::PrimeraSalidaMixta, 20,
     "{Nombre} sale con una ficha mixta, así que es probable que tenga buen juego: o no tiene ninguna doble "
     "que jugar, o tiene cinco o más fichas de un palo, la doble incluida, y ha salido con la mixta mejor "
     "acompañada de ese palo largo. También puede ser que tenga una doble sin compañía y prefiera salir con "
     "una mixta antes que quedarse sin fichas del palo de esa doble."},
    {cod::PrimeraSalidaMixta, 40,
     "{Nombre} sale con una ficha mixta, de lo que podríamos deducir que tiene buen juego, de una de dos "
     "maneras: no tiene ninguna doble que jugar, o tiene cinco o más fichas de un palo, doble incluida, y ha "
     "salido con la mixta mejor acompañada de ese palo largo. Cabe una tercera posibilidad: que tenga una "
     "doble sin compañeras y prefiera una mixta a quedarse sin fichas del palo de esa doble."},
    {cod::PrimeraSalidaMixta, 60,
     "{Nombre} ha salido con una ficha mixta. Hay bastantes probabilidades de que tenga buen juego, bien "
     "porque no tiene dobles que jugar, bien porque tiene cinco o más fichas de un palo, doble incluida, y ha "
     "salido con la mixta mejor acompañada de ese palo largo. Aunque también podría tener una doble sin "
     "compañía y haber preferido una mixta para no quedarse sin fichas del palo de esa doble."},
    {cod::PrimeraSalidaMixta, 80,
     "Al salir con una ficha mixta podemos pensar que, con bastante probabilidad, {Nombre} tiene buen juego: "
     "o no tiene dobles que jugar, o reúne cinco o más fichas de un palo con su doble y ha salido con la mixta "
     "mejor acompañada de ese palo largo. Una tercera posibilidad es que tenga una doble sin compañía y "
     "prefiera una mixta antes que quedarse sin fichas del palo de esa doble."},
    {cod::PrimeraSalidaMixta, 100,
     "{Nombre} sale con una ficha mixta. Es muy probable que tenga buen juego: o no le queda ninguna doble "
     "que jugar, o tiene cinco o más fichas de un palo, la doble incluida, y ha salido con la mixta mejor "
     "acompañada de ese palo largo. La otra posibilidad es que tenga una doble sin compañía y haya preferido "
     "una mixta a quedarse sin fichas del palo de esa doble."},

    // The second play covers a double lead.
    {cod::SegundaTrasSalidaDoble, 25,
     "{Nombre} tapa la doble de salida poniendo de cara un palo que pueda hacer daño a los contrarios, así "
     "que el palo de {PaloB} es uno de sus mejores palos."},
    {cod::SegundaTrasSalidaDoble, 50,
     "Como ha pensado, debemos suponer que {Nombre} ha tapado la doble poniendo de cara un palo que pueda "
     "perjudicar a los contrarios: el palo de {PaloB} es uno de sus mejores palos, y así le indica a su "
     "compañero en qué palo es fuerte."},
    {cod::SegundaTrasSalidaDoble, 75,
     "Como {Nombre} ha pensado, suponemos que al tapar la doble ha puesto de cara un palo que puede hacer "
     "daño a los contrarios, por lo que el palo de {PaloB} debe de ser uno de sus mejores palos."},
    {cod::SegundaTrasSalidaDoble, 100,
     "Al poner de cara el palo de {PaloB}, {Nombre} le indica a su compañero que es fuerte en él: quien tapa "
     "una doble pone de cara un palo que pueda hacer daño a los contrarios, así que es uno de sus mejores "
     "palos."},

    // The second play is a double over a mixed lead.
    {cod::SegundaDobleTrasMixta, 25,
     "{Nombre} se ha doblado a {PaloB}, con lo que impide que el compañero del salidor iguale a "
     "{PaloOtroExtremo}, el otro palo de la salida. Suponemos que no tiene ninguna ficha mixta de "
     "{PaloSalidaA} o de {PaloSalidaB} con la que tapar uno de los dos extremos de la salida."},
    {cod::SegundaDobleTrasMixta, 50,
     "{Nombre} se dobla a {PaloB} y así evita que el compañero del salidor pueda igualar a {PaloOtroExtremo}, "
     "el otro palo de la salida. Debemos suponer que no tiene ninguna mixta de {PaloSalidaA} o de "
     "{PaloSalidaB} para tapar uno de los dos extremos."},
    {cod::SegundaDobleTrasMixta, 75,
     "Al doblarse a {PaloB}, {Nombre} impide al compañero del salidor igualar a {PaloOtroExtremo}, el otro "
     "palo de la salida. Podemos suponer que no tenía ninguna ficha mixta de {PaloSalidaA} o de {PaloSalidaB} "
     "con la que cubrir uno de los dos extremos."},
    {cod::SegundaDobleTrasMixta, 100,
     "Doblándose a {PaloB}, {Nombre} no deja que el compañero del salidor iguale a {PaloOtroExtremo}, el otro "
     "palo de la salida. Suponemos que no tiene ninguna ficha mixta de {PaloSalidaA} o de {PaloSalidaB} con "
     "la que tapar alguno de los dos extremos."},

    // The second play is a mixed tile over a mixed lead.
    {cod::SegundaMixtaTrasMixta, 33,
     "{Nombre} ha tapado la salida con una ficha mixta. O bien no tiene la doble de {PaloSalidaA} ni la de "
     "{PaloSalidaB}, las fichas que impedirían al compañero del salidor igualar a un palo de la salida, o bien "
     "ha preferido una mixta porque es fuerte a {PaloB} y tiene además la ficha mixta que impide a los "
     "contrarios igualar a {PaloOtroExtremo}, mientras que por el otro extremo no tenía ninguna ficha de ese "
     "palo o solo su doble, sin compañía."},
    {cod::SegundaMixtaTrasMixta, 66,
     "Si hubiera tenido una de las dobles de los palos de la salida, {DoblesSalida}, tendría que haberla "
     "jugado en caso de estar acompañada. Si tiene alguna y no la ha jugado, la ficha mixta abre su palo "
     "fuerte, lo que indica un juego fuerte de {Nombre} a {PaloB}; además tiene la ficha mixta que impide a "
     "los contrarios igualar a {PaloOtroExtremo}, el otro palo de su salida."},
    {cod::SegundaMixtaTrasMixta, 100,
     "Tapar la salida con una ficha mixta tiene dos motivos posibles: {Nombre} no tiene ninguna de las dobles "
     "de los dos palos de la salida, {DoblesSalida}, o tiene alguna sin compañía. En ese caso es mejor jugar "
     "otra mixta que meta en juego su palo largo, siempre que tenga la ficha mixta que impide a los "
     "contrarios igualar a {PaloOtroExtremo}, el otro palo de la salida."},
};

}  // namespace

// Returns the whole table. For example, a die of 35 in PrimeraSalidaDoble is not below 10 or 20
// but is below 40, so the third wording ("ha salido con una doble…") applies, and a die of 99
// lands on the bound-100 wording. SegundaMixtaTrasMixta has only three bands, so a die of 33
// already takes its second wording.
std::span<const redaccion::Redaccion> CatalogoPrimerasJugadas() { return kCatalogo; }
