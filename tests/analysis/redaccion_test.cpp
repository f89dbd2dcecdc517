// The helpers every catalogue builds its sentences with.

#include <gtest/gtest.h>

#include <vector>

#include "gramatica.h"
#include "mesa_tutor.h"
#include "redaccion.h"

namespace {

using namespace redaccion;

// Banda returns the index of the first bound strictly above the die, or the number of bounds when
// none is above. For example, 24 gives 0, 25 gives 1 and 99 gives 3.
TEST(Redaccion, DieBandsTestStrictlyBelowEachBoundInOrder) {
  struct Caso {
    int dado, banda;
  };
  for (const Caso c : std::vector<Caso>{{0, 0}, {24, 0}, {25, 1}, {49, 1}, {50, 2}, {74, 2}, {75, 3}, {99, 3}})
    EXPECT_EQ(Banda(c.dado, {25, 50, 75}), c.banda) << c.dado;
  // Entries are code, bound and text. The lookup takes the first entry of the code whose bound
  // exceeds the die and skips other codes. For code 7, die 33 skips bound 33 and the code-8 entry,
  // then takes "b" at 66. Code 9 has no entry and gives nullptr.
  constexpr Redaccion catalogo[] = {{7, 33, "a"}, {8, 50, "x"}, {7, 66, "b"}, {7, 100, "c"}};
  EXPECT_STREQ(BuscaRedaccion(catalogo, 7, 32)->texto, "a");
  EXPECT_STREQ(BuscaRedaccion(catalogo, 7, 33)->texto, "b");
  EXPECT_STREQ(BuscaRedaccion(catalogo, 7, 66)->texto, "c");
  EXPECT_EQ(BuscaRedaccion(catalogo, 9, 0), nullptr);
}

// Rellena returns nullopt for an empty value, an unknown key ({PaloB}), an unclosed brace or a
// null pointer. A text with no placeholders comes back unchanged.
TEST(Redaccion, ASentenceWithAMissingOrEmptyValueIsNotWrittenAtAll) {
  const Valores v = {{"Nombre", "Ana"}, {"Poseedor", ""}};
  EXPECT_EQ(Rellena("{Nombre} pasa.", v), std::optional<QString>("Ana pasa."));
  EXPECT_EQ(Rellena(u"Sin huecos.", v), std::optional<QString>("Sin huecos."));
  EXPECT_EQ(Rellena("{Nombre} se la da a {Poseedor}.", v), std::nullopt);
  EXPECT_EQ(Rellena("{Nombre} tapa {PaloB}.", v), std::nullopt);
  EXPECT_EQ(Rellena("{Nombre} tapa {PaloB.", v), std::nullopt);
  EXPECT_EQ(Rellena(static_cast<const char*>(nullptr), v), std::nullopt);
}

TEST(Redaccion, AgreementTilesInDigitsAndCheckedLookUps) {
  prueba::PreparaTutor();
  NombresJugadores(4) = "Bartolomeo";
  // Concuerda takes the first form for 0 and the second for 3. A 7 throws.
  EXPECT_EQ(Concuerda(0, "ninguna ", QString::fromUtf8("ningún ")), "ninguna ");
  EXPECT_EQ(Concuerda(3, "la ", "el "), "el ");
  // Given two faces, FichaEnCifras keeps their order. Given an index, it writes the higher face
  // first, so 6/4.
  EXPECT_EQ(FichaEnCifras(4, 6), "4/6");
  EXPECT_EQ(FichaEnCifras(HallaIndiceFicha(4, 6)), "6/4");
  EXPECT_EQ(FichaEnCifras(1), "0/0");
  EXPECT_EQ(NombrePalo(0), "blancas");
  EXPECT_EQ(NombreNumero(6), "seis");
  // The ten-letter name keeps its first nine characters.
  EXPECT_EQ(NombreJugador(4), "Bartolome");
  // Each out-of-range argument throws vb::Error: a value of 7, faces 9/9, tile 29, face -1 and
  // seat 0.
  EXPECT_THROW(Concuerda(7, "la ", "el "), vb::Error);
  EXPECT_THROW(FichaEnCifras(9, 9), vb::Error);
  EXPECT_THROW(FichaEnCifras(29), vb::Error);
  EXPECT_THROW(NombrePalo(-1), vb::Error);
  EXPECT_THROW(NombreJugador(0), vb::Error);
}

TEST(Gramatica, ArticlesContractionsDoublesAndConjunctions) {
  using namespace gramatica;
  // One article for a tile, a double named by its face.
  EXPECT_EQ(Ficha(5, 4), QStringLiteral("el 5/4"));
  // Every tile takes "el", the blank double takes "la".
  EXPECT_EQ(Ficha(0, 0), QStringLiteral("el 0/0"));
  EXPECT_EQ(Doble(3), QStringLiteral("el tres doble"));
  EXPECT_EQ(Doble(0), QStringLiteral("la blanca doble"));
  EXPECT_EQ(gramatica::Concuerda(0, QStringLiteral("incluida"), QStringLiteral("incluido")), QStringLiteral("incluida"));
  // "a"/"de" before a value's "el"; the pronoun and a name that begins with "El" stay.
  const std::pair<const char*, const char*> contracciones[] = {
      {"Deja la firme a el jugador que tenga el 5/4.", "Deja la firme al jugador que tenga el 5/4."},
      {"A el mano le falta la doble de el palo.", "Al mano le falta la doble del palo."},
      {"Se lo deja a él.", "Se lo deja a él."},
      {"Juega a El Tuerto y a la blanca; casa el seis.", "Juega a El Tuerto y a la blanca; casa el seis."},
  };
  // "a el" and "de el" contract into "al" and "del", and a capital "A el" at the start becomes
  // "Al". The accented pronoun "él" and a capitalised "El" starting a name stay as they are.
  for (const auto& [antes, despues] : contracciones) EXPECT_EQ(Contrae(QString::fromUtf8(antes)), QString::fromUtf8(despues));
  // "e" before the sound i, "u" before the sound o, not before a diphthong.
  const std::pair<const char*, const char*> conjunciones[] = {
      {"Ana y Íñigo", "Ana e Íñigo"}, {"Ana y Ignacio", "Ana e Ignacio"}, {"agua y hielo", "agua y hielo"},
      {"Ana y José", "Ana y José"},   {"siete o ocho", "siete u ocho"},   {"Lucía o Hortensia", "Lucía u Hortensia"},
  };
  // "y" becomes "e" before an i sound but not before "hie". "o" becomes "u" before an o sound,
  // including after a silent h.
  for (const auto& [antes, despues] : conjunciones)
    EXPECT_EQ(AjustaConjunciones(QString::fromUtf8(antes)), QString::fromUtf8(despues));
  // Items are joined by commas with "y" before the last, which also changes to "e" before Í. A
  // single item is returned alone.
  EXPECT_EQ(Enumera({QStringLiteral("unos"), QStringLiteral("treses"), QStringLiteral("Íñigo")}),
            QString::fromUtf8("unos, treses e Íñigo"));
  EXPECT_EQ(Enumera({QStringLiteral("unos")}), QStringLiteral("unos"));
}

}  // namespace
