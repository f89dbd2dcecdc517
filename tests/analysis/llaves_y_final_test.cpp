// The double key and its close, the endgame search's choice, the sentences
// for a hand where nothing stands out and the closing sentence.

#include <gtest/gtest.h>

#include "criterios.h"
#include "jugada_tutor.h"

namespace {

using namespace prueba;

// The double key 2/5 laid with its two against a two: the close leaves fives
// open; candidate 2 is the same tile the other way round.
class LlaveDoble : public ::testing::Test {
 protected:
  // Candidate 1 is the key 2/5 against ends 2 and 5, and candidate 2 lays the same tile the other
  // way round. Criterion OtroCandidatoCierre ties candidate 1 to candidate 2 as the other
  // placement, which the comparison tests rely on.
  void SetUp() override {
    PreparaTurno();
    NumeroJugadasPosibles = 3;
    Candidata(1, 2, 5);
    Candidata(2, 5, 2);
    Candidata(3, 6, 6);
    JugadaElegida = 1;
    Extremos(2, 5);
    Criterio(1, crit::GastaPaloCubierto, 1);
    Criterio(1, crit::OtroCandidatoCierre, 2);
    // Both doubles played unless a test says otherwise.
    FichaJugada(HallaIndiceFicha(2)) = vb::True;
    FichaJugada(HallaIndiceFicha(5)) = vb::True;
  }
  // Writes the conclusion for the key comparison alone, so its text starts with the opening
  // sentence.
  static QString Llave() { return Conclusiones({{cod::ConclusionComparaLlaves}}); }
};

// Every key comparison below starts with this sentence.
const char kApertura[] =
    "Como con tu llave doble vas a cerrar la cadena independientemente del lado por donde la juegues, tendrías que "
    "comprobar si varía el resultado final dependiendo del palo al que cierres.";

// Criterion 206 (TipoCierre) is tried before 214 (DobleMejorGuardado), and 214 before 215
// (PreferenciaCierre). For example, 1/1/1 gives 206's first case. With 206 at zero, 214 = 1 wins
// over 215 = 1. With both at zero, 215 = 1, 2 or 3 each pick their own close sentence.
TEST_F(LlaveDoble, TheFirstCaseThatHoldsIsWrittenAfterTheOpening) {
  struct Caso {
    int c206, c214, c215;
    const char* frase;
  };
  const Caso casos[] = {
      {1, 1, 1, " Si los dobles correspondientes a los dos palos de la llave doble ya están jugados"},
      {2, 1, 1,
       " Si las dos fichas que faltan por jugar para cerrar la mano a cincos (la llave doble y la correspondiente "
       "ficha doble) las tienes tú, y parece que no te conviene el cierre a doses, da exactamente igual colocarlas "
       "en uno u otro orden porque, en esta situación, sólo tú puedes jugar. Puedes jugar la ficha 2/5 y luego "
       "doblarte a cincos."},
      {3, 2, 1,
       " Debes cerrar a cincos y luego doblarte, y así ganas la mano colocando tus dos últimas fichas "
       "consecutivamente."},
      {4, 0, 0,
       " Si las tres fichas que faltan por jugar para cerrar la mano (la llave doble y las dos dobles "
       "correspondientes) las tienes tú, da exactamente igual"},
      {0, 1, 1,
       " En los casos en los que no conviene cerrar o no estás muy seguro del resultado, lo mejor es soltar "
       "puntos jugando la doble antes de cerrar la mano."},
      {0, 2, 3,
       " Si las tres fichas que faltan por jugar para cerrar la mano (la llave doble y las dos dobles "
       "correspondientes) las tienes tú, como eres el único que puedes jugar en esta situación, no conviene "
       "que te ahorques la doble porque un cierre lo podríais perder, por tanto, coloca primero la doble de "
       "cincos."},
      {0, 0, 1, " Si cierras a cincos podrías conseguir mejor puntuación en el cierre que si cierras a doses."},
      {0, 0, 2,
       " Para conseguir mejor puntuación en este cierre que parece que vas a ganar, deberías cerrar a "
       "cincos en vez de hacerlo a doses."},
      {0, 0, 3,
       " Como parece que vas a perder este cierre y las posibilidades de perderlo son las mismas en ambos "
       "casos, optando por cerrar a cincos en vez de hacerlo a doses podrías rebajar la puntuación que se "
       "van a anotar los contrarios."},
  };
  for (const Caso& c : casos) {
    // All three criteria are set on candidate 1 for each case, since the fixture leaves them
    // unset.
    Criterio(1, crit::TipoCierre, c.c206);
    Criterio(1, crit::DobleMejorGuardado, c.c214);
    Criterio(1, crit::PreferenciaCierre, c.c215);
    const QString t = Llave();
    EXPECT_TRUE(t.startsWith(QString::fromUtf8(kApertura))) << t.toStdString();
    EXPECT_TRUE(t.mid(QString::fromUtf8(kApertura).size()).startsWith(QString::fromUtf8(c.frase))) << t.toStdString();
    // Once one of these cases holds, the pip comparison is not written.
    EXPECT_FALSE(t.contains(QStringLiteral("La opción más favorable"))) << t.toStdString();
  }
}

TEST_F(LlaveDoble, TheClauseOnTheDoubleBlankEndsTheSentenceOfAKeptDouble) {
  // Candidate 1 becomes the double blank against ends 0 and 3. Dropping GastaPaloCubierto and
  // setting 214 to 1 gives the "soltar puntos" sentence, which then adds that the blanks double
  // scores nothing.
  Candidata(1, 0, 0);
  Extremos(0, 3);
  Criterio(1, crit::GastaPaloCubierto, 0);
  Criterio(1, crit::DobleMejorGuardado, 1);
  EXPECT_TRUE(Llave().endsWith(QStringLiteral(
      " lo mejor es soltar puntos jugando la doble antes de cerrar la mano, aunque en este caso daría igual porque "
      "es la doble de blancas que no sumaría puntos.")));
}

// Criterion DiferenciaCierre of the chosen candidate is read against that of candidate 2, the
// other placement. The cases show 16 or 3 against 10 reads "mínima", 17 against 10 reads "más
// segura", and 5 against 0 reads that the other close is lost.
TEST_F(LlaveDoble, TheTwoPlacementsAreComparedByTheirPipDifference) {
  struct Caso {
    int elegida, otra;
    const char* frase;
  };
  const QString favorable = QStringLiteral(" La opción más favorable sería jugar la postura que cierra a cincos.");
  const Caso casos[] = {
      {10, 10,
       " Podrías elegir cualquiera de las dos opciones, ya que no parece que haya diferencia en las posibilidades de "
       "victoria de las dos alternativas de cierre."},
      {16, 10, " Aunque mínima, la diferencia de puntos hace que esta opción parezca, a priori, mejor que la otra."},
      {17, 10, " La diferencia de puntos hace a esta opción de cierre más segura que la otra."},
      {3, 10, " Aunque mínima, la diferencia de puntos hace que esta opción parezca, a priori, mejor que la otra."},
      {5, 0,
       " Mientras que la otra opción de cierre parece ser que la perderías, esta postura, a priori, te da más "
       "posibilidades de ganarlo."},
  };
  for (const Caso& c : casos) {
    Criterio(1, crit::DiferenciaCierre, c.elegida);
    Criterio(2, crit::DiferenciaCierre, c.otra);
    const QString esperado =
        QString::fromUtf8(kApertura) + (c.elegida != c.otra ? favorable : QString()) + QString::fromUtf8(c.frase);
    EXPECT_EQ(Llave(), esperado) << c.elegida << " " << c.otra;
  }
}

TEST_F(LlaveDoble, AnOtherPlacementThatIsNoCandidateAbandonsOnlyTheComparison) {
  // Zero, a number past the three candidates, a large number and -1 all leave only the opening.
  for (int otra : {0, 4, 43, -1}) {
    Criterio(1, crit::OtroCandidatoCierre, otra);
    EXPECT_EQ(Llave(), QString::fromUtf8(kApertura)) << otra;
  }
}

TEST_F(LlaveDoble, TheHangingDoublesAreToldByTheirHolders) {
  // 215 = 1 with both doubles still out adds a clause for the double of doses and a sentence for
  // the double of cincos, each shaped by who holds the doubles.
  Criterio(1, crit::PreferenciaCierre, 1);
  FichaJugada(HallaIndiceFicha(2)) = vb::False;
  FichaJugada(HallaIndiceFicha(5)) = vb::False;
  const QString frase =
      QStringLiteral(" Si cierras a cincos podrías conseguir mejor puntuación en el cierre que si cierras a doses");
  struct Caso {
    int poseedor;
    const char* doble_a;
    const char* doble_b;
  };
  const Caso casos[] = {
      {1, ", aunque te ahorques la doble de doses.", " Podrás jugar posteriormente la doble de cincos."},
      {3, ", aunque le ahorques la doble de doses a tu compañero.",
       " Así mismo, permites que tu compañero juegue posteriormente la doble de cincos."},
      {2, ", ya que ahorcas la doble de doses a Íñigo.", " Vas a permitir que Íñigo pueda jugar la doble de cincos."},
      {4, ", ya que ahorcas la doble de doses a José.", " Vas a permitir que José pueda jugar la doble de cincos."},
      {0, ", ya que ahorcas la doble de doses.",
       " Vas a permitir que coloquen la doble de cincos, que culmina el cierre."},
  };
  for (const Caso& c : casos) {
    for (int p = 1; p <= 4; ++p) {
      // The holder knows both doubles (3) and every other seat knows neither (0); holder 0 leaves
      // all four seats at 0.
      Conocimiento(p, HallaIndiceFicha(2)) = static_cast<vb::Integer>(p == c.poseedor ? 3 : 0);
      Conocimiento(p, HallaIndiceFicha(5)) = static_cast<vb::Integer>(p == c.poseedor ? 3 : 0);
    }
    EXPECT_EQ(Llave(),
              QString::fromUtf8(kApertura) + frase + QString::fromUtf8(c.doble_a) + QString::fromUtf8(c.doble_b))
        << c.poseedor;
  }
  // With a case of criterion 206, or the blanks open, the double of B is not told.
  Criterio(1, crit::TipoCierre, 3);
  EXPECT_FALSE(Llave().contains(QStringLiteral("de cincos que culmina")));
  EXPECT_TRUE(Llave().endsWith(QStringLiteral("consecutivamente, ya que ahorcas la doble de doses.")));
}

// Reasons 1 to 3 open with the "conoces las fichas" sentence. Reason 1 ends with "la otra." for
// two candidates and "las demás." for more, while the other reasons read the same either way.
// Reasons 10 and 0 write nothing.
TEST(BusquedaFinal, EveryReasonWithTwoAndWithMoreCandidates) {
  PreparaTurno();
  Candidata(1, 4, 6);
  Candidata(2, 3, 3);
  Candidata(3, 1, 2);
  JugadaElegida = 1;
  // Candidate 1 is 4/6, so each reason names "el 4/6".
  Extremos(4, 3);
  const QString conoce = QStringLiteral(
      "Como conoces las fichas de todos los jugadores puedes prever fácilmente el desarrollo de la mano. ");
  struct Caso {
    int motivo;
    const char* frase;
  };
  // Reason 1 ends by the number of candidates; the others read the same with two or more.
  const Caso casos[] = {
      {1,
       "La mejor elección puede que sea el 4/6 porque no hay una única opción que aparezca netamente destacada "
       "y esta parece que tiene más posibilidades de hacerte ganar que "},
      {2,
       "Aunque no hay ninguna opción que destaque especialmente, el 4/6 podría beneficiarte más en el cómputo "
       "de puntos."},
      {3,
       "Como ninguna de las posibles opciones puede hacerte ganar, el 4/6 podría suponerte menos puntos en "
       "contra en el cómputo al final de la mano."},
      {4,
       "Deberías elegir el 4/6 porque no hay una única opción que aparezca netamente destacada y esta parece "
       "que tiene más posibilidades de hacerte ganar."},
      {5, "Elige el 4/6 porque la otra opción no tiene ninguna posibilidad de hacerte ganar."},
      {6, "Elige el 4/6 porque la opción de cierre no parece tener posibilidades de darte la victoria."},
      {7,
       "La opción de cierre parece muy ajustada, por tanto, elige el 4/6 porque tiene muchas más "
       "posibilidades de asegurarte la victoria."},
      {8,
       "Deberías elegir el 4/6 porque no hay una única opción que aparezca netamente destacada y esta parece "
       "que tiene más posibilidades de hacerte ganar."},
      {9,
       "La mejor opción podría ser jugar el 4/6 ya que, como parece que hay más de una opción con las mismas "
       "posibilidades de ganar, esta ficha podría hacerte sumar más puntos a favor al final de la mano."},
      {10, ""},
      {0, ""},
  };
  for (const Caso& c : casos)
    for (int candidatas : {2, 3}) {
      MotivoEleccion = static_cast<vb::Integer>(c.motivo);
      NumeroJugadasPosibles = static_cast<vb::Integer>(candidatas);
      QString frase = QString::fromUtf8(c.frase);
      if (c.motivo == 1) frase += candidatas == 2 ? QStringLiteral("la otra.") : QStringLiteral("las demás.");
      const QString esperado = c.motivo >= 1 && c.motivo <= 3 ? conoce + frase : frase;
      EXPECT_EQ(Conclusiones({{cod::ConclusionBusquedaFinal}}), esperado) << c.motivo << " " << candidatas;
    }
  // The later bands of reason 1 end their second sentence the same way.
  MotivoEleccion = 1;
  // Dice 33 and 66 pick the later wordings of reason 1, and each must still end by the candidate
  // count: 2 gives "la otra.", 5 gives "las demás.".
  for (int dado : {33, 66}) {
    DadoMano = static_cast<vb::Integer>(dado);
    NumeroJugadasPosibles = 2;
    EXPECT_TRUE(Conclusiones({{cod::ConclusionBusquedaFinal}}).endsWith(QStringLiteral(" la otra.")));
    NumeroJugadasPosibles = 5;
    EXPECT_TRUE(Conclusiones({{cod::ConclusionBusquedaFinal}}).endsWith(QStringLiteral(" las demás.")));
  }
}

// Each bound opens a new wording, which still holds nine steps above the bound.
TEST(FrasesFinales, BandBoundsAndFirstWordings) {
  PreparaTurno();
  NumeroJugadasPosibles = 2;
  Candidata(1, 4, 6);
  Candidata(2, 3, 3);
  JugadaElegida = 1;
  Extremos(4, 3);
  auto frase = [](int codigo, int dado) {
    DadoMano = static_cast<vb::Integer>(dado);
    return Conclusiones({{codigo}});
  };
  EXPECT_EQ(frase(cod::ConclusionNingunaBuena, 32),
            QStringLiteral("No hay ninguna opción que parezca netamente favorable."));
  // Die 33 is the first value past NingunaBuena's first band.
  EXPECT_NE(frase(cod::ConclusionNingunaBuena, 33), frase(cod::ConclusionNingunaBuena, 32));
  EXPECT_EQ(frase(cod::ConclusionNingunaDestaca, 14), QStringLiteral("Ninguna opción de las que dispones destaca especialmente sobre el resto."));
  // Seven bands, the fourth ten wide.
  const int limites698[] = {15, 30, 45, 55, 70, 85};
  for (int l : limites698) {
    EXPECT_NE(frase(cod::ConclusionNingunaDestaca, l - 1), frase(cod::ConclusionNingunaDestaca, l)) << l;
    EXPECT_EQ(frase(cod::ConclusionNingunaDestaca, l), frase(cod::ConclusionNingunaDestaca, l + 9)) << l;
  }
  EXPECT_EQ(frase(cod::ConclusionNombraFicha, 9),
            QStringLiteral("Parece que el 4/6 es la mejor opción que puedes elegir."));
  // NombraFicha changes wording every ten die values, and each wording names the chosen tile
  // exactly once.
  for (int l = 10; l < 100; l += 10) {
    EXPECT_NE(frase(cod::ConclusionNombraFicha, l - 1), frase(cod::ConclusionNombraFicha, l)) << l;
    EXPECT_EQ(frase(cod::ConclusionNombraFicha, l), frase(cod::ConclusionNombraFicha, l + 9)) << l;
    EXPECT_EQ(frase(cod::ConclusionNombraFicha, l).count(QStringLiteral("el 4/6")), 1) << l;
  }
}

// Every wording of the five codes on both sides of each die bound, every
// case of the key, every holder and every reason of the search, with the
// blanks as face A and as face B.
TEST(BarridoLlavesYFinal, EveryWordingReadsWhole) {
  // A local pair of faces; this file has no Ficha helper of its own.
  struct Ficha {
    int a, b;
  };
  // Die values on both sides of 25, 33, 50, 66 and 75, plus 0 and 99.
  const int dados[] = {0, 24, 25, 32, 33, 49, 50, 65, 66, 74, 75, 99};
  std::vector<QString> textos;
  // 2/5 has no blank, while 0/5 and 5/0 put the blanks as face A and as face B.
  for (Ficha f : {Ficha{2, 5}, Ficha{0, 5}, Ficha{5, 0}}) {
    for (int dado : dados) {
      PreparaTurno();
      DadoMano = static_cast<vb::Integer>(dado);
      NumeroJugadasPosibles = 3;
      Candidata(1, f.a, f.b);
      Candidata(2, f.b, f.a);
      Candidata(3, 6, 6);
      JugadaElegida = 1;
      Extremos(f.a, f.b);
      // Candidate 2 is the other placement with a difference of 10, the reference for the values
      // swept on candidate 1.
      Criterio(1, crit::OtroCandidatoCierre, 2);
      Criterio(2, crit::DiferenciaCierre, 10);
      auto llave = [&] {
        textos.push_back(Conclusiones({{cod::ConclusionComparaLlaves}, {cod::ConclusionNombraFicha}}));
      };
      // The sweep covers 5 × 3 × 4 = 60 combinations of criteria 206, 214 and 215 per tile and
      // die.
      for (int c206 = 0; c206 <= 4; ++c206)
        for (int c214 = 0; c214 <= 2; ++c214)
          for (int c215 = 0; c215 <= 3; ++c215) {
            Criterio(1, crit::TipoCierre, c206);
            Criterio(1, crit::DobleMejorGuardado, c214);
            Criterio(1, crit::PreferenciaCierre, c215);
            // Only with all three criteria at zero is the pip comparison written. The differences
            // -5, 10, 15 and 30 against the other's 10 give lower, equal, 5 above and 20 above.
            if (c206 + c214 + c215 == 0) {
              for (int d : {-5, 10, 15, 30}) {
                Criterio(1, crit::DiferenciaCierre, d);
                llave();
              }
            } else if (c215 == 0 || c214 != 0) {
              llave();
            } else {
              for (int poseedor = 0; poseedor <= 4; ++poseedor) {
                for (int p = 1; p <= 4; ++p) {
                  const auto sabe = static_cast<vb::Integer>(p == poseedor ? 3 : 0);
                  // The same holder knows both doubles, of face A and of face B.
                  Conocimiento(p, HallaIndiceFicha(f.a)) = sabe;
                  Conocimiento(p, HallaIndiceFicha(f.b)) = sabe;
                }
                llave();
              }
            }
          }
      // Reasons 1 to 9 are read at each die and tile, with three candidates.
      for (int m = 1; m <= 9; ++m) {
        MotivoEleccion = static_cast<vb::Integer>(m);
        textos.push_back(Conclusiones({{cod::ConclusionBusquedaFinal}}));
      }
      textos.push_back(Conclusiones({{cod::ConclusionNingunaBuena}, {cod::ConclusionNombraFicha}}));
      textos.push_back(Conclusiones({{cod::ConclusionNingunaDestaca}, {cod::ConclusionNombraFicha}}));
    }
  }
  // All 100 dice are read with the state the last pass of the loop above left, the 5/0 tile and
  // three candidates.
  for (int dado = 0; dado < 100; ++dado) {
    DadoMano = static_cast<vb::Integer>(dado);
    textos.push_back(Conclusiones({{cod::ConclusionNingunaDestaca}, {cod::ConclusionNombraFicha}}));
  }
  for (const QString& t : textos) {
    const auto faltas = FaltasDeLectura(t);
    // The streamed message is built only on failure, so faltas[0] is read only when the list is
    // not empty. The assert stops at the first text with a fault.
    ASSERT_TRUE(faltas.empty()) << faltas[0] << ": " << t.toStdString();
  }
}

}  // namespace
