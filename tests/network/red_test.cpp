// Network play over real TCP on 127.0.0.1: this process is the Administrador
// and each Cliente is this same program run again as a process of its own,
// with its own data folder, driven by lines on its standard input and
// answering on its standard output. Ports are the system's choice.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

#include "decision.h"
#include "drawing_state.h"
#include "clock.h"
#include "codes.h"
#include "events.h"
#include "kit_state.h"
#include "knowledge.h"
#include "palos_salida.h"
#include "partida.h"
#include "player_hooks.h"
#include "reasoning.h"
#include "settings.h"
#include "tiles.h"
#include "mensared.h"
#include "dialogo_prueba.h"
#include "mensajes.h"
#include "records_setup.h"
#include "red.h"
#include "red_state.h"
#include "reglas_red.h"
#include "reparto_state.h"

namespace {

QString Escapa(QString s) { return s.replace(QStringLiteral("\r\n"), QStringLiteral("\\n")); }

void Di(const QString& linea) {
  const QByteArray b = (linea + QLatin1Char('\n')).toUtf8();
  std::fwrite(b.data(), 1, static_cast<size_t>(b.size()), stdout);
  std::fflush(stdout);
}

// ---- A whole match: each computer plays it with the engine and the computer
// player, every user leaving its seat to the computer ("Continuar" at once).

// The Administrador's seat of this computer's seat Local.
int SeatAdministrador(int Local) {
  if (Local < 1 || Local > 4) return Local;
  int p = Local + GiroPuestos;
  if (p > 4) p -= 4;
  return p;
}

// A finished hand as every computer must see it, seats in the Administrador's numbering.
QString ResumenDeMano() {
  QString t = QStringLiteral("MANO|%1|%2|").arg(NumeroMano).arg(SeatAdministrador(JugadorSalida));
  for (int j = 1; j <= NumeroJugada && j <= Jugadas.ubound(); ++j) {
    const Jugada& r = Jugadas(j);
    const bool pone = r.Lado == 1 || r.Lado == 2;
    // The first tile has no face that meets an end: each computer may turn it its own way.
    const bool primera = j == 1;
    const int a = primera ? std::max(r.ValorA, r.ValorB) : r.ValorA;
    const int b = primera ? std::min(r.ValorA, r.ValorB) : r.ValorB;
    t += QStringLiteral("%1%2%3%4 ")
             .arg(SeatAdministrador(r.Jugador))
             .arg(pone ? QChar(u'0' + a) : QLatin1Char('-'))
             .arg(pone ? QChar(u'0' + b) : QLatin1Char('-'))
             .arg(pone ? QLatin1Char('L') : QChar(u'0' + r.Lado));
  }
  // The winning pair, in the Administrador's numbering: an odd rotation swaps the pairs.
  const ResumenMano& m = ResumenesManos(NumeroMano);
  const int pareja = m.ParejaGanadora == 0 || GiroPuestos % 2 == 0 ? m.ParejaGanadora : 3 - m.ParejaGanadora;
  return t + QStringLiteral("|%1|%2").arg(pareja).arg(m.Puntos);
}

void ConectaJuego(const std::function<void(const QString&)>& Anota) {
  // What the program's start-up sets up.
  AsignaParejas();
  ReiniciaPasosJugador();
  SaltoLinea = QStringLiteral("\r\n");
  Velocidad = 100;
  Sonido = vb::False;
  Hooks.AnalizaSituacion = AnalizaSituacion;
  Hooks.AnalizaJugada = [] { AnalizaJugada(); };
  Hooks.CodificaDatosMano = [] { CodificaDatosMano(); };
  Hooks.CargaDatosManoRed = [] { CargaDatosManoRed(); };
  if (ModoDeJuegoEnRed == 2) Hooks.HallaPuesto = HallaPuesto;
  Hooks.EnviaATodos = EnviaATodos;
  Hooks.EnviaWSCliente = EnviaWSCliente;
  Hooks.EnviaWSServidor = [](vb::Integer p, const QString& m) { WSServidor(p).sendData(m); };
  Hooks.EnviaDatosGeneralesRed = EnviaDatosGeneralesRed;
  Hooks.RechazaMensajeRed = RechazaMensajeRed;
  Hooks.AtiendeColaRed = AtiendeColaRed;
  Hooks.TomaCabeceraNuevaPartida = TomaCabeceraNuevaPartida;
  // The user presses "Continuar" at once: the computer plays seat 4 too.
  Hooks.ProcesaEventos = [] {
    platform::waitForEvents(5);
    EsperaJugadorLocal = vb::False;
  };
  Hooks.HallaCodigoPartida = [] { return QStringLiteral("200901011200"); };
  Hooks.GrabaPartida = [Anota](const QString& c, vb::Boolean solo) {
    if (!solo && ManoFinalizada && c != QStringLiteral("888888888888")) Anota(ResumenDeMano());
  };
}

// ---- The Cliente: one command a line, each answered by one line. ----

// Its user reads the end of the next match until a chat line says "sigue":
// the Administrador's messages sent before that line are in the queue by then.
bool finLento = false;
// The bytes read from the Administrador so far.
qint64 recibidos = 0;

void Atiende(const QString& orden) {
  const QString verbo = orden.section(QLatin1Char(' '), 0, 0);
  const QString resto = orden.section(QLatin1Char(' '), 1);
  if (verbo == QStringLiteral("chat")) {
    Mensared().Txt_Enviar.setText(resto);
    Mensared().Pic_Enviar_MouseDown();
    Di(QStringLiteral("ENVIADO"));
  } else if (verbo == QStringLiteral("crudo")) {
    WSCliente().sendData(resto);
    Di(QStringLiteral("ENVIADO"));
  } else if (verbo == QStringLiteral("log")) {
    Di(QStringLiteral("LOG|") + Escapa(TextoMensajesRed()));
  } else if (verbo == QStringLiteral("cola")) {
    QString t;
    ColaMensajesRed copia = ColaRed;
    while (const MensajeCola* m = copia.Frente()) {
      t += m->Codigo + m->Datos + QLatin1Char(';');
      copia.QuitaFrente();
    }
    Di(QStringLiteral("COLA|") + t);
  } else if (verbo == QStringLiteral("mano")) {
    // The deal waiting for the deal wait: in the queue, in its turn.
    QString reparto = ManoRecibida;
    ColaMensajesRed copia = ColaRed;
    for (const MensajeCola* m = copia.Frente(); m && reparto.isEmpty(); m = copia.Frente()) {
      if (m->Codigo == QStringLiteral("12")) reparto = m->Datos;
      copia.QuitaFrente();
    }
    Di(QStringLiteral("MANO|") + reparto.left(3) + QLatin1Char('|') + CodigoPartida + QLatin1Char('|') +
       NombresJugadores(1).trimmed() + QLatin1Char(',') + NombresJugadores(2).trimmed() + QLatin1Char(',') +
       NombresJugadores(3).trimmed() + QLatin1Char(',') + NombresJugadores(4).trimmed());
  } else if (verbo == QStringLiteral("recibido")) {
    Di(QStringLiteral("RECIBIDO|%1").arg(recibidos));
  } else if (verbo == QStringLiteral("estado")) {
    Di(QStringLiteral("ESTADO|%1|%2").arg(WSCliente().state()).arg(MensaredVisible() ? 1 : 0));
  } else if (verbo == QStringLiteral("cierra")) {
    if (MensaredVisible()) Mensared().Pic_BotSalir_MouseDown();
    Di(QStringLiteral("CERRADA"));
  } else if (verbo == QStringLiteral("juega")) {
    const auto caja = Hooks.MuestraMensaje;
    ConectaJuego([](const QString& m) { Di(m); });
    Hooks.MuestraMensaje = [caja](const QString& t, const QString& m, vb::Integer l, vb::Integer b, vb::Integer a) {
      RespuestaMensaje = vb::True;
      caja(t, m, l, b, a);
    };
    Di(QStringLiteral("LISTO"));
  } else if (verbo == QStringLiteral("finlento")) {
    finLento = true;
    // Open already: the line that lets it go does not open it over the end.
    Mensared().show();
    Di(QStringLiteral("LENTO"));
  } else if (verbo == QStringLiteral("salir")) {
    std::fflush(stdout);
    std::_Exit(0);
  }
}

TEST(ClienteRed, Corre) {
  const QByteArray puesto = qgetenv("VR_RED_CLIENTE");
  if (puesto.isEmpty()) GTEST_SKIP() << "run by the tests below as a Cliente";
  ReiniciaEstado();
  ReiniciaHooks();
  JugarEnRed = vb::True;
  ModoDeJuegoEnRed = 2;
  GiroPuestos = static_cast<vb::Integer>(puesto.toInt());
  NombresJugadores(4) = QString::fromUtf8(qgetenv("VR_RED_NOMBRE"));
  CarpetaDatos = QString::fromLocal8Bit(qgetenv("VR_RED_DATOS")) + QLatin1Char('/');
  Hooks.ProcesaEventos = [] { platform::waitForEvents(); };
  Hooks.AtiendeColaRed = AtiendeColaRed;
  Hooks.TomaCabeceraNuevaPartida = TomaCabeceraNuevaPartida;
  Hooks.MuestraMensaje = [](const QString& t, const QString& m, vb::Integer, vb::Integer, vb::Integer) {
    Di(QStringLiteral("CAJA|") + t + QLatin1Char('|') + Escapa(m));
  };
  // The end of a match.
  Hooks.CierraPartida = [] {
    Di(QStringLiteral("FIN|") + CodigoPartida);
    if (!finLento) return;
    finLento = false;
    QElapsedTimer t;
    t.start();
    while (!TextoMensajesRed().contains(QStringLiteral("sigue")) && t.elapsed() < 60000) platform::waitForEvents(20);
    Di(QStringLiteral("LEIDO|%1").arg(ColaRed.size()));
  };
  // The new match of message 08 shows here as its one call for the match data.
  Hooks.DibujaDatosPartida = [] {
    Di(QStringLiteral("NUEVA|%1|%2|%3").arg(ColaRed.size()).arg(ManoRecibida.size()).arg(NombresJugadores(4).trimmed()));
  };
  platform::Socket& s = WSCliente();
  s.RemoteHost = QStringLiteral("127.0.0.1");
  s.RemotePort = qgetenv("VR_RED_PUERTO").toInt();
  s.onError = [](int n, const QString&) { Di(QStringLiteral("ERROR|%1").arg(n)); };
  s.onClose = [] { Di(QStringLiteral("CIERRE")); };
  s.onDataArrival = [](int) {
    const QByteArray b = WSCliente().getData();
    recibidos += b.size();
    RecibeDatosRed(0, b);
  };
  NuevaConexionRed(0);
  s.connectToHost();

  QByteArray entrada;
  QSocketNotifier lector(0, QSocketNotifier::Read);
  QObject::connect(&lector, &QSocketNotifier::activated, [&] {
    char b[4096];
    const ssize_t n = ::read(0, b, sizeof b);
    if (n <= 0) std::_Exit(0);
    entrada.append(b, static_cast<int>(n));
    int fin;
    while ((fin = static_cast<int>(entrada.indexOf('\n'))) >= 0) {
      const QString orden = QString::fromUtf8(entrada.left(fin));
      entrada.remove(0, fin + 1);
      Atiende(orden);
    }
  });
  bool conectado = false;
  for (;;) {
    platform::waitForEvents(50);
    if (!conectado && s.state() == platform::Socket::Connected) {
      conectado = true;
      Di(QStringLiteral("CONECTADO"));
    }
  }
}

// ---- The Administrador: this process. ----

class Cliente {
 public:
  Cliente(int Puesto, const QString& Nombre, int Puerto) {
    EXPECT_TRUE(datos_.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VR_RED_CLIENTE"), QString::number(Puesto));
    env.insert(QStringLiteral("VR_RED_NOMBRE"), Nombre);
    env.insert(QStringLiteral("VR_RED_PUERTO"), QString::number(Puerto));
    env.insert(QStringLiteral("VR_RED_DATOS"), datos_.path());
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    p_.setProcessEnvironment(env);
    p_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p_.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ClienteRed.Corre")});
    EXPECT_TRUE(p_.waitForStarted(60000));
  }
  ~Cliente() {
    p_.write("salir\n");
    if (!p_.waitForFinished(5000)) p_.kill();
  }
  void Orden(const QString& o) {
    p_.write((o + QLatin1Char('\n')).toUtf8());
    p_.waitForBytesWritten(1000);
  }
  // The next line that starts with Prefijo, while this process goes on
  // handling its own sockets; empty after a minute.
  QString Espera(const QString& Prefijo, bool AtiendeRed = true) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 60000) {  // generous: a child under a sanitizer on a busy machine starts slowly
      int fin;
      while ((fin = static_cast<int>(salida_.indexOf('\n'))) >= 0) {
        const QString linea = QString::fromUtf8(salida_.left(fin));
        salida_.remove(0, fin + 1);
        lineas_ << linea;
        if (linea.startsWith(Prefijo)) return linea;
      }
      if (AtiendeRed) {
        platform::waitForEvents(20);
        salida_ += p_.readAllStandardOutput();
      } else {
        p_.waitForReadyRead(100);
        salida_ += p_.readAllStandardOutput();
      }
    }
    return {};
  }
  // Asks and waits for the answer.
  QString Pregunta(const QString& o, const QString& Prefijo, bool AtiendeRed = true) {
    Orden(o);
    return Espera(Prefijo, AtiendeRed);
  }
  QStringList lineas_;

 private:
  QTemporaryDir datos_;
  QProcess p_;
  QByteArray salida_;
};

bool EsperaQue(const std::function<bool()>& c) {
  QElapsedTimer t;
  t.start();
  while (!c()) {
    if (t.elapsed() > 60000) return false;
    platform::waitForEvents(20);
  }
  return true;
}

// A whole match's rules to Tantos, every seat in play at the computer's best,
// each played as Control says (3: from a Cliente).
void ReglasYPuestos(vb::Integer Tantos, const std::array<vb::Integer, 5>& Control) {
  AsignaParejas();
  prueba::ReglasDeRed(Tantos);
  for (int p = 1; p <= 4; ++p) {
    EstadoDelJugador(p) = 1;
    ControlDelJuego(p) = Control[static_cast<std::size_t>(p)];
    NivelDelJuego(p) = 100;
    CaracterDelJugador(p) = 2;
    FichasDelJugador(p) = 1;
  }
}

QString LineaChat(const char* Nombre, const char* Hora, const QString& Texto) {
  return RegistroMensajeRed(QString::fromLatin1(Nombre), QString::fromLatin1(Hora), Texto);
}

class RedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstado();
    ReiniciaHooks();
    ASSERT_TRUE(dir.isValid());
    CarpetaDatos = dir.path() + "/";
    Hooks.ProcesaEventos = [] { platform::waitForEvents(); };
    Hooks.MuestraMensaje = [this](const QString& t, const QString& m, vb::Integer, vb::Integer, vb::Integer) {
      cajas << t + QLatin1Char('|') + m;
    };
    JugarEnRed = vb::True;
    ModoDeJuegoEnRed = 1;
    const char* nombres[] = {"", "Ana", "Blas", "Carmen", "Dora"};
    for (int p = 1; p <= 4; ++p) NombresJugadores(p) = vb::fixedText(QString::fromLatin1(nombres[p]), 9);
    platform::Socket& escucha = WSServidor(0);
    escucha.LocalPort = 0;
    escucha.onConnectionRequest = [this](int id) {
      WSServidor(siguiente).accept(id);
      NuevaConexionRed(siguiente);
      FijaEstadoPuesto(siguiente, EstadoPuesto::Conectado);
      ++siguiente;
    };
    escucha.listen();
    ASSERT_EQ(escucha.state(), platform::Socket::Listening);
    // Open already, as a user may leave it: lines that arrive do not open it again.
    Mensared().show();
  }
  void TearDown() override {
    clientes.clear();
    if (MensaredVisible()) Mensared().unload();
    CierraSocketsRed();
    ReiniciaEstado();
    ReiniciaHooks();
  }
  // Cliente k at the Administrador's seat k, connected.
  Cliente& Conecta(const char* Nombre) {
    const int k = siguiente;
    clientes.push_back(std::make_unique<Cliente>(k, QString::fromLatin1(Nombre), WSServidor(0).localPort()));
    Cliente& c = *clientes.back();
    EXPECT_FALSE(c.Espera(QStringLiteral("CONECTADO")).isEmpty());
    EXPECT_TRUE(EsperaQue([&] { return WSServidor(static_cast<vb::Integer>(k)).state() == platform::Socket::Connected; }));
    return c;
  }

  QTemporaryDir dir;
  QStringList cajas;
  int siguiente = 1;
  std::vector<std::unique_ptr<Cliente>> clientes;
};

TEST_F(RedTest, AChatLineReachesEveryoneWithItsSendersNameAndTheSenderOnlyByTheEcho) {
  Cliente& uno = Conecta("Pepe");
  Cliente& dos = Conecta("Quique");

  // While the Administrador handles nothing, the sender's own log stays empty.
  uno.Pregunta(QStringLiteral("chat Hola a todos"), QStringLiteral("ENVIADO"), false);
  EXPECT_EQ(uno.Pregunta(QStringLiteral("log"), QStringLiteral("LOG|"), false), QStringLiteral("LOG|"));

  // The Administrador takes it as seat 1's ("Ana"), not by the name the Cliente wrote.
  ASSERT_TRUE(EsperaQue([] { return TextoMensajesRed().contains(QStringLiteral("Hola a todos")); }));
  EXPECT_TRUE(TextoMensajesRed().startsWith(QStringLiteral("<<< Mensaje de Ana a las ")));
  for (Cliente* c : {&uno, &dos}) {
    QString log;
    ASSERT_TRUE(EsperaQue([&] {
      log = c->Pregunta(QStringLiteral("log"), QStringLiteral("LOG|"));
      return log.contains(QStringLiteral("Hola a todos"));
    }));
    EXPECT_TRUE(log.startsWith(QStringLiteral("LOG|<<< Mensaje de Ana a las "))) << log.toStdString();
    EXPECT_TRUE(log.endsWith(QStringLiteral(" horas. >>>\\nHola a todos\\n\\n"))) << log.toStdString();
  }

  // A name forged in the line is replaced by the seat's.
  dos.Orden(QStringLiteral("crudo VRT3520") + LineaChat("Ana", "12:00", QStringLiteral("Soy Ana")));
  ASSERT_TRUE(EsperaQue([] { return TextoMensajesRed().contains(QStringLiteral("Soy Ana")); }));
  EXPECT_TRUE(TextoMensajesRed().contains(
      QStringLiteral("<<< Mensaje de Blas a las 12:00 horas. >>>\r\nSoy Ana\r\n")));

  // The Administrador's own line: logged here at once, and to every Cliente.
  Mensared().Txt_Enviar.setText(QStringLiteral("Empezamos"));
  EXPECT_TRUE(Mensared().Pic_Enviar.isVisible());
  Mensared().Pic_Enviar_MouseDown();
  EXPECT_TRUE(TextoMensajesRed().contains(QStringLiteral("Mensaje de Dora a las ")));
  EXPECT_FALSE(Mensared().Pic_Enviar.isVisible());
  ASSERT_TRUE(EsperaQue([&] {
    return dos.Pregunta(QStringLiteral("log"), QStringLiteral("LOG|")).contains(QStringLiteral("Empezamos"));
  }));
  // A Cliente whose chat window was closed sees it open for the line.
  EXPECT_EQ(dos.Pregunta(QStringLiteral("estado"), QStringLiteral("ESTADO|")), QStringLiteral("ESTADO|7|1"));
  EXPECT_TRUE(cajas.isEmpty()) << cajas.join(QLatin1Char('\n')).toStdString();
}

TEST_F(RedTest, EveryMessageIsSentQueuedAndAppliedWholeHoweverTheBytesAreCut) {
  const auto caja = Hooks.MuestraMensaje;
  SetUpMatch(kMatchCases[0]);
  Hooks.MuestraMensaje = caja;
  Hooks.ProcesaEventos = [] { platform::waitForEvents(); };
  JugarEnRed = vb::True;
  ModoDeJuegoEnRed = 1;
  Cliente& uno = Conecta("Pepe");
  Cliente& dos = Conecta("Quique");

  // The header and the deal, each Cliente in its own seats. With no match
  // running there the header applies as it comes; the deal waits in the
  // queue for a deal wait to take it.
  EnviaDatosGeneralesRed();
  CodificaDatosMano();
  EnviaATodos(QStringLiteral("VRT3512") + RegistroMano);
  EnviaATodos(QStringLiteral("VRT3501") + QStringLiteral("3"));
  EnviaATodos(QStringLiteral("VRT3505") + QStringLiteral("1"));
  EnviaATodos(QStringLiteral("VRT3506") + QStringLiteral("07342"));
  const QString nombres[] = {NombresJugadores(1).trimmed(), NombresJugadores(2).trimmed(),
                             NombresJugadores(3).trimmed(), NombresJugadores(4).trimmed()};
  for (Cliente* c : {&uno, &dos}) {
    QString cola;
    ASSERT_TRUE(EsperaQue([&] {
      cola = c->Pregunta(QStringLiteral("cola"), QStringLiteral("COLA|"));
      return cola.endsWith(QStringLiteral(";0607342;"));
    }));
    EXPECT_EQ(cola, QStringLiteral("COLA|12") + RegistroMano + QStringLiteral(";013;051;0607342;"));
    const QString mano = c->Pregunta(QStringLiteral("mano"), QStringLiteral("MANO|"));
    EXPECT_TRUE(mano.startsWith(QStringLiteral("MANO|") + RegistroMano.left(3) + QStringLiteral("|200808141530|")))
        << mano.toStdString();
  }
  // Seat 1 of the Administrador is seat 4 of its Cliente.
  EXPECT_TRUE(uno.Pregunta(QStringLiteral("mano"), QStringLiteral("MANO|")).endsWith(
      nombres[1] + QLatin1Char(',') + nombres[2] + QLatin1Char(',') + nombres[3] + QLatin1Char(',') + nombres[0]));

  // A new match with its header in one piece cut anywhere: the queues are
  // emptied, the header taken, and only then the match starts.
  const auto leidos = [&] {
    return uno.Pregunta(QStringLiteral("recibido"), QStringLiteral("RECIBIDO|")).section(QLatin1Char('|'), 1).toLongLong();
  };
  for (int corte : {1, 9, 14, 17, 21, 30, 2000, 3740}) {
    // Seat 1, the Cliente's own seat 4, is named after the cut.
    NombresJugadores(1) = vb::fixedText(QStringLiteral("Corte%1").arg(corte), 9);
    CodificaDatosGenerales();
    const QString trozo = QStringLiteral("VRT3506") + QStringLiteral("08342") + QStringLiteral("VRT3508") +
                          QStringLiteral("VRT3511") + RegistroGeneral;
    // The rest goes once the Cliente has read the first piece: the frame comes cut there.
    const qint64 antes = leidos();
    WSServidor(1).sendData(trozo.left(corte));
    EXPECT_TRUE(EsperaQue([&] { return leidos() == antes + corte; })) << corte;
    WSServidor(1).sendData(trozo.mid(corte));
    const QString nueva = uno.Espera(QStringLiteral("NUEVA|"));
    EXPECT_EQ(nueva, QStringLiteral("NUEVA|0|0|Corte%1").arg(corte)) << corte;
  }
  EXPECT_TRUE(cajas.isEmpty()) << cajas.join(QLatin1Char('\n')).toStdString();

  // A deal the records would refuse closes the connection it came by.
  QString malo = RegistroMano;
  malo[69] = QLatin1Char('7');
  WSServidor(2).sendData(QStringLiteral("VRT3512") + malo);
  EXPECT_EQ(dos.Espera(QStringLiteral("CAJA|")),
            QStringLiteral("CAJA|Error en Cliente de una partida en red|Se ha cerrado la conexión con el "
                           "Administrador de la partida.\\nEl reparto recibido no es válido."));
  // Nothing of it is kept: the connection's queue goes with it.
  EXPECT_EQ(dos.Pregunta(QStringLiteral("cola"), QStringLiteral("COLA|")), QStringLiteral("COLA|"));
  EXPECT_TRUE(EsperaQue([] { return WSServidor(2).state() == platform::Socket::Closed; }));

  // A new match whose header the records refuse: the connection is closed,
  // and no match begins under the rules the Cliente had.
  CodificaDatosGenerales();
  WSServidor(1).sendData(QStringLiteral("VRT3508") + QStringLiteral("VRT3511") + QStringLiteral("ABCDEFGHIJKL") +
                         RegistroGeneral.mid(12));
  EXPECT_TRUE(uno.Espera(QStringLiteral("CAJA|")).contains(QStringLiteral("Los datos generales de la partida")));
  EXPECT_EQ(uno.Pregunta(QStringLiteral("estado"), QStringLiteral("ESTADO|")).section(QLatin1Char('|'), 1, 1),
            QStringLiteral("0"));
  EXPECT_EQ(uno.lineas_.filter(QStringLiteral("NUEVA|")).size(), 8) << "one for each cut above, none for this one";
}

TEST_F(RedTest, ABadFrameOrAFloodClosesOnlyThatPeer) {
  Cliente& uno = Conecta("Pepe");
  Cliente& dos = Conecta("Quique");
  Cliente& tres = Conecta("Rosa");

  // Seat 2 sends a code the Administrador never takes.
  dos.Orden(QStringLiteral("crudo VRT3501") + QStringLiteral("1"));
  ASSERT_TRUE(EsperaQue([] { return WSServidor(2).state() == platform::Socket::Closed; }));
  ASSERT_EQ(cajas.size(), 1);
  EXPECT_TRUE(cajas[0].startsWith(QStringLiteral("Error en Administrador de una partida en red|Se ha cerrado la "
                                                 "conexión con el jugador Blas.")))
      << cajas[0].toStdString();
  EXPECT_FALSE(dos.Espera(QStringLiteral("CIERRE")).isEmpty());

  // Seat 3 floods the queue with plays.
  QString muchas;
  for (int i = 0; i < 80; ++i) muchas += QStringLiteral("VRT350607342");
  tres.Orden(QStringLiteral("crudo ") + muchas);
  ASSERT_TRUE(EsperaQue([] { return WSServidor(3).state() == platform::Socket::Closed; }));
  EXPECT_EQ(ColaRed.Cuenta(3), 0);
  ASSERT_EQ(cajas.size(), 2);
  EXPECT_TRUE(cajas[1].contains(QStringLiteral("el jugador Carmen."))) << cajas[1].toStdString();

  // Seat 1 still plays: its play is queued, and its chat still goes round.
  uno.Orden(QStringLiteral("crudo VRT3506") + QStringLiteral("07342"));
  ASSERT_TRUE(EsperaQue([] { return ColaRed.size() == 1; }));
  EXPECT_EQ(ColaRed.Frente()->Origen, 1);
  EXPECT_EQ(WSServidor(1).state(), platform::Socket::Connected);

  // The Administrador sends a Cliente what no Cliente takes: the Cliente closes it.
  WSServidor(1).sendData(QStringLiteral("VRT3504") + QString(18, QLatin1Char('9')));
  const QString caja = uno.Espera(QStringLiteral("CAJA|"));
  EXPECT_TRUE(caja.startsWith(QStringLiteral("CAJA|Error en Cliente de una partida en red|Se ha cerrado la conexión "
                                             "con el Administrador de la partida.")))
      << caja.toStdString();
  EXPECT_EQ(uno.Pregunta(QStringLiteral("estado"), QStringLiteral("ESTADO|")), QStringLiteral("ESTADO|0|0"));
}

// A frame refused while the user reads a question: the connection closes at
// once, and its notice comes once the question is answered, by its user,
// never in its place.
TEST_F(RedTest, AFrameRefusedWhileABoxIsUpIsToldOnceTheBoxIsAnswered) {
  Cliente& uno = Conecta("Pepe");
  QStringList vistas;
  Hooks.MuestraMensaje = [&](const QString& t, const QString& m, vb::Integer l, vb::Integer b, vb::Integer a) {
    vistas << t;
    MuestraMensaje(t, m, l, b, a);
  };
  bool enviado = false, cerrada = false;
  QElapsedTimer desde;
  QTimer usuario;
  QObject::connect(&usuario, &QTimer::timeout, [&] {
    mensajes* caja = prueba::CajaVisible();
    if (!caja) return;
    if (caja->Tex_Titulo.caption() != QStringLiteral("Pregunta")) {
      prueba::Clic(caja->Pic_BotSalir);
      return;
    }
    if (!enviado) {
      enviado = true;
      desde.start();
      uno.Orden(QStringLiteral("crudo VRT35011"));
      return;
    }
    cerrada = WSServidor(1).state() == platform::Socket::Closed;
    if (!cerrada && desde.elapsed() < prueba::kPlazoMs) return;
    prueba::Clic(caja->Pic_BotAceptar);
  });
  usuario.start(20);
  platform::fire(Hooks.MuestraMensaje, QStringLiteral("Pregunta"), QStringLiteral("¿Sigue?"), vb::Integer{1},
                 kBotonesAceptarCancelar, vb::Integer{0});
  const vb::Boolean respuesta = RespuestaMensaje;
  EXPECT_TRUE(cerrada) << "closed while the question was up";
  EXPECT_EQ(respuesta, vb::True) << "answered by its user";
  EXPECT_TRUE(EsperaQue([&] { return vistas.size() == 2; }));
  EXPECT_EQ(vistas, (QStringList{QStringLiteral("Pregunta"), QStringLiteral("Error en Administrador de una partida en red")}));
}

// With no match in memory (one has ended, or none was begun) a header names
// none, and a Cliente would refuse it and go: nothing is sent, and a chat
// line sent after it still reaches every Cliente.
TEST_F(RedTest, WithNoMatchInMemoryNoHeaderIsSentAndTheClientesStayConnected) {
  Cliente& uno = Conecta("Pepe");
  CodigoPartida = CodigoSinPartida;
  EnviaDatosGeneralesRed();
  EnviaATodos(QStringLiteral("VRT3520") + LineaChat("Dora", "12:00", QStringLiteral("Sigo aqui")));
  // Once the line is in its log, whatever came before it was handled.
  QString log;
  ASSERT_TRUE(EsperaQue([&] {
    log = uno.Pregunta(QStringLiteral("log"), QStringLiteral("LOG|"));
    return log.contains(QStringLiteral("Sigo aqui")) || !uno.lineas_.filter(QStringLiteral("CAJA|")).isEmpty();
  }));
  EXPECT_EQ(uno.lineas_.filter(QStringLiteral("CAJA|")), QStringList());
  EXPECT_TRUE(log.contains(QStringLiteral("Sigo aqui"))) << log.toStdString();
  EXPECT_EQ(uno.Pregunta(QStringLiteral("estado"), QStringLiteral("ESTADO|")), QStringLiteral("ESTADO|7|1"));
}

TEST_F(RedTest, AWholeMatchWithThreeClientesEndsWithEveryComputerAgreeingOnEachPlayAndScore) {
  Cliente& uno = Conecta("Pepe");
  Cliente& dos = Conecta("Quique");
  Cliente& tres = Conecta("Rosa");
  for (Cliente* c : {&uno, &dos, &tres}) EXPECT_FALSE(c->Pregunta(QStringLiteral("juega"), QStringLiteral("LISTO")).isEmpty());

  QStringList manos;
  ConectaJuego([&](const QString& m) { manos << m; });
  QStringList cajasAqui;
  Hooks.MuestraMensaje = [&](const QString& t, const QString& m, vb::Integer, vb::Integer, vb::Integer) {
    RespuestaMensaje = vb::True;
    cajasAqui << t + QLatin1Char('|') + m;
  };
  bool fin = false;
  Hooks.CierraPartida = [&] { fin = true; };
  platform::seedRandom(7);
  // Pairs, seven tiles each, to 100 points counted in units; the Administrador's
  // own seat played by the computer, the three others by the Clientes.
  ReglasYPuestos(100, {0, 3, 3, 3, 2});
  EnviaATodos(QStringLiteral("VRT3508"));
  IniciaPartida();
  ASSERT_TRUE(fin);
  ASSERT_FALSE(manos.isEmpty());
  for (Cliente* c : {&uno, &dos, &tres}) {
    QStringList suyas;
    for (int i = 0; i < manos.size(); ++i) {
      const QString m = c->Espera(QStringLiteral("MANO|"));
      suyas << m;
    }
    EXPECT_EQ(suyas, manos);
    EXPECT_FALSE(c->Espera(QStringLiteral("FIN|200901011200")).isEmpty());
    EXPECT_EQ(c->lineas_.filter(QStringLiteral("CAJA|Error")), QStringList());
  }
  EXPECT_EQ(cajasAqui.filter(QStringLiteral("Error")), QStringList());
  // Every play of the match was taken from the queue.
  EXPECT_TRUE(ColaRed.isEmpty());
}

// The Administrador begins a new match while its Cliente's user still reads
// the end of the last one, and goes on until it waits for that Cliente: the
// new match waits in the Cliente's queue, with nothing more to come, and
// begins there once that end is closed; both play it alike.
TEST_F(RedTest, ANewMatchSentWhileAClienteStillReadsTheEndOfTheLastOneBeginsThereOnceItIsClosed) {
  Cliente& uno = Conecta("Pepe");
  EXPECT_FALSE(uno.Pregunta(QStringLiteral("juega"), QStringLiteral("LISTO")).isEmpty());
  EXPECT_FALSE(uno.Pregunta(QStringLiteral("finlento"), QStringLiteral("LENTO")).isEmpty());
  QStringList manos;
  ConectaJuego([&](const QString& m) { manos << m; });
  Hooks.MuestraMensaje = [](const QString&, const QString&, vb::Integer, vb::Integer, vb::Integer) {
    RespuestaMensaje = vb::True;
  };
  int fines = 0;
  Hooks.CierraPartida = [&] { ++fines; };
  const auto procesa = Hooks.ProcesaEventos;
  QElapsedTimer desde;
  Hooks.ProcesaEventos = [&, procesa] {
    procesa();
    if (fines != 1 || !EsperaJugadaRemota) return;
    if (!desde.isValid()) {
      desde.start();
      EnviaATodos(QStringLiteral("VRT3520") + LineaChat("Dora", "12:00", QStringLiteral("sigue")));
    } else if (desde.elapsed() > 60000 && WSServidor(1).state() != platform::Socket::Closed) {
      ADD_FAILURE() << "the Cliente never began the new match";
      WSServidor(1).close();
    }
  };
  platform::seedRandom(11);
  ReglasYPuestos(50, {0, 3, 2, 2, 2});
  std::vector<int> manosDe;
  for (int partida = 1; partida <= 2; ++partida) {
    EnviaATodos(QStringLiteral("VRT3508"));
    IniciaPartida();
    ASSERT_EQ(fines, partida);
    manosDe.push_back(static_cast<int>(manos.size()) - (manosDe.empty() ? 0 : manosDe.back()));
  }
  // The Cliente: the first match's hands and end, its user still there when
  // the second match came, then that match's hands and end.
  QStringList suyas;
  for (int i = 0; i < manosDe[0]; ++i) suyas << uno.Espera(QStringLiteral("MANO|"));
  EXPECT_FALSE(uno.Espera(QStringLiteral("FIN|")).isEmpty());
  EXPECT_GE(uno.Espera(QStringLiteral("LEIDO|")).section(QLatin1Char('|'), 1).toInt(), 1);
  for (int i = 0; i < manosDe[1]; ++i) suyas << uno.Espera(QStringLiteral("MANO|"));
  EXPECT_FALSE(uno.Espera(QStringLiteral("FIN|")).isEmpty());
  EXPECT_EQ(suyas, manos);
  EXPECT_EQ(uno.lineas_.filter(QStringLiteral("CAJA|Error")), QStringList());
}

}  // namespace
