// The button bar with real mouse events on its buttons: a new match with and
// without one in progress, the refusal on a network Cliente, leaving the
// program (questions, settings file, refusals), the hint's bulb and end arrow,
// the tile colouring, the hover rules and the bar's background.

#include <QApplication>
#include <QElapsedTimer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <deque>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "boton_continuar.h"
#include "botonera.h"
#include "plazo.h"
#include "botonera_state.h"
#include "codes.h"
#include "conexion_red.h"
#include "conexiones.h"
#include "conexiones_historia.h"
#include "disposicion_manos.h"
#include "drawing_state.h"
#include "historic.h"
#include "hooks.h"
#include "kit_pruebas.h"
#include "kit_state.h"
#include "layout_state.h"
#include "match_files.h"
#include "mensajes.h"
#include "mesa_mostrada.h"
#include "mesa_prueba.h"
#include "partida.h"
#include "plazo_partida.h"
#include "player_hooks.h"
#include "player_state.h"
#include "puntero_state.h"
#include "reasoning.h"
#include "records_hooks.h"
#include "records_state.h"
#include "red_state.h"
#include "recursos.h"
#include "reparto.h"
#include "reglas_partida.h"
#include "settings.h"
#include "settings_file.h"
#include "table_state.h"
#include "termination.h"
#include "tiles.h"
#include "totals.h"

namespace {

constexpr int kProhibido = 12;
const QString kCodigo = QStringLiteral("202611141530");

struct Caja {
  QString titulo, texto;
  int lineas, botones;
};

// Input goes through the window, as the window system delivers it.
constexpr auto envia = prueba::EnviaAlControl;

void pulsa(QWidget& control) {
  envia(control, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  envia(control, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
}

void pasa(QWidget& control) { envia(control, QEvent::MouseMove, Qt::NoButton, Qt::NoButton); }

// The desktop's request to close the table window (its close box, Alt+F4),
// as the window system delivers it; the program takes it up from its events.
void pideCierre() {
  Mesa().windowHandle()->close();
  for (int i = 0; i < 3; ++i) platform::doEvents();
}

// The two ways of leaving the program: the bar's exit button and the desktop's close request.
struct ModoDeSalir {
  const char* nombre;
  void (*sale)();
};
const ModoDeSalir kModosDeSalir[] = {{"boton", [] { pulsa(Mesa().Pic_Boton(9)); }}, {"cierre", pideCierre}};
void PrintTo(const ModoDeSalir& m, std::ostream* os) { *os << m.nombre; }

mensajes* cajaEnPantalla() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = qobject_cast<mensajes*>(w); m && m->isVisible()) return m;
  return nullptr;
}

// Whether slot h of seat 4 holds the tile the computer player chose, still in hand.
bool mismaFichaEnMano(vb::Integer h) {
  if (h < 1 || h > HuecosMano(4) || Manos(4, h, 3) != 0) return false;
  const vb::Integer a = Manos(4, h, 1), b = Manos(4, h, 2);
  const Movimiento& m = MovimientoElegido;
  return (a == m.A && b == m.B) || (a == m.B && b == m.A);
}

class Botonera : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InicializaTextos(); }

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    prueba::MuestraMesa(dir.path());
    ConectaHooksHistoria();
    CodigoPartida = CodigoSinPartida;
    HooksBotonera.TerminaPrograma = [this] { ++terminado; };
    HooksBotonera.CierraConexiones = [this] { ++cierres; };
    FijaSalidaAudio(std::make_unique<SalidaEscucha>(notas));
    // Every message box is noted and answered with the next answer given
    // (the first button of its set when none is left).
    QObject::connect(&contestador, &QTimer::timeout, [this] {
      mensajes* m = cajaEnPantalla();
      if (!m) return;
      cajas.push_back({m->Tex_Titulo.caption(), m->Tex_Mensaje.caption(), LineasMensaje, BotonesMensaje});
      QString r = respuestas.empty() ? QString() : respuestas.front();
      if (!respuestas.empty()) respuestas.pop_front();
      if (r == "Cancelar") pulsa(m->Pic_BotCancelar);
      else if (r == "Borrar") pulsa(m->Pic_BotBorrar);
      else if (m->Pic_BotAceptar.isVisible()) pulsa(m->Pic_BotAceptar);
      else if (m->Pic_BotGuardar.isVisible()) pulsa(m->Pic_BotGuardar);
      else pulsa(m->Pic_BotSalir);
    });
    contestador.start(10);
  }

  void TearDown() override {
    contestador.stop();
    FijaSalidaAudio(nullptr);
    ReiniciaHooksBotonera();
    ReiniciaHooksRegistros();
    ReiniciaPasosJugador();
    ReiniciaHooks();
    ReiniciaEstado();
  }

  bool Sono(int id) const {
    for (const auto& n : notas)
      if (n == "play " + std::to_string(id)) return true;
    return false;
  }

  // Four seats in pairs, seat 4 by hand: a new match runs until seat 4 is to
  // play, and the loop is stopped there.
  void PartidaHastaElUsuario() {
    Velocidad = 100;
    Sonido = vb::False;
    prueba::ReglasParejas();
    for (int p = 1; p <= 4; ++p) NivelDelJuego(p) = 50;
    ControlDelJuego(4) = 1;
    FichasDelJugador(4) = 2;
    ReiniciaPasosJugador();
    Hooks.ProcesaEventos = [this] {
      platform::doEvents();
      if (EsperaJugadorLocal && PartidaEnCurso && JugadorEnTurno == 4) {
        ++esperasDelUsuario;
        PartidaEnCurso = vb::False;
        EsperaJugadorLocal = vb::False;
      }
    };
    Hooks.HallaCodigoPartida = [this] {
      ++partidasNuevas;
      viejoExistiaAlEmpezar = QFile::exists(CarpetaDatos + kCodigo + ".ddt");
      return HallaCodigoPartida();
    };
  }

  // A match in progress, mid-hand, kept in its file under kCodigo.
  void PartidaEnCursoGuardada() {
    PartidaHastaElUsuario();
    PartidaEnCurso = vb::True;
    ManoEnCurso = vb::True;
    CodigoPartida = kCodigo;
    GrabaPartida(kCodigo);
    ASSERT_TRUE(QFile::exists(CarpetaDatos + kCodigo + ".ddt"));
  }

  QString Ajustes() const {
    QFile f(CarpetaDatos + "VrTes35.ini");
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
  }

  QTemporaryDir dir;
  QTimer contestador;
  std::deque<QString> respuestas;
  std::vector<Caja> cajas;
  std::vector<std::string> notas;
  int terminado = 0;
  int cierres = 0;
  int esperasDelUsuario = 0;
  int partidasNuevas = 0;
  bool viejoExistiaAlEmpezar = false;
};

TEST_F(Botonera, NuevaPartidaSinPartidaEmpiezaSinPreguntar) {
  PartidaHastaElUsuario();
  pulsa(Mesa().Pic_Boton(1));
  EXPECT_EQ(partidasNuevas, 1);
  EXPECT_EQ(esperasDelUsuario, 1) << "the new match's loop reached the user's turn";
  EXPECT_EQ(NumeroMano, 1);
  for (const Caja& c : cajas) EXPECT_NE(c.titulo, QStringLiteral("Abandonar la partida actual"));
  EXPECT_NE(CodigoPartida, CodigoSinPartida);
}

struct CasoNueva {
  std::vector<QString> respuestas;
  bool empieza, ficheroQueda;
  // The match in play is a network match a lost connection left here.
  bool redPerdida = false;
};

class NuevaConPartida : public Botonera, public ::testing::WithParamInterface<CasoNueva> {};

TEST_P(NuevaConPartida, PreguntaYGuardaOBorraAntesDeEmpezar) {
  const CasoNueva& caso = GetParam();
  PartidaEnCursoGuardada();
  TituloPartida = QStringLiteral("Torneo");
  PartidaRedPerdida = caso.redPerdida ? vb::True : vb::False;
  const auto contenido = [] {
    QFile f(CarpetaDatos + kCodigo + ".ddt");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray guardada = contenido();
  for (const QString& r : caso.respuestas) respuestas.push_back(r);
  pulsa(Mesa().Pic_Boton(1));

  ASSERT_GE(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].titulo, QStringLiteral("Abandonar la partida actual"));
  EXPECT_EQ(cajas[0].texto,
            QStringLiteral("¿Desea abandonar la partida que está jugando para comenzar una nueva partida?"));
  EXPECT_EQ(cajas[0].lineas, 2);
  EXPECT_EQ(cajas[0].botones, 2);
  EXPECT_EQ(partidasNuevas, caso.empieza ? 1 : 0);
  if (caso.redPerdida) {
    // Not this computer's match: neither archived nor deleted.
    for (const Caja& c : cajas) EXPECT_NE(c.titulo, QStringLiteral("Guardar los datos de la partida"));
    EXPECT_EQ(contenido(), guardada);
    EXPECT_NE(CodigoPartida, kCodigo);
  } else if (caso.empieza) {
    ASSERT_GE(cajas.size(), 2u);
    const Caja& g = cajas[1];
    EXPECT_EQ(g.titulo, QStringLiteral("Guardar los datos de la partida"));
    EXPECT_EQ(g.lineas, 11);
    EXPECT_EQ(g.botones, 3);
    EXPECT_EQ(g.texto, QStringLiteral("Va  a  abandonar la  partida que está jugando para comenzar una nueva.  Si "
                                      "pulsa  el  botón Guardar se archivarán los datos de la partida actual con "
                                      "el código:\r\n\r\n              ") +
                           FormateaFecha(kCodigo) + "\r\n" + CentraTitulo(QStringLiteral("Torneo")) +
                           QStringLiteral("\r\n\r\n y podrá continuarla posteriormente.  Si pulsa el botón "
                                          "Borrar,  se borrarán definitivamente todos los datos de esta partida."));
    EXPECT_EQ(viejoExistiaAlEmpezar, caso.ficheroQueda);
    EXPECT_NE(CodigoPartida, kCodigo);
  } else {
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_TRUE(PartidaEnCurso);
    EXPECT_EQ(CodigoPartida, kCodigo);
  }
  EXPECT_EQ(QFile::exists(CarpetaDatos + kCodigo + ".ddt"), caso.ficheroQueda);
}

INSTANTIATE_TEST_SUITE_P(Respuestas, NuevaConPartida,
                         ::testing::Values(CasoNueva{{"Aceptar", "Guardar"}, true, true},
                                           CasoNueva{{"Aceptar", "Borrar"}, true, false},
                                           CasoNueva{{"Cancelar"}, false, true},
                                           CasoNueva{{"Aceptar", "Borrar"}, true, true, true}));

// On a full disk a new match is begun with "Guardar" for the one in play: no
// save of the new match goes through. The history opened and closed meanwhile
// brings it back from memory; once there is room the next save writes it and
// the archived one as "Guardar" left it, the settings name the new one, and
// the next start takes it up, not the archived one.
TEST_F(Botonera, UnaPartidaNuevaSinGrabarVuelveDelHistoricoYSeGrabaCuandoHaySitio) {
  PartidaEnCursoGuardada();
  GuardaPartidaEnCurso(false);
  ASSERT_TRUE(Ajustes().contains(kCodigo));
  bool lleno = true;
  HooksRegistros.FalloEscritura = [&](const QString&) { return lleno ? ENOSPC : 0; };
  // Archived with what its file does not hold yet.
  TituloPartida = vb::fixedText(QStringLiteral("Torneo"), 30);
  respuestas = {"Aceptar", "Guardar"};
  QObject dueno;
  QTimer salidaDelHistorico;
  QObject::connect(&salidaDelHistorico, &QTimer::timeout, &dueno, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* h = qobject_cast<historic*>(w); h && h->isVisible() && !cajaEnPantalla()) pulsa(h->Pic_BotSalir);
  });
  salidaDelHistorico.start(10);
  QTemporaryDir alMatar;  // the data folder as a kill would leave it once there was room
  ASSERT_TRUE(alMatar.isValid());
  QString nueva;
  bool enCursoTrasHistorico = false;
  QString codigoTrasHistorico;
  vb::Integer jugadaAntes = 0, jugadaTrasHistorico = 0;
  int turnos = 0;
  Hooks.ProcesaEventos = [&] {
    platform::doEvents();
    if (!(EsperaJugadorLocal && PartidaEnCurso && JugadorEnTurno == 4)) return;
    if (++turnos == 1) {
      nueva = CodigoPartida;
      jugadaAntes = NumeroJugada;
      pulsa(Mesa().Pic_Boton(7));
      enCursoTrasHistorico = PartidaEnCurso != vb::False;
      codigoTrasHistorico = CodigoPartida;
      jugadaTrasHistorico = NumeroJugada;
      lleno = false;
      // The computer plays the turn for the user; the loop saves at the next ones.
      pulsa(Mesa().Pic_BotContinuar);
      return;
    }
    for (const QString& n : QDir(dir.path()).entryList(QDir::Files))
      QFile::copy(dir.path() + "/" + n, alMatar.path() + "/" + n);
    PartidaEnCurso = vb::False;
    EsperaJugadorLocal = vb::False;
  };
  prueba::PlazoPartida plazo([&] { return "turns of the user: " + std::to_string(turnos); });
  pulsa(Mesa().Pic_Boton(1));
  EXPECT_TRUE(plazo.Espera([] { return true; }));
  salidaDelHistorico.stop();

  ASSERT_EQ(turnos, 2);
  EXPECT_NE(nueva, kCodigo);
  EXPECT_TRUE(enCursoTrasHistorico);
  EXPECT_EQ(codigoTrasHistorico.toStdString(), nueva.toStdString());
  EXPECT_EQ(jugadaTrasHistorico, jugadaAntes);
  QStringList titulos;
  for (const Caja& c : cajas) titulos << c.titulo;
  EXPECT_EQ(titulos.join(" / ").toStdString(),
            "Abandonar la partida actual / Guardar los datos de la partida / Disco lleno / Comienza la Partida");

  // The next start, on what a kill at the user's next turn leaves.
  ReiniciaEstado();
  SaltoLinea = QStringLiteral("\r\n");
  CarpetaDatos = alMatar.path() + "/";
  cajas.clear();
  CargaDatosIniciales();
  EXPECT_TRUE(cajas.empty());
  EXPECT_EQ(CodigoPartida.toStdString(), nueva.toStdString()) << "the archived match is " << kCodigo.toStdString();
  EXPECT_TRUE(PartidaEnCurso);
  EXPECT_TRUE(ManoEnCurso);
  EXPECT_GT(NumeroJugada, jugadaAntes);
  // The archived match is kept as "Guardar" left it, to be continued from the history.
  ASSERT_TRUE(AbrePartida(kCodigo, vb::True));
  EXPECT_TRUE(PartidaEnCurso);
  EXPECT_EQ(TituloPartida.trimmed().toStdString(), "Torneo");
}

TEST_F(Botonera, NuevaPartidaComoClienteSoloAvisa) {
  PartidaEnCursoGuardada();
  JugarEnRed = vb::True;
  ModoDeJuegoEnRed = 2;
  int enviados = 0;
  Hooks.EnviaATodos = [&](const QString&) { ++enviados; };
  pulsa(Mesa().Pic_Boton(1));
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].titulo, QStringLiteral("Partida en red"));
  EXPECT_EQ(cajas[0].texto, QStringLiteral("Cuando se juega una partida en red en modo Cliente  no  se  puede  "
                                           "comenzar una nueva partida,  ya  que esta posibilidad sólo la tiene el "
                                           "Administrador de la misma."));
  EXPECT_EQ(cajas[0].lineas, 4);
  EXPECT_EQ(cajas[0].botones, 1);
  EXPECT_EQ(partidasNuevas, 0);
  EXPECT_EQ(enviados, 0);
}

TEST_F(Botonera, NuevaPartidaComoAdministradorAvisaALosClientes) {
  PartidaEnCursoGuardada();
  JugarEnRed = vb::True;
  ModoDeJuegoEnRed = 1;
  std::vector<QString> enviados;
  Hooks.EnviaATodos = [&](const QString& m) { enviados.push_back(m); };
  pulsa(Mesa().Pic_Boton(1));
  ASSERT_FALSE(enviados.empty());
  EXPECT_EQ(enviados[0], QStringLiteral("VRT3508"));
  EXPECT_EQ(partidasNuevas, 1);
  for (const Caja& c : cajas) EXPECT_NE(c.titulo, QStringLiteral("Guardar los datos de la partida"));
  EXPECT_TRUE(QFile::exists(CarpetaDatos + kCodigo + ".ddt"));
}

struct CasoSalida {
  const char* nombre;
  bool enCurso, red, repartiendo;
  QString respuesta;
  QString pregunta;  // empty: no question
  bool sale;
  QString codigoEnAjustes;  // empty: no settings file written
  bool sinEscritura = false;  // nothing can be written in the data folder
  int lineas = 2;
};

void PrintTo(const CasoSalida& c, std::ostream* os) { *os << c.nombre; }

class Salida : public Botonera, public ::testing::WithParamInterface<std::tuple<CasoSalida, ModoDeSalir>> {};

// By the exit button or by the desktop's close request, the same way.
TEST_P(Salida, PreguntaGuardaYTermina) {
  const CasoSalida& c = std::get<0>(GetParam());
  const ModoDeSalir& modo = std::get<1>(GetParam());
  if (c.enCurso) PartidaEnCursoGuardada();
  JugarEnRed = vb::toBool(c.red);
  ModoDeJuegoEnRed = 1;
  RepartiendoManual = vb::toBool(c.repartiendo);
  DatosSinEscritura = vb::toBool(c.sinEscritura);
  if (!c.respuesta.isEmpty()) respuestas.push_back(c.respuesta);
  modo.sale();

  if (c.pregunta.isEmpty()) {
    EXPECT_TRUE(cajas.empty());
  } else {
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas[0].titulo, QStringLiteral("Salir del programa"));
    EXPECT_EQ(cajas[0].texto, c.pregunta);
    EXPECT_EQ(cajas[0].lineas, c.lineas);
    EXPECT_EQ(cajas[0].botones, 2);
  }
  EXPECT_EQ(terminado, c.sale ? 1 : 0);
  EXPECT_EQ(cierres, c.sale ? 1 : 0);
  EXPECT_EQ(Mesa().isLoaded(), !c.sale);
  const QString ajustes = Ajustes();
  if (c.codigoEnAjustes.isEmpty()) {
    EXPECT_TRUE(ajustes.isEmpty());
  } else {
    EXPECT_TRUE(ajustes.contains(c.codigoEnAjustes)) << ajustes.toStdString();
  }
}

const QString kPreguntaLocal = QStringLiteral("¿Desea abandonar el programa para continuar en otro momento?");
const QString kPreguntaRed = QStringLiteral("¿Desea salir del programa y abandonar la partida en red?");
// Where nothing can be saved, nothing is promised for later.
const QString kPreguntaSinEscritura =
    QStringLiteral("¿Desea abandonar el programa? Como no se puede escribir en la carpeta de datos, lo jugado en esta "
                   "sesión no se guardará.");

INSTANTIATE_TEST_SUITE_P(
    Casos, Salida,
    ::testing::Combine(
        ::testing::Values(CasoSalida{"SinPartida", false, false, false, "", "", true, CodigoSinPartida},
                          CasoSalida{"PartidaLocal", true, false, false, "Aceptar", kPreguntaLocal, true, kCodigo},
                          CasoSalida{"PartidaLocalCancelar", true, false, false, "Cancelar", kPreguntaLocal, false, ""},
                          CasoSalida{"RedCancelar", true, true, false, "Cancelar", kPreguntaRed, false, ""},
                          CasoSalida{"RedAceptarNoGuardaAjustes", true, true, false, "Aceptar", kPreguntaRed, true, ""},
                          CasoSalida{"RepartoManualNoSeReanuda", true, false, true, "Aceptar", kPreguntaLocal, true,
                                     CodigoSinPartida},
                          CasoSalida{"SinEscrituraNoPrometeContinuar", true, false, false, "Aceptar",
                                     kPreguntaSinEscritura, true, "", true, 3}),
        ::testing::ValuesIn(kModosDeSalir)),
    [](const ::testing::TestParamInfo<std::tuple<CasoSalida, ModoDeSalir>>& i) {
      return std::string(std::get<0>(i.param).nombre) + "_" + std::get<1>(i.param).nombre;
    });

struct CasoPeticion {
  const char* nombre;
  int senal;
  bool red, reparto, modificada;
  QString codigoEnAjustes;  // empty: no settings file written
};
void PrintTo(const CasoPeticion& c, std::ostream* os) { *os << c.nombre; }

class PeticionDeLaSesion : public Botonera, public ::testing::WithParamInterface<CasoPeticion> {};

// The session's request to end (a logout: SIGTERM; SIGHUP), come while a box
// waits for its answer: the exit with "Aceptar", nothing asked and no box
// shown (a modified archived match is kept as "Aceptar" keeps it); in a
// network match, or while a deal is under way, where the exit would be
// refused, nothing is written.
TEST_P(PeticionDeLaSesion, SaleComoSalirConAceptarSinPreguntar) {
  const CasoPeticion& c = GetParam();
  PartidaEnCursoGuardada();
  JugarEnRed = vb::toBool(c.red);
  ModoDeJuegoEnRed = 1;
  if (c.reparto) ManoFinalizada = ManoEnCurso = vb::False;
  ModificandoPartida = PartidaModificada = vb::toBool(c.modificada);
  if (c.modificada) {
    CodigoOriginal = QStringLiteral("200808141530");
    QFile::remove(CarpetaDatos + kCodigo + ".ddt");
  }
  bool conCaja = false;
  // Nobody answers the box until the request has been taken up (or a generous bound has passed).
  contestador.stop();
  QObject dueno;
  HooksBotonera.TerminaPrograma = [&] {
    ++terminado;
    conCaja = cajaEnPantalla() != nullptr;
    contestador.start(10);
  };
  platform::onTerminationRequest(SalidaSinPreguntas);
  QTimer::singleShot(0, &dueno, [&] { std::raise(c.senal); });
  QTimer::singleShot(30000, &dueno, [&] { contestador.start(10); });
  MuestraMensaje(QStringLiteral("Aviso"), QStringLiteral("Una caja que espera."), 1, kBotonesSalir);
  platform::onTerminationRequest({});
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGHUP, SIG_DFL);

  EXPECT_EQ(terminado, 1);
  EXPECT_TRUE(conCaja) << "taken up inside the box's wait";
  EXPECT_EQ(cierres, 1);
  EXPECT_FALSE(Mesa().isLoaded());
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].titulo, QStringLiteral("Aviso"));
  const QString ajustes = Ajustes();
  if (c.codigoEnAjustes.isEmpty()) {
    EXPECT_TRUE(ajustes.isEmpty());
  } else {
    EXPECT_TRUE(ajustes.contains(c.codigoEnAjustes)) << ajustes.toStdString();
    EXPECT_TRUE(QFile::exists(CarpetaDatos + kCodigo + ".ddt"));
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, PeticionDeLaSesion,
                         ::testing::Values(CasoPeticion{"PartidaLocal", SIGTERM, false, false, false, kCodigo},
                                           CasoPeticion{"PartidaModificada", SIGHUP, false, false, true, kCodigo},
                                           CasoPeticion{"RepartoEnCurso", SIGHUP, false, true, false, ""},
                                           CasoPeticion{"Red", SIGTERM, true, false, false, ""}),
                         [](const ::testing::TestParamInfo<CasoPeticion>& i) { return std::string(i.param.nombre); });

// The session ends while a box of the match's end is up: by a kill (what the
// disk holds while each box is up) or by a logout (the session's request,
// taken up inside the box's wait). The match is archived as decided, with its
// date and winners and each hand counted once, and the next start offers no
// match in progress.
struct CasoFinDePartida {
  const char* nombre;
  const char* caja;  // the logout comes at this box; the kills are seen at it and at those before
  int senal;
};
void PrintTo(const CasoFinDePartida& c, std::ostream* os) { *os << c.nombre; }

class SesionEnElFinal : public Botonera, public ::testing::WithParamInterface<CasoFinDePartida> {};

TEST_P(SesionEnElFinal, LaPartidaQuedaArchivadaComoDecidida) {
  const CasoFinDePartida& c = GetParam();
  Velocidad = 100;
  Sonido = vb::False;
  // Four computer seats; the first hand that scores ends the match.
  prueba::PoneReglas({1, 4, 2, 1, 1, 5});
  ReiniciaPasosJugador();
  FijaSiembraRepartoParaPruebas([] { platform::seedRandom(static_cast<std::uint32_t>(79 + NumeroMano)); });
  Hooks.ProcesaEventos = [] {
    platform::doEvents();
    EsperaJugadorLocal = vb::False;
  };
  using Carpeta = std::vector<std::pair<QString, QByteArray>>;
  auto lee = [this] {
    Carpeta v;
    for (const QString& n : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) {
      QFile f(dir.path() + "/" + n);
      if (f.open(QIODevice::ReadOnly)) v.emplace_back(n, f.readAll());
    }
    return v;
  };
  // The data folder as each end of the session leaves it.
  std::vector<std::pair<std::string, Carpeta>> quedan;
  QString codigo;
  vb::Integer manos = 0, ganador = 0, tanteo1 = 0, tanteo2 = 0;
  QStringList vistas;
  bool pedida = false;
  contestador.stop();
  HooksBotonera.TerminaPrograma = [&] {
    ++terminado;
    quedan.emplace_back("logout", lee());
  };
  platform::onTerminationRequest(SalidaSinPreguntas);
  QObject dueno;
  QTimer vigia;
  QObject::connect(&vigia, &QTimer::timeout, &dueno, [&] {
    mensajes* m = cajaEnPantalla();
    if (!m) return;
    const QString titulo = m->Tex_Titulo.caption();
    if (!pedida && !vistas.contains(titulo)) {
      vistas << titulo;
      if (titulo == QStringLiteral("Final de Partida")) {
        codigo = CodigoPartida;
        manos = NumeroMano;
        ganador = ParejaGanadoraPartida;
        tanteo1 = Tanteo(1);
        tanteo2 = Tanteo(2);
      }
      if (!codigo.isEmpty()) quedan.emplace_back("kill at " + titulo.toStdString(), lee());
      if (titulo == QString::fromUtf8(c.caja)) {
        // Answered once the request has been taken up.
        pedida = true;
        std::raise(c.senal);
        return;
      }
    }
    if (pedida && terminado == 0) return;
    cajas.push_back({titulo, m->Tex_Mensaje.caption(), LineasMensaje, BotonesMensaje});
    if (m->Pic_BotGuardar.isVisible()) pulsa(m->Pic_BotGuardar);
    else pulsa(m->Pic_BotSalir);
  });
  vigia.start(10);
  prueba::PlazoPartida plazo([&] { return "boxes seen: " + vistas.join(", ").toStdString(); });
  pulsa(Mesa().Pic_Boton(1));
  EXPECT_TRUE(plazo.Espera([] { return true; }));
  vigia.stop();
  FijaSiembraRepartoParaPruebas({});
  platform::onTerminationRequest({});
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGHUP, SIG_DFL);

  ASSERT_TRUE(pedida);
  EXPECT_EQ(terminado, 1);
  EXPECT_NE(ganador, 0);
  ASSERT_EQ(quedan.size(), QString::fromUtf8(c.caja) == QStringLiteral("Final de Partida") ? 2u : 3u);
  for (const auto& [momento, carpeta] : quedan) {
    SCOPED_TRACE(momento);
    // The next start, on what the session left.
    QTemporaryDir otra;
    ASSERT_TRUE(otra.isValid());
    for (const auto& [nombre, datos] : carpeta) {
      QFile f(otra.path() + "/" + nombre);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(datos);
    }
    ReiniciaEstado();
    SaltoLinea = QStringLiteral("\r\n");
    CarpetaDatos = otra.path() + "/";
    cajas.clear();
    contestador.start(10);
    CargaDatosIniciales();
    contestador.stop();
    EXPECT_TRUE(cajas.empty());
    EXPECT_EQ(CodigoPartida, CodigoSinPartida) << "no match offered";
    EXPECT_FALSE(PartidaEnCurso);
    ASSERT_TRUE(AbrePartida(codigo, vb::True));
    EXPECT_FALSE(PartidaEnCurso) << "archived as finished, not \"Sin finalizar\"";
    EXPECT_TRUE(EsCodigoFecha(FechaFinPartida)) << FechaFinPartida.toStdString();
    EXPECT_EQ(ParejaGanadoraPartida, ganador);
    EXPECT_EQ(NumeroMano, manos);
    CalculaTotales(NumeroMano);
    EXPECT_EQ(Tanteo(1), tanteo1);
    EXPECT_EQ(Tanteo(2), tanteo2);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SesionEnElFinal,
    ::testing::Values(CasoFinDePartida{"LogoutEnFinalDePartida", "Final de Partida", SIGTERM},
                      CasoFinDePartida{"HupEnGuardarLosDatos", "Guardar los datos de la partida", SIGHUP}),
    [](const ::testing::TestParamInfo<CasoFinDePartida>& i) { return std::string(i.param.nombre); });

// The session's request to end while a box of a lost connection waits for
// its answer: on a Cliente "Se ha cortado la comunicación con el
// Administrador" or the "Restaurar situación anterior" after it, on the
// Administrador "Jugador desconectado". The network match in memory is not
// kept as this computer's match: the settings still name the local match
// from before network play, which the next start offers.
TEST_F(Botonera, UnaPeticionDeLaSesionConUnaCajaDeLaRedPerdidaNoGuardaLaPartidaDeRedComoLocal) {
  struct Caso {
    const char* nombre;
    int modo;  // 1 Administrador, 2 Cliente
    QString cajaDeLaSenal;
  };
  const Caso casos[] = {{"cortado", 2, QStringLiteral("Juego en red")},
                        {"restaurar", 2, QStringLiteral("Restaurar situación anterior")},
                        {"jugador desconectado", 1, QStringLiteral("Jugador desconectado")}};
  const QString codigoRed = QStringLiteral("202612131200");
  const auto caja = Hooks.MuestraMensaje;
  const auto pendientes = Hooks.ProcesaEventosPendientes;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (!Mesa().isLoaded()) Mesa().load();
    MensajesSinRespuesta = vb::False;
    QFile::remove(CarpetaDatos + codigoRed + ".ddt");
    // The local match before network play, as its own play left it: its file, the settings naming it.
    PartidaEnCursoGuardada();
    GuardaDatosIniciales();
    ASSERT_TRUE(Ajustes().contains(kCodigo));
    CodigoRestauracion = kCodigo;
    // The network match, in memory.
    CodigoPartida = codigoRed;
    PartidaEnCurso = ManoEnCurso = vb::True;
    JugarEnRed = vb::True;
    ModoDeJuegoEnRed = static_cast<vb::Integer>(c.modo);
    ConexionAceptada = vb::True;
    ControlDelJuego(1) = 3;
    PuestosRemotos = 1;
    contestador.stop();
    QObject dueno;
    QString ajustesAlSalir;
    bool conCaja = false;
    HooksBotonera.TerminaPrograma = [&] {
      ++terminado;
      ajustesAlSalir = Ajustes();
      conCaja = cajaEnPantalla() != nullptr;
      // The process ends here; in the test whatever the answers start stops at its first turn.
      Hooks.ProcesaEventosPendientes = [] { AbandonaPartida(); };
      contestador.start(10);
    };
    // The boxes before the one the request comes at are answered "Cancelar".
    Hooks.MuestraMensaje = [&, caja](const QString& t, const QString& m, vb::Integer l, vb::Integer b,
                                     vb::Integer a) {
      if (t != c.cajaDeLaSenal) {
        RespuestaMensaje = vb::False;
        return;
      }
      QTimer::singleShot(0, &dueno, [] { std::raise(SIGTERM); });
      QTimer::singleShot(30000, &dueno, [this] { contestador.start(10); });
      caja(t, m, l, b, a);
    };
    terminado = 0;
    platform::onTerminationRequest(SalidaSinPreguntas);
    if (c.modo == 1) {
      FijaEstadoPuesto(1, EstadoPuesto::Conectado);  // the connection whose end this is
      // "Aceptar" to the loss is a leave: the dialog to connect again from
      // opens once it has returned, from the event loop.
      int personales = 0;
      const auto personal = HooksBotonera.MuestraPersonal;
      HooksBotonera.MuestraPersonal = [&personales, personal] {
        ++personales;
        platform::fire(personal);
      };
      WSServidor_Close(1);
      QElapsedTimer desde;
      desde.start();
      while (personales == 0 && desde.elapsed() < prueba::kPlazoMs) platform::waitForEvents(10);
      EXPECT_EQ(personales, 1);
      HooksBotonera.MuestraPersonal = personal;
    } else {
      WSCliente_Close();
    }
    platform::onTerminationRequest({});
    std::signal(SIGTERM, SIG_DFL);
    Hooks.MuestraMensaje = caja;
    EXPECT_EQ(terminado, 1);
    EXPECT_TRUE(conCaja) << "taken up inside the box's wait";
    EXPECT_TRUE(ajustesAlSalir.contains(kCodigo)) << ajustesAlSalir.toStdString();
    EXPECT_FALSE(ajustesAlSalir.contains(codigoRed)) << ajustesAlSalir.toStdString();
    EXPECT_FALSE(QFile::exists(CarpetaDatos + codigoRed + ".ddt"));
    EXPECT_EQ(CodigoRestauracion, kCodigo);
    Hooks.ProcesaEventosPendientes = pendientes;
  }
}

// The disk still full at the exit, after the player was told in play: the
// settings go through, the match file does not, and its box says what the
// exit leaves behind (the plays since the last save), not what later plays
// would lose. One box, answered with its one button, and the program ends.
struct CasoDiscoAlSalir {
  const char* nombre;
  int error;
  const char* titulo;
  const char* inicio;
  const char* final;
};
void PrintTo(const CasoDiscoAlSalir& c, std::ostream* os) { *os << c.nombre; }

class SalidaSinGrabar : public Botonera, public ::testing::WithParamInterface<CasoDiscoAlSalir> {};

TEST_P(SalidaSinGrabar, LaCajaDiceQueLoJugadoDesdeLaUltimaVezNoSeGuarda) {
  const CasoDiscoAlSalir& c = GetParam();
  PartidaEnCursoGuardada();
  HooksRegistros.FalloEscritura = [&c](const QString& ruta) { return ruta.endsWith(".ddt") ? c.error : 0; };
  // The failure is told in play.
  GrabaPartida(kCodigo);
  ASSERT_EQ(cajas.size(), 1u);
  cajas.clear();
  pulsa(Mesa().Pic_Boton(9));
  ASSERT_EQ(cajas.size(), 2u);
  EXPECT_EQ(cajas[0].titulo, QStringLiteral("Salir del programa"));
  EXPECT_EQ(cajas[1].titulo, QString::fromUtf8(c.titulo));
  EXPECT_TRUE(cajas[1].texto.startsWith(QString::fromUtf8(c.inicio))) << cajas[1].texto.toStdString();
  EXPECT_TRUE(cajas[1].texto.endsWith(QStringLiteral("\r\n\r\n") + QString::fromUtf8(c.final)))
      << cajas[1].texto.toStdString();
  EXPECT_EQ(cajas[1].botones, 1);
  EXPECT_EQ(terminado, 1);
  EXPECT_TRUE(Ajustes().contains(kCodigo));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SalidaSinGrabar,
    ::testing::Values(
        CasoDiscoAlSalir{"DiscoLleno", ENOSPC, "Disco lleno",
                         "No queda espacio libre en el disco de la carpeta de datos",
                         "La partida y los ajustes se conservan como se guardaron la última vez, pero lo jugado desde "
                         "entonces no se ha podido guardar."},
        CasoDiscoAlSalir{"OtroFallo", EIO, "Error FC en la grabación de la partida", "FC ERROR ",
                         "La partida se conserva como se guardó la última vez, pero lo jugado desde entonces no se ha "
                         "podido guardar."}),
    [](const ::testing::TestParamInfo<CasoDiscoAlSalir>& i) { return std::string(i.param.nombre); });

TEST_F(Botonera, SalidaRechazadaConAviso) {
  struct Caso {
    bool eleccionSalida, grabadora;
    QString texto;
  };
  const Caso casos[] = {
      {true, false, "Elija el jugador que va a salir este juego antes de poder abandonar el programa."},
      {false, true, "Tiene que apagar la Grabadora de jugadas antes de poder abandonar el programa."},
  };
  for (const ModoDeSalir& modo : kModosDeSalir)
  for (const Caso& c : casos) {
    SCOPED_TRACE(modo.nombre);
    cajas.clear();
    EsperaEleccionSalida = vb::toBool(c.eleccionSalida);
    GrabadoraEncendida = vb::toBool(c.grabadora);
    modo.sale();
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas[0].titulo, QStringLiteral("Salir del programa"));
    EXPECT_EQ(cajas[0].texto, c.texto);
    EXPECT_EQ(cajas[0].botones, 1);
    EXPECT_EQ(terminado, 0);
    EXPECT_TRUE(Mesa().isLoaded());
  }
}

// While the next hand is being dealt there is no hand to keep: leaving waits.
TEST_F(Botonera, SalidaDuranteElRepartoRechazadaPorElPuntero) {
  Sonido = vb::True;
  RelojFalso reloj;
  PartidaEnCurso = vb::True;
  ManoEnCurso = vb::False;
  ManoFinalizada = vb::False;
  platform::PictureBox& salir = Mesa().Pic_Boton(9);
  pasa(salir);
  EXPECT_EQ(salir.pointer(), kProhibido);
  pulsa(salir);
  EXPECT_TRUE(cajas.empty());
  EXPECT_FALSE(Sono(SonidoBoton));
  EXPECT_EQ(terminado, 0);
  EXPECT_TRUE(Mesa().isLoaded());
  // The desktop's close request is refused there too, without a word, whatever the pointer shows.
  pideCierre();
  EXPECT_TRUE(cajas.empty());
  EXPECT_EQ(terminado, 0);
  EXPECT_TRUE(Mesa().isLoaded());
  EXPECT_TRUE(Mesa().isVisible());

  // Usable again only once hovered while a hand is in progress.
  ManoEnCurso = vb::True;
  EXPECT_EQ(salir.pointer(), kProhibido);
  pasa(salir);
  EXPECT_EQ(salir.pointer(), CursorManoIndice);
  EXPECT_EQ(CursorActual, CursorManoIndice);
}

// Hover rules: each button refused (no-entry pointer) in its state and usable
// again in the state next to it.
TEST_F(Botonera, PunterosPorEstado) {
  struct Caso {
    const char* nombre;
    int boton;
    std::function<void()> rechazado, usable;
  };
  const auto base = [] {
    ReiniciaEstado();
    PartidaEnCurso = ManoEnCurso = vb::True;
    JugadorEnTurno = 4;
    FichasDelJugador(4) = 2;
    NumeroJugada = 3;
  };
  const std::vector<Caso> casos = {
      {"1 grabadora", 1, [] { GrabadoraEncendida = vb::True; }, [] {}},
      {"2 eleccion de salida", 2, [] { EsperaEleccionSalida = vb::True; }, [] {}},
      {"3 esperando conexiones", 3, [] { EsperaConexiones = vb::True; }, [] {}},
      {"4 grabadora", 4, [] { GrabadoraEncendida = vb::True; }, [] {}},
      {"5 mano oculta", 5, [] { FichasDelJugador(4) = 1; },
       [] {
         // At the end of the hand every tile lies face up, whoever's turn it was.
         FichasDelJugador(4) = 1;
         ManoEnCurso = vb::False;
         ManoFinalizada = vb::True;
       }},
      {"5 sin jugadas", 5, [] { NumeroJugada = 0; }, [] {}},
      {"7 en red", 7, [] { JugarEnRed = vb::True; }, [] {}},
      {"7 esperando conexiones", 7, [] { EsperaConexiones = vb::True; }, [] {}},
      {"9 repartiendo", 9, [] { ManoEnCurso = ManoFinalizada = vb::False; },
       [] {
         ManoEnCurso = vb::False;
         ManoFinalizada = vb::True;
       }},
      {"11 primera jugada", 11, [] { NumeroJugada = 1; }, [] { NumeroJugada = 2; }},
      {"11 sin partida", 11, [] { PartidaEnCurso = vb::False; }, [] {}},
  };
  Mesa().Pic_BotoneraTutor.setVisible(true);
  Mesa().Pic_BotoneraColorear.setVisible(true);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    platform::PictureBox& b = Mesa().Pic_Boton(c.boton);
    base();
    c.rechazado();
    pasa(b);
    EXPECT_EQ(b.pointer(), kProhibido);
    base();
    c.usable();
    pasa(b);
    EXPECT_EQ(b.pointer(), CursorManoIndice);
  }
  // Never refused.
  base();
  GrabadoraEncendida = EsperaEleccionSalida = EsperaConexiones = JugarEnRed = vb::True;
  for (int i : {6, 8}) {
    pasa(Mesa().Pic_Boton(i));
    EXPECT_EQ(Mesa().Pic_Boton(i).pointer(), CursorManoIndice) << i;
  }
}

// The statistics open at the end of a hand whoever won it, a seat whose tiles
// are hidden included; refused, the press says why. The pointer is whatever
// the case before left: nothing hovers between the presses.
TEST_F(Botonera, EstadisticasAlFinalDeCualquierManoYElMotivoDeUnRechazo) {
  int abiertas = 0;
  HooksBotonera.MuestraEstadis = [&] { ++abiertas; };
  const auto base = [] {
    ReiniciaEstado();
    PartidaEnCurso = ManoEnCurso = vb::True;
    for (int p = 1; p <= 4; ++p) FichasDelJugador(p) = p == 4 ? 2 : 1;
    JugadorEnTurno = 4;
    NumeroJugada = 9;
  };
  const auto terminada = [](vb::Integer ganador) {
    ManoEnCurso = vb::False;
    ManoFinalizada = vb::True;
    JugadorEnTurno = ganador;
  };
  struct Caso {
    const char* nombre;
    std::function<void()> estado;
    QString motivo;  // empty: the statistics open
  };
  const QString oculto = QStringLiteral(
      "Las Estadísticas no se pueden abrir mientras tiene el turno un jugador con las fichas ocultas. Se pueden "
      "abrir en el turno de un jugador con las fichas visibles y al terminar el juego.");
  const std::vector<Caso> casos = {
      {"turno de un jugador oculto", [] { JugadorEnTurno = 3; }, oculto},
      {"mano ganada por el jugador 1", [&] { terminada(1); }, {}},
      {"turno del usuario", [] {}, {}},
      {"mano ganada por el jugador 3", [&] { terminada(3); }, {}},
      {"mano ganada por el jugador 2", [&] { terminada(2); }, {}},
      {"grabadora al final de la mano",
       [&] {
         terminada(1);
         GrabadoraEncendida = vb::True;
       },
       QStringLiteral("Tiene que apagar la Grabadora de jugadas antes de abrir las Estadísticas.")},
      {"mano ganada por el usuario", [&] { terminada(4); }, {}},
      {"repartiendo",
       [] {
         ManoEnCurso = vb::False;
         NumeroJugada = 0;
       },
       QStringLiteral("Las Estadísticas se pueden abrir en cuanto se han repartido las fichas.")},
      {"sin partida",
       [] {
         PartidaEnCurso = ManoEnCurso = vb::False;
         NumeroJugada = 0;
       },
       QStringLiteral("Las Estadísticas se pueden abrir mientras se juega una partida.")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    base();
    c.estado();
    cajas.clear();
    abiertas = 0;
    pulsa(Mesa().Pic_Boton(5));
    if (c.motivo.isEmpty()) {
      EXPECT_EQ(abiertas, 1);
      EXPECT_TRUE(cajas.empty());
      EXPECT_EQ(Mesa().Pic_Boton(5).pointer(), CursorManoIndice);
    } else {
      EXPECT_EQ(abiertas, 0);
      ASSERT_EQ(cajas.size(), 1u);
      EXPECT_EQ(cajas[0].titulo, QStringLiteral("Abrir las Estadísticas"));
      EXPECT_EQ(cajas[0].texto, c.motivo);
      EXPECT_EQ(cajas[0].botones, 1);
      EXPECT_EQ(Mesa().Pic_Boton(5).pointer(), kProhibido);
    }
  }
}

TEST_F(Botonera, ColorearFichasRechazadoAntesDeLaSegundaJugadaYConmutaDespues) {
  VentanaMesa& mesa = Mesa();
  mesa.Pic_BotoneraColorear.setVisible(true);
  platform::PictureBox& b = mesa.Pic_Boton(11);
  PartidaEnCurso = vb::True;
  ManoEnCurso = vb::True;
  ColorearFichas = vb::False;
  NumeroJugada = 1;
  pasa(b);
  pulsa(b);
  EXPECT_FALSE(ColorearFichas);

  NumeroJugada = 2;
  pasa(b);
  pulsa(b);
  EXPECT_TRUE(ColorearFichas);
  // The icon of the switch turned on.
  platform::Surface esperado(40, 40);
  platform::bitBlt(esperado, 0, 0, 40, 40, mesa.Pic_BmpBoton, 446, 54, platform::RasterOp::SrcCopy);
  EXPECT_EQ(prueba::Diferencias(b.surface(), esperado, QRect(0, 0, 40, 40)), 0);
  pulsa(b);
  EXPECT_FALSE(ColorearFichas);
  platform::bitBlt(esperado, 0, 0, 40, 40, mesa.Pic_BmpBoton, 397, 54, platform::RasterOp::SrcCopy);
  EXPECT_EQ(prueba::Diferencias(b.surface(), esperado, QRect(0, 0, 40, 40)), 0);
}

// The hint: the choice of the analysis is shown by the bulb beside the tile,
// and by the arrow of its end only when the tile fits both ends.
struct CasoConsejo {
  const char* nombre;
  int a, b;              // the tile in slot 1 of the seat in turn (slot 2 holds 0-0)
  int extremo1, extremo2;
  int eligeA, eligeB, lado;  // the analysis' choice; lado 9 a pass
  int flecha;                // 0 none, 1 Ima_FlechaDer, 2 Ima_FlechaIzq
  int jugador = 4;
  bool dePie = false;        // seat 4's hand standing (four seats) or lying (three)
};
void PrintTo(const CasoConsejo& c, std::ostream* os) { *os << c.nombre; }

class Consejo : public Botonera, public ::testing::WithParamInterface<CasoConsejo> {};

// Where the bulb goes beside slot 1 of the seat in turn.
QRect IconoConsejo(int jugador, bool dePie) {
  switch (jugador) {
    case 1: return {7, ManoOesteInicio - 5, 32, 32};
    case 2: return {ManoNorteInicio - 3, 7, 32, 32};
    case 3: return {AnchoMesa - 39, ManoEsteInicio - 5, 32, 32};
    default: return dePie ? QRect(ManoSurInicio + 11, ManoSurBorde + 32, 32, 32)
                          : QRect(ManoSurInicio - 3, AltoMesa - 39, 32, 32);
  }
}

TEST_P(Consejo, BombillaYFlecha) {
  const CasoConsejo& c = GetParam();
  VentanaMesa& mesa = Mesa();
  RelojFalso reloj;
  Sonido = vb::True;
  PartidaEnCurso = ManoEnCurso = EsperaJugadorLocal = vb::True;
  const vb::Integer j = static_cast<vb::Integer>(c.jugador);
  JugadorEnTurno = j;
  NumeroJugadores = c.jugador == 4 && !c.dePie ? 3 : 4;
  for (int p = 1; p <= 4; ++p) {
    EstadoDelJugador(p) = 1;
    FichasDelJugador(p) = 2;
    HuecosMano(p) = 2;
    FichasEnMano(p) = 2;
  }
  CalculaDisposicionManos();
  ASSERT_EQ(ManoDePie(4) != 0, c.jugador == 4 ? c.dePie : true);
  Manos(j, 1, 1) = static_cast<vb::Integer>(c.a);
  Manos(j, 1, 2) = static_cast<vb::Integer>(c.b);
  Manos(j, 2, 1) = 0;
  Manos(j, 2, 2) = 0;
  Manos(j, 1, 3) = Manos(j, 2, 3) = 0;
  NumeroJugada = 5;
  ExtremosCarro(1) = static_cast<vb::Integer>(c.extremo1);
  ExtremosCarro(2) = static_cast<vb::Integer>(c.extremo2);
  SentidoRama(1) = 1;
  SentidoRama(2) = 3;
  ExtremoRamaX(1) = 300;
  ExtremoRamaX(2) = 500;
  ExtremoRamaY(1) = ExtremoRamaY(2) = 300;
  bool tutorDuranteAnalisis = false;
  Hooks.AnalizaJugada = [&] {
    tutorDuranteAnalisis = ConsejoTutor != vb::False;
    MovimientoElegido = {JugadorEnTurno, static_cast<vb::Integer>(c.eligeA), static_cast<vb::Integer>(c.eligeB),
                         static_cast<vb::Integer>(c.lado)};
  };
  const QRect icono = IconoConsejo(c.jugador, c.dePie);
  const QRect mesaEntera(0, 0, AnchoMesa, AltoMesa);
  // What shows while each blink's sound plays.
  struct Destello {
    bool der, izq;
    int dibujados, enTodaLaMesa;
  };
  std::vector<Destello> destellos;
  class Observa : public SalidaAudio {
   public:
    explicit Observa(std::function<void(const QByteArray&)> f) : f_(std::move(f)) {}
    void detiene() override {}
    void reproduce(const QByteArray& wav) override { f_(wav); }

   private:
    std::function<void(const QByteArray&)> f_;
  };
  const QByteArray jugada = wavDeSonido(SonidoJugada), pase = wavDeSonido(SonidoPasa);
  int pases = 0;
  FijaSalidaAudio(std::make_unique<Observa>([&](const QByteArray& wav) {
    if (wav == pase) ++pases;
    if (wav != jugada) return;
    destellos.push_back({mesa.Ima_FlechaDer.isVisible(), mesa.Ima_FlechaIzq.isVisible(),
                         prueba::Diferencias(prueba::Tabla(), prueba::Tapiz(), icono),
                         prueba::Diferencias(prueba::Tabla(), prueba::Tapiz(), mesaEntera)});
  }));
  mesa.Pic_BotoneraTutor.setVisible(true);
  pulsa(mesa.Pic_Boton(4));

  EXPECT_TRUE(tutorDuranteAnalisis);
  EXPECT_FALSE(ConsejoTutor);
  EXPECT_TRUE(EsperaJugadorLocal) << "the loop goes on waiting for the user's play";
  if (c.lado == 9) {
    EXPECT_TRUE(destellos.empty()) << "no bulb";
    EXPECT_GT(pases, 0);
    return;
  }
  ASSERT_EQ(destellos.size(), 3u);
  for (const Destello& d : destellos) {
    EXPECT_GT(d.dibujados, 0) << "the bulb shows beside the tile";
    EXPECT_EQ(d.enTodaLaMesa, d.dibujados) << "and nowhere else";
    EXPECT_EQ(d.der, c.flecha == 1);
    EXPECT_EQ(d.izq, c.flecha == 2);
  }
  EXPECT_TRUE(prueba::ComoTapiz(mesaEntera)) << "the table is restored";
  EXPECT_FALSE(mesa.Ima_FlechaDer.isVisible());
  EXPECT_FALSE(mesa.Ima_FlechaIzq.isVisible());
}

// Seat 4 lying in every case; each other seat, and seat 4 standing, with
// the arrow of an end, without it, and as a pass.
std::vector<CasoConsejo> CasosConsejo() {
  std::vector<CasoConsejo> casos = {
      CasoConsejo{"CincoTresEnCincoYTresExtremo1", 3, 5, 5, 3, 5, 3, 1, 1},
      CasoConsejo{"CincoTresEnCincoYTresExtremo2", 3, 5, 5, 3, 3, 5, 2, 2},
      CasoConsejo{"TresDosEnTresYTres", 3, 2, 3, 3, 3, 2, 1, 0},
      CasoConsejo{"DobleEnDosExtremosIguales", 5, 5, 5, 5, 5, 5, 2, 0},
      CasoConsejo{"SinJugada", 6, 6, 5, 3, 0, 0, 9, 0}};
  struct Asiento {
    const char* nombre;
    int jugador;
    bool dePie;
  };
  for (const Asiento& a : {Asiento{"Oeste", 1, false}, Asiento{"Norte", 2, false}, Asiento{"Este", 3, false},
                           Asiento{"SurDePie", 4, true}}) {
    for (CasoConsejo c : {CasoConsejo{"ConFlecha", 3, 5, 5, 3, 3, 5, 2, 2},
                          CasoConsejo{"SinFlecha", 3, 2, 3, 3, 3, 2, 1, 0},
                          CasoConsejo{"Pase", 6, 6, 5, 3, 0, 0, 9, 0}}) {
      static std::deque<std::string> nombres;  // the names outlive the cases
      nombres.push_back(std::string(a.nombre) + c.nombre);
      c.nombre = nombres.back().c_str();
      c.jugador = a.jugador;
      c.dePie = a.dePie;
      casos.push_back(c);
    }
  }
  return casos;
}

INSTANTIATE_TEST_SUITE_P(Casos, Consejo, ::testing::ValuesIn(CasosConsejo()),
                         [](const ::testing::TestParamInfo<CasoConsejo>& i) { return std::string(i.param.nombre); });

TEST_F(Botonera, ConsejoSinSonidoDuraQuinientosMasCientoVeintePorDestello) {
  RelojFalso reloj;
  Velocidad = 50;
  Sonido = vb::False;
  PartidaEnCurso = ManoEnCurso = EsperaJugadorLocal = vb::True;
  JugadorEnTurno = 4;
  HuecosMano(4) = 1;
  FichasEnMano(4) = 1;
  Manos(4, 1, 1) = 4;
  Manos(4, 1, 2) = 1;
  ExtremosCarro(1) = 4;
  ExtremosCarro(2) = 6;
  Hooks.AnalizaJugada = [] { MovimientoElegido = {JugadorEnTurno, 4, 1, 1}; };
  Mesa().Pic_BotoneraTutor.setVisible(true);
  const std::int32_t inicio = reloj.ahora;
  pulsa(Mesa().Pic_Boton(4));
  // 180 before the first blink, then three of 500 + 120.
  EXPECT_NEAR(reloj.ahora - inicio, 180 + 3 * (500 + 120), 10);
}

// The hint asked for while the real match loop waits for the user: the
// computer player's advice is a tile of the user's that fits an end, and the
// loop goes on waiting with the hand as it was.
TEST_F(Botonera, ConsejoDuranteLaEsperaDelBucle) {
  PartidaHastaElUsuario();
  bool pedido = false, sigueEsperando = false, legal = false;
  vb::Integer fichas = 0, fichasDespues = 0;
  Hooks.ProcesaEventos = [&] {
    platform::doEvents();
    if (!(EsperaJugadorLocal && PartidaEnCurso && JugadorEnTurno == 4)) return;
    if (!pedido) {
      pedido = true;
      fichas = FichasEnMano(4);
      Mesa().Pic_BotoneraTutor.setVisible(true);
      pulsa(Mesa().Pic_Boton(4));
      sigueEsperando = EsperaJugadorLocal != vb::False;
      fichasDespues = FichasEnMano(4);
      const Movimiento& m = MovimientoElegido;
      const vb::Integer h = BuscaFichaMano(m.A, m.B, 4);
      const bool tiene = mismaFichaEnMano(h);
      legal = m.Lado == Movimiento::Pasa ||
              (tiene && (NumeroJugada == 1 || m.A == ExtremosCarro(m.Lado) || m.B == ExtremosCarro(m.Lado)));
      return;
    }
    PartidaEnCurso = vb::False;
    EsperaJugadorLocal = vb::False;
  };
  pulsa(Mesa().Pic_Boton(1));
  ASSERT_TRUE(pedido);
  EXPECT_TRUE(sigueEsperando);
  EXPECT_EQ(fichasDespues, fichas);
  EXPECT_TRUE(legal) << MovimientoElegido.A << "-" << MovimientoElegido.B << " lado " << MovimientoElegido.Lado;
  EXPECT_FALSE(ConsejoTutor);
}

TEST_F(Botonera, ElJugadorMuestraYOcultaElMarcoDelConsejo) {
  vecino::MuestraBotoneraTutor(true);
  EXPECT_TRUE(Mesa().Pic_BotoneraTutor.isVisible());
  vecino::MuestraBotoneraTutor(false);
  EXPECT_FALSE(Mesa().Pic_BotoneraTutor.isVisible());
}

TEST_F(Botonera, ConsejoSoloMientrasEsperaAlUsuario) {
  int analisis = 0;
  Hooks.AnalizaJugada = [&] { ++analisis; };
  Mesa().Pic_BotoneraTutor.setVisible(true);
  PartidaEnCurso = ManoEnCurso = vb::True;
  EsperaJugadorLocal = vb::False;
  pulsa(Mesa().Pic_Boton(4));
  EXPECT_EQ(analisis, 0);
}

TEST_F(Botonera, DialogosMarcanSusBanderasYLaColaActua) {
  PartidaHastaElUsuario();
  bool abiertos = false;
  int conexiones = 0;
  HooksBotonera.MuestraPersonal = [&] {
    abiertos = DialogoAbierto && PersonalAbierto;
    ConectarRed = vb::True;
    ComenzarNuevaPartida = vb::True;
  };
  HooksBotonera.ConectaJuegoRed = [&] { ++conexiones; };
  // A key on the table with no match in progress opens the personalisation.
  QKeyEvent e(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QCoreApplication::sendEvent(&Mesa(), &e);
  EXPECT_TRUE(abiertos);
  EXPECT_FALSE(DialogoAbierto);
  EXPECT_FALSE(PersonalAbierto);
  EXPECT_EQ(conexiones, 1);
  EXPECT_EQ(partidasNuevas, 1);

  // The flags a dialog left behind are cleared by the next press.
  ConectarRed = ComenzarNuevaPartida = vb::True;
  int marcador = 0;
  HooksBotonera.MuestraMarcador = [&] { ++marcador; };
  pulsa(Mesa().Pic_Boton(6));
  EXPECT_EQ(marcador, 1);
  EXPECT_EQ(conexiones, 1);
  EXPECT_EQ(partidasNuevas, 1);
}

// A match taken up again from the bar: reloaded after the personalisation
// dialog asks for it, or left loaded by the history to be resumed.
TEST_F(Botonera, ReanudaLaPartidaQueDejanLosDialogos) {
  struct Caso {
    const char* nombre;
    int boton;
  };
  for (const Caso& c : {Caso{"personalizacion", 2}, Caso{"historico", 7}}) {
    SCOPED_TRACE(c.nombre);
    PartidaHastaElUsuario();
    pulsa(Mesa().Pic_Boton(1));
    ASSERT_EQ(esperasDelUsuario, 1);
    // The match as it stood at the user's turn, kept in its file; then another one in memory.
    const QString codigo = CodigoPartida;
    const vb::Integer jugada = NumeroJugada;
    PartidaEnCurso = vb::True;
    GrabaPartida(codigo);
    CierraPartida();
    int nuevas = partidasNuevas;
    auto dialogo = [&] {
      if (c.boton == 2) {
        RecargarPartida = vb::True;
        CodigoRestauracion = codigo;
      } else {
        AbrePartida(codigo);
        ReanudacionPendiente = vb::True;
      }
    };
    HooksBotonera.MuestraPersonal = dialogo;
    HooksBotonera.MuestraHistorico = dialogo;
    pulsa(Mesa().Pic_Boton(c.boton));
    EXPECT_EQ(esperasDelUsuario, 2) << "the loop came back to the user's turn";
    EXPECT_EQ(CodigoPartida, codigo);
    EXPECT_EQ(NumeroJugada, jugada);
    EXPECT_EQ(partidasNuevas, nuevas);
    esperasDelUsuario = 0;
    ReanudacionPendiente = vb::False;
  }
}

// The personalisation dialog opened with no match saves a restore point of
// no match; network play then leaves a match of its own in memory. Going back
// to the situation before takes no match up: no hand is shown or played, and
// the rules of the last match are those of the restore point.
TEST_F(Botonera, VolverALaSituacionSinPartidaNoTomaNingunaPartida) {
  CierraPartida();
  TantosDeLaPartida = 60;
  GrabaPartida(CodigoPartida);
  PartidaHastaElUsuario();
  pulsa(Mesa().Pic_Boton(1));
  ASSERT_EQ(esperasDelUsuario, 1);
  ASSERT_NE(TantosDeLaPartida, 60);
  HooksBotonera.MuestraPersonal = [] {
    RecargarPartida = vb::True;
    CodigoRestauracion = CodigoSinPartida;
  };
  cajas.clear();
  pulsa(Mesa().Pic_Boton(2));
  EXPECT_TRUE(cajas.empty());
  EXPECT_EQ(esperasDelUsuario, 1) << "no hand was played";
  EXPECT_EQ(CodigoPartida, CodigoSinPartida);
  EXPECT_EQ(PartidaEnCurso, vb::False);
  EXPECT_EQ(ManoEnCurso, vb::False);
  EXPECT_EQ(TantosDeLaPartida, 60);
}

// The restore point names a match that has ended since it was kept (as one
// taken up in network play and played to its end there). Going back to the
// situation before network play does not bring it back: no end of it is
// shown or kept a second time, its archive stays as it ended, and a new
// match begins as for one that nothing keeps.
TEST_F(Botonera, VolverAUnaPartidaQueHaTerminadoDesdeNoLaTraeDeNuevo) {
  PartidaHastaElUsuario();
  TantosDeLaPartida = 5;
  QString codigo;
  // Every wait, seat 4's turns included, goes on with the computer's choice.
  Hooks.ProcesaEventos = [&] {
    platform::doEvents();
    // The restore point, as the personalisation dialog keeps it over the match in play.
    if (codigo.isEmpty() && PartidaEnCurso) CodigoRestauracion = codigo = CodigoPartida;
    EsperaJugadorLocal = vb::False;
  };
  pulsa(Mesa().Pic_Boton(1));
  ASSERT_FALSE(codigo.isEmpty());
  ASSERT_EQ(PartidaEnCurso, vb::False) << "the match has ended";
  const QString ruta = CarpetaDatos + codigo + ".ddt";
  ASSERT_EQ(EnCursoEnFichero(ruta), std::optional<bool>(false));
  const auto contenido = [&ruta] {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray archivada = contenido();

  // Back to the situation before network play; the first wait of what is taken up stops it.
  cajas.clear();
  QString tomada;
  Hooks.ProcesaEventos = [&] {
    platform::doEvents();
    if (!tomada.isEmpty() || !PartidaEnCurso) return;
    tomada = CodigoPartida;
    PartidaEnCurso = vb::False;
    EsperaJugadorLocal = vb::False;
  };
  HooksBotonera.MuestraPersonal = [] { RecargarPartida = vb::True; };
  pulsa(Mesa().Pic_Boton(2));
  for (const Caja& c : cajas) {
    EXPECT_NE(c.titulo, QStringLiteral("Final de Partida"));
    EXPECT_NE(c.titulo, QStringLiteral("Guardar los datos de la partida"));
  }
  EXPECT_TRUE(contenido() == archivada) << "its archive stays as it ended";
  EXPECT_FALSE(tomada.isEmpty()) << "a new match begins";
  EXPECT_NE(tomada.toStdString(), codigo.toStdString());
}

// Back to a restore point of no match from a match loop whose turn has just
// begun: a Cliente cut off from its Administrador whose user answers
// "Cancelar" and then "Aceptar", or the bar's reload a dialog asks for. The
// loop ends there: no wait of it comes after, and neither "Continuar" with
// the name of the seat in turn nor a turn box is left on the empty table.
TEST_F(Botonera, VolverASinPartidaNoDejaElBotonNiElTurnoDeLaPartidaQueSeFue) {
  struct Caso {
    const char* nombre;
    std::function<void()> vuelve;
  };
  const Caso casos[] = {
      {"Cliente cortado",
       [this] {
         JugarEnRed = vb::True;
         ModoDeJuegoEnRed = 2;
         ConexionAceptada = vb::True;
         respuestas = {QStringLiteral("Cancelar"), QStringLiteral("Aceptar")};
         WSCliente_Close();
       }},
      {"recarga de la barra", [] { pulsa(Mesa().Pic_Boton(2)); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CierraPartida();
    GrabaPartida(CodigoPartida);
    PartidaHastaElUsuario();
    // Every turn waits for "Continuar", the computer's as well.
    PausaEntreJugadas = vb::True;
    CodigoRestauracion = CodigoSinPartida;
    HooksBotonera.MuestraPersonal = [] { RecargarPartida = vb::True; };
    bool vuelto = false;
    int esperasTras = 0;
    Hooks.ProcesaEventosPendientes = [&] {
      platform::doEvents();
      if (vuelto || !ManoEnCurso || NumeroJugada < 2) return;
      vuelto = true;
      c.vuelve();
    };
    // A pass of a wait of the match's that begins once it has gone back to
    // no match. A loss told as a turn begins is taken at the next wait, whose
    // passes may come first; the pass that takes it is the wait's last.
    Hooks.ProcesaEventos = [&] {
      const bool sinPartida = vuelto && !PartidaEnCurso;
      platform::doEvents();
      if (!EsperaJugadorLocal) return;
      if (sinPartida) ++esperasTras;
      EsperaJugadorLocal = vb::False;
    };
    pulsa(Mesa().Pic_Boton(1));
    ASSERT_TRUE(vuelto);
    EXPECT_EQ(esperasTras, 0);
    EXPECT_EQ(BuclesDePartida(), 0);
    EXPECT_EQ(PartidaEnCurso, vb::False);
    EXPECT_EQ(CodigoPartida, CodigoSinPartida);
    EXPECT_FALSE(Mesa().Pic_BotContinuar.isVisible());
    EXPECT_FALSE(Mesa().Pic_TexTurno.isVisible());
    EXPECT_FALSE(EsperaJugadorLocal);
    PausaEntreJugadas = vb::False;
  }
}

// A new match, or a match taken up again by a dialog's tail, asked for while
// the match loop waits for the user, and again from the wait of the match
// that follows: the interrupted loops play nothing more, one match loop runs
// at a time, and the last match plays to its end.
struct CasoSinAnidar {
  const char* nombre;
  int boton;  // 1 a new match; 2 the personalisation reloads; 7 the history resumes
};
void PrintTo(const CasoSinAnidar& c, std::ostream* os) { *os << c.nombre; }

class SinAnidar : public Botonera, public ::testing::WithParamInterface<CasoSinAnidar> {};

TEST_P(SinAnidar, UnSoloBucleYElInterrumpidoNoJuegaMas) {
  const CasoSinAnidar& c = GetParam();
  PartidaHastaElUsuario();
  prueba::PoneReglas({1, 4, 1, 1, 1, 10});
  ControlDelJuego(4) = 1;
  FichasDelJugador(4) = 2;
  std::vector<std::string> traza;
  int pedidas = 0, maxBucles = 0;
  // Every play: a tile is pointed at before it is laid, a pass signalled.
  const auto senala = Hooks.SenalaJugada;
  Hooks.SenalaJugada = [&, senala](const Movimiento& m) {
    traza.push_back("jugada");
    senala(m);
  };
  const auto pase = Hooks.SenalaPase;
  Hooks.SenalaPase = [&, pase] {
    traza.push_back("jugada");
    if (pase) pase();
  };
  const auto borra = Hooks.BorraDibujoMesa;
  Hooks.BorraDibujoMesa = [&, borra] {
    traza.push_back("inicio");
    borra();
  };
  const auto caja = Hooks.MuestraMensaje;
  Hooks.MuestraMensaje = [&, caja](const QString& t, const QString& m, vb::Integer l, vb::Integer b, vb::Integer a) {
    traza.push_back("caja " + t.toStdString());
    caja(t, m, l, b, a);
  };
  auto dialogo = [&] {
    GrabaPartida(CodigoPartida);
    if (c.boton == 2) {
      RecargarPartida = vb::True;
      CodigoRestauracion = CodigoPartida;
    } else {
      ReanudacionPendiente = vb::True;
    }
  };
  HooksBotonera.MuestraPersonal = dialogo;
  HooksBotonera.MuestraHistorico = dialogo;
  Hooks.ProcesaEventos = [&] {
    platform::doEvents();
    maxBucles = std::max(maxBucles, BuclesDePartida());
    if (!EsperaJugadorLocal) return;
    if (ManoEnCurso && JugadorEnTurno == 4 && pedidas < 2) {
      ++pedidas;
      // The match in progress is left (and its file deleted) for a new one.
      if (c.boton == 1) respuestas = {QStringLiteral("Aceptar"), QStringLiteral("Borrar")};
      traza.push_back("pulsa");
      pulsa(Mesa().Pic_Boton(c.boton));
      return;
    }
    // Every other wait, seat 4's turns included, goes on with the computer's choice.
    EsperaJugadorLocal = vb::False;
  };
  pulsa(Mesa().Pic_Boton(1));

  ASSERT_EQ(pedidas, 2);
  EXPECT_EQ(maxBucles, 1);
  for (std::size_t i = 0; i < traza.size(); ++i) {
    if (traza[i] != "pulsa") continue;
    // The press's own questions come first; nothing is played before the next match starts.
    std::size_t k = i + 1;
    while (k < traza.size() && traza[k].rfind("caja ", 0) == 0) ++k;
    ASSERT_LT(k, traza.size());
    EXPECT_EQ(traza[k], "inicio") << "after press at " << i;
  }
  const auto fin = std::find(traza.begin(), traza.end(), "caja Final de Partida");
  ASSERT_NE(fin, traza.end()) << "the last match plays to its end";
  EXPECT_EQ(std::count(traza.begin(), traza.end(), "caja Final de Partida"), 1) << [&] {
    std::string t;
    for (const auto& x : traza) t += x == "jugada" ? "j " : x + " | ";
    return t;
  }();
  EXPECT_EQ(std::find(fin, traza.end(), "jugada"), traza.end()) << "no interrupted loop plays on";
  EXPECT_FALSE(EsperaJugadorLocal);
}

INSTANTIATE_TEST_SUITE_P(Casos, SinAnidar,
                         ::testing::Values(CasoSinAnidar{"NuevaPartida", 1}, CasoSinAnidar{"Recarga", 2},
                                           CasoSinAnidar{"Historico", 7}),
                         [](const ::testing::TestParamInfo<CasoSinAnidar>& i) { return std::string(i.param.nombre); });

TEST_F(Botonera, HistoricoConGrabadoraAvisa) {
  int historico = 0;
  HooksBotonera.MuestraHistorico = [&] { ++historico; };
  GrabadoraEncendida = vb::True;
  pulsa(Mesa().Pic_Boton(7));
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].titulo, QStringLiteral("Abrir el Histórico de Partidas"));
  EXPECT_EQ(historico, 0);
  // A match loaded for modification and not changed yet may open it.
  cajas.clear();
  ModificandoPartida = vb::True;
  pulsa(Mesa().Pic_Boton(7));
  EXPECT_TRUE(cajas.empty());
  EXPECT_EQ(historico, 1);
}

TEST_F(Botonera, AyudaAbreElTemaDeLaAplicacion) {
  pulsa(Mesa().Pic_Boton(8));
  QWidget* ayuda = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("ayuda") && w->isVisible()) ayuda = w;
  ASSERT_NE(ayuda, nullptr);
  ayuda->close();
}

// The help names the bar's buttons as their labels read, and the button that
// goes on with the game by the captions it shows; a button named anywhere in
// the help ("botón" and a name in bold) is one of those.
TEST_F(Botonera, LaAyudaNombraLosBotonesComoSeRotulan) {
  QStringList rotulos;
  for (int i = 1; i <= 11; ++i) rotulos << Mesa().Pic_Boton(i).toolTip().trimmed();
  for (int p = 1; p <= 4; ++p) NombresJugadores(p) = QStringLiteral("Jugador%1").arg(p);
  ControlDelJuego(4) = 1;
  ControlDelJuego(1) = 2;
  struct Estado {
    bool enCurso, finalizada, grabadora;
    int turno, jugada;
  };
  // The user's turn, a computer seat's turn, the end of a hand, the same end under the recorder.
  for (const Estado& e : {Estado{true, false, false, 4, 5}, Estado{true, false, false, 1, 5},
                          Estado{false, true, false, 4, 4}, Estado{false, true, true, 4, 5}}) {
    ManoEnCurso = vb::toBool(e.enCurso);
    ManoFinalizada = vb::toBool(e.finalizada);
    GrabadoraEncendida = vb::toBool(e.grabadora);
    JugadorEnTurno = static_cast<vb::Integer>(e.turno);
    NumeroJugada = static_cast<vb::Integer>(e.jugada);
    UltimaJugada = 4;
    QString primera, segunda;
    TextosBotonContinuar(primera, segunda);
    // A seat's name changes; the help shows the word that goes with it.
    rotulos << (primera.trimmed() == QStringLiteral("Juega") ? primera.trimmed()
                                                              : (primera.trimmed() + ' ' + segunda.trimmed()).trimmed());
  }
  ASSERT_TRUE(rotulos.contains(QStringLiteral("Jugador4 automático"))) << rotulos.join(" | ").toStdString();

  InicializaRecursosKit();
  const auto pagina = [](const QString& nombre) {
    QFile f(QStringLiteral(":/help/") + nombre);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  };
  const QString indice = pagina(QStringLiteral("2000.html"));
  for (const QString& r : rotulos) EXPECT_TRUE(indice.contains("<b>" + r + "</b>")) << r.toStdString();
  const QRegularExpression nombrado(QStringLiteral("bot[oó]n\\s+<b>([^<]+)</b>"));
  int nombrados = 0;
  for (const QString& nombre : QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")})) {
    const QString texto = pagina(nombre);
    for (auto m = nombrado.globalMatch(texto); m.hasNext();) {
      const QString boton = m.next().captured(1).simplified();
      ++nombrados;
      EXPECT_TRUE(rotulos.contains(boton)) << nombre.toStdString() << ": " << boton.toStdString();
    }
  }
  EXPECT_GT(nombrados, 0);
}

TEST_F(Botonera, FondoDeLaBarraQuitaLaFichaAmpliada) {
  VentanaMesa& mesa = Mesa();
  FichaAmpliada = 2;
  CursorActual = 22;
  mesa.Pic_Mover.setVisible(true);
  mesa.setPointer(22);
  // A point of the bar's background, above its first button.
  const QPointF p(mesa.Pic_Botonera.left() + 10, 2);
  QMouseEvent e(QEvent::MouseMove, p, p, mesa.mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(mesa.windowHandle(), &e);
  EXPECT_EQ(FichaAmpliada, 0);
  EXPECT_FALSE(mesa.Pic_Mover.isVisible());
  EXPECT_EQ(CursorActual, 0);
  EXPECT_EQ(mesa.pointer(), 0);
}

// A key typed on the table window, delivered as the window system delivers
// it: to whatever control of the window holds the focus.
void tecla(Qt::Key k, const QString& texto) {
  QWindow* ventana = Mesa().windowHandle();
  QKeyEvent pulsada(QEvent::KeyPress, k, Qt::NoModifier, texto);
  QCoreApplication::sendEvent(ventana, &pulsada);
  QKeyEvent soltada(QEvent::KeyRelease, k, Qt::NoModifier, texto);
  QCoreApplication::sendEvent(ventana, &soltada);
}

// The table's keys at seat 4's turns: after a new match started with the bar,
// after each button of the bar and after a match taken up again from a
// dialog, every key but "q", "Q" and Esc presses "Continuar", and none of
// them goes into the match title, which is not being edited.
TEST_F(Botonera, LasTeclasDeLaMesaPulsanContinuarTrasCadaBoton) {
  struct Tecla {
    Qt::Key k;
    const char* texto;
  };
  const Tecla pulsan[] = {{Qt::Key_Return, "\r"}, {Qt::Key_Space, " "}, {Qt::Key_A, "a"}, {Qt::Key_5, "5"}};
  const Tecla callan[] = {{Qt::Key_Q, "q"}, {Qt::Key_Q, "Q"}, {Qt::Key_Escape, "\x1b"}};
  // 0: the new match itself; 12: the match taken up again from the personalisation dialog.
  std::vector<int> pasos = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12};
  std::size_t paso = 0;
  bool reanudada = false;
  std::vector<std::string> fallos;

  PartidaHastaElUsuario();
  MostrarBotonColorearFichas = vb::True;
  // Button 7's history window is left by its exit button.
  QTimer salida;
  QObject::connect(&salida, &QTimer::timeout, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* h = qobject_cast<historic*>(w); h && h->isVisible()) pulsa(h->Pic_BotSalir);
  });
  salida.start(10);
  HooksBotonera.MuestraPersonal = [&] {
    if (pasos[paso] != 12) return;
    // The match as it stands, kept in its file and reloaded by the tail of the press.
    GrabaPartida(CodigoPartida);
    RecargarPartida = vb::True;
    CodigoRestauracion = CodigoPartida;
  };
  Hooks.ProcesaEventos = [&] {
    platform::doEvents();
    if (!EsperaJugadorLocal) return;
    if (!ManoEnCurso || ManoFinalizada || JugadorEnTurno != 4) {
      // The end of a hand: the next one is dealt.
      EsperaJugadorLocal = vb::False;
      return;
    }
    if (paso >= pasos.size()) {
      PartidaEnCurso = vb::False;
      EsperaJugadorLocal = vb::False;
      return;
    }
    const int boton = pasos[paso];
    const std::string donde = boton == 0 ? "new match" : boton == 12 ? "resumed match" : "button " + std::to_string(boton);
    if (boton >= 1 && boton <= 11) {
      // Button 1 asks to leave the match and 9 asks to leave the program: both are declined.
      if (boton == 1 || boton == 9) respuestas.push_back("Cancelar");
      platform::PictureBox& b = Mesa().Pic_Boton(boton);
      // The statistics and the scoreboard are modal windows: each is closed once it is up.
      if (boton == 5 || boton == 6)
        QTimer::singleShot(0, &salida, [] {
          for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<platform::Form*>(w);
                f && f->isVisible() && (w->objectName() == QLatin1String("estadis") || w->objectName() == QLatin1String("marcador")))
              f->unload();
        });
      if (b.isVisible()) {
        pasa(b);
        pulsa(b);
      }
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("ayuda") && w->isVisible()) w->close();
    } else if (boton == 12 && !reanudada) {
      // The resumed match's own loop comes back here, to its first wait for seat 4.
      reanudada = true;
      pulsa(Mesa().Pic_Boton(2));
      return;
    }
    const QString titulo = Mesa().Txt_DPTitulo.text();
    for (const Tecla& t : callan) {
      tecla(t.k, QString::fromLatin1(t.texto));
      if (!EsperaJugadorLocal) fallos.push_back(donde + ": \"" + t.texto + "\" pressed Continuar");
      EsperaJugadorLocal = vb::True;
    }
    const Tecla& t = pulsan[paso % std::size(pulsan)];
    tecla(t.k, QString::fromLatin1(t.texto));
    if (EsperaJugadorLocal) fallos.push_back(donde + ": \"" + t.texto + "\" did not press Continuar");
    if (Mesa().Txt_DPTitulo.text() != titulo) fallos.push_back(donde + ": the key went into the match title");
    ++paso;
  };
  pulsa(Mesa().Pic_Boton(1));
  EXPECT_EQ(paso, pasos.size()) << "the match ended before every step was tried";
  EXPECT_EQ(fallos, std::vector<std::string>());
}

}  // namespace
