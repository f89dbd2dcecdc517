// The bodies of the codes on the control of the hand, passes and plays made
// without a choice.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "escribe_antecedentes.h"
#include "mesa_tutor.h"
#include "texto_analisis.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// What the code writes for play n after its header.
QString Cuerpo(int n, std::initializer_list<int> codigos) {
  // Explica writes play n's header with no codes, so the size taken next excludes the header.
  prueba::Explica(n, {});
  const auto antes = TextoAnalisis.size();
  // The codes are written in list order into one buffer. This lets the ControlMano tests check how
  // two consecutive bodies join into one sentence.
  for (int c : codigos) RedactaAnalisis(static_cast<vb::Integer>(c), 0, 0, 0, 0);
  return TextoAnalisis.mid(antes);
}

// Seat 4 passes at play 4 with the given ends; seat `antes` passed at play 2 at `e2a`/`e2b`.
void Pases(int e1, int e2, int antes, int e2a, int e2b) {
  prueba::PreparaTutor();
  prueba::Sale(1, 6, 6);
  prueba::Pasa(2, antes);
  // The ends are written after Pasa, so they override whatever Pasa recorded for play 2. They are
  // the ends the repeat check compares.
  Jugadas(2).Extremos(1) = static_cast<vb::Integer>(e2a);
  Jugadas(2).Extremos(2) = static_cast<vb::Integer>(e2b);
  prueba::Pone(3, 3, 6, 2, 1, 6, 6);
  prueba::Pasa(4, 4);
  // Play 4 is seat 4's pass. Its ends pick the wording, as the table below shows.
  Jugadas(4).Extremos(1) = static_cast<vb::Integer>(e1);
  Jugadas(4).Extremos(2) = static_cast<vb::Integer>(e2);
}

struct Pase {
  int e1, e2, antes, e2a, e2b;
  const char* texto;
};

TEST(Pasa, NamesTheSuitsOfBothEndsOrOneAndTellsARepeatBySeatAndEndsInEitherOrder) {
  const Pase casos[] = {
      {4, 4, 2, 6, 6, "José pasa a cuatros: no tiene ninguna ficha que pueda colocar."},
      {1, 4, 2, 6, 6, "José pasa, luego no tiene unos ni cuatros."},
      {0, 3, 2, 6, 6, "José ha pasado, así que no puede jugar a blancas ni treses."},
      {2, 2, 2, 6, 6, "José ha pasado. No tiene doses."},
      {3, 5, 2, 6, 6, "José ha pasado a treses y a cincos."},
      {5, 0, 2, 6, 6, "José no tiene cincos ni blancas, porque ha pasado."},
      {6, 1, 2, 6, 6, "Como José pasa, sabemos que no tiene seises ni unos."},
      // The same seat passed before at the same ends.
      {2, 5, 4, 5, 2, "Este jugador vuelve a pasar a doses y a cincos."},
      {3, 3, 4, 3, 3, "José pasa nuevamente a treses."},
      {6, 0, 4, 6, 0, "José ha pasado de nuevo a seises y a blancas."},
      // Another seat, or other ends: a first pass.
      {2, 5, 2, 5, 2, "José ha pasado. No tiene doses ni cincos."},
      {2, 5, 4, 5, 3, "José ha pasado. No tiene doses ni cincos."},
  };
  // Cases with antes 4 and the same ends in either order, such as 2/5 against 5/2, get the repeat
  // wording. The same ends passed by seat 2, or a different end with seat 4, get the first-pass
  // wording.
  for (const Pase& c : casos) {
    SCOPED_TRACE(c.texto);
    Pases(c.e1, c.e2, c.antes, c.e2a, c.e2b);
    EXPECT_EQ(Cuerpo(4, {cod::Pasa}), U(c.texto));
  }
}

// Play 6 by Ana lays face A on end 1 (ends e1/e2 before), leaving face b;
// plays 1..5 lay the given tiles.
void SinPensar(std::vector<std::pair<int, int>> antes, int a, int b, int e1, int e2) {
  prueba::PreparaTutor();
  int n = 1;
  for (auto [x, y] : antes) {
    // Seat (n - 1) % 4 + 1 turns plays 1 to 5 into seats 1, 2, 3, 4, 1. Each tile is laid on end 1
    // with both ends shown as its face x.
    prueba::Pone(n, (n - 1) % 4 + 1, x, y, 1, x, x);
    ++n;
  }
  prueba::Pone(n, 3, a, b, 1, e1, e2);
  // Pensada 0 marks the play as made without thinking, which is the case the SinPensar code
  // explains. NumeroJugada one past it makes the play count as already made.
  Jugadas(n).Pensada = 0;
  NumeroJugada = static_cast<vb::Integer>(n + 1);
}

struct Forzada {
  const char* nombre;
  std::vector<std::pair<int, int>> antes;
  int a, b, e1, e2;
  const char* texto;  // empty: no sentence
};

TEST(SinPensar, NamesTheSuitsItCouldHavePlayedDroppingAnExhaustedOneAndNamingALastTile) {
  const Forzada casos[] = {
      {"fives and threes", {{6, 6}, {6, 2}, {2, 1}, {1, 4}, {4, 0}}, 5, 4, 5, 3,
       "Ana no tiene más cincos ni tampoco treses, puesto que no ha pensado para elegir la ficha que ha jugado."},
      {"ends equal, six fives with the double", {{5, 5}, {5, 0}, {5, 1}, {5, 2}, {5, 6}}, 5, 4, 5, 5,
       "Ana no tiene el cinco que queda, puesto que no ha pensado para elegir la ficha que ha jugado."},
      {"the blank that is left", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 5}}, 0, 4, 0, 0,
       "Ana no tiene la blanca que queda, puesto que no ha pensado para elegir la ficha que ha jugado."},
      {"six fives without the double: only its double is left", {{5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 6}}, 5, 4, 5, 3,
       "Ana no tiene treses, puesto que no ha pensado para elegir la ficha que ha jugado."},
      {"all seven fives", {{5, 5}, {5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 6}}, 5, 4, 5, 2,
       "Ana no tiene doses, puesto que no ha pensado para elegir la ficha que ha jugado."},
      {"exhausted and no other suit", {{5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 6}}, 5, 4, 5, 5, ""},
      {"the short form", {{6, 6}, {6, 2}, {2, 1}, {1, 4}, {4, 0}}, 5, 1, 5, 3,
       "Ana no ha pensado esta jugada, así que podemos suponer que no tiene cincos ni treses."},
  };
  for (const Forzada& c : casos) {
    SCOPED_TRACE(c.nombre);
    SinPensar(c.antes, c.a, c.b, c.e1, c.e2);
    // The play explained is the one after the laid tiles. For example, six tiles before give play
    // 7.
    EXPECT_EQ(Cuerpo(static_cast<int>(c.antes.size()) + 1, {cod::SinPensar}), U(c.texto));
  }
}

TEST(SinPensar, PlayTwoAfterADoubleLeadHasNoSecondSuit) {
  prueba::PreparaTutor();
  prueba::Sale(1, 6, 6);
  // After the 6/6 lead, both ends show six, so the wording names a single suit.
  prueba::Pone(2, 2, 6, 3, 1, 6, 6);
  Jugadas(2).Pensada = 0;
  EXPECT_EQ(Cuerpo(2, {cod::SinPensar}),
            U("{} no puede tener más seises, ya que no ha pensado la jugada que ha hecho.").replace("{}", U("Íñigo")));
}

// Play 5 by Ana takes the lead of her pair and of the hand from José.
void Control(int e1) {
  prueba::PreparaTutor();
  prueba::Sale(1, 6, 6);
  prueba::Pasa(2, 2);
  prueba::Pone(3, 3, 6, 1, 1, 6, 6);
  prueba::Pasa(4, 4);
  prueba::Pone(5, 3, 1, 2, 1, e1, 6);
  // Both flags on play 5 make the two control codes apply. NuevoMenosFichasDato 4 is seat 4, José,
  // whom the wording names as the previous leader.
  Jugadas(5).NuevoLiderPareja = 1;
  Jugadas(5).NuevoMenosFichas = 1;
  Jugadas(5).NuevoMenosFichasDato = 4;
}

TEST(ControlMano, TheLeadOfThePairAndOfTheHandReadAsOneSentenceWithOneFullStop) {
  // Every end value from 0 to 6 is tried. The two bodies must always read as one sentence joined
  // after "pareja, ".
  for (int e1 = 0; e1 <= 6; ++e1) {
    SCOPED_TRACE(e1);
    Control(e1);
    const QString t = Cuerpo(5, {cod::NuevoLiderPareja, cod::NuevoMenosFichas});
    EXPECT_EQ(t.count(u'.'), 1) << t.toStdString();
    EXPECT_TRUE(t.endsWith(u'.'));
    EXPECT_FALSE(t.contains(QStringLiteral(" ,")) || t.contains(QStringLiteral("  "))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("pareja, "))) << t.toStdString();
  }
  Control(4);
  EXPECT_EQ(Cuerpo(5, {cod::NuevoLiderPareja, cod::NuevoMenosFichas}),
            U("Ana va a tomar el control relativo de la pareja, ya que su compañero ha pasado, así mismo va a asumir el "
              "control total de la mano, ya que su compañero era el mano absoluto."));
}

TEST(ControlMano, AloneTheLeadOfTheHandNamesThePreviousLeaderAndTheMoverExceptWhereItsRowSaysNot) {
  for (int e1 = 0; e1 <= 6; ++e1) {
    SCOPED_TRACE(e1);
    Control(e1);
    Jugadas(5).NuevoLiderPareja = 0;
    const QString t = Cuerpo(5, {cod::NuevoMenosFichas});
    // Without the pair sentence, the wording chosen by end 1 decides the names. Ana is missing
    // only at end 5 and José only at end 6.
    EXPECT_EQ(t.contains(U("Ana")), e1 != 5) << t.toStdString();
    EXPECT_EQ(t.contains(U("José")), e1 != 6) << t.toStdString();
    EXPECT_EQ(t.count(u'.'), 1);
  }
  // Without the sentence of 296 of the same play, 297 starts its own.
  Control(0);
  // Here code 296 is written for play 4, not play 5. Play 5's 297 therefore finds no sentence of
  // its own play to join.
  prueba::Explica(4, {cod::NuevoLiderPareja});
  const QString t = Cuerpo(5, {cod::NuevoMenosFichas});
  EXPECT_TRUE(t.startsWith(U("Como ha pasado José, que era el mano anterior, Ana"))) << t.toStdString();
}

TEST(ControlMano, TheWalkSendsBothAndTheTextReadsOneSentence) {
  Control(2);
  // All four seats are active and NumeroJugada is 6, so the walk reaches play 5.
  // EscribeAntecedentes picks the codes itself. The header has two blanks after "Jugada" and ends
  // in CRLF.
  for (int p = 1; p <= 4; ++p) EstadoDelJugador(p) = 1;
  IncrementoTurno = 1;
  NumeroJugada = 6;
  EscribeAntecedentes();
  EXPECT_TRUE(TextoAnalisis.contains(
      U("Jugada  5 - Ana - [1/2]\r\nHa pasado su compañero, y por eso va a asumir la mano relativa de la pareja, "
        "además el compañero era el mano de este juego, lo que convierte a Ana en el mano absoluto actual.")))
      << TextoAnalisis.toStdString();
}

}  // namespace
