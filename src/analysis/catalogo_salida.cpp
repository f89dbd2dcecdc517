/*
 * Supplies the texts of the opening-lead advice, each entry pairing an analysis code, a band bound
 * and a Spanish paragraph whose braced placeholders, such as {FichaSalida}, {PrimerDoble} or
 * {Companeras}, a writer later fills from the hand. Four accessors hand the tables out as
 * read-only spans: one main table with every code's common case, and three small tables of
 * alternatives for 906 and 912. Those alternatives reuse the main table's code values, so the code
 * alone does not decide the table; the caller must choose the special table when its case holds,
 * before falling back to the main one. Within a table, a code's entries sit next to each other
 * with rising bounds, and each group ends at 100, so a scan by die finds exactly one wording. For
 * example, a die of 50 on a three-band code is not below 33 but is below 66, so it gets the middle
 * wording; a die of exactly 33 also gets the middle one.
 */
#include "catalogo_salida.h"

#include "codigos_analisis.h"

namespace {

using redaccion::Redaccion;

// Each code's wordings in band order; a wording serves every die below its
// bound and not below the bound of the wording before it.
constexpr Redaccion kSalida[] = {
    // The first hand of the match opens with the double six.
    {cod::SalidaObligada, 100, "Tienes que salir con el seis doble."},

    // One double, alone in its suit: a mixed lead.
    {cod::SalidaDobleUnicoSolo, 33,
     "Tienes una sola doble ({PrimerDoble}) y ninguna otra ficha de su palo. Nunca debes salir con ella, porque te "
     "quedarías a fallo de {PaloPrimerDoble} y confundirías a tu compañero, así que sal con la ficha mixta de tus "
     "palos más fuertes ({FichaSalida})."},
    {cod::SalidaDobleUnicoSolo, 66,
     "Sal con la ficha mixta de tus palos más fuertes ({FichaSalida}). Tienes una sola doble ({PrimerDoble}), sin "
     "ninguna otra ficha de su palo, y si salieras con ella te quedarías a fallo de {PaloPrimerDoble} y confundirías "
     "a tu compañero."},
    {cod::SalidaDobleUnicoSolo, 100,
     "Deberías salir con la ficha mixta de tus palos más fuertes ({FichaSalida}). Con una sola doble "
     "({PrimerDoble}) sin compañía no se sale nunca, porque, además de confundir al compañero, uno se quedaría a "
     "fallo de {PaloPrimerDoble}."},

    // One double with one to three companions: the double.
    {cod::SalidaDobleUnico, 33,
     "Tienes una sola ficha doble ({PrimerDoble}), acompañada de {OtrasFichas} de ese palo. La mejor opción es "
     "salir con la doble."},
    {cod::SalidaDobleUnico, 66,
     "Tienes una sola doble ({PrimerDoble}), que está acompañada de {OtrasFichas} de ese mismo palo. Salir con la "
     "doble sería la mejor elección."},
    {cod::SalidaDobleUnico, 100,
     "Con una sola doble ({PrimerDoble}) acompañada de {OtrasFichas} de ese palo, debes jugar la doble."},

    // One double with four or more companions and a void suit: both codes
    // open alike; 903 advises the mixed tile, 904 the double.
    {cod::SalidaDobleUnicoLargoFalloAgresivo, 33,
     "Tienes una ficha doble ({PrimerDoble}) acompañada de {Companeras} fichas de ese palo. Estás a fallo de "
     "{PalosFallo}. Una salida agresiva sería la ficha mixta mejor acompañada del palo largo ({FichaSalida}); "
     "salir con la doble sería la opción más conservadora."},
    {cod::SalidaDobleUnicoLargoFalloAgresivo, 66,
     "Tienes una ficha doble ({PrimerDoble}), que está acompañada de {Companeras} fichas de ese mismo palo, pero "
     "estás a fallo de {PalosFallo}. La opción más agresiva sería salir con la ficha mixta mejor acompañada del "
     "palo largo ({FichaSalida}); salir con la doble sería más conservador."},
    {cod::SalidaDobleUnicoLargoFalloAgresivo, 100,
     "Con una ficha doble ({PrimerDoble}) acompañada de {Companeras} fichas de ese palo y estando a fallo de "
     "{PalosFallo}, una jugada agresiva sería salir con la ficha mixta mejor acompañada del palo largo "
     "({FichaSalida}), aunque salir con la doble sería la opción más conservadora."},
    {cod::SalidaDobleUnicoLargoFallo, 33,
     "Tienes una ficha doble ({PrimerDoble}) acompañada de {Companeras} fichas de ese palo. Estás a fallo de "
     "{PalosFallo}. Una salida conservadora es la doble; salir con la ficha mixta mejor acompañada del palo largo "
     "sería la opción más agresiva."},
    {cod::SalidaDobleUnicoLargoFallo, 66,
     "Tienes una ficha doble ({PrimerDoble}), que está acompañada de {Companeras} fichas de ese mismo palo, pero "
     "estás a fallo de {PalosFallo}. La opción menos arriesgada es salir con la doble; la ficha mixta mejor "
     "acompañada del palo largo sería la salida más agresiva."},
    {cod::SalidaDobleUnicoLargoFallo, 100,
     "Con una ficha doble ({PrimerDoble}) acompañada de {Companeras} fichas de ese palo y estando a fallo de "
     "{PalosFallo}, una jugada conservadora es salir con la doble, mientras que salir con la ficha mixta mejor "
     "acompañada del palo largo sería más agresivo."},

    // One double with four or more companions, no void suit, a short second suit: the double.
    {cod::SalidaDobleUnicoLargo, 33,
     "Sólo tienes una doble ({PrimerDoble}), acompañada de {Companeras} fichas de ese palo. No estás a fallo de "
     "ningún palo y de tu segundo palo fuerte tienes {FichasSegundoPalo}. Como son tan pocas, la mejor salida es "
     "la doble."},
    {cod::SalidaDobleUnicoLargo, 66,
     "Tienes una ficha doble ({PrimerDoble}), que está acompañada de {Companeras} fichas de ese mismo palo; no "
     "tienes fallo en ningún palo y de tu segundo palo fuerte sólo tienes {FichasSegundoPalo}. Con tan pocas de "
     "ese palo, lo mejor es salir con la doble."},
    {cod::SalidaDobleUnicoLargo, 100,
     "Sólo tienes una ficha doble ({PrimerDoble}), acompañada de {Companeras} fichas de ese palo, no te falta "
     "ningún palo y de tu segundo palo fuerte tienes sólo {FichasSegundoPalo}. Por eso, la mejor salida es la "
     "doble."},

    // The same with three or more tiles of the second suit: the tile of both suits.
    {cod::SalidaDobleUnicoLargoSegundoPalo, 33,
     "Tienes una ficha doble ({PrimerDoble}), acompañada de {Companeras} fichas de ese palo. No estás a fallo de "
     "ningún palo y de tu segundo palo fuerte tienes {FichasSegundoPalo}. Con esas fichas del segundo palo, la "
     "mejor salida puede ser la ficha mixta que une tus dos palos más fuertes ({FichaSalida})."},
    {cod::SalidaDobleUnicoLargoSegundoPalo, 66,
     "Tienes una ficha doble ({PrimerDoble}), que está acompañada de {Companeras} fichas de ese mismo palo; no "
     "tienes fallo en ningún palo y de tu segundo palo fuerte tienes {FichasSegundoPalo}. Por eso, la mejor salida "
     "puede ser la ficha mixta que une tus dos palos más fuertes ({FichaSalida})."},
    {cod::SalidaDobleUnicoLargoSegundoPalo, 100,
     "Tienes una doble ({PrimerDoble}) acompañada de {Companeras} fichas de ese palo, no te falta ningún palo y "
     "tienes {FichasSegundoPalo} de tu segundo palo fuerte. Teniendo esas fichas del segundo palo, lo mejor puede "
     "ser salir con la ficha mixta que une tus dos palos más fuertes ({FichaSalida})."},

    // Several doubles, the first alone in its suit: a mixed lead.
    {cod::SalidaVariosDoblesPrimeroSolo, 33,
     "Habiendo cogido {NumeroDobles} dobles{ListaDobles} sin que ninguna esté acompañada de otra ficha de su "
     "palo, conviene esperar a un momento mejor para colocarlas y no quedarte a fallo de sus palos. Sal con la "
     "ficha mixta de tus palos más fuertes ({FichaSalida})."},
    {cod::SalidaVariosDoblesPrimeroSolo, 66,
     "Con {NumeroDobles} fichas dobles{ListaDobles} y ninguna de ellas acompañada de otra ficha de su palo, es "
     "mejor esperar a un momento más oportuno para colocarlas, y así no quedarte a fallo de esos palos. Lo mejor "
     "es salir con la ficha mixta de tus palos más fuertes ({FichaSalida})."},
    {cod::SalidaVariosDoblesPrimeroSolo, 100,
     "Tienes {NumeroDobles} fichas dobles{ListaDobles} y ninguna está acompañada de otra ficha de su palo. Espera "
     "a un momento mejor para colocarlas, así no te quedarás a fallo de sus palos, y sal con la ficha mixta de "
     "tus palos más fuertes ({FichaSalida})."},

    // Several doubles, the first with four or more companions, the second accompanied: the second double.
    {cod::SalidaVariosDoblesSegundoDoble, 33,
     "Tienes {NumeroDobles} dobles{ListaDobles} y una de ellas ({PrimerDoble}) está acompañada de {Companeras} "
     "fichas de su palo. Con tantas fichas, los contrarios no podrán ahorcarte esa doble, así que la mejor salida "
     "es la segunda doble mejor acompañada ({FichaSalida})."},
    {cod::SalidaVariosDoblesSegundoDoble, 66,
     "Has cogido {NumeroDobles} dobles{ListaDobles} y una ({PrimerDoble}) está acompañada de {Companeras} fichas "
     "de su palo. Con tantas fichas de ese palo, los contrarios no te la podrán ahorcar, por lo que lo mejor es "
     "salir con la segunda doble mejor acompañada ({FichaSalida})."},
    {cod::SalidaVariosDoblesSegundoDoble, 100,
     "Tienes {NumeroDobles} fichas dobles{ListaDobles} y una de ellas ({PrimerDoble}) está acompañada de "
     "{Companeras} fichas de ese palo. Con esas fichas no hay peligro de que los contrarios te ahorquen la doble, "
     "de modo que la mejor salida es la segunda doble mejor acompañada ({FichaSalida})."},

    // The same with the second double alone and the best mixed tile of the long suit accompanied: that tile.
    {cod::SalidaVariosDoblesMixtaAcompanada, 33,
     "Tienes {NumeroDobles} dobles{ListaDobles}. Una de ellas ({PrimerDoble}) está acompañada de {Companeras} "
     "fichas de su palo, pero {SegundaNo} está acompañada. Con tantas fichas, los contrarios no podrán ahorcarte "
     "{ElPrimerDoble}, así que la mejor salida es la ficha mixta mejor acompañada del palo largo "
     "({FichaSalida})."},
    {cod::SalidaVariosDoblesMixtaAcompanada, 66,
     "Has cogido {NumeroDobles} dobles{ListaDobles}. Una ({PrimerDoble}) está acompañada de {Companeras} fichas de "
     "su palo, pero {SegundaNo} tiene compañía. Con tantas fichas de ese palo, los contrarios no te podrán ahorcar "
     "{ElPrimerDoble}, por lo que lo mejor es salir con la ficha mixta mejor acompañada del palo "
     "largo ({FichaSalida})."},
    {cod::SalidaVariosDoblesMixtaAcompanada, 100,
     "Tienes {NumeroDobles} fichas dobles{ListaDobles}. Una de ellas ({PrimerDoble}) está acompañada de "
     "{Companeras} fichas de ese palo, pero {SegundaNo} está acompañada. Con esas fichas no hay peligro de que los "
     "contrarios te ahorquen {ElPrimerDoble}, de modo que la mejor salida es la ficha mixta mejor "
     "acompañada del palo largo ({FichaSalida})."},

    // As 909 with that mixed tile alone in its other suit: the first double.
    {cod::SalidaVariosDoblesMixtaSola, 33,
     "Tienes {NumeroDobles} dobles{ListaDobles}. Una de ellas ({PrimerDoble}) está acompañada de {Companeras} "
     "fichas de su palo, pero {SegundaNo} está acompañada. Con tantas fichas, los contrarios no podrán ahorcarte "
     "{ElPrimerDoble}, y la mejor salida sería la ficha mixta mejor acompañada del palo largo. Pero "
     "ninguna mixta de {PaloPrimerDoble} está acompañada: salir con una de ellas sería salir a un fallo, así que "
     "debes jugar la doble del palo largo ({PrimerDoble})."},
    {cod::SalidaVariosDoblesMixtaSola, 66,
     "Has cogido {NumeroDobles} dobles{ListaDobles}. Una ({PrimerDoble}) está acompañada de {Companeras} fichas de "
     "su palo, pero {SegundaNo} tiene compañía. Con tantas fichas de ese palo, los contrarios no te podrán ahorcar "
     "{ElPrimerDoble}, y lo mejor sería salir con la ficha mixta mejor acompañada del palo largo. Sin "
     "embargo, ninguna mixta de {PaloPrimerDoble} está acompañada; salir con una sería salir a un fallo, por lo "
     "que debes jugar la doble del palo largo ({PrimerDoble})."},
    {cod::SalidaVariosDoblesMixtaSola, 100,
     "Tienes {NumeroDobles} fichas dobles{ListaDobles}. Una de ellas ({PrimerDoble}) está acompañada de "
     "{Companeras} fichas de ese palo, pero {SegundaNo} está acompañada. Con esas fichas no hay peligro de que los "
     "contrarios te ahorquen {ElPrimerDoble}, y la mejor salida sería la ficha mixta mejor acompañada "
     "del palo largo. Pero la mejor mixta de {PaloPrimerDoble} no está acompañada, y salir con ella sería salir a "
     "un fallo, así que debes jugar la doble del palo largo ({PrimerDoble})."},

    // The first two doubles as accompanied: the double of the highest suit of that length.
    {cod::SalidaVariosDoblesIgualLargo, 33,
     "Tienes {NumeroDobles} dobles{ListaDobles} y {Empatadas} están acompañadas del mismo número de fichas de su "
     "palo ({Companeras} cada una). Sal con la doble del palo más alto, la que más puntos tiene ({FichaSalida})."},
    {cod::SalidaVariosDoblesIgualLargo, 66,
     "Tienes {NumeroDobles} fichas dobles{ListaDobles} y {Empatadas} están acompañadas por el mismo número de "
     "fichas de su palo ({Companeras} cada una). Lo mejor es salir con la doble del palo más alto, que es la de "
     "más puntos ({FichaSalida})."},
    {cod::SalidaVariosDoblesIgualLargo, 100,
     "Tienes {NumeroDobles} fichas dobles{ListaDobles}, y {Empatadas} acompañadas del mismo número de fichas de su "
     "palo ({Companeras} cada una), así que deberías salir con la doble del palo más alto, la que tiene más puntos "
     "({FichaSalida})."},

    // Doubles of different lengths, the second accompanied: the best-accompanied double.
    {cod::SalidaVariosDoblesDistintoLargo, 33,
     "Tienes {NumeroDobles} fichas dobles{ListaDobles}, y {Acompanadas} por otras fichas de su palo. Sal con la "
     "doble mejor acompañada ({FichaSalida})."},
    {cod::SalidaVariosDoblesDistintoLargo, 66,
     "Tienes {NumeroDobles} dobles{ListaDobles} y {Acompanadas} de otras fichas de su palo. Lo mejor es salir con "
     "la doble mejor acompañada ({FichaSalida})."},
    {cod::SalidaVariosDoblesDistintoLargo, 100,
     "Con {NumeroDobles} fichas dobles{ListaDobles}, si {Acompanadas} por otras fichas de su palo, lo mejor es "
     "salir con la doble mejor acompañada ({FichaSalida})."},

    // All seven doubles: the double six.
    {cod::SalidaSieteDobles, 50,
     "Habiendo cogido los siete dobles (efectivamente, esto puede ocurrir), tendrás que irlos colocando poco a "
     "poco durante la mano, empezando por la ficha de más puntos (6/6)."},
    {cod::SalidaSieteDobles, 100,
     "Habiendo cogido los siete dobles que hay en el dominó, deberás colocarlos poco a poco a lo largo de la mano, "
     "empezando por la ficha que más puntos tiene (6/6)."},

    // No double: a mixed lead.
    {cod::SalidaSinDobles, 33,
     "Al no haber cogido ninguna ficha doble en el reparto, debes salir con la ficha mixta que une tus dos palos "
     "más fuertes ({FichaSalida}) y abrir el juego a ellos."},
    {cod::SalidaSinDobles, 66,
     "No tienes ninguna ficha doble en esta mano, así que sal con la ficha mixta que une tus dos palos más fuertes "
     "({FichaSalida})."},
    {cod::SalidaSinDobles, 100,
     "Como no has cogido ninguna ficha doble en el reparto, sal con la ficha mixta que une tus dos palos más "
     "fuertes ({FichaSalida}) para abrir el juego a ellos."},
};

// Code 906 without the tile of both suits: the double's suit goes out with
// the best-ranked suit the seat holds it with.
constexpr Redaccion kSalidaOtroPalo[] = {
    {cod::SalidaDobleUnicoLargoSegundoPalo, 33,
     "Tienes una ficha doble ({PrimerDoble}), acompañada de {Companeras} fichas de ese palo. No estás a fallo de "
     "ningún palo y de tu segundo palo fuerte tienes {FichasSegundoPalo}, pero te falta la ficha mixta que lo une "
     "a tus {PaloPrimerDoble}. Por eso, la mejor salida puede ser la ficha mixta de {PaloPrimerDoble} con el "
     "mejor palo del que la tienes ({FichaSalida})."},
    {cod::SalidaDobleUnicoLargoSegundoPalo, 66,
     "Tienes una ficha doble ({PrimerDoble}), que está acompañada de {Companeras} fichas de ese mismo palo; no "
     "tienes fallo en ningún palo y de tu segundo palo fuerte tienes {FichasSegundoPalo}. Como no tienes la ficha "
     "mixta que une ese palo con tus {PaloPrimerDoble}, la mejor salida puede ser la mixta de {PaloPrimerDoble} "
     "con el mejor palo del que la tienes ({FichaSalida})."},
    {cod::SalidaDobleUnicoLargoSegundoPalo, 100,
     "Tienes una doble ({PrimerDoble}) acompañada de {Companeras} fichas de ese palo, no te falta ningún palo y "
     "tienes {FichasSegundoPalo} de tu segundo palo fuerte. Te falta la ficha mixta que une esos dos palos, así "
     "que lo mejor puede ser salir con la mixta de {PaloPrimerDoble} con el mejor palo del que la tienes "
     "({FichaSalida})."},
};

// Code 906 leading the double itself.
constexpr Redaccion kSalidaConDoble[] = {
    {cod::SalidaDobleUnicoLargoSegundoPalo, 33,
     "Tienes una ficha doble ({PrimerDoble}), acompañada de {Companeras} fichas de ese palo. No estás a fallo de "
     "ningún palo y de tu segundo palo fuerte tienes {FichasSegundoPalo}, pero no tienes la ficha mixta que lo "
     "une a tus {PaloPrimerDoble}, así que la mejor salida es la propia doble ({FichaSalida})."},
    {cod::SalidaDobleUnicoLargoSegundoPalo, 66,
     "Tienes una ficha doble ({PrimerDoble}), que está acompañada de {Companeras} fichas de ese mismo palo; no "
     "tienes fallo en ningún palo y de tu segundo palo fuerte tienes {FichasSegundoPalo}. Como no tienes la ficha "
     "mixta que une ese palo con tus {PaloPrimerDoble}, sal con la propia doble ({FichaSalida})."},
    {cod::SalidaDobleUnicoLargoSegundoPalo, 100,
     "Tienes una doble ({PrimerDoble}) acompañada de {Companeras} fichas de ese palo, no te falta ningún palo y "
     "tienes {FichasSegundoPalo} de tu segundo palo fuerte. Te falta la ficha mixta que une esos dos palos, así "
     "que lo mejor es salir con la propia doble ({FichaSalida})."},
};

// Code 912 with the second double alone: only one double is accompanied.
constexpr Redaccion kSalidaSegundaSola[] = {
    {cod::SalidaVariosDoblesDistintoLargo, 33,
     "Tienes {NumeroDobles} fichas dobles{ListaDobles}, pero sólo una está acompañada de otras fichas de su palo "
     "({FichaSalida}). Sal con ella, para no quedarte a fallo del palo de una doble sin compañía."},
    {cod::SalidaVariosDoblesDistintoLargo, 66,
     "Tienes {NumeroDobles} dobles{ListaDobles}, pero sólo una de ellas tiene otras fichas de su palo "
     "({FichaSalida}). Lo mejor es salir con esa doble, y así no te quedarás a fallo del palo de una doble sin "
     "compañía."},
    {cod::SalidaVariosDoblesDistintoLargo, 100,
     "Si de las {NumeroDobles} fichas dobles que tienes{ListaDobles} sólo una está acompañada de otras fichas de "
     "su palo ({FichaSalida}), debes salir con ella para no quedarte a fallo del palo de una doble sin compañía."},
};

}  // namespace

// Returns the main table as a span over the whole array. The size is deduced from the array, so
// adding or removing a wording needs no count to be kept in step. The table has static storage, so
// the span stays valid for the whole run. Code 900 has a single entry bounded at 100, so every die
// gets the same sentence. Code 913 has two entries bounded at 50 and 100: a die of 49 gets the
// first and a die of 70 the second. Placeholders are often glued to the word before them, as in
// dobles{ListaDobles}, so the filled fragment has to bring its own leading space.
std::span<const redaccion::Redaccion> CatalogoSalida() { return kSalida; }
// Returns the three alternative wordings of code 906 for a seat that lacks the tile joining the
// double's suit to its second suit. The bounds are 33, 66 and 100, the same as the main 906 group,
// so the same die picks the same band in either table; a die of 40, for instance, gets the middle
// entry. In these texts {FichaSalida} names a mixed tile of the double's suit paired with the best
// suit the seat holds it with. {PaloPrimerDoble} appears twice in each wording, so it must be
// filled before this text is used.
std::span<const redaccion::Redaccion> CatalogoSalidaOtroPalo() { return kSalidaOtroPalo; }
// Returns the three wordings of code 906 used when the double itself is led. Here {FichaSalida} is
// the double itself, so each paragraph shows the same tile twice, once through {PrimerDoble} and
// once through {FichaSalida}; both placeholders have to carry that tile for the text to read
// consistently. The entries keep the 33, 66 and 100 bounds of the other 906 groups, so the band
// chosen for a given die does not change when the writer switches to this table.
std::span<const redaccion::Redaccion> CatalogoSalidaConDoble() { return kSalidaConDoble; }
// Returns the wordings of code 912 for the case where the second double has no companion. Unlike
// the main 912 group, these texts never use {Acompanadas}: they state outright that only one
// double is accompanied, and {FichaSalida} names that double. In the last wording {ListaDobles}
// follows "tienes" rather than "dobles", so the filled list has to read correctly after either
// word. The bounds are 33, 66 and 100, so a die of 66 falls to the last entry.
std::span<const redaccion::Redaccion> CatalogoSalidaSegundaSola() { return kSalidaSegundaSola; }
