// The two operations on the analysis text and the continuation flag.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analisis_state.h"
#include "game_state.h"
#include "texto_analisis.h"

namespace {

// Reads the literal as UTF-8, so "Él" and "ñ" arrive as single QChars.
QString U(const char* s) { return QString::fromUtf8(s); }

struct Paso {
  // Set before the append, not after, so each step tests the flag against the fragment it
  // precedes.
  bool continua;      // the flag is set just before this fragment
  const char* texto;  // appended with AnadeTextoAna
};

struct Caso {
  std::string nombre;
  std::vector<Paso> pasos;
  // The whole analysis text expected once every step of the case has been appended.
  const char* queda;
};

// Each case starts from ReiniciaEstado. After every append the flag must read false, even when the
// fragment was empty or only a blank and so had no letter to lower.
TEST(TextoAnalisis, TheContinuationFlagLowersOnlyTheFirstLetterOfTheVeryNextFragment) {
  const std::vector<Caso> casos = {
      {"no flag: as written", {{false, "Hola."}, {false, " Adiós."}}, "Hola. Adiós."},
      {"the flag lowers the next fragment only",
       {{false, "Además, "}, {true, "Tu compañero pasa."}, {false, " Tu turno."}},
       "Además, tu compañero pasa. Tu turno."},
      {"an accented capital becomes its small letter", {{true, "Él sale."}, {false, " Él pasa."}}, "él sale. Él pasa."},
      {"a lone blank takes the flag away", {{true, " "}, {false, "Tapa."}}, " Tapa."},
      {"an empty fragment clears it too", {{true, ""}, {false, "Tapa."}}, "Tapa."},
      {"only the first character changes", {{true, "ABC"}}, "aBC"},
      {"a line break comes through unchanged", {{true, "\r\nJugada"}}, "\r\nJugada"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // Without this reset, the text and flag left by the previous case would carry into this one
    // and change its expected result.
    ReiniciaEstado();
    for (const Paso& p : caso.pasos) {
      if (p.continua) ContinuaFrase = vb::True;
      AnadeTextoAna(U(p.texto));
      EXPECT_FALSE(ContinuaFrase);
    }
    EXPECT_EQ(TextoAnalisis, U(caso.queda));
  }
}

// The lowered copy goes into TextoAnalisis, while the QString the caller passed keeps its capital.
TEST(TextoAnalisis, TheCallersTextIsNeverChanged) {
  ReiniciaEstado();
  ContinuaFrase = vb::True;
  const QString antes = U("Así mismo, tapa.");
  QString texto = antes;
  AnadeTextoAna(texto);
  EXPECT_EQ(texto, antes);
  EXPECT_EQ(TextoAnalisis, U("así mismo, tapa."));
}

// "Í\r\nñ" holds four QChars: the precomposed Í, CR, LF and ñ. Two deletions remove ñ and then LF,
// leaving "Í\r". Three more remove CR and Í, and the last one finds the text already empty.
TEST(TextoAnalisis, LengthCountsALineBreakAsTwoAndAnAccentedLetterAsOne) {
  ReiniciaEstado();
  AnadeTextoAna(U("Í\r\nñ"));
  EXPECT_EQ(LongitudTextoAnalisis(), 4);
  BorraUltimoCaracterAnalisis();
  BorraUltimoCaracterAnalisis();
  EXPECT_EQ(TextoAnalisis, U("Í\r"));
  BorraUltimoCaracterAnalisis();
  BorraUltimoCaracterAnalisis();
  BorraUltimoCaracterAnalisis();  // on an empty text: nothing
  EXPECT_TRUE(TextoAnalisis.isEmpty());
  AnadeTextoAna(U("x"));
  // Emptying is checked after new text was added, so a zero length cannot come from the earlier
  // deletions.
  VaciaTextoAnalisis();
  EXPECT_EQ(LongitudTextoAnalisis(), 0);
}

}  // namespace
