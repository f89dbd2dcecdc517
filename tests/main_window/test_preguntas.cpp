// Escape on every question the game asks with "Aceptar" and "Cancelar", in
// one table: each row names the question (its title and some words of its text),
// its button set, the answer Escape takes and what that keeps. Each row goes
// the real way to its question (the bar's buttons, the dialogs, the history
// window, the sockets' handlers, the start-up), a real Escape key is pressed
// on the real box, and the row checks what was kept. Every other question
// shown on the way must be a row of the table with the same set, so that a
// question asked with the wrong set, or a new one, shows here.

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "botonera.h"
#include "botonera_state.h"
#include "codes.h"
#include "conexion_red.h"
#include "conexiones.h"
#include "conexiones_historia.h"
#include "conexiones_opciones.h"
#include "data_files.h"
#include "devolucion.h"
#include "dialogo_prueba.h"
#include "drawing_state.h"
#include "files_state.h"
#include "game_state.h"
#include "historic.h"
#include "hooks.h"
#include "identidad_red.h"
#include "import_dim.h"
#include "inicio.h"
#include "kit_state.h"
#include "layout_state.h"
#include "match_files.h"
#include "mensajes.h"
#include "mesa.h"
#include "mesa_prueba.h"
#include "normas.h"
#include "opciones.h"
#include "opciones_mano.h"
#include "partida.h"
#include "personal.h"
#include "peticion_entrante.h"
#include "player_hooks.h"
#include "reasoning.h"
#include "reparto.h"
#include "records_hooks.h"
#include "records_state.h"
#include "red.h"
#include "red_state.h"
#include "reglas_partida.h"
#include "settings.h"
#include "puerto_reservado.h"
#include "settings_file.h"
#include "textos.h"
#include "tiles.h"

namespace {

using prueba::Clic;

const QString kCodigo = QStringLiteral("202611141530");   // the match in play
const QString kPrevia = QStringLiteral("202612130945");   // the match before network play
const QString kArchivada = QStringLiteral("200808131806");  // a finished sample, in the history
const QString kIlegible = QStringLiteral("201001011200");
const QString kTrabajoRed = QStringLiteral("888888888888");
constexpr vb::Integer kManual = 1, kAutomatico = 2, kRemoto = 3;

mensajes* CajaEnPantalla() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = qobject_cast<mensajes*>(w); m && m->isVisible()) return m;
  return nullptr;
}

QByteArray Bytes(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Vista {
  QString titulo, texto;
  int botones;
  std::string respuesta;  // the answer Escape took, on the row's question
};

class Preguntas;

// One question: how it is reached, and what Escape on it keeps.
struct Fila {
  const char* nombre;
  const char* titulo;
  const char* fragmento;  // words of its text that tell it from others of its title
  vb::Integer botones;
  const char* escape;     // "Aceptar" or "Cancelar"
  const char* conserva;
  std::function<void(Preguntas&)> recorre;
  std::function<bool(Preguntas&)> conservado;
};

const std::vector<Fila>& Tabla();

bool EsFila(const Fila& f, const Vista& v) {
  return v.titulo == QString::fromUtf8(f.titulo) && v.texto.contains(QString::fromUtf8(f.fragmento));
}

class Preguntas : public ::testing::TestWithParam<std::size_t> {
 public:
  static void SetUpTestSuite() { InicializaTextos(); }

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    if (!Mesa().isLoaded()) Mesa().load();
    prueba::PreparaMesa();
    AsignaParejas();
    Mesa().show();
    ReiniciaHooks();
    ConectaHooksRegistros();
    ConectaHooksMesa();
    ConectaHooksHistoria();
    ConectaHooksOpciones();
    ConectaHooksRed();
    ReiniciaPasosJugador();
    FijaSiembraRepartoParaPruebas({});
    SaltoLinea = QStringLiteral("\r\n");
    CarpetaDatos = dir.path() + "/";
    Velocidad = 100;
    Sonido = vb::False;
    PuertoBaseCliente = 0;
    prueba::ReglasParejas();
    for (int p = 1; p <= 4; ++p) {
      NivelDelJuego(p) = 50;
      NombresJugadores(p) = QStringLiteral("Jugador%1").arg(p);
    }
    ControlDelJuego(4) = kManual;
    FichasDelJugador(4) = 2;
    HooksBotonera.TerminaPrograma = [this] { ++terminado; };
    HooksBotonera.MuestraPersonal = [this] { ++personalizaciones; };
    // A match loop stops at the user's turn: these tests play nothing.
    Hooks.ProcesaEventos = [] {
      platform::doEvents();
      if (EsperaJugadorLocal && PartidaEnCurso) AbandonaPartida();
    };
    Hooks.HallaCodigoPartida = [this] {
      ++partidasNuevas;
      return HallaCodigoPartida();
    };
    QObject::connect(&mano, &QTimer::timeout, &dueno, [this] { Atiende(); });
    mano.start(10);
  }

  void TearDown() override {
    mano.stop();
    if (historico && historico->isLoaded()) historico->unload();
    historico.reset();
    if (reglas && reglas->isLoaded()) reglas->unload();
    reglas.reset();
    if (personalizacion && personalizacion->isLoaded()) personalizacion->unload();
    personalizacion.reset();
    cliente.reset();
    CierraConexiones();
    registros::LiberaCarpetaDatos();
    ReiniciaHooksBotonera();
    ReiniciaHooksRegistros();
    ReiniciaHooks();
    HooksRed = {};
    RedibujaSpinRemanentes = nullptr;
    ReiniciaEstado();
  }

  // ---- The hand on the boxes ----

  // Escape on the row's question; "Salir" on a notice; on any other question
  // the button `otras` names for it (by title), else its first one. The
  // prompt for an incoming player is answered "Sí".
  void Atiende() {
    if (EsperaRespuestaEntrante && Mesa().Pic_Entrante.isVisible() && !CajaEnPantalla()) {
      Clic(Mesa().Pic_Si, QPoint(24, 24));
      return;
    }
    if (clienteDebe && !cliente && WSServidor(0).state() == platform::Socket::Listening) ConectaCliente();
    if (panelDebe && Mesa().Pic_Info.isVisible() && !CajaEnPantalla()) {
      // From a call of its own: the box it opens waits inside it, and this hand must go on.
      panelDebe = false;
      QTimer::singleShot(0, &dueno, [] { Clic(Mesa().Pic_Info, QPoint(20, 20)); });
      return;
    }
    mensajes* m = CajaEnPantalla();
    if (!m || m == ultima.data()) return;
    ultima = m;
    Vista v{m->Tex_Titulo.caption(), m->Tex_Mensaje.caption(), BotonesMensaje, {}};
    if (EsFila(*fila, v)) {
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
      QCoreApplication::sendEvent(m->windowHandle(), &esc);
      v.respuesta = m->isVisible() ? "still open" : RespuestaMensaje ? "Aceptar" : "Cancelar";
      vistas.push_back(v);
      if (trasEscape) QTimer::singleShot(0, &dueno, trasEscape);
      return;
    }
    vistas.push_back(v);
    if (m->Pic_BotSalir.isVisible()) {
      Clic(m->Pic_BotSalir);
      return;
    }
    const auto o = otras.find(v.titulo);
    const std::string boton = o == otras.end() ? "Aceptar" : o->second;
    if (boton == "Cancelar") Clic(m->Pic_BotCancelar);
    else if (m->Pic_BotAceptar.isVisible()) Clic(m->Pic_BotAceptar);
    else Clic(m->Pic_BotGuardar);
  }

  // ---- What the rows start from ----

  // A match in progress, mid-hand, kept in its file under kCodigo.
  void PartidaGuardada() {
    PartidaEnCurso = vb::True;
    ManoEnCurso = vb::True;
    CodigoPartida = kCodigo;
    GrabaPartida(kCodigo);
    ASSERT_TRUE(QFile::exists(CarpetaDatos + kCodigo + ".ddt"));
  }

  // The match played before network play, kept as the options window keeps
  // it for going back to it; memory is left with no match. Taken up, it goes
  // no further here.
  void PartidaPrevia() {
    CodigoPartida = kPrevia;
    PartidaEnCurso = vb::True;
    GrabaPartida(CodigoPartida);
    CodigoRestauracion = CodigoPartida;
    CodigoPartida = CodigoSinPartida;
    PartidaEnCurso = vb::False;
    Hooks.DibujaDatosPartida = [] { AbandonaPartida(); };
  }

  QStringList Ficheros() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

  // The history window, not modal so that the test sends it events, over the
  // match in play, a finished archived match and a file that cannot be read.
  historic& Historico() {
    PartidaGuardada();
    EXPECT_TRUE(QFile::copy(QStringLiteral(VR_MUESTRAS_DATOS "/") + kArchivada + ".DDT",
                            CarpetaDatos + kArchivada + ".ddt"));
    QFile danado(CarpetaDatos + kIlegible + ".ddt");
    EXPECT_TRUE(danado.open(QIODevice::WriteOnly));
    danado.write(QByteArray(3730, 'x'));
    danado.close();
    antes = Ficheros();
    historico = std::make_unique<historic>();
    historico->show();
    for (int i = 0; i < 3; ++i) platform::doEvents();
    lineas = historico->Lis_Partidas.listCount();
    return *historico;
  }
  // A press on the delete icon of the line of match Codigo.
  void BorraLinea(const QString& Codigo) {
    historic& w = *historico;
    int i = 0;
    while (i < w.Lis_Partidas.listCount() && w.Lis_Partidas.list(i).left(12) != Codigo) ++i;
    ASSERT_LT(i, w.Lis_Partidas.listCount());
    const QPoint p(570, 36 + 32 * (i - w.PrimeraPartida) + 10);
    Clic(w.Pic_Dat, p);
  }
  bool HistoricoIntacto() const {
    return Ficheros() == antes && historico->Lis_Partidas.listCount() == lineas;
  }

  normas& Reglas() {
    // Three seats, every one for itself: the tiles each and the reserve can change.
    prueba::PoneReglas({2, 3, 1, 1, 1, 100});
    NumeroJugadores = 3;
    FichasPorJugador = 7;
    RemanentesEnMonton = 0;
    CargaTextosOpciones();
    FijaLimitesParametros();
    PartidaEnCurso = vb::True;
    NumeroJugada = 5;
    reglas = std::make_unique<normas>();
    reglas->show();
    EXPECT_TRUE(prueba::Hasta([this] { return reglas->isActiveWindow(); }));
    return *reglas;
  }
  // A value typed into spin box id, which is then left; then the exit.
  void EscribeYSal(vb::Integer id, const QString& texto) {
    platform::TextBox& t = reglas->Tex_Spin(id);
    t.setFocus();
    ASSERT_TRUE(prueba::Hasta([&] { return t.editorWidget()->hasFocus(); }));
    t.setText(QString());
    prueba::Teclea(*reglas, texto);
    reglas->Pic_BotAyuda.setFocus();
    ASSERT_TRUE(prueba::Hasta([&] { return !t.editorWidget()->hasFocus(); }));
    Clic(reglas->Pic_BotSalir);
  }

  // The personalisation dialog with network play as given: a Cliente (mode 2)
  // or an Administrador (mode 1); seat 2 is remote.
  personal& Personal(bool red, vb::Integer modo, bool jugando, std::vector<int> remotos = {2}) {
    NumeroJugadores = 4;
    CargaTextosOpciones();
    FijaLimitesParametros();
    for (int p = 1; p <= 4; ++p) {
      EstadoDelJugador(p) = 1;
      ControlDelJuego(p) = p == 4 ? kManual : kAutomatico;
      FichasDelJugador(p) = p == 4 ? 2 : 1;
    }
    for (const int p : remotos) ControlDelJuego(p) = kRemoto;
    JugarEnRed = vb::toBool(red);
    ModoDeJuegoEnRed = modo;
    MiPuerto = 1;
    IPAdministrador = QStringLiteral("192.168.1.20");
    HooksRed.DireccionLocal = [] { return QStringLiteral("192.168.1.5"); };
    HooksBotonera.CierraConexiones = [] {};
    PartidaEnCurso = vb::toBool(jugando);
    CodigoPartida = jugando ? kCodigo : CodigoSinPartida;
    NumeroJugada = jugando ? 5 : 0;
    ReiniciaEstadoBotonera();
    personalizacion = std::make_unique<personal>();
    personalizacion->show();
    EXPECT_TRUE(prueba::Hasta([this] { return personalizacion->isActiveWindow(); }));
    return *personalizacion;
  }
  void PulsaSelector(vb::Integer id) { Clic(personalizacion->Pic_Selector(id), QPoint(15, 20)); }
  void Conmuta(vb::Integer id) { Clic(personalizacion->Pic_Buleano(id), QPoint(8, 8)); }
  void SalDePersonal() { Clic(personalizacion->Pic_BotSalir); }
  bool NadaPendiente() const { return !RecargarPartida && !ConectarRed && !ComenzarNuevaPartida; }

  // Network play on this computer: the Administrador with seat 2 remote, or a Cliente.
  void EnRed(vb::Integer modo) {
    JugarEnRed = vb::True;
    ModoDeJuegoEnRed = modo;
    for (int p = 1; p <= 4; ++p) EstadoDelJugador(p) = 1;
    ControlDelJuego(2) = kRemoto;
    ASSERT_NE(puerto.Numero(), 0);
    PuertoAdministrador = puerto.Numero();
    IPAdministrador = QStringLiteral("127.0.0.1");
  }
  // The set-up, with a deadline: a stuck wait fails the row rather than hanging it.
  void Conecta() {
    QTimer plazo;
    plazo.setSingleShot(true);
    QObject::connect(&plazo, &QTimer::timeout, &dueno, [] {
      ADD_FAILURE() << "the set-up did not end";
      CierraConexiones();
    });
    plazo.start(prueba::kPlazoMs);
    ConectaJuegoRed();
  }

  // An unfinished network match in the work file: a sample's copy.
  void TrabajoDeRed() {
    ASSERT_TRUE(QFile::copy(QStringLiteral(VR_MUESTRAS_DATOS "/") + kArchivada + ".DDT",
                            CarpetaDatos + kTrabajoRed + ".ddt"));
    propia = LeeIdentidadPartida();
    ASSERT_TRUE(IdentidadDePartida(propia)) << propia.toStdString();
    trabajo = Bytes(CarpetaDatos + kTrabajoRed + ".ddt");
  }
  // A Cliente on a bare socket: once given its seat it sends `identidad` of that seat.
  void ConectaCliente() {
    cliente = std::make_unique<QTcpSocket>();
    QObject::connect(cliente.get(), &QTcpSocket::readyRead, cliente.get(), [this] {
      recibido += cliente->readAll();
      const qsizetype en = recibido.indexOf("VRT3503");
      if (en < 0 || en + 8 > recibido.size() || identidadEnviada) return;
      identidadEnviada = true;
      cliente->write("VRT3504" + identidad(QChar::fromLatin1(recibido.at(en + 7))).toLatin1());
    });
    cliente->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(PuertoAdministrador));
  }

  QTemporaryDir dir;
  QObject dueno;
  QTimer mano;
  const Fila* fila = nullptr;
  std::map<QString, std::string> otras;
  std::function<void()> trasEscape;
  QPointer<mensajes> ultima;
  std::vector<Vista> vistas;
  int terminado = 0, personalizaciones = 0, partidasNuevas = 0;
  bool sigueEsperando = false;
  vb::Boolean devuelve = vb::True;
  QStringList antes;
  int lineas = 0;
  vb::Integer valor = 0;  // a value a row notes on its way
  std::unique_ptr<historic> historico;
  std::unique_ptr<normas> reglas;
  std::unique_ptr<personal> personalizacion;
  // The hand clicks the set-up's progress panel once it shows (panelDebe),
  // and a bare Cliente connects once the Administrador listens (clienteDebe).
  bool clienteDebe = false, panelDebe = false, identidadEnviada = false;
  std::function<QString(QChar)> identidad;
  std::unique_ptr<QTcpSocket> cliente;
  QByteArray recibido, trabajo;  // what the Cliente heard; the work file as it was
  QString propia;                // the identity of the work file's match
  prueba::PuertoReservado puerto;
  std::unique_ptr<QTcpServer> otro;  // another program on the Administrador's port
  QTemporaryDir programa, usuario;
};

// A set-up waiting for its peers: once Escape has answered, whether it waits on; then it is ended.
std::function<void()> AnotaEsperaYCierra(Preguntas& t) {
  return [&t] {
    t.sigueEsperando = JugarEnRed && EsperaConexiones;
    CierraConexiones();
  };
}

const std::vector<Fila>& Tabla() {
  static const std::vector<Fila> filas = {
      // ---- The history ----
      {"history delete", "Histórico de partidas", "Va a borrar todos los datos", kBotonesAceptarCancelar, "Cancelar",
       "the archived match: its file and its line",
       [](Preguntas& t) {
         t.Historico();
         t.BorraLinea(kArchivada);
       },
       [](Preguntas& t) { return t.HistoricoIntacto(); }},
      {"history unreadable file", "Histórico de partidas", "No se puede leer el fichero", kBotonesAceptarCancelar,
       "Cancelar", "the unreadable file and its line",
       [](Preguntas& t) {
         t.Historico();
         t.BorraLinea(kIlegible);
       },
       [](Preguntas& t) { return t.HistoricoIntacto(); }},

      // ---- The bar ----
      {"new match", "Abandonar la partida actual", "", kBotonesAceptarCancelar, "Cancelar",
       "the match in play goes on, its file as it was",
       [](Preguntas& t) {
         t.PartidaGuardada();
         t.antes = t.Ficheros();
         Clic(Mesa().Pic_Boton(1));
       },
       [](Preguntas& t) {
         return t.partidasNuevas == 0 && PartidaEnCurso && CodigoPartida == kCodigo && t.Ficheros() == t.antes;
       }},
      {"exit", "Salir del programa", "para continuar en otro momento", kBotonesAceptarCancelar, "Cancelar",
       "the program goes on",
       [](Preguntas& t) {
         t.PartidaGuardada();
         Clic(Mesa().Pic_Boton(9));
       },
       [](Preguntas& t) { return t.terminado == 0 && Mesa().isLoaded() && PartidaEnCurso; }},
      {"exit in network play", "Salir del programa", "abandonar la partida en red", kBotonesAceptarCancelar,
       "Cancelar", "the program and the network match go on",
       [](Preguntas& t) {
         t.PartidaGuardada();
         JugarEnRed = vb::True;
         ModoDeJuegoEnRed = 1;
         Clic(Mesa().Pic_Boton(9));
       },
       [](Preguntas& t) { return t.terminado == 0 && Mesa().isLoaded() && JugarEnRed; }},
      {"exit with nothing writable", "Salir del programa", "no se puede escribir en la carpeta de datos",
       kBotonesAceptarCancelar, "Cancelar", "the program goes on with what was played",
       [](Preguntas& t) {
         t.PartidaGuardada();
         DatosSinEscritura = vb::True;
         Clic(Mesa().Pic_Boton(9));
       },
       [](Preguntas& t) { return t.terminado == 0 && Mesa().isLoaded() && PartidaEnCurso; }},
      {"modified archived match", "Modificar partida archivada", "", kBotonesAceptarConserva, "Aceptar",
       "the modified copy, in its file",
       [](Preguntas& t) {
         // "Abandonar la partida actual" is accepted: then the modified copy is asked about.
         t.PartidaGuardada();
         ModificandoPartida = vb::True;
         PartidaModificada = vb::True;
         CodigoOriginal = kArchivada;
         CodigoNuevo = kCodigo;
         Clic(Mesa().Pic_Boton(1));
       },
       [](Preguntas&) { return QFile::exists(CarpetaDatos + kCodigo + ".ddt"); }},

      // ---- The rules dialog ----
      {"rules: tiles per player", "Fichas por jugador", "", kBotonesAceptarCancelar, "Cancelar",
       "the match in play and its tiles per player",
       [](Preguntas& t) {
         t.Reglas();
         t.EscribeYSal(82, QStringLiteral("8"));
       },
       [](Preguntas&) { return !ComenzarNuevaPartida && FichasPorJugador == 7; }},
      {"rules: reserve", "Remanentes en montón", "", kBotonesAceptarCancelar, "Cancelar",
       "the match in play and its reserve",
       [](Preguntas& t) {
         t.Reglas();
         t.EscribeYSal(83, QStringLiteral("4"));
       },
       [](Preguntas&) { return !ComenzarNuevaPartida && RemanentesEnMonton == 0; }},

      // ---- The personalisation dialog ----
      {"network play on", "Jugar en red", "", kBotonesAceptarCancelar, "Cancelar",
       "the match in play, locally",
       [](Preguntas& t) {
         t.Personal(false, 2, true);
         t.Conmuta(53);
         t.SalDePersonal();
       },
       [](Preguntas& t) { return !JugarEnRed && t.NadaPendiente(); }},
      {"back from network play", "Restaurar situación anterior", "¿Desea volver a la  situación",
       kBotonesAceptarConserva, "Aceptar", "the match from before network play comes back",
       [](Preguntas& t) {
         // "Jugar en red" is accepted: network play ends, and then the question.
         t.Personal(true, 2, false);
         t.Conmuta(53);
         t.SalDePersonal();
       },
       [](Preguntas&) { return RecargarPartida && !ComenzarNuevaPartida; }},
      {"network role", "Modo de juego en red", "Ha modificado el Modo de juego en red", kBotonesAceptarCancelar,
       "Cancelar", "the role and the match in play",
       [](Preguntas& t) {
         t.Personal(true, 1, true);
         t.PulsaSelector(1);
         t.SalDePersonal();
       },
       [](Preguntas& t) { return ModoDeJuegoEnRed == 1 && t.NadaPendiente(); }},
      {"network address", "Modo de juego en red", "Ha modificado su Puerto de conexión", kBotonesAceptarCancelar,
       "Cancelar", "the address and the match in play",
       [](Preguntas& t) {
         t.Personal(true, 2, true);
         t.personalizacion->Txt_IPAdmin.setText(QStringLiteral("192.168.1.30"));
         t.SalDePersonal();
       },
       [](Preguntas& t) { return IPAdministrador == QStringLiteral("192.168.1.20") && t.NadaPendiente(); }},
      {"a seat made remote", "Control del juego", "Ha modificado el  Control del juego", kBotonesAceptarCancelar,
       "Cancelar", "the seats' control and the match in play",
       [](Preguntas& t) {
         t.Personal(true, 1, true);
         t.PulsaSelector(25);
         t.personalizacion->ConSusElecciones([&t] { t.valor = ControlDelJuego(1); });
         t.SalDePersonal();
       },
       [](Preguntas& t) { return t.valor == kRemoto && ControlDelJuego(1) == kAutomatico && t.NadaPendiente(); }},
      {"a remote seat let go", "Control del juego", "pasándolo de Remoto a", kBotonesAceptarCancelar, "Cancelar",
       "the remote seat",
       [](Preguntas& t) {
         t.Personal(true, 1, true, {1, 2});
         t.PulsaSelector(26);
         t.personalizacion->ConSusElecciones([&t] { t.valor = ControlDelJuego(2); });
         t.SalDePersonal();
       },
       [](Preguntas& t) { return t.valor == kAutomatico && ControlDelJuego(2) == kRemoto && t.NadaPendiente(); }},
      {"active seats", "Jugadores Activados", "", kBotonesAceptarCancelar, "Cancelar",
       "the active seats and the match in play",
       [](Preguntas& t) {
         t.Personal(false, 1, true);
         t.PulsaSelector(13);
         t.SalDePersonal();
       },
       [](Preguntas& t) { return EstadoDelJugador(3) == 1 && t.NadaPendiente(); }},
      {"hidden tiles of a seat played by hand", "Selecciones incompatibles", "Si elige 'Ocultas'",
       kBotonesAceptarCancelar, "Cancelar", "every value as it was",
       [](Preguntas& t) {
         t.Personal(false, 1, false);
         t.PulsaSelector(24);
       },
       [](Preguntas&) { return FichasDelJugador(4) == 2 && ControlDelJuego(4) == kManual; }},
      {"a hidden seat played by hand", "Selecciones incompatibles", "Para que pueda pasar a 'Manual'",
       kBotonesAceptarCancelar, "Cancelar", "every value as it was",
       [](Preguntas& t) {
         t.Personal(false, 1, false);
         t.PulsaSelector(25);
       },
       [](Preguntas&) { return ControlDelJuego(1) == kAutomatico && FichasDelJugador(1) == 1; }},

      // ---- The table's options, the start-up and the import ----
      {"dated copy", "Guardar la partida actual", "", kBotonesAceptarCancelar, "Cancelar",
       "the files as they were",
       [](Preguntas& t) {
         t.PartidaGuardada();
         t.antes = t.Ficheros();
         GuardaCopiaFechada();
       },
       [](Preguntas& t) { return t.Ficheros() == t.antes && CodigoPartida == kCodigo; }},
      {"import", "Importar archivos de partidas", "", kBotonesAceptarCancelar, "Cancelar",
       "the import file, and no match imported",
       [](Preguntas& t) {
         QFile f(CarpetaDatos + QStringLiteral("liga.dim"));
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("1\r\n");
         f.close();
         t.antes = t.Ficheros();
         ImportaPartidasDim();
       },
       [](Preguntas& t) { return t.Ficheros() == t.antes; }},
      {"data folder held by another computer", "Carpeta de datos en uso", "", kBotonesAceptarCancelar, "Cancelar",
       "the other copy's folder and lock, untouched",
       [](Preguntas& t) {
         ASSERT_TRUE(t.programa.isValid());
         ASSERT_TRUE(t.usuario.isValid());
         if (platform::screenWidth() < 800) GTEST_SKIP() << "the start refuses a narrow screen first";
         qputenv("XDG_DATA_HOME", t.usuario.path().toLocal8Bit());
         const QString datos = t.programa.path() + "/Datos/";
         ASSERT_TRUE(QDir().mkpath(datos));
         QFile f(datos + ".VrTes35.lock");
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("4242\nvrtes35\nportatil-del-salon\n");
         f.close();
         t.valor = MainDesde(t.programa.path());
       },
       [](Preguntas& t) {
         const QString datos = t.programa.path() + "/Datos/";
         return t.valor == vb::False &&
                QDir(datos).entryList(QDir::Files | QDir::Hidden) == QStringList{".VrTes35.lock"} &&
                Bytes(datos + ".VrTes35.lock") == "4242\nvrtes35\nportatil-del-salon\n";
       }},

      // ---- The doubles offered back ----
      {"doubles of a seat played by hand", "Opción de devolver fichas", "El jugador", kBotonesAceptarConserva,
       "Aceptar", "the tiles dealt",
       [](Preguntas& t) {
         JugadorConNDobles = 2;  // four doubles or more
         DoblesPorJugador d{};
         d[4] = 4;
         t.devuelve = OfreceDevolucion(d);
       },
       [](Preguntas& t) { return t.devuelve == vb::False; }},
      {"doubles of this computer's own seat", "Opción de devolver fichas", "Tiene 4 dobles", kBotonesAceptarConserva,
       "Aceptar", "the tiles dealt",
       [](Preguntas& t) {
         JugarEnRed = vb::True;
         ModoDeJuegoEnRed = 1;
         JugadorConNDobles = 2;
         DoblesPorJugador d{};
         d[4] = 4;
         t.devuelve = OfreceDevolucion(d);
       },
       [](Preguntas& t) { return t.devuelve == vb::False; }},

      // ---- Network play ----
      {"port taken", "Juego en red", "lo está usando otro programa", kBotonesAceptarCancelar, "Cancelar",
       "nothing is tried again; the situation from before is offered",
       [](Preguntas& t) {
         t.EnRed(1);
         t.PartidaPrevia();
         t.otro = std::make_unique<QTcpServer>();
         ASSERT_TRUE(t.otro->listen(QHostAddress::LocalHost, static_cast<quint16>(PuertoAdministrador)));
         t.Conecta();
       },
       [](Preguntas& t) { return !JugarEnRed && CodigoPartida == kPrevia; }},
      {"local play after the set-up", "Restaurar situación anterior", "Jugará en modo local.",
       kBotonesAceptarConserva, "Aceptar", "the match from before network play comes back",
       [](Preguntas& t) {
         t.EnRed(1);
         t.PartidaPrevia();
         t.otras[QStringLiteral("Juego en red")] = "Cancelar";
         t.otro = std::make_unique<QTcpServer>();
         ASSERT_TRUE(t.otro->listen(QHostAddress::LocalHost, static_cast<quint16>(PuertoAdministrador)));
         t.Conecta();
       },
       [](Preguntas& t) { return CodigoPartida == kPrevia && t.partidasNuevas == 0; }},
      {"cancel the Administrador's set-up", "Juego en red", "cancelar la conexión con los jugadores en red",
       kBotonesAceptarCancelar, "Cancelar", "the set-up waits on",
       [](Preguntas& t) {
         t.EnRed(1);
         t.panelDebe = true;
         t.trasEscape = AnotaEsperaYCierra(t);
         t.Conecta();
       },
       [](Preguntas& t) { return t.sigueEsperando; }},
      {"cancel the Cliente's set-up", "Juego en red", "cancelar la conexión con el Administrador",
       kBotonesAceptarCancelar, "Cancelar", "the set-up waits on",
       [](Preguntas& t) {
         t.EnRed(2);
         t.panelDebe = true;
         t.trasEscape = AnotaEsperaYCierra(t);
         t.Conecta();
       },
       [](Preguntas& t) { return t.sigueEsperando; }},
      {"unfinished network match differs", "Juego en red", "No se puede continuar la última partida en red",
       kBotonesAceptarCancelar, "Cancelar", "the unfinished network match, in the work file",
       [](Preguntas& t) {
         t.TrabajoDeRed();
         t.EnRed(1);
         t.PartidaPrevia();
         t.identidad = [](QChar) { return QString(18, QLatin1Char('9')); };
         t.clienteDebe = true;
         t.Conecta();
       },
       [](Preguntas& t) {
         return !JugarEnRed && Bytes(CarpetaDatos + kTrabajoRed + ".ddt") == t.trabajo &&
                !t.recibido.contains("VRT3511");
       }},
      {"unfinished network match", "Continuar partida anterior", "", kBotonesAceptarConserva, "Aceptar",
       "the unfinished network match goes on",
       [](Preguntas& t) {
         t.TrabajoDeRed();
         t.EnRed(1);
         Hooks.DibujaDatosPartida = [] { AbandonaPartida(); };
         t.identidad = [&t](QChar p) { return t.propia.left(17) + p; };
         t.clienteDebe = true;
         t.Conecta();
         prueba::Hasta([&t] { return t.recibido.contains("VRT35022"); });
       },
       [](Preguntas& t) { return !ComenzarNuevaPartida && t.recibido.contains("VRT35022"); }},
      {"a Cliente lost", "Jugador desconectado", "Se ha cortado la comunicación con  el jugador",
       kBotonesAceptarCancelar, "Cancelar", "the match in play, that seat played by the computer",
       [](Preguntas& t) {
         t.PartidaGuardada();
         t.EnRed(1);
         FijaEstadoPuesto(2, EstadoPuesto::Conectado);  // the connection whose end this is
         WSServidor_Close(2);
       },
       [](Preguntas& t) {
         return ControlDelJuego(2) == kAutomatico && PartidaEnCurso && t.personalizaciones == 0;
       }},
      {"the Administrador lost", "Juego en red", "cortado  la   comunicación   con   el Administrador",
       kBotonesAceptarConserva, "Aceptar", "network play is taken up again in the personalisation",
       [](Preguntas& t) {
         t.EnRed(2);
         ConexionAceptada = vb::True;
         WSCliente_Close();
       },
       [](Preguntas& t) { return t.personalizaciones == 1 && t.partidasNuevas == 0; }},
      {"local play after a lost network match", "Restaurar situación anterior", "Ha terminado  de  jugar  en  red.",
       kBotonesAceptarConserva, "Aceptar", "the match from before network play comes back",
       [](Preguntas& t) {
         t.EnRed(2);
         t.PartidaPrevia();
         t.otras[QStringLiteral("Juego en red")] = "Cancelar";
         ConexionAceptada = vb::True;
         WSCliente_Close();
       },
       [](Preguntas& t) { return CodigoPartida == kPrevia && t.partidasNuevas == 0; }},
  };
  return filas;
}

// The row's question is asked once, with its set, and Escape takes the
// answer of the table and keeps what the row says.
TEST_P(Preguntas, EscapeConservaLoQueHay) {
  const Fila& f = Tabla().at(GetParam());
  fila = &f;
  SCOPED_TRACE(f.conserva);
  f.recorre(*this);
  if (IsSkipped()) return;
  EXPECT_TRUE(prueba::Hasta([] { return CajaEnPantalla() == nullptr; }));

  int vecesPreguntada = 0;
  for (const Vista& v : vistas) {
    if (EsFila(f, v)) {
      ++vecesPreguntada;
      EXPECT_EQ(v.botones, f.botones) << "Escape must answer \"" << f.escape << "\"";
      EXPECT_EQ(v.respuesta, std::string(f.escape));
    }
    if (v.botones != kBotonesAceptarCancelar && v.botones != kBotonesAceptarConserva) continue;
    // Every question on the way is one of the table's, asked with its set.
    const Fila* suya = nullptr;
    for (const Fila& g : Tabla())
      if (EsFila(g, v)) suya = &g;
    ASSERT_NE(suya, nullptr) << "a question not in the table: " << v.titulo.toStdString() << " | "
                             << v.texto.toStdString();
    EXPECT_EQ(v.botones, suya->botones) << v.titulo.toStdString();
  }
  EXPECT_EQ(vecesPreguntada, 1);
  EXPECT_TRUE(f.conservado(*this));
}

INSTANTIATE_TEST_SUITE_P(Tabla, Preguntas, ::testing::Range(std::size_t{0}, Tabla().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& i) {
                           std::string n = Tabla().at(i.param).nombre;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

}  // namespace
