/*
 * Builds the wording tables for the fourth play when the analysis tells whether its seat cut the
 * opponent's lead. Five bodies, A to E, each pair a list of codes with die-banded wordings; two
 * more small tables hold the one sentence that bodies B and D append after a pass. Each catalogue
 * function copies its bodies, once, into a static vector through redaccion::Reparte and hands it
 * out as a span. PasaLaTercera reads the record of play 3 so a caller can decide whether to add
 * the sentence from CatalogoTrasPaseTercera after the body's wording.
 */
#include "catalogo_corta_salida.h"

#include <vector>

#include "codigos_analisis.h"
#include "cuerpos_compartidos.h"
#include "game_state.h"
#include "player_state.h"

namespace {

using redaccion::Variante;

// A play record whose Lado equals this value counts as a pass; PasaLaTercera compares play 3
// against it.
constexpr vb::Integer kPase = 9;

// Body A: after a double lead both seats before the mover passed.
constexpr Variante kA[] = {
    {25,
     "Como {Nombre} ha pensado, suponemos que el palo de {PaloB} es uno de los mejores de su juego. Como su "
     "compañero ha pasado, asume el control relativo de la pareja."},
    {50,
     "Al poner a {PaloB}, {Nombre} intenta perjudicar al contrario abriendo su mejor palo, y además le indica a "
     "su compañero cuál es su palo fuerte. Como su compañero ha pasado en la segunda jugada, asume la mano "
     "relativa de la pareja."},
    {75,
     "Como su compañero ha pasado, {Nombre} tiene el control relativo de su pareja. Tiene que jugar un palo que "
     "pueda perjudicar al contrario, así que suponemos que el palo de {PaloB} es uno de los mejores que tiene."},
    {100,
     "Como ha pensado, suponemos que {Nombre} ha puesto de cara uno de sus mejores palos ({PaloB}) al cortar la "
     "salida del contrario. Ha tomado el control de la pareja porque su compañero pasó en su primer turno."},
};

// Body B: after a double lead the mover doubled on the last tile laid, so
// the lead suit still shows at the other end.
constexpr Variante kB[] = {
    {33,
     "{Nombre} se ha doblado a la ficha del anterior jugador y no ha cortado la salida del contrario. Con esta "
     "jugada impide que el jugador que ha salido iguale los dos extremos a su palo de salida. Podemos pensar que "
     "no tiene un juego fuerte de {PaloB}, si bien esta doble debería estar respaldada por alguna otra ficha de "
     "ese palo."},
    {66,
     "Con esta doble, {Nombre} impide que el siguiente jugador iguale a su palo de salida. No debería tener un "
     "juego muy fuerte de {PaloB}, aunque la doble que ha colocado tendría que estar respaldada por alguna otra "
     "ficha de ese palo."},
    {100,
     "{Nombre} no corta la salida del contrario pero, al doblarse a la ficha del anterior jugador, impide que "
     "{NombreSalidor} iguale la mano a su palo de salida. Debemos suponer que no tiene buen juego de {PaloB}; no "
     "obstante, la doble que ha jugado necesitaría el respaldo de al menos otra ficha de su palo."},
};

// Body C: the mover's partner passed and the mover covered a suit of the lead.
constexpr Variante kC[] = {
    {18,
     "Esta es una jugada razonable, puesto que {Nombre} ha cortado la salida del contrario, de modo que los "
     "contrarios no puedan volver a castigar a su compañero, que ya ha pasado. Lo lógico es pensar que el palo "
     "que ha abierto (el de {PaloB}) es el más fuerte que podía elegir entre las fichas que cortaban la salida. "
     "Como su compañero ha pasado, asume el control relativo de la pareja."},
    {36,
     "{Nombre} ha conseguido dos objetivos: cortar la salida del contrario e impedir que los contrarios vuelvan "
     "a perjudicar a su compañero, que ya pasó en su primera jugada. El palo que ha puesto de cara (el de "
     "{PaloB}) debería ser el mejor que tenía entre las fichas que cortaban la salida. Como su compañero ha "
     "pasado, asume la mano relativa de la pareja en este juego."},
    {54,
     "Esta jugada de {Nombre} corta la salida del contrario y ayuda a su compañero, que pasó en su primera "
     "jugada. Es la jugada más lógica. Como su compañero ha pasado, asume el control de la pareja en este juego. "
     "Debemos pensar que el palo de {PaloB}, que ha puesto de cara, es el más fuerte que podía elegir entre las "
     "fichas que tapaban la salida."},
    {70,
     "{Nombre} tapa la salida del contrario. Como su compañero ha pasado, asume la mano relativa de la pareja en "
     "este juego. Con esta jugada impide que {NombreSalidor} iguale la cadena a su palo de salida y protege a su "
     "compañero de otra situación que le obligaría a pasar."},
    {85,
     "Como su compañero ha pasado, {Nombre} tiene el control relativo de su pareja. Ha tapado la salida e impide "
     "que {NombreSalidor} iguale la mano a {PaloA}. Además, intenta que su compañero no vuelva a pasar en su "
     "segunda jugada."},
    {100,
     "{Nombre} asume el control del juego en su pareja, ya que su compañero ha pasado. Con esta ficha corta la "
     "salida del contrario e impide que {NombreSalidor} iguale la mano a {PaloA}, su palo de salida. La jugada, "
     "además, respalda a su compañero para que no vuelva a pasar en su próximo turno."},
};

// Body D: the mover did not cover the lead; the leader could now show his
// suit at both ends with {FichaRepite}.
constexpr Variante kD[] = {
    {25,
     "Si {Nombre} no corta la salida del contrario, debemos pensar que es porque no tiene {PaloOtroExtremo}. De "
     "lo contrario, la jugada sería muy arriesgada, ya que el jugador que ha salido tiene ahora la oportunidad "
     "de igualar a su palo fuerte, salvo que {NombreJugada4} tenga la ficha que permitiría a {NombreSalidor} "
     "igualar el juego a {PaloOtroExtremo} (el {FichaRepite}) y cuente con un juego excelente de {PaloB}."},
    {50,
     "{Nombre} no ha cortado el palo de salida del contrario, y suponemos que es porque no tiene "
     "{PaloOtroExtremo}. Es una jugada arriesgadísima, ya que el jugador que ha salido tiene ahora la "
     "oportunidad de igualar a su palo de salida. Solo sería admisible si {NombreJugada4} tuviera la ficha que "
     "permitiría a {NombreSalidor} igualar el juego (el {FichaRepite}) y un juego excelente de {PaloB}."},
    {75,
     "{Nombre} no tapa la salida del contrario, y debemos pensar que no la corta porque no tiene "
     "{NingunOtroExtremo}. Es una jugada arriesgada en extremo, porque {NombreSalidor} tiene ahora la "
     "oportunidad de igualar a {PaloOtroExtremo}. {NombreJugada4} puede proteger el juego de su pareja si tiene "
     "la ficha que permitiría al contrario igualar el juego (el {FichaRepite}). Podemos pensar que tiene un "
     "juego excelente de {PaloB}."},
    {100,
     "{Nombre} no ha tapado la salida del contrario (Suponemos que no tiene {NingunOtroExtremo}). Si no tiene la "
     "ficha que permitiría a {NombreSalidor} igualar el juego a {PaloOtroExtremo} (el {FichaRepite}), la jugada "
     "sería muy peligrosa, incluso con un buen juego de {PaloB}."},
};

// Body E: the mover covered a suit of the lead and left showing the suit
// his partner opened at play 2.
constexpr Variante kE[] = {
    {25,
     "{Nombre} ha cortado la salida del jugador contrario con una jugada que, además, respeta el palo que puso "
     "de cara su compañero. El palo que ha abierto (el de {PaloB}) debería ser el mejor que tenía entre las "
     "fichas que tapaban la salida del contrario."},
    {50,
     "Esta es una jugada lógica en la que {Nombre} tapa la salida del contrario y respeta además la ficha que "
     "jugó su compañero. Podemos pensar que el palo de {PaloB}, que ha abierto, es el mejor que tenía entre las "
     "fichas que cortaban la salida del contrario."},
    {75,
     "Esta jugada de {Nombre} corta la salida del contrario y respeta el palo que abrió su compañero. Es una "
     "jugada lógica, de la que deducimos que el palo que ha puesto de cara (el de {PaloB}) es el más fuerte que "
     "podía elegir entre las fichas que tapaban la salida."},
    {100,
     "Con esta jugada, {Nombre} no solo tapa la salida del contrario, sino que también respeta el palo que jugó "
     "su compañero. Se puede calificar de jugada lógica, y debemos pensar que el palo de {PaloB}, que ha puesto "
     "de cara, es el más fuerte que podía elegir entre las fichas que cortaban la salida."},
};

// The appended sentences: each its own fragment, after the body's wording.
constexpr Variante kBTrasPaseSegunda[] = {
    {100, " Al pasar su compañero, asume el control relativo de la pareja."},
};
// Each appended table has a single wording bounded at 100, so the same sentence follows whichever
// band the body's wording came from. Its leading blank separates it from the body's closing full
// stop.
constexpr Variante kDTrasPaseSegunda[] = {
    {100, " Como ha pasado su compañero, ha asumido la mano relativa de la pareja."},
};
// Only body D has a sentence for a pass at play 3. Unlike the other appended sentences, it names
// {NombreSalidor} rather than the seat that moved.
constexpr Variante kDTrasPaseTercera[] = {
    {100, " Como ha pasado su compañero, {NombreSalidor} ve reforzado el control relativo de su pareja."},
};

// Body A is reached by a single code. The other lists let several codes share one set of wordings,
// so editing a body changes the sentence for every code listed with it.
constexpr int kCodigosA[] = {cod::CuartaSalidaDobleDosPases};
// The two codes of body B also appear in TrasPaseSegunda, so a pass at play 2 can add a sentence
// after these wordings.
constexpr int kCodigosB[] = {cod::CuartaSalidaDoblePasaSegundaDobla,
                                              cod::CuartaSalidaDoblePasaTerceraDobla};
// Body C's codes get no appended sentence in either pass table, because its wordings already say
// the partner passed.
constexpr int kCodigosC[] = {cod::CuartaSalidaDoblePasaSegundaTapa,
                                              cod::CuartaPasaSegundaTerceraDobleOtroLado, cod::CuartaPasaSegundaTapa};
// Body D is the only list used by all three builders. Adding or removing a code here changes the
// body catalogue and both appended-sentence catalogues together.
constexpr int kCodigosD[] = {
    cod::CuartaSalidaDoblePasaSegundaNoTapa, cod::CuartaSalidaDoblePasaTerceraNoTapa,
    cod::CuartaSalidaDobleTerceraDobleNoTapa, cod::CuartaSalidaDobleSeguidaNoTapa,
    cod::CuartaPasaSegundaNoTapa, cod::CuartaSegundaDobleNoTapa,
    cod::CuartaPasaTerceraNoTapa, cod::CuartaTerceraDobleNoTapa,
    cod::CuartaSeguidaNoTapa};
// Body E's codes, like A's and C's, have no entry in either pass table.
constexpr int kCodigosE[] = {cod::CuartaSalidaDoblePasaTerceraTapa,
                                              cod::CuartaSalidaDobleTerceraDobleTapa, cod::CuartaPasaTerceraTapa,
                                              cod::CuartaTerceraDobleTapa};

// Appends the bodies in order A to E. Filing every wording of a body under each of its codes, as
// the header promises, gives 1×4 + 2×3 + 3×6 + 9×4 + 4×4 = 80 records.
std::vector<redaccion::Redaccion> Cuerpos() {
  std::vector<redaccion::Redaccion> c;
  redaccion::Reparte(c, kCodigosA, kA);
  redaccion::Reparte(c, kCodigosB, kB);
  redaccion::Reparte(c, kCodigosC, kC);
  redaccion::Reparte(c, kCodigosD, kD);
  redaccion::Reparte(c, kCodigosE, kE);
  return c;
}

// Only codes of bodies B and D get a record here: 2 + 9 = 11, one per code, since each appended
// table holds one wording. Codes of A, C and E have no entry.
std::vector<redaccion::Redaccion> TrasPaseSegunda() {
  std::vector<redaccion::Redaccion> c;
  redaccion::Reparte(c, kCodigosB, kBTrasPaseSegunda);
  redaccion::Reparte(c, kCodigosD, kDTrasPaseSegunda);
  return c;
}

// Only the nine codes of body D get the sentence for a pass at play 3.
std::vector<redaccion::Redaccion> TrasPaseTercera() {
  std::vector<redaccion::Redaccion> c;
  redaccion::Reparte(c, kCodigosD, kDTrasPaseTercera);
  return c;
}

}  // namespace

// The function-local static is built on the first call only, and C++ makes that first
// initialisation safe across threads. The returned span views that static vector, so it stays
// valid for the rest of the program.
std::span<const redaccion::Redaccion> CatalogoCortaSalida() {
  static const std::vector<redaccion::Redaccion> catalogo = Cuerpos();
  return catalogo;
}

// Built once, like CatalogoCortaSalida. It only has entries for codes of bodies B and D.
std::span<const redaccion::Redaccion> CatalogoTrasPaseSegunda() {
  static const std::vector<redaccion::Redaccion> catalogo = TrasPaseSegunda();
  return catalogo;
}

// Built once. It holds body D's codes only.
std::span<const redaccion::Redaccion> CatalogoTrasPaseTercera() {
  static const std::vector<redaccion::Redaccion> catalogo = TrasPaseTercera();
  return catalogo;
}

// The appended sentences follow the records of plays 2 and 3, whichever code
// of the body was sent.
bool PasaLaTercera() {
  // Starts false, so the answer stays false unless the lambda below sets it.
  bool paso = false;
  // The lambda captures by reference, so its comparison of play 3's Lado with kPase is written
  // into paso, which is read after the call.
  vb::step([&] { paso = Jugadas(3).Lado == kPase; });
  return paso;
}
