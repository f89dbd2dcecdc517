// The flags of a later play turned into sentences: a strong suit of the
// mover repeated (202), a strong suit of the opponents cut (203) and the ends
// equalled to the suit opened at the other end (204); through the real
// antecedents walk, and swept over every value that chooses or fills them.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "catalogo_repite_corta.h"
#include "escribe_antecedentes.h"
#include "mesa_tutor.h"
#include "texto_analisis.h"

namespace {

// Builds a QString from a UTF-8 literal, so the expected sentences can hold accented letters and
// compare exactly.
QString U(const char* s) { return QString::fromUtf8(s); }

// A value outside the suits 0 to 6; written into the pair's strong-suit fields it matches no end,
// so no clause about a strong suit is chosen.
constexpr int kSinPalo = 99;

// Lucía (seat 1) leads a/b; three plays later seat `jugador` lays A/B on
// end 1, which shows A, while end 2 shows `otro`, last laid there by
// `abridor`. Play 5 is the one explained; no strong suit of the pair is set.
void Mano(int a, int b, int jugador, int A, int B, int otro, int abridor = 3) {
  prueba::QuintaJugada(a, b, jugador, A, B, otro);
  Jugada& j = Jugadas(5);
  // The other end's suit and its opener are set by hand, after the shared setup of the first five
  // plays.
  j.ExtremoOpuesto = static_cast<vb::Integer>(otro);
  j.UltimoOtroExtremo = static_cast<vb::Integer>(abridor);
  // The ends are equalled only when the laid face B matches the other end; for example Mano(5, 3,
  // 3, 6, 2, 2) lays 6/2 against twos, so IgualaExtremos is 1.
  j.IgualaExtremos = B == otro ? 1 : 0;
  // Both strong-suit fields are cleared on every call, so a test that sets one must do so after
  // Mano.
  j.PalosContrarios1 = j.PalosContrarios2 = kSinPalo;
}

// What the walk writes for play 5 after its header line.
QString CuerpoQuinta() {
  // Runs the whole walk, then reads play 5's text back out of TextoAnalisis.
  EscribeAntecedentes();
  const QString t = TextoAnalisis;
  // The header has two spaces before the play number; a different spacing finds nothing.
  const auto cabecera = t.indexOf(U("Jugada  5 - "));
  // With no header the body is empty, and the comparison against the expected sentence fails.
  if (cabecera < 0) return QString();
  // Adding 3 skips the closing bracket and the CRLF that end the header line.
  const auto desde = t.indexOf(U("]\r\n"), cabecera) + 3;
  const auto hasta = t.indexOf(U("\r\n"), desde);
  // When no CRLF follows, a length of -1 takes the rest of the text.
  return t.mid(desde, hasta < 0 ? -1 : hasta - desde);
}

// The same in every deal: the face-keyed codes never read the die.
QString EnCualquierDado() {
  // Die 0 gives the reference text; the loop below compares dice 20, 50 and 99 against it.
  DadoMano = 0;
  const QString t = CuerpoQuinta();
  for (int dado : {20, 50, 99}) {
    DadoMano = static_cast<vb::Integer>(dado);
    EXPECT_EQ(CuerpoQuinta(), t) << "die " << dado;
  }
  return t;
}

// One code written straight after play 5's header, at the die's two ends.
QString CodigoEnCualquierDado(int codigo) {
  // Holds the text written with die 0; the die-99 text must equal it.
  QString primero;
  for (int dado : {0, 99}) {
    DadoMano = static_cast<vb::Integer>(dado);
    // Emptying the text and explaining play 5 with no codes leaves only the header, so each die
    // starts from the same text.
    VaciaTextoAnalisis();
    prueba::Explica(5, {});
    // Only the characters appended by the single code are kept, so the header never enters the
    // comparison.
    const auto antes = TextoAnalisis.size();
    RedactaAnalisis(static_cast<vb::Integer>(codigo), 0, 0, 0, 0);
    const QString t = TextoAnalisis.mid(antes);
    if (dado == 0) primero = t;
    EXPECT_EQ(t, primero) << "die " << dado;
  }
  return primero;
}

// With Criterio133 set, the first code of play 5 must be the repeat (202); the cases vary the
// leader's tile, the mover's seat and the faces laid.
TEST(RepiteCorta, TheRepeatedSuitIsALeadSuitOnlyForTheLeaderAndTheFixedSentenceNamesNone) {
  struct Caso {
    int a, b, jugador, A, B, otro;
    const char* dice;
  };
  for (const Caso& c : std::vector<Caso>{
           {4, 4, 1, 1, 4, 2,
            "Lucía juega esta ficha para intentar hacer daño a la pareja contraria repitiendo su palo de salida."},
           {5, 3, 1, 1, 3, 2,
            "Lucía juega esta ficha para intentar hacer daño a la pareja contraria repitiendo uno de sus palos de "
            "salida."},
           {5, 3, 2, 1, 3, 2,
            "Íñigo juega esta ficha para intentar hacer daño a la pareja contraria repitiendo su palo fuerte."},
           {5, 3, 1, 0, 3, 2,
            "Jugada lógica porque intenta hacerle daño a la pareja contraria repitiendo el palo fuerte de su pareja."},
           {5, 0, 1, 4, 0, 0,
            "La ficha que ha jugado trata de reafirmar el juego de su pareja cuadrando la cadena, e intenta hacer "
            "daño a los contrarios repitiendo uno de sus palos de salida."},
           {5, 3, 3, 6, 2, 2,
            "Intenta reafirmar el juego de su pareja repitiendo su palo fuerte, para volver a golpear con el cuadre "
            "de la mano a doses y hacer daño a los contrarios."},
           {5, 3, 3, 5, 2, 2,
            "Intenta reafirmar el juego de su pareja repitiendo su palo fuerte, para volver a golpear con el cuadre "
            "de la mano a doses y hacer daño a los contrarios."},
       }) {
    // Lucía leads the tile a/b, and the mover lays A/B against `otro` at end 2.
    Mano(c.a, c.b, c.jugador, c.A, c.B, c.otro);
    // This flag alone selects the repeat code, which the next line checks is written first.
    Jugadas(5).Criterio133 = 1;
    EXPECT_EQ(CodigosJugada(5).front().Codigo, cod::RepitePaloFuerte);
    // The trace names the tile, since face A chooses the sentence's opening.
    EXPECT_EQ(EnCualquierDado(), U(c.dice)) << c.A << "/" << c.B;
  }
}

// The lead suit named as cut depends on the seat: for seats 2 and 4, beside the leader, the
// sentence speaks of the lead suit, while for seat 3 it does not.
TEST(RepiteCorta, TheCutSuitIsALeadSuitOfTheSeatBesideTheMover) {
  struct Caso {
    int jugador, A, B;
    const char* dice;
  };
  // Lucía led 5/3: she sits beside Íñigo and José, not Ana.
  for (const Caso& c : std::vector<Caso>{
           {2, 5, 1, "Íñigo ha cortado el palo de la salida de la pareja contraria."},
           {4, 3, 2, "Con esta ficha corta el palo de la salida del jugador contrario."},
           {4, 6, 5, "Con esta ficha ha tapado el palo fuerte del jugador contrario."},
           {3, 5, 4, "Con esta ficha ha tapado el palo fuerte del jugador contrario."},
           {2, 4, 6, "Con esta ficha mixta, Íñigo corta el palo fuerte de la pareja contraria."},
       }) {
    // The other end shows blanks, which none of these tiles lays, so the ends are never equalled.
    Mano(5, 3, c.jugador, c.A, c.B, 0);
    // CortaPalo selects the cut code (203).
    Jugadas(5).CortaPalo = 1;
    EXPECT_EQ(EnCualquierDado(), U(c.dice)) << c.jugador << ": " << c.A << "/" << c.B;
  }
}

// The cut's sentence either ends at its full stop or adds one clause in its place: respecting the
// other end when it holds a strong suit of the pair, or equalling the chain when the ends match;
// never both.
TEST(RepiteCorta, TheCutGoesOnWithAtMostOneClauseInPlaceOfItsFullStop) {
  struct Caso {
    int jugador, B, otro, fuerte1, fuerte2;
    const char* dice;
  };
  // The mover cuts with 6/B (1/6 for B 6) while end 2 shows `otro`; Lucía led 5/3.
  for (const Caso& c : std::vector<Caso>{
           {2, 1, 4, 4, kSinPalo,
            "Íñigo ha cortado el palo fuerte de la pareja contraria, además de respetar el palo abierto por el "
            "extremo opuesto, que es el palo fuerte de su propia pareja."},
           {2, 2, 4, kSinPalo, 4,
            "Con esta ficha corta el palo fuerte del jugador contrario, respetando asimismo la ficha del extremo "
            "opuesto, que mantiene abierto el palo fuerte de su propia pareja."},
           {3, 5, 3, 3, kSinPalo,
            "Con esta ficha ha tapado el palo fuerte del jugador contrario, respetando al mismo tiempo el palo de "
            "treses, que está en el otro extremo de la cadena y es el palo de salida de su propia pareja."},
           {2, 0, 0, 0, kSinPalo,
            "Íñigo ha cortado el palo fuerte de la pareja contraria, además de respetar el palo abierto por el "
            "extremo opuesto, que es el palo fuerte de su propia pareja."},
           {2, 4, 4, kSinPalo, kSinPalo,
            "Con esta ficha ha tapado el palo fuerte del jugador contrario y, además, ha igualado la cadena a "
            "cuatros."},
           {2, 0, 0, kSinPalo, kSinPalo,
            "Íñigo ha cortado el palo fuerte de la pareja contraria y, además, ha igualado la cadena a blancas."},
           {2, 6, 3, kSinPalo, kSinPalo, "Con esta ficha mixta, Íñigo corta el palo fuerte de la pareja contraria."},
       }) {
    // A is 6 unless B is 6, in which case it is 1, so the laid tile is never a double.
    Mano(5, 3, c.jugador, c.B == 6 ? 1 : 6, c.B, c.otro);
    Jugada& j = Jugadas(5);
    j.CortaPalo = 1;
    // fuerte1 and fuerte2 go into the pair's two strong-suit fields; kSinPalo leaves a field
    // matching nothing.
    j.PalosContrarios1 = static_cast<vb::Integer>(c.fuerte1);
    j.PalosContrarios2 = static_cast<vb::Integer>(c.fuerte2);
    // Equalling the ends and cutting: 204 is not written.
    EXPECT_EQ(CodigosJugada(5).size(), 2u);
    // The trace gives face B and the other end, which together choose the clause.
    EXPECT_EQ(EnCualquierDado(), U(c.dice)) << c.B << " " << c.otro;
  }
  // The suit left open is the lead suit of the mover's pair for the partner
  // of the leader too.
  Mano(5, 3, 3, 1, 6, 5, 3);
  Jugadas(5).CortaPalo = 1;
  // Fives, the suit at the other end, are made a strong suit of the pair, so the respecting clause
  // is added.
  Jugadas(5).PalosContrarios1 = 5;
  // Only the end of the sentence is checked: the clause calls the suit the lead suit of the
  // mover's own pair.
  EXPECT_TRUE(CuerpoQuinta().endsWith(U(", que es el palo de salida de su propia pareja.")));
}

// Each table is indexed by a face: the repeat's openings by A, split on whether the ends are
// equalled, and the cut's openings and clauses by B.
TEST(RepiteCorta, EveryFaceTakesTheOpeningOfItsBandInEveryDeal) {
  using Caras = std::array<const char*, 7>;
  const char* reafirma = "Intenta reafirmar el juego de su pareja repitiendo ";
  const char* reafirmaSuJuego = "Intenta reafirmar su juego con esta ficha que repite ";
  const Caras igualando = {"Esta es una jugada agresiva en la que intenta reforzar el juego de la pareja",
                           "Realiza una jugada lógica con la que desarrolla el juego de la pareja",
                           "Desarrolla una jugada agresiva con la repetición de ",
                           "Jugada agresiva con la que intenta consolidar su juego repitiendo ",
                           "La ficha que ha jugado trata de reafirmar el juego de su pareja",
                           reafirma,
                           reafirma};
  const Caras sinIgualar = {"Jugada lógica porque intenta hacerle daño",
                            "Íñigo juega esta ficha",
                            "Realiza una jugada lógica en la que desarrolla el juego de la pareja abriendo a ",
                            "Realiza una jugada lógica repitiendo ",
                            "La ficha que ha jugado trata de consolidar su juego abriendo de nuevo el palo de ",
                            reafirmaSuJuego,
                            reafirmaSuJuego};
  const Caras corta = {"Íñigo ha cortado el palo ",       "Íñigo ha cortado el palo ",
                       "Con esta ficha corta el palo ",    "Con esta ficha corta el palo ",
                       "Con esta ficha ha tapado el palo ", "Con esta ficha ha tapado el palo ",
                       "Con esta ficha mixta, Íñigo corta el palo "};
  const char* ademas = ", además de respetar el palo abierto por el extremo opuesto, que es el palo ";
  const char* asimismo = ", respetando asimismo la ficha del extremo opuesto";
  const char* mismoTiempo = ", respetando al mismo tiempo el palo de ";
  const Caras respeta = {ademas, ademas, asimismo, asimismo, mismoTiempo, mismoTiempo,
                         ", dejando abierto el otro extremo de la cadena con el palo de "};
  // Every ordered pair of different faces is tried, with seat 2 as the mover.
  for (int A = 0; A <= 6; ++A)
    for (int B = 0; B <= 6; ++B) {
      if (A == B) continue;
      // The other end is B+1 unless that equals A, in which case it is B+2, so it always differs
      // from both faces; for example A=4, B=3 gives (3+1)%7=4, equal to A, so otro is 5.
      const int otro = (B + 1) % 7 == A ? (B + 2) % 7 : (B + 1) % 7;
      SCOPED_TRACE(testing::Message() << A << "/" << B << ", other end " << otro);
      for (bool iguala : {true, false}) {
        // Equalled puts B at the other end; otherwise the chosen `otro` stays there.
        Mano(5, 3, 2, A, B, iguala ? B : otro);
        // The repeat code's text must open with the entry for face A from the table that matches
        // whether the ends are equalled.
        EXPECT_TRUE(CodigoEnCualquierDado(cod::RepitePaloFuerte).startsWith(U((iguala ? igualando : sinIgualar)[A])));
      }
      Mano(5, 3, 2, A, B, otro);
      // Making the other end's suit the second strong suit of the pair forces the respecting
      // clause into the cut's sentence.
      Jugadas(5).PalosContrarios2 = static_cast<vb::Integer>(otro);
      const QString t = CodigoEnCualquierDado(cod::CortaPaloRival);
      // The cut opens with the entry for face B and carries B's clause further on.
      EXPECT_TRUE(t.startsWith(U(corta[B]))) << t.toStdString();
      EXPECT_TRUE(t.contains(U(respeta[B]))) << t.toStdString();
    }
}

// A sentence already ending in a full stop must survive a cut that fails to build its own
// sentence.
TEST(RepiteCorta, TheCutNeverTakesAFullStopItDidNotWrite) {
  Mano(5, 3, 2, 6, 4, 4);
  Jugadas(5).CortaPalo = 1;
  // Explaining play 5 with NuevoLiderPareja writes a sentence of the play before the cut.
  prueba::Explica(5, {cod::NuevoLiderPareja});
  const QString antes = TextoAnalisis;
  // The check below is only meaningful if the existing text ends with a full stop.
  ASSERT_TRUE(antes.endsWith(u'.'));
  FichaAnalizadaB = 9;  // no face: the main sentence cannot be built
  RedactaAnalisis(cod::CortaPaloRival, 0, 0, 0, 0);
  // The text is unchanged: nothing was appended and the earlier full stop was not removed.
  EXPECT_EQ(TextoAnalisis, antes);
}

// A cut followed by a repeat gives two sentences; the cut comes first and each names or refers to
// the mover in its own way.
TEST(RepiteCorta, ACutThenARepeatTakeTheirOwnTurnsOfTheSubject) {
  // Íñigo (seat 2) lays 1/0 against fours, so the ends are not equalled.
  Mano(5, 3, 2, 1, 0, 4);
  Jugada& j = Jugadas(5);
  // Both flags are set, so two codes are written.
  j.CortaPalo = j.Criterio133 = 1;
  EXPECT_EQ(CuerpoQuinta(), U("Íñigo ha cortado el palo fuerte de la pareja contraria. Íñigo juega esta ficha para "
                              "intentar hacer daño a la pareja contraria repitiendo su palo fuerte."));
  // After a sentence of the play, the cut says "este jugador".
  j.NuevoLiderPareja = 1;
  // The cut now follows a sentence of the play and refers to the mover as "Este jugador"; the
  // repeat after it still names Íñigo.
  const QString t = CuerpoQuinta();
  EXPECT_TRUE(t.contains(U(". Este jugador ha cortado el palo fuerte de la pareja contraria. Íñigo juega esta ficha")))
      << t.toStdString();
  // Clearing the flag returns the cut to first place.
  j.NuevoLiderPareja = 0;
  // With ValorB set to 6, the cut opens with the face-6 wording, the same as entry 6 of `corta` in
  // the face sweep.
  j.ValorB = 6;
  EXPECT_EQ(CuerpoQuinta(), U("Con esta ficha mixta, Íñigo corta el palo fuerte de la pareja contraria. Íñigo juega "
                              "esta ficha para intentar hacer daño a la pareja contraria repitiendo su palo fuerte."));
}

// For 204 the die chooses the wording and the seat that last laid the other end chooses who is
// named: the mover himself, his partner or an opponent by name; opener 0 writes nothing.
TEST(RepiteCorta, TheEqualledEndsNameWhoOpenedTheirSuit) {
  struct Caso {
    int abridor, dado;
    const char* dice;
  };
  // Íñigo lays 6/4 with fours at the other end.
  for (const Caso& c : std::vector<Caso>{
           {2, 19, "En esta jugada, Íñigo iguala la cadena a cuatros, el palo que en el otro extremo de la cadena había "
                   "abierto antes."},
           {4, 20, "Íñigo iguala el juego a cuatros, que es el palo que su compañero puso de cara por el otro lado de "
                   "la cadena."},
           {1, 59, "Con esta ficha mixta, Íñigo ha igualado el juego a cuatros, el palo que Lucía jugó por el otro lado "
                   "de la cadena."},
           {3, 60, "Íñigo juega a cuatros para igualar la cadena a ese palo, el que Ana abrió en el otro extremo."},
           {3, 80, "La ficha mixta jugada por Íñigo iguala la cadena al palo de cuatros, el que Ana abrió por el lado "
                   "opuesto."},
           {0, 80, ""},
       }) {
    // Íñigo lays 6/4 with fours at the other end, so the ends are equalled and 204 is written
    // first.
    Mano(5, 3, 2, 6, 4, 4, c.abridor);
    // The die is set after Mano, and CuerpoQuinta reads it as set.
    DadoMano = static_cast<vb::Integer>(c.dado);
    // An equalled end with no cut or repeat flag makes 204 the first code.
    EXPECT_EQ(CodigosJugada(5).front().Codigo, cod::IgualaAPaloAbierto);
    EXPECT_EQ(CuerpoQuinta(), U(c.dice)) << c.abridor << " " << c.dado;
  }
}

// Every code over every face pair and band, equalled or not, each strong
// suit and lead case that changes a placeholder, as first or second sentence.
TEST(RepiteCorta, SweepEveryWordingReadsWhole) {
  for (int codigo : {cod::RepitePaloFuerte, cod::CortaPaloRival, cod::IgualaAPaloAbierto})
    for (int A = 0; A <= 6; ++A)
      for (int B = 0; B <= 6; ++B)
        for (bool iguala : {false, true})
          for (int fuerte : {0, 1, 2})
            for (int jugador : {1, 2, 3}) {
              // The strong-suit variants are only swept for the cut, since only the cut's wording
              // reads them.
              if (A == B || (codigo != cod::CortaPaloRival && fuerte != 0)) continue;
              // 204 reads the die and face B only.
              if (codigo == cod::IgualaAPaloAbierto && (!iguala || A != (B + 1) % 7)) continue;
              // Equalled puts B at the other end; otherwise it is B+2, or B+3 when B+2 equals A,
              // so it matches neither face.
              const int otro = iguala ? B : (B + 2) % 7 == A ? (B + 3) % 7 : (B + 2) % 7;
              // The other end's opener is seat 3 when seat 3 moves, and seat 4 otherwise.
              Mano(5, 3, jugador, A, B, otro, jugador == 3 ? 3 : 4);
              // fuerte 1 or 2 makes the other end's suit the first or second strong suit of the
              // pair; 0 leaves both as kSinPalo.
              if (fuerte == 1) Jugadas(5).PalosContrarios1 = static_cast<vb::Integer>(otro);
              if (fuerte == 2) Jugadas(5).PalosContrarios2 = static_cast<vb::Integer>(otro);
              // 204's dice sit on both sides of each of its bounds at 20, 40, 60 and 80, plus the
              // ends 0 and 99; the other codes do not read the die and take only 0.
              const std::vector<int> dados =
                  codigo == cod::IgualaAPaloAbierto ? std::vector<int>{0, 19, 20, 39, 40, 59, 60, 79, 80, 99}
                                                    : std::vector<int>{0};
              for (int orden : {1, 2})
                for (int dado : dados) {
                  DadoMano = static_cast<vb::Integer>(dado);
                  VaciaTextoAnalisis();
                  // orden picks whether the code is written as the play's first or second
                  // sentence.
                  const QString t = prueba::FraseDeJugada(5, codigo, orden);
                  const std::string s = t.toStdString();
                  SCOPED_TRACE(testing::Message() << codigo << ", " << A << "/" << B << ", other end " << otro
                                                  << ", strong " << fuerte << ", seat " << jugador << ", die " << dado
                                                  << ", sentence " << orden << ": " << s);
                  ASSERT_FALSE(t.isEmpty());
                  EXPECT_TRUE(t[0].isUpper());
                  EXPECT_TRUE(t.endsWith(u'.'));
                  // Exactly one full stop, so no wording carries a stray stop of its own.
                  EXPECT_EQ(t.count(u'.'), 1);
                  // Braces mean an unfilled placeholder, and a question mark means a character
                  // that failed to convert.
                  EXPECT_FALSE(t.contains(u'{') || t.contains(u'}') || t.contains(u'?'));
                  EXPECT_FALSE(t.contains(U("  ")) || t.contains(U(" .")) || t.contains(U(" ,")));
                  EXPECT_FALSE(t.contains(U(",,")) || t.contains(U(",.")));
                  // "Este jugador" may only open the sentence, never appear inside it.
                  EXPECT_FALSE(t.mid(1).contains(U("Este jugador")));
                  // As the first sentence neither form, capitalised or not, may appear, since
                  // nothing came before to refer back to.
                  EXPECT_FALSE(orden == 1 && t.contains(U("ste jugador")));
                  if (codigo == cod::CortaPaloRival) {
                    // The "own pair" ending appears exactly when a strong suit was set at the
                    // other end.
                    EXPECT_EQ(t.contains(U(" de su propia pareja.")), fuerte != 0);
                    // The equalling clause appears only when the ends match and no strong-suit
                    // clause took its place.
                    EXPECT_EQ(t.contains(U(" y, además, ha igualado la cadena a ")), fuerte == 0 && iguala);
                  }
                }
            }
}

}  // namespace
