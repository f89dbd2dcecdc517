// The mouse on the table with real events: the pointer over the hands of a
// hand in progress, the enlarged tile, the clicks that hand a tile to the
// waiting match loop, and the entries the right button offers.

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include "dispone_mesa.h"
#include "disposicion_manos.h"
#include "events.h"
#include "game_state.h"
#include "kit_state.h"
#include "layout_state.h"
#include "mesa.h"
#include "puntero_state.h"
#include "raton_mesa.h"
#include "settings.h"
#include "textos.h"

namespace {

void raton(QEvent::Type tipo, QPoint p, Qt::MouseButton boton, Qt::MouseButtons pulsados) {
  VentanaMesa& mesa = Mesa();
  QMouseEvent e(tipo, QPointF(p), QPointF(p), mesa.mapToGlobal(QPointF(p)), boton, pulsados, Qt::NoModifier);
  QCoreApplication::sendEvent(mesa.windowHandle(), &e);
}
void mueve(QPoint p) { raton(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
void hazClic(QPoint p, Qt::MouseButton boton = Qt::LeftButton) {
  mueve(p);
  raton(QEvent::MouseButtonPress, p, boton, boton);
  raton(QEvent::MouseButtonRelease, p, boton, Qt::NoButton);
}

// Slot 1 fits the line (6 | 6), slot 2 has been played, slot 3 does not fit.
const char* const kManos[5] = {"", "00 01 02 03 04 05 11", "22 23 24 25 26 33 34", "35 36 44 45 46 55 56",
                               "60 61 12 13 14 15 16"};

// The middle of slot s of the south hand, and a point just past its tile.
QPoint enFicha(int s) {
  if (ManoDePie(4)) return {ManoSurInicio + (s - 1) * 54 + 25, ManoSurBorde + 10};
  return {ManoSurInicio + (s - 1) * PasoMano(4) + 12, ManoSurBorde + 10};
}
QPoint enHueco(int s) {
  const int paso = ManoDePie(4) ? 54 : PasoMano(4);
  return {ManoSurInicio + (s - 1) * paso + (ManoDePie(4) ? 52 : 26), ManoSurBorde + 10};
}
QPoint enNorte() { return {ManoNorteInicio + 12, ManoNorteBorde - 10}; }
QPoint lejos() { return {CentroMesaX, CentroMesaY}; }

class RatonMesa : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InicializaTextos();
    Mesa();
  }
  void SetUp() override {
    ReiniciaEstado();
    ReiniciaHooksRaton();
    VentanaMesa& mesa = Mesa();
    DisponeMesaEnPantalla();
    mesa.show();
    for (int p = 1; p <= 4; ++p) {
      EstadoDelJugador(p) = 1;
      ControlDelJuego(p) = 2;
      FichasDelJugador(p) = 2;
      int n = 0;
      for (const QString& f : QString::fromLatin1(kManos[p]).split(' ')) {
        ++n;
        Manos(p, n, 1) = static_cast<vb::Integer>(f.at(0).digitValue());
        Manos(p, n, 2) = static_cast<vb::Integer>(f.at(1).digitValue());
        Manos(p, n, 3) = 0;
      }
      HuecosMano(p) = 7;
      FichasEnMano(p) = 7;
    }
    ControlDelJuego(4) = 1;
    Manos(4, 2, 3) = 1;
    FichasEnMano(4) = 6;
    NumeroJugadores = 4;
    CalculaDisposicionManos();
    JugadorEnTurno = 4;
    PartidaEnCurso = vb::True;
    ManoEnCurso = vb::True;
    NumeroJugada = 2;
    ExtremosCarro(1) = 6;
    ExtremosCarro(2) = 6;
    FichasVisiblesYaJugadas = 1;
    ZoomSobreFichasPequenas = vb::False;
  }
  void TearDown() override {
    mueve(lejos());
    Mesa().Pic_SelOpciones.setVisible(false);
    ReiniciaHooksRaton();
    ReiniciaEstado();
  }
};

TEST_F(RatonMesa, ThePointerTellsWhichTilesOfTheSeatInTurnMayBePlayed) {
  struct Caso {
    const char* que;
    std::function<QPoint()> donde;
    int visibles;        // FichasVisiblesYaJugadas
    bool extremo;        // the end choice is waiting
    int cursor;
  };
  const Caso casos[] = {
      {"playable", [] { return enFicha(1); }, 1, false, 22},
      {"does not fit", [] { return enFicha(3); }, 1, false, 23},
      {"played, gone", [] { return enFicha(2); }, 1, false, 0},
      {"played, still shown", [] { return enFicha(2); }, 2, false, 23},
      {"between tiles", [] { return enHueco(1); }, 1, false, 0},
      {"another seat", enNorte, 1, false, 0},
      {"away from the hands", lejos, 1, false, 0},
      {"while an end is chosen", [] { return enFicha(1); }, 1, true, 0},
  };
  for (const Caso& c : casos) {
    mueve(lejos());
    FichasVisiblesYaJugadas = static_cast<vb::Integer>(c.visibles);
    EsperaExtremo = c.extremo ? vb::True : vb::False;
    mueve(c.donde());
    EXPECT_EQ(CursorActual, c.cursor) << c.que;
    EXPECT_EQ(Mesa().pointer(), c.cursor) << c.que;
  }
  // A computer seat to move: no pointer anywhere.
  ControlDelJuego(4) = 2;
  EsperaExtremo = vb::False;
  mueve(enFicha(1));
  EXPECT_EQ(CursorActual, 0);
}

TEST_F(RatonMesa, HitTestBetweenTilesIsExactOnlyWhenAsked) {
  if (PasoMano(4) <= 25 && !ManoDePie(4)) GTEST_SKIP() << "tiles touch at this size";
  const QPoint hueco = enHueco(1);
  HallaJugadorYFicha(static_cast<vb::Integer>(hueco.x()), static_cast<vb::Integer>(hueco.y()), vb::True);
  EXPECT_EQ(JugadorBajoRaton, 4);
  EXPECT_EQ(FichaBajoRaton, 0);
  HallaJugadorYFicha(static_cast<vb::Integer>(hueco.x()), static_cast<vb::Integer>(hueco.y()), vb::False);
  EXPECT_EQ(FichaBajoRaton, 1);
  // A seat that takes no part is no seat.
  EstadoDelJugador(4) = 2;
  HallaJugadorYFicha(static_cast<vb::Integer>(hueco.x()), static_cast<vb::Integer>(hueco.y()), vb::False);
  EXPECT_EQ(JugadorBajoRaton, 0);
}

TEST_F(RatonMesa, AClickOnAPlayableTileEndsTheLocalWait) {
  EsperaJugadorLocal = vb::True;
  hazClic(enFicha(3));
  hazClic(enFicha(1), Qt::RightButton);
  EXPECT_EQ(FichaPulsada, vb::False);
  EXPECT_EQ(EsperaJugadorLocal, vb::True);
  // The options pop-up it opened is put away before the tile is clicked.
  ASSERT_TRUE(Mesa().Pic_SelOpciones.visible());
  Mesa().Pic_SelOpciones.setVisible(false);
  hazClic(enFicha(1));
  EXPECT_EQ(FichaPulsada, vb::True);
  EXPECT_EQ(FichaElegida, 1);
  EXPECT_EQ(EsperaJugadorLocal, vb::False);
  EXPECT_FALSE(Mesa().Pic_BotContinuar.visible());
}

// North moves, played by hand: its hand lies flat along the top edge.
TEST_F(RatonMesa, TheEnlargedTileShowsOnceAndAReleaseOnItPlaysTheTile) {
  ControlDelJuego(4) = 2;
  ControlDelJuego(2) = 1;
  JugadorEnTurno = 2;
  Manos(2, 2, 3) = 1;
  ExtremosCarro(1) = 2;
  ExtremosCarro(2) = 6;
  ASSERT_FALSE(ManoDePie(2));
  const auto enNorteFicha = [](int s) {
    return QPoint(ManoNorteInicio + (s - 1) * PasoMano(2) + 12, ManoNorteBorde - 10);
  };
  ZoomSobreFichasPequenas = vb::True;
  EsperaJugadorLocal = vb::True;
  VentanaMesa& mesa = Mesa();
  mueve(enNorteFicha(6));  // 3-3: does not fit, still enlarged
  EXPECT_EQ(CursorActual, 23);
  EXPECT_TRUE(mesa.Pic_Mover.visible());
  EXPECT_EQ(FichaAmpliada, 6);
  EXPECT_EQ(mesa.Pic_Mover.left(), ManoNorteInicio + 5 * PasoMano(2));
  EXPECT_EQ(mesa.Pic_Mover.top(), 0);
  EXPECT_EQ(mesa.Pic_Mover.width(), 50);
  EXPECT_EQ(mesa.Pic_Mover.height(), 97);
  mueve(lejos());  // away from the hand the copy goes
  EXPECT_FALSE(mesa.Pic_Mover.visible());
  EXPECT_EQ(FichaAmpliada, 0);
  mueve(enNorteFicha(2));  // a played tile is never enlarged
  EXPECT_FALSE(mesa.Pic_Mover.visible());
  mueve(enNorteFicha(1));
  EXPECT_EQ(CursorActual, 22);
  ASSERT_TRUE(mesa.Pic_Mover.visible());
  // The press and release land on the copy that covers the small tile.
  const QPoint p = enNorteFicha(1);
  raton(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
  raton(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(FichaPulsada, vb::True);
  EXPECT_EQ(FichaElegida, 1);
  EXPECT_FALSE(mesa.Pic_Mover.visible());
  EXPECT_EQ(FichaAmpliada, 1);  // not drawn again until the pointer leaves the slot
}

TEST_F(RatonMesa, TheRightButtonOffersTheEntriesOfWhereItIsPressed) {
  struct Caso {
    const char* que;
    bool partida, mano, espera, red;
    std::function<QPoint()> donde;
    bool mostrado;  // the pop-up laid out for the entries, even for none
    std::vector<int> activas;
  };
  const Caso casos[] = {
      {"no match, no hand", false, false, false, false, lejos, true, {}},
      {"no match, face-up hand", false, false, false, false, enNorte, true, {}},
      {"waiting, away from the hands", true, true, true, false, lejos, true, {1, 2}},
      {"waiting, a face-up hand", true, true, true, false, enNorte, true, {3, 4, 5, 6}},
      {"network match", true, true, true, true, enNorte, true, {3, 4, 5}},
      {"a computer seat to move", true, true, false, false, enNorte, false, {}},
  };
  for (const Caso& c : casos) {
    platform::PictureBox& pop = Mesa().Pic_SelOpciones;
    pop.setVisible(false);
    pop.resize(1, 1);
    for (int i = 1; i <= 10; ++i) OpcionMenuActiva(i) = vb::False;
    PartidaEnCurso = c.partida ? vb::True : vb::False;
    ManoEnCurso = c.mano ? vb::True : vb::False;
    EsperaJugadorLocal = c.espera ? vb::True : vb::False;
    JugarEnRed = c.red ? vb::True : vb::False;
    hazClic(c.donde(), Qt::RightButton);
    std::vector<int> activas;
    for (int i = 1; i <= 10; ++i)
      if (OpcionMenuActiva(i)) activas.push_back(i);
    EXPECT_EQ(activas, c.activas) << c.que;
    EXPECT_EQ(pop.height() != 1, c.mostrado) << c.que;
    if (c.mostrado) EXPECT_EQ(pop.height(), 18 * static_cast<int>(activas.size()) + 4) << c.que;
    EXPECT_EQ(pop.visible(), !activas.empty()) << c.que;
  }
}

}  // namespace
