/*
 * Builds the wording tables for the fourth play in two situations: when plays 2 and 3 went on
 * different ends, and when play 4 is a double. Each Cuerpo pairs a list of codes with die-banded
 * wordings. Expande flattens a list of them into one vector through redaccion::Reparte. The three
 * catalogue functions each build their vector once and return it as a span. PasoLaSegunda reads
 * play 2's record so a caller can decide whether to add a sentence from
 * CatalogoCuartaDobleTrasPase. AnotaValoresCuarta adds the three placeholders only these wordings
 * use ({DeQuien}, {FichaIgualaCompanero}, {FichaCuadre}), computed from the records of plays 2, 3
 * and 4.
 */
#include "catalogo_cruzadas_y_dobles.h"

#include <vector>

#include "codigos_analisis.h"
#include "cuerpos_compartidos.h"
#include "game_state.h"
#include "player_state.h"

namespace {

using redaccion::Anota;
using redaccion::Redaccion;

// One wording of a body: the end of its die band and its text.
using Tramo = redaccion::Variante;

// The codes that reach one body and the body's wordings in band order.
struct Cuerpo {
  // A span owns nothing. Every Cuerpo built here views one of the namespace's constexpr arrays,
  // which live for the whole program, so the views never dangle.
  std::span<const int> codigos;
  // The wordings are listed in ascending band end, and every table here ends at 100. Putting them
  // out of order would break the band order the existing comment on Tramo relies on.
  std::span<const Tramo> tramos;
};

// Every code of a body gets the same wordings, so codes that share a body
// cannot write different sentences.
std::vector<Redaccion> Expande(std::initializer_list<Cuerpo> Cuerpos) {
  // The vector grows body by body in the order the list gives, so the records of one body stay
  // together.
  std::vector<Redaccion> t;
  // Each call files the body's wordings under every code in c.codigos. A code listed in two Cuerpo
  // entries would therefore collect wordings from both.
  for (const Cuerpo& c : Cuerpos) redaccion::Reparte(t, c.codigos, c.tramos);
  return t;
}

// ---- Plays 2 and 3 on different ends ----
// At play 4 one end shows the partner's suit (play 2), the other the
// opponent's (play 3, which had to cover its own pair's lead).

// A double on one of the two tiles.
constexpr int kCodigosDobla[] = {cod::CuartaSalidaDobleCruzadaDobla, cod::CuartaCruzadaDobla};
// Three bands end at 33, 66 and 100. The second and third wordings name {FichaIgualaCompanero},
// the tile pairing the faces left by plays 3 and 2. The first wording only speaks of the suit.
// {DeQuien} chooses between the opponent's and the partner's tile.
constexpr Tramo kDobla[] = {
    {33,
     "{Nombre} se ha doblado a la ficha {DeQuien}. Se supone que no ha podido igualar a {PaloJugada2}, el palo "
     "que había puesto de cara {NombreJugada2} y que obligó a {NombreJugada3} a cortar el palo de salida de su "
     "propia pareja. También puede tener un juego importante de {PaloJugada3} y estar esperando a ver cómo se "
     "desarrolla la mano para atacar con ese palo."},
    {66,
     "Si {Nombre} se dobla a la ficha {DeQuien}, se supone que no dispone del {FichaIgualaCompanero}, que le "
     "permitiría igualar a {PaloJugada2}, el palo que puso de cara su compañero y que obligó a {NombreJugada3} a "
     "tapar la salida de su pareja. También puede tener un buen juego de {PaloJugada3} y esperar a una jugada "
     "posterior para atacar."},
    {100,
     "Al doblarse a la ficha {DeQuien}, {Nombre} nos hace pensar que no tenía el {FichaIgualaCompanero} para "
     "igualar la mano a {PaloJugada2}, el palo al que {NombreJugada3} no quiso jugar, cortando en su lugar la "
     "salida de su compañero. Otra posibilidad es que tenga un juego fuerte de {PaloJugada3} y espere a ver el "
     "desarrollo de la mano para atacar más adelante con ese palo."},
};

// Covers the opponent's suit and leaves the partner's at both ends.
constexpr int kCodigosIgualaCompanero[] = {cod::CuartaSalidaDobleCruzadaIgualaCompanero,
                                           cod::CuartaCruzadaIgualaCompanero};
// Five bands, each 20 wide. A die of 45 lies past 40 and within 60, so it gets the third wording,
// the first one to say {PaloB} instead of naming the partner's suit through {PaloOtroExtremo}.
constexpr Tramo kIgualaCompanero[] = {
    {20,
     "Esta es una jugada lógica en cuanto que {NombreJugada3} se negó a jugar a {PaloOtroExtremo}, el palo que "
     "puso de cara {NombreJugada2}, y tapó en cambio el palo de salida de su compañero. Por tanto, "
     "{NombreJugada4} insiste en ese palo igualando los dos extremos, para intentar perjudicar a los dos "
     "jugadores de la pareja contraria."},
    {40,
     "{Nombre} realiza una jugada razonable puesto que {NombreJugada3} no pudo jugar a {PaloOtroExtremo} (palo "
     "que puso de cara {NombreJugada2}) y tuvo que cortar la salida de su compañero. Así, {NombreJugada4} repite "
     "el palo para igualar los dos extremos e intentar que pasen los jugadores de la pareja contraria."},
    {60,
     "{Nombre} tapa el juego del contrario y además iguala la mano a {PaloB}, el palo que puso de cara su "
     "compañero y que obligó a {NombreJugada3} a tapar la salida de su pareja. Es una buena jugada si tiene un "
     "juego aceptable de {PaloB} que dé a su pareja posibilidades de ganar esta mano."},
    {80,
     "Con esta ficha, {Nombre} no solo corta un palo abierto por un contrario, sino que ha igualado a {PaloB}, "
     "el palo que abrió su compañero, lo que perjudicó a {NombreJugada3} al obligarle a cortar la salida de su "
     "compañero. Es una jugada lógica si tiene un juego aceptable de {PaloB}, para dar a su pareja posibilidades "
     "de ganar esta mano."},
    {100,
     "La ficha que ha jugado {Nombre} consigue dos objetivos: tapar un palo puesto por un contrario y, además, "
     "igualar el juego a {PaloB}, el palo que abrió su compañero y que hizo que {NombreJugada3} cortase la "
     "salida del otro miembro de su pareja. Es una buena jugada si tiene un juego aceptable de {PaloB} con "
     "posibilidades de ganar esta mano."},
};

// Covers the opponent's suit and leaves the partner's showing at the other
// end, without matching it.
constexpr int kCodigosTapaContrario[] = {cod::CuartaSalidaDobleCruzadaTapaContrario,
                                         cod::CuartaCruzadaTapaContrario};
// All five wordings rely on two tiles from the frame's placeholders: {FichaIguala} for the match
// the seat is assumed not to hold, and {FichaRepite} for the tile that would reopen the partner's
// suit. Only the first wording uses {ElNumeroOtroExtremo}.
constexpr Tramo kTapaContrario[] = {
    {20,
     "Jugada razonable en cuanto que {NombreJugada3} se negó a jugar sobre {ElNumeroOtroExtremo} que puso de "
     "cara {NombreJugada2} y tuvo que cortar la salida de su compañero. Por tanto, {NombreJugada4} respeta ese "
     "palo, aunque esto nos hace suponer que no tiene la ficha {FichaIguala}, que le habría permitido igualar la "
     "mano a {PaloOtroExtremo}. Su objetivo puede ser buscar la entrada del {FichaRepite}, que abriría el juego "
     "a ese palo."},
    {40,
     "{Nombre} realiza una jugada lógica ya que {NombreJugada3} no pudo jugar a {PaloOtroExtremo} (palo que "
     "puso de cara {NombreJugada2}) y tuvo que tapar la salida de su compañero. Al respetar ese palo, {NombreJugada4} "
     "no debería tener el {FichaIguala}, que le habría permitido igualar a {PaloOtroExtremo} y hacer mucho daño a "
     "la pareja contraria. También puede estar buscando la entrada del {FichaRepite}, que abriría de nuevo el "
     "juego a {PaloOtroExtremo}."},
    {60,
     "{Nombre} corta el juego del contrario y además respeta el juego a {PaloOtroExtremo} que abrió su "
     "compañero (palo que obligó a {NombreJugada3} a tapar la salida de su pareja). Es una buena jugada si no "
     "tiene el {FichaIguala}, con el que habría podido igualar a {PaloOtroExtremo} y, con toda probabilidad, "
     "hacer pasar a los contrarios. Otra opción es que busque la colocación posterior del {FichaRepite}, que "
     "volvería a golpear con el palo de {PaloOtroExtremo}."},
    {80,
     "Con esta ficha, {Nombre} corta el palo puesto por un contrario y respeta el juego a {PaloOtroExtremo}, el "
     "palo que abrió su compañero y que perjudicó a {NombreJugada3} (le obligó a tapar la salida de su "
     "compañero). Es una jugada lógica si no tiene el {FichaIguala}, que le habría permitido igualar a "
     "{PaloOtroExtremo} para intentar castigar a la pareja que salió. Puede estar buscando la entrada del "
     "{FichaRepite}, para abrir de nuevo el juego a {PaloOtroExtremo}."},
    {100,
     "La ficha que ha jugado {Nombre} consigue dos objetivos: cortar un palo abierto por un contrario y, "
     "además, respetar el juego a {PaloOtroExtremo}, el palo que abrió su compañero y que obligó a "
     "{NombreJugada3} a tapar la salida de su pareja. Es una buena jugada si no tiene el {FichaIguala}, ya que "
     "con él habría podido igualar a {PaloOtroExtremo} y castigar a la pareja que salió. Puede que busque la "
     "entrada del {FichaRepite}, que repetiría el juego a ese palo."},
};

// Covers the partner's suit and leaves the opponent's at both ends.
constexpr int kCodigosIgualaContrario[] = {cod::CuartaSalidaDobleCruzadaIgualaContrario,
                                           cod::CuartaCruzadaIgualaContrario};
// Four bands ending at 25, 50, 75 and 100. {PaloA} is the partner's suit that was covered, and
// {PaloB} is the opponent's suit now showing at both ends. The second wording refers to the same
// suit as {ElNumeroA}.
constexpr Tramo kIgualaContrario[] = {
    {25,
     "Esta es una jugada extremadamente arriesgada y temeraria en cuanto que {NombreJugada3} se negó a jugar al "
     "palo de {PaloA} que abrió {NombreJugada2} y tapó el palo de salida de su compañero. Por tanto, {Nombre} "
     "debería haber insistido en ese palo para intentar perjudicar a la pareja contraria. Solo se entendería si "
     "no le quedaran más {PaloA} y tuviera un juego muy fuerte de {PaloB}."},
    {50,
     "{Nombre} realiza una jugada muy atrevida y arriesgada puesto que {NombreJugada3} no pudo jugar sobre "
     "{ElNumeroA} (palo que puso de cara {NombreJugada2}) y cortó en su lugar la salida de su compañero. Lo "
     "normal sería que {Nombre} repitiera ese palo para intentar que pasen los jugadores de la pareja contraria. "
     "La única explicación posible sería que no le quedaran más {PaloA} y tuviera un juego extraordinariamente "
     "bueno de {PaloB}, que le diera esperanzas fundadas de ganar la mano."},
    {75,
     "{Nombre} corta el juego del compañero y además iguala la mano a {PaloB}, el palo que puso el jugador "
     "contrario cuando tuvo que tapar la salida de su compañero. Es una jugada arriesgadísima, que solo "
     "se explica si no le quedan más {PaloA} y tiene un juego muy bueno de {PaloB} que le da muchas "
     "posibilidades de ganar esta mano."},
    {100,
     "Con esta ficha, {Nombre} no solo tapa un palo abierto por su compañero, sino que iguala la mano a {PaloB}, "
     "el palo que puso de cara {NombreJugada3} cuando tuvo que cortar la salida de su compañero. Es una "
     "jugada atrevida y arriesgada en extremo, que solo se explica si no le quedaban más {PaloA} y tenía un "
     "juego imbatible de {PaloB} que le asegurase la victoria en esta mano."},
};

// ---- A double at play 4 ----

// The double leaves uncut the end that still shows a suit of the lead.
constexpr int kCodigosSinTapar[] = {cod::CuartaSalidaDobleSeguidaDobla, cod::CuartaPasaSegundaDoblaSinTapar,
                                    cod::CuartaSegundaDobleDoblaSinTapar, cod::CuartaPasaTerceraDoblaSinTapar,
                                    cod::CuartaSeguidaDoblaSinTapar};
// Five codes share these wordings. The same list also selects kSinTaparTrasPase in
// CatalogoCuartaDobleTrasPase, so these codes can gain the sentence about leading the pair.
constexpr Tramo kSinTapar[] = {
    {25,
     "{Nombre} se ha doblado y no ha cortado la salida del contrario, así que suponemos que no tiene "
     "{PaloOtroExtremo}. Si no tiene la ficha con la que {NombreSalidor} podría igualar el juego a "
     "{PaloOtroExtremo} ({FichaRepite}), la jugada sería arriesgada, aun teniendo un buen juego de {PaloB}."},
    {50,
     "Si {Nombre} se dobla y no corta la salida del contrario (suponemos que por no tener {PaloOtroExtremo}), "
     "la jugada se considera peligrosa, a no ser que tenga la ficha que permitiría a {NombreSalidor} igualar a "
     "{PaloOtroExtremo} (el {FichaRepite}) y un buen juego de {PaloB}."},
    {75,
     "{Nombre} no ha cortado la salida del contrario, por lo que podemos pensar que no tiene ninguna ficha del "
     "palo de {PaloOtroExtremo}. Doblarse solo sería lógico si tiene el {FichaRepite}, para impedir que "
     "{NombreSalidor} iguale a {PaloOtroExtremo}, y además un buen juego de {PaloB}."},
    {100,
     "{Nombre} se ha doblado y no ha tapado la salida del contrario (debemos suponer que no la corta por no "
     "tener {PaloOtroExtremo}). Puede proteger a su compañero de un cuadre a {PaloOtroExtremo} si tiene la "
     "ficha que permitiría a {NombreSalidor} igualar el juego a ese palo (el {FichaRepite}). Es factible que "
     "tenga un buen juego de {PaloB}."},
};

// A double after plays 2 and 3 passed; {PalosSalida} brings its own full stop.
constexpr int kCodigosDosPases[] = {cod::CuartaDosPasesDobla};
// The texts end without punctuation because {PalosSalida} supplies it. This body has no entry in
// the pass catalogue, because each of its three wordings already states that the seat takes the
// pair's relative lead.
constexpr Tramo kDosPases[] = {
    {33,
     "{Nombre} se ha doblado a {PaloB} y así impide que el salidor iguale a {PaloOtroExtremo}, el otro palo de "
     "su salida con ficha mixta. Como su compañero ha pasado, toma la mano relativa de la pareja. Al haber "
     "pasado los dos jugadores anteriores, {Nombre} y {NombreSalidor} conocen la mayor parte de las fichas "
     "que tiene cada uno, ya que entre los dos tienen todas las fichas de los palos de {PalosSalida}"},
    {66,
     "{Nombre} se dobla a {PaloB} e impide que el siguiente jugador en turno pueda igualar a {PaloOtroExtremo}, "
     "el otro palo de salida de la pareja contraria. Su compañero ha pasado, así que toma la mano relativa de la "
     "pareja. Como han pasado los compañeros de {Nombre} y de {NombreSalidor}, ambos conocen casi todas sus "
     "fichas, porque entre los dos tienen todas las fichas de los palos de {PalosSalida}"},
    {100,
     "Doblándose a {PaloB}, {Nombre} no deja que el salidor iguale al otro palo de su salida (a "
     "{PaloOtroExtremo}). Al haber pasado su compañero, asume la mano relativa de la pareja. Como los dos "
     "jugadores anteriores han pasado, tanto {Nombre} como {NombreSalidor} conocen la mayoría de las fichas del "
     "otro, puesto que entre ambos tienen todas las fichas de los palos de {PalosSalida}"},
};

// A double after a pass and a double.
constexpr int kCodigosPaseYDoble[] = {cod::CuartaPasaSegundaTerceraDobleDobla,
                                      cod::CuartaSegundaDoblePasaTerceraDobla};
// Two codes, one for each order of a pass and a double. Both share four bands of 25.
constexpr Tramo kPaseYDoble[] = {
    {25,
     "{Nombre} se dobla a {PaloB} y, al no jugar una ficha mixta, impide que el salidor iguale a "
     "{PaloOtroExtremo}, el otro palo de salida de la pareja contraria."},
    {50,
     "Doblándose a {PaloB}, {Nombre} consigue que el salidor no pueda igualar la línea a ninguno de los dos "
     "palos de su salida."},
    {75,
     "Jugando la doble de {PaloB}, {Nombre} evita que el salidor contrario pueda cuadrar la línea a cualquiera "
     "de sus dos palos de salida."},
    {100,
     "{Nombre} se ha doblado a {PaloB} y, no jugando una ficha mixta, no deja que el salidor iguale a "
     "{PaloOtroExtremo}, su otro palo de salida."},
};

// A double on one of the lead suits.
constexpr int kCodigosSobreSalida[] = {cod::CuartaPasaSegundaDoblaSobreSalida, cod::CuartaSegundaDobleDoblaSobreSalida,
                                       cod::CuartaPasaTerceraDoblaSobreSalida, cod::CuartaTerceraDobleDoblaSobreSalida,
                                       cod::CuartaSeguidaDoblaSobreSalida};
// {FichaCuadre} is filled by AnotaValoresCuarta. Each wording makes the play reasonable only if
// the seat holds that tile.
constexpr Tramo kSobreSalida[] = {
    {33,
     "{Nombre} se ha doblado a uno de los palos de la salida del contrario, lo que es una jugada arriesgada, ya "
     "que ahora {NombreSalidor} puede igualar a {PaloB}. Doblarse solo estaría justificado si {Nombre} tiene el "
     "{FichaCuadre}, con el que los contrarios podrían igualar el juego."},
    {66,
     "Esta es una jugada arriesgada: {Nombre} se dobla a uno de los dos palos de la salida, y ahora "
     "{NombreSalidor} puede igualar a {PaloB}, salvo que {Nombre} tenga la ficha con la que el salidor "
     "igualaría el juego (el {FichaCuadre})."},
    {100,
     "Esta jugada de {Nombre} deja abierta al contrario la posibilidad de igualar a {PaloB}. Solo sería lógica "
     "si {Nombre} tuviera el {FichaCuadre}, lo que impediría a los contrarios cuadrar el juego."},
};

// A double on equal ends, instead of cutting the lead with a mixed tile.
constexpr int kCodigosPuntasIguales[] = {cod::CuartaSeguidaDoblaPuntasIguales};
// One code, with wordings that use only {Nombre} and {PaloA}. It has no sentence in the pass
// catalogue.
constexpr Tramo kPuntasIguales[] = {
    {25,
     "{Nombre} se ha doblado y no ha utilizado una ficha mixta para cortar el palo de la salida del contrario, "
     "así que suponemos que no tiene ninguna."},
    {50,
     "Si {Nombre} se dobla y no corta la salida del contrario con una ficha mixta, suponemos que es porque no "
     "puede hacerlo."},
    {75,
     "{Nombre} no ha cortado la salida del contrario, por lo que podemos pensar que no tiene ninguna ficha "
     "mixta del palo de {PaloA}."},
    {100,
     "{Nombre} se ha doblado y no ha tapado la salida del contrario. Debemos suponer que no la corta porque no "
     "tiene ninguna ficha mixta del palo de {PaloA}."},
};

// The partner passed at play 2: the seat leads its pair. One wording each.
constexpr Tramo kSinTaparTrasPase[] = {
    {100, " Como ha pasado su compañero, {Nombre} asume la mano relativa de la pareja."}};
// Appended after the body's wording, so it starts with a blank. As a single wording bounded at
// 100, it applies whatever band the body used.
constexpr Tramo kPaseYDobleTrasPase[] = {
    {100, " Al pasar su compañero, {Nombre} ha tomado el control relativo de la pareja."}};
// Unlike the other two appended sentences, this one says "este jugador" instead of using {Nombre}.
constexpr Tramo kSobreSalidaTrasPase[] = {
    {100, " Como su compañero ha pasado, este jugador toma el control relativo de la pareja."}};

// A play record whose Lado equals this value counts as a pass in PasoLaSegunda.
constexpr int kPase = 9;

}  // namespace

// Built on the first call; C++ makes that first initialisation thread-safe. With two codes per
// body, the four bodies file 2×3 + 2×5 + 2×5 + 2×4 = 34 records.
std::span<const Redaccion> CatalogoCuartaCruzada() {
  static const std::vector<Redaccion> t = Expande({
      {kCodigosDobla, kDobla},
      {kCodigosIgualaCompanero, kIgualaCompanero},
      {kCodigosTapaContrario, kTapaContrario},
      {kCodigosIgualaContrario, kIgualaContrario},
  });
  return t;
}

// The five double bodies give 5×4 + 1×3 + 2×4 + 5×3 + 1×4 = 50 records, filed under twelve codes.
std::span<const Redaccion> CatalogoCuartaDoble() {
  static const std::vector<Redaccion> t = Expande({
      {kCodigosSinTapar, kSinTapar},
      {kCodigosDosPases, kDosPases},
      {kCodigosPaseYDoble, kPaseYDoble},
      {kCodigosSobreSalida, kSobreSalida},
      {kCodigosPuntasIguales, kPuntasIguales},
  });
  return t;
}

// Only three of the five double bodies appear here. Each has one wording, so there is one record
// for each of the 5 + 2 + 5 = 12 codes. The codes of kDosPases and kPuntasIguales have no entry.
std::span<const Redaccion> CatalogoCuartaDobleTrasPase() {
  static const std::vector<Redaccion> t = Expande({
      {kCodigosSinTapar, kSinTaparTrasPase},
      {kCodigosPaseYDoble, kPaseYDobleTrasPase},
      {kCodigosSobreSalida, kSobreSalidaTrasPase},
  });
  return t;
}

// Reports whether play 2 passed. The header of catalogo_corta_salida points callers here for
// bodies B and D as well.
bool PasoLaSegunda() {
  bool paso = false;
  // paso stays false unless the lambda runs. The lambda captures by reference, so its comparison
  // of play 2's Lado with kPase lands in paso.
  vb::step([&] { paso = Jugadas(2).Lado == kPase; });
  return paso;
}

// Adds the placeholders that only this file's wordings use. Their values come from the records of
// plays 2, 3 and 4, so they only make sense once the fourth play is recorded.
void AnotaValoresCuarta(redaccion::Valores& v) {
  using redaccion::Concuerda;
  using redaccion::FichaEnCifras;
  using redaccion::NombreJugador;
  using redaccion::NombreNumero;
  using redaccion::NombrePalo;
  // Play 4 on play 3's end doubled onto the opponent's tile.
  Anota(v, "DeQuien", [] {
    // Example: if play 4 shares play 3's Lado, the text reads "del contrario"; any other Lado
    // gives "de su compañero".
    return Jugadas(4).Lado == Jugadas(3).Lado ? QStringLiteral("del contrario") : QStringLiteral("de su compañero");
  });
  // Pairs the face that play 3 left open with the face that play 2 left open. Laid on play 3's
  // end, a tile with those two faces would show play 2's face at both ends. For example, faces 5
  // and 3 name the tile 5-3.
  Anota(v, "FichaIgualaCompanero", [] { return FichaEnCifras(Jugadas(3).ValorB, Jugadas(2).ValorB); });
  // Pairs the other end's value with face A of the analysed tile. kSobreSalida names this tile as
  // the one that would let the opponents square the line.
  Anota(v, "FichaCuadre", [] { return FichaEnCifras(ValorOtroExtremo, FichaAnalizadaA); });
}
