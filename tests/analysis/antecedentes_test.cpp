// The antecedents writer's frame: the section title, the play header, the
// alternating subject and the blank between the sentences of two codes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "antecedentes.h"
#include "mesa_tutor.h"
#include "texto_analisis.h"

namespace {

// Accented player names and tile words are written as UTF-8 literals, so they are converted before
// being compared with the analysis text.
QString U(const char* s) { return QString::fromUtf8(s); }

// The section title block is expected only in front of play 1's header.
const char* kTitulo =
    "\r\n      ======================\r\n      ANTECEDENTES DEL JUEGO\r\n      ======================";

// A hand of ten plays: seat 1 leads the 6/6, seat 4 passes at play 4.
void ManoDeDiez() {
  // Resetting the tutor first gives every test the same ten plays and an empty TextoAnalisis.
  prueba::PreparaTutor();
  prueba::Sale(1, 6, 6);
  prueba::Pone(2, 2, 6, 4, 1, 6, 6);
  prueba::Pone(3, 3, 6, 2, 2, 4, 6);
  prueba::Pasa(4, 4);
  prueba::Pone(5, 1, 4, 1, 1, 4, 2);
  prueba::Pone(6, 2, 2, 2, 2, 1, 2);
  prueba::Pone(7, 3, 1, 1, 1, 1, 2);
  prueba::Pone(8, 4, 2, 0, 2, 1, 2);
  prueba::Pone(9, 1, 0, 5, 2, 1, 0);
  prueba::Pone(10, 2, 1, 3, 1, 1, 5);
}

struct Cabecera {
  int jugada;
  const char* texto;
};

TEST(CabeceraJugada, TheTitleBeforePlayOneOnlyThenOneHeaderLinePerPlay) {
  // The play number is padded to two places, so play 9 reads "Jugada  9" and play 10 reads "Jugada
  // 10".
  const std::vector<Cabecera> casos = {
      {1, "\r\n\r\nJugada  1 - Lucía - [6/6]\r\n"},
      {4, "\r\n\r\nJugada  4 - José\r\n"},  // a pass shows no tile
      {9, "\r\n\r\nJugada  9 - Lucía - [0/5]\r\n"},
      {10, "\r\n\r\nJugada 10 - Íñigo - [1/3]\r\n"},
  };
  for (const Cabecera& c : casos) {
    SCOPED_TRACE(c.jugada);
    // The hand is rebuilt for each case, so the whole text holds only this one explanation and can
    // be compared exactly.
    ManoDeDiez();
    // With no codes, only the frame is written: the title when it applies, then the header.
    prueba::Explica(c.jugada, {});
    EXPECT_EQ(TextoAnalisis, (c.jugada == 1 ? U(kTitulo) : QString()) + U(c.texto));
  }
}

TEST(CabeceraJugada, SetsTheFacesThePlaysCodesReadAndAPassKeepsThoseOfThePlayBefore) {
  ManoDeDiez();
  prueba::Explica(3, {});
  EXPECT_EQ(FichaAnalizadaA, 6);
  EXPECT_EQ(FichaAnalizadaB, 2);
  EXPECT_EQ(ValorOtroExtremo, 4);  // end 1 before play 3
  // Play 4 is a pass, so its header leaves the faces and the other end exactly as play 3 set them.
  prueba::Explica(4, {});
  EXPECT_EQ(FichaAnalizadaA, 6);
  EXPECT_EQ(FichaAnalizadaB, 2);
  EXPECT_EQ(ValorOtroExtremo, 4);
  // After a pass the suits are not named.
  const redaccion::Valores v = ValoresAntecedente();
  EXPECT_FALSE(v.count("PaloA"));
  EXPECT_FALSE(v.count("PaloB"));
}

TEST(CabeceraJugada, TheHeaderLeavesTheSubjectCounterAlone) {
  ManoDeDiez();
  // A value other than the start one shows whether writing the header resets the counter.
  ContadorSujeto = 5;
  IndiceJugada = 2;
  RedactaAnalisis(cod::CabeceraJugada, 0, 0, 0, 0);
  EXPECT_EQ(ContadorSujeto, 5);
}

TEST(MarcoAntecedente, ACodeThatWritesNothingTakesItsBlankBackAndStillTakesItsTurn) {
  ManoDeDiez();
  // No seat's last tile is known: 213 and 218 write nothing.
  prueba::Explica(5, {cod::PosibilitaEntrada});
  const QString cabecera = TextoAnalisis;
  // The two empty codes still advance the counter from 1 to 3, so the alternation of subjects
  // keeps counting codes rather than sentences.
  EXPECT_EQ(ContadorSujeto, 1);  // the first sentence: no blank before it
  RedactaAnalisis(cod::CortaPaloRival, 0, 0, 0, 0);
  EXPECT_EQ(TextoAnalisis, cabecera);
  RedactaAnalisis(cod::CortaRama, 0, 0, 0, 0);
  EXPECT_EQ(TextoAnalisis, cabecera);
  EXPECT_EQ(ContadorSujeto, 3);
}

TEST(MarcoAntecedente, TheSubjectAlternatesBetweenTheNameAndThisPlayer) {
  ManoDeDiez();
  NombresJugadores(1) = "Bartolomeo";  // cut to nine
  IndiceJugada = 5;
  const char* sujetos[] = {"Bartolome", "este jugador", "Bartolome", "este jugador"};
  const char* sujetosM[] = {"Bartolome", "Este jugador", "Bartolome", "Este jugador"};
  // Odd counters give the name and even counters give "este jugador". SujetoM is the same subject
  // capitalised for the start of a sentence.
  for (int n = 1; n <= 4; ++n) {
    ContadorSujeto = static_cast<vb::Integer>(n);
    const redaccion::Valores v = ValoresAntecedente();
    EXPECT_EQ(v.at("Sujeto"), U(sujetos[n - 1])) << n;
    EXPECT_EQ(v.at("SujetoM"), U(sujetosM[n - 1])) << n;
    EXPECT_EQ(v.at("Nombre"), "Bartolome");
  }
}

TEST(MarcoAntecedente, TheSecondCodeOfAPlayOpensTheLineWhenTheFirstSaidNothing) {
  ManoDeDiez();
  DadoMano = 80;
  prueba::Explica(2, {cod::PosibilitaEntrada, cod::SegundaTrasSalidaDoble});
  // The body follows "]\r\n" directly: because PosibilitaEntrada wrote nothing, no blank was left
  // before the second code's sentence.
  EXPECT_TRUE(TextoAnalisis.endsWith(
      U("]\r\nAl poner de cara el palo de cuatros, Íñigo le indica a su compañero que es fuerte en él: quien "
        "tapa una doble pone de cara un palo que pueda hacer daño a los contrarios, así que es uno de sus "
        "mejores palos.")))
      << TextoAnalisis.toStdString();
}

struct Variante {
  int dado;
  const char* empieza;
};

TEST(PrimerasJugadas, TheDieChoosesTheWordingStrictlyBelowEachBound) {
  // The dice 24/25 and 74/75 straddle the bounds 25 and 75. A die equal to a bound already takes
  // the next band's wording.
  const std::vector<Variante> casos = {
      {24, "Lucía debe salir con el seis doble"},
      {25, "Lucía tiene que salir con el seis doble"},
      {74, "Lucía sale con el seis doble (Primera mano de la partida)."},
      {75, "Como es la primera mano de la partida, sale Lucía con el seis doble."},
  };
  for (const Variante& v : casos) {
    ManoDeDiez();
    DadoMano = static_cast<vb::Integer>(v.dado);
    prueba::Explica(1, {cod::PrimeraSeisDobleObligado});
    // Only the part after the lead's header is checked, so the title and the header don't affect
    // the match.
    const QString cuerpo = TextoAnalisis.section(U("[6/6]\r\n"), 1);
    EXPECT_TRUE(cuerpo.startsWith(U(v.empieza))) << v.dado << ": " << cuerpo.toStdString();
  }
}

TEST(PrimerasJugadas, TheDoubleBlankLeadSaysLaUnicaBlancaAndAnyOtherElUnico) {
  // The blank and the five are each checked at two dice, so both wordings of the double lead are
  // covered for gender agreement.
  for (int cara : {0, 5}) {
    for (int dado : {20, 40}) {
      prueba::PreparaTutor();
      prueba::Sale(3, cara, cara);
      DadoMano = static_cast<vb::Integer>(dado);
      prueba::Explica(1, {cod::PrimeraSalidaDoble});
      const QString esperado = cara == 0 ? U("la única blanca") : U("el único cinco");
      EXPECT_TRUE(TextoAnalisis.contains(esperado)) << cara << "/" << dado << ": " << TextoAnalisis.toStdString();
    }
  }
}

TEST(PrimerasJugadas, TheLeadsDoublesAreWrittenInDigits) {
  prueba::PreparaTutor();
  prueba::Sale(1, 5, 3);
  prueba::Pone(2, 2, 3, 1, 1, 3, 5);
  DadoMano = 50;
  prueba::Explica(2, {cod::SegundaMixtaTrasMixta});
  // The 5/3 lead is covered on its 3 end, and the two doubles it leaves in doubt are written as
  // digits.
  EXPECT_TRUE(TextoAnalisis.contains(U(", (5/5) y (3/3), "))) << TextoAnalisis.toStdString();
  EXPECT_TRUE(TextoAnalisis.contains(U("un juego fuerte de Íñigo a unos")));
}

}  // namespace
