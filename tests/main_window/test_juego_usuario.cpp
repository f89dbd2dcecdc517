// The program as its user meets it: started in a fresh folder, a match begun
// with the bar's button, tiles played by pointing and clicking, an end picked
// with an arrow, "Continuar" pressed, the program left with the bar's exit
// button and started again on the same folder. Leaving ends the process, so
// those runs happen in child processes of this same binary, which report
// what they saw in a file; a whole match to its end, a hand whose
// statistics are opened at its end, and an end choice that other windows
// interrupt are played in this process.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "botonera.h"
#include "con_asan.h"
#include "clock.h"
#include "conexiones_historia.h"
#include "conexiones_opciones.h"
#include "data_files.h"
#include "estadis.h"
#include "events.h"
#include "files_state.h"
#include "fonts.h"
#include "game_state.h"
#include "grabadora.h"
#include "historic.h"
#include "inicio.h"
#include "kit_state.h"
#include "match_files.h"
#include "mesa.h"
#include "opciones.h"
#include "partida.h"
#include "personal.h"
#include "plazo_partida.h"
#include "records_state.h"
#include "reparto.h"
#include "settings.h"
#include "settings_file.h"
#include "termination.h"
#include "totals.h"
#include "usuario_raton.h"

namespace {

using prueba::UsuarioRaton;

const QString kContinuarTitulo = QStringLiteral("Continuar la partida anterior");
const QString kContinuarTexto =
    QStringLiteral("Continúa el desarrollo de la partida que no finalizó en la sesión anterior.");

// The settings file of a data folder, whatever the case of its name.
QString Ajustes(const QString& carpeta) {
  for (const QString& e : QDir(carpeta).entryList(QDir::Files))
    if (e.compare(QStringLiteral("VrTes35.ini"), Qt::CaseInsensitive) == 0) return carpeta + e;
  return {};
}

// The hand as it stands: counters, line ends, boneyard and every slot of every hand.
QString FotoMano() {
  QString f = QStringLiteral("%1 mano %2 jugada %3 turno %4 salida %5 extremos %6/%7 monton %8")
                  .arg(CodigoPartida)
                  .arg(NumeroMano)
                  .arg(NumeroJugada)
                  .arg(JugadorEnTurno)
                  .arg(JugadorSalida)
                  .arg(ExtremosCarro(1))
                  .arg(ExtremosCarro(2))
                  .arg(FichasEnMonton);
  for (int p = 1; p <= 4; ++p) {
    f += QStringLiteral(" |%1:").arg(FichasEnMano(p));
    for (int h = 1; h <= HuecosMano(p); ++h)
      f += QStringLiteral(" %1%2%3").arg(Manos(p, h, 1)).arg(Manos(p, h, 2)).arg(Manos(p, h, 3));
  }
  return f;
}

// Whether the pointer over each tile told the truth: after the opening lead a
// tile is playable exactly when one of its faces matches an open end.
std::vector<std::string> PunterosFalsos(const UsuarioRaton& u) {
  std::vector<std::string> falsos;
  for (const UsuarioRaton::Vista& v : u.vistas) {
    if (v.jugada <= 1) continue;
    const bool cabe = v.a == v.extremo1 || v.a == v.extremo2 || v.b == v.extremo1 || v.b == v.extremo2;
    if (v.cursor != (cabe ? 22 : 23))
      falsos.push_back(QStringLiteral("ficha %1%2 extremos %3/%4 puntero %5")
                           .arg(v.a)
                           .arg(v.b)
                           .arg(v.extremo1)
                           .arg(v.extremo2)
                           .arg(v.cursor)
                           .toStdString());
  }
  return falsos;
}

// The tiles dealt to each seat, whatever has been played since.
QString RepartoMano() {
  QString r;
  for (int p = 1; p <= 4; ++p) {
    r += QStringLiteral(" |");
    for (int h = 1; h <= HuecosMano(p) && h <= 7; ++h) r += QStringLiteral(" %1%2").arg(Manos(p, h, 1)).arg(Manos(p, h, 2));
  }
  return r;
}

// Totals as the scoreboard counts them.
QString Totales(const std::array<vb::Integer, 5>& t) {
  return QStringLiteral("%1 %2 %3 %4").arg(t[1]).arg(t[2]).arg(t[3]).arg(t[4]);
}

// The last play recorded in the hand: the one before the play to come, or,
// once the hand is over, the play that ended it.
int UltimaRegistrada() { return ManoFinalizada ? NumeroJugada : NumeroJugada - 1; }

// The plays the hand has recorded so far, passes and draws included: seat,
// faces and end of each.
QString JugadasMano() {
  QString r;
  for (int n = 1; n <= UltimaRegistrada(); ++n) {
    const Jugada& j = Jugadas(static_cast<vb::Integer>(n));
    r += QStringLiteral(" %1:%2%3/%4").arg(j.Jugador).arg(j.ValorA).arg(j.ValorB).arg(j.Lado);
  }
  return r;
}

// The clicks and arrows of the hand in progress against the plays it recorded:
// each clicked tile was played by seat 4 at that play, on the end its arrow chose.
std::vector<std::string> JugadasFalsas(const UsuarioRaton& u) {
  std::vector<std::string> falsas;
  for (const UsuarioRaton::Clic& c : u.clics) {
    if (c.mano != NumeroMano || c.jugada > UltimaRegistrada()) continue;
    const Jugada& r = Jugadas(static_cast<vb::Integer>(c.jugada));
    const bool misma = (r.ValorA == c.a && r.ValorB == c.b) || (r.ValorA == c.b && r.ValorB == c.a);
    if (r.Jugador != 4 || !misma || (r.Lado != 1 && r.Lado != 2))
      falsas.push_back(QStringLiteral("jugada %1: clic en %2%3, jugado %4 %5%6 lado %7")
                           .arg(c.jugada)
                           .arg(c.a)
                           .arg(c.b)
                           .arg(r.Jugador)
                           .arg(r.ValorA)
                           .arg(r.ValorB)
                           .arg(r.Lado)
                           .toStdString());
  }
  for (const UsuarioRaton::Extremo& e : u.extremos) {
    if (e.mano != NumeroMano || e.jugada > UltimaRegistrada()) continue;
    if (Jugadas(static_cast<vb::Integer>(e.jugada)).Lado != e.lado)
      falsas.push_back(QStringLiteral("jugada %1: flecha %2, lado %3")
                           .arg(e.jugada)
                           .arg(e.lado)
                           .arg(Jugadas(static_cast<vb::Integer>(e.jugada)).Lado)
                           .toStdString());
  }
  return falsas;
}

// ---- The child: the program itself, driven by the user at the mouse ----

class Informe {
 public:
  explicit Informe(const QString& ruta) : f_(std::fopen(ruta.toLocal8Bit().constData(), "a")) {}
  ~Informe() {
    if (f_) std::fclose(f_);
  }
  // One line "key<TAB>value" (line breaks written as "\n"), on disk at once:
  // the exit button ends the process.
  void Linea(const QString& clave, QString valor) {
    if (!f_) return;
    valor.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    std::fputs((clave + QLatin1Char('\t') + valor + QLatin1Char('\n')).toUtf8().constData(), f_);
    std::fflush(f_);
  }
  void Todo(const UsuarioRaton& u) {
    for (const UsuarioRaton::Caja& c : u.cajas) {
      Linea(QStringLiteral("caja"), c.titulo + QLatin1Char('\t') + c.texto);
      if (c.conMesa) Linea(QStringLiteral("caja_sobre_mesa"), c.titulo);
    }
    for (const UsuarioRaton::Vista& v : u.vistas) Linea(QStringLiteral("puntero"), QString::number(v.cursor));
    for (const std::string& s : PunterosFalsos(u)) Linea(QStringLiteral("falso"), QString::fromStdString(s));
    for (const std::string& s : JugadasFalsas(u)) Linea(QStringLiteral("falso"), QString::fromStdString(s));
    Linea(QStringLiteral("clics"), QString::number(u.clics.size()));
    Linea(QStringLiteral("flechas"), QString::number(u.extremos.size()));
    Linea(QStringLiteral("continuar"), QString::number(u.continuar));
    Linea(QStringLiteral("velocidad"), QString::number(Velocidad));
    Linea(QStringLiteral("sonido"), QString::number(Sonido));
    Linea(QStringLiteral("foto"), FotoMano());
    Linea(QStringLiteral("reparto"), RepartoMano());
    Linea(QStringLiteral("jugadas"), JugadasMano());
    Linea(QStringLiteral("tanteo"), Totales({0, Tanteo(1), Tanteo(2), Tanteo(3), Tanteo(4)}));
  }

 private:
  std::FILE* f_;
};

// A run whose match is still on at its deadline notes where it stood
// ("plazo") and ends with this code. A test runs two one after the other:
// each, with the deadline's grace, ends well inside half of ctest's bound.
constexpr int kCodigoPlazo = 7;
constexpr int kPlazoProgramaMs = 150000;

// A seat-4 turn of a hand in progress, the loop waiting for the user.
bool TurnoDelUsuario() { return ManoEnCurso && !ManoFinalizada && JugadorEnTurno == 4; }

// Run "juega-turno": a new match by button 1; the user clicks tiles, once
// lets the computer play for him with "Continuar", picks an end with an arrow,
// and then, at one of his turns, leaves the program with button 9.
// Run "juega-flechas": the same, but he leaves while the arrows wait.
// Run "juega-cierra": as "juega-turno", but he leaves by closing the window
// the desktop's way (its close box, Alt+F4) instead of the exit button.
// Run "juega-entre": a new match played with the mouse until the end of its
// first hand; while "Continuar" waits after it he leaves with button 9.
// Run "juega-entre-cierra": the same, leaving by the desktop's close request.
// Run "retoma": started again, the program resumes the hand; at the user's
// first turn he leaves again.
// Run "retoma-teclas": the same, but at his first turn he types a letter on
// the table, which presses "Continuar", and leaves at the next one.
// Run "juega-primera-mata": a new match; a few plays into its first hand (the
// sixth play's turn, a wait of the user's), the process is killed (SIGKILL).
// Run "retoma-fin-mata": started again, the hand is played on; at its end,
// before "Continuar", the process is killed (SIGKILL).
// Run "retoma-termina": started again, the hand's end is shown and the next
// hand dealt; at the user's first turn of it after a play the session ends
// the program (SIGTERM).
// Run "juega-sesion-<state>": a new match; a few plays into its first hand, at
// a turn of the user's, the state is entered: "normas" or "personal" opened
// with the target or a name changed and not accepted, "historico" opened,
// "grabadora" on and two plays back, "turno" nothing; "grabadora-fin" waits
// for the hand's end, where the recorder reopens the hand and goes one play
// back. Then the session ends the program (SIGTERM).
int Programa(const QString& Paso, const QString& Carpeta, const QString& RutaInforme) {
  Informe informe(RutaInforme);
  UsuarioRaton usuario;
  bool saliendo = false;
  bool continuarEnTurno = false;
  const bool juega = Paso.startsWith(QStringLiteral("juega"));
  const bool enFlechas = Paso == QStringLiteral("juega-flechas");
  const bool mataTrasPrimera = Paso == QStringLiteral("juega-primera-mata");
  const bool mataEnFin = Paso == QStringLiteral("retoma-fin-mata");
  const bool termina = Paso == QStringLiteral("retoma-termina");
  bool terminando = false;
  int primeraMano = 0;
  const bool cierra = Paso.endsWith(QStringLiteral("cierra"));
  const bool entre = Paso.startsWith(QStringLiteral("juega-entre"));
  bool tecleado = Paso != QStringLiteral("retoma-teclas");
  const bool sesion = Paso.startsWith(QStringLiteral("juega-sesion-"));
  const QString estado = Paso.mid(13);
  int fase = 0;
  if (juega) {
    // The same deals every run, so the hand offers an end choice before the user leaves.
    FijaSiembraRepartoParaPruebas([] { platform::seedRandom(static_cast<std::uint32_t>(4242 + NumeroMano)); });
  }
  const auto sale = [&](UsuarioRaton& u) {
    saliendo = true;
    informe.Todo(u);
    if (cierra) {
      // The window system's close request; the question that follows is answered as any other.
      Mesa().windowHandle()->close();
    } else {
      u.PulsaBoton(9);
    }
    return true;
  };
  // Where the match stands is noted, the state entered, then the session ends.
  const auto enSesion = [&](UsuarioRaton& u) {
    const bool alFin = estado == QStringLiteral("grabadora-fin");
    const bool grabadora = alFin || estado == QStringLiteral("grabadora");
    if (fase == 0) {
      if (!(alFin ? ManoFinalizada && !ManoEnCurso : TurnoDelUsuario() && NumeroJugada >= 6)) return false;
      fase = 1;
      informe.Todo(u);
      informe.Linea(QStringLiteral("totales"), Totales(TotalesHastaMano(NumeroMano)));
      informe.Linea(QStringLiteral("tantos"), QString::number(TantosDeLaPartida));
      informe.Linea(QStringLiteral("nombre"), NombresJugadores(4));
      if (estado == QStringLiteral("normas")) u.PulsaBoton(3);
      if (estado == QStringLiteral("personal")) u.PulsaBoton(2);
      if (estado == QStringLiteral("historico")) u.PulsaBoton(7);
      if (grabadora) PulsaBotonGrabadora(BotonGrabadora::Encender);
    }
    if (fase != 1) return true;
    bool dentro = estado == QStringLiteral("turno");
    if (estado == QStringLiteral("normas") && DialogoAbierto) {
      // As the target's spin box would leave it.
      FijaParametroNumerico(81, RangosParametros(81).Minimo);
      dentro = true;
    }
    if (estado == QStringLiteral("personal") && PersonalAbierto) {
      NombresJugadores(4) = QStringLiteral("Cambiado");
      dentro = true;
    }
    if (estado == QStringLiteral("historico")) {
      for (QWidget* w : QApplication::topLevelWidgets()) dentro = dentro || (qobject_cast<historic*>(w) && w->isVisible());
    }
    // At the hand's end, once the loop has reopened the hand under the recorder.
    if (grabadora && GrabadoraEncendida && ManoEnCurso) {
      PulsaBotonGrabadora(BotonGrabadora::Retroceder);
      if (!alFin) PulsaBotonGrabadora(BotonGrabadora::Retroceder);
      dentro = true;
    }
    if (dentro) {
      fase = 2;
      informe.Linea(QStringLiteral("dentro"), QStringLiteral("%1 %2").arg(NumeroJugada).arg(TantosDeLaPartida));
      ::kill(::getpid(), SIGTERM);
    }
    return true;
  };
  usuario.enEspera = [&](UsuarioRaton& u) {
    if (primeraMano == 0) {
      primeraMano = NumeroMano;
      // Where the start took the match up.
      informe.Linea(QStringLiteral("inicio"), FotoMano());
      informe.Linea(QStringLiteral("reparto_inicio"), RepartoMano());
      informe.Linea(QStringLiteral("jugadas_inicio"), JugadasMano());
      informe.Linea(QStringLiteral("tanteo_inicio"), Totales({0, Tanteo(1), Tanteo(2), Tanteo(3), Tanteo(4)}));
    }
    if (sesion) return enSesion(u);
    if (mataTrasPrimera || mataEnFin) {
      const bool ahora = mataEnFin ? ManoFinalizada && !ManoEnCurso : ManoEnCurso && NumeroJugada >= 6;
      if (!ahora) return false;
      informe.Todo(u);
      informe.Linea(QStringLiteral("totales"), Totales(TotalesHastaMano(NumeroMano)));
      ::kill(::getpid(), SIGKILL);
    }
    if (termina) {
      if (!terminando && TurnoDelUsuario() && NumeroMano > primeraMano && NumeroJugada > 1) {
        terminando = true;
        informe.Todo(u);
        ::kill(::getpid(), SIGTERM);
      }
      return terminando;
    }
    if (entre) return !saliendo && ManoFinalizada && !ManoEnCurso && sale(u);
    if (saliendo || !TurnoDelUsuario()) return false;
    if (!tecleado) {
      tecleado = true;
      // Typed on the window, as the window system delivers it: to the control with the focus.
      const QString titulo = Mesa().Txt_DPTitulo.text();
      for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(t, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(Mesa().windowHandle(), &e);
      }
      informe.Linea(QStringLiteral("tecla"), EsperaJugadorLocal ? QStringLiteral("nada") : QStringLiteral("continuar"));
      informe.Linea(QStringLiteral("titulo"), Mesa().Txt_DPTitulo.text() == titulo ? QStringLiteral("igual")
                                                                                    : QStringLiteral("cambiado"));
      return true;
    }
    // A deal that never offers an end choice must not keep the user playing for ever.
    if (juega && NumeroMano <= 3) {
      if (!u.clics.empty() && !continuarEnTurno) {
        continuarEnTurno = true;
        u.PulsaContinuar();
        return true;
      }
      if (enFlechas || u.extremos.empty() || !continuarEnTurno) return false;
    }
    return sale(u);
  };
  // A question is noted as it is answered: the answer may end the process.
  usuario.acepta = [&](const UsuarioRaton::Caja& c) {
    informe.Linea(QStringLiteral("pregunta"), c.titulo + QLatin1Char('\t') + c.texto);
    return true;
  };
  usuario.enEleccion = [&](UsuarioRaton& u) { return enFlechas && continuarEnTurno && !saliendo && sale(u); };
  usuario.Empieza();
  // As the program itself does: the dialogs and the history wired, and the
  // session's request to end going the way of the exit.
  ConectaHooksOpciones();
  ConectaHooksHistoria();
  platform::onTerminationRequest(SalidaSinPreguntas);
  if (!MainDesde(Carpeta)) return 0;
  informe.Linea(QStringLiteral("ajustes"), Ajustes(CarpetaDatos).isEmpty() ? QStringLiteral("no") : QStringLiteral("si"));
  if (!juega) {
    // Start-up came back without resuming anything.
    informe.Todo(usuario);
    return 5;
  }
  // As the personalisation would leave them: no pauses and no sound. The
  // settings file keeps them for the next start.
  Velocidad = 100;
  Sonido = vb::False;
  prueba::PlazoPartida plazo([&] { return Paso.toStdString() + ", " + usuario.Momento(); }, kPlazoProgramaMs);
  usuario.PulsaBoton(1);
  // Only leaving the program ends this wait, by ending the process.
  if (!plazo.Espera([] { return !MesaCreada() || !Mesa().isLoaded(); })) {
    informe.Linea(QStringLiteral("plazo"), QString::fromStdString(plazo.Visto()));
    return kCodigoPlazo;
  }
  informe.Todo(usuario);
  return 6;
}

struct Hijo {
  int codigo = -1;
  bool terminado = false;
  std::vector<std::pair<QString, QString>> lineas;

  QStringList Todos(const QString& clave) const {
    QStringList v;
    for (const auto& [k, valor] : lineas)
      if (k == clave) v << valor;
    return v;
  }
  QString Uno(const QString& clave) const {
    const QStringList v = Todos(clave);
    return v.isEmpty() ? QString() : v.back();
  }
};

class JuegoUsuario : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(programa.isValid());
    ASSERT_TRUE(usuario.isValid());
    ASSERT_TRUE(informes.isValid());
  }
  // The lock of a start-up in this process goes with its temporary data folder.
  void TearDown() override { registros::LiberaCarpetaDatos(); }

  // Runs the program in a child process on the program folder Carpeta.
  Hijo Corre(const QString& paso, const QString& carpeta) {
    const QString ruta = informes.path() + QStringLiteral("/%1-%2.txt").arg(++corridas).arg(paso);
    QProcess p;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("XDG_DATA_HOME"), usuario.path());
    p.setProcessEnvironment(entorno);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--programa"), paso, carpeta, ruta});
    Hijo h;
    h.terminado = p.waitForFinished(300000);
    if (!h.terminado) p.kill(), p.waitForFinished();
    h.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    QFile f(ruta);
    if (f.open(QIODevice::ReadOnly)) {
      QTextStream in(&f);
      while (!in.atEnd()) {
        const QString l = in.readLine();
        const int tab = l.indexOf(QLatin1Char('\t'));
        h.lineas.emplace_back(l.left(tab), l.mid(tab + 1));
      }
    }
    if (h.codigo == kCodigoPlazo)
      ADD_FAILURE() << "run " << paso.toStdString() << ": " << h.Uno(QStringLiteral("plazo")).toStdString();
    return h;
  }

  QTemporaryDir programa, usuario, informes;
  int corridas = 0;
};

struct CasoSalida {
  const char* paso;
  int flechas;  // arrows clicked before leaving, at least
};
void PrintTo(const CasoSalida& c, std::ostream* os) { *os << c.paso; }

// Each case a process of its own, side by side.
class SalidaUsuario : public JuegoUsuario, public ::testing::WithParamInterface<CasoSalida> {};

TEST_P(SalidaUsuario, AHandPlayedWithTheMouseIsLeftByTheExitButtonOrTheCloseBoxAndResumedAtTheNextStart) {
  const CasoSalida& c = GetParam();
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  const Hijo juega = Corre(QString::fromLatin1(c.paso), carpeta.path());
  ASSERT_TRUE(juega.terminado);
  // Leaving ends the process, and ends it well.
  EXPECT_EQ(juega.codigo, 0);
  EXPECT_EQ(juega.Uno(QStringLiteral("ajustes")), QStringLiteral("si")) << "the settings file is created at start";
  const QStringList punteros = juega.Todos(QStringLiteral("puntero"));
  EXPECT_TRUE(punteros.contains(QStringLiteral("22")));
  EXPECT_TRUE(punteros.contains(QStringLiteral("23")));
  EXPECT_EQ(juega.Todos(QStringLiteral("falso")), QStringList());
  EXPECT_GE(juega.Uno(QStringLiteral("clics")).toInt(), 1);
  EXPECT_GE(juega.Uno(QStringLiteral("flechas")).toInt(), c.flechas);
  EXPECT_GE(juega.Uno(QStringLiteral("continuar")).toInt(), 1);
  const QString foto = juega.Uno(QStringLiteral("foto"));
  ASSERT_FALSE(foto.isEmpty());
  const QString codigo = foto.left(12);

  // What was left on disk: the settings name the match, whose file is there.
  const QString datos = carpeta.path() + QStringLiteral("/Datos/");
  const QString ajustes = Ajustes(datos);
  ASSERT_FALSE(ajustes.isEmpty());
  QFile ini(ajustes);
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_EQ(ini.readAll().mid(1, 12), codigo.toLatin1());
  EXPECT_TRUE(QFileInfo::exists(datos + codigo + QStringLiteral(".ddt")));

  const Hijo retoma = Corre(QStringLiteral("retoma"), carpeta.path());
  ASSERT_TRUE(retoma.terminado);
  EXPECT_EQ(retoma.codigo, 0);
  EXPECT_EQ(retoma.Uno(QStringLiteral("velocidad")), QStringLiteral("100"));
  EXPECT_EQ(retoma.Uno(QStringLiteral("sonido")), QStringLiteral("0"));
  EXPECT_TRUE(
      retoma.Todos(QStringLiteral("caja")).contains(kContinuarTitulo + QLatin1Char('\t') + kContinuarTexto));
  EXPECT_TRUE(retoma.Todos(QStringLiteral("caja_sobre_mesa")).contains(kContinuarTitulo)) << "shown over the table";
  // The same hand, at the same play, with the same tiles where they were.
  EXPECT_EQ(retoma.Uno(QStringLiteral("foto")), foto);
}

// Left while "Continuar" waits after the end of a hand, by the exit button or
// the desktop's close: the program asks as it does during a hand and saves,
// and the next start shows that end again and deals the next hand.
TEST_F(JuegoUsuario, LeftBetweenTwoHandsItAsksSavesAndTheNextStartGoesOnFromThere) {
  const QString pregunta = QStringLiteral("Salir del programa\t") +
                           QString::fromUtf8("¿Desea abandonar el programa para continuar en otro momento?");
  for (const char* paso : {"juega-entre", "juega-entre-cierra"}) {
    SCOPED_TRACE(paso);
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const Hijo juega = Corre(QString::fromLatin1(paso), carpeta.path());
    ASSERT_TRUE(juega.terminado);
    EXPECT_EQ(juega.codigo, 0) << "the process ends through the exit road";
    EXPECT_TRUE(juega.Todos(QStringLiteral("pregunta")).contains(pregunta));
    const QString foto = juega.Uno(QStringLiteral("foto"));
    const QString codigo = foto.left(12);
    const int n = foto.section(QLatin1Char(' '), 2, 2).toInt();
    ASSERT_GE(n, 1) << foto.toStdString();

    const Hijo retoma = Corre(QStringLiteral("retoma"), carpeta.path());
    ASSERT_TRUE(retoma.terminado);
    EXPECT_EQ(retoma.codigo, 0);
    const QStringList cajas = retoma.Todos(QStringLiteral("caja"));
    EXPECT_TRUE(cajas.contains(kContinuarTitulo + QLatin1Char('\t') + kContinuarTexto));
    EXPECT_TRUE(std::any_of(cajas.begin(), cajas.end(), [](const QString& k) {
      return k.startsWith(QStringLiteral("Final de este juego\t")) || k.startsWith(QStringLiteral("C i e r r e\t"));
    })) << "the end of hand " << n << " shown again";
    EXPECT_TRUE(retoma.Uno(QStringLiteral("foto")).startsWith(codigo + QStringLiteral(" mano %1 ").arg(n + 1)))
        << retoma.Uno(QStringLiteral("foto")).toStdString();
  }
}
// Left at one of the user's turns after picking an end, or while the arrows
// wait; or closed the desktop's way at one of his turns, which saves as the
// exit button does and ends the process with its window.
INSTANTIATE_TEST_SUITE_P(Salidas, SalidaUsuario,
                         ::testing::Values(CasoSalida{"juega-turno", 1}, CasoSalida{"juega-flechas", 0},
                                           CasoSalida{"juega-cierra", 1}),
                         [](const ::testing::TestParamInfo<CasoSalida>& i) {
                           std::string n = i.param.paso;
                           n.erase(std::remove(n.begin(), n.end(), '-'), n.end());
                           return n;
                         });

// Copies the files of folder Desde and of its "Datos" into Hasta.
void CopiaInstalacion(const QString& Desde, const QString& Hasta) {
  for (const QString& sub : {QString(), QStringLiteral("/Datos")}) {
    QDir().mkpath(Hasta + sub);
    for (const QString& f : QDir(Desde + sub).entryList(QDir::Files | QDir::Hidden))
      QFile::copy(Desde + sub + "/" + f, Hasta + sub + "/" + f);
  }
}

// The record of hand Mano in the match file of a data folder made unreadable.
void DanaMano(const QString& Datos, const QString& Codigo, int Mano) {
  QFile f(Datos + Codigo + QStringLiteral(".ddt"));
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.seek(static_cast<qint64>(Mano) * 3730 + 5));
  f.write("x1");
}

// A match is never left between two hands at a start: cut short after a hand
// ended, it shows that end again and deals the next hand; with the record of
// its last hand damaged, it keeps the file aside and deals on from the last
// good state. Either way the user plays on, and the exit button works.
TEST_F(JuegoUsuario, AMatchLeftBetweenTwoHandsOrWithADamagedHandIsTakenUpAtTheNextStart) {
  QTemporaryDir entre, danadaTerminada, danadaEnCurso;
  ASSERT_TRUE(entre.isValid() && danadaTerminada.isValid() && danadaEnCurso.isValid());
  const Hijo juega = Corre(QStringLiteral("juega-turno"), entre.path());
  ASSERT_TRUE(juega.terminado);
  ASSERT_EQ(juega.codigo, 0);
  const QString codigo = juega.Uno(QStringLiteral("foto")).left(12);
  ASSERT_EQ(codigo.size(), 12);
  // The hand left in progress.
  const int n = juega.Uno(QStringLiteral("foto")).section(QLatin1Char(' '), 2, 2).toInt();
  ASSERT_GE(n, 1);
  CopiaInstalacion(entre.path(), danadaEnCurso.path());
  // Killed at the end of hand n, before "Continuar": the file holds hand n ended.
  const Hijo mata = Corre(QStringLiteral("retoma-fin-mata"), entre.path());
  ASSERT_TRUE(mata.terminado);
  ASSERT_EQ(mata.codigo, -1) << "killed";
  ASSERT_TRUE(mata.Uno(QStringLiteral("foto")).contains(QStringLiteral(" mano %1 ").arg(n)));
  CopiaInstalacion(entre.path(), danadaTerminada.path());
  DanaMano(danadaTerminada.path() + "/Datos/", codigo, n);
  DanaMano(danadaEnCurso.path() + "/Datos/", codigo, n);

  struct Caso {
    const char* nombre;
    QString carpeta;
    int mano;       // the hand the user plays after the start
    bool finVisto;  // the end of hand n shown again
    QString aviso;  // what the refusal of the damaged record adds
  };
  const QString deNuevo = QString::fromUtf8("La mano %1 se repartirá de nuevo.").arg(n);
  const Caso casos[] = {
      {"between two hands", entre.path(), n + 1, true, QString()},
      {"damaged finished hand", danadaTerminada.path(), n + 1, false,
       QString::fromUtf8("La partida continuará con la mano siguiente.")},
      {"damaged hand in progress", danadaEnCurso.path(), n, false, deNuevo},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QString datos = c.carpeta + "/Datos/";
    const QByteArray antes = [&] {
      QFile f(datos + codigo + ".ddt");
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const Hijo retoma = Corre(QStringLiteral("retoma"), c.carpeta);
    ASSERT_TRUE(retoma.terminado);
    EXPECT_EQ(retoma.codigo, 0) << "left with the exit button at the user's turn";
    const QStringList cajas = retoma.Todos(QStringLiteral("caja"));
    EXPECT_TRUE(cajas.contains(kContinuarTitulo + QLatin1Char('\t') + kContinuarTexto));
    const bool finVisto = std::any_of(cajas.begin(), cajas.end(), [](const QString& k) {
      return k.startsWith(QStringLiteral("Final de este juego\t")) || k.startsWith(QStringLiteral("C i e r r e\t"));
    });
    EXPECT_EQ(finVisto, c.finVisto);
    EXPECT_TRUE(retoma.Uno(QStringLiteral("foto")).startsWith(codigo + QStringLiteral(" mano %1 ").arg(c.mano)))
        << retoma.Uno(QStringLiteral("foto")).toStdString();
    if (!c.aviso.isEmpty()) {
      const QString copia = codigo + QString::fromUtf8(".ddt.dañado");
      const QString aviso = QString::fromUtf8("Se ha guardado una copia del fichero original con el nombre ") + copia +
                            ". " + c.aviso;
      EXPECT_TRUE(std::any_of(cajas.begin(), cajas.end(), [&](const QString& k) { return k.endsWith(aviso); }))
          << cajas.join("\n").toStdString();
      QFile f(datos + copia);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      EXPECT_EQ(f.readAll(), antes) << "the damaged file kept as it was";
    }
  }
}

// A match left in the middle of a hand is taken up at the same hand and play
// when the data folder can no longer be written (the start moves to the
// per-user folder, brings the match along and says so), and when the
// settings file has been emptied (one box, and the match the folder saved
// last is taken up).
TEST_F(JuegoUsuario, AMatchInProgressGoesOnFromAReadOnlyDataFolderOrEmptiedSettings) {
  QTemporaryDir soloLectura, vacios;
  ASSERT_TRUE(soloLectura.isValid() && vacios.isValid());
  const Hijo juega = Corre(QStringLiteral("juega-turno"), vacios.path());
  ASSERT_TRUE(juega.terminado);
  ASSERT_EQ(juega.codigo, 0);
  const QString foto = juega.Uno(QStringLiteral("foto"));
  const QString codigo = foto.left(12);
  ASSERT_EQ(codigo.size(), 12);
  CopiaInstalacion(vacios.path(), soloLectura.path());

  // Read-only: the probe's name is taken by a folder (root writes through any mode bits).
  const QString datos = soloLectura.path() + QStringLiteral("/Datos/");
  QFile partida(datos + codigo + QStringLiteral(".ddt"));
  ASSERT_TRUE(partida.open(QIODevice::ReadOnly));
  const QByteArray guardada = partida.readAll();
  partida.close();
  ASSERT_TRUE(QDir().mkpath(datos + QStringLiteral("CSCD.WRK")));
  QFile::setPermissions(datos, QFile::ReadOwner | QFile::ExeOwner);
  const Hijo traida = Corre(QStringLiteral("retoma"), soloLectura.path());
  QFile::setPermissions(datos, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ASSERT_TRUE(traida.terminado);
  EXPECT_EQ(traida.codigo, 0);
  QStringList cajas = traida.Todos(QStringLiteral("caja"));
  EXPECT_TRUE(std::any_of(cajas.begin(), cajas.end(), [](const QString& k) {
    return k.startsWith(QStringLiteral("Carpeta de datos\t")) &&
           k.contains(QString::fromUtf8("La partida en curso se ha copiado a la nueva carpeta y continuará donde "
                                        "quedó."));
  })) << cajas.join("\n").toStdString();
  EXPECT_TRUE(cajas.contains(kContinuarTitulo + QLatin1Char('\t') + kContinuarTexto));
  EXPECT_EQ(traida.Uno(QStringLiteral("foto")), foto);
  EXPECT_TRUE(QFileInfo::exists(usuario.path() + QStringLiteral("/vrtes35/Datos/") + codigo + QStringLiteral(".ddt")));
  ASSERT_TRUE(partida.open(QIODevice::ReadOnly));
  EXPECT_EQ(partida.readAll(), guardada) << "the folder left behind is as it was";

  QFile ajustes(Ajustes(vacios.path() + QStringLiteral("/Datos/")));
  ASSERT_TRUE(ajustes.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ajustes.close();
  const Hijo retoma = Corre(QStringLiteral("retoma"), vacios.path());
  ASSERT_TRUE(retoma.terminado);
  EXPECT_EQ(retoma.codigo, 0);
  cajas = retoma.Todos(QStringLiteral("caja"));
  EXPECT_EQ(cajas.filter(QStringLiteral("Incidencia en la carga de datos iniciales")),
            QStringList{QString::fromUtf8("Incidencia en la carga de datos iniciales\tIDC ERROR 62: El fichero de "
                                          "inicialización VRTES35.INI está vacío. Se toman los valores establecidos "
                                          "por defecto.")});
  EXPECT_TRUE(cajas.contains(kContinuarTitulo + QLatin1Char('\t') + kContinuarTexto));
  EXPECT_EQ(retoma.Uno(QStringLiteral("foto")), foto);
}

// Started again on a match left in the middle of a hand, the table takes the
// keys: a letter at the user's turn presses "Continuar" and does not go into
// the match title.
TEST_F(JuegoUsuario, AfterTheResumeAtStartAKeyOnTheTablePressesContinuar) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  const Hijo juega = Corre(QStringLiteral("juega-turno"), carpeta.path());
  ASSERT_TRUE(juega.terminado);
  ASSERT_EQ(juega.codigo, 0);
  const Hijo retoma = Corre(QStringLiteral("retoma-teclas"), carpeta.path());
  ASSERT_TRUE(retoma.terminado);
  EXPECT_EQ(retoma.codigo, 0);
  EXPECT_TRUE(retoma.Todos(QStringLiteral("caja")).contains(kContinuarTitulo + QLatin1Char('\t') + kContinuarTexto));
  EXPECT_EQ(retoma.Uno(QStringLiteral("tecla")).toStdString(), "continuar");
  EXPECT_EQ(retoma.Uno(QStringLiteral("titulo")).toStdString(), "igual");
}

// Ended without the exit, the match is offered at the next start as the last
// save left it: killed a few plays into a new match, it goes on at that very
// play, the plays before it kept once; killed at a hand's end before "Continuar", that end is shown
// again and counted once; ended by the session (SIGTERM) at a turn, it is
// saved as the exit saves it, nothing asked, and goes on at that very turn.
TEST_F(JuegoUsuario, AMatchEndedByAKillOrByTheSessionIsOfferedAtTheNextStartWhereItWasLeft) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  const QString continuar = kContinuarTitulo + QLatin1Char('\t') + kContinuarTexto;
  const Hijo primera = Corre(QStringLiteral("juega-primera-mata"), carpeta.path());
  ASSERT_TRUE(primera.terminado);
  ASSERT_EQ(primera.codigo, -1) << "killed";
  const QString codigo = primera.Uno(QStringLiteral("foto")).left(12);
  ASSERT_EQ(codigo.size(), 12);
  ASSERT_TRUE(primera.Uno(QStringLiteral("foto")).startsWith(codigo + QStringLiteral(" mano 1 ")));

  const Hijo fin = Corre(QStringLiteral("retoma-fin-mata"), carpeta.path());
  ASSERT_TRUE(fin.terminado);
  ASSERT_EQ(fin.codigo, -1) << "killed";
  EXPECT_TRUE(fin.Todos(QStringLiteral("caja")).contains(continuar));
  EXPECT_TRUE(fin.Uno(QStringLiteral("inicio")).startsWith(codigo + QStringLiteral(" mano 1 ")))
      << fin.Uno(QStringLiteral("inicio")).toStdString();
  EXPECT_EQ(fin.Uno(QStringLiteral("reparto_inicio")), primera.Uno(QStringLiteral("reparto"))) << "the same deal";
  // At the very play it was killed at, every play before it kept once.
  EXPECT_EQ(fin.Uno(QStringLiteral("inicio")).toStdString(), primera.Uno(QStringLiteral("foto")).toStdString());
  EXPECT_EQ(fin.Uno(QStringLiteral("jugadas_inicio")).toStdString(),
            primera.Uno(QStringLiteral("jugadas")).toStdString());
  ASSERT_TRUE(fin.Uno(QStringLiteral("foto")).startsWith(codigo + QStringLiteral(" mano 1 ")));
  const QString totales = fin.Uno(QStringLiteral("totales"));
  ASSERT_FALSE(totales.isEmpty());

  const Hijo termina = Corre(QStringLiteral("retoma-termina"), carpeta.path());
  ASSERT_TRUE(termina.terminado);
  EXPECT_EQ(termina.codigo, 0) << "ended as the exit ends";
  const QStringList cajas = termina.Todos(QStringLiteral("caja"));
  EXPECT_TRUE(cajas.contains(continuar));
  EXPECT_TRUE(std::any_of(cajas.begin(), cajas.end(), [](const QString& k) {
    return k.startsWith(QStringLiteral("Final de este juego\t")) || k.startsWith(QStringLiteral("C i e r r e\t"));
  })) << "the end of hand 1 shown again";
  EXPECT_TRUE(termina.Uno(QStringLiteral("inicio")).startsWith(codigo + QStringLiteral(" mano 1 ")));
  const QString foto = termina.Uno(QStringLiteral("foto"));
  EXPECT_TRUE(foto.startsWith(codigo + QStringLiteral(" mano 2 "))) << foto.toStdString();
  EXPECT_EQ(termina.Uno(QStringLiteral("tanteo")), totales) << "hand 1 counted once";
  EXPECT_EQ(termina.Todos(QStringLiteral("pregunta")), QStringList()) << "nothing asked";

  const Hijo retoma = Corre(QStringLiteral("retoma"), carpeta.path());
  ASSERT_TRUE(retoma.terminado);
  EXPECT_EQ(retoma.codigo, 0);
  EXPECT_TRUE(retoma.Todos(QStringLiteral("caja")).contains(continuar));
  EXPECT_EQ(retoma.Uno(QStringLiteral("foto")).toStdString(), foto.toStdString()) << "the same hand, at the same play";
  EXPECT_EQ(retoma.Uno(QStringLiteral("tanteo")), totales);
}

class SesionUsuario : public JuegoUsuario, public ::testing::WithParamInterface<const char*> {};

// The session ended (SIGTERM) a few plays into a hand, at a turn of the
// user's: plainly, with the rules or the personalisation open and changed but
// not accepted, with the history open, or with the recorder on two plays
// back; or at the hand's end reopened by the recorder. The settings name the
// match and the next start reads it as it was played, at that very turn (or
// that hand's end), its plays and points once, and nothing the dialog
// changed or the recorder showed.
TEST_P(SesionUsuario, ALogoutInAnyStateKeepsTheMatchAsPlayed) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  const Hijo juega = Corre(QStringLiteral("juega-sesion-") + QString::fromLatin1(GetParam()), carpeta.path());
  ASSERT_TRUE(juega.terminado);
  EXPECT_EQ(juega.codigo, 0) << "ended as the exit ends";
  ASSERT_FALSE(juega.Uno(QStringLiteral("dentro")).isEmpty()) << "the state was never entered";
  const QString foto = juega.Uno(QStringLiteral("foto"));
  const QString codigo = foto.left(12);
  ASSERT_EQ(codigo.size(), 12);

  const QString datos = carpeta.path() + QStringLiteral("/Datos/");
  QFile ini(Ajustes(datos));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_EQ(ini.readAll().mid(1, 12), codigo.toLatin1());

  // What the next start reads, as it reads it.
  ReiniciaEstado();
  CarpetaDatos = datos;
  CargaDatosIniciales();
  EXPECT_EQ(CodigoPartida, codigo);
  EXPECT_TRUE(PartidaEnCurso) << "offered at the next start";
  EXPECT_EQ(FotoMano().toStdString(), foto.toStdString());
  EXPECT_EQ(JugadasMano().toStdString(), juega.Uno(QStringLiteral("jugadas")).toStdString());
  EXPECT_EQ(Totales(TotalesHastaMano(NumeroMano)), juega.Uno(QStringLiteral("totales")));
  EXPECT_EQ(QString::number(TantosDeLaPartida), juega.Uno(QStringLiteral("tantos")));
  EXPECT_EQ(NombresJugadores(4), juega.Uno(QStringLiteral("nombre")));
  ReiniciaEstado();
}

INSTANTIATE_TEST_SUITE_P(Estados, SesionUsuario,
                         ::testing::Values("turno", "normas", "personal", "historico", "grabadora", "grabadora-fin"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                           std::string n = i.param;
                           n.erase(std::remove(n.begin(), n.end(), '-'), n.end());
                           return n;
                         });

// ---- A whole match in this process ----

TEST_F(JuegoUsuario, AWholeMatchIsPlayedToItsEndWithTheMouseOnly) {
  if (platform::screenWidth() < 800) GTEST_SKIP();
  qputenv("XDG_DATA_HOME", usuario.path().toLocal8Bit());
  UsuarioRaton raton;
  std::vector<std::string> falsas;
  int manos = 0;
  QString codigo;
  raton.enEspera = [&](UsuarioRaton& u) {
    codigo = CodigoPartida;
    if (ManoFinalizada) {
      ++manos;
      for (const std::string& s : JugadasFalsas(u)) falsas.push_back(s);
      // Seat 4 laid no tile but those its user clicked.
      int puestas = 0, clicadas = 0;
      for (int n = 1; n <= UltimaRegistrada(); ++n)
        puestas += Jugadas(static_cast<vb::Integer>(n)).Jugador == 4 &&
                   (Jugadas(static_cast<vb::Integer>(n)).Lado == 1 || Jugadas(static_cast<vb::Integer>(n)).Lado == 2);
      for (const UsuarioRaton::Clic& c : u.clics) clicadas += c.mano == NumeroMano;
      if (puestas != clicadas)
        falsas.push_back(QStringLiteral("mano %1: %2 fichas puestas, %3 clics").arg(NumeroMano).arg(puestas).arg(clicadas).toStdString());
    }
    return false;
  };
  // The same deals every run.
  FijaSiembraRepartoParaPruebas([] { platform::seedRandom(static_cast<std::uint32_t>(7000 + NumeroMano)); });
  raton.Empieza();
  ASSERT_TRUE(MainDesde(programa.path()));
  ASSERT_FALSE(PartidaEnCurso);
  // As the options would leave them: no pauses, no sound, and the lowest target the rules allow.
  Velocidad = 100;
  Sonido = vb::False;
  FijaParametroNumerico(81, RangosParametros(81).Minimo);

  auto vista = [&](const QString& t) {
    int n = 0;
    for (const UsuarioRaton::Caja& c : raton.cajas) n += c.titulo == t;
    return n;
  };
  prueba::PlazoPartida plazo([&] { return "the match never ended: " + raton.Momento(); });
  raton.PulsaBoton(1);
  // The whole match runs inside the button's press.
  const bool hecho = plazo.Espera([&] { return vista(QStringLiteral("Final de Partida")) != 0 && !PartidaEnCurso; });
  raton.Para();
  FijaSiembraRepartoParaPruebas({});
  ASSERT_TRUE(hecho);

  EXPECT_EQ(vista(QStringLiteral("Final de Partida")), 1);
  EXPECT_GE(manos, 1);
  EXPECT_FALSE(raton.clics.empty());
  EXPECT_EQ(PunterosFalsos(raton), std::vector<std::string>());
  EXPECT_EQ(falsas, std::vector<std::string>());
  // Kept under its code, finished; beside it only the header of the rules between matches.
  QStringList ficheros = QDir(CarpetaDatos).entryList({QStringLiteral("*.ddt")});
  ficheros.removeOne(QStringLiteral("000000000000.ddt"));
  EXPECT_EQ(ficheros, QStringList{codigo + QStringLiteral(".ddt")});
  AbrePartida(codigo);
  EXPECT_NE(FechaFinPartida.trimmed(), QString());
  EXPECT_EQ(NumeroMano, manos);
  EXPECT_EQ(vista(QStringLiteral("Guardar los datos de la partida")), 1);
}

// A hand won by a computer seat whose tiles are hidden: its end is shown and
// the box closed, then the bar's statistics button, clicked as the user
// clicks it, opens the statistics of that hand; its exit button closes them.
TEST_F(JuegoUsuario, AfterAHandWonByAHiddenComputerSeatItsStatisticsOpen) {
  if (platform::screenWidth() < 800) GTEST_SKIP();
  qputenv("XDG_DATA_HOME", usuario.path().toLocal8Bit());
  UsuarioRaton raton;
  int fase = 0;
  vb::Integer ganador = 0, fichasDelGanador = -1, ocultas = 0;
  bool finVisto = false, abierta = false, impresa = false;
  raton.enEspera = [&](UsuarioRaton& u) {
    if (ManoEnCurso || !ManoFinalizada || fase >= 3) return false;
    if (fase == 0) {
      fase = 1;
      ganador = GanadorMano;
      fichasDelGanador = FichasEnMano(JugadorEnTurno);
      ocultas = FichasDelJugador(ganador);
      for (const UsuarioRaton::Caja& c : u.cajas) finVisto = finVisto || c.titulo == QStringLiteral("Final de este juego");
      u.PulsaBoton(5);
      return true;
    }
    if (fase == 1) {
      // Inside the statistics' own wait, or back from a refusal.
      fase = 2;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<estadis*>(w); e && e->isVisible()) {
          abierta = true;
          impresa = e->PosX >= 614 && e->PosY > 0;
          QWidget* top = e->Pic_BotSalir.window();
          const QPointF p = QPointF(e->Pic_BotSalir.mapTo(top, e->Pic_BotSalir.rect().center()));
          for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent m(t, p, p, top->mapToGlobal(p), Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(top->windowHandle(), &m);
          }
        }
      return true;
    }
    // Shown: the match is left there.
    fase = 3;
    PartidaEnCurso = vb::False;
    EsperaJugadorLocal = vb::False;
    return true;
  };
  // The bar's windows, as the program wires them.
  ConectaHooksHistoria();
  // A deal whose first hand seat 3 wins by laying its last tile.
  FijaSiembraRepartoParaPruebas([] { platform::seedRandom(static_cast<std::uint32_t>(8400 + NumeroMano)); });
  raton.Empieza();
  ASSERT_TRUE(MainDesde(programa.path()));
  Velocidad = 100;
  Sonido = vb::False;
  prueba::PlazoPartida plazo(
      [&] { return "the hand never ended: step " + std::to_string(fase) + ", " + raton.Momento(); });
  raton.PulsaBoton(1);
  const bool hecho = plazo.Espera([&] { return fase >= 3 && BuclesDePartida() == 0; });
  raton.Para();
  FijaSiembraRepartoParaPruebas({});
  ASSERT_TRUE(hecho);
  ASSERT_TRUE(ganador == 1 || ganador == 3) << ganador;
  EXPECT_EQ(fichasDelGanador, 0) << "won by laying the last tile";
  EXPECT_EQ(ocultas, 1) << "the winner's tiles were hidden";
  EXPECT_TRUE(finVisto);
  EXPECT_TRUE(abierta) << "the statistics did not open";
  EXPECT_TRUE(impresa) << "the statistics printed nothing";
  for (const UsuarioRaton::Caja& c : raton.cajas) EXPECT_NE(c.titulo, QStringLiteral("Abrir las Estadísticas"));
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(qobject_cast<estadis*>(w) && w->isVisible()) << "the exit button left the statistics open";
}


// ---- An end choice that other windows interrupt ----

// A mouse event posted to the table window at table point p, as the window system delivers it.
void EnMesa(QEvent::Type tipo, QPoint p, Qt::MouseButton boton, Qt::MouseButtons pulsados) {
  VentanaMesa& v = Mesa();
  QCoreApplication::postEvent(v.windowHandle(), new QMouseEvent(tipo, QPointF(p), QPointF(p), v.mapToGlobal(QPointF(p)),
                                                                boton, pulsados, Qt::NoModifier));
}

void ClicMesa(QPoint p, Qt::MouseButton boton, bool doble = false) {
  EnMesa(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
  for (int vez = 0; vez < (doble ? 2 : 1); ++vez) {
    EnMesa(vez == 0 ? QEvent::MouseButtonPress : QEvent::MouseButtonDblClick, p, boton, boton);
    EnMesa(QEvent::MouseButtonRelease, p, boton, Qt::NoButton);
  }
}

void ArrastraMesa(QPoint desde, QPoint hasta, Qt::MouseButton boton) {
  EnMesa(QEvent::MouseMove, desde, Qt::NoButton, Qt::NoButton);
  EnMesa(QEvent::MouseButtonPress, desde, boton, boton);
  for (int i = 1; i <= 5; ++i) EnMesa(QEvent::MouseMove, desde + (hasta - desde) * i / 5, Qt::NoButton, boton);
  EnMesa(QEvent::MouseButtonRelease, hasta, boton, Qt::NoButton);
}

// A press and release on a control of a window other than the table.
void PulsaEn(QWidget& control, std::optional<QPoint> donde = std::nullopt) {
  QWidget* top = control.window();
  const QPointF p = QPointF(control.mapTo(top, donde.value_or(control.rect().center())));
  for (QEvent::Type t : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButton boton = t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(t, p, p, top->mapToGlobal(p), boton, t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(top->windowHandle(), &e);
  }
}

template <class T>
T* Abierta() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* v = qobject_cast<T*>(w); v && v->isVisible()) return v;
  return nullptr;
}

bool OtraVentana() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w != &Mesa()) return true;
  return false;
}

// Whether arrow a shows and is what a click at its middle reaches.
bool FlechaAlAlcance(QWidget& a) { return a.isVisible() && Mesa().childAt(a.geometry().center()) == &a; }

// A point of the cloth well inside the table that no control covers.
QPoint Tapete() {
  VentanaMesa& mesa = Mesa();
  QPoint p(CentroMesaX, AltoMesa / 5);
  while (p.y() < AltoMesa / 2 && mesa.childAt(p)) p.ry() += 10;
  return p;
}

class EleccionInterrumpida : public JuegoUsuario, public ::testing::WithParamInterface<const char*> {};

// A tile that fits both ends is clicked and its arrows show; before one is
// clicked the user opens and closes the history, changes the cloth in
// "Personalizar", or tries what a restless hand does (a right double-click
// on the cloth, the new-match button and its box cancelled, drags, clicks on
// every tile of his). The arrows are still there and still take the click,
// and the tile goes to the end the arrow chose.
TEST_P(EleccionInterrumpida, TheArrowsOfAnEndChoiceStayAndPlayTheTile) {
  if (platform::screenWidth() < 800) GTEST_SKIP();
  const QString caso = QString::fromLatin1(GetParam());
  qputenv("XDG_DATA_HOME", usuario.path().toLocal8Bit());
  UsuarioRaton raton;
  raton.acepta = [](const UsuarioRaton::Caja& k) { return k.titulo != QStringLiteral("Abandonar la partida actual"); };
  std::vector<std::function<void()>> pasos;
  if (caso == QStringLiteral("historico")) pasos = {[&] { raton.PulsaBoton(7); }};
  if (caso == QStringLiteral("tapiz")) pasos = {[&] { raton.PulsaBoton(2); }};
  if (caso == QStringLiteral("raton")) {
    pasos = {[] { ClicMesa(Tapete(), Qt::RightButton, true); },
             [&] { raton.PulsaBoton(1); },
             [] { ArrastraMesa(UsuarioRaton::CentroFichaSur(1), Tapete(), Qt::LeftButton); },
             [] { ArrastraMesa(Tapete(), UsuarioRaton::CentroFichaSur(2), Qt::RightButton); },
             [] {
               for (int s = 1; s <= HuecosMano(4); ++s) ClicMesa(UsuarioRaton::CentroFichaSur(s), Qt::LeftButton);
             }};
  }
  // 0 waiting for the arrows, 1 the steps, 2 the arrows looked at, 3 the play made.
  int fase = 0, quietos = 0, jugada = 0, intentos = 0;
  vb::Long color = -1;
  bool ventana = false, flechas = false;
  std::vector<std::string> falsas;
  size_t paso = 0;
  raton.enEleccion = [&](UsuarioRaton&) { return fase < 2; };
  QTimer guion;
  guion.setInterval(5);
  QObject::connect(&guion, &QTimer::timeout, &guion, [&] {
    if (fase == 0) {
      if (!EsperaExtremo || !Mesa().Ima_FlechaDer.isVisible()) return;
      fase = 1;
      jugada = NumeroJugada;
      color = ColorTapiz;
    }
    if (fase == 1) {
      if (historic* h = Abierta<historic>()) {
        ventana = true;
        PulsaEn(h->Pic_BotSalir);
      }
      if (personal* d = Abierta<personal>()) {
        ventana = true;
        if (!d->Pic_PanelTapiz.isVisible() && ColorTapiz == color) {
          PulsaEn(d->Pic_Pulsador(75));
        } else if (d->Pic_PanelTapiz.isVisible()) {
          // A colour of the palette other than the cloth's, then the designer's exit.
          platform::PictureBox& paleta = d->Pic_TapColSel.Interior;
          if (ColorTapiz == color) PulsaEn(paleta, QPoint(paleta.width() / 4 + 10 * ++intentos, paleta.height() / 2));
          if (ColorTapiz != color) PulsaEn(d->Pic_BotSalirPanelTapiz);
        } else {
          PulsaEn(d->Pic_BotSalir);
        }
      }
      if (OtraVentana()) {
        quietos = 0;
        return;
      }
      if (paso < pasos.size()) {
        pasos[paso++]();
        return;
      }
      // The posted events of the last step taken, and whatever they started.
      if (++quietos < 40) return;
      flechas = EsperaExtremo && FlechaAlAlcance(Mesa().Ima_FlechaDer) && FlechaAlAlcance(Mesa().Ima_FlechaIzq);
      fase = 2;
      if (flechas) return;
    }
    if (fase == 2 && NumeroJugada == jugada && flechas) return;
    if (fase == 2) {
      falsas = JugadasFalsas(raton);
      fase = 3;
      try {
        AbandonaPartida();
      } catch (...) {
      }
    }
  });
  // The windows of the bar, as the program wires them.
  ConectaHooksOpciones();
  ConectaHooksHistoria();
  // A deal whose first hand soon offers the user a tile for both ends.
  FijaSiembraRepartoParaPruebas([] { platform::seedRandom(static_cast<std::uint32_t>(7000 + NumeroMano)); });
  raton.Empieza();
  guion.start();
  ASSERT_TRUE(MainDesde(programa.path()));
  Velocidad = 100;
  Sonido = vb::False;
  prueba::PlazoPartida plazo([&] { return "step " + std::to_string(fase) + ", " + raton.Momento(); });
  raton.PulsaBoton(1);
  const bool hecho = plazo.Espera([&] { return fase >= 3 && BuclesDePartida() == 0; });
  guion.stop();
  raton.Para();
  FijaSiembraRepartoParaPruebas({});
  ASSERT_TRUE(hecho);

  EXPECT_TRUE(flechas) << "the end choice waited with no arrow to click";
  EXPECT_FALSE(raton.extremos.empty());
  EXPECT_EQ(falsas, std::vector<std::string>()) << "the tile went where its arrow said";
  if (caso == QStringLiteral("historico")) EXPECT_TRUE(ventana) << "the history opened";
  if (caso == QStringLiteral("tapiz")) EXPECT_NE(ColorTapiz, color) << "the cloth changed";
  if (caso == QStringLiteral("raton")) {
    int preguntas = 0;
    for (const UsuarioRaton::Caja& c : raton.cajas) {
      preguntas += c.titulo == QStringLiteral("Abandonar la partida actual");
      EXPECT_NE(c.titulo, QStringLiteral("Guardar los datos de la partida"));
    }
    EXPECT_EQ(preguntas, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Ventanas, EleccionInterrumpida, ::testing::Values("historico", "tapiz", "raton"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace

VR_OPCIONES_ASAN

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::installFontSubstitutions();
  QApplication::setQuitOnLastWindowClosed(false);
  if (argc == 5 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--programa"))
    return Programa(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
