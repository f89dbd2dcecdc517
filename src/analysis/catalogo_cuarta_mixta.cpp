/*
 * Builds the wording tables for a mixed tile at the fourth play and fills the two placeholders
 * they need that come from the record of plays 1 and 2. The bodies sit in kBandas and the closing
 * sentences in kCierres, each row written once under the first code of its body. kComparten lists
 * the codes that borrow another code's body. ConCompartidos expands a table so every borrowing
 * code gets its own copy of the rows. The two public catalogue functions build that expansion
 * once, on their first call, and hand out spans over the result. AnotaCuartaMixta is separate from
 * the tables; it only adds values to the Valores map that the wordings' placeholders are filled
 * from.
 */
#include "catalogo_cuarta_mixta.h"

#include <vector>

#include "analisis_state.h"
#include "codigos_analisis.h"
#include "game_state.h"
#include "player_state.h"
#include "texto_analisis.h"

namespace {

using redaccion::Anota;
using redaccion::Redaccion;

// Plays 1 to 4 are made by the leader, the partner of the seat explained,
// the leader's partner and the seat itself. Each body is written once, under
// the first of its codes, in band order.
constexpr Redaccion kBandas[] = {
    // It covers its partner's open suit instead of the one the leader's partner opened.
    {cod::CuartaSalidaDobleCruzadaTapaCompanero, 25,
     "Puesto que {NombreJugada3} ha cortado la salida de su compañero al negarse a jugar a {PaloJugada2}, el "
     "palo que había puesto de cara {NombreJugada2}, {Nombre} debería haber cortado el palo de {PaloJugada3} y "
     "no el de su compañero. Esta jugada se explicaría mejor si no tuviera {NingunOtroExtremo}."},
    {cod::CuartaSalidaDobleCruzadaTapaCompanero, 50,
     "{Nombre} realiza una jugada que se explicaría mejor si no tuviera {NingunOtroExtremo}, ya que {NombreJugada3} "
     "no pudo jugar a {PaloJugada2} (palo que abrió {NombreJugada2}) y cortó la salida de su compañero. "
     "{NombreJugada4} debería haber cortado el palo que puso de cara el jugador contrario."},
    {cod::CuartaSalidaDobleCruzadaTapaCompanero, 75,
     "{Nombre} corta el juego de su pareja en lugar de tapar el juego de {PaloOtroExtremo}, que abrió el "
     "jugador contrario cuando tuvo que cortar la salida de su compañero. Esta jugada se entendería "
     "mejor si no tuviera {NingunOtroExtremo}."},
    {cod::CuartaSalidaDobleCruzadaTapaCompanero, 100,
     "Con esta ficha, {Nombre} corta el palo que puso de cara su compañero en lugar de tapar el juego de "
     "{PaloOtroExtremo}, el palo que abrió {NombreJugada3} cuando tuvo que cortar la salida de su propio "
     "compañero. La jugada se explicaría mejor si no tuviera {NingunOtroExtremo}."},

    // It cuts the lead and squares to the suit the leader's partner opened.
    {cod::CuartaSalidaDobleSeguidaTapaIguala, 20,
     "Esta es una jugada agresiva en la que {Nombre} ha igualado la mano a {PaloB}, un palo que puso de cara "
     "un jugador contrario distinto del que ahora es mano. Debemos suponer que tiene un juego fuerte de ese "
     "palo, con el que pretende hacer pasar al mano contrario."},
    {cod::CuartaSalidaDobleSeguidaTapaIguala, 40,
     "Esta jugada agresiva, en la que {Nombre} corta la salida e iguala a {PaloB}, el palo que puso de cara "
     "el jugador contrario que no es el mano, nos hace pensar que tiene un juego fuerte de ese palo y que "
     "intenta hacer pasar al mano de la pareja contraria."},
    {cod::CuartaSalidaDobleSeguidaTapaIguala, 60,
     "{Nombre} ha cortado la salida y ha igualado al palo que puso de cara el jugador contrario que no es el "
     "mano (a {PaloB}). Es una jugada agresiva, de la que deducimos que tiene un buen juego de ese palo y que "
     "intenta hacer pasar al mano contrario."},
    {cod::CuartaSalidaDobleSeguidaTapaIguala, 80,
     "Con esta jugada agresiva, {Nombre} ha tapado la salida del contrario igualando a un palo que puso de "
     "cara el compañero del salidor, que no es el mano actual. Podemos suponer que tiene un juego fuerte de "
     "ese palo y que intenta hacer pasar al mano contrario."},
    {cod::CuartaSalidaDobleSeguidaTapaIguala, 100,
     "Con esta ficha, {Nombre} no sólo corta la salida del contrario, sino que además iguala la mano a "
     "{PaloB}, el palo que puso de cara el compañero del salidor. Es una jugada agresiva: suponemos que tiene "
     "un buen juego de ese palo y que pretende hacer pasar al mano contrario."},

    // It cuts the lead and opens its best suit.
    {cod::CuartaSalidaDobleSeguidaTapa, 16,
     "{Nombre} ha tapado la salida del jugador contrario con una ficha mixta, lo que es una jugada lógica. "
     "El palo que ha puesto de cara (el de {PaloB}) debería ser el mejor de los que tenía entre las fichas "
     "que cortaban esa salida."},
    {cod::CuartaSalidaDobleSeguidaTapa, 32,
     "Al tapar la salida del jugador contrario, {Nombre} hace una jugada razonable. El palo de {PaloB}, que "
     "es el que ha puesto de cara, debería ser el más fuerte de los que tenía entre las fichas con las que "
     "podía cortar esa salida."},
    {cod::CuartaSalidaDobleSeguidaTapa, 50,
     "Esta es una jugada lógica en la que {Nombre} corta la salida con una ficha mixta. El palo que abre (el "
     "de {PaloB}) debería ser el mejor de los que tenía entre las fichas que tapaban esa salida."},
    {cod::CuartaSalidaDobleSeguidaTapa, 66,
     "Este se considera un desarrollo normal de la mano, en el que {Nombre} ha cortado el palo de salida con "
     "una ficha mixta. El palo que ha abierto ({PaloB}) debería ser el más fuerte de los que tenía entre las "
     "fichas que cortaban la salida."},
    {cod::CuartaSalidaDobleSeguidaTapa, 83,
     "Esta jugada de {Nombre} tapa la salida con una ficha mixta. Es una jugada razonable. El palo que pone "
     "de cara (el de {PaloB}) es el más fuerte que podía elegir."},
    {cod::CuartaSalidaDobleSeguidaTapa, 100,
     "Con esta ficha mixta, {Nombre} tapa el palo de salida, siguiendo un desarrollo lógico de la mano. "
     "Podemos deducir que el palo que pone de cara (el de {PaloB}) es el más fuerte que podía elegir entre "
     "las fichas que cortaban la salida del contrario."},

    // It squares the ends to a lead suit.
    {cod::CuartaSalidaDobleSeguidaIgualaSalida, 33,
     "{Nombre} ha cuadrado la mano a {PaloB}, que es {CualPaloSalida}. Esta jugada, agresiva y arriesgada, "
     "sólo estaría justificada por un juego muy fuerte de {PaloB} que le diera una seguridad casi completa "
     "de ganar la mano."},
    {cod::CuartaSalidaDobleSeguidaIgualaSalida, 66,
     "Esta jugada tan agresiva de {Nombre}, en la que ha igualado la mano dejando en las dos puntas "
     "{CualPaloSalida}, es bastante arriesgada. Sólo estaría justificada por un juego extremadamente bueno "
     "de {PaloB}, que le diera muchas posibilidades de ganar."},
    {cod::CuartaSalidaDobleSeguidaIgualaSalida, 100,
     "La jugada de {Nombre}, igualando el juego a {PaloB} ({CualPaloSalida}), es agresiva y muy arriesgada, "
     "y sólo se justifica por un juego muy fuerte de {PaloB} que le dé muchas posibilidades de ganar la "
     "mano."},

    // Plays 2 and 3 passed: it covers one lead suit; the two leaders know each other's tiles.
    {cod::CuartaDosPasesTapa, 33,
     "{Nombre} corta uno de los palos de salida con una ficha mixta y deja abierto sólo el de "
     "{PaloOtroExtremo}. Como su compañero ha pasado, toma la mano relativa de la pareja. Al haber pasado los "
     "dos jugadores anteriores, {Nombre} y {NombreSalidor} conocen la mayor parte de las fichas del otro, ya "
     "que entre los dos tienen todas las fichas de {PalosSalida}"},
    {cod::CuartaDosPasesTapa, 66,
     "{Nombre} tapa {ElNumeroA} y deja abierto el palo de {PaloOtroExtremo}. Su compañero ha pasado, así que "
     "asume el control relativo de la pareja. Como han pasado los compañeros del jugador actual y del "
     "salidor, {Nombre} y {NombreSalidor} conocen casi todas las fichas del otro, porque entre ambos tienen "
     "todas las de {PalosSalida}"},
    {cod::CuartaDosPasesTapa, 100,
     "Con esta ficha mixta, {Nombre} corta {ElNumeroA} y deja abierto el palo de {PaloOtroExtremo}. Al pasar "
     "su compañero, asume la mano relativa de la pareja. Como los dos jugadores anteriores han pasado, "
     "{Nombre} y {NombreSalidor} conocen cada uno la mayor parte de las fichas del otro, pues entre los dos "
     "tienen todas las fichas de {PalosSalida}"},

    // After a pass or a double: it covers one of the two lead suits.
    {cod::CuartaPasaSegundaTerceraDobleTapa, 33,
     "{Nombre} corta uno de los dos palos de salida con una ficha mixta y deja abierto el palo de "
     "{PaloOtroExtremo}. Es posible que tenga un juego fuerte de {PaloB}."},
    {cod::CuartaPasaSegundaTerceraDobleTapa, 66,
     "{Nombre} tapa {ElNumeroA} de la salida contraria y deja abierto el palo de {PaloOtroExtremo}. Puede que "
     "tenga un buen juego de {PaloB}."},
    {cod::CuartaPasaSegundaTerceraDobleTapa, 100,
     "Con esta ficha mixta, {Nombre} corta {ElNumeroA} y deja abierto el palo de {PaloOtroExtremo}. El de "
     "{PaloB} podría ser su juego fuerte."},

    // It cuts the lead and squares to the suit its partner opened.
    {cod::CuartaPasaTerceraTapaIguala, 20,
     "{Nombre} ha cortado la salida y, además, ha igualado la línea al palo que puso de cara su compañero (a "
     "{PaloB}). Deducimos que tiene un buen juego de ese palo y que, con la ayuda del juego de su compañero, "
     "intenta hacer pasar al mano de la pareja contraria."},
    {cod::CuartaPasaTerceraTapaIguala, 40,
     "Con esta ficha, {Nombre} no sólo tapa la salida del contrario, sino que además iguala al palo de su "
     "compañero. Podemos deducir que tiene un buen juego de ese palo, que junto con el de su compañero puede "
     "hacer pasar al mano contrario."},
    {cod::CuartaPasaTerceraTapaIguala, 60,
     "Esta es una jugada en la que {Nombre}, además de cortar la salida, ha igualado la mano a {PaloB}, el "
     "palo que abrió su compañero. Podríamos suponer que tiene un buen juego de ese palo, que junto con el de "
     "su compañero puede hacer pasar al mano."},
    {cod::CuartaPasaTerceraTapaIguala, 80,
     "Esta jugada, en la que {Nombre} tapa la salida e iguala a {PaloB}, el palo que puso de cara su "
     "compañero, sugiere que tiene un buen juego de ese palo y que intenta hacer pasar al mano contrario."},
    {cod::CuartaPasaTerceraTapaIguala, 100,
     "Con esta ficha, {Nombre} ha igualado a {PaloB}, el palo que puso de cara su compañero, además de "
     "cortar la salida. Es una jugada agresiva: suponemos que tiene un juego bastante bueno de ese palo y que "
     "intenta hacer pasar al mano con la ayuda de su compañero."},

    // It squares to a lead suit and covers the suit its partner opened.
    {cod::CuartaPasaTerceraIgualaSalida, 33,
     "{Nombre} ha cuadrado la mano a {PaloB}, que es {CualPaloSalida}. Además, ha tapado el juego que abrió "
     "su compañero. Esta jugada, agresiva y arriesgada, sólo estaría justificada por un juego muy fuerte de "
     "{PaloB} que le diera casi la seguridad de ganar la mano."},
    {cod::CuartaPasaTerceraIgualaSalida, 66,
     "Esta jugada tan arriesgada de {Nombre}, que iguala la mano dejando en las dos puntas {CualPaloSalida}, "
     "es bastante agresiva, y más aún porque corta el juego que abrió su compañero con el {FichaJugada2}. "
     "Sólo estaría justificada por un juego extremadamente bueno de {PaloB}."},
    {cod::CuartaPasaTerceraIgualaSalida, 100,
     "La jugada de {Nombre}, que iguala el juego a {PaloB} ({CualPaloSalida}) y tapa el palo que abrió su "
     "compañero ({PaloA}), es agresiva y muy arriesgada, y sólo se entiende con un juego muy largo de {PaloB} "
     "que le dé grandes posibilidades de ganar la mano."},
};

// The sentence some bodies add when the partner passed at play 2.
constexpr Redaccion kCierres[] = {
    {cod::CuartaSalidaDobleSeguidaTapaIguala, 100,
     " Debe asumir la mano relativa de la pareja, porque su compañero ha pasado."},
    {cod::CuartaSalidaDobleSeguidaIgualaSalida, 100,
     " Asume el control relativo de la pareja, ya que su compañero ha pasado."},
    {cod::CuartaPasaSegundaTerceraDobleTapa, 100,
     " Como ha pasado el compañero, {Nombre} asume la mano relativa de la pareja."},
};

// The codes that write the body of another.
struct Comparte {
  // The code that borrows a body. It gets its own copies of the rows, so a lookup by this code
  // finds them as if they had been written under it.
  int codigo;
  // The code under which the body's rows are actually written in kBandas or kCierres. Matching is
  // by exact equality, so a cuerpo with no rows in the table passed to ConCompartidos adds nothing
  // for its codigo.
  int cuerpo;
};
// Each entry names one borrower, and every borrower points at a body written directly in kBandas,
// never at another borrower. Chains would not resolve, because ConCompartidos only copies rows
// that are written under cuerpo, not rows it has itself copied. The same list serves both tables:
// a borrower gains a closing sentence only if its body has a row in kCierres. For example,
// CuartaSeguidaTapa copies the six rows of CuartaSalidaDobleSeguidaTapa but gets no closing
// sentence, while the three borrowers of CuartaSalidaDobleSeguidaTapaIguala each get one.
constexpr Comparte kComparten[] = {
    {cod::CuartaCruzadaTapaCompanero, cod::CuartaSalidaDobleCruzadaTapaCompanero},
    {cod::CuartaPasaSegundaTapaIguala, cod::CuartaSalidaDobleSeguidaTapaIguala},
    {cod::CuartaSegundaDobleTapaIguala, cod::CuartaSalidaDobleSeguidaTapaIguala},
    {cod::CuartaSeguidaTapaIguala, cod::CuartaSalidaDobleSeguidaTapaIguala},
    {cod::CuartaSegundaDobleTapa, cod::CuartaSalidaDobleSeguidaTapa},
    {cod::CuartaSeguidaTapa, cod::CuartaSalidaDobleSeguidaTapa},
    {cod::CuartaPasaSegundaIgualaSalida, cod::CuartaSalidaDobleSeguidaIgualaSalida},
    {cod::CuartaSegundaDobleIgualaSalida, cod::CuartaSalidaDobleSeguidaIgualaSalida},
    {cod::CuartaSeguidaIgualaSalida, cod::CuartaSalidaDobleSeguidaIgualaSalida},
    {cod::CuartaSegundaDoblePasaTerceraTapa, cod::CuartaPasaSegundaTerceraDobleTapa},
    {cod::CuartaSegundaYTerceraDobles, cod::CuartaPasaSegundaTerceraDobleTapa},
    {cod::CuartaTerceraDobleTapaIguala, cod::CuartaPasaTerceraTapaIguala},
    {cod::CuartaTerceraDobleIgualaSalida, cod::CuartaPasaTerceraIgualaSalida},
};

// The rows of each body, once under its own code and once under each code that shares it.
std::vector<Redaccion> ConCompartidos(std::span<const Redaccion> Propias) {
  // The table's own rows come first and unchanged, so every row written directly keeps its code
  // and its place in band order.
  std::vector<Redaccion> filas(Propias.begin(), Propias.end());
  // The copies are appended grouped by borrower, in kComparten order, and within each group in the
  // body's row order, so the hasta thresholds stay ascending for each code. For example, the
  // borrower CuartaSegundaDobleTapa receives six rows with thresholds 16, 32, 50, 66, 83 and 100,
  // all with the same texts as CuartaSalidaDobleSeguidaTapa. A borrower listed twice would get its
  // rows twice.
  for (const Comparte& c : kComparten)
    for (const Redaccion& r : Propias)
      if (r.codigo == c.cuerpo) filas.push_back({c.codigo, r.hasta, r.texto});
  return filas;
}

}  // namespace

// The expanded body table: the 32 written rows plus the copies for the 13 borrowers, 86 rows in
// all.
std::span<const Redaccion> CatalogoCuartaMixta() {
  // A function-local static is built once, on the first call, and C++ makes that first
  // initialisation thread-safe. The vector is never changed afterwards, so the returned span stays
  // valid and points at the same rows for the rest of the program.
  static const std::vector<Redaccion> filas = ConCompartidos(kBandas);
  return filas;
}

// The expanded closing table. The three written sentences, plus a copy for each borrower whose
// body has one, make 11 rows.
std::span<const Redaccion> CatalogoCierreCuartaMixta() {
  // This vector is built separately from the body vector, but with the same kComparten list. The
  // closing sentences therefore follow exactly the same sharing as the bodies.
  static const std::vector<Redaccion> filas = ConCompartidos(kCierres);
  return filas;
}

// Adds to v only FichaJugada2 and CualPaloSalida. Each one is passed to Anota as a lambda that
// reads the play record rather than the code being explained.
void AnotaCuartaMixta(redaccion::Valores& v) {
  using namespace redaccion;
  // Play 2 is made by the partner of the seat explained. ValorA and ValorB are the two faces of
  // that tile. The value is used where a body speaks of the tile with which the partner opened.
  Anota(v, "FichaJugada2", [] { return FichaEnCifras(Jugadas(2).ValorA, Jugadas(2).ValorB); });
  // Fills "{PaloB}, que es {CualPaloSalida}" and "dejando en las dos puntas {CualPaloSalida}" in
  // the bodies that square the ends to a lead suit.
  Anota(v, "CualPaloSalida", [] {
    // A double at play 1 leaves a single lead suit, so the text is "el palo de salida de la pareja
    // contraria". Otherwise the lead tile showed two suits, and the text is "uno de los palos de
    // salida de la pareja contraria". For example, a 5-5 lead gives the first wording and a 5-3
    // lead gives the second.
    return (Jugadas(1).Doble != 0 ? QStringLiteral("el palo") : QStringLiteral("uno de los palos")) +
           QStringLiteral(" de salida de la pareja contraria");
  });
}
