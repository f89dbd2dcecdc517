// The owner-drawn controls driven by real mouse events through a small host
// window wired as the game's dialogs wire them, on a clock that tests move.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMouseEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "clock.h"
#include "controles.h"
#include "controls.h"
#include "controls_state.h"
#include "cursores.h"
#include "events.h"
#include "form.h"
#include "game_state.h"
#include "hojas.h"
#include "kit_state.h"
#include "opciones.h"
#include "plazo.h"
#include "recursos.h"
#include "settings.h"
#include "sonidos.h"
#include "textos.h"

namespace {

using platform::Color;
using platform::PictureBox;
using platform::Surface;

// Mouse events go to the window, which hands them to the control under the
// pointer or to the one that holds the press.
QMouseEvent* eventoRaton(QWidget* w, QEvent::Type tipo, QPoint p, Qt::MouseButton boton, Qt::MouseButtons pulsados) {
  // Builds the event in window coordinates, since it is delivered to the top-level window rather
  // than to w. The caller owns the returned event.
  QWidget* ventana = w->window();
  // Example: a point (5, 5) on a control placed at (10, 10) in the window becomes (15, 15).
  const QPointF en = w->mapTo(ventana, p);
  return new QMouseEvent(tipo, en, en, ventana->mapToGlobal(en), boton, pulsados, Qt::NoModifier);
}
void raton(QWidget* w, QEvent::Type tipo, QPoint p, Qt::MouseButton boton, Qt::MouseButtons pulsados) {
  // sendEvent is synchronous, so the unique_ptr can free the event as soon as delivery returns.
  std::unique_ptr<QMouseEvent> e(eventoRaton(w, tipo, p, boton, pulsados));
  // Sending to the QWindow handle makes Qt route the event as if it came from the platform:
  // hit-testing picks the widget, and a held press keeps its grabber.
  QCoreApplication::sendEvent(w->window()->windowHandle(), e.get());
}
void mueve(QWidget* w, QPoint p, Qt::MouseButtons pulsados = Qt::NoButton) {
  raton(w, QEvent::MouseMove, p, Qt::NoButton, pulsados);
}
// The press reports LeftButton as both the changing button and the held state. The release below
// reports NoButton held, because the button is up by then.
void pulsa(QWidget* w, QPoint p) { raton(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
void suelta(QWidget* w, QPoint p) { raton(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
// Queued for the next time the program processes window events.
void sueltaLuego(QWidget* w, QPoint p) {
  // postEvent takes ownership of the heap event. The event is only delivered when the program next
  // processes events, for example inside a control's own wait loop while a press handler is still
  // running.
  QCoreApplication::postEvent(w->window()->windowHandle(),
                              eventoRaton(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton));
}

// Runs events until done() or a generous limit, so a fault fails instead of hanging.
bool hasta(const std::function<bool()>& hecho) {
  // QDeadlineTimer runs on Qt's own clock, not on the msClock hook, so this limit is in real time
  // even while the fixture's clock is frozen.
  const QDeadlineTimer plazo(prueba::kPlazoMs);
  while (!hecho() && !plazo.hasExpired()) platform::waitForEvents(10);
  // Checks once more so that a condition met on the last wait still counts when the deadline has
  // also passed.
  return hecho();
}

// Hears the sounds by id, without a device.
class Oido final : public SalidaAudio {
 public:
  // Maps every bundled sound's bytes to its id once, so each played WAV is looked up in the map
  // instead of reread from the files.
  explicit Oido(std::vector<int>& oidos, std::function<void()>& alOir) : oidos_(oidos), alOir_(alOir) {
    InicializaRecursosKit();
    for (int id = 1; id <= 15; ++id) {
      // Ids are zero-padded to two digits, so id 6 reads ":/sounds/06.wav"; a file that fails to
      // open is simply left out of the map.
      QFile f(QStringLiteral(":/sounds/%1.wav").arg(id, 2, 10, QLatin1Char('0')));
      // If two files had identical bytes, the later id would overwrite the earlier one.
      if (f.open(QIODevice::ReadOnly)) porContenido_[f.readAll()] = id;
    }
  }
  void detiene() override {}
  void reproduce(const QByteArray& wav) override {
    // Unknown bytes are recorded as -1, so a test comparing against expected ids fails instead of
    // skipping the sound.
    oidos_.push_back(porContenido_.count(wav) ? porContenido_.at(wav) : -1);
    // The hook runs after the sound is recorded, inside the control's own code. This lets a test
    // move or release the mouse in the middle of a held step.
    if (alOir_) alOir_();
  }

 private:
  // Keyed by the full WAV contents; QByteArray's operator< gives the ordering std::map needs.
  std::map<QByteArray, int> porContenido_;
  std::vector<int>& oidos_;
  // A reference to the fixture's function, so a test can set the hook after the output is
  // installed.
  std::function<void()>& alOir_;
};

class Controles : public ::testing::Test {
 protected:
  // Runs once for the whole suite; every pixel comparison below reads Pic_BmpContr from these
  // sheets.
  static void SetUpTestSuite() { ASSERT_TRUE(CargaHojasMesa()); }

  void SetUp() override {
    // Reset comes first; the globals assigned after it would otherwise be overwritten.
    ReiniciaEstado();
    NumeroJugadores = 4;
    FichasPorJugador = 7;
    ModoDeJuego = 1;
    InicializaTextos();
    Velocidad = 50;
    Sonido = vb::True;
    platform::setMsClockForTests([this] { return reloj_; });
    // A sleep of 0 or less still moves the clock 1 ms, so polling loops that sleep 0 advance and
    // eventually end. Only sleeps move reloj_, so no test waits in real time.
    platform::setSleepForTests([this](int ms) { reloj_ += ms > 0 ? ms : 1; });
    // The output holds references to oidos_ and alOir_, which live as long as the fixture.
    FijaSalidaAudio(std::make_unique<Oido>(oidos_, alOir_));
    ventana_.setClientSize(400, 200);
    ventana_.show();
    // Mouse and keyboard routing depend on the window being active; hasta gives up after the
    // real-time limit.
    ASSERT_TRUE(hasta([this] { return ventana_.isActiveWindow(); }));
  }

  void TearDown() override {
    // Unloads the window before the hooks are cleared, so anything that runs while the window
    // closes still sees the fake clock and audio.
    ventana_.unload();
    FijaSalidaAudio(nullptr);
    // Null hooks leave the platform on its own clock and sleep for whatever runs next.
    platform::setMsClockForTests(nullptr);
    platform::setSleepForTests(nullptr);
  }

  PictureBox& control(int ancho, int alto) {
    // Parented to the window, which owns it. Every control sits at (10, 10), so tests that build
    // several delete each one before making the next.
    auto* p = new PictureBox(&ventana_);
    p->move(10, 10, ancho, alto);
    p->show();
    return *p;
  }

  // Milliseconds the clock moved while f ran.
  int tarda(const std::function<void()>& f) {
    const std::int32_t antes = reloj_;
    f();
    // Example: a pressed button with sound moves reloj_ from 1000 to about 1249, giving 249.
    return reloj_ - antes;
  }

  std::int32_t reloj_ = 1000;
  std::vector<int> oidos_;
  std::function<void()> alOir_;
  platform::Form ventana_;
};

// Pixels of the surface in `r` that differ from the sheet cell at `celda`.
int distintosDe(const Surface& s, QRect r, QPoint celda) {
  int n = 0;
  // The origin of r lines up with celda: surface (r.x, r.y) is compared with sheet (celda.x,
  // celda.y), and so on pixel by pixel.
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x)
      if (s.point(r.x() + x, r.y() + y) != Pic_BmpContr.point(celda.x() + x, celda.y() + y)) ++n;
  return n;
}

// ---------------------------------------------------------------- switch

TEST_F(Controles, ClickOnSwitchTogglesItsSettingAndLight) {
  PictureBox& pic = control(200, 23);
  // The handler stands in for the dialog's: sound, flip the setting, redraw. The click position is
  // ignored, so the whole control toggles.
  pic.onMouseDown = [&](int, int, int, int) {
    ReproduceSonido(0, SonidoPulsar);
    ZoomSobreFichasPequenas = vb::toBool(!ZoomSobreFichasPequenas);
    DibujaBuleano(pic, 59, ZoomSobreFichasPequenas);
  };
  // After the reset the setting is off, so the light is expected to match the dark cell.
  DibujaBuleano(pic, 59, ZoomSobreFichasPequenas);
  EXPECT_EQ(distintosDe(pic.surface(), QRect(4, 3, 17, 17), {102, 24}), 0);  // dark light
  EXPECT_EQ(pic.pointer(), 21);
  // Kept to prove below that toggling repaints only the light.
  const Surface apagado = pic.surface();

  pulsa(&pic, {100, 10});
  suelta(&pic, {100, 10});
  EXPECT_EQ(ZoomSobreFichasPequenas, vb::True);
  EXPECT_EQ(distintosDe(pic.surface(), QRect(4, 3, 17, 17), {120, 24}), 0);  // bright light
  // the caption stays where it was
  int captionCambiada = 0;
  // Columns 24 and up hold the caption, to the right of the 17-pixel light that starts at x 4.
  for (int y = 0; y < 23; ++y)
    for (int x = 24; x < 200; ++x) captionCambiada += pic.surface().point(x, y) != apagado.point(x, y);
  EXPECT_EQ(captionCambiada, 0);
  // SonidoPulsar is heard as sound id 6.
  EXPECT_EQ(oidos_, std::vector<int>{6});

  // A click on the light itself toggles back, just as a click on the caption did.
  pulsa(&pic, {5, 5});
  suelta(&pic, {5, 5});
  EXPECT_EQ(ZoomSobreFichasPequenas, vb::False);
  EXPECT_EQ(distintosDe(pic.surface(), QRect(4, 3, 17, 17), {102, 24}), 0);
}

// ---------------------------------------------------------------- push button

TEST_F(Controles, PushButtonBarStretchesToItsWidth) {
  // Id 0 has no caption, so the bar shows bare.
  for (const int w : {100, 131, 300}) {
    PictureBox& pic = control(w, 23);
    for (const int fila : {46, 70}) {
      // Row 46 of the sheet is the raised bar and row 70 the pressed one. With id 0 and no sound,
      // nothing but the bar is drawn.
      DibujaPulsador(pic, 0, fila == 70 ? vb::True : vb::False, 0, 0);
      int malos = 0;
      for (int x = 0; x < w; ++x) {
        // The last two pixels come from sheet columns 129 and 130. When the control is wider than
        // 131, every column from 27 to w-3 repeats sheet column 127; otherwise x maps to the same
        // column. Example for w 300: x 20 → 20, x 150 → 127, x 298 → 129, x 299 → 130.
        const int columna = x >= w - 2 ? 129 + (x - (w - 2)) : (x >= 27 && w > 131 ? 127 : x);
        malos += distintosDe(pic.surface(), QRect(x, 0, 1, 23), {columna, fila});
      }
      EXPECT_EQ(malos, 0) << "width " << w << ", row " << fila;
    }
    // Deleted so the next width's control is not stacked on this one.
    delete &pic;
  }
}

TEST_F(Controles, CaptionLettersStandApartByAGapKeptWithinZeroToSix) {
  struct Caso { int ancho; const char* texto; int hueco; };
  // The three cases reach the widest gap (6), a middle one (3) and none (0) when the text barely
  // fits.
  for (const Caso c : {Caso{300, "Opciones", 6}, {88, "Opciones", 3}, {40, "Conclusiones", 0}}) {
    Surface s(c.ancho, 23, 0xC0C0C0), esperado(c.ancho, 23, 0xC0C0C0);
    const QString texto = QString::fromUtf8(c.texto);
    EscribeTextoEspaciado(s, texto);
    // the same letters printed one by one at the places the gap gives
    double t = 0;
    for (const QChar ch : texto) t += esperado.textWidth(ch);
    // Centres the spaced text and moves one pixel left. Example: with t glyph pixels for
    // "Opciones" (8 letters) at gap 3, x0 = trunc((88 - t - 21) / 2) - 1.
    const double x0 = std::trunc((c.ancho - t - (texto.size() - 1) * c.hueco) / 2) - 1;
    for (int pasada = 0; pasada <= 1; ++pasada) {
      // Two passes: the white text first, then the same letters in red one pixel right and down,
      // drawn over it.
      esperado.foreColor = pasada == 0 ? 0xFFFFFF : 0xFF0000;
      double x = x0;
      for (const QChar ch : texto) {
        esperado.currentX = x + pasada;
        esperado.currentY = 4 + pasada;
        esperado.print(ch);
        x += esperado.textWidth(ch) + c.hueco;
      }
    }
    int malos = 0;
    for (int y = 0; y < 23; ++y)
      for (int x = 0; x < c.ancho; ++x) malos += s.point(x, y) != esperado.point(x, y);
    EXPECT_EQ(malos, 0) << c.texto << " in " << c.ancho;
  }
}

TEST_F(Controles, PressedButtonSoundsAndStaysInView) {
  PictureBox& pic = control(131, 23);
  // The times assume Velocidad 50, set in SetUp.
  struct Caso { vb::Boolean pulsado; vb::Integer conSonido; std::vector<int> sonidos; int minMs, maxMs; };
  // Sounds 6 (39 ms) and 7 (48 ms) are waited for; the pressed look for 210 ms.
  for (const Caso& c : {Caso{vb::True, 1, {6}, 249, 251}, Caso{vb::True, 0, {}, 210, 211},
                        Caso{vb::False, 1, {7}, 47, 48}, Caso{vb::False, 0, {}, 0, 0}}) {
    oidos_.clear();
    const int ms = tarda([&] { DibujaPulsador(pic, 72, c.pulsado, c.conSonido, 0); });
    EXPECT_EQ(oidos_, c.sonidos) << c.pulsado << "/" << c.conSonido;
    EXPECT_GE(ms, c.minMs) << c.pulsado << "/" << c.conSonido;
    EXPECT_LE(ms, c.maxMs) << c.pulsado << "/" << c.conSonido;
  }
  // At Velocidad 100 the pressed-look pause drops to at most the 1 ms a zero sleep costs.
  Velocidad = 100;
  EXPECT_LE(tarda([&] { DibujaPulsador(pic, 72, vb::True, 0, 0); }), 1);
}

TEST_F(Controles, PressOnPushButtonShowsItPressedDuringItsAction) {
  PictureBox& pic = control(88, 23);
  int acciones = 0;
  pic.onMouseDown = [&](int, int, int, int) {
    // Mirrors a dialog's action: show the button pressed with its sound, act, then raise it with
    // the release sound.
    DibujaPulsador(pic, 71, vb::True, 1, 0);
    ++acciones;
    // The leftmost three columns are enough to tell sheet row 70 (pressed) from row 46 (raised).
    EXPECT_EQ(distintosDe(pic.surface(), QRect(0, 0, 3, 23), {0, 70}), 0);
    DibujaPulsador(pic, 71, vb::False, 1, 0);
  };
  DibujaPulsador(pic, 71, vb::False, 0, 0);
  // Drawing with conSonido 0 plays nothing.
  EXPECT_TRUE(oidos_.empty());
  pulsa(&pic, {40, 10});
  suelta(&pic, {40, 10});
  EXPECT_EQ(acciones, 1);
  // Press sound 6 and then release sound 7, in that order, from the single click.
  EXPECT_EQ(oidos_, (std::vector<int>{6, 7}));
  EXPECT_EQ(distintosDe(pic.surface(), QRect(0, 0, 3, 23), {0, 46}), 0);
  EXPECT_EQ(pic.pointer(), 21);
}

// ---------------------------------------------------------------- selector

// Wired as the dialogs wire their selectors.
void conectaSelector(PictureBox& pic, vb::Integer id, vb::Integer& valor) {
  // Each call replaces both handlers, so the press handler always points at the valor most
  // recently passed in.
  pic.onMouseMove = [&pic](int, int, int x, int y) { CompruebaRatonSelector(pic, x, y); };
  pic.onMouseDown = [&pic, id, &valor](int, int, int x, int y) {
    // The bounds match the key's 29 by 20 pixel cell at (4, 14); a press anywhere else on the
    // control does nothing.
    if (x >= 4 && x <= 33 && y >= 14 && y <= 34) PulsaSelector(pic, id, valor);
  };
}

TEST_F(Controles, SelectorPressCyclesThroughItsValuesAndWraps) {
  PictureBox& pic = control(148, 38);
  struct Caso { vb::Integer modo, id, desde; std::vector<int> valores; };
  // Each case cycles past its last value back to 1. Selector 2 has two values; selector 17 has
  // three in mode 2 and five in mode 1.
  for (const Caso& c : {Caso{1, 2, 2, {1, 2, 1}}, Caso{2, 17, 1, {2, 3, 1}}, Caso{1, 17, 1, {2, 3, 4, 5, 1}}}) {
    ModoDeJuego = c.modo;
    // Reloaded after the mode changes, since the number of values a selector offers depends on it.
    CargaTextosOpciones();
    vb::Integer valor = c.desde;
    conectaSelector(pic, c.id, valor);
    DibujaSelector(pic, c.id, valor);
    std::vector<int> vistos;
    for (size_t i = 0; i < c.valores.size(); ++i) {
      pulsa(&pic, {15, 20});
      suelta(&pic, {15, 20});
      vistos.push_back(valor);
    }
    EXPECT_EQ(vistos, c.valores) << "selector " << c.id << ", mode " << c.modo;
    // TextoTrabajo holds the text last drawn, which must be the current value's text without
    // padding.
    EXPECT_EQ(TextoTrabajo, TextosOpciones(c.id, valor).trimmed());
  }
  // a press beside the key changes nothing
  vb::Integer valor = 1;
  conectaSelector(pic, 2, valor);
  // x 60 is outside the key's 4 to 33 range.
  pulsa(&pic, {60, 20});
  suelta(&pic, {60, 20});
  EXPECT_EQ(valor, 1);
}

TEST_F(Controles, SelectorPressShowsTheKeyDownWithItsSoundsAndPause) {
  PictureBox& pic = control(148, 38);
  vb::Integer valor = 1;
  DibujaSelector(pic, 2, valor);
  const int ms = tarda([&] { PulsaSelector(pic, 2, valor); });
  EXPECT_EQ(oidos_, (std::vector<int>{6, 7}));
  // Sound 6 (39 ms), a 280 ms pause with the key down, then sound 7 (48 ms), giving 367. The test
  // allows 365 to 368.
  EXPECT_GE(ms, 39 + 280 + 48 - 2);
  EXPECT_LE(ms, 39 + 280 + 48 + 1);
  EXPECT_EQ(distintosDe(pic.surface(), QRect(4, 14, 29, 20), {0, 24}), 0);  // up again
}

TEST_F(Controles, SelectorCentresItsValueOnTheBar) {
  struct Caso { int ancho; vb::Integer valor; bool desborda; };
  // The control widths 148 and 250 leave the value room; at 60 the text is wider than the bar.
  for (const Caso c : {Caso{148, 1, false}, {250, 2, false}, {60, 2, true}}) {
    PictureBox& pic = control(c.ancho, 38);
    DibujaSelector(pic, 2, c.valor);
    const Surface conTexto = pic.surface();
    if (!c.desborda) {
      EXPECT_EQ(distintosDe(conTexto, QRect(4, 14, 29, 20), {0, 24}), 0);
      // Columns 35 to 39 are the start of the bar, from sheet cell (60, 24).
      EXPECT_EQ(distintosDe(conTexto, QRect(35, 14, 5, 20), {60, 24}), 0);
    }
    DibujaVisorSelector(pic);
    // The empty bar repeats sheet column 64 from x 40 up to width-5. The column at width-4 must
    // differ, as the end of the bar.
    for (int x = 40; x <= c.ancho - 5; ++x) ASSERT_EQ(distintosDe(pic.surface(), QRect(x, 14, 1, 20), {64, 24}), 0) << x;
    EXPECT_NE(distintosDe(pic.surface(), QRect(c.ancho - 4, 14, 1, 20), {64, 24}), 0);
    // the ink of the value is what the empty bar wipes
    int izquierda = 1000, derecha = -1;
    for (int y = 14; y < 34; ++y)
      for (int x = 35; x <= c.ancho - 5; ++x)
        if (conTexto.point(x, y) != pic.surface().point(x, y)) {
          izquierda = std::min(izquierda, x);
          derecha = std::max(derecha, x);
        }
    // Example: for width 148 the centre is 35 + 111 / 2 = 90.5; for width 250 it is 141.5.
    const double centro = 35 + (c.ancho - 37) / 2.0;
    if (c.desborda) {
      EXPECT_LE(izquierda, 36);
      // In the overflowing case the ink runs from the start of the bar to within one pixel of its
      // end.
      EXPECT_GE(derecha, c.ancho - 6);
    } else {
      EXPECT_NEAR((izquierda + derecha) / 2.0, centro, 2.0) << c.ancho;
    }
    delete &pic;
  }
}

TEST_F(Controles, SelectorHoverLoadsEachPointerOnce) {
  PictureBox& pic = control(148, 38);
  vb::Integer valor = 1;
  conectaSelector(pic, 2, valor);
  DibujaSelector(pic, 2, valor);
  mueve(&pic, {20, 20});
  EXPECT_EQ(pic.pointer(), 21);
  // Over the key both the control's pointer and the global CursorActual become 21.
  EXPECT_EQ(CursorActual, 21);
  mueve(&pic, {34, 20});  // onto the bar
  EXPECT_EQ(pic.pointer(), 0);
  EXPECT_EQ(CursorActual, 0);
  // A sentinel: if the next move set the pointer again, CursorActual would go back to 0.
  CursorActual = 99;
  mueve(&pic, {80, 20});  // further over the bar: nothing is set again
  EXPECT_EQ(CursorActual, 99);
}

// ---------------------------------------------------------------- spin box

struct Spin {
  PictureBox* pic;
  // Owned by pic, which the window owns in turn.
  platform::TextBox* tex;
};

class SpinBoxes : public Controles {
 protected:
  // A spin box over an Integer setting, wired as the rules dialog wires its own.
  Spin spin(vb::Integer id, vb::Integer& ajuste) {
    PictureBox& pic = control(250, 29);
    // Placed provisionally; DibujaSpin resizes and moves it, as the next test shows.
    auto* tex = new platform::TextBox(&pic);
    tex->move(0, 5, 30, 19);
    tex->show();
    pic.onMouseMove = [&pic](int, int, int x, int y) { CompruebaRatonSpin(pic, x, y); };
    pic.onMouseDown = [&pic, tex, id, &ajuste](int, int, int x, int y) {
      // Presses away from the arrows are ignored; y then tells PulsaSpin which arrow was hit.
      if (!EnFlechasSpin(pic, static_cast<vb::Integer>(x), static_cast<vb::Integer>(y))) return;
      // v is only a local copy; the tests read the global setting itself to see what PulsaSpin
      // stored.
      float v = ajuste;
      PulsaSpin(pic, *tex, id, v, static_cast<vb::Integer>(y));
    };
    // Clearing RepeticionSpin on release is what ends a held arrow's repeat.
    pic.onMouseUp = [](int, int, int, int) { RepeticionSpin = vb::False; };
    DibujaSpin(pic, *tex, id, ajuste);
    return {&pic, tex};
  }
  // kArriba hits the upper arrow, kAbajo the lower one, and kFuera a point off both arrows.
  static constexpr QPoint kArriba{236, 8}, kAbajo{236, 20}, kFuera{100, 15};
};

TEST_F(SpinBoxes, DrawnWithArrowsAndASizedTextBox) {
  struct Caso { vb::Integer id; int ancho; };
  TantosDeLaPartida = 30;
  for (const Caso c : {Caso{81, 33}, {82, 26}, {83, 26}, {84, 33}}) {
    PictureBox& pic = control(250, 29);
    platform::TextBox tex(&pic);
    DibujaSpin(pic, tex, c.id, 30);
    // The unlit arrows occupy x 228 to 244, y 4 to 24, matching sheet cell (66, 24).
    EXPECT_EQ(distintosDe(pic.surface(), QRect(228, 4, 17, 21), {66, 24}), 0) << c.id;
    EXPECT_EQ(tex.width(), c.ancho) << c.id;
    // The box stands right-aligned 25 pixels short of the edge: left 192 for width 33 and 199 for
    // width 26.
    EXPECT_EQ(QPoint(tex.left(), tex.top()), QPoint(250 - c.ancho - 25, 5)) << c.id;
    EXPECT_EQ(tex.text(), QStringLiteral("30")) << c.id;
  }
}

TEST_F(SpinBoxes, ClickOnUpperArrowStepsOnceAndStores) {
  TantosDeLaPartida = 30;
  const Spin s = spin(81, TantosDeLaPartida);
  // Hovering first sets the pointer, just as a real approach to the arrow would.
  mueve(s.pic, kArriba);
  EXPECT_EQ(CursorActual, 21);
  // Queued before the press, so the release is delivered while the press handler processes events.
  // The hold therefore ends after one step of 5.
  sueltaLuego(s.pic, kArriba);
  pulsa(s.pic, kArriba);
  EXPECT_EQ(TantosDeLaPartida, 35);
  EXPECT_EQ(s.tex->text(), QStringLiteral("35"));
  // Each step plays sound 4 once.
  EXPECT_EQ(oidos_, std::vector<int>{4});
  EXPECT_EQ(distintosDe(s.pic->surface(), QRect(228, 4, 17, 21), {66, 24}), 0);  // unlit again
}

TEST_F(SpinBoxes, HeldArrowRepeatsUpToItsLimitAndStopsThere) {
  TantosDeLaPartida = 30;
  const Spin s = spin(81, TantosDeLaPartida);
  mueve(s.pic, kArriba);
  pulsa(s.pic, kArriba);
  // With no release, the repeat runs all the way up to the limit of 995. The fake clock advances
  // at each sleep, so this takes no real time.
  EXPECT_EQ(TantosDeLaPartida, 995);
  EXPECT_EQ(s.tex->text(), QStringLiteral("995"));
  // One sound per step: (995 - 30) / 5 = 193.
  EXPECT_EQ(oidos_.size(), size_t((995 - 30) / 5));
  EXPECT_EQ(RepeticionSpin, vb::True);  // until the release clears it
  suelta(s.pic, kArriba);
  EXPECT_EQ(RepeticionSpin, vb::False);
}

TEST_F(SpinBoxes, LowerArrowAtTheMinimumOnlyStoresAgain) {
  FichasPorJugador = 7;  // the minimum; storing a tile count redraws the reserve box
  int guardados = 0;
  // The hook counts stores of the tile count; it is cleared before the checks so no later test
  // calls into this frame's locals.
  RedibujaSpinRemanentes = [&] { ++guardados; };
  const Spin s = spin(82, FichasPorJugador);
  mueve(s.pic, kAbajo);
  sueltaLuego(s.pic, kAbajo);
  pulsa(s.pic, kAbajo);
  RedibujaSpinRemanentes = nullptr;
  EXPECT_EQ(FichasPorJugador, 7);
  EXPECT_EQ(guardados, 1);
  // No step is taken at the minimum, so no sound plays.
  EXPECT_TRUE(oidos_.empty());
  EXPECT_EQ(s.tex->text(), QStringLiteral("7"));
}

TEST_F(SpinBoxes, MovingOffTheArrowsStopsTheStepsAtOnce) {
  TantosDeLaPartida = 500;
  const Spin s = spin(81, TantosDeLaPartida);
  // Runs inside the first step: the pointer leaves the arrows with the button still held.
  alOir_ = [&] { mueve(s.pic, kFuera, Qt::LeftButton); };  // during the first step
  mueve(s.pic, kAbajo);
  pulsa(s.pic, kAbajo);
  // Exactly one step down, from 500 to 495, before the move stops the repeat.
  EXPECT_EQ(TantosDeLaPartida, 495);
  EXPECT_EQ(RepeticionSpin, vb::False);
  EXPECT_EQ(CursorActual, 0);
  EXPECT_EQ(s.pic->pointer(), 0);
  // Completes the press so that no button is left held for teardown.
  suelta(s.pic, kFuera);
}

TEST_F(SpinBoxes, WithoutLimitsTheValueRunsPastThem) {
  TantosDeLaPartida = 990;
  RangosParametros(81).SinLimites = 1;
  const Spin s = spin(81, TantosDeLaPartida);
  alOir_ = [&] {
    // Queued during the third step, so the hold ends after three steps: 995, 1000, 1005.
    if (oidos_.size() == 3) sueltaLuego(s.pic, kArriba);
  };
  mueve(s.pic, kArriba);
  pulsa(s.pic, kArriba);
  // 1005 is past the 995 at which the previous test stopped.
  EXPECT_EQ(TantosDeLaPartida, 1005);
  EXPECT_EQ(s.tex->text(), QStringLiteral("1005"));
}

TEST_F(SpinBoxes, ATypedValueIsBroughtWithinTheLimitsWhenTheBoxIsLeft) {
  struct Caso { vb::Integer id; const char* tecleado; const char* mostrado; int guardado; };
  // Each case records what the box shows and what is stored once focus leaves. For example, 2000
  // in box 84 becomes 190, and both 3 and 7 in box 81 end at 5.
  const Caso casos[] = {
      {84, "2000", "190", 190}, {81, "3", "5", 5},        {81, "7", "5", 5},    {83, "abc", "ABC", 0},
      {81, "010", "010", 10},   {81, "15.4", "15.4", 15}, {81, "12.5", "10", 10}, {84, "150.4", "150", 150},
  };
  // A dialog of its own, laid out before it shows, as the rules dialog is.
  platform::Form dialogo;
  dialogo.setClientSize(300, 150);
  PictureBox pic(&dialogo);
  pic.move(10, 10, 250, 29);
  auto* tex = new platform::TextBox(&pic);
  // A second box to take the focus, so tex loses focus and its validation runs.
  auto* otra = new platform::TextBox(&dialogo);
  // Placed at x 192 with width 33, where DibujaSpin puts a 33-pixel box.
  tex->move(192, 5, 33, 19);
  otra->move(10, 100, 50, 19);
  dialogo.show();
  ASSERT_TRUE(hasta([&] { return dialogo.isActiveWindow(); }));
  for (const Caso& c : casos) {
    // Captures this case's id, since the handler is replaced for each case.
    tex->onLostFocus = [tex, id = c.id] { ValidaTextoSpin(*tex, id); };
    tex->setText(QString());
    tex->setFocus();
    // Focus changes arrive through the event loop, so the test waits for the editor to actually
    // hold focus.
    ASSERT_TRUE(hasta([&] { return tex->editorWidget()->hasFocus(); }));
    for (const QChar ch : QString::fromLatin1(c.tecleado)) {
      // Letters map to Key_A onward and digits to Key_0 onward. Anything else becomes Key_Period,
      // which in this table is only ".".
      const int tecla = ch.isLetter() ? Qt::Key_A + (ch.toUpper().unicode() - 'A')
                        : ch.isDigit() ? Qt::Key_0 + (ch.unicode() - '0') : Qt::Key_Period;
      QKeyEvent abajo(QEvent::KeyPress, tecla, Qt::NoModifier, QString(ch));
      // Sent to the window so Qt delivers the key to the focused editor.
      QCoreApplication::sendEvent(dialogo.windowHandle(), &abajo);
      QKeyEvent arriba(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(ch));
      QCoreApplication::sendEvent(dialogo.windowHandle(), &arriba);
    }
    // Checks the keys arrived before testing the validation.
    ASSERT_EQ(tex->text(), QString::fromLatin1(c.tecleado));
    otra->setFocus();
    ASSERT_TRUE(hasta([&] { return otra->editorWidget()->hasFocus(); }));
    EXPECT_EQ(tex->text(), QString::fromLatin1(c.mostrado)) << c.tecleado;
    // Chooses which global the box's id stores into; the remaining id, 84, stores into
    // AnchoImpresion.
    const int guardado = c.id == 81 ? TantosDeLaPartida : c.id == 83 ? RemanentesEnMonton : AnchoImpresion;
    EXPECT_EQ(guardado, c.guardado) << c.tecleado;
  }
}

// ---------------------------------------------------------------- slider

class Sliders : public Controles {
 protected:
  // A slider over `valor`, wired as the personalisation dialog wires its sliders.
  PictureBox& slider(vb::Integer& valor) {
    PictureBox& pic = control(131, 43);
    pic.onMouseDown = [&pic, &valor](int, int, int x, int y) {
      // Only a press on the thumb at the current value starts a drag. The press x is kept as the
      // starting point the drag's moves are measured from.
      if (!EnMandoPotenciometro(valor, static_cast<vb::Integer>(x), static_cast<vb::Integer>(y))) return;
      ArrastreInicioX = static_cast<vb::Integer>(x);
      PoneCursor(pic, 26);
    };
    pic.onMouseMove = [&pic, &valor](int, int, int x, int y) { MuevePotenciometro(pic, valor, x, y); };
    // Any release puts the normal pointer back, whether or not a drag was running.
    pic.onMouseUp = [&pic](int, int, int, int) { PoneCursor(pic, 0); };
    DibujaPotenciometro(pic, 95, valor);
    return pic;
  }
};

// The thumb spans x from left to left + 12 with its needle in the middle.
void esperaMando(const Surface& s, int izquierda) {
  EXPECT_EQ(s.point(izquierda, 17), 0xFFFFFF) << izquierda;
  EXPECT_EQ(s.point(izquierda + 12, 20), 0x808080) << izquierda;
  EXPECT_EQ(s.point(izquierda + 3, 35), 0x808080) << izquierda;
  // The needle is a single column at left + 6, solid from y 18 to 33.
  for (int y = 18; y <= 33; ++y) EXPECT_EQ(s.point(izquierda + 6, y), 0x0000FF) << izquierda << "," << y;
}

TEST_F(Sliders, ThumbStandsAtItsValuePlusEight) {
  for (const vb::Integer v : {0, 37, 100}) {
    vb::Integer valor = v;
    PictureBox& pic = slider(valor);
    EXPECT_EQ(distintosDe(pic.surface(), QRect(5, 15, 121, 2), {0, 0}), 0);  // the scale above the thumb
    // Example: value 37 puts the thumb's left edge at 45, and value 100 at 108.
    esperaMando(pic.surface(), v + 8);
    delete &pic;
  }
}

TEST_F(Sliders, DragFollowsTheMouseAndRedrawsOnlyTheTwoThumbs) {
  vb::Integer valor = 50;
  PictureBox& pic = slider(valor);
  // The thumb for 50 spans x 58 to 70, so x 64 is on its needle; hovering shows pointer 27, and
  // the press switches it to 26.
  mueve(&pic, {64, 25});
  EXPECT_EQ(CursorActual, 27);
  EXPECT_EQ(pic.pointer(), 27);
  pulsa(&pic, {64, 25});
  EXPECT_EQ(CursorActual, 26);
  const Surface antes = pic.surface();
  mueve(&pic, {44, 25}, Qt::LeftButton);
  // The drag moved 20 pixels left, so the value falls by 20 from 50 to 30 and the thumb's left
  // edge moves from 58 to 38.
  EXPECT_EQ(valor, 30);
  EXPECT_EQ(CursorActual, 26);
  esperaMando(pic.surface(), 38);
  // The old thumb's place is restored from sheet cell (53, 2).
  EXPECT_EQ(distintosDe(pic.surface(), QRect(58, 17, 13, 19), {53, 2}), 0);  // the scale is back
  int fuera = 0;
  // Everything outside the old and new thumb rectangles must be unchanged from before the drag.
  for (int y = 0; y < 43; ++y)
    for (int x = 0; x < 131; ++x)
      if (!QRect(38, 17, 13, 19).contains(x, y) && !QRect(58, 17, 13, 19).contains(x, y))
        fuera += pic.surface().point(x, y) != antes.point(x, y);
  EXPECT_EQ(fuera, 0);
  suelta(&pic, {44, 25});
  EXPECT_EQ(CursorActual, 0);
  EXPECT_EQ(valor, 30);
}

TEST_F(Sliders, DragPastTheEndStopsAtTheLimitAndEnds) {
  vb::Integer valor = 90;
  PictureBox& pic = slider(valor);
  mueve(&pic, {104, 25});
  pulsa(&pic, {104, 25});
  // From 90, a drag of 30 pixels would reach 120; the value is held at 100 instead.
  mueve(&pic, {134, 25}, Qt::LeftButton);
  EXPECT_EQ(valor, 100);
  EXPECT_EQ(CursorActual, 0);  // the pointer left the thumb: no longer dragging
  esperaMando(pic.surface(), 108);
  // Once the drag has ended, moving back over the scale changes nothing.
  mueve(&pic, {100, 25}, Qt::LeftButton);
  EXPECT_EQ(valor, 100);
  suelta(&pic, {100, 25});
  delete &pic;

  vb::Integer otro = 5;
  PictureBox& izquierda = slider(otro);
  mueve(&izquierda, {19, 25});
  pulsa(&izquierda, {19, 25});
  // From 5, a drag 17 pixels left would go below zero; the value is held at 0, the lower limit.
  mueve(&izquierda, {2, 25}, Qt::LeftButton);
  EXPECT_EQ(otro, 0);
  EXPECT_EQ(CursorActual, 0);
}

}  // namespace
