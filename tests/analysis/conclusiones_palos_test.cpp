// The conclusions on suit choice, doubles and the partner's last tile (593 to
// 616): the pinned first wordings, the choices by the die, by A and by B, the
// continuations of the sentence before, and a sweep of every body.

#include <gtest/gtest.h>

#include <utility>

#include "criterios.h"
#include "mesa_tutor.h"
#include "muestra_mesa.h"
#include "redaccion.h"
#include "texto_analisis.h"

namespace {

// Seat 1 (Lucía) by hand with Ana (3) as partner; the chosen play is candidate 1.
void Elige(int a, int b, int otro) {
  // PreparaTutor resets the table first, so nothing from an earlier case carries over. The globals
  // set after it are what the conclusions read, which is why every case calls Elige before
  // writing.
  prueba::PreparaTutor();
  JugadaElegida = 1;
  // A and B are the faces of the tile analysed. IgualarExactlyWhenBEqualsV shows that the wording
  // chooses "igualar" only when B matches ValorOtroExtremo, the value at the other end.
  FichaAnalizadaA = static_cast<vb::Integer>(a);
  FichaAnalizadaB = static_cast<vb::Integer>(b);
  ValorOtroExtremo = static_cast<vb::Integer>(otro);
  // The tile goes on end 1 and the value set above sits at end 2. The partner's-tile wordings
  // describe the ends through these two fields.
  ExtremoJugada = 1;
  OtroExtremo = 2;
  JugadorSalida = 2;
}

// This is the first sentence Conclusion writes before the code's text. Entero's result therefore
// always starts with it, and the sweep treats an unchanged buffer as "nothing written".
const char kAnterior[] = "Juegas el 6/4.";

// What the code writes after a first sentence of the section, the frame's blank included.
QString Conclusion(int codigo) {
  // Emptying the buffer and then setting ContadorFrases to 1 makes the code's text count as a
  // continuation of a first sentence. HighDoubleRemarkTakesOnlyTheFullStop shows that some
  // wordings then replace that full stop with a comma clause instead of starting a new sentence.
  VaciaTextoAnalisis();
  AnadeTextoAna(QString::fromUtf8(kAnterior));
  ContadorFrases = 1;
  // The size is taken before writing, so mid(antes) returns only what RedactaConclusion appended,
  // leading blank included. For example, it returns " Tienes un muy buen juego…" with no trace of
  // kAnterior.
  const auto antes = TextoAnalisis.size();
  RedactaConclusion(static_cast<vb::Integer>(codigo), 0, 0);
  return TextoAnalisis.mid(antes);
}

// The whole text from the sentence before on.
QString Entero(int codigo) {
  // The appended part is thrown away and the whole buffer is returned. This lets a test see
  // whether the continuation kept or replaced the full stop of kAnterior.
  Conclusion(codigo);
  return TextoAnalisis;
}

using muestra::Criterio;

// Dice 49 and 50 straddle the bound at 50. With B 4 and the other end 2, the held 4/2 gets its own
// sentence after the full stop at 49. At 50 it becomes a clause that takes the place of that stop.
TEST(ConclusionesPalos, HeldTileOfBothEndsIsItsOwnSentenceBelowFiftyAClauseFromIt) {
  Elige(6, 4, 2);
  DadoMano = 49;
  EXPECT_EQ(Entero(cod::ConclusionCierraPaloSalidor),
            QString::fromUtf8("Juegas el 6/4. Además tienes el 4/2, por lo que evitas que los oponentes puedan "
                              "igualar a doses."));
  DadoMano = 50;
  EXPECT_EQ(Entero(cod::ConclusionCierraPaloSalidor),
            QString::fromUtf8("Juegas el 6/4, y los contrarios no pueden igualar a doses, ya que tienes tú el 4/2."));
}

TEST(ConclusionesPalos, SquaringWithAStrongHandTailByWhoLaidTheOtherEnd) {
  // Three dice and two seats show that the tail depends only on who laid end 2. Seat 2 gives
  // "salida contraria" and seat 4 gives "palo contrario", whatever the die. Only die 0 with seat 2
  // is pinned in full.
  for (int dado : {0, 40, 99})
    for (int ultimo : {2, 4}) {
      Elige(6, 4, 4);
      DadoMano = static_cast<vb::Integer>(dado);
      JugadorUltimoExtremo(2) = static_cast<vb::Integer>(ultimo);
      const QString t = Conclusion(cod::ConclusionIgualaConManoFuerte);
      EXPECT_TRUE(t.endsWith(ultimo == 2 ? QStringLiteral(", aunque iguales al palo de la salida contraria.")
                                         : QStringLiteral(", aunque iguales al palo contrario.")))
          << t.toStdString();
      if (dado == 0 && ultimo == 2)
        EXPECT_EQ(t, QString::fromUtf8(" Tienes un muy buen juego que te puede permitir ganar la mano, aunque "
                                       "iguales al palo de la salida contraria."));
    }
}

TEST(ConclusionesPalos, PartnersPassByDieBand) {
  // Dice 32/33 and 65/66 sit on either side of bounds at 33 and 66. Dice 33 and 65 fall in one
  // band, so their texts must match.
  Elige(6, 4, 2);
  QString bandas[4];
  const int dados[] = {32, 33, 65, 66};
  for (int i = 0; i < 4; ++i) {
    DadoMano = static_cast<vb::Integer>(dados[i]);
    bandas[i] = Conclusion(cod::ConclusionCompaneroPaso);
  }
  EXPECT_EQ(bandas[0], QString::fromUtf8(" Como tu compañero ha pasado eres el jugador mano de la pareja y tienes que "
                                         "buscar entrar con tu juego."));
  EXPECT_NE(bandas[1], bandas[0]);
  EXPECT_EQ(bandas[2], bandas[1]);
  EXPECT_NE(bandas[3], bandas[2]);
}

TEST(ConclusionesPalos, IgualarExactlyWhenBEqualsV) {
  struct Caso {
    int a, b, otro;
    bool iguala;
  };
  // The last two are doubles, their value at the other end or not.
  const Caso casos[] = {{1, 4, 4, true}, {1, 4, 3, false}, {5, 5, 5, true}, {5, 5, 0, false}};
  for (int codigo : {cod::ConclusionPaloLibreLargo, cod::ConclusionPaloPrometedor})
    for (const Caso& c : casos) {
      Elige(c.a, c.b, c.otro);
      const QString t = Conclusion(codigo);
      // Exactly one of the two verbs appears, checked on both codes for every case.
      EXPECT_EQ(t.contains(QStringLiteral(" igualar ")), c.iguala) << t.toStdString();
      EXPECT_EQ(t.contains(QStringLiteral(" abrir ")), !c.iguala) << t.toStdString();
    }
  Elige(1, 4, 4);
  EXPECT_EQ(Conclusion(cod::ConclusionPaloLibreLargo),
            QString::fromUtf8(" Con ese juego tan bueno de cuatros deberías igualar la mano a ese palo."));
  // With 1/1 and the other end 4, B is not V, so the text opens the suit of B: "a unos".
  Elige(1, 1, 4);
  EXPECT_EQ(Conclusion(cod::ConclusionPaloPrometedor),
            QString::fromUtf8(" Deberías optar por abrir el juego a unos, que parece un palo con posibilidades para "
                              "vuestra pareja."));
}

TEST(ConclusionesPalos, FaceKeyedWordingsSplitWhereTheirBandsDo) {
  // 601 and 606 by A: 2 and 3, 4 and 5 differ; the others by B: 1 and 2, 3 and 4.
  const int porA[] = {cod::ConclusionPaloLibreLargo, cod::ConclusionPaloPreferido};
  const int porB[] = {cod::ConclusionDobleAhoraOAhorcado, cod::ConclusionSueltaDoble,
                      cod::ConclusionNiPaloRivalNiFallo,  cod::ConclusionNoAbrePaloRival,
                      cod::ConclusionNoQuedaSinPalo,      cod::ConclusionPaloMasLargo,
                      cod::ConclusionPaloPrometedor,      cod::ConclusionNoDaEntradaRival};
  // V is set to (b + 1) % 7, so it never equals B. For example, b 6 gives V 0. This keeps the
  // squaring wording out of the comparisons.
  auto escribe = [](int codigo, int a, int b) {
    Elige(a, b, (b + 1) % 7);
    return Conclusion(codigo);
  };
  for (int c : porA) {
    SCOPED_TRACE(c);
    // A text that differs between faces 2 and 3, and between 4 and 5, shows that a band bound lies
    // between them.
    EXPECT_NE(escribe(c, 2, 1), escribe(c, 3, 1));
    EXPECT_NE(escribe(c, 4, 1), escribe(c, 5, 1));
  }
  for (int c : porB) {
    SCOPED_TRACE(c);
    // The wording alone: the suit, its number and the tile blotted out.
    auto sinFicha = [&](int b) {
      return escribe(c, b, b)
          .replace(redaccion::NombrePalo(b), QStringLiteral("#"))
          .replace(redaccion::NombreNumero(b), QStringLiteral("#"))
          .replace(QString::number(b), QStringLiteral("#"));
    };
    // Faces 1 and 2 fall in different bands, as do 3 and 4, while 4 and 6 share one.
    EXPECT_NE(sinFicha(1), sinFicha(2));
    EXPECT_NE(sinFicha(3), sinFicha(4));
    EXPECT_EQ(sinFicha(4), sinFicha(6));
  }
}

TEST(ConclusionesPalos, FirstWordingsAsTheyStand) {
  struct Caso {
    int codigo, a, b;
    const char* esperado;
  };
  const Caso casos[] = {
      {cod::ConclusionSueltaDoble, 1, 1,
       " Doblándote a unos soltarías una ficha que te puede costar más trabajo jugarla posteriormente. Además, no "
       "hay otra opción que destaque sustancialmente sobre esta."},
      {cod::ConclusionSueltaDoble, 6, 6,
       " Como no hay ninguna ficha que destaque sobre el seis doble, si te doblas a seises te quitas de encima una "
       "ficha alta que más adelante te costaría más colocar."},
      {cod::ConclusionNoQuedaSinPalo, 3, 1,
       " No hay ninguna opción que parezca que vaya a ser especialmente influyente para tu juego. Deberías jugar "
       "el 3/1, ya que con esta ficha no quedarías a fallo del "
       "palo que abres."},
      {cod::ConclusionPaloMasLargo, 3, 3,
       " Como ninguna opción destaca sobre las demás ni parece decisiva para el desarrollo del juego, abre el palo "
       "del que tienes más fichas con el 3/3."},
      {cod::ConclusionNoDaEntradaRival, 3, 0,
       " Deberías jugar el 3/0 y así evitarías dar entrada para que pongan de cara un palo fuerte de los "
       "contrarios, ya que ninguna de las opciones parece ser trascendental para el desarrollo de esta mano."},
  };
  for (const Caso& c : casos) {
    // The other end is 5 in every case, and no B here is 5. Each pinned text is therefore the
    // non-squaring one.
    Elige(c.a, c.b, 5);
    EXPECT_EQ(Conclusion(c.codigo), QString::fromUtf8(c.esperado));
  }
}

TEST(ConclusionesPalos, HighDoubleRemarkTakesOnlyTheFullStop) {
  // The high double 5/5 and the low 1/1 write different remarks. Both are joined to kAnterior by a
  // comma in place of its full stop.
  Elige(5, 5, 2);
  EXPECT_EQ(Entero(cod::ConclusionSueltaDobleAlto),
            QString::fromUtf8("Juegas el 6/4, y de paso soltarías una doble alta, incómoda de guardar."));
  Elige(1, 1, 2);
  EXPECT_EQ(Entero(cod::ConclusionSueltaDobleAlto),
            QString::fromUtf8("Juegas el 6/4, además, soltarías una doble que te podría costar más trabajo "
                              "colocarla posteriormente."));
}

TEST(ConclusionesPalos, PartnersLastTileHigherFaceFirst) {
  Elige(1, 3, 5);
  // The partner's last known tile is stored as an index from HallaIndiceFicha. The text names it
  // higher face first: (3, 4) is written "4/3" and (2, 4) is written "4/2".
  UltimaFichaConocida(3) = HallaIndiceFicha(3, 4);
  EXPECT_EQ(Conclusion(cod::ConclusionAbreParaCompanero),
            QString::fromUtf8(" La opción más favorable sería jugar el 1/3, con el que abres el palo de treses para "
                              "que tu compañero gane la mano con el 4/3."));
  Elige(2, 2, 4);
  UltimaFichaConocida(3) = HallaIndiceFicha(2, 4);
  EXPECT_EQ(Conclusion(cod::ConclusionDobleParaUltimaCompanero),
            QString::fromUtf8(" Doblándote a doses dejarías abiertos los mismos palos de los extremos de la cadena y, "
                              "como a tu compañero le queda la ficha que coincide con esos palos (4/2), te "
                              "asegurarías de que ganara la mano con total seguridad."));
  // An index of 0 leaves the code with nothing to append, so the slice is empty.
  UltimaFichaConocida(3) = 0;  // unknown: nothing to say
  EXPECT_EQ(Conclusion(cod::ConclusionDobleParaUltimaCompanero), QString());
}

TEST(ConclusionesPalos, EndsAgreeWithThePartnersTileByHowItGoesOut) {
  // A TipoEntrada of 1 gives the singular agreement. Both 2 and 0 give the plural.
  const std::pair<int, const char*> casos[] = {{1, "el mismo palo"}, {2, "los mismos palos"}, {0, "los mismos palos"}};
  for (const auto& [tipo, concordancia] : casos) {
    Elige(1, 3, 3);
    UltimaFichaConocida(3) = HallaIndiceFicha(3, 5);
    Criterio(crit::TipoEntrada, tipo);
    EXPECT_EQ(Conclusion(cod::ConclusionPuntasParaCompanero),
              QStringLiteral(" Deberías jugar el 1/3 porque dejarías en ambos extremos de la cadena ") +
                  QString::fromUtf8(concordancia) +
                  QString::fromUtf8(" de la última ficha de tu compañero (5/3), y te asegurarías de que ganara la "
                                    "mano."));
  }
}

TEST(ConclusionesPalos, CountOfThePartnersPossibleTilesOnlyInTheLaterWordings) {
  Elige(1, 3, 2);
  Criterio(crit::FichasPosiblesEntrada, 3);
  // At die 32, the first band, the count of possible tiles is not used. Dice 33 and above switch
  // to the "Si juegas" wording that spells it out, "tres" for 3.
  DadoMano = 32;
  EXPECT_EQ(Conclusion(cod::ConclusionCompaneroSaleSeguro),
            QString::fromUtf8(" Deberías jugar el 1/3 porque, tenga la que tenga tu compañero, seguro que pondría su "
                              "última ficha para ganar la mano con total seguridad."));
  for (int dado : {33, 65, 66, 99}) {
    DadoMano = static_cast<vb::Integer>(dado);
    const QString t = Conclusion(cod::ConclusionCompaneroSaleSeguro);
    EXPECT_TRUE(t.startsWith(QStringLiteral(" Si juegas el 1/3")) && t.contains(QStringLiteral("tres posibles fichas")))
        << t.toStdString();
  }
  // DadoMano is still 99 from the loop's last pass. A count of 1 gives the singular, while a count
  // of 0 falls back to the first wording even at die 99.
  Criterio(crit::FichasPosiblesEntrada, 1);
  EXPECT_TRUE(Conclusion(cod::ConclusionCompaneroSaleSeguro).contains(QString::fromUtf8("la única posible ficha")));
  Criterio(crit::FichasPosiblesEntrada, 0);  // no count to say: the wording without it
  EXPECT_TRUE(Conclusion(cod::ConclusionCompaneroSaleSeguro).startsWith(QStringLiteral(" Deberías jugar el 1/3")));
}

// --- The sweep ---

const int kCodigos[] = {
    cod::ConclusionCierraPaloSalidor,  cod::ConclusionIgualaConManoFuerte, cod::ConclusionCompaneroPaso,
    cod::ConclusionPaloLibreLargo,     cod::ConclusionDobleAhoraOAhorcado, cod::ConclusionSueltaDoble,
    cod::ConclusionNiPaloRivalNiFallo, cod::ConclusionPaloPreferido,       cod::ConclusionNoAbrePaloRival,
    cod::ConclusionNoQuedaSinPalo,     cod::ConclusionPaloMasLargo,        cod::ConclusionPaloPrometedor,
    cod::ConclusionSueltaDobleAlto,    cod::ConclusionNoDaEntradaRival,    cod::ConclusionAbreParaCompanero,
    cod::ConclusionPuntasParaCompanero, cod::ConclusionCompaneroSaleSeguro, cod::ConclusionDobleParaUltimaCompanero,
};

TEST(ConclusionesBarrido, EveryBodyOverFacesAndDice) {
  // The dice cover both ends of the range and both sides of the bounds at 33, 50 and 66.
  const int dados[] = {0, 32, 33, 49, 50, 65, 66, 99};
  for (int codigo : kCodigos)
    for (int a = 0; a <= 6; ++a)
      for (int b = 0; b <= 6; ++b)
        for (int otro : {b, (b + 2) % 7})
          for (int dado : dados) {
            // Every A only where A chooses the wording or is named.
            const bool porA = codigo == cod::ConclusionPaloLibreLargo || codigo == cod::ConclusionPaloPreferido ||
                              codigo == cod::ConclusionSueltaDoble;
            // For codes keyed by B, only one A is tried per B and die: a = (b + dado) % 7. For
            // example, b 3 with die 50 gives a 4. This varies A without multiplying the runs by
            // seven.
            if (!porA && a != (b + dado) % 7) continue;
            const std::string donde = std::to_string(codigo) + " A " + std::to_string(a) + " B " +
                                      std::to_string(b) + " V " + std::to_string(otro) + " die " +
                                      std::to_string(dado);
            SCOPED_TRACE(donde);
            Elige(a, b, otro);
            DadoMano = static_cast<vb::Integer>(dado);
            // The partner's last tile is built from B and the other end, so every code that names
            // it has a tile to write. When the other end equals B, that tile is a double.
            UltimaFichaConocida(3) = HallaIndiceFicha(static_cast<vb::Integer>(b), static_cast<vb::Integer>(otro));
            // Die parity alternates the entry type between 1 and 2 and the seat of end 2 between 2
            // and 3. B gives a count of possible tiles from 1 to 6, so no case falls back for a
            // zero count.
            Criterio(crit::TipoEntrada, 1 + dado % 2);
            Criterio(crit::FichasPosiblesEntrada, 1 + b % 6);
            JugadorUltimoExtremo(2) = static_cast<vb::Integer>(2 + dado % 2);
            const QString t = Entero(codigo);
            EXPECT_NE(t, QString::fromUtf8(kAnterior)) << "nothing written";
            // Braces would be placeholders left unfilled. A double blank or " ," would mean an
            // empty piece was joined.
            EXPECT_FALSE(t.contains(u'{') || t.contains(u'}')) << t.toStdString();
            EXPECT_FALSE(t.contains(QStringLiteral("  "))) << t.toStdString();
            EXPECT_TRUE(t.endsWith(u'.')) << t.toStdString();
            EXPECT_FALSE(t.contains(QStringLiteral("..")) || t.contains(QStringLiteral(" ,"))) << t.toStdString();
          }
}

}  // namespace
