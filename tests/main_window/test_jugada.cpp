// Carrying out a play on the table window: how the tile is turned to its end
// (the lead by seat, equal ends by the side rule), the pointing hand over a
// tile the user did not click, the candidate a clicked tile takes, a pass,
// and the end choice answered with real clicks on its arrows.

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "animacion_state.h"
#include "carro.h"
#include "disposicion_manos.h"
#include "dibujo_manos.h"
#include "eleccion_extremo.h"
#include "hooks.h"
#include "kit_pruebas.h"
#include "layout_state.h"
#include "mesa_prueba.h"
#include "partidas_ejemplo.h"
#include "movimiento.h"
#include "muestra_jugada.h"
#include "refresca_mesa.h"
#include "records_state.h"
#include "table_state.h"

namespace {

using prueba::Tabla;

// Builds a press followed by a release at the widget's centre, mapped into table-window
// coordinates, and sends both to the window handle so the click reaches the widget the way a real
// one would. The press carries the left button in the held-buttons set. The release carries none,
// since the button is up by then.
void clic(QWidget& control) {
  VentanaMesa& mesa = Mesa();
  const QPointF p = QPointF(control.mapTo(&mesa, control.rect().center()));
  for (auto [tipo, botones] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                               std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)}}) {
    QMouseEvent e(tipo, p, p, mesa.mapToGlobal(p), Qt::LeftButton, botones, Qt::NoModifier);
    QCoreApplication::sendEvent(mesa.windowHandle(), &e);
  }
}

// Puts tile A-B in slot 1 of seat p, in hand.
void enMano(int p, int a, int b) {
  Manos(p, 1, 1) = static_cast<vb::Integer>(a);
  Manos(p, 1, 2) = static_cast<vb::Integer>(b);
  // A zero here marks the tile as still in hand; after a play the lead test expects this column to
  // read 1.
  Manos(p, 1, 3) = 0;
}

// The next play, by seat p, laid as the match loop lays it.
void Juega(int p, int a, int b, int lado, bool pulsada = false) {
  // The play number is advanced first, so the move lands in Jugadas(NumeroJugada): the lead is
  // read back as Jugadas(1), the next play as Jugadas(2), and so on. A pass is laid as 9-9 on side
  // 9.
  NumeroJugada = static_cast<vb::Integer>(NumeroJugada + 1);
  JugadorEnTurno = static_cast<vb::Integer>(p);
  FichaPulsada = vb::toBool(pulsada);
  RealizaMovimiento({JugadorEnTurno, static_cast<vb::Integer>(a), static_cast<vb::Integer>(b),
                     static_cast<vb::Integer>(lado)});
}

// Each test starts from a shown table and a fresh seven-tile deal. Seat 4 has control value 1 and
// the other seats have 2. Sleeps and sounds are captured instead of taking real time or playing.
class Jugada_ : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InicializaTextos(); }
  void SetUp() override {
    prueba::PreparaMesa();
    VentanaMesa& mesa = Mesa();
    mesa.show();
    // Pumps events a few times so the newly shown window can process them before anything is drawn
    // or read back.
    for (int i = 0; i < 5; ++i) platform::waitForEvents(5);
    FichasVisiblesYaJugadas = 1;
    ejemplo::Reparte({1, 2, 3, 4}, 7, 17);
    for (int p = 1; p <= 4; ++p) ControlDelJuego(p) = p == 4 ? 1 : 2;
    // At every sleep the test clock records whether the moving tile is visible and appends
    // "espera" to the same list the audio writes to. That keeps waits and sounds in one ordered
    // record. It then runs the test's own hook, if one is set.
    reloj_ = std::make_unique<prueba::RelojDePrueba>([this] {
      instantes.push_back(Mesa().Ima_Mover.visible());
      notas.push_back("espera");
      if (alDormir) alDormir();
    });
    FijaSalidaAudio(std::make_unique<SalidaEscucha>(notas));
    Hooks.DibujaGrabadora = [] {};  // a recorder panel that can be drawn
    Hooks.SenalaJugada = SenalaJugada;
    Hooks.MuestraJugada = MuestraJugada;
  }
  void TearDown() override {
    ReiniciaHooks();
    reloj_.reset();
    FijaSalidaAudio(nullptr);
    VentanaMesa& mesa = Mesa();
    // The recorder panel and both arrows are hidden here so the next test does not start with them
    // left visible.
    mesa.Pic_Grabadora.setVisible(false);
    mesa.Ima_FlechaDer.setVisible(false);
    mesa.Ima_FlechaIzq.setVisible(false);
    mesa.hide();
    ReiniciaEstado();
  }

  // Lays the lead A-B of seat p as the match loop does.
  void Salida(int p, int a, int b) {
    // The lead always goes on side 1.
    enMano(p, a, b);
    Juega(p, a, b, 1);
  }

  std::vector<bool> instantes;  // at each sleep: whether the moving tile showed
  std::vector<std::string> notas;
  std::function<void()> alDormir;

 private:
  std::unique_ptr<prueba::RelojDePrueba> reloj_;
};

TEST_F(Jugada_, TheLeadIsTurnedBySeatAndLandsOnTheTable) {
  struct Caso {
    int jugador, a, b;   // as the loop settles it
    int A, B;            // as recorded
    int fin1, fin2;      // the open ends after it
    bool red;
  };
  // Seats 1 and 2 record 5-2 as 2-5, leaving ends 5 and 2; seats 3 and 4 record 2-5 as 5-2,
  // leaving ends 2 and 5. The double 4-4 is recorded unchanged, and seat 4's case is the one
  // played over the network.
  const Caso casos[] = {
      {1, 5, 2, 2, 5, 5, 2, false}, {2, 5, 2, 2, 5, 5, 2, false}, {3, 2, 5, 5, 2, 2, 5, false},
      {4, 2, 5, 5, 2, 2, 5, true},  {2, 4, 4, 4, 4, 4, 4, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.jugador);
    ejemplo::Reparte({1, 2, 3, 4}, 7, 17);
    JugarEnRed = vb::toBool(c.red);
    Mesa().Pic_Grabadora.setVisible(false);
    // Hands are redrawn before the play, so each case starts from a drawn table rather than the
    // previous case's leftovers.
    for (vb::Integer p = 1; p <= 4; ++p) DibujaMano(p);
    Salida(c.jugador, c.a, c.b);

    const Jugada& j = Jugadas(1);
    EXPECT_EQ(j.ValorA, c.A);
    EXPECT_EQ(j.ValorB, c.B);
    EXPECT_EQ(j.Lado, 1);
    EXPECT_EQ(ExtremosCarro(1), c.fin1);
    EXPECT_EQ(ExtremosCarro(2), c.fin2);
    EXPECT_EQ(Manos(c.jugador, 1, 3), 1);
    const RectanguloCarro& r = RectangulosCarro(1);
    // The rectangle recorded for the lead is compared with the bare cloth; if it matched the
    // cloth, the tile was not drawn there.
    EXPECT_FALSE(prueba::ComoTapiz(QRect(r.X, r.Y, r.Ancho, r.Alto))) << "the tile lies on the line";
    EXPECT_FALSE(Mesa().Ima_Mover.visible());
    EXPECT_EQ(Mesa().Pic_Grabadora.visible(), !c.red) << "the recorder panel shows outside network play";
  }
}

TEST_F(Jugada_, ARecorderPanelThatNothingDrawsStaysHidden) {
  // With no drawing hook, the panel must stay hidden both after a play and after a full table
  // refresh.
  Hooks.DibujaGrabadora = nullptr;
  Mesa().Pic_Grabadora.setVisible(false);
  Salida(1, 5, 2);
  EXPECT_FALSE(Mesa().Pic_Grabadora.visible()) << "a blank box would cover the corner of the table";
  RefrescaMesa();
  EXPECT_FALSE(Mesa().Pic_Grabadora.visible());
}

TEST_F(Jugada_, ATileOnTwoEqualEndsGoesToTheSideTheRulesGive) {
  struct Caso {
    int jugada;    // the play that meets two equal ends
    bool pase;     // play 2 was a pass
    int rama1, rama2;
    int jugador, lado;
  };
  // The lead 4-4 leaves both ends at 4, and 4-1 then meets two equal ends. Where the rows set
  // branch counts, counts of 3 and 3 send seat 2's tile to end 2, while counts of 2 and 3 send it
  // to end 1.
  const Caso casos[] = {
      {2, false, 0, 0, 1, 1}, {2, false, 0, 0, 2, 2}, {2, false, 0, 0, 3, 2}, {2, false, 0, 0, 4, 1},
      {3, true, 0, 0, 1, 2},  {3, true, 0, 0, 2, 2},  {3, true, 0, 0, 3, 1},  {3, true, 0, 0, 4, 1},
      {9, true, 3, 3, 2, 2},  {9, true, 2, 3, 2, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.jugada) + " by seat " + std::to_string(c.jugador));
    ejemplo::Reparte({1, 2, 3, 4}, 7, 17);
    Salida(1, 4, 4);
    // Passes fill the plays between the lead and the tested one. For k = 2 the pass is made by
    // seat 3, and so on around the table.
    for (int k = 2; k < c.jugada; ++k) ejemplo::Juega(k % 4 + 1, 9, 9, 9);
    if (c.jugada > 3) {
      FichasRama(1) = static_cast<vb::Integer>(c.rama1);
      FichasRama(2) = static_cast<vb::Integer>(c.rama2);
    }
    enMano(c.jugador, 4, 1);
    Juega(c.jugador, 4, 1, 1);
    EXPECT_EQ(Jugadas(c.jugada).Lado, c.lado);
    EXPECT_EQ(Jugadas(c.jugada).ValorA, 4);
    // The chosen end now shows 1; the other still shows the lead's 4.
    EXPECT_EQ(ExtremosCarro(c.lado), 1);
    EXPECT_EQ(ExtremosCarro(3 - c.lado), 4);
  }
}

TEST_F(Jugada_, FaceAIsTurnedToMeetItsEndAndAClickedTileTakesTheLastMatchingCandidate) {
  Salida(1, 3, 5);  // end 1 shows 5, end 2 shows 3
  // The computer's list: 6-5 twice among others.
  const int lista[][2] = {{5, 6}, {3, 1}, {5, 6}, {3, 6}};
  // Entries 1 and 3 are both 5-6, so a clicked 6-5 matches two candidates. The choice moves from 4
  // to 3, the later of the two.
  NumeroJugadasPosibles = 4;
  for (int c = 1; c <= 4; ++c) {
    JugadasPosibles(c, 1) = static_cast<vb::Integer>(lista[c - 1][0]);
    JugadasPosibles(c, 2) = static_cast<vb::Integer>(lista[c - 1][1]);
  }
  JugadaElegida = 4;
  enMano(2, 6, 5);
  Juega(2, 6, 5, 1, true);
  // Laid on end 1, which shows 5, the tile is recorded as 5-6 so face A meets the 5, and end 1
  // then shows 6.
  EXPECT_EQ(Jugadas(2).ValorA, 5);
  EXPECT_EQ(Jugadas(2).ValorB, 6);
  EXPECT_EQ(ExtremosCarro(1), 6);
  EXPECT_EQ(JugadaElegida, 3);

  // A tile the computer did not list leaves the choice as it was.
  enMano(3, 2, 3);
  Juega(3, 2, 3, 2, true);
  // On end 2, which shows 3, 2-3 is turned to 3-2, so end 2 becomes 2.
  EXPECT_EQ(Jugadas(3).ValorA, 3);
  EXPECT_EQ(ExtremosCarro(2), 2);
  EXPECT_EQ(JugadaElegida, 3);
}

TEST_F(Jugada_, APassIsRecordedAndAppliedWithoutLayoutOrAnimation) {
  Salida(1, 6, 6);
  instantes.clear();
  const RectanguloCarro antes = RectangulosCarro(2);
  Mesa().Pic_Grabadora.setVisible(false);
  // A pass uses side 9 with the placeholder 9-9 tile.
  Juega(2, 9, 9, 9);
  EXPECT_EQ(Jugadas(2).Lado, 9);
  EXPECT_EQ(Jugadas(2).Jugador, 2);
  // The rectangle for play 2 is left exactly as it was, so a pass lays out nothing.
  EXPECT_EQ(RectangulosCarro(2), antes);
  EXPECT_TRUE(instantes.empty()) << "nothing waits, nothing travels";
  EXPECT_FALSE(Mesa().Pic_Grabadora.visible());
}

TEST_F(Jugada_, ATileNotClickedIsPointedAtThreeTimesBeforeItMoves) {
  // Within each case the pointer image's area is snapshotted before the play, and at every sleep
  // the test notes whether that area differs from the snapshot.
  IndicadorDePensada = vb::True;
  for (const bool pulsada : {false, true}) {
    SCOPED_TRACE(pulsada);
    ejemplo::Reparte({1, 2, 3, 4}, 7, 17);
    // The seat is left with two tiles, and the tile being played sits in slot 1, where the
    // indicator is placed.
    FichasDelJugador(2) = 2;
    for (vb::Integer p = 1; p <= 4; ++p) DibujaMano(p);
    enMano(2, 5, 1);
    DibujaMano(2);
    JugadorEnTurno = 2;
    HallaPosicionIndicador(1);
    const QRect icono(PosicionIndicadorX, PosicionIndicadorY, 32, 32);
    const QImage mano = Tabla().image().copy(icono);
    std::vector<bool> senalada;
    alDormir = [&] { senalada.push_back(Tabla().image().copy(icono) != mano); };
    instantes.clear();
    Juega(2, 5, 1, 1, pulsada);

    // Counts the sleeps before the moving tile first shows.
    std::size_t antes = 0;
    while (antes < instantes.size() && !instantes[antes]) ++antes;
    if (pulsada) {
      EXPECT_EQ(antes, 1u) << "straight to the 30 ms before the flight";
      EXPECT_FALSE(senalada[0]);
    } else {
      // An unclicked tile waits seven sleeps before its flight. In the first six, the hand
      // alternates shown and hidden, giving three pointings.
      ASSERT_EQ(antes, 7u);
      EXPECT_EQ(std::vector<bool>(senalada.begin(), senalada.begin() + 6),
                (std::vector<bool>{true, false, true, false, true, false}));
    }
  }
}

// ---------------------------------------------------------------- the end choice

TEST_F(Jugada_, ArrowsSitBesideTheirEndsAndPointBackAtThem) {
  struct Caso {
    int sentido;
    QPoint esquina;
  };
  // Both ends sit at (300, 250). The right arrow's corner is offset by (-34, +7) for direction 1,
  // (+9, -34) for 2, (+2, +7) for 3 and (+9, +2) for 4.
  const Caso casos[] = {{1, {300 - 34, 250 + 7}}, {2, {300 + 9, 250 - 34}}, {3, {302, 257}}, {4, {309, 252}}};
  VentanaMesa& mesa = Mesa();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sentido);
    // The second branch takes the next direction around, so 4 wraps to 1.
    const int otro = c.sentido % 4 + 1;
    SentidoRama(1) = static_cast<vb::Integer>(c.sentido);
    SentidoRama(2) = static_cast<vb::Integer>(otro);
    ExtremoRamaX(1) = ExtremoRamaX(2) = 300;
    ExtremoRamaY(1) = ExtremoRamaY(2) = 250;
    ColocaFlechasExtremos();
    EXPECT_EQ(mesa.Ima_FlechaDer.geometry(), QRect(c.esquina, QSize(32, 32)));
    EXPECT_EQ(mesa.Ima_FlechaDer.picture(), mesa.Ima_Flechas(c.sentido).picture());
    EXPECT_EQ(mesa.Ima_FlechaIzq.picture(), mesa.Ima_Flechas(otro).picture());
    // Placing the arrows sets their position and image but does not show them.
    EXPECT_FALSE(mesa.Ima_FlechaDer.visible());
  }
  EXPECT_NE(mesa.Ima_Flechas(1).picture(), mesa.Ima_Flechas(3).picture());
  EXPECT_TRUE(mesa.Ima_Flechas(2).picture().hasAlphaChannel());
}

TEST_F(Jugada_, ATileFittingBothEndsWaitsForAnArrowAndGoesWhereItWasClicked) {
  VentanaMesa& mesa = Mesa();
  // Sound is switched on so the ticks can be counted in the notes; the sentinel 22 in CursorActual
  // checks that the wait never stores its pointer there.
  Sonido = vb::True;
  AnalisisMaximizada = vb::True;
  for (const int lado : {1, 2}) {
    SCOPED_TRACE(lado);
    // 6-6; 6-5 goes to end 2 (seat 2 right after the lead); 6-3 to end 1:
    // the ends show 3 and 5, and 5-3 fits both.
    ejemplo::Reparte({1, 2, 3, 4}, 7, 17);
    Salida(1, 6, 6);
    enMano(2, 6, 5);
    Juega(2, 6, 5, 1);
    enMano(3, 6, 3);
    Juega(3, 6, 3, 1);
    ASSERT_EQ(ExtremosCarro(1), 3);
    ASSERT_EQ(ExtremosCarro(2), 5);
    enMano(4, 5, 3);
    JugadorEnTurno = 4;
    notas.clear();
    CursorActual = 22;

    bool mostradas = false;
    int puntero = -1;
    platform::ImageBox& flecha = lado == 1 ? mesa.Ima_FlechaDer : mesa.Ima_FlechaIzq;
    // The analysis window starts over the whole table, arrows and all.
    mesa.Pic_Analisis.move(0, 0, 2000, 2000);
    QRect analisis, derecha, izquierda;
    QObject dueno;
    // The zero-delay timer fires inside the wait's event loop: it captures the state while the
    // choice is pending, then clicks an arrow. It is tied to a local object so it cannot outlive
    // this iteration.
    QTimer::singleShot(0, &dueno, [&] {
      mostradas = mesa.Ima_FlechaDer.visible() && mesa.Ima_FlechaIzq.visible();
      puntero = mesa.pointer();
      analisis = mesa.Pic_Analisis.geometry();
      derecha = mesa.Ima_FlechaDer.geometry();
      izquierda = mesa.Ima_FlechaIzq.geometry();
      clic(flecha);
    });
    // The right arrow answers end 1 and the left arrow answers end 2.
    const vb::Integer elegido = EsperaEleccionExtremo();

    EXPECT_TRUE(mostradas);
    EXPECT_EQ(puntero, 0);
    EXPECT_EQ(elegido, lado);
    EXPECT_FALSE(EsperaExtremo);
    EXPECT_FALSE(mesa.Ima_FlechaDer.visible() || mesa.Ima_FlechaIzq.visible());
    EXPECT_EQ(mesa.pointer(), 11);
    EXPECT_EQ(CursorActual, 22) << "the pointer is set directly";
    EXPECT_EQ(std::count(notas.begin(), notas.end(), "play 4"), 2) << "two ticks";
    // Placed anew while the arrows show, clear of both.
    EXPECT_EQ(analisis, QRect(AnalisisIzquierda, AnalisisArriba, AnalisisAncho, AnalisisAlto));
    EXPECT_FALSE(analisis.isEmpty());
    EXPECT_FALSE(analisis.intersects(derecha) || analisis.intersects(izquierda));

    Juega(4, 5, 3, elegido, true);
    EXPECT_EQ(Jugadas(4).Lado, lado);
    // On end 1, which shows 3, the tile becomes 3-5 and both ends then show 5. On end 2, which
    // shows 5, it becomes 5-3 and both ends show 3.
    EXPECT_EQ(Jugadas(4).ValorA, lado == 1 ? 3 : 5);
    EXPECT_EQ(ExtremosCarro(1), lado == 1 ? 5 : 3);
    EXPECT_EQ(ExtremosCarro(2), lado == 1 ? 5 : 3);
  }
}

TEST_F(Jugada_, AnArrowClickedWithNoChoicePendingChangesNothing) {
  VentanaMesa& mesa = Mesa();
  // The arrow is shown with no choice pending; the click must leave EsperaExtremo false.
  mesa.Ima_FlechaIzq.move(200, 200);
  mesa.Ima_FlechaIzq.setPicture(mesa.Ima_Flechas(1).picture());
  mesa.Ima_FlechaIzq.setVisible(true);
  clic(mesa.Ima_FlechaIzq);
  EXPECT_FALSE(EsperaExtremo);
  // A wait ended from elsewhere answers end 1: the stray click chose nothing.
  SentidoRama(1) = 1;
  SentidoRama(2) = 3;
  ExtremoRamaX(1) = 300;
  ExtremoRamaX(2) = 500;
  ExtremoRamaY(1) = ExtremoRamaY(2) = 300;
  QObject dueno;
  // Clearing the flag from a timer ends the wait without a click, and the wait then answers 1.
  QTimer::singleShot(0, &dueno, [] { EsperaExtremo = vb::False; });
  EXPECT_EQ(EsperaEleccionExtremo(), 1);
  QTimer::singleShot(0, &dueno, [&] { clic(mesa.Ima_FlechaIzq); });
  EXPECT_EQ(EsperaEleccionExtremo(), 2) << "the same click chooses while the choice waits";
  EXPECT_FALSE(EsperaExtremo);
}

}  // namespace
