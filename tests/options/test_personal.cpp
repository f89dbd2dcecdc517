// The personalisation dialog driven with real mouse and key events: what it
// shows in each network state and for each seat, the Cliente's refusals, the
// two re-entrant offers, the names as typed, the address check, the local
// address label, the exit's offers with what they restore and the flags they
// leave, the analysis window and the tutor's bar while a refused exit keeps
// it open, the table, the recorder and the analysis window of a network
// match while the dialog shows network play off, the four seats after
// "Cancelar" to network play, the rules dialog's lists after a seat is
// switched off, what the exit writes, and button 2 of the bar opening it.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <memory>
#include <tuple>
#include <utility>
#include <type_traits>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include "analysis_hooks.h"
#include "boton_continuar.h"
#include "botonera.h"
#include "botonera_state.h"
#include "codes.h"
#include "conexiones.h"
#include "conexiones_opciones.h"
#include "dialogo_prueba.h"
#include "personal_prueba.h"
#include "drawing_state.h"
#include "files_state.h"
#include "game_state.h"
#include "grabadora.h"
#include "hooks.h"
#include "identidad_red.h"
#include "controles.h"
#include "decision.h"
#include "dibujo_manos.h"
#include "disposicion_manos.h"
#include "kit_state.h"
#include "layout_state.h"
#include "mesa.h"
#include "mesa_prueba.h"
#include "normas.h"
#include "opciones.h"
#include "partida.h"
#include "partidas_ejemplo.h"
#include "personal.h"
#include "player_hooks.h"
#include "records_state.h"
#include "refresca_mesa.h"
#include "reglas_partida.h"
#include "reparto.h"
#include "settings.h"
#include "settings_file.h"
#include "table_state.h"
#include "tapiz_mesa.h"
#include "textos.h"
#include "ventana_analisis.h"

namespace {

using prueba::Clic;

constexpr QPoint kBotonSelector{15, 20};
constexpr platform::Color kRojo = 0x0000FF;
constexpr platform::Color kAzul = 0xFF0000;

using Puestos = std::array<int, 4>;

class Personal : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    prueba::PreparaPersonal(dir.path());
    for (int p = 1; p <= 4; ++p) {
      CaracterDelJugador(p) = 2;
      NivelDelJuego(p) = 50;
      NombresJugadores(p) = QStringLiteral("Jugador%1").arg(p);
    }
    ModoDeJuegoEnRed = 1;
    MiPuerto = 1;
    IPAdministrador = QStringLiteral("192.168.1.20");
    SentidoDelJuego = 1;
    Hooks.EnviaDatosGeneralesRed = [this] { ++cabeceras; };
    HooksBotonera.CierraConexiones = [this] { ++cierres; };
    HooksRed = {};
    HooksRed.DireccionLocal = [this] { return local; };
    ReiniciaEstadoBotonera();
  }

  void TearDown() override {
    if (dialogo && dialogo->isLoaded()) dialogo->unload();
    dialogo.reset();
    ReiniciaHooks();
    ReiniciaHooksBotonera();
    ReiniciaHooksJugador();
    ReiniciaHooksAnalisis();
    HooksRed = {};
    ReiniciaEstado();
  }

  personal& Abre() {
    dialogo = std::make_unique<personal>();
    dialogo->show();
    EXPECT_TRUE(prueba::Hasta([this] { return dialogo->isActiveWindow(); }));
    return *dialogo;
  }
  void Pulsa(vb::Integer id) { Clic(dialogo->Pic_Selector(id), kBotonSelector); }
  void Conmuta(vb::Integer id) { Clic(dialogo->Pic_Buleano(id), QPoint(8, 8)); }
  void Sal() { Clic(dialogo->Pic_BotSalir); }
  // The settings as the open dialog holds them: what its exit decides stays
  // the match in play's until then, its choices standing in only while its
  // own code runs.
  template <class F>
  auto EnElDialogo(F f) {
    std::invoke_result_t<F> r{};
    dialogo->ConSusElecciones([&] { r = f(); });
    return r;
  }
  // Each seat's control and tiles: as the dialog shows them while it is open,
  // as the match has them once it has closed.
  Puestos Control() {
    auto leer = [] { return Puestos{ControlDelJuego(1), ControlDelJuego(2), ControlDelJuego(3), ControlDelJuego(4)}; };
    return dialogo && dialogo->isLoaded() ? EnElDialogo(leer) : leer();
  }
  Puestos Fichas() {
    auto leer = [] {
      return Puestos{FichasDelJugador(1), FichasDelJugador(2), FichasDelJugador(3), FichasDelJugador(4)};
    };
    return dialogo && dialogo->isLoaded() ? EnElDialogo(leer) : leer();
  }
  std::vector<QString> Titulos() const {
    std::vector<QString> t;
    for (const auto& c : contesta.cajas) t.push_back(c.titulo);
    return t;
  }
  // Pixels inside r of the dialog close to colour c (text is smoothed at its edges).
  int Cuenta(const QRect& r, platform::Color c) const {
    auto canal = [](platform::Color v, int k) { return (v >> (8 * k)) & 0xFF; };
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const platform::Color v = dialogo->surface().point(x, y);
        bool cerca = v >= 0;
        for (int k = 0; k < 3 && cerca; ++k) cerca = std::abs(canal(v, k) - canal(c, k)) < 90;
        n += cerca;
      }
    return n;
  }

  QTemporaryDir dir;
  std::unique_ptr<personal> dialogo;
  prueba::Contestador contesta;
  int cabeceras = 0, cierres = 0;
  QString local = QStringLiteral("192.168.1.5");
};

// Every caption of the dialog fits its control whole, in the font it is
// written in, and every control lies inside the dialog; Esc leaves it as its
// exit button does.
TEST_F(Personal, CadaRotuloCabeEnSuControl) {
  for (const bool enRed : {false, true}) {
    SCOPED_TRACE(enRed ? "network" : "local");
    JugarEnRed = vb::toBool(enRed);
    personal& d = Abre();
    const QRect dentro(0, 0, d.clientWidth(), d.clientHeight());
    for (vb::Integer id : {51, 52, 53, 54, 55, 56, 57, 58, 59}) {
      platform::PictureBox& b = d.Pic_Buleano(id);
      if (!b.isVisible()) continue;
      const double texto = b.surface().textWidth(TitulosControles(id));
      EXPECT_LE(24 + 1 + texto, b.width()) << TitulosControles(id).toStdString();
      EXPECT_TRUE(dentro.contains(b.geometry())) << id;
    }
    platform::PictureBox& boton = d.Pic_Pulsador(75);
    double texto = 0;
    for (const QChar c : TitulosControles(75)) texto += boton.surface().textWidth(QString(c));
    EXPECT_LE(texto, boton.width() - 2);
    EXPECT_TRUE(dentro.contains(boton.geometry()));
    for (const platform::Label* l : d.findChildren<platform::Label*>())
      if (l->isVisible()) EXPECT_TRUE(l->captionFits()) << l->caption().toStdString();
    if (!enRed) {
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
      QCoreApplication::sendEvent(d.windowHandle(), &esc);
      EXPECT_FALSE(d.isLoaded()) << "Esc leaves as the exit button";
    }
    dialogo.reset();
  }
}

TEST_F(Personal, SeDibujaConSusPanelesYSuBanda) {
  personal& d = Abre();
  EXPECT_EQ(d.clientWidth(), 799);
  EXPECT_EQ(d.clientHeight(), 589);
  const QPoint esquinas[] = {{19, 189}, {245, 30}, {468, 189}, {245, 348}};
  for (int p = 1; p <= 4; ++p) {
    const QPoint e = esquinas[p - 1];
    EXPECT_EQ(d.Pic_Selector(10 + p).pos(), e + QPoint(158, 8)) << p;
    EXPECT_EQ(d.Pic_Selector(24 + p).pos(), e + QPoint(7, 56)) << p;
    EXPECT_EQ(d.Pic_Selector(20 + p).pos(), e + QPoint(158, 56)) << p;
    EXPECT_EQ(d.Pic_Potenciometro(90 + p).pos(), e + QPoint(15, 102)) << p;
    EXPECT_EQ(d.Pic_Selector(30 + p).pos(), e + QPoint(158, 104)) << p;
    EXPECT_TRUE(d.Txt_Nombre(p).isVisible());
    EXPECT_EQ(d.Txt_Nombre(p).text(), QStringLiteral("Jugador%1").arg(p));
    // Raised: white along the top, grey along the bottom.
    EXPECT_EQ(d.surface().point(e.x() + 100, e.y()), 0xFFFFFF) << p;
    EXPECT_EQ(d.surface().point(e.x() + 100, e.y() + 154), 0x808080) << p;
  }
  EXPECT_EQ(d.surface().point(17, 187), 0x759575);   // the band, left arm
  EXPECT_EQ(d.surface().point(243, 500), 0x759575);  // and bottom arm
  // "Cambiar fondo de mesa" is wider than the button's 123 px: it widens about its centre.
  const QRect cambiar = d.Pic_Pulsador(75).geometry();
  EXPECT_GT(cambiar.width(), 123);
  EXPECT_NEAR(cambiar.center().x(), QRect(338, 310, 123, 23).center().x(), 1);
  EXPECT_EQ(cambiar.top(), 310);
  EXPECT_EQ(cambiar.height(), 23);
  EXPECT_EQ(d.Pic_Potenciometro(96).pos(), QPoint(336, 520));
  EXPECT_EQ(d.Pic_BotAyuda.pos(), QPoint(17, 527));
  EXPECT_EQ(d.Pic_BotSalir.pos(), QPoint(733, 527));
  EXPECT_EQ(d.Pic_BotSalir.toolTip(), QStringLiteral("Salir de Personalizar"));
  // Off the network: no role, no address, no port; pause and analysis frames follow their switches.
  EXPECT_FALSE(d.Pic_Selector(1).isVisible());
  EXPECT_FALSE(d.Txt_IPAdmin.isVisible());
  EXPECT_FALSE(d.Pic_Selector(35).isVisible());
  EXPECT_EQ(d.Pic_Buleano(56).isVisible(), PausaEntreJugadas != 0);
  EXPECT_EQ(d.Pic_Selector(20).isVisible(), MostrarVentanaAnalisis != 0);
}

TEST_F(Personal, ElSentidoCambiaElDibujoSoloAntesDeJugar) {
  personal& d = Abre();
  const QRect dibujo(335, 203, 130, 98);
  EXPECT_GT(Cuenta(dibujo, kAzul), 100);
  EXPECT_EQ(Cuenta(dibujo, kRojo), 0);
  NumeroJugada = 1;
  Pulsa(3);
  EXPECT_EQ(SentidoDelJuego, 2);
  EXPECT_EQ(IncrementoTurno, -1);
  EXPECT_GT(Cuenta(dibujo, kRojo), 100);
  EXPECT_EQ(Cuenta(dibujo, kAzul), 0);
  NumeroJugada = 2;
  Pulsa(3);
  EXPECT_EQ(SentidoDelJuego, 2);
  ASSERT_EQ(Titulos(), std::vector<QString>{QStringLiteral("Selección improcedente")});
  // Outside the selector's key nothing happens.
  NumeroJugada = 1;
  Clic(d.Pic_Selector(3), QPoint(60, 20));
  EXPECT_EQ(SentidoDelJuego, 2);
}

// Opening the dialog normalises the seats for the network state it finds.
TEST_F(Personal, NormalizaSegunLaRed) {
  struct Caso {
    const char* nombre;
    vb::Boolean red;
    vb::Integer modo;
    bool aceptada;
    Puestos control, fichas;
  };
  const Puestos control{1, 3, 2, 2}, fichas{2, 1, 2, 1};
  const Caso casos[] = {
      {"sin red", vb::False, 1, false, {1, 2, 2, 2}, fichas},
      {"Administrador", vb::True, 1, false, {2, 3, 2, 1}, {1, 1, 1, 2}},
      {"Cliente por aceptar", vb::True, 2, false, {1, 2, 2, 2}, fichas},
      {"Cliente aceptado", vb::True, 2, true, {2, 3, 2, 1}, {1, 1, 1, 2}},
  };
  for (const Caso& c : casos) {
    for (int p = 1; p <= 4; ++p) {
      ControlDelJuego(p) = static_cast<vb::Integer>(control[p - 1]);
      FichasDelJugador(p) = static_cast<vb::Integer>(fichas[p - 1]);
    }
    JugarEnRed = c.red;
    ModoDeJuegoEnRed = c.modo;
    ConexionAceptada = vb::toBool(c.aceptada);
    personal& d = Abre();
    EXPECT_EQ(Control(), c.control) << c.nombre;
    EXPECT_EQ(Fichas(), c.fichas) << c.nombre;
    // The copy was taken before.
    EXPECT_EQ(d.ControlDelJuegoInicial[2], 3) << c.nombre;
    EXPECT_EQ(d.Pic_Selector(1).isVisible(), c.red != 0) << c.nombre;
    EXPECT_EQ(d.Txt_IPAdmin.isVisible(), c.red && c.modo == 2) << c.nombre;
    EXPECT_EQ(d.Pic_Selector(35).isVisible(), c.red && c.modo == 2) << c.nombre;
    if (c.red && c.modo == 2) {
      EXPECT_EQ(d.Txt_IPAdmin.foreColor(), c.aceptada ? 0x008000 : kRojo) << c.nombre;
    }
    d.unload();
    dialogo.reset();
  }
}

TEST_F(Personal, CadaPanelMuestraLoQueSuPuestoPermite) {
  JugarEnRed = vb::True;
  ModoDeJuegoEnRed = 1;
  ControlDelJuego(2) = 3;
  EstadoDelJugador(3) = 2;
  FijaEstadoPuesto(2, EstadoPuesto::Conectado);
  HooksRed.DireccionPuesto = [](vb::Integer) { return QStringLiteral("10.0.0.9"); };
  HooksRed.PuertoPuesto = [](vb::Integer) { return vb::Long{49921}; };
  personal& d = Abre();
  auto visibles = [&](int p) {
    return std::array<bool, 4>{d.Pic_Selector(24 + p).isVisible(), d.Pic_Selector(20 + p).isVisible(),
                               d.Pic_Potenciometro(90 + p).isVisible(), d.Pic_Selector(30 + p).isVisible()};
  };
  EXPECT_EQ(visibles(1), (std::array<bool, 4>{true, true, true, true}));
  EXPECT_EQ(visibles(2), (std::array<bool, 4>{true, false, false, false}));  // remote
  EXPECT_EQ(visibles(3), (std::array<bool, 4>{false, false, false, false}));  // off: name and state only
  EXPECT_EQ(visibles(4), (std::array<bool, 4>{true, false, false, false}));  // this computer's seat in network
  EXPECT_TRUE(d.Txt_Nombre(3).isVisible());
  EXPECT_TRUE(d.Pic_Selector(13).isVisible());
  // The remote seat's connected Cliente: its address printed in black where the level was.
  EXPECT_GT(Cuenta(QRect(245 + 156, 30 + 107, 34, 14), 0), 5);
}

// A slider starts a drag only from a press on its thumb: the hand another
// control's hover left makes no press off the thumb drag it, and a press on
// the thumb drags with no hover before it.
TEST_F(Personal, ElDeslizadorDecideAlPulsar) {
  personal& d = Abre();
  platform::PictureBox& velocidad = d.Pic_Potenciometro(96);
  struct Caso {
    const char* nombre;
    bool manoAjena;
    int x;  // of the press, from the thumb's left edge at the value + 8
    int valor;
  };
  const Caso casos[] = {
      {"off the thumb, another control's hand", true, 40, 50},
      {"on the thumb, no hover", false, 6, 60},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Velocidad = 50;
    DibujaPotenciometro(velocidad, 96, Velocidad);
    velocidad.setPointer(0);
    if (c.manoAjena) {
      prueba::Pasa(d.Pic_Selector(3), QPoint(15, 20));
      ASSERT_NE(CursorActual, 0);
    } else {
      CursorActual = 0;
    }
    const int x = Velocidad + 8 + c.x;
    prueba::Raton(velocidad, QEvent::MouseButtonPress, {x, 25}, Qt::LeftButton, Qt::LeftButton);
    prueba::Raton(velocidad, QEvent::MouseMove, {x + 10, 25}, Qt::NoButton, Qt::LeftButton);
    prueba::Raton(velocidad, QEvent::MouseButtonRelease, {x + 10, 25}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Velocidad, c.valor);
  }
}

// The switch "Mostrar botón Tutor de juego" shows the hint's bar only at a
// turn that waits here for a seat played by hand with a choice to make: not
// with the recorder on, at a hand's end, nor outside a wait, where the count
// of plays is another turn's.
TEST_F(Personal, ElTutorSoloSeMuestraEnUnTurnoQueEspera) {
  struct Caso {
    const char* nombre;
    bool espera, grabadora, finalizada, esperado;
  };
  for (const Caso& c : {Caso{"turno que espera", true, false, false, true},
                        Caso{"grabadora", true, true, false, false},
                        Caso{"final de la mano", true, false, true, false},
                        Caso{"sin espera", false, false, false, false}}) {
    SCOPED_TRACE(c.nombre);
    PartidaEnCurso = ManoEnCurso = vb::True;
    ManoFinalizada = vb::toBool(c.finalizada);
    GrabadoraEncendida = vb::toBool(c.grabadora);
    EsperaJugadorLocal = vb::toBool(c.espera);
    JugadorEnTurno = 4;
    ControlDelJuego(4) = 1;
    NumeroJugadasPosibles = 3;
    MostrarBotonTutorDeJuego = vb::False;
    Mesa().Pic_BotoneraTutor.setVisible(false);
    Abre();
    Conmuta(58);
    EXPECT_TRUE(MostrarBotonTutorDeJuego);
    EXPECT_EQ(Mesa().Pic_BotoneraTutor.isVisible(), c.esperado);
    dialogo->unload();
    dialogo.reset();
  }
  EsperaJugadorLocal = vb::False;
}

TEST_F(Personal, ElClienteNoCambiaLoDelAdministrador) {
  JugarEnRed = vb::True;
  ModoDeJuegoEnRed = 2;
  PausaEntreJugadas = vb::True;
  personal& d = Abre();
  const Puestos control = Control();
  for (const vb::Integer id : {11, 25, 31, 3}) Pulsa(id);
  Conmuta(52);
  Conmuta(56);
  prueba::Pasa(d.Pic_Potenciometro(91), QPoint(60, 20));
  Clic(d.Pic_Potenciometro(91), QPoint(60, 20));
  EXPECT_EQ(Titulos(), std::vector<QString>(7, QStringLiteral("Juego en Red")));
  EXPECT_EQ(Control(), control);
  EXPECT_EQ(EnElDialogo([] { return EstadoDelJugador(1); }), 1);
  EXPECT_EQ(CaracterDelJugador(1), 2);
  EXPECT_EQ(SentidoDelJuego, 1);
  EXPECT_TRUE(PausaEntreJugadas);
  EXPECT_EQ(NivelDelJuego(1), 50);
  // What stays the Cliente's own: its port.
  Pulsa(35);
  EXPECT_EQ(EnElDialogo([] { return MiPuerto; }), 2);
}

// What a Cliente may change is the match in play's to say: network play
// switched off, or the role switched to "Administrador", unconfirmed, refuses
// the Administrador's settings as before.
TEST_F(Personal, ElClienteNoCambiaLoDelAdministradorConLaRedCambiadaEnElDialogo) {
  struct Mando {
    const char* nombre;
    std::function<void(personal&)> pulsa;
    std::function<int()> valor;  // as the dialog holds it
  };
  const Mando mandos[] = {
      {"sentido", [this](personal&) { Pulsa(3); }, [] { return int{SentidoDelJuego}; }},
      {"pausa", [this](personal&) { Conmuta(52); }, [] { return int{PausaEntreJugadas}; }},
      {"estado", [this](personal&) { Pulsa(11); }, [] { return int{EstadoDelJugador(1)}; }},
      {"control", [this](personal&) { Pulsa(25); }, [] { return int{ControlDelJuego(1)}; }},
      {"carácter", [this](personal&) { Pulsa(31); }, [] { return int{CaracterDelJugador(1)}; }},
      {"nivel",
       [](personal& d) {
         // A drag from the thumb, as the user moves it.
         platform::PictureBox& nivel = d.Pic_Potenciometro(91);
         const int x = NivelDelJuego(1) + 8 + 6;
         prueba::Raton(nivel, QEvent::MouseButtonPress, {x, 25}, Qt::LeftButton, Qt::LeftButton);
         prueba::Raton(nivel, QEvent::MouseMove, {x + 10, 25}, Qt::NoButton, Qt::LeftButton);
         prueba::Raton(nivel, QEvent::MouseButtonRelease, {x + 10, 25}, Qt::LeftButton, Qt::NoButton);
       },
       [] { return int{NivelDelJuego(1)}; }},
  };
  const std::pair<const char*, std::function<void()>> cambios[] = {
      {"nada cambiado", [] {}},
      {"red apagada", [this] { Conmuta(53); }},
      {"modo Administrador", [this] { Pulsa(1); }},
  };
  const std::vector<std::pair<QString, QString>> soloAdministrador = {
      {QStringLiteral("Juego en Red"),
       QStringLiteral("En las partidas en red, este  parámetro solo puede modificarlo  el  Administrador  de  la "
                      "partida y Usted  tiene  seleccionado el modo Cliente.")}};
  for (const auto& [cambio, cambia] : cambios) {
    // A network match in play, this computer its Cliente.
    JugarEnRed = vb::True;
    ModoDeJuegoEnRed = 2;
    ConexionAceptada = vb::True;
    PartidaEnCurso = vb::True;
    ControlDelJuego(2) = 3;
    personal& d = Abre();
    cambia();
    for (const Mando& c : mandos) {
      SCOPED_TRACE(std::string(cambio) + ", " + c.nombre);
      const int antes = EnElDialogo(c.valor);
      contesta.cajas.clear();
      c.pulsa(d);
      std::vector<std::pair<QString, QString>> vistas;
      for (const auto& caja : contesta.cajas) vistas.emplace_back(caja.titulo, caja.texto);
      EXPECT_EQ(vistas, soloAdministrador);
      EXPECT_EQ(EnElDialogo(c.valor), antes);
    }
    d.unload();
    dialogo.reset();
  }
}

// A Cliente whose set-up still waits for its seat has no network match in
// play: switched to "Administrador" in the dialog, it chooses the seats that
// set-up is to have, a remote one among them, as it always could.
TEST_F(Personal, UnClienteQueEsperaSuPuestoEligeLosPuestosSiPasaAAdministrador) {
  JugarEnRed = vb::True;
  ModoDeJuegoEnRed = 2;
  ConexionAceptada = vb::False;
  personal& d = Abre();
  Pulsa(1);
  const int antes = EnElDialogo([] { return int{ControlDelJuego(1)}; });
  contesta.cajas.clear();
  Pulsa(25);
  EXPECT_TRUE(contesta.cajas.empty()) << contesta.cajas.front().titulo.toStdString();
  EXPECT_NE(EnElDialogo([] { return int{ControlDelJuego(1)}; }), antes);
  d.unload();
}

// Network play, or its role, switched and switched back leaves the seats of
// the match as they were: the exit asks nothing, sends nothing and keeps the
// Administrador's seat "Remoto" on its Cliente.
TEST_F(Personal, UnCambioDeRedDeshechoDejaLosPuestosDeLaPartida) {
  struct Caso {
    const char* nombre;
    vb::Boolean red;
    vb::Integer modo;
    bool aceptada;
    Puestos control, fichas;
    std::function<void()> cambiaYDeshace;
  };
  const auto redDosVeces = [this] {
    Conmuta(53);
    Conmuta(53);
  };
  const auto modoDosVeces = [this] {
    Pulsa(1);
    Pulsa(1);
  };
  const Caso casos[] = {
      {"Cliente, red apagada y encendida", vb::True, 2, true, {2, 3, 2, 1}, {1, 1, 1, 2}, redDosVeces},
      {"Cliente por aceptar, modo Administrador y Cliente", vb::True, 2, false, {1, 2, 2, 1}, {2, 1, 1, 2},
       modoDosVeces},
      {"Administrador, red apagada y encendida", vb::True, 1, false, {3, 2, 2, 1}, {1, 1, 1, 2}, redDosVeces},
      {"local, red encendida y apagada", vb::False, 1, false, {1, 2, 2, 1}, {2, 1, 1, 2}, redDosVeces},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    JugarEnRed = c.red;
    ModoDeJuegoEnRed = c.modo;
    ConexionAceptada = vb::toBool(c.aceptada);
    for (int p = 1; p <= 4; ++p) {
      ControlDelJuego(p) = static_cast<vb::Integer>(c.control[p - 1]);
      FichasDelJugador(p) = static_cast<vb::Integer>(c.fichas[p - 1]);
    }
    cabeceras = cierres = 0;
    personal& d = Abre();
    c.cambiaYDeshace();
    contesta.cajas.clear();
    Sal();
    EXPECT_EQ(Titulos(), std::vector<QString>{});
    EXPECT_FALSE(d.isLoaded());
    EXPECT_FALSE(RecargarPartida || ConectarRed || ComenzarNuevaPartida);
    EXPECT_EQ(Control(), c.control);
    EXPECT_EQ(Fichas(), c.fichas);
    EXPECT_EQ(cabeceras + cierres, 0);
    if (d.isLoaded()) d.unload();
    dialogo.reset();
  }
}

// The recorder, the analysis window and the tutor are the match in play's:
// their switches say "Selección intrascendente" in a network match, with
// network play switched off in the dialog too, and not in a local match
// with it switched on.
TEST_F(Personal, LoIntrascendenteEsDeLaPartidaEnJuego) {
  const std::pair<const char*, std::function<void()>> mandos[] = {
      {"grabadora", [this] { Pulsa(5); }},
      {"ventana de análisis", [this] { Conmuta(54); }},
      {"tutor", [this] { Conmuta(58); }},
  };
  for (const bool red : {true, false}) {
    for (const auto& [nombre, pulsa] : mandos) {
      SCOPED_TRACE(std::string(nombre) + (red ? ", partida en red" : ", partida local"));
      JugarEnRed = vb::toBool(red);
      ModoDeJuegoEnRed = 2;
      ConexionAceptada = vb::toBool(red);
      Abre();
      Conmuta(53);
      contesta.cajas.clear();
      pulsa();
      EXPECT_EQ(Titulos(), red ? std::vector<QString>{QStringLiteral("Selección intrascendente")}
                               : std::vector<QString>{});
      dialogo->unload();
      dialogo.reset();
    }
  }
}

TEST_F(Personal, ElControlAlternaSegunLaRed) {
  Abre();
  Pulsa(25);  // off the network: Automático, Manual, Automático, never Remoto
  EXPECT_EQ(ControlDelJuego(1), 1);
  ASSERT_EQ(Titulos().size(), 1u);  // hand play with hidden tiles: the offer
  EXPECT_EQ(FichasDelJugador(1), 2);
  Pulsa(25);
  EXPECT_EQ(ControlDelJuego(1), 2);
  dialogo->unload();
  dialogo.reset();
  JugarEnRed = vb::True;
  ModoDeJuegoEnRed = 1;
  Abre();
  std::vector<int> vistos;
  for (int i = 0; i < 3; ++i) {
    Pulsa(25);
    vistos.push_back(Control()[0]);
  }
  EXPECT_EQ(vistos, (std::vector<int>{3, 2, 3}));
  Pulsa(28);
  EXPECT_EQ(Control()[3], 1);
  // The state of seat 4 cannot be turned off on the Administrador.
  contesta.cajas.clear();
  Pulsa(14);
  EXPECT_EQ(EnElDialogo([] { return EstadoDelJugador(4); }), 1);
  EXPECT_EQ(Titulos(), std::vector<QString>{QStringLiteral("Juego en Red")});
}

// The two offers press the other selector, or this one again, through the same handler.
TEST_F(Personal, SeleccionesIncompatibles) {
  struct Caso { bool acepta; vb::Integer control, fichas; };
  for (const Caso c : {Caso{true, 2, 1}, Caso{false, 1, 2}}) {
    ControlDelJuego(4) = 1;
    FichasDelJugador(4) = 2;
    contesta.cajas.clear();
    contesta.respuestas = {c.acepta};
    Abre();
    Pulsa(24);  // seat 4 to "Ocultas" while it plays by hand
    EXPECT_EQ(Titulos(), std::vector<QString>{QStringLiteral("Selecciones incompatibles")});
    EXPECT_EQ(ControlDelJuego(4), c.control) << c.acepta;
    EXPECT_EQ(FichasDelJugador(4), c.fichas) << c.acepta;
    dialogo->unload();
    dialogo.reset();
  }
  // With network play on at the opening the tiles cannot change.
  JugarEnRed = vb::True;
  contesta.cajas.clear();
  Abre();
  Pulsa(21);
  EXPECT_EQ(FichasDelJugador(1), 1);
  EXPECT_EQ(Titulos(), std::vector<QString>{QStringLiteral("Juego en Red")});
}

TEST_F(Personal, LosNombresSeEscribenConMayusculasYElCursorSeQueda) {
  personal& d = Abre();
  platform::TextBox& t = d.Txt_Nombre(2);
  t.setFocus();
  ASSERT_TRUE(prueba::Hasta([&] { return t.editorWidget()->hasFocus(); }));
  t.setText(QString());
  prueba::Tecla(d, Qt::Key_Space, QStringLiteral(" "));
  EXPECT_EQ(t.text(), QString());  // a leading blank goes at once
  prueba::Teclea(d, QStringLiteral("ANA"));
  prueba::Tecla(d, Qt::Key_Space, QStringLiteral(" "));
  prueba::Teclea(d, QStringLiteral("luz"));
  EXPECT_EQ(t.text(), QStringLiteral("Ana Luz"));
  EXPECT_EQ(NombresJugadores(2), QStringLiteral("Ana Luz"));
  // Typed in the middle, the caret stays where the key left it.
  t.setSelStart(1);
  prueba::Teclea(d, QStringLiteral("X"));
  EXPECT_EQ(t.text(), QStringLiteral("Axna Luz"));
  EXPECT_EQ(t.selStart(), 2);
  prueba::Teclea(d, QStringLiteral("abcdef"));
  EXPECT_EQ(t.text().size(), 9);
}

// A seat renamed while "Continuar" waits for the user: the button names it
// as soon as the dialog is left, and the wait goes on.
TEST_F(Personal, ElBotonContinuarMuestraElNombreNuevoAlSalir) {
  PartidaEnCurso = ManoEnCurso = vb::True;
  NumeroJugada = UltimaJugada = 5;
  JugadorEnTurno = 4;
  DibujaBotonContinuar(1);  // "Jugador4 automático"
  const platform::Surface& cara = Mesa().Pic_BotContinuar.surface();
  platform::Surface antes(86, 36);
  platform::bitBlt(antes, 0, 0, 86, 36, cara, 0, 0, platform::RasterOp::SrcCopy);

  personal& d = Abre();
  platform::TextBox& t = d.Txt_Nombre(4);
  t.setFocus();
  ASSERT_TRUE(prueba::Hasta([&] { return t.editorWidget()->hasFocus(); }));
  t.setText(QString());
  prueba::Teclea(d, QStringLiteral("Marta"));
  Sal();
  ASSERT_FALSE(d.isLoaded());
  EXPECT_TRUE(EsperaJugadorLocal);
  EXPECT_TRUE(Mesa().Pic_BotContinuar.isVisible());
  platform::Surface tras(86, 36);
  platform::bitBlt(tras, 0, 0, 86, 36, cara, 0, 0, platform::RasterOp::SrcCopy);
  EXPECT_GT(prueba::Diferencias(tras, antes, QRect(0, 0, 86, 36)), 0) << "the caption changed";
  // What the button shows for the new name, drawn afresh.
  DibujaBotonContinuar(1);
  EXPECT_EQ(prueba::Diferencias(tras, cara, QRect(0, 0, 86, 36)), 0);
  OcultaBotonContinuar();
}

TEST_F(Personal, LaDireccionLocalSeEtiqueta) {
  JugarEnRed = vb::True;
  struct Caso { const char* ip; vb::Integer modo; bool privada; int y; };
  for (const Caso c : {Caso{"192.168.1.5", 1, true, 121}, Caso{"10.0.0.7", 2, true, 112},
                       Caso{"172.32.0.2", 1, false, 121}, Caso{"127.0.0.1", 2, false, 112}}) {
    local = QString::fromUtf8(c.ip);
    ModoDeJuegoEnRed = c.modo;
    Abre();
    const QRect linea(633, c.y, 136, 15);
    EXPECT_EQ(Cuenta(linea, kRojo) > 5, c.privada) << c.ip;
    EXPECT_GT(Cuenta(linea, 0), 5) << c.ip;
    EXPECT_EQ(Cuenta(QRect(633, c.y == 112 ? 121 : 112, 40, 4), kRojo), 0) << c.ip;
    dialogo->unload();
    dialogo.reset();
  }
}

TEST_F(Personal, LaDireccionDelAdministradorSeCompruebaAlSalir) {
  JugarEnRed = vb::True;
  ModoDeJuegoEnRed = 2;
  personal& d = Abre();
  d.Txt_IPAdmin.setText(QStringLiteral("192.168.1.256"));
  Sal();
  EXPECT_EQ(Titulos(), std::vector<QString>{QStringLiteral("Dirección IP")});
  EXPECT_TRUE(d.isLoaded());
  EXPECT_FALSE(ConectarRed);
  d.Txt_IPAdmin.setText(QStringLiteral(" 192.168. 1.021 "));
  contesta.respuestas = {true};
  Sal();
  EXPECT_FALSE(d.isLoaded());
  EXPECT_EQ(IPAdministrador, QStringLiteral("192.168.1.021"));
  EXPECT_EQ(Titulos().back(), QStringLiteral("Modo de juego en red"));
  EXPECT_TRUE(ConectarRed);
  EXPECT_TRUE(ComenzarNuevaPartida);
}

// One reading of the Administrador's address: the exit refuses, with its
// box, exactly what the set-up's reader cannot read, and what it takes is
// stored without blanks and read as plain decimal groups.
TEST_F(Personal, LaSalidaAceptaSoloLaDireccionQueLaConexionLee) {
  const struct {
    const char* escrita;
    const char* leida;  // "" refused
  } casos[] = {
      {"10.15.1.1", "10.15.1.1"},  {" 10. 15.1.1", "10.15.1.1"}, {"010.015.001.001", "10.15.1.1"},
      {"10.15.1.1.", ""},          {"0010.15.1.1", ""},          {"1..2.3.4", ""},
      {"256.1.1.1", ""},           {"1.2.3.4.5", ""},
  };
  JugarEnRed = vb::True;
  ModoDeJuegoEnRed = 2;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.escrita);
    contesta.cajas.clear();
    ConectarRed = ComenzarNuevaPartida = vb::False;
    IPAdministrador = QStringLiteral("192.168.1.20");
    personal& d = Abre();
    d.Txt_IPAdmin.setText(QString::fromLatin1(c.escrita));
    Sal();
    const bool aceptada = !d.isLoaded();
    EXPECT_EQ(aceptada, *c.leida != '\0');
    EXPECT_EQ(DireccionDecimal(QString::fromLatin1(c.escrita)), QString::fromLatin1(c.leida));
    // Refused, the address is the dialog's still.
    const QString guardada = aceptada ? IPAdministrador : EnElDialogo([] { return IPAdministrador; });
    EXPECT_EQ(DireccionDecimal(guardada), QString::fromLatin1(c.leida)) << "as the set-up reads what was kept";
    EXPECT_EQ(ConectarRed != vb::False, aceptada);
    EXPECT_EQ(Titulos(), std::vector<QString>{aceptada ? QStringLiteral("Modo de juego en red")
                                                      : QStringLiteral("Dirección IP")});
    if (d.isLoaded()) d.unload();
    dialogo.reset();
  }
}

// Each offer of the exit accepted and declined: the flags it leaves and what it restores.
TEST_F(Personal, LasOfertasDeLaSalida) {
  struct Caso {
    const char* nombre;
    std::function<void(personal&)> cambia;
    std::deque<bool> respuestas;
    std::vector<const char*> titulos;
    vb::Boolean recargar, conectar, nueva;
    std::function<bool()> comprueba;
  };
  auto jugando = [] {
    PartidaEnCurso = vb::True;
    NumeroJugada = 5;
  };
  const Caso casos[] = {
      {"red encendida", [this](personal&) { Conmuta(53); }, {true}, {"Jugar en red"}, 0, vb::True, 0,
       [] { return JugarEnRed != 0; }},
      {"red encendida y rehusada",
       [this](personal&) {
         Conmuta(53);
         MostrarVentanaAnalisis = MostrarVentanaAnalisis ? vb::False : vb::True;
       },
       {false}, {"Jugar en red"}, 0, 0, 0,
       [] { return !JugarEnRed && ControlDelJuego(1) == 2 && MostrarVentanaAnalisis == vb::True; }},
      {"red apagada, volver", [this](personal&) { Conmuta(53); }, {true, true},
       {"Jugar en red", "Restaurar situación anterior"}, vb::True, 0, 0, [this] { return cierres == 1; }},
      {"red apagada, nueva", [this](personal&) { Conmuta(53); }, {true, false},
       {"Jugar en red", "Restaurar situación anterior"}, 0, 0, vb::True, [] { return !JugarEnRed; }},
      {"jugadores, acepta",
       [&, this](personal&) {
         jugando();
         Pulsa(13);
       },
       {true}, {"Jugadores Activados"}, 0, 0, vb::True,
       [] { return NumeroJugadores == 3 && FichasPorJugador == 7 && RemanentesEnMonton == 7 && ModoDeJuego == 2; }},
      {"jugadores, rehusa",
       [&, this](personal&) {
         jugando();
         Pulsa(13);
       },
       {false}, {"Jugadores Activados"}, 0, 0, 0, [] { return EstadoDelJugador(3) == 1; }},
      {"jugadores a la salida de la segunda mano, rehusa",
       [this](personal&) {
         PartidaEnCurso = vb::True;
         NumeroMano = 2;
         NumeroJugada = 1;
         Pulsa(13);
       },
       {false}, {"Jugadores Activados"}, 0, 0, 0, [] { return EstadoDelJugador(3) == 1; }},
      {"uno solo",
       [this](personal&) {
         Pulsa(11);
         Pulsa(12);
         Pulsa(13);
       }, {}, {"Número de Jugadores"}, 0, 0, 0,
       [this] { return dialogo->isLoaded(); }},
  };
  for (const Caso& c : casos) {
    // A Cliente, whose exit needs no remote seat.
    JugarEnRed = std::string(c.nombre).find("apagada") != std::string::npos ? vb::True : vb::False;
    ModoDeJuegoEnRed = 2;
    ControlDelJuego(2) = 3;
    MostrarVentanaAnalisis = vb::True;
    PartidaEnCurso = vb::False;
    NumeroJugada = 0;
    for (int p = 1; p <= 4; ++p) EstadoDelJugador(p) = 1;
    NumeroJugadores = 4;
    ModoDeJuego = 1;
    ReiniciaEstadoBotonera();
    cierres = 0;
    personal& d = Abre();
    c.cambia(d);
    contesta.cajas.clear();
    contesta.respuestas = c.respuestas;
    Sal();
    std::vector<QString> esperados;
    for (const char* t : c.titulos) esperados.push_back(QString::fromUtf8(t));
    EXPECT_EQ(Titulos(), esperados) << c.nombre;
    EXPECT_EQ(RecargarPartida, c.recargar) << c.nombre;
    EXPECT_EQ(ConectarRed, c.conectar) << c.nombre;
    EXPECT_EQ(ComenzarNuevaPartida, c.nueva) << c.nombre;
    EXPECT_TRUE(c.comprueba()) << c.nombre;
    if (d.isLoaded()) d.unload();
    dialogo.reset();
  }
}

// A seat switched off makes the match individual: "Ganador si hay empate"
// and "Turno de salida" move as the rules dialog's mode selector moves them,
// to the same option where "Individual" has it, else to the first. Declined,
// the seat and both lists stay.
TEST_F(Personal, UnPuestoApagadoLlevaLasReglasDeEmpateYSalidaAlModoIndividual) {
  struct Caso {
    vb::Integer empate, turno;
    bool acepta;
    vb::Integer empateLuego, turnoLuego, modoLuego;
  };
  const Caso casos[] = {
      {1, 5, true, 1, 1, 2}, {2, 4, true, 2, 1, 2}, {3, 3, true, 3, 3, 2},
      {4, 2, true, 1, 2, 2}, {5, 1, true, 1, 1, 2}, {4, 5, false, 4, 5, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.empate << "/" << c.turno << (c.acepta ? " accepted" : " declined"));
    ModoDeJuego = 1;
    NumeroJugadores = 4;
    for (int p = 1; p <= 4; ++p) EstadoDelJugador(p) = 1;
    GanadorSiHayEmpate = c.empate;
    TurnoDeSalida = c.turno;
    // With plays made the switch asks before a new match.
    PartidaEnCurso = vb::True;
    NumeroJugada = 5;
    ComenzarNuevaPartida = vb::False;
    contesta.cajas.clear();
    contesta.respuestas = {c.acepta};
    Abre();
    Pulsa(13);
    Sal();
    ASSERT_FALSE(dialogo->isLoaded());
    dialogo.reset();
    EXPECT_EQ(Titulos(), std::vector<QString>{QStringLiteral("Jugadores Activados")});
    EXPECT_EQ(EstadoDelJugador(3), c.acepta ? 2 : 1);
    EXPECT_EQ(ModoDeJuego, c.modoLuego);
    EXPECT_EQ(GanadorSiHayEmpate, c.empateLuego);
    EXPECT_EQ(TurnoDeSalida, c.turnoLuego);
  }
}

// With no match in play, the seat switched off makes the match individual at
// once, and Normas opened next shows the individual lists: "El jugador que
// salió" / "que cerró" where the pairs had "La pareja que ...", drawn as a
// dialog opened on an individual match draws them.
TEST_F(Personal, TrasApagarUnPuestoNormasMuestraLosTextosIndividuales) {
  const vb::Integer selectores[] = {15, 17, 19};
  auto visores = [&](normas& n) {
    std::vector<QImage> v;
    for (const vb::Integer id : selectores) v.push_back(n.Pic_Selector(id).surface().image().copy());
    return v;
  };
  auto abreNormas = [] {
    auto n = std::make_unique<normas>();
    n->show();
    EXPECT_TRUE(prueba::Hasta([&] { return n->isActiveWindow(); }));
    return n;
  };
  for (const vb::Integer empate : {2, 3}) {
    SCOPED_TRACE(testing::Message() << "empate " << empate);
    GanadorSiHayEmpate = empate;
    TurnoDeSalida = 3;
    // How an individual match of three seats shows these rules.
    ModoDeJuego = 2;
    NumeroJugadores = 3;
    EstadoDelJugador(3) = 2;
    CargaTextosOpciones();
    std::unique_ptr<normas> n = abreNormas();
    const std::vector<QImage> individual = visores(*n);
    n->unload();
    n.reset();

    // The pairs match the program started with.
    ModoDeJuego = 1;
    NumeroJugadores = 4;
    EstadoDelJugador(3) = 1;
    CargaTextosOpciones();
    contesta.cajas.clear();
    Abre();
    Pulsa(13);
    Sal();
    ASSERT_FALSE(dialogo->isLoaded());
    dialogo.reset();
    EXPECT_TRUE(contesta.cajas.empty());
    ASSERT_EQ(ModoDeJuego, 2);
    ASSERT_EQ(GanadorSiHayEmpate, empate);

    n = abreNormas();
    EXPECT_TRUE(visores(*n) == individual);
    n->unload();
  }
}

// What the exit accepts is in the data folder at once: a setting of the
// installation (the thinking indicator) in the settings, one of the match (a
// seat's character) in the file of the match in progress, which the settings
// name; a start after a kill finds both. A change declined at the exit's
// offer writes nothing.
TEST_F(Personal, LoAceptadoQuedaEnLosFicherosAlSalir) {
  const QString kCodigo = QStringLiteral("202612140330");
  auto ficheros = [this] {
    std::map<QString, QByteArray> m;
    for (const QString& n : QDir(dir.path()).entryList(QDir::Files)) {
      QFile f(dir.path() + "/" + n);
      if (f.open(QIODevice::ReadOnly)) m[n] = f.readAll();
    }
    return m;
  };
  for (const bool acepta : {false, true}) {
    SCOPED_TRACE(acepta ? "accepted" : "declined");
    // A match begun, its first hand not dealt yet, as the saves of play left it.
    CodigoPartida = kCodigo;
    PartidaEnCurso = vb::True;
    NumeroMano = 0;
    NumeroJugada = 0;
    ManoEnCurso = vb::False;
    ManoFinalizada = vb::True;
    for (int p = 1; p <= 4; ++p) EstadoDelJugador(p) = 1;
    GuardaDatosIniciales();
    const vb::Boolean indicador = IndicadorDePensada;
    const vb::Integer caracter = CaracterDelJugador(1);
    personal& d = Abre();
    const auto antes = ficheros();
    ASSERT_TRUE(antes.count(QStringLiteral("VrTes35.ini")));
    contesta.respuestas = {false};
    if (acepta) {
      Conmuta(57);
      Pulsa(31);
    } else {
      // With plays made, a seat switched off asks before a new match; declined, it goes back.
      NumeroJugada = 5;
      Pulsa(13);
    }
    Sal();
    ASSERT_FALSE(d.isLoaded());
    dialogo.reset();
    if (!acepta) {
      EXPECT_EQ(Titulos().back(), QStringLiteral("Jugadores Activados"));
      EXPECT_EQ(ficheros(), antes);
      continue;
    }
    const vb::Boolean indicadorNuevo = IndicadorDePensada;
    const vb::Integer caracterNuevo = CaracterDelJugador(1);
    ASSERT_NE(indicadorNuevo, indicador);
    ASSERT_NE(caracterNuevo, caracter);
    // A start after a kill.
    ReiniciaEstado();
    CarpetaDatos = dir.path() + "/";
    SaltoLinea = QStringLiteral("\r\n");
    CargaDatosIniciales();
    EXPECT_EQ(IndicadorDePensada, indicadorNuevo);
    EXPECT_EQ(CaracterDelJugador(1), caracterNuevo);
    EXPECT_EQ(CodigoPartida, kCodigo);
    EXPECT_TRUE(PartidaEnCurso);
  }
}

TEST_F(Personal, ElAdministradorEnviaLaCabeceraSoloSiAlgoCambia) {
  JugarEnRed = vb::True;
  ModoDeJuegoEnRed = 1;
  ControlDelJuego(1) = 3;
  Abre();
  Sal();
  EXPECT_EQ(cabeceras, 0);
  Abre();
  Pulsa(32);
  Sal();
  EXPECT_EQ(cabeceras, 1);
}

// Help opens the dialog's page, which leads to a page for each control.
TEST_F(Personal, LaAyudaAbreSuPagina) {
  personal& d = Abre();
  Clic(d.Pic_BotAyuda);
  QWidget* ayuda = nullptr;
  for (QWidget* v : QApplication::topLevelWidgets())
    if (v->objectName() == QLatin1String("ayuda") && v->isVisible()) ayuda = v;
  ASSERT_NE(ayuda, nullptr);
  auto* texto = ayuda->findChild<QTextBrowser*>();
  ASSERT_NE(texto, nullptr);
  EXPECT_EQ(texto->documentTitle(), QStringLiteral("Personalizar"));
  EXPECT_TRUE(texto->toPlainText().contains(QStringLiteral("IP del Administrador")));
  EXPECT_TRUE(d.isLoaded());
  ayuda->close();
}

// Button 2 of the bar opens the dialog through the program's own wiring.
TEST_F(Personal, ElBoton2AbreElDialogo) {
  ConectaHooksMesa();
  ConectaHooksOpciones();
  bool abiertoConBanderas = false;
  QTimer mano;
  QObject::connect(&mano, &QTimer::timeout, [&] {
    personal* d = personal::Abierto();
    if (!d || !d->isVisible()) return;
    abiertoConBanderas = DialogoAbierto != 0 && PersonalAbierto != 0 && d->isShownModal();
    Clic(d->Pic_BotSalir);
  });
  mano.start(5);
  Clic(Mesa().Pic_Boton(2));
  mano.stop();
  EXPECT_TRUE(abiertoConBanderas);
  EXPECT_FALSE(DialogoAbierto);
}

}  // namespace

// An exit refused (fewer than two seats, an Administrador with no remote
// seat, an address the set-up cannot read) asks nothing and changes nothing,
// whatever else the visit changed; the next exit decides afresh from what the
// dialog shows. Backed out of, or with the cause mended and "Cancelar" to
// every box, the match in play goes on with the settings it had.
TEST_F(Personal, UnaSalidaRehusadaNoDejaNadaPedido) {
  struct Caso {
    const char* nombre;
    std::function<void()> prepara;           // the settings at the opening
    std::function<void(personal&)> cambia;   // the visit, the refusal's cause included
    const char* rechazo;
    std::function<void(personal&)> deshace;  // back to where the dialog opened, but for the seats
    std::vector<const char*> alDeshacer;
    std::function<void(personal&)> corrige;  // the refusal's cause mended, the rest kept
    std::vector<const char*> alCorregir;
  };
  auto direccion = [](const char* ip) { return [ip](personal& d) { d.Txt_IPAdmin.setText(QString::fromLatin1(ip)); }; };
  auto administrador = [] {
    JugarEnRed = vb::True;
    ControlDelJuego(1) = 3;
  };
  const Caso casos[] = {
      {"red encendida como Cliente, dirección ilegible", [] {},
       [&, this](personal& d) {
         Conmuta(53);
         Pulsa(1);
         direccion("1.2.3")(d);
       },
       "Dirección IP", [this](personal& d) { Conmuta(53); (void)d; }, {}, direccion("1.2.3.4"), {"Jugar en red"}},
      {"lo mismo con un puesto apagado", [] {},
       [&, this](personal& d) {
         Pulsa(13);
         Conmuta(53);
         Pulsa(1);
         direccion("1.2.3")(d);
       },
       "Dirección IP", [this](personal&) { Conmuta(53); }, {"Jugadores Activados"}, direccion("1.2.3.4"),
       {"Jugar en red", "Jugadores Activados"}},
      {"el modo pasa a Cliente, dirección ilegible", administrador,
       [&, this](personal& d) {
         Pulsa(1);
         direccion("1.2.3")(d);
       },
       "Dirección IP",
       [&, this](personal& d) {
         Pulsa(1);  // the role back gives the seats back, the remote one too
         direccion("192.168.1.20")(d);
       },
       {}, direccion("1.2.3.4"), {"Modo de juego en red", "Modo de juego en red"}},
      {"la red apagada con un solo jugador", administrador,
       [this](personal&) {
         for (vb::Integer id : {11, 12, 13}) Pulsa(id);
         Conmuta(53);
       },
       "Número de Jugadores",
       [this](personal&) {
         Conmuta(53);  // network play on again gives the seats back, the remote one too
         for (vb::Integer id : {11, 12, 13}) Pulsa(id);
       },
       {},
       [this](personal&) {
         for (vb::Integer id : {11, 12, 13}) Pulsa(id);
       },
       {"Jugar en red"}},
      {"la red encendida sin puesto remoto", [] {},
       [this](personal&) {
         Conmuta(53);
         Pulsa(13);
       },
       "Número de Jugadores en Red", [this](personal&) { Conmuta(53); }, {"Jugadores Activados"},
       [this](personal&) { Pulsa(25); }, {"Jugar en red", "Jugadores Activados"}},
      {"el puesto remoto pasa a la computadora", administrador,
       [this](personal&) {
         Pulsa(25);
         Pulsa(13);
       },
       "Número de Jugadores en Red", [this](personal&) { Pulsa(25); }, {"Jugadores Activados"},
       [this](personal&) { Pulsa(26); }, {"Control del juego", "Jugadores Activados"}},
  };
  const std::set<QString> avisos = {QStringLiteral("Dirección IP"), QStringLiteral("Número de Jugadores"),
                                    QStringLiteral("Número de Jugadores en Red")};
  for (const Caso& c : casos) {
    for (const bool cancela : {false, true}) {
      SCOPED_TRACE(std::string(c.nombre) + (cancela ? ", Cancelar" : ", deshecho"));
      JugarEnRed = vb::False;
      ModoDeJuegoEnRed = 1;
      IPAdministrador = QStringLiteral("192.168.1.20");
      for (int p = 1; p <= 4; ++p) {
        EstadoDelJugador(p) = 1;
        ControlDelJuego(p) = p == 4 ? 1 : 2;
      }
      NumeroJugadores = 4;
      FichasPorJugador = 7;
      RemanentesEnMonton = 0;
      PartidaEnCurso = vb::True;
      NumeroMano = 1;
      NumeroJugada = 5;
      ReiniciaEstadoBotonera();
      cierres = 0;
      c.prepara();
      const vb::Boolean red = JugarEnRed;
      const vb::Integer modo = ModoDeJuegoEnRed;
      const Puestos control = Control();
      personal& d = Abre();
      c.cambia(d);
      // Network play, its role and the seats in play as the dialog shows them.
      const auto mostrado = [this] {
        return EnElDialogo([] {
          const Puestos estados{EstadoDelJugador(1), EstadoDelJugador(2), EstadoDelJugador(3), EstadoDelJugador(4)};
          return std::tuple{JugarEnRed, ModoDeJuegoEnRed, estados};
        });
      };
      const auto antes = mostrado();
      contesta.cajas.clear();
      Sal();
      EXPECT_EQ(Titulos(), std::vector<QString>{QString::fromUtf8(c.rechazo)});
      ASSERT_TRUE(d.isLoaded());
      EXPECT_FALSE(RecargarPartida || ConectarRed || ComenzarNuevaPartida);
      EXPECT_TRUE(mostrado() == antes);
      EXPECT_EQ(NumeroJugadores, 4);
      EXPECT_EQ(FichasPorJugador, 7);

      (cancela ? c.corrige : c.deshace)(d);
      const auto& esperadas = cancela ? c.alCorregir : c.alDeshacer;
      contesta.cajas.clear();
      for (const char* t : esperadas) contesta.respuestas.push_back(avisos.count(QString::fromUtf8(t)) != 0);
      Hooks.DecideVentanaAnalisis = [] { return vb::True; };
      Sal();
      std::vector<QString> titulos;
      for (const char* t : esperadas) titulos.push_back(QString::fromUtf8(t));
      EXPECT_EQ(Titulos(), titulos) << (Titulos().empty() ? std::string() : Titulos().front().toStdString());
      EXPECT_FALSE(d.isLoaded());
      EXPECT_FALSE(RecargarPartida || ConectarRed || ComenzarNuevaPartida);
      EXPECT_EQ(cierres, 0);
      EXPECT_EQ(JugarEnRed, red);
      if (cancela) {
        EXPECT_EQ(ModoDeJuegoEnRed, modo);
        EXPECT_EQ(Control(), control);
      }
      for (int p = 1; p <= 4; ++p) EXPECT_EQ(EstadoDelJugador(p), 1) << p;
      EXPECT_EQ(NumeroJugadores, 4);
      EXPECT_EQ(FichasPorJugador, 7);
      EXPECT_TRUE(Mesa().Pic_Analisis.isVisible()) << "the match in play keeps its window";
      contesta.respuestas.clear();
      Hooks.DecideVentanaAnalisis = nullptr;
      Mesa().Pic_Analisis.setVisible(false);
      dialogo.reset();
    }
  }
}

// An offer declined can bring back a role the checks refuse: a Cliente's
// address typed, or an Administrador's remote seat switched off, before
// network play was switched off, then "Cancelar" to "Jugar en red". The exit
// then leaves everything as it stood at the press, what an offer accepted
// meanwhile changed too.
TEST_F(Personal, UnaOfertaRehusadaQueTraeUnaSalidaRehusadaLoDejaTodoComoEstaba) {
  struct Caso {
    const char* nombre;
    vb::Integer modo;
    std::function<void(personal&)> cambia;
    std::vector<const char*> titulos;  // "Cancelar" to the first, "Aceptar" to the rest
    std::function<void(personal&)> corrige;  // the cause mended, network play on again; none: left open
  };
  const Caso casos[] = {
      {"la dirección del Cliente", 2, [](personal& d) { d.Txt_IPAdmin.setText(QStringLiteral("1.2.3")); },
       {"Jugar en red", "Dirección IP"},
       [this](personal& d) {
         // Network play on again shows the address to mend.
         Conmuta(53);
         EXPECT_TRUE(d.Txt_IPAdmin.isVisible());
         d.Txt_IPAdmin.setText(QStringLiteral("10.0.0.7"));
       }},
      {"el puesto remoto del Administrador", 1, [this](personal&) { Pulsa(11); },
       {"Jugar en red", "Jugadores Activados", "Número de Jugadores en Red"}, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    JugarEnRed = vb::True;
    ModoDeJuegoEnRed = c.modo;
    if (c.modo == 1) ControlDelJuego(1) = 3;
    IPAdministrador = QStringLiteral("10.0.0.7");
    PartidaEnCurso = vb::True;
    NumeroJugada = 5;
    personal& d = Abre();
    c.cambia(d);
    Conmuta(53);
    const auto estados = [this] {
      return EnElDialogo([] { return Puestos{EstadoDelJugador(1), EstadoDelJugador(2), EstadoDelJugador(3),
                                             EstadoDelJugador(4)}; });
    };
    const Puestos alPulsar = estados();
    contesta.cajas.clear();
    contesta.respuestas = {false};
    contesta.respuestas.resize(c.titulos.size(), true);
    Sal();
    std::vector<QString> titulos;
    for (const char* t : c.titulos) titulos.push_back(QString::fromUtf8(t));
    EXPECT_EQ(Titulos(), titulos);
    ASSERT_TRUE(d.isLoaded());
    EXPECT_FALSE(RecargarPartida || ConectarRed || ComenzarNuevaPartida);
    EXPECT_FALSE(EnElDialogo([] { return JugarEnRed; }));
    EXPECT_EQ(estados(), alPulsar);
    EXPECT_NE(JugarEnRed, vb::False) << "the match in play is the network one still";
    EXPECT_EQ(NumeroJugadores, 4);
    EXPECT_EQ(cierres, 0);
    if (c.corrige) {
      c.corrige(d);
      contesta.cajas.clear();
      Sal();
      EXPECT_TRUE(contesta.cajas.empty());
      EXPECT_FALSE(d.isLoaded());
      EXPECT_FALSE(RecargarPartida || ConectarRed || ComenzarNuevaPartida);
    }
    if (d.isLoaded()) d.unload();
    dialogo.reset();
  }
}

namespace {

// A hand of four in Pairs played up to seat 4's turn, a play behind it and a
// choice to make; every hand face down but seat 4's.
bool TurnoDelSurConEleccion() {
  for (std::uint32_t semilla = 1; semilla <= 50; ++semilla) {
    ejemplo::Reparte({1, 2, 3, 4}, 7, semilla);
    for (int i = 0; i < 3; ++i) ejemplo::JuegaTurno();
    NumeroJugada = vb::fit16(NumeroJugada + 1);
    ListaJugadasPosibles();
    if (JugadorEnTurno == 4 && NumeroJugadasPosibles > 1) return true;
  }
  return false;
}

// Each seat's strip of the table, where its hand is drawn.
std::array<QRect, 5> ZonasDeLasManos() {
  std::array<QRect, 5> z;
  for (int p = 1; p <= 4; ++p) {
    HallaZonaMano(p);
    z[p] = QRect(OrigenX, OrigenY, AnchoArea, AltoArea);
  }
  return z;
}
std::array<QImage, 5> ManosEnLaMesa(const std::array<QRect, 5>& zonas) {
  std::array<QImage, 5> m;
  for (int p = 1; p <= 4; ++p) m[p] = Mesa().surface().image().copy(zonas[p]);
  return m;
}

}  // namespace

// "Cancelar" to an offer that puts the seats' controls back puts back the
// tiles each seat shows too ("Fichas del jugador"): switching network play on
// hid them, and a seat played by hand with its tiles hidden is a pair the
// dialog refuses. The table draws the hands as they were; a refusal after
// the offer leaves every seat as it stood at the press.
TEST_F(Personal, UnCancelarQueDevuelveLosControlesDevuelveLasFichas) {
  struct Caso {
    const char* nombre;
    vb::Boolean red;
    vb::Integer modo;
    bool aceptada;
    Puestos control, fichas;  // at the opening
    std::function<void(personal&)> cambia;
    std::vector<const char*> titulos;  // each offer answered "Cancelar"
    bool rehusada;  // the last box the exit's refusal: the seats as at the press
  };
  const Puestos local{2, 1, 2, 1}, localVistas{1, 2, 1, 2};
  const Puestos admin{3, 3, 2, 1}, adminVistas{1, 1, 1, 2};
  const Caso casos[] = {
      {"red encendida", vb::False, 1, false, local, localVistas,
       [this](personal&) {
         Conmuta(53);
         Pulsa(25);  // seat 1 remote
       },
       {"Jugar en red"}, false},
      // Its Administrador's seat, "Remoto", is the new role's remote seat;
      // network play gave seat 2 to the computer, face down.
      {"Cliente que pasa a Administrador", vb::True, 2, true, {3, 1, 2, 1}, localVistas,
       [this](personal&) { Pulsa(1); }, {"Modo de juego en red"}, false},
      // Network play gave seat 4, the computer's, to the hand, face up.
      {"lo mismo con el puesto 4 automático", vb::True, 2, true, {3, 2, 2, 2}, {1, 1, 1, 1},
       [this](personal&) { Pulsa(1); }, {"Modo de juego en red"}, false},
      {"un puesto remoto nuevo", vb::True, 1, false, admin, adminVistas, [this](personal&) { Pulsa(27); },
       {"Control del juego"}, false},
      {"un remoto pasa a la computadora", vb::True, 1, false, admin, adminVistas, [this](personal&) { Pulsa(25); },
       {"Control del juego"}, false},
      // Seat 2 as the settings had it, by hand and face up: the opening gave it to the computer, face down.
      {"Cliente con una dirección ilegible y la red apagada", vb::True, 2, true, local, localVistas,
       [this](personal& d) {
         d.Txt_IPAdmin.setText(QStringLiteral("1.2.3"));
         Conmuta(53);
       },
       {"Jugar en red", "Dirección IP"}, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_TRUE(TurnoDelSurConEleccion());
    JugarEnRed = c.red;
    ModoDeJuegoEnRed = c.modo;
    ConexionAceptada = vb::toBool(c.aceptada);
    IPAdministrador = QStringLiteral("192.168.1.20");
    for (int p = 1; p <= 4; ++p) {
      ControlDelJuego(p) = static_cast<vb::Integer>(c.control[p - 1]);
      FichasDelJugador(p) = static_cast<vb::Integer>(c.fichas[p - 1]);
    }
    CalculaDisposicionManos();
    for (int p = 1; p <= 4; ++p) DibujaMano(p);
    const std::array<QRect, 5> zonas = ZonasDeLasManos();
    std::array<QImage, 5> esperadas = ManosEnLaMesa(zonas);
    Puestos control = c.control, fichas = c.fichas;

    personal& d = Abre();
    c.cambia(d);
    if (c.rehusada) {
      control = Control();
      fichas = Fichas();
      esperadas = ManosEnLaMesa(zonas);
    }
    contesta.cajas.clear();
    contesta.respuestas = std::deque<bool>(c.titulos.size() - (c.rehusada ? 1 : 0), false);
    Sal();
    std::vector<QString> titulos;
    for (const char* t : c.titulos) titulos.push_back(QString::fromUtf8(t));
    EXPECT_EQ(Titulos(), titulos);
    EXPECT_EQ(d.isLoaded(), c.rehusada);
    EXPECT_FALSE(RecargarPartida || ConectarRed || ComenzarNuevaPartida);
    EXPECT_EQ(Control(), control);
    EXPECT_EQ(Fichas(), fichas);
    for (int p = 1; p <= 4; ++p)
      EXPECT_FALSE(ControlDelJuego(p) == 1 && FichasDelJugador(p) == 1) << "seat " << p << " by hand, tiles hidden";
    const std::array<QImage, 5> manos = ManosEnLaMesa(zonas);
    for (int p = 1; p <= 4; ++p) EXPECT_TRUE(manos[p] == esperadas[p]) << "the hand of seat " << p;
    if (d.isLoaded()) d.unload();
    dialogo.reset();
  }
}

// "Cancelar" in the "Jugar en red" box leaves the match as it was: all four
// seats, the local player's too, whom network play switched on gave the
// hand and the tiles face up. A local match played by the computer alone
// goes on to the hand's end without waiting for anybody.
TEST_F(Personal, CancelarJugarEnRedDevuelveLosCuatroPuestosYLaPartidaSigue) {
  for (const vb::Integer vistas : {1, 2}) {  // seat 4's tiles "Ocultas", "Visibles"
    SCOPED_TRACE(vistas);
    ConectaHooksMesa();
    Hooks.MuestraMensaje = [](const QString&, const QString&, vb::Integer, vb::Integer, vb::Integer) {
      RespuestaMensaje = vb::True;
    };
    for (int p = 1; p <= 4; ++p) {
      ControlDelJuego(p) = 2;
      FichasDelJugador(p) = p == 4 ? vistas : 1;
    }
    PausaEntreJugadas = vb::False;
    const Puestos control = Control(), fichas = Fichas();
    FijaSiembraRepartoParaPruebas([] { platform::seedRandom(static_cast<std::uint32_t>(41 + NumeroMano)); });
    bool abierto = false, finDeMano = false;
    int esperaEn = 0;  // the seat whose turn waits for a person
    Puestos controlTras{}, fichasTras{};
    contesta.cajas.clear();
    // At a computer's turn of the hand, the dialog: network play on, seat 1
    // "Remoto", the exit, "Cancelar".
    Hooks.ProcesaEventosPendientes = [&] {
      platform::doEvents();
      if (abierto || !ManoEnCurso || NumeroJugada < 2) return;
      abierto = true;
      Abre();
      Conmuta(53);
      Pulsa(25);
      contesta.respuestas = {false};
      Sal();
      EXPECT_FALSE(dialogo->isLoaded());
      controlTras = Control();
      fichasTras = Fichas();
      dialogo.reset();
    };
    Hooks.ProcesaEventos = [&] {
      platform::doEvents();
      if (!EsperaJugadorLocal) return;
      if (ManoFinalizada) {
        finDeMano = true;
      } else {
        esperaEn = JugadorEnTurno;
      }
      EsperaJugadorLocal = vb::False;
      PartidaEnCurso = vb::False;
    };
    EjecutaPartida(IniciaPartida);
    FijaSiembraRepartoParaPruebas({});
    ASSERT_TRUE(abierto);
    EXPECT_EQ(Titulos(), std::vector<QString>{QStringLiteral("Jugar en red")});
    EXPECT_FALSE(RecargarPartida || ConectarRed || ComenzarNuevaPartida);
    EXPECT_EQ(controlTras, control);
    EXPECT_EQ(fichasTras, fichas);
    EXPECT_EQ(esperaEn, 0) << "a turn waited for a person";
    EXPECT_TRUE(finDeMano);
  }
}

// The analysis window and the tutor's bar follow the match in play while
// the dialog is open, not the switches it shows unconfirmed: a network match
// has neither, even with network play switched off here and the window's
// switch on, and a refused exit leaves them so; a local match keeps both,
// even with network play switched on here. What the dialog shows stays.
TEST_F(Personal, TrasUnaSalidaRehusadaLaVentanaDeAnalisisEsLaDeLaPartidaEnJuego) {
  struct Caso {
    const char* nombre;
    vb::Boolean red;
    vb::Integer modo;
    Puestos control;
    vb::Boolean ayudas;  // the switches of the window and of the tutor at the opening
    std::function<void(personal&)> cambia;
    std::vector<const char*> titulos;  // each offer answered "Cancelar", the last the refusal
    bool muestra;
  };
  const auto direccionIlegible = [](personal& d) { d.Txt_IPAdmin.setText(QStringLiteral("1.2.3")); };
  const auto unoSolo = [this](personal&) {
    for (vb::Integer id : {11, 12, 13}) Pulsa(id);
  };
  const Caso casos[] = {
      {"Cliente, red apagada", vb::True, 2, {2, 2, 2, 1}, vb::True,
       [&, this](personal& d) {
         direccionIlegible(d);
         Conmuta(53);
       },
       {"Jugar en red", "Dirección IP"}, false},
      {"Cliente, red apagada y la ventana y el tutor encendidos", vb::True, 2, {2, 2, 2, 1}, vb::False,
       [&, this](personal& d) {
         direccionIlegible(d);
         Conmuta(53);
         for (const vb::Integer id : {54, 58}) {
           Conmuta(id);
           EXPECT_FALSE(Mesa().Pic_Analisis.isVisible()) << "at switch " << id;
           EXPECT_FALSE(Mesa().Pic_BotoneraTutor.isVisible()) << "at switch " << id;
         }
       },
       {"Jugar en red", "Dirección IP"}, false},
      {"Administrador, red apagada con un solo jugador", vb::True, 1, {3, 2, 2, 1}, vb::True,
       [&, this](personal& d) {
         unoSolo(d);
         Conmuta(53);
       },
       {"Número de Jugadores"}, false},
      {"local con un solo jugador", vb::False, 1, {2, 2, 2, 1}, vb::True, unoSolo, {"Número de Jugadores"}, true},
      {"local, red encendida sin puesto remoto", vb::False, 1, {2, 2, 2, 1}, vb::True,
       [this](personal&) { Conmuta(53); }, {"Número de Jugadores en Red"}, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ConectaHooksMesa();
    ASSERT_TRUE(TurnoDelSurConEleccion());
    EsperaJugadorLocal = vb::True;
    JugarEnRed = c.red;
    ModoDeJuegoEnRed = c.modo;
    ConexionAceptada = vb::toBool(c.red && c.modo == 2);
    IPAdministrador = QStringLiteral("10.0.0.7");
    for (int p = 1; p <= 4; ++p) ControlDelJuego(p) = static_cast<vb::Integer>(c.control[p - 1]);
    MostrarVentanaAnalisis = MostrarBotonTutorDeJuego = c.ayudas;
    PosicionDeLaVentana = 2;
    Mesa().Pic_Analisis.setVisible(false);
    Mesa().Pic_BotoneraTutor.setVisible(false);

    personal& d = Abre();
    c.cambia(d);
    const vb::Boolean red = EnElDialogo([] { return JugarEnRed; });
    const vb::Boolean analisis = MostrarVentanaAnalisis, tutor = MostrarBotonTutorDeJuego;
    const Puestos control = Control();
    contesta.cajas.clear();
    contesta.respuestas = std::deque<bool>(c.titulos.size() - 1, false);
    Sal();
    std::vector<QString> titulos;
    for (const char* t : c.titulos) titulos.push_back(QString::fromUtf8(t));
    EXPECT_EQ(Titulos(), titulos);
    ASSERT_TRUE(d.isLoaded());
    EXPECT_EQ(Mesa().Pic_Analisis.isVisible(), c.muestra);
    EXPECT_EQ(Mesa().Pic_BotoneraTutor.isVisible(), c.muestra);
    if (c.muestra) EXPECT_FALSE(Mesa().Tex_Ana.text().trimmed().isEmpty());
    EXPECT_EQ(EnElDialogo([] { return JugarEnRed; }), red);
    EXPECT_EQ(MostrarVentanaAnalisis, analisis);
    EXPECT_EQ(MostrarBotonTutorDeJuego, tutor);
    EXPECT_EQ(Control(), control);
    d.unload();
    dialogo.reset();
    Mesa().Pic_Analisis.setVisible(false);
    Mesa().Pic_BotoneraTutor.setVisible(false);
  }
  EsperaJugadorLocal = vb::False;
}

// In a network match the table behind the dialog stays that match's while
// the dialog shows network play switched off: a new cloth from the designer
// redraws it without the recorder's bar and without the analysis window,
// and so does the exit once network play is on again (nothing changed, no
// box). The recorder's buttons, pressed even on a bar left showing, do not
// step a network match: the other computers play it on.
TEST_F(Personal, UnTapizNuevoBajoLaRedApagadaNoPoneGrabadoraNiAnalisisEnUnaPartidaEnRed) {
  struct Caso {
    const char* nombre;
    vb::Integer modo;
    Puestos control;
  };
  const Caso casos[] = {
      {"Cliente", 2, {2, 2, 2, 1}},
      // Network play off gave the remote seat to the computer in the dialog, on again gives it back.
      {"Administrador", 1, {3, 2, 2, 1}},
  };
  const auto ayudas = [] {
    return std::pair{Mesa().Pic_Grabadora.isVisible(), Mesa().Pic_Analisis.isVisible()};
  };
  const std::pair ninguna{false, false};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ConectaHooksMesa();
    ASSERT_TRUE(TurnoDelSurConEleccion());
    EsperaJugadorLocal = vb::True;
    JugarEnRed = vb::True;
    ModoDeJuegoEnRed = c.modo;
    ConexionAceptada = vb::toBool(c.modo == 2);
    for (int p = 1; p <= 4; ++p) ControlDelJuego(p) = static_cast<vb::Integer>(c.control[p - 1]);
    MostrarVentanaAnalisis = vb::True;
    PosicionDeLaVentana = 2;
    TipoDeDiseno = 1;
    ColorTapiz = platform::rgb(255, 255, 0);
    DibujaTapizMesa();
    Mesa().Pic_Grabadora.setVisible(false);
    Mesa().Pic_Analisis.setVisible(false);
    RefrescaMesa();
    // The turn's analysis written, as the match loop writes it at every turn.
    RedactaAnalisisDelTurno();
    ASSERT_FALSE(Mesa().Tex_Ana.text().trimmed().isEmpty());
    ASSERT_EQ(ayudas(), ninguna);

    personal& d = Abre();
    Conmuta(53);
    Clic(d.Pic_Pulsador(75));
    ASSERT_TRUE(d.Pic_PanelTapiz.isVisible());
    Clic(d.Pic_TapColSel.Interior, QPoint(3, 3));
    ASSERT_NE(ColorTapiz, platform::rgb(255, 255, 0));
    Clic(d.Pic_BotSalirPanelTapiz);
    ASSERT_EQ(prueba::Tabla().point(100, 100), ColorTapiz) << "the table was redrawn";
    EXPECT_EQ(ayudas(), ninguna) << "after the designer";
    Conmuta(53);
    contesta.cajas.clear();
    Sal();
    EXPECT_TRUE(contesta.cajas.empty());
    ASSERT_FALSE(d.isLoaded());
    EXPECT_EQ(ayudas(), ninguna) << "after the exit";
    EXPECT_EQ(Control(), c.control);

    Mesa().Pic_Grabadora.setVisible(true);
    DibujaGrabadora();
    const vb::Integer jugada = NumeroJugada;
    const QImage mesa = prueba::Tabla().image().copy();
    platform::PictureBox& barra = Mesa().Pic_Grabadora;
    for (const int x : {18, 49, 72}) Clic(barra, QPoint(x, barra.height() - 19));  // power, then back
    EXPECT_FALSE(GrabadoraEncendida);
    EXPECT_EQ(NumeroJugada, jugada);
    EXPECT_TRUE(prueba::Tabla().image() == mesa) << "the recorder stepped nothing back";
    EXPECT_TRUE(EsperaJugadorLocal);
    dialogo.reset();
    Mesa().Pic_Grabadora.setVisible(false);
  }
  EsperaJugadorLocal = vb::False;
}

// An exit that replaces the match in play hides the window of its turn.
TEST_F(Personal, UnaSalidaQueSustituyeLaPartidaOcultaSuAnalisis) {
  Hooks.DecideVentanaAnalisis = [] { return vb::True; };
  PartidaEnCurso = vb::True;
  NumeroJugada = 5;
  personal& d = Abre();
  Mesa().Pic_Analisis.setVisible(true);
  Pulsa(13);
  contesta.respuestas = {true};
  Sal();
  ASSERT_FALSE(d.isLoaded());
  EXPECT_TRUE(ComenzarNuevaPartida);
  EXPECT_FALSE(Mesa().Pic_Analisis.isVisible());
}

// In network play the Administrador turns the direction at a hand's first
// turn only where every Cliente turns it at the same point: not while the
// remote leader's Cliente may have led already, whatever network play the
// dialog shows unconfirmed.
TEST_F(Personal, ElSentidoNoCambiaMientrasSaleUnJugadorRemoto) {
  struct Caso {
    const char* nombre;
    vb::Boolean red;
    vb::Integer turno;
    bool apagada;  // network play switched off in the dialog first
    bool cambia;
  };
  const Caso casos[] = {
      {"sale un remoto", vb::True, 1, false, false},
      {"sale un remoto, la red apagada en el diálogo", vb::True, 1, true, false},
      {"sale este ordenador", vb::True, 4, false, true},
      {"sin red", vb::False, 1, false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    JugarEnRed = c.red;
    ModoDeJuegoEnRed = 1;
    ControlDelJuego(1) = 3;
    SentidoDelJuego = 1;
    IncrementoTurno = 1;
    PartidaEnCurso = vb::True;
    ManoEnCurso = vb::True;
    NumeroMano = 2;
    NumeroJugada = 1;
    JugadorEnTurno = c.turno;
    personal& d = Abre();
    if (c.apagada) Conmuta(53);
    contesta.cajas.clear();
    Pulsa(3);
    EXPECT_EQ(SentidoDelJuego, c.cambia ? 2 : 1);
    EXPECT_EQ(IncrementoTurno, c.cambia ? -1 : 1);
    if (c.cambia) {
      EXPECT_TRUE(contesta.cajas.empty());
    } else {
      ASSERT_EQ(contesta.cajas.size(), 1u);
      EXPECT_EQ(contesta.cajas[0].texto,
                QStringLiteral("En una partida en red  no se puede modificar este  parámetro  mientras  juega  un "
                               "jugador remoto.  Podrá  hacerlo   cuando  juegue  un jugador de este ordenador."));
    }
    d.unload();
    dialogo.reset();
  }
}
