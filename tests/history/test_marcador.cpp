// The scoreboard: its pages and page buttons (real mouse events), the score
// pad's target and columns, the report and its paper, and buttons 5 and 6 of
// the table's bar opening the scoreboard and the statistics through the
// program's own wiring.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "botonera.h"
#include "conexiones.h"
#include "conexiones_historia.h"
#include "controles.h"
#include "estadis.h"
#include "game_state.h"
#include "hojas.h"
#include "hooks.h"
#include "kit_pruebas.h"
#include "kit_state.h"
#include "lectura_texto.h"
#include "marcador.h"
#include "mesa_prueba.h"
#include "plazo.h"
#include "settings.h"
#include "table_state.h"
#include "tiles.h"

namespace {

// F1 pressed and released on a window or control.
void PulsaF1(QWidget& w) {
  // Both events go through sendEvent, so they are delivered synchronously and any help handler has
  // already run when this returns.
  QKeyEvent abajo(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &abajo);
  QKeyEvent arriba(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &arriba);
}

using lectura::Cuenta;
using lectura::CuentaTinta;

// The ink colour that the pixel counts below look for on the pad and the report.
constexpr platform::Color kAzul = platform::rgb(0, 0, 255);
// Compared directly against Surface::point in the report tests.
constexpr platform::Color kNegro = 0;

// Input goes through the window, as the window system delivers it.
void Raton(QWidget& control, QEvent::Type tipo, QPoint en, Qt::MouseButton boton, Qt::MouseButtons botones) {
  // The point is mapped from the control to its top-level window and sent to that window's
  // QWindow, so Qt's own dispatch picks the widget under the point, as with real input, rather
  // than the event being handed straight to the control.
  QWidget* top = control.window();
  const QPointF p = QPointF(control.mapTo(top, en));
  QMouseEvent e(tipo, p, p, top->mapToGlobal(p), boton, botones, Qt::NoModifier);
  QCoreApplication::sendEvent(top->windowHandle(), &e);
}
// A move with no button held, used to hover over a spot and then read the pointer or tooltip it
// sets.
void Pasa(QWidget& c, QPoint en) { Raton(c, QEvent::MouseMove, en, Qt::NoButton, Qt::NoButton); }
// Press and release at the same point; the release carries NoButton as the held state because the
// left button is up by then.
void Pulsa(QWidget& c, QPoint en) {
  Raton(c, QEvent::MouseButtonPress, en, Qt::LeftButton, Qt::LeftButton);
  Raton(c, QEvent::MouseButtonRelease, en, Qt::LeftButton, Qt::NoButton);
}
// Clicks the middle of the control's own rectangle.
void Pulsa(QWidget& c) { Pulsa(c, c.rect().center()); }

// The centre of page button k of the strip.
QPoint Boton(int k) { return {12 + 29 * (k - 1), 12}; }

// A match of four seats in pairs, target 100, with `manos` hands finished:
// hand h led by seat (h - 1) mod 4 + 1, won by the seat after it, 10 + h points.
void Partida(int manos, int modo = 1) {
  // The state is reset first so that nothing from an earlier case or test leaks in. For example,
  // with manos = 5, hand 5 gets Salida (5-1)%4+1 = 1, Ganador 5%4+1 = 2 and 15 points.
  ReiniciaEstado();
  Sonido = vb::False;
  Velocidad = 100;
  AsignaParejas();
  IncrementoTurno = 1;
  ModoDeJuego = static_cast<vb::Integer>(modo);
  TantosDeLaPartida = 100;
  SistemaDeAnotacion = 2;
  ParejaQueSeAnotaLosTantos = 1;
  const char* nombres[5] = {"", "Marta", "Pedro", "Lucia", "Usted"};
  for (int p = 1; p <= 4; ++p) {
    NombresJugadores(p) = QString::fromLatin1(nombres[p]);
    EstadoDelJugador(p) = 1;
  }
  NumeroJugadores = 4;
  SalidaPrimeraMano = 1;
  for (int h = 1; h <= manos; ++h) {
    ResumenMano& r = ResumenesManos(h);
    r.Salida = static_cast<vb::Integer>((h - 1) % 4 + 1);
    r.Ganador = static_cast<vb::Integer>(h % 4 + 1);
    // The winning pair comes from the seat's pair as set up by AsignaParejas above.
    r.ParejaGanadora = ParejaJugador(r.Ganador);
    r.Puntos = static_cast<vb::Integer>(10 + h);
  }
  // With no hand in progress, every one of the `manos` hands counts as finished.
  NumeroMano = static_cast<vb::Integer>(manos);
  ManoEnCurso = vb::False;
  PartidaEnCurso = vb::True;
}

// The sheets are loaded once for the whole suite. Each test opens its own scoreboard through Abre
// and inspects what it drew.
class Marcador : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(CargaHojasMesa()); }
  void TearDown() override {
    // The window is destroyed before the shared state is reset, so it never outlives the data it
    // shows.
    m.reset();
    ReiniciaEstado();
  }
  // Tests that only inspect the drawn page use load(); tests that send mouse input show the
  // window, because Raton delivers events through the window.
  marcador& Abre(bool mostrar = false) {
    m = std::make_unique<marcador>();
    if (mostrar)
      m->show();
    else
      m->load();
    return *m;
  }
  const platform::Surface& Hoja() const { return m->Pic_Puntos.surface(); }
  // Text pixels in the pad's row r of the page (1-based), between x1 and x2,
  // above the line the totals draw under the last row; the separators are left out.
  int EnFila(int r, int x1, int x2) const {
    // Row r covers y from 68+15r to 68+15r+13, e.g. 83..96 for r = 1. The x range is clipped into
    // four spans that skip x = 55, 130 and 205. For x1 = 0 and x2 = 60 only [0,54] and [56,60] are
    // counted, since the later spans have a > b.
    int n = 0;
    for (auto [a, b] : {std::pair{x1, std::min(x2, 54)}, {std::max(x1, 56), std::min(x2, 129)},
                        {std::max(x1, 131), std::min(x2, 204)}, {std::max(x1, 206), x2}})
      if (a <= b) n += CuentaTinta(Hoja(), a, 68 + 15 * r, b, 68 + 15 * r + 13, kAzul);
    return n;
  }
  // Hovers over button k of the strip and returns the pointer the strip sets there. The cases
  // compare it against 12 for refused buttons and 21 for accepted ones.
  int Punteros(int k) {
    Pasa(m->Pic_BotAdeAtr, Boton(k));
    return m->Pic_BotAdeAtr.pointer();
  }
  std::unique_ptr<marcador> m;
};

TEST_F(Marcador, PagesOfEighteenHandsOpenOnTheLast) {
  // Each case gives the hand count, the first and last hand listed on the opening page, and the
  // pointer expected over buttons 1 to 4.
  struct Caso {
    int manos, primera, ultima;
    int punteros[4];
  } casos[] = {
      {0, 1, 0, {12, 12, 12, 12}},
      {18, 1, 18, {12, 12, 12, 12}},
      {19, 19, 19, {21, 21, 12, 12}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.manos);
    Partida(c.manos);
    marcador& v = Abre(true);
    EXPECT_EQ(v.PrimeraMano, c.primera);
    EXPECT_EQ(v.UltimaMano, c.ultima);
    EXPECT_EQ(EnFila(1, 0, 289) > 0, c.ultima > 0);
    // Rows after the hands and one totals row must be blank: for 19 hands the page lists only hand
    // 19, so row 3 (19-19+3) is empty, and with 0 hands row 2 is.
    EXPECT_EQ(EnFila(c.ultima - c.primera + 3, 0, 289), 0) << "nothing after the last hand and the totals";
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(Punteros(k), c.punteros[k - 1]) << k;
      // Only refused buttons are clicked, to check that the page does not move.
      if (c.punteros[k - 1] != 12) continue;
      Pulsa(v.Pic_BotAdeAtr, Boton(k));
      EXPECT_EQ(v.PrimeraMano, c.primera) << "a refused button does nothing";
    }
    // (112,25) lies in the strip's bottom-right corner, past button 4 whose centre is x = 99, so
    // no button is under the pointer.
    Pasa(v.Pic_BotAdeAtr, {112, 25});
    EXPECT_EQ(v.Pic_BotAdeAtr.pointer(), 0);
    EXPECT_EQ(v.Pic_BotAdeAtr.toolTip(), QString());
  }
}

TEST_F(Marcador, TheButtonsMoveBetweenPagesAndTheTotalsShowOnlyOnTheLast) {
  Partida(19);
  marcador& v = Abre(true);
  // The last page: hand 19 alone, then the totals line 14 px lower.
  EXPECT_GT(EnFila(1, 0, 60), 0);
  // The line runs from x 140 to 274, so its full length is 274-140+1 = 135 pixels.
  EXPECT_EQ(Cuenta(Hoja(), 140, 97, 274, 97, kAzul), 135) << "the totals line";
  EXPECT_GT(CuentaTinta(Hoja(), 150, 99, 280, 112, kAzul), 0) << "the totals";

  EXPECT_EQ(Punteros(1), 21);
  EXPECT_EQ(v.Pic_BotAdeAtr.toolTip(), QStringLiteral(" Ir al principio "));
  Pulsa(v.Pic_BotAdeAtr, Boton(1));
  EXPECT_EQ(v.PrimeraMano, 1);
  EXPECT_EQ(v.UltimaMano, 18);
  EXPECT_GT(EnFila(18, 0, 60), 0);
  // On page 1 the totals line would come 14 px below row 18, at y = 68+270+14 = 352.
  EXPECT_EQ(Cuenta(Hoja(), 140, 68 + 15 * 18 + 14, 274, 68 + 15 * 18 + 14, kAzul), 0) << "no totals line on page 1";
  EXPECT_EQ(EnFila(19, 140, 289), 0) << "nor totals";

  EXPECT_EQ(Punteros(3), 21);
  EXPECT_EQ(v.Pic_BotAdeAtr.toolTip(), QStringLiteral(" Avanzar una página "));
  Pulsa(v.Pic_BotAdeAtr, Boton(3));
  EXPECT_EQ(v.PrimeraMano, 19);
  EXPECT_EQ(Punteros(2), 21);
  Pulsa(v.Pic_BotAdeAtr, Boton(2));
  EXPECT_EQ(v.PrimeraMano, 1);
  EXPECT_EQ(Punteros(4), 21);
  Pulsa(v.Pic_BotAdeAtr, Boton(4));
  EXPECT_EQ(v.PrimeraMano, 19);
  EXPECT_EQ(Cuenta(Hoja(), 140, 97, 274, 97, kAzul), 135);
  // The strip shows its released buttons again.
  platform::Surface tira(113, 26);
  platform::bitBlt(tira, 0, 0, 113, 26, Pic_BmpContr, 0, 94, platform::RasterOp::SrcCopy);
  EXPECT_EQ(v.Pic_BotAdeAtr.surface().image(), tira.image());
}

// Each hand's points stand in the column of the pair credited with them,
// in units or as points and tens.
TEST_F(Marcador, PointsInTheCreditedPairsColumn) {
  // Per the cases, the points land in the first column exactly when the pair that scores (seAnota)
  // is the winning pair.
  struct Caso {
    int seAnota, ganadora, sistema;
    bool nosotros;
  } casos[] = {
      {1, 1, 2, true}, {1, 2, 2, false}, {2, 1, 2, false}, {2, 2, 2, true},
      {1, 1, 1, true}, {1, 2, 1, false}, {2, 1, 1, false}, {2, 2, 1, true},
  };
  for (const Caso& c : casos) {
    // The trace packs the case into three digits, e.g. 212 for seAnota 2, ganadora 1, sistema 2.
    SCOPED_TRACE(c.seAnota * 100 + c.ganadora * 10 + c.sistema);
    Partida(1);
    ParejaQueSeAnotaLosTantos = static_cast<vb::Integer>(c.seAnota);
    SistemaDeAnotacion = static_cast<vb::Integer>(c.sistema);
    ResumenesManos(1).Ganador = static_cast<vb::Integer>(c.ganadora == 1 ? 2 : 1);
    ResumenesManos(1).ParejaGanadora = static_cast<vb::Integer>(c.ganadora);
    ResumenesManos(1).Puntos = 47;
    Abre();
    // The two pairs' columns are 80 px apart: the first starts at x 140, the other at 220.
    const int o = c.nosotros ? 0 : 80, otra = c.nosotros ? 80 : 0;
    EXPECT_EQ(EnFila(1, 140 + otra, 205 + otra), 0) << "nothing in the other column";
    // System 1 writes points and tens in two separate spans; system 2 writes one number that
    // leaves the first 18 px of the column blank.
    if (c.sistema == 1) {
      EXPECT_GT(EnFila(1, 142 + o, 164 + o), 0) << "the points";
      EXPECT_GT(EnFila(1, 173 + o, 200 + o), 0) << "the tens";
    } else {
      EXPECT_EQ(EnFila(1, 140 + o, 157 + o), 0);
      EXPECT_GT(EnFila(1, 158 + o, 185 + o), 0);
    }
  }
}

TEST_F(Marcador, ATiedHandHasNoPointsAndAllTiesNoTotals) {
  Partida(2);
  // Only the first member is given, so every later member of each summary is zero and no hand has
  // a winner or points.
  for (int h = 1; h <= 2; ++h) ResumenesManos(h) = {static_cast<vb::Integer>(h), 0, 0, 0};
  Abre();
  for (int r = 1; r <= 2; ++r) {
    EXPECT_GT(EnFila(r, 162, 250), 0) << "Mano empatada";
    EXPECT_EQ(EnFila(r, 251, 289), 0);
  }
  // With two rows, a totals line would sit at 68+30+14 = 112.
  EXPECT_EQ(Cuenta(Hoja(), 140, 68 + 30 + 14, 275, 68 + 30 + 14, kAzul), 0) << "no totals line";
  EXPECT_EQ(EnFila(3, 140, 289), 0) << "nor totals";
}

// The target in handwritten digits in the slot's squares; the word after it
// moves one square left for each digit fewer than three.
TEST_F(Marcador, TheTargetsDigitsAndTheWordAfterThem) {
  const QImage hoja = HojaMarcador().convertToFormat(QImage::Format_RGB32);
  const QImage numeros = NumerosMarcador().convertToFormat(QImage::Format_RGB32);
  // The word is cut from the blank sheet, 90x21 at (191,38), and is used to find where the pad
  // moved it.
  const QImage palabra = hoja.copy(191, 38, 90, 21);
  for (int tantos : {5, 30, 100, 995}) {
    SCOPED_TRACE(tantos);
    Partida(0);
    TantosDeLaPartida = static_cast<vb::Integer>(tantos);
    Abre();
    const QString t = QString::number(tantos);
    const QImage pad = Hoja().image().convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i < t.size(); ++i)
      EXPECT_EQ(pad.copy(146 + 15 * i, 38, 14, 14), numeros.copy(14 * t.at(i).digitValue(), 0, 14, 14)) << i;
    // k counts the missing digits: 5 gives k = 2, so the word starts at 191-30 = 161, while 100
    // and 995 give k = 0.
    const int k = 3 - static_cast<int>(t.size());
    EXPECT_EQ(pad.copy(191 - 15 * k, 38, 90, 21), palabra);
    // Nothing of the word is left behind it.
    EXPECT_EQ(pad.copy(281 - 15 * k, 38, 15 * k, 21), hoja.copy(176 - 15 * k, 38, 15 * k, 21)) << "plain squares";
  }
}

TEST_F(Marcador, AHandBeingDealtByHandIsNotListed) {
  Partida(3);
  RepartiendoManual = vb::True;
  Abre();
  // Three hands are recorded, but with a hand being dealt by hand only two are counted and listed.
  EXPECT_EQ(m->NumManos, 2);
  EXPECT_GT(EnFila(2, 0, 60), 0);
  EXPECT_EQ(EnFila(3, 0, 60), 0);
}

// ---- The individual report ----

TEST_F(Marcador, TheSeatWalkEndsAfterFourStepsWhateverItStartsFrom) {
  // Each case gives the start seat, the turn step, the seats marked as not taking part, and the
  // order expected back; e.g. from seat 2 with seat 2 inactive the walk yields 3, 4, 1.
  struct Caso {
    int inicio, incremento;
    std::vector<int> inactivos, orden;
  } casos[] = {
      {1, 1, {}, {1, 2, 3, 4}}, {3, -1, {}, {3, 2, 1, 4}}, {2, 1, {2}, {3, 4, 1}},
      {0, 1, {1}, {2, 3, 4}},   {0, -1, {}, {4, 3, 2, 1}}, {4, 1, {1, 3}, {4, 2}},
  };
  for (const Caso& c : casos) {
    // The trace encodes start*10+step, e.g. 29 for start 3 and step -1.
    SCOPED_TRACE(c.inicio * 10 + c.incremento);
    Partida(0);
    IncrementoTurno = static_cast<vb::Integer>(c.incremento);
    for (int p : c.inactivos) EstadoDelJugador(p) = 2;
    const std::vector<vb::Integer> orden = AsientosDesde(static_cast<vb::Integer>(c.inicio));
    EXPECT_EQ(std::vector<int>(orden.begin(), orden.end()), c.orden);
  }
}

TEST_F(Marcador, TheReportHasAColumnPerSeatTakingPart) {
  Partida(3, 2);
  EstadoDelJugador(2) = 2;
  SalidaPrimeraMano = 2;  // not a seat that takes part: the columns are 3, 4, 1
  ResumenesManos(1).Ganador = 3;
  ResumenesManos(2).Ganador = 1;
  ResumenesManos(3).Ganador = 2;  // a seat without a column shows no points
  Abre();
  const platform::Surface& p = m->Pic_Papel.surface();
  // Column k spans x 70k+86 to 70k+107 and hand h spans y from 41+15h; e.g. column 1 of hand 1 is
  // x 156..177, y 56..69. With columns 3, 4, 1, hand 1's winner (seat 3) fills column 1 and hand
  // 2's winner (seat 1) fills column 3.
  auto enColumna = [&](int h, int k) { return CuentaTinta(p, 70 * k + 86, 41 + 15 * h, 70 * k + 107, 41 + 15 * h + 13, kAzul); };
  EXPECT_GT(enColumna(1, 1), 0);
  EXPECT_GT(enColumna(2, 3), 0);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(enColumna(3, k), 0) << k;
  EXPECT_EQ(enColumna(1, 4), 0) << "three columns";
  EXPECT_EQ(m->Pic_Informe.pos(), QPoint(17, 3));
  EXPECT_EQ(m->clientWidth(), 483);
}

TEST_F(Marcador, AReportWithNoHandShowsItsHeadingAndAnEmptyFrame) {
  Partida(0, 2);
  Abre();
  const platform::Surface& p = m->Pic_Papel.surface();
  // The empty frame still closes: black at y 58, white just below it at 61, and white at 55 where
  // a heading rule would be.
  EXPECT_EQ(p.point(200, 58), kNegro) << "the frame's foot";
  EXPECT_EQ(p.point(200, 61), 0xFFFFFF);
  EXPECT_EQ(p.point(200, 55), 0xFFFFFF) << "no heading rule";
  EXPECT_GT(CuentaTinta(p, 140, 0, 310, 16, platform::rgb(255, 0, 0)), 100) << "the title in red";
  EXPECT_EQ(CuentaTinta(p, 26, 59, 413, 379, kAzul), 0);
}

TEST_F(Marcador, ThePaperSlidesUpAndEndsInPlace) {
  RelojFalso reloj;
  Partida(4, 2);
  Velocidad = 50;
  m = std::make_unique<marcador>();
  const std::int32_t antes = reloj.ahora;
  m->show();
  EXPECT_EQ(m->Pic_Papel.pos(), QPoint(5, 2));
  // The elapsed time is read from the fake clock, which bounds the number of waits the slide made.
  EXPECT_GE(reloj.ahora - antes, 127) << "a wait of 1 ms at each of 127 steps";
  EXPECT_LT(reloj.ahora - antes, 400);
}

// ---- Buttons 5 and 6 of the table's bar ----

template <class Ventana>
Ventana* EnPantalla() {
  // Returns the first visible top-level window of that class, or null when none is showing.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* v = qobject_cast<Ventana*>(w); v && v->isVisible()) return v;
  return nullptr;
}

class Barra : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Mesa().isLoaded()) Mesa().load();
    prueba::PreparaMesa();
    Mesa().show();
    // A few short event waits let the table's show settle before the hooks are wired.
    for (int i = 0; i < 3; ++i) platform::waitForEvents(5);
    ReiniciaHooks();
    ConectaHooksMesa();
    ConectaHooksHistoria();
  }
  void TearDown() override {
    ReiniciaHooksBotonera();
    ReiniciaHooks();
    ReiniciaEstado();
  }
  // Presses bar button k and, once window V is up, runs `mientras` on it.
  template <class Ventana>
  bool AbreConBoton(int k, const std::function<void(Ventana&)>& mientras) {
    // The zero-delay shot can only fire inside an event loop run by the press, so visto stays
    // false if no window opens. ASSERT_NE inside the lambda leaves only the lambda.
    bool visto = false;
    // Both owned by the watchdog, so neither fires after this call.
    QTimer red;
    QTimer::singleShot(0, &red, [&] {
      Ventana* v = EnPantalla<Ventana>();
      ASSERT_NE(v, nullptr);
      visto = true;
      mientras(*v);
    });
    red.setSingleShot(true);
    // If the window is still up when the time limit runs out, the test fails and the window is
    // unloaded so the press can return.
    QObject::connect(&red, &QTimer::timeout, [] {
      ADD_FAILURE() << "the window stayed open";
      if (Ventana* v = EnPantalla<Ventana>()) v->unload();
    });
    red.start(prueba::kPlazoMs);
    // The button is hovered before it is pressed, in the order real input gives.
    Pasa(Mesa().Pic_Boton(k), {24, 24});
    Pulsa(Mesa().Pic_Boton(k));
    return visto;
  }
};

TEST_F(Barra, Button6OpensTheScoreboard) {
  Partida(5);
  // A help handler must already be installed by the wiring before the test swaps in its own
  // recorder.
  ASSERT_TRUE(platform::onHelpKey) << "the wiring opens the help on F1";
  std::vector<int> temas;
  platform::onHelpKey = [&](QWidget*, int t) { temas.push_back(t); };
  EXPECT_TRUE(AbreConBoton<marcador>(6, [](marcador& v) {
    EXPECT_EQ(v.UltimaMano, 5);
    PulsaF1(v);
    PulsaF1(v.Pic_BotAdeAtr);
    Pulsa(v.Pic_BotSalir);
  }));
  // Salir closed the scoreboard, so none is left visible.
  EXPECT_EQ(EnPantalla<marcador>(), nullptr);
  EXPECT_EQ(temas, (std::vector<int>{2166, 2166})) << "the window and its controls carry its topic";
}

TEST_F(Barra, Button5OpensTheStatisticsOfTheHand) {
  Partida(1);
  ManoEnCurso = vb::True;
  NumeroMano = 2;
  NumeroJugada = 1;
  JugadorSalida = JugadorEnTurno = 4;
  FichasDelJugador(4) = 2;
  std::vector<int> temas;
  platform::onHelpKey = [&](QWidget*, int t) { temas.push_back(t); };
  EXPECT_TRUE(AbreConBoton<estadis>(5, [](estadis& v) {
    // The statistics window is expected at horizontal position 614 for this hand.
    EXPECT_EQ(v.PosX, 614);
    PulsaF1(v);
    EXPECT_TRUE(v.isVisible()) << "F1 types no character, so the window stays";
    Pulsa(v.Pic_BotSalir);
  }));
  EXPECT_EQ(EnPantalla<estadis>(), nullptr);
  // The single F1 press on the window records the statistics topic once.
  EXPECT_EQ(temas, (std::vector<int>{2161}));
}

}  // namespace
