/*
 * Drives the message box that MuestraMensaje shows by sending real window events, then checks its
 * layout, the answer it leaves in RespuestaMensaje, the sounds it plays and how it works with the
 * help window. MuestraMensaje returns only once the box closes, so each test runs its checks
 * through conCaja, from a zero-delay timer that fires inside that wait, with a watchdog that
 * closes any box left open. The Mensajes fixture resets shared state, sets the table size and
 * records audio calls in notas. TearDown clears the audio output and the main window so that later
 * tests start clean.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <tuple>
#include <string>
#include <vector>

#include "ayuda.h"
#include "game_state.h"
#include "kit_pruebas.h"
#include "kit_state.h"
#include "mensajes.h"
#include "plazo.h"
#include "settings.h"
#include "surface.h"

namespace {

using Notas = std::vector<std::string>;

// A hidden box counts as none, so once a box has closed this returns nullptr.
mensajes* cajaEnPantalla() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = qobject_cast<mensajes*>(w); m && m->isVisible()) return m;
  return nullptr;
}

// The help window is found by its object name and visibility, not by type.
QWidget* ventanaAyuda() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("ayuda") && w->isVisible()) return w;
  return nullptr;
}

// Returns empty when no help window is shown or it has no text browser, so a contains() check
// fails instead of dereferencing null.
QString textoAyuda() {
  QWidget* v = ventanaAyuda();
  auto* b = v ? v->findChild<QTextBrowser*>() : nullptr;
  return b ? b->toPlainText() : QString();
}

// Input goes through the window, as the window system delivers it.
void pulsa(QWidget* w, Qt::MouseButton boton = Qt::LeftButton) {
  QWidget* top = w->window();
  // Aims 10,10 inside the target, mapped into the top-level window, so that Qt's own routing picks
  // the child under that point.
  const QPointF en = w->mapTo(top, QPoint(10, 10));
  QMouseEvent e(QEvent::MouseButtonPress, en, en, top->mapToGlobal(en), boton, boton, Qt::NoModifier);
  QCoreApplication::sendEvent(top->windowHandle(), &e);
}

// Key events also go to the window handle, so they reach whatever widget has focus there.
void tecla(QWidget* w, int key, const QString& texto = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent e(QEvent::KeyPress, key, mods, texto);
  QCoreApplication::sendEvent(w->window()->windowHandle(), &e);
}

// Shows a box and runs `mientras` on it once it is up; returns when the box
// has closed. A box left open is closed after a while, failing the test.
void conCaja(const std::function<void(mensajes&)>& mientras, vb::Integer lineas, vb::Integer botones,
             vb::Integer ayuda = 0, const QString& texto = QStringLiteral("Texto")) {
  bool visto = false;
  // Both owned by the watchdog, so neither fires after this call.
  QTimer red;
  // Posted with no delay, this runs inside the event loop that MuestraMensaje spins while the box
  // is up. An ASSERT failure only leaves this lambda, so visto stays false and the check after the
  // call reports it.
  QTimer::singleShot(0, &red, [&] {
    mensajes* caja = cajaEnPantalla();
    ASSERT_NE(caja, nullptr);
    visto = true;
    mientras(*caja);
  });
  red.setSingleShot(true);
  // The watchdog records a failure and unloads the box so that MuestraMensaje can return instead
  // of hanging the run.
  QObject::connect(&red, &QTimer::timeout, [] {
    ADD_FAILURE() << "the box stayed open";
    if (mensajes* c = cajaEnPantalla()) c->unload();
  });
  red.start(prueba::kPlazoMs);
  MuestraMensaje(QStringLiteral("Título"), texto, lineas, botones, ayuda);
  // After the call the box must have been seen, and none may still be visible.
  EXPECT_TRUE(visto);
  EXPECT_EQ(cajaEnPantalla(), nullptr);
}

class Mensajes : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstado();
    // A 934-wide table puts a 400-wide box at x (934 - 400) / 2 = 267, the left edge the layout
    // test expects.
    AnchoVentana = 1024;
    AnchoMesa = 934;
    AltoMesa = 768;
    // Every audio call from the box is recorded as a string in notas.
    FijaSalidaAudio(std::make_unique<SalidaEscucha>(notas));
  }
  void TearDown() override {
    FijaSalidaAudio(nullptr);
    RegistraVentanaPrincipal(nullptr);
  }
  Notas notas;
};

// One button set: lines and set passed to MuestraMensaje, its help topic, the buttons that must
// show with their top-left corners, and the answer held before any input.
struct Disposicion {
  int lineas;
  int botones;
  int ayuda;
  std::vector<std::pair<std::string, QPoint>> visibles;  // button and place; the others hidden
  vb::Boolean respuestaInicial;
};

class DisposicionCaja : public Mensajes, public ::testing::WithParamInterface<Disposicion> {};

TEST_P(DisposicionCaja, TamanoBotonesYMarcos) {
  const Disposicion d = GetParam();
  platform::Form mesa;
  // The table's pointer starts at 11, so a 0 seen while the box is up shows that the box reset it.
  mesa.setPointer(11);
  RegistraVentanaPrincipal(&mesa);
  // Height grows 16 per line over a fixed 128: one line gives 144, placed at y (768 - 144) / 2 =
  // 312.
  const int alto = d.lineas * 16 + 128;
  conCaja(
      [&](mensajes& c) {
        EXPECT_TRUE(c.borderless());
        EXPECT_EQ(QRect(c.left(), c.top(), c.clientWidth(), c.clientHeight()),
                  QRect(267, (768 - alto) / 2, 400, alto));
        EXPECT_EQ(mesa.pointer(), 0);
        EXPECT_EQ(RespuestaMensaje, d.respuestaInicial);
        EXPECT_EQ(c.Tex_Titulo.geometry(), QRect(20, 16, 365, 19));
        EXPECT_EQ(c.Tex_Mensaje.geometry(), QRect(20, 49, 365, d.lineas * 16 + 3));
        EXPECT_EQ(c.Tex_Titulo.caption(), QStringLiteral("Título"));

        // For each button: its name, its picture box, the x of its 48 x 48 cell in the button
        // sheet (row 49), and its tooltip.
        const std::vector<std::tuple<std::string, platform::PictureBox*, int, const char*>> botones = {
            {"Aceptar", &c.Pic_BotAceptar, 0, "Aceptar"},
            {"Cancelar", &c.Pic_BotCancelar, 49, "Cancelar"},
            {"Guardar", &c.Pic_BotGuardar, 147, "Guardar la partida"},
            {"Borrar", &c.Pic_BotBorrar, 196, "Borrar la partida"},
            {"Ayuda", &c.Pic_BotAyuda, 294, "Ayuda"},
            {"Salir", &c.Pic_BotSalir, 343, "Salir"},
        };
        const QImage hoja = platform::loadPicture(QStringLiteral(":/sheets/BmpBoton.png"));
        for (const auto& [nombre, boton, celda, consejo] : botones) {
          SCOPED_TRACE(nombre);
          EXPECT_EQ(boton->toolTip(), QString::fromUtf8(consejo));
          const auto it = std::find_if(d.visibles.begin(), d.visibles.end(),
                                       [&, n = nombre](const auto& v) { return v.first == n; });
          // A button is visible exactly when the set lists it; its image and pointer are checked
          // only then.
          EXPECT_EQ(boton->visible(), it != d.visibles.end());
          if (it == d.visibles.end()) continue;
          EXPECT_EQ(boton->geometry(), QRect(it->second, QSize(48, 48)));
          EXPECT_EQ(boton->pointer(), 21);
          EXPECT_EQ(boton->surface().image(), hoja.copy(celda, 49, 48, 48));
        }

        // Raised border of the window; sunken frames about the labels.
        const platform::Surface& s = c.surface();
        EXPECT_EQ(s.point(100, 0), 0xFFFFFF);
        EXPECT_EQ(s.point(399, 60), 0x808080);
        EXPECT_EQ(s.point(100, alto - 1), 0x808080);
        EXPECT_EQ(s.point(14, 25), 0x808080);
        EXPECT_EQ(s.point(100, 15), 0x808080);
        EXPECT_EQ(s.point(100, 35), 0xEAEAEA);
        EXPECT_EQ(s.point(385, 25), 0xEAEAEA);
        // Bottom of the message frame: label top 49 plus its height; for 8 lines, 180 is the light
        // edge and 181 the background.
        const int fondo = 49 + d.lineas * 16 + 3;
        EXPECT_EQ(s.point(14, 60), 0x808080);
        EXPECT_EQ(s.point(100, fondo), 0xEAEAEA);
        EXPECT_EQ(s.point(100, fondo + 1), 0xC0C0C0);
        // Unloading closes the box so MuestraMensaje returns and conCaja can finish.
        c.unload();
      },
      static_cast<vb::Integer>(d.lineas), static_cast<vb::Integer>(d.botones), static_cast<vb::Integer>(d.ayuda));
}

INSTANTIATE_TEST_SUITE_P(
    Conjuntos, DisposicionCaja,
    ::testing::Values(Disposicion{1, 1, 0, {{"Salir", {336, 84}}}, vb::True},
                      Disposicion{8, 2, 2171, {{"Aceptar", {171, 196}}, {"Cancelar", {332, 196}}, {"Ayuda", {15, 196}}},
                                  vb::False},
                      Disposicion{3, 3, 0, {{"Guardar", {171, 116}}, {"Borrar", {332, 116}}}, vb::False},
                      // Drawn as set 2; until an answer comes it holds the one that keeps things.
                      Disposicion{8, 4, 2171, {{"Aceptar", {171, 196}}, {"Cancelar", {332, 196}}, {"Ayuda", {15, 196}}},
                                  vb::True}));

// One way of closing a box: its set, the action taken, the answer expected, and whether a sound
// plays.
struct Respuesta {
  int botones;
  std::string accion;  // a key, the button pressed, or the desktop's close request
  vb::Boolean respuesta;
  bool suena;
};

class RespuestaCaja : public Mensajes, public ::testing::WithParamInterface<Respuesta> {};

TEST_P(RespuestaCaja, CadaSalidaDejaSuRespuesta) {
  const Respuesta r = GetParam();
  Sonido = vb::True;
  platform::Form mesa;
  RegistraVentanaPrincipal(&mesa);
  conCaja(
      [&](mensajes& c) {
        // Set to 11 inside the box, so the pointer check after closing sees whether the close
        // reset it.
        mesa.setPointer(11);
        if (r.accion == "key") tecla(&c, Qt::Key_Space, QStringLiteral(" "));
        else if (r.accion == "Aceptar") pulsa(&c.Pic_BotAceptar);
        else if (r.accion == "Cancelar") pulsa(&c.Pic_BotCancelar, Qt::RightButton);
        else if (r.accion == "Guardar") pulsa(&c.Pic_BotGuardar);
        else if (r.accion == "Borrar") pulsa(&c.Pic_BotBorrar);
        else if (r.accion == "Salir") pulsa(&c.Pic_BotSalir);
        else if (r.accion == "cierre") c.windowHandle()->close();
      },
      1, static_cast<vb::Integer>(r.botones));
  EXPECT_EQ(RespuestaMensaje, r.respuesta);
  // A sounding close records "stop" then "play 9"; a key on set 1 and every close requested by the
  // desktop are silent.
  EXPECT_EQ(notas, r.suena ? (Notas{"stop", "play 9"}) : Notas{});
  // Only a set-1 box closed by a key has the table's pointer checked back at 0.
  if (r.botones == 1 && r.accion == "key") {
    EXPECT_EQ(mesa.pointer(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Conjuntos, RespuestaCaja,
                         ::testing::Values(Respuesta{1, "key", vb::True, false}, Respuesta{1, "Salir", vb::True, true},
                                           Respuesta{2, "key", vb::True, true}, Respuesta{2, "Aceptar", vb::True, true},
                                           Respuesta{2, "Cancelar", vb::False, true},
                                           Respuesta{3, "key", vb::True, true}, Respuesta{3, "Guardar", vb::True, true},
                                           Respuesta{3, "Borrar", vb::False, true},
                                           Respuesta{4, "key", vb::True, true}, Respuesta{4, "Aceptar", vb::True, true},
                                           Respuesta{4, "Cancelar", vb::False, true},
                                           // Closed the desktop's way: the answer that keeps things as they are.
                                           Respuesta{1, "cierre", vb::True, false},
                                           Respuesta{2, "cierre", vb::False, false},
                                           Respuesta{3, "cierre", vb::True, false},
                                           Respuesta{4, "cierre", vb::True, false}));

// Every key against every set. A question is answered by Return, keypad
// Enter and the space bar ("Aceptar", "Guardar") and by Escape (the answer
// that keeps things as they are); any other key leaves it open with its
// answer as it was. A box with "Salir" alone closes on any key.
struct Tecla {
  // A key as the tests send it: a trace name, the Qt key code, its modifiers, and the text a
  // keyboard would send with it.
  const char* nombre;
  int key;
  Qt::KeyboardModifiers mods;
  const char* texto;
};

const Tecla kTeclas[] = {
    {"Return", Qt::Key_Return, Qt::NoModifier, "\r"},
    {"Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r"},
    {"space", Qt::Key_Space, Qt::NoModifier, " "},
    {"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b"},
    {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t"},
    {"Shift", Qt::Key_Shift, Qt::ShiftModifier, ""},
    {"n", Qt::Key_N, Qt::NoModifier, "n"},
    {"Left", Qt::Key_Left, Qt::NoModifier, ""},
};

struct TeclasDeUnaCaja {
  int botones;
  // What each key of kTeclas does: the answer it closes with, or "abierta".
  std::vector<std::string> efecto;
};

// Names each parameter row "set N" in test output rather than printing its bytes.
void PrintTo(const TeclasDeUnaCaja& t, std::ostream* os) { *os << "set " << t.botones; }

class TeclasCaja : public Mensajes, public ::testing::WithParamInterface<TeclasDeUnaCaja> {};

TEST_P(TeclasCaja, SoloIntroEspacioYEscapeContestanUnaPregunta) {
  const TeclasDeUnaCaja& t = GetParam();
  // The table of effects must have one entry per key in kTeclas, in the same order.
  ASSERT_EQ(t.efecto.size(), std::size(kTeclas));
  Sonido = vb::True;
  platform::Form mesa;
  RegistraVentanaPrincipal(&mesa);
  for (std::size_t i = 0; i < std::size(kTeclas); ++i) {
    const Tecla& k = kTeclas[i];
    const std::string& efecto = t.efecto[i];
    SCOPED_TRACE(k.nombre);
    // Cleared before every key so each check sees only the sounds of that key's box.
    notas.clear();
    vb::Boolean antes = vb::False;
    bool sigueAbierta = false;
    conCaja(
        [&](mensajes& c) {
          // The answer before the key, compared afterwards when the box must stay open.
          antes = RespuestaMensaje;
          tecla(&c, k.key, QString::fromUtf8(k.texto), k.mods);
          sigueAbierta = c.isVisible();
          // The open state is read first, then the box is unloaded so conCaja can return.
          if (sigueAbierta) c.unload();
        },
        1, static_cast<vb::Integer>(t.botones));
    if (efecto == "abierta") {
      EXPECT_TRUE(sigueAbierta);
      EXPECT_EQ(RespuestaMensaje, antes);
      EXPECT_EQ(notas, Notas{});
      continue;
    }
    EXPECT_FALSE(sigueAbierta);
    // Aceptar, Guardar and Salir close with True; Cancelar and Borrar close with False.
    const bool si = efecto == "Aceptar" || efecto == "Guardar" || efecto == "Salir";
    EXPECT_EQ(RespuestaMensaje, si ? vb::True : vb::False) << efecto;
    // A question's answer sounds as its button does; "Salir" closes silently on a key.
    EXPECT_EQ(notas, t.botones == kBotonesSalir ? Notas{} : (Notas{"stop", "play 9"}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Conjuntos, TeclasCaja,
    ::testing::Values(
        //                         Return     Enter      space      Escape     Tab        Shift      n          Left
        TeclasDeUnaCaja{1, {"Salir", "Salir", "Salir", "Salir", "Salir", "Salir", "Salir", "Salir"}},
        TeclasDeUnaCaja{2, {"Aceptar", "Aceptar", "Aceptar", "Cancelar", "abierta", "abierta", "abierta", "abierta"}},
        TeclasDeUnaCaja{3, {"Guardar", "Guardar", "Guardar", "Guardar", "abierta", "abierta", "abierta", "abierta"}},
        TeclasDeUnaCaja{4, {"Aceptar", "Aceptar", "Aceptar", "Aceptar", "abierta", "abierta", "abierta", "abierta"}}));

// Whether a settings dialog is open, the table size before the box, the corner expected, and
// AltoMesa expected afterwards.
struct Posicion {
  bool dialogo;
  int anchoMesa;
  int altoMesa;
  QPoint esquina;
  int altoMesaDespues;
};

class PosicionCaja : public Mensajes, public ::testing::WithParamInterface<Posicion> {};

// Centred on the table, or on the whole window while a settings dialog is
// open; before the main window is laid out, on an 800 x 600 area.
TEST_P(PosicionCaja, SeCentraEnLaMesa) {
  const Posicion p = GetParam();
  DialogoAbierto = p.dialogo ? vb::True : vb::False;
  AnchoMesa = static_cast<vb::Integer>(p.anchoMesa);
  AltoMesa = static_cast<vb::Integer>(p.altoMesa);
  conCaja(
      [&](mensajes& c) {
        EXPECT_EQ(QPoint(c.left(), c.top()), p.esquina);
        c.unload();
      },
      1, 1);
  // With no table size the box uses 800 x 600: x (800 - 400) / 2 = 200, y (600 - 144) / 2 = 228,
  // and AltoMesa comes back as 600; a height of 700 is kept and gives y 278.
  EXPECT_EQ(AltoMesa, p.altoMesaDespues);
}

INSTANTIATE_TEST_SUITE_P(Referencias, PosicionCaja,
                         ::testing::Values(Posicion{false, 934, 768, {267, 312}, 768},
                                           Posicion{true, 934, 768, {312, 312}, 768},
                                           Posicion{false, 0, 0, {200, 228}, 600},
                                           Posicion{false, 0, 700, {200, 278}, 700}));

// "Ayuda" opens the page of the box's topic and leaves the box open with its
// answer; the help takes input while the box is up.
TEST_F(Mensajes, AyudaAbreElTemaYLaCajaSigue) {
  Sonido = vb::True;
  int pulsacionesEnAyuda = 0;
  // Counts mouse presses on any widget inside the help window; returning false lets each event
  // through unchanged.
  struct Contador : QObject {
    int& n;
    explicit Contador(int& n) : n(n) {}
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::MouseButtonPress && o->isWidgetType()) {
        QWidget* v = ventanaAyuda();
        if (v && static_cast<QWidget*>(o)->window() == v) ++n;
      }
      return false;
    }
  } contador(pulsacionesEnAyuda);
  // Installed on the application so that presses are seen whichever widget of the help window
  // receives them.
  qApp->installEventFilter(&contador);
  conCaja(
      [&](mensajes& c) {
        pulsa(&c.Pic_BotAyuda);
        EXPECT_TRUE(c.isVisible());
        EXPECT_EQ(RespuestaMensaje, vb::False);
        ASSERT_NE(ventanaAyuda(), nullptr);
        EXPECT_TRUE(textoAyuda().contains(QStringLiteral("Guardar los datos de la partida")));
        pulsa(ventanaAyuda());
        tecla(&c, Qt::Key_Escape);
      },
      4, 2, 2170);
  qApp->removeEventFilter(&contador);
  // One sound for the Ayuda press and one for Escape's answer.
  EXPECT_EQ(notas, (Notas{"stop", "play 9", "stop", "play 9"}));
  EXPECT_GT(pulsacionesEnAyuda, 0);
  // The help window is closed so that later tests do not find it still visible.
  if (QWidget* v = ventanaAyuda()) v->close();
}

TEST_F(Mensajes, LaAyudaSeVaConSuDuenoYAvisaDeUnTemaSinPagina) {
  // Becomes null once the help window is deleted, which shows that it went with its owner.
  QPointer<QWidget> ayuda;
  {
    platform::Form dueno;
    AbreAyuda(&dueno, 9999);
    ayuda = ventanaAyuda();
    ASSERT_NE(ayuda, nullptr);
    EXPECT_TRUE(textoAyuda().contains(QStringLiteral("No se ha encontrado la página de ayuda número 9999")));
    AbreAyuda(&dueno, 2000);
    // A second topic for the same owner reuses the open window instead of opening another.
    EXPECT_EQ(ventanaAyuda(), ayuda.data());
    EXPECT_TRUE(textoAyuda().contains(QStringLiteral("Ayuda del Dominó")));
  }
  EXPECT_TRUE(ayuda.isNull());
}

// Every help topic that the game's messages and buttons name has a page.
TEST_F(Mensajes, CadaTemaTienePagina) {
  for (const int tema : {1040, 2000, 2141, 2142, 2143, 2144, 2145, 2146, 2147, 2148, 2149, 2150, 2151, 2152, 2153,
                         2154, 2170, 2171, 2620, 5100, 5110}) {
    // Opened without an owner; each topic replaces the page in the window already shown.
    AbreAyuda(nullptr, tema);
    EXPECT_FALSE(textoAyuda().contains(QStringLiteral("No se ha encontrado"))) << tema;
    EXPECT_GT(textoAyuda().size(), 200) << tema;
  }
  if (QWidget* v = ventanaAyuda()) v->close();
}

// A handler that shows a box while another is open closes that one and
// shows its own; both calls return, each with the answer to its own box: the
// one closed unanswered with the answer of its own set that keeps things,
// whatever the set of the newer box.
struct Sustitucion {
  int primera, segunda;
  std::vector<std::string> orden;
};

class CajaSustituida : public Mensajes, public ::testing::WithParamInterface<Sustitucion> {};

TEST_P(CajaSustituida, UnaCajaNuevaCierraLaAbierta) {
  const Sustitucion& s = GetParam();
  std::vector<std::string> orden;
  // Owns the posted timer, so it cannot fire after this test has returned.
  QObject dueno;
  const auto anota = [&](const char* caja) { orden.push_back(std::string(caja) + (RespuestaMensaje ? " si" : " no")); };
  conCaja(
      [&](mensajes& primera) {
        // Lets the inner checks tell whether the first box was deleted rather than just hidden.
        QPointer<mensajes> p(&primera);
        // The second box opens from a later event, while the first call to MuestraMensaje is still
        // waiting.
        QTimer::singleShot(0, &dueno, [&, p] {
          conCaja(
              [&](mensajes& segunda) {
                EXPECT_NE(&segunda, p.data());
                EXPECT_TRUE(p.isNull() || !p->isVisible());
                if (s.segunda == kBotonesSalir) pulsa(&segunda.Pic_BotSalir);
                else pulsa(&segunda.Pic_BotAceptar);
              },
              2, static_cast<vb::Integer>(s.segunda));
          // Recorded when the inner call returns, which is before the outer one does, so "second"
          // comes first in orden.
          anota("second");
        });
      },
      2, static_cast<vb::Integer>(s.primera));
  anota("first");
  EXPECT_EQ(orden, s.orden);
}

INSTANTIATE_TEST_SUITE_P(Conjuntos, CajaSustituida,
                         ::testing::Values(Sustitucion{2, 2, {"second si", "first no"}},
                                           Sustitucion{3, 1, {"second si", "first si"}},
                                           Sustitucion{4, 1, {"second si", "first si"}},
                                           Sustitucion{2, 4, {"second si", "first no"}}));

}  // namespace

// The box grows to its text: more lines than the caller counted, a title or
// a file name wider than the labels. Every text then fits its label whole.
struct TextoLargo {
  // A label for the test name, the title and text shown, and the line count the caller passes.
  const char* caso;
  QString titulo, texto;
  int lineas;
};

class CajaAjustada : public Mensajes, public ::testing::WithParamInterface<TextoLargo> {};

TEST_P(CajaAjustada, CadaTextoCabeEnSuEtiqueta) {
  const TextoLargo& t = GetParam();
  platform::Form mesa;
  RegistraVentanaPrincipal(&mesa);
  bool visto = false;
  QTimer red;
  red.setSingleShot(true);
  // This watchdog only unloads a box left open; the missing visto then reports the failure.
  QObject::connect(&red, &QTimer::timeout, &mesa, [] {
    if (mensajes* c = cajaEnPantalla()) c->unload();
  });
  QTimer::singleShot(0, &mesa, [&] {
    mensajes* c = cajaEnPantalla();
    ASSERT_NE(c, nullptr);
    visto = true;
    for (const platform::Label* l : {&c->Tex_Titulo, &c->Tex_Mensaje}) {
      EXPECT_TRUE(l->captionFits()) << l->caption().toStdString() << " in " << l->width() << " x " << l->height();
      // Each label must leave at least 15 pixels between its right end and the box's edge.
      EXPECT_LE(l->left() + l->width(), c->clientWidth() - 15);
    }
    // The buttons keep below the text and inside the box.
    EXPECT_GE(c->Pic_BotSalir.top(), c->Tex_Mensaje.top() + c->Tex_Mensaje.height());
    EXPECT_LE(c->Pic_BotSalir.left() + 48, c->clientWidth());
    EXPECT_LE(c->clientWidth(), platform::screenWidth());
    c->unload();
  });
  // A longer limit than conCaja uses, for the box to measure and lay out long texts.
  red.start(20000);
  MuestraMensaje(t.titulo, t.texto, static_cast<vb::Integer>(t.lineas), kBotonesSalir, 0);
  EXPECT_TRUE(visto);
}

INSTANTIATE_TEST_SUITE_P(
    Textos, CajaAjustada,
    ::testing::Values(
        TextoLargo{"more lines than counted", QStringLiteral("Fichero de inicialización"),
                   QStringLiteral("IDC 53: No se encuentra el fichero  de inicialización VRTES35.INI. Se ha creado "
                                  "automáticamente con los valores establecidos por defecto."),
                   2},
        TextoLargo{"long title", QStringLiteral("Error en Administrador de una partida en red"),
                   QStringLiteral("Se ha perdido la conexión."), 1},
        TextoLargo{"file name", QStringLiteral("Impresión en fichero"),
                   QStringLiteral("La impresión se ha guardado en el fichero:\r\n/home/jugador/Documentos/"
                                  "Domino\u00A02026-12-13\u00A015.30.00.pdf"),
                   3}),
    [](const ::testing::TestParamInfo<TextoLargo>& i) {
      std::string n = i.param.caso;
      // Spaces become underscores because test names may hold only letters, digits and
      // underscores.
      std::replace(n.begin(), n.end(), ' ', '_');
      return n;
    });
