// The analysis text in the analysis window: shown as plain text, the caret
// placed by the writers' offsets, and the prose wired to the window's boxes.

#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include "analisis_state.h"
#include "analysis_hooks.h"
#include "conexiones.h"
#include "game_state.h"
#include "hooks.h"
#include "mesa.h"
#include "player_state.h"
#include "player_hooks.h"
#include "redacta_analisis.h"
#include "texto_ana.h"
#include "texto_analisis.h"
#include "textos.h"

namespace {

class TextoAna : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InicializaTextos();
    Mesa();
  }
  void SetUp() override { ReiniciaEstado(); }
  void TearDown() override {
    ReiniciaHooks();
    ReiniciaHooksJugador();
    ReiniciaHooksAnalisis();
  }
  static QPlainTextEdit* Editor() { return qobject_cast<QPlainTextEdit*>(Mesa().Tex_Ana.editorWidget()); }
  // The first turn of a Pairs hand, seat 1 played by hand: a turn the tutor advises.
  static void TurnoAconsejado() {
    ConectaHooksMesa();
    ModoDeJuego = 1;
    JugadorEnTurno = 1;
    ControlDelJuego(1) = 1;
    FichasEnMano(1) = 7;
    NumeroJugada = 1;
  }
};

TEST_F(TextoAna, TheBoxShowsTheTextAsPlainTextAndTheCaretGoesByTheWritersOffsets) {
  AnadeTextoAna(QString::fromUtf8("\r\n\r\nJugada  1 - <b>Ana</b> - [6/6]\r\nÁlvaro sale."));
  MuestraTextoAnalisis();
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Mesa().Tex_Ana.text(), TextoAnalisis);
  EXPECT_TRUE(Editor()->toPlainText().contains(QStringLiteral("<b>Ana</b>")));

  const auto jugada = static_cast<vb::Long>(TextoAnalisis.indexOf(QStringLiteral("Jugada")));
  const auto sale = static_cast<vb::Long>(TextoAnalisis.indexOf(QStringLiteral("sale")));
  for (vb::Long offset : {jugada, sale}) {
    SituaCursorAnalisis(offset);
    EXPECT_EQ(Mesa().Tex_Ana.selStart(), offset);
    EXPECT_EQ(Editor()->toPlainText().mid(Editor()->textCursor().position(), 4), TextoAnalisis.mid(offset, 4));
  }
  SituaCursorAnalisis(LongitudTextoAnalisis() + 50);  // past the end: at the end
  EXPECT_EQ(Mesa().Tex_Ana.selStart(), LongitudTextoAnalisis());
}

TEST_F(TextoAna, TheProgramsWiringGivesThePlayerTheProseAndTheProseTheWindowsBoxes) {
  ConectaHooksMesa();
  ModoDeJuego = 1;
  JugadorEnTurno = 2;
  ControlDelJuego(2) = 1;
  FichasEnMano(2) = 6;
  EXPECT_TRUE(vecino::PuedeAconsejar());
  for (int i = 71; i <= 73; ++i) {
    Mesa().Chk_AnaActivar(i).setValue(1);
    EXPECT_TRUE(SeccionAnalisisMarcada(i)) << i;
    Mesa().Chk_AnaActivar(i).setValue(0);
    EXPECT_FALSE(SeccionAnalisisMarcada(i)) << i;
  }
  // The tail of the conclusions reaches the text outside every gate.
  vecino::AnadeTextoAna(QStringLiteral("\r\n"));
  EXPECT_EQ(TextoAnalisis, QStringLiteral("\r\n"));
  // A code whose box is unticked writes nothing.
  vecino::RedactaAnalisis(1, 0, 0, 0, 0);
  EXPECT_EQ(TextoAnalisis, QStringLiteral("\r\n"));
}

TEST_F(TextoAna, TheBoxShowsWhatTheAnalysisOfTheTurnWrote) {
  TurnoAconsejado();
  Mesa().Tex_Ana.setText(QStringLiteral("la anterior"));
  // Standing in for the antecedents walk, which empties the text and writes.
  HooksJugador.EscribeAntecedentes = [] {
    VaciaTextoAnalisis();
    AnadeTextoAna(QStringLiteral("\r\nJugada"));
  };
  platform::fire(Hooks.AnalizaJugada);
  EXPECT_EQ(Mesa().Tex_Ana.text(), QStringLiteral("\r\nJugada"));
}

// The analysis of a turn the tutor does not advise leaves no text, never the
// earlier turn's; the hint's analysis writes none and keeps the turn's own.
TEST_F(TextoAna, AnAnalysisThatWritesNothingLeavesNoEarlierText) {
  TurnoAconsejado();
  HooksJugador.EscribeAntecedentes = [] {
    VaciaTextoAnalisis();
    AnadeTextoAna(QStringLiteral("\r\nJugada"));
  };
  platform::fire(Hooks.AnalizaJugada);
  ASSERT_EQ(Mesa().Tex_Ana.text(), QStringLiteral("\r\nJugada"));
  ConsejoTutor = vb::True;
  platform::fire(Hooks.AnalizaJugada);
  EXPECT_EQ(Mesa().Tex_Ana.text(), QStringLiteral("\r\nJugada"));
  ConsejoTutor = vb::False;
  ControlDelJuego(1) = 2;
  platform::fire(Hooks.AnalizaJugada);
  EXPECT_EQ(TextoAnalisis, QString());
  EXPECT_EQ(Mesa().Tex_Ana.text(), QString());
}

}  // namespace
