// The conclusions on the second, third and fourth plays of a hand.

#include <gtest/gtest.h>

#include "criterios.h"
#include "jugada_tutor.h"

namespace {

using namespace prueba;

// The chosen play A/B laid against A at end 1, the other end showing V.
void Elige(int A, int B, int V, int candidatas = 2) {
  // Candidates 2 to n are filler tiles 6/(c−2). For example, candidatas = 3 gives 6/0 and 6/1.
  // Candidate 1, the chosen one, is set after them and always wins the choice.
  NumeroJugadasPosibles = static_cast<vb::Integer>(candidatas);
  // The loop is empty when candidatas is 1, leaving only the chosen tile.
  for (int c = 2; c <= candidatas; ++c) Candidata(c, 6, c - 2);
  Candidata(1, A, B);
  JugadaElegida = 1;
  // The board shows A at one end and V at the other, so the chosen A/B joins at A and opens B.
  Extremos(A, V);
}

// Seat 1 holds the double of face B in its hand.
void TieneDoble(int B) {
  // Seat 1 holds a single tile, B/B, with its third field left at 0.
  HuecosMano(1) = 1;
  Manos(1, 1, 1) = Manos(1, 1, 2) = static_cast<vb::Integer>(B);
  Manos(1, 1, 3) = 0;
}

// Sets seat 1's tile count for one suit, the number the texts quote, as in "3 cincos".
void Tiene(int palo, int n) { FichasPorPalo(1, palo) = static_cast<vb::Integer>(n); }

// Every test starts from a fresh turn in which seat 4 has led 1/3, so the "salida" the texts
// mention is the 1/3.
class TrasSalida : public ::testing::Test {
 protected:
  void SetUp() override {
    PreparaTurno();
    JugadorSalida = 4;
    Sale(4, 1, 3);
  }
};

// Each row sets all four criteria, so no row inherits values from the one before. Criterion 203 at
// −1 turns "jugar" into "cortar la salida". Criterion 19 at −2 adds the igualan clause even when
// 22 is 5. Criterion 22's clause appears only with 19 at 0, and 18 at 2 appends the double
// sentence.
TEST_F(TrasSalida, AbrePaloVerbAndClausesByItsCriteria) {
  NumeroJugada = 2;
  Elige(3, 5, 1);
  Tiene(5, 3);
  Criterio(1, crit::FichasPaloLibre, 3);
  Criterio(1, crit::LargoPaloLibre, 3);
  const QString base = QStringLiteral("Teniendo un juego aceptable con 3 cincos, la mejor opción es jugar el 3/5");
  const QString corta =
      QStringLiteral("Teniendo un juego aceptable con 3 cincos, la mejor opción es cortar la salida con el 3/5");
  const QString igualan =
      QStringLiteral(", a pesar de que existe la posibilidad de que puedan igualar al palo de salida.");
  const QString doble = QStringLiteral(
      " Además marcas el palo del único doble que tienes para que tu compañero te facilite su colocación y poder "
      "desarrollar el buen juego sin dobles que te quedaría.");
  struct Caso {
    // Values for the four criteria set at the top of the loop, in the order UneConPaloSalida,
    // SiguientePuedeIgualar, MixtaTrasSalidaMixta, DobleUnicoDelPaloLibre.
    int c203, c19, c22, c18;
    QString texto;
  };
  const Caso casos[] = {
      {0, 0, 0, 0, base + u'.'},
      {-1, 0, 0, 0, corta + u'.'},
      {0, -2, 0, 0, base + igualan},
      {0, -2, 5, 0, base + igualan},
      {-1, 0, 5, 2,
       corta + QStringLiteral(", con lo que, además, evitas que la pareja contraria iguale a su palo de salida.") +
           doble},
      {0, 0, 0, 2, base + u'.' + doble},
  };
  for (const Caso& c : casos) {
    Criterio(1, crit::UneConPaloSalida, c.c203);
    Criterio(1, crit::SiguientePuedeIgualar, c.c19);
    Criterio(1, crit::MixtaTrasSalidaMixta, c.c22);
    Criterio(1, crit::DobleUnicoDelPaloLibre, c.c18);
    EXPECT_EQ(Conclusiones({{cod::ConclusionAbrePaloPropio}}), c.texto);
  }
  // The clause of criterion 22 goes by the open face, not by the die.
  Criterio(1, crit::UneConPaloSalida, 0);
  Criterio(1, crit::DobleUnicoDelPaloLibre, 0);
  Criterio(1, crit::MixtaTrasSalidaMixta, 5);
  struct Cara {
    int b;
    const char* clausula;
  };
  for (Cara f : {Cara{2, ", y además impides que igualen al palo de salida de la pareja contraria."},
                 Cara{3, ", y así los contrarios no podrán igualar a su palo de salida."},
                 Cara{5, ", con lo que, además, evitas que la pareja contraria iguale a su palo de salida."}}) {
    // The open face B changes while the count stays at 3. Faces 2, 3 and 5 each expect a different
    // closing clause.
    Elige(3, f.b, 1);
    Tiene(f.b, 3);
    for (int dado : {0, 50, 99}) {
      DadoMano = static_cast<vb::Integer>(dado);
      EXPECT_TRUE(Conclusiones({{cod::ConclusionAbrePaloPropio}}).endsWith(QString::fromUtf8(f.clausula))) << f.b;
    }
  }
}

// Die 14 is the last of the first band, where "incluida la doble" follows the count. At die 15 the
// opening "Teniendo un juego" must already be gone.
TEST_F(TrasSalida, AbrePaloBandsAndTheDoubleIncluded) {
  NumeroJugada = 2;
  Elige(3, 5, 1);
  Tiene(5, 3);
  TieneDoble(5);
  Criterio(1, crit::FichasPaloLibre, 3);
  Criterio(1, crit::UneConPaloSalida, -1);
  DadoMano = 14;
  EXPECT_EQ(Conclusiones({{cod::ConclusionAbrePaloPropio}}),
            QStringLiteral("Teniendo un juego aceptable con 3 cincos, incluida la doble, la mejor opción es cortar la "
                           "salida con el 3/5."));
  DadoMano = 15;
  EXPECT_FALSE(Conclusiones({{cod::ConclusionAbrePaloPropio}}).startsWith(QStringLiteral("Teniendo un juego")));
  // The band that counts the tiles always plays the tile.
  for (int dado : {45, 59}) {
    DadoMano = static_cast<vb::Integer>(dado);
    const QString t = Conclusiones({{cod::ConclusionAbrePaloPropio}});
    EXPECT_TRUE(t.contains(QStringLiteral("3 fichas"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral(", podrías jugar el 3/5"))) << t.toStdString();
    EXPECT_TRUE(t.endsWith(QStringLiteral("cincos."))) << t.toStdString();
  }
  // One tile of the suit has no grade: the sentence reads on with the suit.
  Tiene(5, 1);
  DadoMano = 0;
  // With a single tile, the grade and the number both drop out, so "juego" is followed directly by
  // the suit word.
  EXPECT_TRUE(Conclusiones({{cod::ConclusionAbrePaloPropio}})
                  .startsWith(QStringLiteral("Teniendo un juego cincos, incluida la doble,")));
}

TEST_F(TrasSalida, DieBoundsOfTheSecondAndThirdPlayDoubles) {
  NumeroJugada = 2;
  Elige(5, 5, 1);
  Tiene(5, 2);
  // Die 33 sits on the boundary where some codes switch wording and others do not.
  DadoMano = 33;
  // 525 and 550 keep their first wording at 33; 520, 540 and 546 change there.
  EXPECT_EQ(Conclusiones({{cod::ConclusionDobleSolo}}),
            QStringLiteral("La opción de la ficha doble 5/5 es más conservadora, pero evita que igualen al palo de "
                           "salida aunque quedas a fallo de cincos."));
  EXPECT_TRUE(Conclusiones({{cod::ConclusionDobleEntreSalidas}})
                  .startsWith(QStringLiteral("La opción de la ficha 5/5 es la mejor porque")));
  // For each of these three codes, dice 32 and 33 must give different texts, which places their
  // first band boundary exactly at 33.
  for (int codigo :
       {cod::ConclusionDobleAcompanado, cod::ConclusionDobleSinMixtaUtil, cod::ConclusionDobleSoloTercera}) {
    DadoMano = 32;
    const QString primera = Conclusiones({{codigo}});
    DadoMano = 33;
    EXPECT_NE(Conclusiones({{codigo}}), primera) << codigo;
  }
  // The last band of 520 names the suit by its number word.
  DadoMano = 99;
  EXPECT_TRUE(Conclusiones({{cod::ConclusionDobleAcompanado}}).contains(QStringLiteral("el único cinco")));
  // The blank double is chosen, so the last band of the same code must use the feminine "la única
  // blanca".
  Elige(0, 0, 1);
  EXPECT_TRUE(Conclusiones({{cod::ConclusionDobleAcompanado}}).contains(QStringLiteral("la única blanca")));
  // Die 70 falls in a band of QuedaSinPalo that quotes the count, which must also agree with
  // blanca.
  DadoMano = 70;
  EXPECT_TRUE(Conclusiones({{cod::ConclusionQuedaSinPalo}}).contains(QStringLiteral("con sólo una blanca")));
  // With a mixed tile that would serve, 540 writes nothing but counts.
  Criterio(1, crit::MixtasEntradaSalida, 1);
  DadoMano = 0;
  EXPECT_EQ(Conclusiones({{cod::ConclusionDobleSinMixtaUtil}, {cod::ConclusionNombraFicha}}),
            QStringLiteral(" Parece que el 0/0 es la mejor opción que puedes elegir."));
}

// The other end shows 6, so every continuation names the seises. The first sentence is shared, and
// the second code decides which clause is appended.
TEST_F(TrasSalida, ThirdPlayContinuations) {
  NumeroJugada = 3;
  Elige(3, 5, 6);
  Tiene(5, 2);
  Criterio(1, crit::ReferenciaPropia1, 6);
  const QString cabeza = QStringLiteral(
      "La opción de la ficha 3/5 es una mala jugada porque estarías cortando la salida de tu compañero, pero no "
      "tienes posibilidad de elegir otra mejor");
  EXPECT_EQ(Conclusiones({{cod::ConclusionCortaSalidaCompanero}, {cod::ConclusionCompaneroRepite}}),
            cabeza + QStringLiteral(", porque dejas abierta la posibilidad de que tu compañero abra de nuevo su palo "
                                    "de salida."));
  EXPECT_EQ(Conclusiones({{cod::ConclusionCortaSalidaCompanero}, {cod::ConclusionCompaneroNoRepite}}),
            cabeza + QStringLiteral(", aunque tu compañero no tenga opción de repetir por este lado a seises, uno de "
                                    "sus palos de salida."));
  // With Sale(2, 6, 6) recorded, the clause says "su palo de salida" instead of "uno de sus palos
  // de salida".
  Sale(2, 6, 6);
  EXPECT_TRUE(Conclusiones({{cod::ConclusionCortaSalidaCompanero}, {cod::ConclusionCompaneroNoRepite}})
                  .endsWith(QStringLiteral("a seises, su palo de salida.")));
  // The later bands of 556 name the suit at the other end.
  DadoMano = 45;
  EXPECT_TRUE(Conclusiones({{cod::ConclusionCortaSalidaCompanero}, {cod::ConclusionCompaneroRepite}})
                  .endsWith(QStringLiteral("mejor y dejas a tu compañero la opción de volver a jugar a seises, su "
                                           "palo de salida.")));
  // 552 goes on after its sentence when the leader may hold the double.
  Criterio(1, crit::SalidorPuedeTenerDoble, 5);
  DadoMano = 0;
  // With criterion SalidorPuedeTenerDoble on, the sentence of the IgualaPaloSalida code goes on
  // with the clause about doubling instead of ending after "compañero".
  EXPECT_EQ(Conclusiones({{cod::ConclusionIgualaPaloSalida}}),
            QStringLiteral("La opción de la ficha 3/5 es la más acertada, ya que igualas la mano a cincos, uno de los "
                           "palos de salida de tu compañero, permitiendo además que pueda doblarse si tiene la ficha "
                           "doble."));
}

// With ends 3 and 2, the choice is the 3/3. In the first text, the middle code ends its clause
// with "Así mismo, " and the next code starts in lower case, with exactly one blank between them.
TEST_F(TrasSalida, FourthPlayDoubleLeavesExactlyOneBlankBefore576) {
  NumeroJugada = 4;
  Elige(3, 3, 2);
  EXPECT_EQ(
      Conclusiones(
          {{cod::ConclusionMejorCuarta}, {cod::ConclusionDobleSinPaloOtroExtremo}, {cod::ConclusionDoblePaloLargo}}),
      QStringLiteral("El 3/3 es la elección más acertada, ya que no puedes cortar el palo del jugador "
                     "contrario. Así mismo, tienes un magnífico juego de treses con el que tendrías opciones "
                     "de ganar la mano."));
  // Without 575 between them it reads as a sentence of its own after the frame's blank.
  EXPECT_EQ(Conclusiones({{cod::ConclusionMejorCuarta}, {cod::ConclusionDoblePaloLargo}}),
            QStringLiteral("El 3/3 es la elección más acertada. Tienes un magnífico juego de treses con el que "
                           "tendrías opciones de ganar la mano."));
  // The tile quoted is the open face with the other end's value, 3/2, and the suit in parentheses
  // comes from that end: 2, doses.
  EXPECT_EQ(Conclusiones({{cod::ConclusionCompaneroPuedeRepetir}}),
            QStringLiteral("Esta ficha le daría a tu compañero la opción de repetir el palo abierto anteriormente "
                           "(doses) con el 3/2."));
}

// Each change below is layered on the board left by the one before, so the order of the steps
// matters.
TEST_F(TrasSalida, FourthPlayMixedSameFaceFlagAndClauses) {
  NumeroJugada = 4;
  const QString cabeza = QStringLiteral("El 3/5 es la elección más acertada");
  auto texto = [] { return Conclusiones({{cod::ConclusionMejorCuarta}, {cod::ConclusionExtremoElegido}}); };
  Elige(3, 5, 2);
  // Both candidates now join face 3, which selects the "cualquiera de las dos opciones" clause.
  Candidata(2, 3, 1);
  EXPECT_EQ(texto(), cabeza + QStringLiteral(", aunque cualquiera de las dos opciones posibles cortaría el palo del "
                                             "jugador contrario."));
  Criterio(1, crit::UneConPaloSalida, -1);
  // Moving candidate 2 to 2/1, with criterion 203 at −1, switches the text to the "cortas la
  // salida" wording.
  Candidata(2, 2, 1);
  EXPECT_EQ(texto(), cabeza + QStringLiteral(", ya que cortas la salida del jugador contrario."));
  // Step 5: as many tiles of the open suit as of the first suit, three or more.
  OrdenPalos(1) = 6;
  Tiene(5, 3);
  Tiene(6, 3);
  // Three tiles each of 5 and of the first suit, 6, meet step 5's condition. Two each, below, do
  // not.
  EXPECT_EQ(texto(), cabeza + QStringLiteral(", ya que cortas la salida del jugador contrario abriendo el juego a tu "
                                             "mejor palo."));
  Tiene(5, 2);
  Tiene(6, 2);
  EXPECT_EQ(texto(), cabeza + QStringLiteral(", ya que cortas la salida del jugador contrario."));
  // Step 6: squaring to the partner's suit, else to a suit that hurts the leader.
  Criterio(1, crit::IgualaPaloCompanero, 4);
  EXPECT_EQ(texto(), cabeza + QStringLiteral(", ya que cortas la salida del jugador contrario e igualas la cadena al "
                                             "palo que jugó tu compañero para intentar hacerle daño al jugador "
                                             "contrario que salió."));
  Criterio(1, crit::IgualaPaloCompanero, 0);
  // Now the other end also shows 5. Whether the "hacerle daño" clause is added depends on
  // JugadorUltimoExtremo(2): 3 adds it and 4 does not.
  Elige(3, 5, 5);
  JugadorUltimoExtremo(2) = 3;
  EXPECT_TRUE(texto().endsWith(QStringLiteral(" e igualas a un palo que puede hacerle daño al jugador que salió.")));
  JugadorUltimoExtremo(2) = 4;
  EXPECT_TRUE(texto().endsWith(QStringLiteral("contrario.")));
  // 50 takes the first wording of steps 5 and 6 and the second of step 4; 51 the second of all.
  JugadorUltimoExtremo(2) = 3;
  Candidata(2, 3, 1);
  Tiene(5, 3);
  Tiene(6, 3);
  // This restores the conditions of steps 4, 5 and 6 at once, so one text shows how die 50 mixes
  // the wordings.
  DadoMano = 50;
  EXPECT_EQ(texto(), QStringLiteral("La mejor elección es el 3/5, aunque cualquiera de tus opciones cortaría la "
                                    "salida de la pareja contraria abriendo el juego a tu mejor palo e igualas a un "
                                    "palo que puede hacerle daño al jugador que salió."));
  DadoMano = 51;
  EXPECT_TRUE(texto().endsWith(QStringLiteral(
      " y, de paso, abres el juego a tu mejor palo, además de igualar a un palo que puede perjudicar al jugador que "
      "salió.")));
}

// The codes as the player sends them at each play, on both sides of every
// die bound, with the blank as face A, as face B and at the other end, with
// and without a grade of the holding, and each criterion on and off.
TEST(BarridoTrasSalida, EveryWordingReadsWhole) {
  // Face A, face B, the other end's value, and the count of face B that seat 1 holds. Together the
  // six tiles cover the blank on each side, two doubles, and counts 1 and 3.
  struct Ficha {
    int a, b, v, n;
  };
  // Pairs on either side of each band boundary the tables use, for example 14/15, 32/33/34 and
  // 59/60.
  const int dados[] = {0,  14, 15, 19, 20, 24, 25, 29, 30, 32, 33, 34, 44,
                       45, 49, 50, 51, 59, 60, 65, 66, 74, 75, 79, 80, 99};
  std::vector<std::vector<Codigo>> secuencias = {
      {{cod::ConclusionAbrePaloPropio}, {cod::ConclusionDobleAcompanado}},
      {{cod::ConclusionDobleSolo}},
      {{cod::ConclusionDobleEntreSalidas}},
      {{cod::ConclusionDobleSoloTercera}},
      {{cod::ConclusionDobleSinMixtaUtil}},
      {{cod::ConclusionMejorCuarta},
       {cod::ConclusionDobleSinPaloOtroExtremo},
       {cod::ConclusionDoblePaloLargo},
       {cod::ConclusionDobleAltoManoDebil},
       {cod::ConclusionCompaneroPuedeRepetir}},
      {{cod::ConclusionMejorCuarta}, {cod::ConclusionDoblePaloLargo}, {cod::ConclusionDobleAltoManoDebil}},
      {{cod::ConclusionMejorCuarta}, {cod::ConclusionExtremoElegido}, {cod::ConclusionCompaneroPuedeRepetir}},
  };
  // Each of these five codes is added alone and then followed by each continuation code, 15
  // sequences on top of the 8 above.
  for (int primera : {cod::ConclusionIgualaPaloSalida, cod::ConclusionCortaSalidaCompanero, cod::ConclusionQuedaSinPalo,
                      cod::ConclusionAbrePaloPropio, cod::ConclusionPaloLargoTercera})
    for (int sigue : {0, int(cod::ConclusionCompaneroRepite), int(cod::ConclusionCompaneroNoRepite)}) {
      // A value of 0 stands for no continuation code.
      if (sigue)
        secuencias.push_back({{primera}, {sigue}});
      else
        secuencias.push_back({{primera}});
    }
  std::vector<QString> textos;
  for (Ficha f : {Ficha{3, 5, 6, 3}, Ficha{0, 5, 6, 1}, Ficha{3, 0, 6, 3}, Ficha{3, 5, 0, 1}, Ficha{0, 0, 2, 3},
                  Ficha{5, 5, 5, 1}}) {
    for (int dado : dados) {
      // marca switches the lead between 1/1 and 1/3 and turns the criteria on or off, so each die
      // is tried under both sets of conditions.
      for (int marca : {0, 1}) {
        PreparaTurno();
        JugadorSalida = 4;
        Sale(4, 1, marca ? 3 : 1);
        NumeroJugada = 3;
        DadoMano = static_cast<vb::Integer>(dado);
        // Marked: every candidate joins the same face; unmarked: they differ.
        Elige(f.a, f.b, f.v, 3);
        if (marca) {
          Candidata(2, f.a, 6);
          Candidata(3, f.a, 4);
        }
        Tiene(f.b, f.n);
        OrdenPalos(1) = static_cast<vb::Integer>(f.b);
        // The double is held only with three tiles of the suit, so the "incluida la doble"
        // wordings also appear.
        if (f.n == 3) TieneDoble(f.b);
        JugadorUltimoExtremo(2) = static_cast<vb::Integer>(marca ? 4 : 3);
        for (int k : {crit::UneConPaloSalida, crit::SiguientePuedeIgualar, crit::SalidorPuedeTenerDoble,
                      crit::IgualaPaloCompanero})
          Criterio(1, k, -marca);
        Criterio(1, crit::MixtaTrasSalidaMixta, marca ? 0 : 5);
        Criterio(1, crit::DobleUnicoDelPaloLibre, marca ? 2 : 0);
        Criterio(1, crit::FichasPaloLibre, f.n);
        Criterio(1, crit::ReferenciaPropia1, f.v);
        for (const auto& s : secuencias) {
          // Each sequence starts from an empty text with only the header written. Only what the
          // sequence adds after the header is kept.
          VaciaTextoAnalisis();
          RedactaAnalisis(cod::ConclusionCabecera, 0, 0, 0, 0);
          ContadorFrases = 0;
          const qsizetype inicio = TextoAnalisis.size();
          for (const Codigo& c : s) RedactaAnalisis(static_cast<vb::Integer>(c.codigo), 0, 0, 0, 0);
          // 6 tiles × 26 dice × 2 marks × 23 sequences collects 7176 texts.
          textos.push_back(TextoAnalisis.mid(inicio));
        }
      }
    }
  }
  for (const QString& t : textos) {
    const auto faltas = FaltasDeLectura(t);
    // ASSERT stops at the first text with faults and prints its first fault together with the
    // whole text.
    ASSERT_TRUE(faltas.empty()) << faltas[0] << ": " << t.toStdString();
  }
}

}  // namespace
