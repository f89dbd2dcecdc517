// Setting a network match up, resuming it and losing a computer, on real TCP
// over 127.0.0.1 with the real table window on the offscreen platform: this
// process is the Administrador, whose user answers the prompt on the table
// with the mouse; each Cliente is this program run again with a data folder
// of its own, which runs the same set-up and match and reports on its
// standard output. The users leave their own seat to the computer.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QStyleHints>
#include <QFile>
#include <QKeyEvent>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <array>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <unistd.h>

#include "botonera.h"
#include "clock.h"
#include "botonera_state.h"
#include "drawing_state.h"
#include "conexion_red.h"
#include "conexiones.h"
#include "conexiones_opciones.h"
#include "dialogo_prueba.h"
#include "events.h"
#include "files_state.h"
#include "fin_mano.h"
#include "game_state.h"
#include "hooks.h"
#include "header_record.h"
#include "identidad_red.h"
#include "inicio.h"
#include "kit_state.h"
#include "layout_state.h"
#include "codes.h"
#include "match_files.h"
#include "network_records.h"
#include "settings_file.h"
#include "marcador.h"
#include "mensajes.h"
#include "mesa.h"
#include "mesa_prueba.h"
#include "normas.h"
#include "opciones.h"
#include "panel_datos.h"
#include "partida.h"
#include "personal.h"
#include "plazo.h"
#include "plazo_partida.h"
#include "reasoning.h"
#include "record_file.h"
#include "records_state.h"
#include "red.h"
#include "red_state.h"
#include "reglas_red.h"
#include "reparto.h"
#include "reparto_state.h"
#include "settings.h"
#include "puerto_reservado.h"
#include "settings_table.h"
#include "socket.h"
#include "table_state.h"
#include "textos.h"
#include "tiles.h"

namespace {

// A case named by its parameter, a word.
std::string PorSuNombre(const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); }

// The box that ends a set-up no network match came of, and what its answer
// leaves: the match from before network play, or a new local one.
const QString kCajaJugaraLocal = QStringLiteral(
    "Restaurar situación anterior|Jugará en modo local. Si desea restaurar la situación que había antes de intentar "
    "el juego en red, pulse el botón Aceptar. Pulse el botón Cancelar para iniciar una nueva partida con los valores "
    "actuales.");
void CompruebaPartidaLocal(const QString& tomada, const QString& previa, bool restaura) {
  if (restaura) {
    EXPECT_EQ(tomada, previa);
  } else {
    EXPECT_EQ(tomada.size(), 12);
    EXPECT_NE(tomada, previa);
    EXPECT_NE(tomada, CodigoSinPartida);
  }
  EXPECT_EQ(CodigoPartida, tomada);
  EXPECT_EQ(PartidaEnCurso, vb::True);
}

// The box that ends network play once a network match was played.
const QString kCajaHaTerminado = QStringLiteral(
    "Restaurar situación anterior|Ha terminado  de  jugar  en  red.  Si  desea restaurar  la  situación  que había "
    "antes de entrar en red, pulse el botón Aceptar. Pulse el botón  Cancelar  para iniciar  una  nueva partida con "
    "los valores actuales.");

// A Cliente's box for the Administrador lost mid-match: "Cancelar" leads to the box above.
const QString kCajaSeHaCortado = QStringLiteral(
    "Juego en red|Se  ha  cortado  la   comunicación   con   el Administrador de la partida.  Pulse el  botón Aceptar "
    "para intentar conectar nuevamente. Si pulsa el botón  Cancelar  podrá  restaurar la situación   anterior  o  "
    "comenzar  una  nueva partida en modo local.");

QByteArray Contenido(const QString& Ruta) {
  QFile f(Ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The match the settings file names, as the next start reads it.
QString NombradaEnAjustes() { return QString::fromLatin1(Contenido(CarpetaDatos + kNombreFicheroIni).mid(1, 12)); }

// The network work file as it stands: its size and a digest of its bytes.
QString HuellaTrabajo() {
  const QByteArray b = Contenido(CarpetaDatos + QStringLiteral("888888888888.ddt"));
  return QStringLiteral("%1|").arg(b.size()) +
         QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex());
}

// Where a match stands: its code, hand, play, seat in turn and tiles in each hand.
QString Posicion() {
  QString p = QStringLiteral("%1 mano %2 jugada %3 turno %4 fichas")
                  .arg(CodigoPartida)
                  .arg(NumeroMano)
                  .arg(NumeroJugada)
                  .arg(JugadorEnTurno);
  for (int j = 1; j <= 4; ++j) p += QLatin1Char(' ') + QString::number(FichasEnMano(j));
  return p;
}

QString Escapa(QString s) { return s.replace(QStringLiteral("\r\n"), QStringLiteral("\\n")); }

// A file as it stands: its size and a digest of its bytes, in one field.
QString HuellaDe(const QString& Ruta) {
  const QByteArray b = Contenido(Ruta);
  return QStringLiteral("%1:").arg(b.size()) +
         QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex());
}

// The files of a network match in the data folder Carpeta: the work file and the file of its code.
QString FicherosDe(const QString& Carpeta, const QString& Codigo) {
  return HuellaDe(Carpeta + QStringLiteral("888888888888.ddt")) + QLatin1Char(',') +
         HuellaDe(Carpeta + Codigo + QStringLiteral(".ddt"));
}

// The match in memory where it stands, and its files.
QString EstadoDePartida() { return Posicion() + QLatin1Char('|') + FicherosDe(CarpetaDatos, CodigoPartida); }

// The wait of the match loop this computer is in, as a lost connection finds
// it: "propia" (its user's play), "fin" (the hand's end, "Continuar"),
// "otra" (another computer's play), "salida" (the leader: its user picks
// it, or a Cliente waits for it); empty for anything else.
QString EsperaEnCurso() {
  if (EsperaEleccionSalida) return QStringLiteral("salida");
  if (EsperaJugadaRemota) return QStringLiteral("otra");
  if (ManoFinalizada && !ManoEnCurso && EsperaJugadorLocal) return QStringLiteral("fin");
  if (ManoEnCurso && EsperaJugadorLocal && JugadorEnTurno == 4) return QStringLiteral("propia");
  // The deal in hand, no leader yet: a Cliente waits for the one the Administrador's user picks.
  if (ModoDeJuegoEnRed == 2 && !ManoEnCurso && NumeroJugada == 0 && JugadorSalida == 0 && FichasEnMano(4) > 0)
    return QStringLiteral("salida");
  return {};
}

void Di(const QString& linea) {
  const QByteArray b = (linea + QLatin1Char('\n')).toUtf8();
  std::fwrite(b.data(), 1, static_cast<size_t>(b.size()), stdout);
  std::fflush(stdout);
}

// The Administrador's seat of this computer's seat Local.
int SeatAdministrador(int Local) {
  if (Local < 1 || Local > 4) return Local;
  int p = Local + GiroPuestos;
  return p > 4 ? p - 4 : p;
}

// A finished hand as every computer must see it, in the Administrador's numbering.
QString ResumenDeMano() {
  QString t = QStringLiteral("MANO|%1|%2|").arg(NumeroMano).arg(SeatAdministrador(JugadorSalida));
  for (int j = 1; j <= NumeroJugada && j <= Jugadas.ubound(); ++j) {
    const Jugada& r = Jugadas(j);
    const bool pone = r.Lado == 1 || r.Lado == 2;
    const int a = j == 1 ? std::max(r.ValorA, r.ValorB) : r.ValorA;
    const int b = j == 1 ? std::min(r.ValorA, r.ValorB) : r.ValorB;
    t += QStringLiteral("%1%2%3 ")
             .arg(SeatAdministrador(r.Jugador))
             .arg(pone ? QChar(u'0' + a) : QLatin1Char('-'))
             .arg(pone ? QChar(u'0' + b) : QLatin1Char('-'));
  }
  const ResumenMano& m = ResumenesManos(NumeroMano);
  const int pareja = m.ParejaGanadora == 0 || GiroPuestos % 2 == 0 ? m.ParejaGanadora : 3 - m.ParejaGanadora;
  // The rules the hand is counted and the match's end decided by, as they
  // stand here now, and the tiles left in the boneyard.
  return t + QStringLiteral("|%1|%2|reglas %3 %4 %5 %6 %7|monton %8")
                 .arg(pareja)
                 .arg(m.Puntos)
                 .arg(ModoDeJuego)
                 .arg(PuntosQueSeSuman)
                 .arg(ParejaQueSeAnotaLosTantos)
                 .arg(GanadorSiHayEmpate)
                 .arg(TantosDeLaPartida)
                 .arg(FichasEnMonton);
}

// The totals a match ended with, in the Administrador's numbering: a pair's,
// which an odd rotation swaps, or each seat's.
QString TanteoFinal() {
  std::array<int, 5> t{};
  for (int l = 1; l <= 4; ++l) {
    const int p = ModoDeJuego != 2 ? (l > 2 ? 0 : GiroPuestos % 2 == 0 ? l : 3 - l) : SeatAdministrador(l);
    if (p >= 1) t[static_cast<size_t>(p)] = Tanteo(static_cast<vb::Integer>(l));
  }
  // The winner its header keeps, and whether it has an end.
  const int g = ParejaGanadoraPartida;
  const int ganador = ModoDeJuego == 2 ? SeatAdministrador(g) : g == 0 || GiroPuestos % 2 == 0 ? g : 3 - g;
  return QStringLiteral("TANTEO|%1|%2|%3|%4|ganador %5|fin %6")
      .arg(t[1])
      .arg(t[2])
      .arg(t[3])
      .arg(t[4])
      .arg(ganador)
      .arg(FechaFinPartida.trimmed().isEmpty() ? 0 : 1);
}

// The hand a match starts in as it is loaded: its number, whether it is
// under way and the points kept for it.
QString ManoCargada() {
  const int puntos = NumeroMano >= 1 && NumeroMano <= ResumenesManos.ubound() ? ResumenesManos(NumeroMano).Puntos : 0;
  return QStringLiteral("DATOS|%1|%2|%3").arg(NumeroMano).arg(ManoEnCurso ? 1 : 0).arg(puntos);
}

// "Mostrar ventana Análisis" as the settings file of the data folder Carpeta keeps it.
bool AnalisisEnAjustes(const QString& Carpeta) {
  const ColumnasAjuste c = AjusteDeControl(54)->fichero;
  return Contenido(Carpeta + QLatin1Char('/') + kNombreFicheroIni).mid(c.columna, c.ancho).trimmed().toInt() != 0;
}

QString Controles() {
  QString c;
  for (int p = 1; p <= 4; ++p) c += QString::number(ControlDelJuego(p));
  return c;
}

// One computer of the match: the table window, the program's own wiring, a
// data folder, every wait at full speed; Anota hears each finished hand and
// the end of the match.
void PreparaComputadora(const QString& Carpeta, const std::function<void(const QString&)>& Anota) {
  prueba::PreparaMesa();
  Mesa().show();
  ReiniciaHooks();
  ConectaHooksRegistros();
  ConectaHooksMesa();
  ReiniciaPasosJugador();
  AsignaParejas();
  FijaSiembraRepartoParaPruebas({});
  SaltoLinea = QStringLiteral("\r\n");
  CarpetaDatos = Carpeta + QLatin1Char('/');
  Velocidad = 100;
  Sonido = vb::False;
  PuertoBaseCliente = 0;
  Hooks.GrabaPartida = [Anota](const QString& c, vb::Boolean solo) {
    if (solo) {
      GrabaPartida(c, vb::True);
    } else {
      GrabaPartida(c);
    }
    if (!solo && ManoFinalizada && c != QStringLiteral("888888888888")) Anota(ResumenDeMano());
  };
  Hooks.CierraPartida = [Anota] {
    Anota(TanteoFinal());
    Anota(QStringLiteral("FIN|") + CodigoPartida + QLatin1Char('|') + Controles());
    CierraPartida();
  };
}

// The passes of one wait while a clock of its own runs a second at each tick
// of a timer: a wait that sleeps passes a few times in each of those seconds,
// one that spins without end. Each pass is the game's own wait for events.
class CuentaPasadas {
 public:
  static constexpr int kSegundos = 8;
  // A generous bound for a wait that sleeps: the tick, the paint of what
  // changed, a wake for the clock.
  static constexpr int kMaximo = 6 * kSegundos;

  CuentaPasadas() {
    QObject::connect(&tic_, &QTimer::timeout, [this] {
      reloj_ += 1.0f;
      if (++segundos >= kSegundos) tic_.stop();
    });
  }
  ~CuentaPasadas() { platform::setTimeOfDayForTests({}); }
  CuentaPasadas(const CuentaPasadas&) = delete;
  CuentaPasadas& operator=(const CuentaPasadas&) = delete;

  void Pasa() {
    if (!empezada_) {
      empezada_ = true;
      // The clock stands between its ticks: it starts where neither the seconds
      // waited nor the local user's blink are about to change, or the wait
      // would rightly be woken again and again for a change that never comes.
      const float base = InicioEspera + std::floor(platform::secondsSinceMidnight() - InicioEspera);
      reloj_ = base + 0.5f;
      for (float x = 0.1f; x < 0.95f; x += 0.05f) {
        const float y = (base + x) - std::floor(base + x);
        if (y < 0.3f || y > 0.9f) continue;
        reloj_ = base + x;
        break;
      }
      platform::setTimeOfDayForTests([this] { return reloj_; });
      tic_.start(100);
    }
    platform::waitForEvents();
    if (!Acabada()) ++pasadas;
  }
  // The wait ended before the count did: the next one is counted afresh.
  void Deja() {
    if (!empezada_ || Acabada()) return;
    tic_.stop();
    platform::setTimeOfDayForTests({});
    empezada_ = false;
    pasadas = segundos = 0;
  }
  bool Acabada() const { return segundos >= kSegundos; }

  int pasadas = 0;
  int segundos = 0;

 private:
  QTimer tic_;
  float reloj_ = 0;
  bool empezada_ = false;
};

// ---- A Cliente: this program again, set up by its environment. ----

TEST(ClienteConexion, Corre) {
  const QByteArray datos = qgetenv("VR_CON_DATOS");
  if (datos.isEmpty()) GTEST_SKIP() << "run by the tests below as a Cliente";
  InicializaTextos();
  PreparaComputadora(QString::fromLocal8Bit(datos), Di);
  // The answers of the boxes with two buttons, in order; then "Aceptar".
  static QByteArray respuestas = qgetenv("VR_CON_RESPUESTAS");
  // With VR_CON_PIERDE its user stays at that wait of the match (as
  // EsperaEnCurso names it, "caja": the box of a hand's end, or "grabacion":
  // the box that a resumed match's code names another match here) until the
  // Administrador is lost there, saying RETENIDA once there; then it goes
  // on pressing "Continuar" wherever it shows.
  static const QString pierde = QString::fromLatin1(qgetenv("VR_CON_PIERDE"));
  static bool retenida = false, cortado = false, enCaja = false;
  // The Administrador's close has come, and every frame that came before it
  // waits in the queue.
  static const auto cierreEncolado = [] {
    return WSCliente().state() == platform::Socket::Closed && !TramasPendientesRed();
  };
  // With VR_CON_RETEN its user stays: "jugada", right after each of its own
  // plays has gone out, saying JUGADA_PROPIA and the hand and play; "partida",
  // at its "Final de Partida" box, saying RETENIDA_PARTIDA; each until a file
  // "sigue_" and that hand and play (or "partida"), or "sigue_todo", shows in
  // its data folder, or "sigue_cierre" and the close is queued. What comes
  // meanwhile waits in its queue.
  static const QString reten = QString::fromLatin1(qgetenv("VR_CON_RETEN"));
  static const auto retenHasta = [](const QString& Etiqueta, const std::function<void()>& CadaPasada) {
    const QString base = QString::fromLocal8Bit(qgetenv("VR_CON_DATOS")) + QStringLiteral("/sigue_");
    while (!QFile::exists(base + Etiqueta) && !QFile::exists(base + QStringLiteral("todo")) &&
           !(QFile::exists(base + QStringLiteral("cierre")) && cierreEncolado())) {
      platform::waitForEvents(20);
      if (CadaPasada) CadaPasada();
    }
  };
  // With VR_CON_ULTIMA "salir" (below) the boxes of that hand's end are the
  // table's own, modal, answered by its user at the screen.
  static const bool cajasDelFin = qgetenv("VR_CON_ULTIMA") == "salir";
  Hooks.MuestraMensaje = [](const QString& t, const QString& m, vb::Integer l, vb::Integer b, vb::Integer a) {
    Di(QStringLiteral("CAJA|") + t + QLatin1Char('|') + Escapa(m));
    if (cajasDelFin && (t == QStringLiteral("Final de este juego") || t == QStringLiteral("C i e r r e"))) {
      MuestraMensaje(t, m, l, b, a);
      return;
    }
    if (m.startsWith(QStringLiteral("Se  ha  cortado"))) {
      Di(QStringLiteral("TRABAJO|") + HuellaTrabajo());
      // The wait the loss came in, and the lost match as it stood.
      Di(QStringLiteral("PERDIDA|") + (enCaja ? QStringLiteral("caja") : EsperaEnCurso()) + QLatin1Char('|') +
         EstadoDePartida());
      cortado = true;
    }
    bool acepta = true;
    if (b != 1 && !respuestas.isEmpty()) {
      acepta = respuestas.at(0) == 'A';
      respuestas.remove(0, 1);
    }
    RespuestaMensaje = acepta ? vb::True : vb::False;
    if (reten == QStringLiteral("partida") && t == QStringLiteral("Final de Partida")) {
      Di(QStringLiteral("RETENIDA_PARTIDA"));
      retenHasta(QStringLiteral("partida"), {});
    }
    const bool retieneCaja =
        pierde == QStringLiteral("caja")
            ? t == QStringLiteral("Final de este juego") || t == QStringLiteral("C i e r r e")
            : pierde == QStringLiteral("grabacion") && t == QStringLiteral("Grabación de la partida en red");
    if (!retieneCaja || cortado || enCaja) return;
    enCaja = true;
    Di(QStringLiteral("RETENIDA|") + Posicion());
    QElapsedTimer desde;
    desde.start();
    // The loss is told at the next wait, once everything sent before it is
    // queued: the box goes once the connection has closed and that is so.
    while (!cortado && !cierreEncolado() && desde.elapsed() < prueba::kPlazoMs)
      platform::waitForEvents(20);
    enCaja = false;
    RespuestaMensaje = acepta ? vb::True : vb::False;
  };
  // With VR_CON_SOSTIENE its user stays at the end of that hand (-1: of
  // every hand) until a file "suelta" and the hand's number shows in its
  // data folder, saying FIN and the hand's number once there.
  static const int sostieneMano = qgetenv("VR_CON_SOSTIENE").toInt();
  static const QString suelta = QString::fromLocal8Bit(datos) + QStringLiteral("/suelta");
  static int finRetenido = 0;
  static int ultimaEspera = -1;
  // Its user opens the personalisation dialog while the match waits for the
  // play of the Administrador's own user, and closes it once network play has
  // ended under it.
  static const bool retienePersonal = !qgetenv("VR_CON_PERSONAL").isEmpty();
  // A press of a button of the bar, queued as the user's own.
  static const auto pulsa = [](QWidget& boton) {
    const QPoint centro = boton.rect().center();
    prueba::Raton(boton, QEvent::MouseMove, centro, Qt::NoButton, Qt::NoButton, true);
    prueba::Raton(boton, QEvent::MouseButtonPress, centro, Qt::LeftButton, Qt::LeftButton, true);
    prueba::Raton(boton, QEvent::MouseButtonRelease, centro, Qt::LeftButton, Qt::NoButton, true);
  };
  // What a hostile Cliente sends once, the first time it waits for another computer's play.
  static QString crudo = QString::fromLatin1(qgetenv("VR_CON_CRUDO"));
  // Its user holds the first turn that is theirs to play, for good or until a
  // file "juega" shows in its data folder; its passes are counted.
  static const bool retiene = !qgetenv("VR_CON_RETIENE").isEmpty();
  static const QString juega = QString::fromLocal8Bit(datos) + QStringLiteral("/juega");
  // With VR_CON_DETIENE its user keeps a window open at a wait for another
  // computer's play while a file "deten" shows in its data folder, saying
  // DETENIDA as it opens it and SIGUE as it closes it: the messages that come
  // meanwhile wait in the queue.
  static const bool detiene = !qgetenv("VR_CON_DETIENE").isEmpty();
  static const QString deten = QString::fromLocal8Bit(datos) + QStringLiteral("/deten");
  static CuentaPasadas cuenta;
  // With VR_CON_SALE its user leaves network play at the end of the hand that
  // decided the match, before "Continuar", as "Salir" does before the program
  // ends: nothing of the match follows here. It says SALIDA.
  static const bool sale = !qgetenv("VR_CON_SALE").isEmpty();
  // With VR_CON_PAPEL its user switches this computer to Administrador in the
  // personalisation dialog, accepting its offer: "fin" at the end of the hand
  // that decided the match, before "Continuar"; "mano" at a wait for another
  // computer's play mid-hand. It says PAPEL.
  static const QString papel = QString::fromLatin1(qgetenv("VR_CON_PAPEL"));
  // How its user leaves network play while held after its own play (VR_CON_RETEN "jugada").
  static QString dejaEnPersonal;
  // The personalisation dialogs its user has closed.
  static int personalesCerrados = 0;
  Hooks.ProcesaEventos = [] {
    static bool salida = false;
    // Held there too with VR_CON_SOSTIENE, it leaves once let go.
    const bool sujeta = (sostieneMano < 0 || sostieneMano == NumeroMano) &&
                        !QFile::exists(suelta + QString::number(NumeroMano));
    if (sale && !salida && EsperaJugadorLocal && PartidaPorTerminar() && !sujeta) {
      salida = true;
      platform::fire(HooksBotonera.CierraConexiones);
      Di(QStringLiteral("SALIDA"));
      AbandonaPartida();
    }
    if (retiene && EsperaJugadorLocal && JugadorEnTurno == 4 && TipoEspera == 2 && !QFile::exists(juega)) {
      const bool antes = cuenta.Acabada();
      cuenta.Pasa();
      if (!antes && cuenta.Acabada()) Di(QStringLiteral("PASADAS|%1").arg(cuenta.pasadas));
      return;
    }
    cuenta.Deja();
    platform::waitForEvents(5);
    if (detiene && EsperaJugadaRemota && QFile::exists(deten)) {
      Di(QStringLiteral("DETENIDA|%1|%2").arg(NumeroMano).arg(NumeroJugada));
      while (QFile::exists(deten)) platform::waitForEvents(20);
      Di(QStringLiteral("SIGUE|%1|%2").arg(NumeroMano).arg(NumeroJugada));
    }
    static bool personalPulsado = false;
    if (retienePersonal && !personalPulsado && EsperaJugadaRemota && NumeroJugada >= 2 &&
        SeatAdministrador(JugadorEnTurno) == 4) {
      personalPulsado = true;
      pulsa(Mesa().Pic_Boton(2));
    }
    static bool papelPulsado = false;
    const bool momentoPapel = papel == QStringLiteral("fin")
                                  ? EsperaJugadorLocal && PartidaPorTerminar()
                                  : papel == QStringLiteral("mano") && EsperaJugadaRemota && NumeroJugada >= 3;
    if (!papelPulsado && momentoPapel) {
      papelPulsado = true;
      pulsa(Mesa().Pic_Boton(2));
    }
    const bool sostieneFin = (sostieneMano < 0 || sostieneMano == NumeroMano) &&
                             EsperaEnCurso() == QStringLiteral("fin") &&
                             !QFile::exists(suelta + QString::number(NumeroMano));
    if (sostieneFin && finRetenido != NumeroMano) {
      finRetenido = NumeroMano;
      Di(QStringLiteral("FIN_RETENIDO|%1").arg(NumeroMano));
    }
    const bool sostiene = (!pierde.isEmpty() && !cortado && EsperaEnCurso() == pierde) || sostieneFin;
    if (sostiene && !sostieneFin && !retenida) {
      retenida = true;
      Di(QStringLiteral("RETENIDA|") + Posicion());
    }
    // Leaving at the decided hand's end, its user never presses "Continuar" there.
    if (!sostiene && !((sale || papel == QStringLiteral("fin")) && PartidaPorTerminar()))
      EsperaJugadorLocal = vb::False;
    if (EsperaJugadaRemota && !crudo.isEmpty()) {
      WSCliente().sendData(crudo);
      crudo.clear();
    }
    const int espera = NumeroMano * 100 + NumeroJugada;
    if (EsperaJugadaRemota && espera != ultimaEspera) {
      ultimaEspera = espera;
      Di(QStringLiteral("ESPERA|%1|%2").arg(NumeroMano).arg(NumeroJugada));
    }
  };
  // Its user at the screen, once a window the match does not answer through
  // a hook may show: a message box there is noted and answered with its
  // first button; the personalisation dialog is closed by its exit button
  // (held open, with VR_CON_PERSONAL, while network play lasts).
  // Not sooner: it would wake every wait of the match.
  static QTimer pantalla;
  QObject::connect(&pantalla, &QTimer::timeout, [] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* m = qobject_cast<mensajes*>(w);
      if (!m || !m->isVisible()) continue;
      Di(QStringLiteral("CAJA|") + m->Tex_Titulo.caption() + QLatin1Char('|') + Escapa(m->Tex_Mensaje.caption()));
      for (platform::PictureBox* b : {&m->Pic_BotAceptar, &m->Pic_BotGuardar, &m->Pic_BotSalir}) {
        if (!b->isVisible()) continue;
        prueba::Clic(*b);
        break;
      }
      return;
    }
    static QPointer<personal> visto;
    personal* d = personal::Abierto();
    if (!d || !d->isVisible()) return;
    if (d != visto) {
      visto = d;
      Di(QStringLiteral("PERSONALIZAR"));
      if (dejaEnPersonal == QStringLiteral("red") || dejaEnPersonal == QStringLiteral("direccion")) {
        if (dejaEnPersonal == QStringLiteral("red")) {
          prueba::Clic(d->Pic_Buleano(53), QPoint(8, 8));  // "Jugar en red"
        } else {
          // An Administrador nobody answers for: its set-up only tries.
          d->Txt_IPAdmin.setText(QStringLiteral("127.0.0.2"));
          PuertoAdministrador = 1;
        }
        QMetaObject::invokeMethod(d, [d] { prueba::Clic(d->Pic_BotSalir); }, Qt::QueuedConnection);
      } else if (dejaEnPersonal == QStringLiteral("analisis")) {
        // Pressed from outside this timer, which answers the box the switch shows.
        QMetaObject::invokeMethod(
            d,
            [d] {
              prueba::Clic(d->Pic_Buleano(54), QPoint(8, 8));  // "Mostrar ventana Análisis"
              prueba::Clic(d->Pic_BotSalir);
            },
            Qt::QueuedConnection);
      } else if (!papel.isEmpty() || dejaEnPersonal == QStringLiteral("papel")) {
        prueba::Clic(d->Pic_Selector(1), QPoint(15, 20));
        // Its listening port one the system picks: the test's Administrador holds the game's.
        PuertoAdministrador = 0;
        Di(QStringLiteral("PAPEL"));
        // Pressed from outside this timer, which answers the offer it shows.
        QMetaObject::invokeMethod(d, [d] { prueba::Clic(d->Pic_BotSalir); }, Qt::QueuedConnection);
      }
    }
    if ((retienePersonal && JugarEnRed) || !papel.isEmpty() || !dejaEnPersonal.isEmpty()) return;
    prueba::Clic(d->Pic_BotSalir);
  });
  if (reten == QStringLiteral("jugada")) {
    static auto envia = Hooks.EnviaWSCliente;
    Hooks.EnviaWSCliente = [](const QString& m) {
      platform::fire(envia, m);
      if (!m.startsWith(QStringLiteral("VRT3506"))) return;
      const QString etiqueta = QStringLiteral("%1_%2").arg(NumeroMano).arg(NumeroJugada);
      Di(QStringLiteral("JUGADA_PROPIA|") + etiqueta);
      // Held there, its user leaves network play once a file names how in
      // its data folder: "salir", the bar's "Salir"; "red", "papel" or
      // "direccion", the personalisation dialog with network play off, the
      // other role or another Administrador. With a file "analisis" too,
      // once that dialog has closed, still held, its user opens it again and
      // switches "Mostrar ventana Análisis" there, saying ANALISIS and the
      // switch as it closes, and again once the match is left.
      retenHasta(etiqueta, [] {
        static bool pulsado = false, otra = false;
        const QString carpeta = QString::fromLocal8Bit(qgetenv("VR_CON_DATOS")) + QLatin1Char('/');
        if (pulsado && !otra && personalesCerrados == 1 && QFile::exists(carpeta + QStringLiteral("analisis"))) {
          otra = true;
          dejaEnPersonal = QStringLiteral("analisis");
          pulsa(Mesa().Pic_Boton(2));
        }
        if (pulsado) return;
        for (const char* como : {"salir", "red", "papel", "direccion"}) {
          if (!QFile::exists(carpeta + QLatin1String(como))) continue;
          pulsado = true;
          dejaEnPersonal = QLatin1String(como);
          // With a file "lento" too, the table goes at its slowest from then on.
          if (QFile::exists(carpeta + QStringLiteral("lento"))) Velocidad = 0;
          pantalla.start(20);
          pulsa(Mesa().Pic_Boton(dejaEnPersonal == QStringLiteral("salir") ? 9 : 2));
          return;
        }
      });
      // Let go with a file "marcador" in its data folder, its user clicks the
      // scoreboard's button as that play shows: the click is taken as the
      // next turn begins (MuestraMarcador below).
      static bool pulsadoMarcador = false;
      const QString carpeta = QString::fromLocal8Bit(qgetenv("VR_CON_DATOS")) + QLatin1Char('/');
      if (!pulsadoMarcador && QFile::exists(carpeta + QStringLiteral("marcador"))) {
        pulsadoMarcador = true;
        pulsa(Mesa().Pic_Boton(6));
      }
    };
  }
  // With VR_CON_RETEN "senala" its user stays as each of its own tiles is
  // pointed at, before it is laid, saying SENALA and the hand and play, until
  // let go as above.
  if (reten == QStringLiteral("senala")) {
    static const auto senala = Hooks.SenalaJugada;
    Hooks.SenalaJugada = [](const Movimiento& M) {
      if (JugadorEnTurno == 4) {
        const QString etiqueta = QStringLiteral("%1_%2").arg(NumeroMano).arg(NumeroJugada);
        Di(QStringLiteral("SENALA|") + etiqueta);
        retenHasta(etiqueta, {});
      }
      platform::fire(senala, M);
    };
  }
  // With VR_CON_ULTIMA, as the tile that ends hand 1 shows (sent already
  // when it is its own), before that hand's end is counted, its user acts in a pass of
  // events taken there as the match's waits take them, saying ULTIMA as it
  // begins: "red", it switches network play off in the personalisation
  // dialog; "cierre", it stays in that pass until its Administrador's close
  // has come; "salir", it presses "Salir" while the tile still shows, the
  // press taken whenever events are next taken. Whichever seat lays that tile.
  static const QString ultima = QString::fromLatin1(qgetenv("VR_CON_ULTIMA"));
  static const auto enLaUltima = [] {
    static bool hecho = false;
    if (hecho || NumeroMano != 1 || !ManoEnCurso || (FichasEnMano(JugadorEnTurno) != 0 && !ManoCerrada())) return;
    hecho = true;
    Di(QStringLiteral("ULTIMA|%1").arg(NumeroJugada));
    if (ultima == QStringLiteral("salir")) {
      pantalla.start(20);
      pulsa(Mesa().Pic_Boton(9));
      return;
    }
    const bool red = ultima == QStringLiteral("red");
    if (red) {
      dejaEnPersonal = ultima;
      pantalla.start(20);
      pulsa(Mesa().Pic_Boton(2));
    }
    QElapsedTimer desde;
    desde.start();
    while (!(red ? personalesCerrados > 0 : cierreEncolado()) && desde.elapsed() < prueba::kPlazoMs)
      ProcesaEventosDeEspera([] { platform::waitForEvents(20); });
  };
  if (!ultima.isEmpty()) {
    static const auto muestra = Hooks.MuestraJugada;
    Hooks.MuestraJugada = [](const Movimiento& M) {
      platform::fire(muestra, M);
      enLaUltima();
    };
  }
  // The scoreboard, once its user opens it, stays open until the
  // Administrador's close has come or its loss has been told; it says
  // MARCADOR and the hand and play as it opens.
  HooksBotonera.MuestraMarcador = [] {
    Di(QStringLiteral("MARCADOR|%1|%2").arg(NumeroMano).arg(NumeroJugada));
    QElapsedTimer desde;
    desde.start();
    QTimer cierra;
    QObject::connect(&cierra, &QTimer::timeout, [&desde] {
      if (!cortado && !cierreEncolado() && desde.elapsed() < prueba::kPlazoMs) return;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<marcador*>(w); m && m->isVisible()) prueba::Clic(m->Pic_BotSalir);
    });
    cierra.start(20);
    MuestraMarcador();
  };
  // With VR_CON_MINUTO its clock gives the code of a new match minutes
  // later than the Administrador's does.
  if (!qgetenv("VR_CON_MINUTO").isEmpty())
    Hooks.HallaCodigoPartida = [] { return HallaCodigoPartida(platform::now().addSecs(600)); };
  ConectaHooksOpciones();
  HooksBotonera.MuestraPersonal = [] {
    // Whether a match loop is left, network play, and the match in memory.
    Di(QStringLiteral("ABRE|%1|%2|").arg(BuclesDePartida()).arg(JugarEnRed ? 1 : 0) + EstadoDePartida());
    pantalla.start(20);
    MuestraPersonal();
    pantalla.stop();
    ++personalesCerrados;
    if (dejaEnPersonal == QStringLiteral("analisis")) Di(QStringLiteral("ANALISIS|%1").arg(MostrarVentanaAnalisis ? 1 : 0));
  };
  // The match this computer played before network play: taking it up again is where this run ends.
  const QString previa = QString::fromLatin1(qgetenv("VR_CON_PREVIA"));
  if (!previa.isEmpty()) {
    CodigoPartida = previa;
    PartidaEnCurso = vb::True;
    GrabaPartida(previa, vb::True);
    CodigoRestauracion = previa;
  }
  // With VR_CON_NUEVO its user presses the new-match button once the match
  // taken up waits, and the run ends where the new match is drawn.
  static const bool nuevo = !qgetenv("VR_CON_NUEVO").isEmpty();
  Hooks.DibujaDatosPartida = [] {
    if (!JugarEnRed) {
      static bool pulsado = false;
      Di(QStringLiteral("TRABAJO|") + HuellaTrabajo());
      if (pulsado) {
        Di(QStringLiteral("NUEVA|") + CodigoPartida);
        std::_Exit(0);
      }
      Di(QStringLiteral("REANUDA|") + CodigoPartida);
      if (!nuevo) std::_Exit(0);
      pulsado = true;
      pantalla.start(20);
      pulsa(Mesa().Pic_Boton(1));
      DibujaDatosPartida();
      return;
    }
    Di(ManoCargada());
    Di(QStringLiteral("TURNO|%1").arg(TurnoDeSalida));
    DibujaDatosPartida();
  };
  JugarEnRed = vb::True;
  ModoDeJuegoEnRed = 2;
  // Leading zeros are plain decimal, never octal.
  IPAdministrador = QStringLiteral("127.000.000.001");
  PuertoAdministrador = qgetenv("VR_CON_PUERTO").toInt();
  MiPuerto = 1;
  NombresJugadores(4) = QString::fromUtf8(qgetenv("VR_CON_NOMBRE"));

  QSocketNotifier lector(0, QSocketNotifier::Read);
  QObject::connect(&lector, &QSocketNotifier::activated, [] {
    char b[256];
    if (::read(0, b, sizeof b) <= 0) std::_Exit(0);
    std::_Exit(0);  // any line ends the run
  });
  ConectaJuegoRed();
  Di(QStringLiteral("PREPARADO|%1|%2|%3|%4")
         .arg(JugarEnRed ? 1 : 0)
         .arg(ComenzarNuevaPartida ? 1 : 0)
         .arg(GiroPuestos)
         .arg(Controles()));
  if (ComenzarNuevaPartida) {
    ComenzarNuevaPartida = vb::False;
    EjecutaPartida(IniciaPartida);
  }
  // The match left: the switch of a second dialog as it stands now.
  if (dejaEnPersonal == QStringLiteral("analisis")) Di(QStringLiteral("ANALISIS|%1").arg(MostrarVentanaAnalisis ? 1 : 0));
  Di(QStringLiteral("LIBRE"));
  for (;;) platform::waitForEvents(50);
}

// ---- The Administrador: this process. ----

class Cliente {
 public:
  Cliente(const QString& Carpeta, const QString& Nombre, const QString& Respuestas = QString(),
          const QString& Previa = QString(), const QString& Crudo = QString(), bool Nuevo = false,
          bool Personal = false, const QString& Pierde = QString(), int Sostiene = 0, bool Detiene = false,
          const QString& Reten = QString(), bool Sale = false, const QString& Papel = QString()) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VR_CON_DATOS"), Carpeta);
    env.insert(QStringLiteral("VR_CON_NOMBRE"), Nombre);
    env.insert(QStringLiteral("VR_CON_PUERTO"), QString::number(PuertoAdministrador));
    env.insert(QStringLiteral("VR_CON_RESPUESTAS"), Respuestas);
    env.insert(QStringLiteral("VR_CON_PREVIA"), Previa);
    env.insert(QStringLiteral("VR_CON_CRUDO"), Crudo);
    env.insert(QStringLiteral("VR_CON_NUEVO"), Nuevo ? QStringLiteral("1") : QString());
    env.insert(QStringLiteral("VR_CON_PERSONAL"), Personal ? QStringLiteral("1") : QString());
    env.insert(QStringLiteral("VR_CON_PIERDE"), Pierde);
    env.insert(QStringLiteral("VR_CON_SOSTIENE"), QString::number(Sostiene));
    env.insert(QStringLiteral("VR_CON_DETIENE"), Detiene ? QStringLiteral("1") : QString());
    env.insert(QStringLiteral("VR_CON_RETEN"), Reten);
    env.insert(QStringLiteral("VR_CON_SALE"), Sale ? QStringLiteral("1") : QString());
    env.insert(QStringLiteral("VR_CON_PAPEL"), Papel);
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    p_.setProcessEnvironment(env);
    p_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&p_, &QProcess::readyReadStandardOutput, [this] {
      salida_ += p_.readAllStandardOutput();
      int fin;
      while ((fin = static_cast<int>(salida_.indexOf('\n'))) >= 0) {
        lineas << QString::fromUtf8(salida_.left(fin));
        salida_.remove(0, fin + 1);
      }
    });
    p_.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ClienteConexion.Corre")});
    EXPECT_TRUE(p_.waitForStarted(60000));
  }
  ~Cliente() {
    Mata();
    if (::testing::Test::HasFailure()) std::fprintf(stderr, "--- Cliente:\n%s\n", qPrintable(lineas.join('\n')));
  }
  // Whether the program has ended (its user left it), waiting for that.
  bool Acaba() { return p_.state() == QProcess::NotRunning || p_.waitForFinished(prueba::kPlazoMs); }
  // Whether it has ended, as this process's events have told it.
  bool Terminado() const { return p_.state() == QProcess::NotRunning; }
  void Mata() {
    if (p_.state() == QProcess::NotRunning) return;
    p_.kill();
    p_.waitForFinished(5000);
  }
  // The first line that starts with Prefijo, waiting for it while this process handles its own events.
  QString Espera(const QString& Prefijo, int Ms = 60000) {
    QElapsedTimer t;
    t.start();
    for (;;) {
      for (const QString& l : lineas)
        if (l.startsWith(Prefijo)) return l;
      if (t.elapsed() > Ms) return {};
      platform::waitForEvents(20);
    }
  }
  QStringList Con(const QString& Prefijo) const { return lineas.filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(Prefijo))); }
  QStringList lineas;

 private:
  QProcess p_;
  QByteArray salida_;
};

// One answer of the Administrador's user to the prompt: the seat picked ("" refuses).
struct Respuesta {
  QString asiento;
  std::function<void()> despues;  // what happens once it is given (the next Cliente starts)
};

// Reaches the protected setter of a socket's error, so that a test can have
// Qt report a connection the network stack reset, as on a real network.
struct ErrorDeRed : QTcpSocket {
  static void Reporta(QTcpSocket& s, SocketError Error = QAbstractSocket::NetworkError) {
    (s.*(&ErrorDeRed::setSocketError))(Error);
    emit s.errorOccurred(Error);
  }
};

// This computer's user types Valor into spin box Spin of the rules dialog,
// which takes it as the focus leaves.
void TecleaEnSpin(normas& n, vb::Integer Spin, const QString& Valor) {
  platform::TextBox& t = n.Tex_Spin(Spin);
  t.setFocus();
  EXPECT_TRUE(prueba::Hasta([&] { return t.editorWidget()->hasFocus(); }));
  t.setText(QString());
  prueba::Teclea(n, Valor);
  n.Pic_BotAyuda.setFocus();
  EXPECT_TRUE(prueba::Hasta([&] { return !t.editorWidget()->hasFocus(); }));
}

// The identity of the network match in the work file of the data folder d.
QString IdentidadEn(const QTemporaryDir& d) {
  const QString carpeta = CarpetaDatos;
  CarpetaDatos = d.path() + QLatin1Char('/');
  const QString identidad = LeeIdentidadPartida();
  CarpetaDatos = carpeta;
  return identidad;
}

class Conexion : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InicializaTextos(); }

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    for (auto& d : datos) ASSERT_TRUE(d.isValid());
    PreparaComputadora(dir.path(), [this](const QString& l) { lineas << l; });
    Hooks.MuestraMensaje = [this](const QString& t, const QString& m, vb::Integer, vb::Integer b, vb::Integer) {
      cajas << t + QLatin1Char('|') + m;
      bool acepta = true;
      if (b != 1 && !respuestas.empty()) {
        acepta = respuestas.front();
        respuestas.pop_front();
      }
      RespuestaMensaje = acepta ? vb::True : vb::False;
    };
    Hooks.ProcesaEventos = [this] {
      platform::waitForEvents(5);
      if (alEsperar) alEsperar();
      if (!pulsaContinuar) EsperaJugadorLocal = vb::False;
    };
    ASSERT_NE(puerto.Numero(), 0);
    PuertoAdministrador = puerto.Numero();
    JugarEnRed = vb::True;
    ModoDeJuegoEnRed = 1;
    const char* nombres[] = {"", "Ana", "Blas", "Carmen", "Dora"};
    for (int p = 1; p <= 4; ++p) NombresJugadores(p) = QString::fromLatin1(nombres[p]);
    // Pairs, seven tiles each, to 10 points; seat 4 is this computer's own user.
    prueba::ReglasDeRed(10);
    NumeroJugadores = 4;
    for (int p = 1; p <= 4; ++p) {
      EstadoDelJugador(p) = 1;
      ControlDelJuego(p) = p == 4 ? 1 : 2;
      NivelDelJuego(p) = 100;
      CaracterDelJugador(p) = 2;
      FichasDelJugador(p) = p == 4 ? 1 : 2;
    }
    QObject::connect(&usuario, &QTimer::timeout, [this] { Mira(); });
    usuario.start(20);
  }
  // This computer as a Cliente, nobody at the prompt, of an Administrador
  // the test plays on loopback.
  void ComoClienteDe(QTcpServer& administrador) {
    usuario.stop();
    ModoDeJuegoEnRed = 2;
    IPAdministrador = QStringLiteral("127.0.0.1");
    ASSERT_TRUE(administrador.listen(QHostAddress::LocalHost, static_cast<quint16>(PuertoAdministrador)));
  }

  // The Administrador the test plays gives the seat Norte and, once it has
  // read the Cliente's identity, goes.
  static void DaNorteYSeVa(QTcpServer& administrador) {
    QObject::connect(&administrador, &QTcpServer::newConnection, &administrador, [&administrador] {
      QTcpSocket* cliente = administrador.nextPendingConnection();
      cliente->write("VRT35032");
      QObject::connect(cliente, &QTcpSocket::readyRead, cliente, [cliente] {
        cliente->readAll();
        cliente->disconnectFromHost();
      });
    });
  }

  // The Administrador the test plays sends AlConectar as the Cliente
  // connects, and TrasIdentidad once it has read the Cliente's identity,
  // which it keeps in Identidad.
  static void Envia(QTcpServer& administrador, const QByteArray& AlConectar, const QByteArray& TrasIdentidad,
                    QByteArray& Identidad) {
    QObject::connect(&administrador, &QTcpServer::newConnection, &administrador,
                     [&administrador, AlConectar, TrasIdentidad, &Identidad] {
                       QTcpSocket* cliente = administrador.nextPendingConnection();
                       cliente->write(AlConectar);
                       QObject::connect(cliente, &QTcpSocket::readyRead, cliente, [cliente, TrasIdentidad, &Identidad] {
                         Identidad += cliente->readAll();
                         if (Identidad.size() == 7 + 18) cliente->write(TrasIdentidad);
                       });
                     });
  }

  // The Administrador (this computer) goes away at play 3: its sockets
  // close under the Clientes and its own loop is left.
  void CortaEnLaJugada3(bool& cortado) {
    CortaCuando(cortado, [] { return NumeroJugada >= 3; });
  }
  // The same, at the first wait where Listo holds.
  void CortaCuando(bool& cortado, std::function<bool()> Listo) {
    alEsperar = [&cortado, Listo = std::move(Listo)] {
      if (cortado || !Listo()) return;
      cortado = true;
      for (vb::Integer k = 0; k <= 3; ++k) WSServidor(k).close();
      AbandonaPartida();
    };
  }

  // This computer as a Cliente is given the seat Norte; once its identity
  // has come the Administrador goes, or (Error) the connection fails here
  // with an error of its own (it timed out). Either way the set-up ends with
  // the loss told and the way back offered, a new local match taken.
  void CortadoConSuPuesto(bool Error) {
    QTcpServer administrador;
    ComoClienteDe(administrador);
    if (HasFatalFailure()) return;
    QTcpSocket* cliente = nullptr;
    QObject::connect(&administrador, &QTcpServer::newConnection, &administrador, [&] {
      cliente = administrador.nextPendingConnection();
      cliente->write("VRT35032");
      QObject::connect(cliente, &QTcpSocket::readyRead, cliente, [&] {
        cliente->readAll();
        if (!Error) {
          cliente->disconnectFromHost();
          return;
        }
        for (QTcpSocket* s : WSCliente().findChildren<QTcpSocket*>())
          if (s->state() == QAbstractSocket::ConnectedState) ErrorDeRed::Reporta(*s, QAbstractSocket::SocketTimeoutError);
      });
    });
    respuestas = {false, false};  // "Se ha cortado…": Cancelar; then a new local match
    Hooks.DibujaDatosPartida = [] { AbandonaPartida(); };
    ConectaConPlazo();
    const QStringList corte = cajas.filter(QStringLiteral("Juego en red|Se  ha  cortado"));
    ASSERT_EQ(corte.size(), 1) << cajas.join('\n').toStdString();
    const qsizetype donde = cajas.indexOf(corte[0]);
    EXPECT_EQ(donde, Error ? 1 : 0) << cajas.join('\n').toStdString();
    if (Error) EXPECT_TRUE(cajas[0].startsWith(QStringLiteral("Error en Cliente de una partida en red|")));
    ASSERT_GT(cajas.size(), donde + 1);
    EXPECT_TRUE(cajas[donde + 1].startsWith(QStringLiteral("Restaurar situación anterior|Jugará en modo local.")))
        << cajas.join('\n').toStdString();
  }

  // The set-up, with a deadline: a stuck wait fails the test rather than hanging it.
  static void ConectaConPlazo() {
    QTimer plazo;
    plazo.setSingleShot(true);
    QObject::connect(&plazo, &QTimer::timeout, [] { CierraConexiones(); });
    plazo.start(prueba::kPlazoMs);
    ConectaJuegoRed();
  }

  void TearDown() override {
    usuario.stop();
    clientes.clear();
    CierraSocketsRed();
    ReiniciaHooks();
    ReiniciaEstado();
  }

  // The local matches of the Cliente of data folder 0: one under each code
  // the set-up may give the network match, with their bytes.
  std::map<QString, QByteArray> PartidasLocalesDelCliente() {
    std::map<QString, QByteArray> locales;
    const QString carpeta = CarpetaDatos, titulo = TituloPartida;
    CarpetaDatos = datos[0].path() + QLatin1Char('/');
    TituloPartida = QStringLiteral("Partida local");
    PartidaEnCurso = vb::True;
    for (int m = -1; m <= 5; ++m) {
      CodigoPartida = platform::now().addSecs(60 * m).toString(QStringLiteral("yyyyMMddHHmm"));
      GrabaPartida(CodigoPartida, vb::True);
      locales[CodigoPartida] = Contenido(CarpetaDatos + CodigoPartida + QStringLiteral(".ddt"));
      EXPECT_FALSE(locales[CodigoPartida].isEmpty());
    }
    CarpetaDatos = carpeta;
    TituloPartida = titulo;
    CodigoPartida = CodigoSinPartida;
    PartidaEnCurso = vb::False;
    return locales;
  }

  // The match played before network play, kept as the options window keeps
  // it for going back to it; memory is left with no match.
  void GuardaPartidaPrevia() {
    CodigoPartida = QStringLiteral("202612130945");
    PartidaEnCurso = vb::True;
    GrabaPartida(CodigoPartida);
    CodigoRestauracion = CodigoPartida;
    CodigoPartida = CodigoSinPartida;
    PartidaEnCurso = vb::False;
  }

  // Pepe plays Norte from a Cliente; both stop while this computer's user is
  // to play the third tile or later of the first hand. Whether they did.
  bool ParaLaPrimeraMano() {
    plan = {{QStringLiteral("Norte"), {}}};
    Lanza(0, "Pepe");
    bool parado = false;
    alEsperar = [&] {
      if (parado || NumeroMano != 1 || NumeroJugada < 3 || JugadorEnTurno != 4 || !EsperaJugadorLocal) return;
      parado = true;
      EXPECT_FALSE(clientes.back()->Espera(QStringLiteral("ESPERA|1|%1").arg(NumeroJugada)).isEmpty());
      for (vb::Integer k = 1; k <= 3; ++k) WSServidor(k).onClose = nullptr;
      for (auto& c : clientes) c->Mata();
      AbandonaPartida();
    };
    ConectaYJuega();
    alEsperar = nullptr;
    clientes.clear();
    CierraConexiones();
    return parado;
  }

  // The program's button-bar tail: the set-up, then the new match it asks
  // for; EnConexion, when given, is cleared once the set-up has returned.
  void ConectaYJuega(bool* EnConexion = nullptr) {
    ConectaJuegoRed();
    if (EnConexion) *EnConexion = false;
    if (ComenzarNuevaPartida) {
      ComenzarNuevaPartida = vb::False;
      EjecutaPartida(IniciaPartida);
    }
  }

  // The user at the table: reads the prompt's offer, steps its selector with
  // the mouse to the seat wanted and presses "Sí", or presses "No".
  void Mira() {
    if (ocupado) return;
    VentanaMesa& m = Mesa();
    if (!EsperaRespuestaEntrante || !m.Pic_Entrante.isVisible()) return;
    if (!anotada) {
      QStringList o;
      for (int k = 1; k <= 3; ++k)
        if (!TextosOpciones(36, k).isEmpty()) o << TextosOpciones(36, k);
      ofertas << o.join(QLatin1Char('|'));
      anotada = true;
    }
    const Respuesta r = plan.empty() ? Respuesta{} : plan.front();
    if (!r.asiento.isEmpty() && !TextosOpciones(36, PuestoEnLaMesa).startsWith(r.asiento)) {
      ClicEn(m.Pic_Selector(36), QPoint(18, 24));
      return;
    }
    if (!plan.empty()) plan.pop_front();
    anotada = false;
    ClicEn(r.asiento.isEmpty() ? m.Pic_No : m.Pic_Si, QPoint(24, 24));
    if (r.despues) QTimer::singleShot(50, &usuario, r.despues);
  }
  void ClicEn(QWidget& control, QPoint en) {
    QWidget* ventana = control.window();
    const QPoint p = control.mapTo(ventana, en);
    for (auto [tipo, boton, pulsados] : {std::tuple{QEvent::MouseMove, Qt::NoButton, Qt::MouseButtons{}},
                                        std::tuple{QEvent::MouseButtonPress, Qt::LeftButton, Qt::MouseButtons{Qt::LeftButton}},
                                        std::tuple{QEvent::MouseButtonRelease, Qt::LeftButton, Qt::MouseButtons{}}}) {
      QCoreApplication::postEvent(ventana->windowHandle(),
                                  new QMouseEvent(tipo, QPointF(p), QPointF(p), ventana->mapToGlobal(QPointF(p)), boton,
                                                  pulsados, Qt::NoModifier));
    }
    ocupado = true;
    QTimer::singleShot(30, &usuario, [this] { ocupado = false; });
  }

  Cliente& Lanza(int Datos, const char* Nombre, const QString& Respuestas = QString(), const QString& Previa = QString(),
                 const QString& Crudo = QString(), bool Nuevo = false, bool Personal = false,
                 const QString& Pierde = QString(), int Sostiene = 0, bool Detiene = false,
                 const QString& Reten = QString(), bool Sale = false, const QString& Papel = QString()) {
    clientes.push_back(std::make_unique<Cliente>(datos[Datos].path(), QString::fromLatin1(Nombre), Respuestas, Previa,
                                                 Crudo, Nuevo, Personal, Pierde, Sostiene, Detiene, Reten, Sale, Papel));
    return *clientes.back();
  }

  // The rules dialog opened by button 3 of the bar, Haz done in it by its
  // user, then its exit pressed; returns once it has closed.
  void EnNormas(const std::function<void(normas&)>& Haz) {
    ConectaHooksOpciones();
    QTimer mira;
    bool hecho = false;
    QObject::connect(&mira, &QTimer::timeout, [&] {
      normas* n = normas::Abierto();
      if (hecho || !n || !n->isVisible()) return;
      hecho = true;
      Haz(*n);
      prueba::Clic(n->Pic_BotSalir);
    });
    mira.start(20);
    prueba::Clic(Mesa().Pic_Boton(3));
    EXPECT_TRUE(hecho);
  }
  // The personalisation dialog opened by button 2 of the bar, Haz done in it
  // by its user, then its exit pressed (its offers answered by a Contestador
  // of the caller's); returns once the press has, and a set-up the exit
  // asked for is left as soon as it waits and Deja holds (or the deadline
  // has passed): nobody comes.
  void EnPersonal(const std::function<void(personal&)>& Haz, const std::function<bool()>& Deja = {}) {
    ConectaHooksOpciones();
    QTimer mira;
    bool hecho = false;
    QElapsedTimer desde;
    QObject::connect(&mira, &QTimer::timeout, [&] {
      personal* d = personal::Abierto();
      if (!hecho && d && d->isVisible()) {
        hecho = true;
        desde.start();
        Haz(*d);
        prueba::Clic(d->Pic_BotSalir);
        return;
      }
      if (hecho && d && d->isVisible() && desde.elapsed() > prueba::kPlazoMs) {
        ADD_FAILURE() << "the exit was refused";
        d->unload();
      }
      if (hecho && !d && EsperaConexiones && (!Deja || Deja() || desde.elapsed() > prueba::kPlazoMs))
        CierraConexiones();
    });
    mira.start(20);
    prueba::Clic(Mesa().Pic_Boton(2));
    EXPECT_TRUE(hecho);
  }
  // This computer's user types the target down to 5 in the rules dialog.
  void BajaLaMetaA5() {
    EnNormas([](normas& n) { TecleaEnSpin(n, 81, QStringLiteral("5")); });
    EXPECT_EQ(TantosDeLaPartida, 5);
  }
  // The Cliente of data folder Datos: its user goes on from where VR_CON_RETEN
  // held it, Etiqueta ("todo": from there and from wherever it is held later).
  void Sigue(int Datos, const QString& Etiqueta) {
    QFile f(datos[static_cast<size_t>(Datos)].path() + QStringLiteral("/sigue_") + Etiqueta);
    EXPECT_TRUE(f.exists() || f.open(QIODevice::WriteOnly));
  }
  // ... from right after each of its own plays before the one awaited here
  // now, at this computer's wait for that play.
  void SiguenSusJugadas(int Datos, Cliente& c) {
    for (const QString& l : c.Con(QStringLiteral("JUGADA_PROPIA|"))) {
      const QString etiqueta = l.section(QLatin1Char('|'), 1);
      const int mano = etiqueta.section(QLatin1Char('_'), 0, 0).toInt();
      const int jugada = etiqueta.section(QLatin1Char('_'), 1).toInt();
      if (mano < NumeroMano || (mano == NumeroMano && jugada < NumeroJugada)) Sigue(Datos, etiqueta);
    }
  }

  // This computer's user left network play mid-hand: Pepe's computer was
  // cut off, and both copies hold Que, the play Jugada, and stand past it.
  void AmbasCopiasPasan(Cliente& c, int Jugada, const char* Que) {
    EXPECT_EQ(JugarEnRed, vb::False);
    EXPECT_FALSE(c.Espera(QStringLiteral("CAJA|Juego en red|Se  ha  cortado")).isEmpty());
    const QString propia = LeeIdentidadPartida();
    ASSERT_TRUE(IdentidadDePartida(propia));
    EXPECT_EQ(IdentidadEn(datos[0]).left(17), propia.left(17)) << "both copies hold " << Que;
    EXPECT_GT(propia.mid(15, 2).toInt(), Jugada) << "this copy stands past " << Que;
  }

  // Pepe at Norte in a match to 5, held after each of his own plays.
  Cliente& PepeRetenido() {
    PepeAlNorteA5();
    respuestas = {true, false};  // the ended match: "Guardar"; then "Jugador desconectado": "Cancelar"
    HooksBotonera.MuestraPersonal = nullptr;
    return Lanza(0, "Pepe", {}, {}, {}, false, false, {}, 0, false, QStringLiteral("jugada"));
  }
  // The match played with Pepe held (PepeRetenido), each of his plays let go
  // as his turn comes round again, until this computer's user is to play in
  // a hand that decided the match: there Pepe's user, still held, leaves as
  // the files Como in his data folder say, Antes runs, and he goes on from
  // then on. Whether it came to that.
  bool PepeDejaAlDecidirse(Cliente& c, const QStringList& Como, const std::function<void()>& Antes) {
    bool pulsado = false;
    alEsperar = [&] {
      if (pulsado) return;
      if (EsperaJugadaRemota && JugadorEnTurno == 2) {
        SiguenSusJugadas(0, c);
        return;
      }
      if (!PartidaPorTerminar() || !EsperaJugadorLocal) return;
      pulsado = true;
      for (const QString& f : Como) {
        QFile pulsa(datos[0].path() + QLatin1Char('/') + f);
        EXPECT_TRUE(pulsa.open(QIODevice::WriteOnly));
      }
      Antes();
      Sigue(0, QStringLiteral("todo"));
    };
    {
      prueba::PlazoPartida plazo([] { return std::string("the match and Pepe's leave"); });
      ConectaYJuega();
    }
    alEsperar = nullptr;
    return pulsado;
  }

  // The Cliente of data folder Datos: its user leaves the end of hand Mano, where it was held.
  void Suelta(int Datos, int Mano) {
    QFile f(datos[static_cast<size_t>(Datos)].path() + QStringLiteral("/suelta%1").arg(Mano));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  }

  // At the Administrador's end of hand 1 its user tries the rules of the
  // count in the rules dialog, the Cliente of data folder 0 held at its own
  // end of that hand (sostiene) or gone on; both then play hand 2.
  void ReglasEntreDosJuegos(bool sostiene) {
    prueba::ReglasDeRed(500);  // no one hand ends the match
    ControlDelJuego(2) = 3;
    plan = {{QStringLiteral("Norte"), {}}};
    Cliente& c = Lanza(0, "Pepe", {}, {}, {}, false, false, {}, sostiene);
    prueba::Contestador contesta;
    bool probada = false, parada = false;
    alEsperar = [&] {
      if (!probada && NumeroMano == 1 && ManoFinalizada && !ManoEnCurso && EsperaJugadorLocal) {
        probada = true;
        EXPECT_FALSE(c.Espera(sostiene ? QStringLiteral("FIN_RETENIDO|1") : QStringLiteral("MANO|1|")).isEmpty());
        EnNormas([](normas& n) {
          for (const vb::Integer id : {10, 15, 16, 17}) prueba::Clic(n.Pic_Selector(id), QPoint(15, 20));
          prueba::Clic(n.Pic_Spin(81), QPoint(178, 20), true);
        });
        int rehusos = 0;
        for (const auto& k : contesta.cajas) rehusos += k.titulo == QStringLiteral("Selección improcedente");
        EXPECT_EQ(rehusos, 5);
        EXPECT_EQ(TantosDeLaPartida, 500);
        EXPECT_EQ(ModoDeJuego, 1);
        EXPECT_EQ(PuntosQueSeSuman, 1);
        EXPECT_EQ(ParejaQueSeAnotaLosTantos, 1);
        EXPECT_EQ(GanadorSiHayEmpate, 1);
        if (sostiene) Suelta(0, 1);
      }
      if (probada && !parada && NumeroMano == 2 && ManoEnCurso) {
        parada = true;
        EXPECT_FALSE(c.Espera(QStringLiteral("ESPERA|2|")).isEmpty()) << "the Cliente plays the next hand";
        EXPECT_EQ(c.Con(QStringLiteral("FIN|")), QStringList());
        EXPECT_EQ(c.Con(QStringLiteral("MANO|1|")), lineas.filter(QRegularExpression(QStringLiteral("^MANO\\|1\\|"))));
        for (vb::Integer k = 1; k <= 3; ++k) WSServidor(k).onClose = nullptr;
        c.Mata();
        AbandonaPartida();
      }
    };
    ConectaYJuega();
    EXPECT_TRUE(parada);
  }

  // Pepe plays Norte from the Cliente of data folder 0, whose user keeps a
  // window open at each of its waits for another computer's play until this
  // computer waits for Pepe's: the plays of a hand then wait in its queue
  // while this computer ends that hand and deals the next. At the first turn
  // of this computer's user with the Cliente still held in the hand before,
  // Haz is done there and the Cliente let go for good; Sigue is then asked
  // at every wait of this computer's. Whether Haz was done.
  bool ConUnaManoDetras(const std::function<void(Cliente&)>& Haz, const std::function<void(Cliente&)>& Sigue = {}) {
    // Deals where the second hand finds the Cliente a hand behind: no hands played for nothing.
    FijaSiembraRepartoParaPruebas([] { platform::seedRandom(7 + static_cast<std::uint32_t>(NumeroMano)); });
    ControlDelJuego(2) = 3;
    plan = {{QStringLiteral("Norte"), {}}};
    Cliente& c = Lanza(0, "Pepe", {}, {}, {}, false, false, {}, 0, true);
    const QString deten = datos[0].path() + QStringLiteral("/deten");
    const auto detiene = [&](bool si) {
      QFile f(deten);
      if (si && !f.exists()) EXPECT_TRUE(f.open(QIODevice::WriteOnly));
      if (!si && f.exists()) EXPECT_TRUE(f.remove());
    };
    // Where the Cliente stands as to hand Mano: "detenida" in it, "pasada" past its end, or not told yet.
    const auto donde = [&](int Mano) -> QString {
      if (!c.Con(QStringLiteral("MANO|%1|").arg(Mano)).isEmpty()) return QStringLiteral("pasada");
      for (auto l = c.lineas.crbegin(); l != c.lineas.crend(); ++l) {
        if (l->startsWith(QStringLiteral("SIGUE|"))) return {};
        if (l->startsWith(QStringLiteral("DETENIDA|"))) {
          return l->section(QLatin1Char('|'), 1, 1).toInt() == Mano ? QStringLiteral("detenida") : QString();
        }
      }
      return {};
    };
    bool hecho = false;
    QElapsedTimer reloj;
    reloj.start();
    bool parado = false;
    alEsperar = [&] {
      if (parado) return;
      if (reloj.elapsed() > 4 * prueba::kPlazoMs) {
        ADD_FAILURE() << (hecho ? "the match did not end" : "no hand found the Cliente a hand behind");
        parado = true;
        detiene(false);
        for (vb::Integer k = 1; k <= 3; ++k) WSServidor(k).onClose = nullptr;
        c.Mata();
        AbandonaPartida();
        return;
      }
      if (hecho) {
        if (Sigue) Sigue(c);
        return;
      }
      // Pepe's play is needed: it plays on.
      if (EsperaJugadaRemota && JugadorEnTurno == 2) {
        detiene(false);
        return;
      }
      if (NumeroMano >= 2 && ManoEnCurso && JugadorEnTurno == 4 && EsperaJugadorLocal) {
        const int previa = NumeroMano - 1;
        QString d;
        EXPECT_TRUE(prueba::Hasta([&] { return !(d = donde(previa)).isEmpty(); }));
        if (d == QStringLiteral("detenida")) {
          hecho = true;
          Haz(c);
          detiene(false);
          return;
        }
      }
      detiene(true);
    };
    // Once Pepe's play is laid here, his computer is held again at its next
    // wait for another's play: the rest of the hand waits in its queue,
    // whether or not this computer's user has a turn before the hand ends.
    const auto muestra = Hooks.MuestraJugada;
    Hooks.MuestraJugada = [&, muestra](const Movimiento& M) {
      platform::fire(muestra, M);
      if (!hecho && !parado && M.Jugador == 2) detiene(true);
    };
    ConectaYJuega();
    Hooks.MuestraJugada = muestra;
    detiene(false);
    return hecho;
  }

  // Every computer stopped and started again, network play on here.
  void EmpiezanDeNuevo() {
    clientes.clear();
    CierraConexiones();
    alEsperar = nullptr;
    lineas.clear();
    cajas.clear();
    JugarEnRed = vb::True;
  }

  // A match to 5 points, a hand or two, a tie scoring too, with Pepe's
  // remote seat at Norte.
  void PepeAlNorteA5() {
    prueba::ReglasDeRed(5);
    GanadorSiHayEmpate = 2;
    ControlDelJuego(2) = 3;
    plan = {{QStringLiteral("Norte"), {}}};
  }

  // A match of three seats, Pepe at Norte, to 5 points: seven tiles each,
  // seven in the boneyard and none to draw.
  void TresPuestos() {
    PepeAlNorteA5();
    EstadoDelJugador(3) = 2;
    NumeroJugadores = 3;
    ModoDeJuego = 2;
    RemanentesEnMonton = 7;
    FijaLimitesParametros();
  }

  // The match of TresPuestos, Codigo here, ended alike on the Cliente c and
  // here, and both archives keep the seven tiles a seat it was dealt.
  void TerminadaIgualConSiete(Cliente& c, const QString& Codigo) {
    Coinciden(c);
    EXPECT_EQ(c.Con(QStringLiteral("TANTEO|")), lineas.filter(QRegularExpression(QStringLiteral("^TANTEO\\|"))));
    const int columna = AjusteDeControl(82)->cabecera.columna;
    const auto fichas = [columna](const QString& Carpeta, const QString& Codigo) {
      return Contenido(Carpeta + QLatin1Char('/') + Codigo + QStringLiteral(".ddt")).mid(columna - 1, 2);
    };
    EXPECT_EQ(fichas(dir.path(), Codigo), QByteArray("07"));
    EXPECT_EQ(fichas(datos[0].path(), c.Con(QStringLiteral("FIN|")).value(0).section(QLatin1Char('|'), 1, 1)),
              QByteArray("07"));
  }

  // Pepe, who left a match in play at identity Propia, joins the next set-up
  // with Norte: the match is taken up with no question, played to its end
  // alike on both computers, and ends under its own code.
  void TomadaYTerminadaBajoSuCodigo(const QString& Propia) {
    EmpiezanDeNuevo();
    ControlDelJuego(2) = 3;
    plan = {{QStringLiteral("Norte"), {}}};
    respuestas = {true, true};  // "Continuar partida anterior"; the ended match: "Guardar"
    Cliente& otra = Lanza(0, "Pepe");
    {
      prueba::PlazoPartida plazo([] { return std::string("the match taken up"); });
      ConectaYJuega();
    }
    EXPECT_EQ(cajas.filter(QStringLiteral("No se puede continuar")), QStringList());
    EXPECT_EQ(cajas.filter(QStringLiteral("Continuar partida anterior|")).size(), 1) << cajas.join('\n').toStdString();
    Coinciden(otra);
    const QStringList fin = lineas.filter(QStringLiteral("FIN|"));
    ASSERT_EQ(fin.size(), 1) << lineas.join('\n').toStdString();
    EXPECT_EQ(fin[0].section(QLatin1Char('|'), 1, 1), Propia.left(12));
  }

  // Every finished hand and the end agree with the Administrador's.
  void Coinciden(Cliente& c) {
    EXPECT_FALSE(c.Espera(QStringLiteral("FIN|")).isEmpty());
    EXPECT_EQ(c.Con(QStringLiteral("MANO|")), lineas.filter(QRegularExpression(QStringLiteral("^MANO\\|"))));
    EXPECT_EQ(c.Con(QStringLiteral("CAJA|Error")), QStringList());
  }

  prueba::PuertoReservado puerto;
  QTemporaryDir dir;
  std::array<QTemporaryDir, 3> datos;
  QStringList lineas, cajas, ofertas;
  std::deque<bool> respuestas;
  std::deque<Respuesta> plan;
  std::function<void()> alEsperar;
  bool pulsaContinuar = false;  // the user ends a wait with "Continuar" only by pressing it
  std::vector<std::unique_ptr<Cliente>> clientes;
  QTimer usuario;
  bool ocupado = false, anotada = false;
};

TEST_F(Conexion, ClientesAreAdmittedThroughThePromptARefusedOneGetsItsMatchBackAndTheNewMatchIsPlayedByAll) {
  ControlDelJuego(1) = ControlDelJuego(3) = 3;
  Cliente* rechazado = nullptr;
  plan = {{QStringLiteral("Este"), [&] { rechazado = &Lanza(1, "Quique", {}, QStringLiteral("200501021530")); }},
          {QString(), [&] { Lanza(2, "Rosa"); }},
          {QStringLiteral("Oeste"), {}}};
  Cliente& pepe = Lanza(0, "Pepe");
  ConectaYJuega();

  // The offer narrows as seats fill; the refusal left Oeste free.
  EXPECT_EQ(ofertas, (QStringList{"Oeste (Ana)|Este (Carmen)", "Oeste (Ana)", "Oeste (Ana)"}));
  const QStringList informes = cajas.filter(QRegularExpression(QStringLiteral("^Juego en red\\|La conexión desde 127\\.0\\.0\\.1:")));
  ASSERT_EQ(informes.size(), 3) << cajas.join('\n').toStdString();
  EXPECT_TRUE(informes[0].endsWith(QStringLiteral(" se ha asignado al jugador Este (Carmen)"))) << informes[0].toStdString();
  EXPECT_TRUE(informes[1].endsWith(QStringLiteral(" ha sido rechazada."))) << informes[1].toStdString();
  EXPECT_TRUE(informes[2].endsWith(QStringLiteral(" se ha asignado al jugador Oeste (Ana)"))) << informes[2].toStdString();
  EXPECT_TRUE(cajas.filter(QStringLiteral("Continuar partida anterior")).isEmpty()) << "no work file, no offer";
  EXPECT_TRUE(Mesa().Pic_Boton(10).visible()) << "the chat button shows in network play";

  // The refused Cliente is told so and takes up the match it had before.
  ASSERT_NE(rechazado, nullptr);
  EXPECT_EQ(rechazado->Espera(QStringLiteral("REANUDA|")), QStringLiteral("REANUDA|200501021530"));
  EXPECT_EQ(rechazado->Con(QStringLiteral("CAJA|")),
            QStringList{QStringLiteral("CAJA|Juego en red|El Administrador de la partida ha rechazado su solicitud de "
                                       "conexión.  Puede  volver  a intentarlo nuevamente.")});

  // The two admitted ones played the same match to its end.
  Cliente& rosa = *clientes.back();
  EXPECT_EQ(pepe.Espera(QStringLiteral("PREPARADO|")).left(15), QStringLiteral("PREPARADO|1|1|3"));
  EXPECT_EQ(rosa.Espera(QStringLiteral("PREPARADO|")).left(15), QStringLiteral("PREPARADO|1|1|1"));
  ASSERT_FALSE(lineas.filter(QStringLiteral("FIN|")).isEmpty());
  Coinciden(pepe);
  Coinciden(rosa);
}

TEST_F(Conexion, AMatchStoppedMidHandIsResumedFromEveryComputersWorkFile) {
  ControlDelJuego(1) = ControlDelJuego(3) = 3;
  plan = {{QStringLiteral("Oeste"), [&] { Lanza(1, "Quique"); }}, {QStringLiteral("Este"), {}}};
  Lanza(0, "Pepe");
  // Everything stops while this computer's user is to play the fifth tile or later of the first hand.
  int parada = 0;
  alEsperar = [&] {
    if (parada || NumeroMano != 1 || NumeroJugada < 5 || JugadorEnTurno != 4 || !EsperaJugadorLocal) return;
    parada = NumeroJugada;
    const QString espera = QStringLiteral("ESPERA|1|%1").arg(parada);
    for (auto& c : clientes) EXPECT_FALSE(c->Espera(espera).isEmpty()) << espera.toStdString();
    for (vb::Integer k = 1; k <= 3; ++k) WSServidor(k).onClose = nullptr;
    for (auto& c : clientes) c->Mata();
    AbandonaPartida();
  };
  ConectaYJuega();
  ASSERT_GE(parada, 5);
  const QString codigo = CodigoPartida;

  // Started again, every identity matches: the user takes up the match.
  EmpiezanDeNuevo();
  plan = {{QStringLiteral("Oeste"), [&] { Lanza(1, "Quique"); }}, {QStringLiteral("Este"), {}}};
  Cliente& pepe = Lanza(0, "Pepe");
  ConectaYJuega();
  Cliente& quique = *clientes.back();
  EXPECT_EQ(cajas.filter(QStringLiteral("Continuar partida anterior|")).size(), 1) << cajas.join('\n').toStdString();
  for (Cliente* c : {&pepe, &quique}) {
    // Resumed, not new: the set-up ran the match itself and asked for no new one.
    EXPECT_TRUE(c->Espera(QStringLiteral("PREPARADO|")).startsWith(QStringLiteral("PREPARADO|1|0|")));
    Coinciden(*c);
  }
  ASSERT_FALSE(lineas.isEmpty());
  EXPECT_TRUE(lineas.first().startsWith(QStringLiteral("MANO|1|"))) << lineas.first().toStdString();
  EXPECT_EQ(lineas.last().section(QLatin1Char('|'), 1, 1), codigo);
}

// The Administrador's user steps "Turno de salida" in the rules dialog while
// holding its own turn of the second hand: before anyone plays again, the
// work file of each computer holds the new rule, at the same play as before.
// Every computer stopped there takes the match up with the rule, and one
// accepted after that reaches the Cliente's work file under the same code.
TEST_F(Conexion, ARuleAcceptedMidMatchIsInEveryWorkFileBeforeTheNextPlayAndIsTakenUpWithTheMatch) {
  prueba::ReglasDeRed(500);  // no one hand ends the match
  ControlDelJuego(2) = 3;
  ConectaHooksOpciones();
  const int columna = AjusteDeControl(19)->cabecera.columna;
  // "Turno de salida" as the header of a computer's work file holds it.
  const auto turnoEn = [columna](const QTemporaryDir& d) {
    QFile f(d.path() + QStringLiteral("/888888888888.ddt"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray cabecera = f.read(columna);
    return cabecera.size() == columna ? cabecera.at(columna - 1) - '0' : -1;
  };
  struct Vista {
    QString propia, suya, propiaTras, suyaTras;  // identities before the dialog and once it has gone
    int turnoPropio = -1, turnoSuyo = -1;
    vb::Integer jugada = 0, jugadaTras = 0;
  };
  // The match played (or taken up) until this computer's user is to play the
  // third tile or later of a hand past the first; there the rule is stepped
  // Pasos times up to Nuevo, and once the Cliente's file has it, everything stops.
  const auto sesion = [&](int Pasos, int Nuevo) {
    Vista v;
    bool cerrado = false;
    QTimer mano;
    QObject::connect(&mano, &QTimer::timeout, [&] {
      normas* n = normas::Abierto();
      if (!n || !n->isVisible()) return;
      mano.stop();
      for (int k = 0; k < Pasos; ++k) prueba::Clic(n->Pic_Selector(19), QPoint(15, 20));
      prueba::Clic(n->Pic_BotSalir);
      cerrado = true;
    });
    enum { Juega, Dialogo, Parado } fase = Juega;
    QElapsedTimer desde;
    alEsperar = [&] {
      if (fase == Juega) {
        if (NumeroMano < 2 || NumeroJugada < 3 || JugadorEnTurno != 4 || !EsperaJugadorLocal) return;
        // The Cliente waits for this play: it has saved this turn too.
        EXPECT_FALSE(clientes.back()->Espera(QStringLiteral("ESPERA|%1|%2").arg(NumeroMano).arg(NumeroJugada)).isEmpty());
        pulsaContinuar = true;  // the user holds the turn
        v.jugada = NumeroJugada;
        v.propia = IdentidadEn(dir);
        v.suya = IdentidadEn(datos[0]);
        fase = Dialogo;
        desde.start();
        mano.start(20);
        ClicEn(Mesa().Pic_Boton(3), QPoint(20, 20));
        return;
      }
      if (fase != Dialogo) return;
      const bool plazo = desde.elapsed() > prueba::kPlazoMs;
      if (!plazo && (!cerrado || turnoEn(datos[0]) != Nuevo)) return;
      EXPECT_FALSE(plazo) << (cerrado ? "the Cliente's work file never had the rule" : "the dialog never closed");
      fase = Parado;
      v.turnoPropio = turnoEn(dir);
      v.turnoSuyo = turnoEn(datos[0]);
      v.propiaTras = IdentidadEn(dir);
      v.suyaTras = IdentidadEn(datos[0]);
      v.jugadaTras = NumeroJugada;
      for (vb::Integer k = 1; k <= 3; ++k) WSServidor(k).onClose = nullptr;
      for (auto& c : clientes) c->Mata();
      AbandonaPartida();
    };
    ConectaYJuega();
    mano.stop();
    alEsperar = nullptr;
    pulsaContinuar = false;
    EXPECT_EQ(fase, Parado);
    EXPECT_EQ(TurnoDeSalida, Nuevo);
    EXPECT_EQ(v.turnoPropio, Nuevo);
    EXPECT_EQ(v.turnoSuyo, Nuevo);
    // Nothing was played meanwhile, and each file stands at the play it stood at.
    EXPECT_EQ(v.jugadaTras, v.jugada);
    EXPECT_EQ(v.propiaTras, v.propia);
    EXPECT_EQ(v.suyaTras, v.suya);
    EXPECT_EQ(v.suya.left(17), v.propia.left(17));
    CierraConexiones();
  };

  plan = {{QStringLiteral("Norte"), {}}};
  Lanza(0, "Pepe");
  sesion(2, 3);  // "Turno rotatorio" to "Jugador ganador"
  if (HasFailure()) return;

  // Started again with the rule forgotten here: every computer takes it up from its work file.
  clientes.clear();
  TurnoDeSalida = 1;
  lineas.clear();
  cajas.clear();
  JugarEnRed = vb::True;
  int tomado = -1;
  const auto dibuja = Hooks.DibujaDatosPartida;
  Hooks.DibujaDatosPartida = [&, dibuja] {
    if (tomado < 0) tomado = TurnoDeSalida;
    dibuja();
  };
  plan = {{QStringLiteral("Norte"), {}}};
  Cliente& pepe = Lanza(0, "Pepe");
  sesion(1, 4);  // then "Pareja ganadora"
  EXPECT_EQ(cajas.filter(QStringLiteral("Continuar partida anterior|")).size(), 1) << cajas.join('\n').toStdString();
  EXPECT_EQ(tomado, 3);
  EXPECT_EQ(pepe.Con(QStringLiteral("TURNO|")).value(0), QStringLiteral("TURNO|3"));
}

// Every computer stops once the first hand is over: the Administrador with
// its "Continuar" showing, each Cliente past it, waiting for the next deal.
// Taken up again, every computer starts past that hand, counted as it was,
// and nothing of it is played again.
TEST_F(Conexion, AMatchStoppedAtTheEndOfAHandIsTakenUpPastThatHandCountedAlikeEverywhere) {
  prueba::ReglasDeRed(500);  // no one hand ends the match
  ControlDelJuego(1) = ControlDelJuego(3) = 3;
  plan = {{QStringLiteral("Oeste"), [&] { Lanza(1, "Quique"); }}, {QStringLiteral("Este"), {}}};
  Lanza(0, "Pepe");
  QString resumen;  // the first hand as this computer counted it
  alEsperar = [&] {
    if (!resumen.isEmpty() || NumeroMano != 1 || ManoEnCurso || !ManoFinalizada || !EsperaJugadorLocal) return;
    resumen = ResumenDeMano();
    for (auto& c : clientes) EXPECT_FALSE(c->Espera(QStringLiteral("MANO|1|")).isEmpty());
    for (vb::Integer k = 1; k <= 3; ++k) WSServidor(k).onClose = nullptr;
    for (auto& c : clientes) c->Mata();
    AbandonaPartida();
  };
  ConectaYJuega();
  ASSERT_FALSE(resumen.isEmpty());
  for (auto& c : clientes) EXPECT_EQ(c->Con(QStringLiteral("MANO|1|")).value(0), resumen);
  clientes.clear();
  CierraConexiones();

  // Started again, until the next hand is under way here.
  lineas.clear();
  cajas.clear();
  QString cargada;
  bool repetida = false;
  const auto graba = Hooks.GrabaPartida;
  Hooks.GrabaPartida = [&, graba](const QString& c, vb::Boolean solo) {
    // A turn of the first hand played again saves the work file mid-hand.
    if (c == QStringLiteral("888888888888") && ManoEnCurso && NumeroMano == 1) repetida = true;
    graba(c, solo);
  };
  const auto dibuja = Hooks.DibujaDatosPartida;
  Hooks.DibujaDatosPartida = [&, dibuja] {
    if (cargada.isEmpty()) cargada = ManoCargada();
    dibuja();
  };
  bool parada = false;
  alEsperar = [&] {
    if (parada || NumeroMano != 2) return;
    parada = true;
    for (auto& c : clientes) EXPECT_FALSE(c->Espera(QStringLiteral("MANO|1|")).isEmpty());
    for (vb::Integer k = 1; k <= 3; ++k) WSServidor(k).onClose = nullptr;
    for (auto& c : clientes) c->Mata();
    AbandonaPartida();
  };
  JugarEnRed = vb::True;
  plan = {{QStringLiteral("Oeste"), [&] { Lanza(1, "Quique"); }}, {QStringLiteral("Este"), {}}};
  Lanza(0, "Pepe");
  ConectaYJuega();
  ASSERT_TRUE(parada);
  EXPECT_EQ(cajas.filter(QStringLiteral("Continuar partida anterior|")).size(), 1) << cajas.join('\n').toStdString();
  // The hand's points, the sixth field of its line.
  const QString esperada = QStringLiteral("DATOS|1|0|") + resumen.section(QLatin1Char('|'), 5, 5);
  EXPECT_EQ(cargada, esperada);
  EXPECT_FALSE(repetida);
  EXPECT_EQ(lineas.filter(QRegularExpression(QStringLiteral("^MANO\\|"))).value(0), resumen);
  ASSERT_EQ(clientes.size(), 2u);
  for (auto& c : clientes) {
    EXPECT_EQ(c->Con(QStringLiteral("DATOS|")).value(0), esperada);
    EXPECT_EQ(c->Con(QStringLiteral("MANO|")).value(0), resumen);
    EXPECT_EQ(c->Con(QStringLiteral("ESPERA|1|")), QStringList()) << "no play of the first hand is awaited again";
    EXPECT_EQ(c->Con(QStringLiteral("CAJA|Error")), QStringList());
  }
}

// A match stopped in its first hand has no file of its own yet; a local
// match then saved under its code on both computers (as an older build did)
// is kept byte for byte when the two take the network match up: each user is
// told once, the Administrador's hands go to the work file alone (the
// Cliente takes its new code as it takes the match up), and the ended match
// is archived whole under a new code of each computer's. When the Cliente is
// lost and the match goes on here, it takes its new code there and then.
TEST_F(Conexion, AResumedMatchWhoseCodeALocalFileHoldsLeavesThatFileAndIsArchivedUnderANewCode) {
  const QString aviso = QStringLiteral(
      "Grabación de la partida en red|El fichero de la partida %1.ddt guarda otra partida de este ordenador y se "
      "deja como está.\r\n\r\nEsta partida en red se guarda en su fichero de trabajo, desde el que se puede reanudar, "
      "y se archivará con otro código.");
  for (const bool pierde : {false, true}) {
    SCOPED_TRACE(pierde ? "the Cliente lost" : "played by both");
    ControlDelJuego(2) = 3;
    JugarEnRed = vb::True;
    ASSERT_TRUE(ParaLaPrimeraMano());
    const QString codigo = CodigoPartida;
    const QString nombre = QStringLiteral("/") + codigo + QStringLiteral(".ddt");
    const std::array<QString, 2> carpetas{dir.path(), datos[0].path()};
    for (const QString& c : carpetas) ASSERT_FALSE(QFile::exists(c + nombre));
    // The local match: another deal (seats 1 and 3 dealt each other's first
    // tile), its first hand under way. Written as in network play, so that
    // nothing of it reaches this match's work file, as a save of the match
    // played on here would.
    const auto cruza = [] {
      for (int k = 1; k <= 3; ++k) std::swap(Manos(1, 1, k), Manos(3, 1, k));
    };
    cruza();
    JugarEnRed = vb::True;
    GrabaPartida(codigo);
    cruza();
    const QByteArray local = Contenido(dir.path() + nombre);
    ASSERT_FALSE(local.isEmpty());
    ASSERT_TRUE(QFile::copy(dir.path() + nombre, datos[0].path() + nombre));

    lineas.clear();
    cajas.clear();
    plan = {{QStringLiteral("Norte"), {}}};
    Cliente& pepe = Lanza(0, "Pepe");
    if (pierde) {
      // "Continuar partida anterior": Aceptar; "Jugador desconectado": Cancelar.
      respuestas = {true, false};
      alEsperar = [&] {
        if (JugarEnRed && JugadorEnTurno == 4 && EsperaJugadorLocal) pepe.Mata();
      };
    }
    ConectaYJuega();
    alEsperar = nullptr;
    EXPECT_EQ(cajas.filter(QStringLiteral("Continuar partida anterior|")).size(), 1) << cajas.join('\n').toStdString();
    EXPECT_EQ(cajas.filter(QStringLiteral("Grabación de la partida en red|")), QStringList{aviso.arg(codigo)});
    const QStringList fin = lineas.filter(QStringLiteral("FIN|"));
    ASSERT_EQ(fin.size(), 1) << lineas.join('\n').toStdString();
    const QString archivada = fin[0].section(QLatin1Char('|'), 1, 1);
    EXPECT_EQ(cajas.filter(QStringLiteral("Guardar los datos de la partida|")).value(0).count(FormateaFecha(archivada)), 1);
    std::vector<std::pair<QString, QString>> copias{{carpetas[0], archivada}};
    if (pierde) {
      EXPECT_EQ(cajas.filter(QStringLiteral("Jugador desconectado|")).size(), 1);
      EXPECT_FALSE(JugarEnRed);
    } else {
      const QString finPepe = pepe.Espera(QStringLiteral("FIN|"));
      EXPECT_EQ(pepe.Con(QStringLiteral("CAJA|Grabación de la partida en red|")),
                QStringList{QStringLiteral("CAJA|") + Escapa(aviso.arg(codigo))});
      EXPECT_EQ(pepe.Con(QStringLiteral("CAJA|Error")), QStringList());
      copias.emplace_back(carpetas[1], finPepe.section(QLatin1Char('|'), 1, 1));
    }
    for (const auto& [carpeta, nueva] : copias) {
      SCOPED_TRACE(carpeta.toStdString());
      EXPECT_EQ(Contenido(carpeta + nombre), local);
      // The ended match, whole, under its new code: the header and every hand played.
      ASSERT_TRUE(EsCodigoFecha(nueva)) << nueva.toStdString();
      EXPECT_NE(nueva, codigo);
      const QByteArray archivo = Contenido(carpeta + QLatin1Char('/') + nueva + QStringLiteral(".ddt"));
      ASSERT_GE(archivo.size(), 2 * 3730);
      EXPECT_EQ(archivo.left(12), nueva.toLatin1());
      const int manos = archivo.mid(192, 3).toInt();
      EXPECT_GE(manos, 1);
      EXPECT_EQ(archivo.size(), (manos + 1) * 3730);
      EXPECT_FALSE(archivo.mid(197, 12).trimmed().isEmpty()) << "the end's date";
    }
    clientes.clear();
    CierraConexiones();
    if (HasFailure()) return;
  }
}

// A Cliente that keeps a local match under the network match's code keeps
// the network match under a code of its own, but its work file names the
// match as the Administrador's does: stopped mid-hand, the two take it up
// together. The local match stays byte for byte; the ended match is archived
// whole under a code of the Cliente's own.
TEST_F(Conexion, AClienteWhoseLocalMatchHasTheNetworkMatchsCodeTakesItUpWithTheOthers) {
  const std::map<QString, QByteArray> locales = PartidasLocalesDelCliente();

  ControlDelJuego(2) = 3;
  ASSERT_TRUE(ParaLaPrimeraMano());
  const QString codigo = CodigoPartida;
  ASSERT_EQ(locales.count(codigo), 1u) << codigo.toStdString();
  EXPECT_EQ(IdentidadEn(datos[0]).left(17), LeeIdentidadPartida().left(17));

  lineas.clear();
  cajas.clear();
  JugarEnRed = vb::True;
  plan = {{QStringLiteral("Norte"), {}}};
  Cliente& pepe = Lanza(0, "Pepe");
  ConectaYJuega();
  EXPECT_EQ(cajas.filter(QStringLiteral("No se puede continuar")), QStringList());
  EXPECT_EQ(cajas.filter(QStringLiteral("Continuar partida anterior|")).size(), 1) << cajas.join('\n').toStdString();
  EXPECT_TRUE(pepe.Espera(QStringLiteral("PREPARADO|")).startsWith(QStringLiteral("PREPARADO|1|0|")));
  const QString finPepe = pepe.Espera(QStringLiteral("FIN|"));
  ASSERT_FALSE(finPepe.isEmpty());
  EXPECT_EQ(pepe.Con(QStringLiteral("CAJA|Error")), QStringList());
  ASSERT_EQ(lineas.filter(QStringLiteral("FIN|")).size(), 1) << lineas.join('\n').toStdString();
  EXPECT_EQ(lineas.filter(QStringLiteral("FIN|"))[0].section(QLatin1Char('|'), 1, 1), codigo);
  for (const auto& [c, bytes] : locales)
    EXPECT_EQ(Contenido(datos[0].path() + QLatin1Char('/') + c + QStringLiteral(".ddt")), bytes) << c.toStdString();
  // The same match on both computers: as many hands, each of a whole record.
  const QString archivada = finPepe.section(QLatin1Char('|'), 1, 1);
  ASSERT_TRUE(EsCodigoFecha(archivada)) << archivada.toStdString();
  EXPECT_EQ(locales.count(archivada), 0u);
  const QByteArray suya = Contenido(datos[0].path() + QLatin1Char('/') + archivada + QStringLiteral(".ddt"));
  const QByteArray propia = Contenido(dir.path() + QLatin1Char('/') + codigo + QStringLiteral(".ddt"));
  ASSERT_GE(propia.size(), 2 * 3730);
  EXPECT_EQ(suya.left(12), archivada.toLatin1());
  EXPECT_EQ(suya.mid(192, 3), propia.mid(192, 3));
  EXPECT_EQ(suya.size(), propia.size());
}

// The same Cliente, started again between the stop and the resume, has
// forgotten the code it kept the network match under. It says once, as the
// match is taken up, that it keeps the match under a code of its own, and
// never again at a hand's end, where the other computers would wait on it;
// every hand played from then on goes to that code's file, and the local
// match stays byte for byte.
TEST_F(Conexion, AClienteStartedAgainBeforeTheResumeSaysOnceAsItTakesTheMatchUpThatItKeepsItUnderACodeOfItsOwn) {
  std::map<QString, QByteArray> locales = PartidasLocalesDelCliente();
  prueba::ReglasDeRed(500);  // no one hand ends the match
  ControlDelJuego(2) = 3;
  ASSERT_TRUE(ParaLaPrimeraMano());
  const QString codigo = CodigoPartida;
  ASSERT_EQ(locales.count(codigo), 1u) << codigo.toStdString();

  // Taken up by both, and played until the fifth hand is dealt.
  lineas.clear();
  cajas.clear();
  JugarEnRed = vb::True;
  plan = {{QStringLiteral("Norte"), {}}};
  Cliente& pepe = Lanza(0, "Pepe");
  bool parada = false;
  alEsperar = [&] {
    if (parada || NumeroMano != 5) return;
    parada = true;
    EXPECT_FALSE(pepe.Espera(QStringLiteral("ESPERA|5|")).isEmpty());
    WSServidor(2).onClose = nullptr;
    pepe.Mata();
    AbandonaPartida();
  };
  ConectaYJuega();
  alEsperar = nullptr;
  ASSERT_TRUE(parada);
  EXPECT_EQ(cajas.filter(QStringLiteral("Continuar partida anterior|")).size(), 1) << cajas.join('\n').toStdString();
  const QStringList suyas = pepe.Con(QStringLiteral("CAJA|Grabación de la partida en red|"));
  const QString aviso = QStringLiteral(
      "CAJA|Grabación de la partida en red|El fichero de la partida %1.ddt guarda otra partida de este ordenador y "
      "se deja como está.\\n\\nEsta partida en red se guarda en su fichero de trabajo, desde el que se puede "
      "reanudar, y se archivará con otro código.").arg(codigo);
  EXPECT_EQ(suyas, QStringList{aviso});
  // Said before the match taken up was drawn, so before any hand's end.
  const auto donde = [&](const QString& Prefijo) {
    for (int i = 0; i < pepe.lineas.size(); ++i)
      if (pepe.lineas[i].startsWith(Prefijo)) return i;
    return -1;
  };
  EXPECT_GE(donde(QStringLiteral("CAJA|Grabación")), 0);
  EXPECT_LT(donde(QStringLiteral("CAJA|Grabación")), donde(QStringLiteral("DATOS|")));
  EXPECT_EQ(pepe.Con(QStringLiteral("MANO|")), lineas.filter(QRegularExpression(QStringLiteral("^MANO\\|"))));
  // The local matches as they were; the network match, every hand ended, under a code of the Cliente's own.
  QStringList propias;
  for (const QString& f : QDir(datos[0].path()).entryList({QStringLiteral("*.ddt")}, QDir::Files)) {
    const QString c = f.left(12);
    if (locales.count(c)) {
      EXPECT_EQ(Contenido(datos[0].path() + QLatin1Char('/') + f), locales[c]) << c.toStdString();
    } else if (c != QStringLiteral("888888888888")) {
      propias << c;
    }
  }
  ASSERT_EQ(propias.size(), 1) << propias.join(' ').toStdString();
  const QByteArray suya = Contenido(datos[0].path() + QLatin1Char('/') + propias[0] + QStringLiteral(".ddt"));
  const QByteArray propia = Contenido(dir.path() + QLatin1Char('/') + codigo + QStringLiteral(".ddt"));
  EXPECT_EQ(suya.left(12), propias[0].toLatin1());
  EXPECT_EQ(suya.mid(192, 3), QByteArray("004"));
  EXPECT_EQ(suya.mid(192, 3), propia.mid(192, 3));
  EXPECT_EQ(suya.size(), propia.size());
}

// The same restarted Cliente loses the Administrador while it says so, and
// its user answers "Aceptar" to connect again: the match it was taking up is
// a lost network match from the moment it was read. The personalisation
// dialog opens with that match where it was lost, and nothing of it is
// played or written there: every file of the Cliente stays byte for byte and
// none is added (but the match it played before network play, taken up then,
// and the options kept by the dialog's exit, which name no match).
TEST_F(Conexion, AClienteLosingTheAdministradorWhileItSaysItKeepsTheMatchUnderACodeOfItsOwnWritesNothingOfIt) {
  const std::map<QString, QByteArray> locales = PartidasLocalesDelCliente();
  ControlDelJuego(2) = 3;
  ASSERT_TRUE(ParaLaPrimeraMano());
  ASSERT_EQ(locales.count(CodigoPartida), 1u) << CodigoPartida.toStdString();
  const auto ficheros = [this] {
    std::map<QString, QByteArray> f;
    for (const QString& n : QDir(datos[0].path()).entryList(QDir::Files | QDir::Hidden))
      f[n] = Contenido(datos[0].path() + QLatin1Char('/') + n);
    return f;
  };
  std::map<QString, QByteArray> antes = ficheros();
  ASSERT_EQ(antes.count(QStringLiteral("888888888888.ddt")), 1u);

  lineas.clear();
  cajas.clear();
  JugarEnRed = vb::True;
  respuestas = {true};  // "Continuar partida anterior"
  plan = {{QStringLiteral("Norte"), {}}};
  // "Se ha cortado…": Aceptar; "Restaurar situación anterior": Aceptar.
  const QString previa = QStringLiteral("200601021530");
  Cliente& pepe = Lanza(0, "Pepe", QStringLiteral("AA"), previa, {}, false, false, QStringLiteral("grabacion"));
  bool cortado = false;
  CortaCuando(cortado, [&pepe] { return !pepe.Con(QStringLiteral("RETENIDA|")).isEmpty(); });
  // This computer's user holds the turn the match is taken up at: nothing is
  // played here before it goes, however soon the Cliente comes to say so.
  pulsaContinuar = true;
  {
    prueba::PlazoPartida plazo([] { return std::string("the resume"); });
    ConectaYJuega();
    plazo.Para();
  }
  alEsperar = nullptr;
  ASSERT_TRUE(cortado);
  EXPECT_EQ(pepe.Espera(QStringLiteral("REANUDA|")), QStringLiteral("REANUDA|") + previa)
      << pepe.lineas.join('\n').toStdString();
  EXPECT_EQ(pepe.Con(QStringLiteral("CAJA|Grabación de la partida en red|")).size(), 1);
  const QString perdida = pepe.Con(QStringLiteral("PERDIDA|")).value(0);
  ASSERT_EQ(perdida.section(QLatin1Char('|'), 1, 1), QStringLiteral("caja")) << pepe.lineas.join('\n').toStdString();
  EXPECT_EQ(pepe.Con(QStringLiteral("ABRE|")), QStringList{QStringLiteral("ABRE|0|0|") + perdida.section(QLatin1Char('|'), 2)});
  EXPECT_EQ(pepe.Con(QStringLiteral("CAJA|Restaurar situación anterior|")),
            QStringList{QStringLiteral("CAJA|") + kCajaHaTerminado});
  EXPECT_EQ(pepe.Con(QStringLiteral("DATOS|")), QStringList()) << "the lost match is not drawn";
  EXPECT_EQ(pepe.Con(QStringLiteral("MANO|")), QStringList()) << "nor played";
  // The options the dialog's exit keeps name no match of the network.
  const QString codigoRed = perdida.section(QLatin1Char('|'), 2, 2).section(QLatin1Char(' '), 0, 0);
  ASSERT_EQ(locales.count(codigoRed), 1u) << codigoRed.toStdString();
  const QByteArray ajustes = Contenido(datos[0].path() + QLatin1Char('/') + kNombreFicheroIni);
  EXPECT_TRUE(ajustes.isEmpty() || ajustes.mid(1, 12) == CodigoSinPartida.toLatin1()) << ajustes.left(13).toStdString();
  std::map<QString, QByteArray> despues = ficheros();
  despues.erase(previa + QStringLiteral(".ddt"));
  despues.erase(kNombreFicheroIni);
  for (const auto& [n, bytes] : despues)
    EXPECT_TRUE(antes.count(n) && antes[n] == bytes) << n.toStdString() << (antes.count(n) ? " changed" : " added");
  for (const auto& [n, bytes] : antes) EXPECT_EQ(despues.count(n), 1u) << n.toStdString();
}

TEST_F(Conexion, AClienteKilledMidHandLeavesItsSeatToTheComputerAndTheOthersPlayOn) {
  ControlDelJuego(1) = ControlDelJuego(3) = 3;
  plan = {{QStringLiteral("Oeste"), [&] { Lanza(1, "Quique"); }}, {QStringLiteral("Este"), {}}};
  Cliente& pepe = Lanza(0, "Pepe");
  respuestas = {false};  // "Jugador desconectado": Cancelar, the seat goes on as "Automático"
  bool muerto = false;
  // The wait for the lost seat's play, as it goes on once the box is answered.
  std::optional<bool> turnoVisible, continuarVisible;
  alEsperar = [&] {
    if (muerto && !turnoVisible && !cajas.filter(QStringLiteral("Jugador desconectado|")).isEmpty()) {
      turnoVisible = Mesa().Pic_TexTurno.isVisible();
      continuarVisible = Mesa().Pic_BotContinuar.isVisible();
    }
    if (muerto || NumeroJugada < 3 || JugadorEnTurno != 1 || !EsperaJugadaRemota || !Mesa().Pic_TexTurno.isVisible())
      return;
    muerto = true;
    pepe.Mata();
  };
  ConectaYJuega();
  ASSERT_TRUE(muerto);
  ASSERT_TRUE(turnoVisible.has_value());
  EXPECT_TRUE(*turnoVisible) << "the turn box stays shown";
  EXPECT_FALSE(*continuarVisible);
  Cliente& quique = *clientes.back();
  const QStringList perdido = cajas.filter(QStringLiteral("Jugador desconectado|"));
  ASSERT_EQ(perdido.size(), 1) << cajas.join('\n').toStdString();
  EXPECT_EQ(perdido[0], QStringLiteral("Jugador desconectado|Se ha cortado la comunicación con  el jugador Ana.\r\n"
                                       "Pulse el botón Aceptar para intentar conectar nuevamente. Si pulsa  Cancelar  "
                                       "continuará la partida con ese jugador en modo Automático."));
  EXPECT_EQ(ControlDelJuego(1), 2);
  EXPECT_EQ(PuestosRemotos, 1);
  EXPECT_EQ(JugarEnRed, vb::True);
  // Seat 3's Cliente had the new header: the lost seat (its seat 2) is a computer seat there too.
  const QString preparado = quique.Espera(QStringLiteral("PREPARADO|"));
  const QString fin = quique.Espera(QStringLiteral("FIN|"));
  EXPECT_EQ(preparado.section(QLatin1Char('|'), 4, 4).mid(1, 1), QStringLiteral("3")) << preparado.toStdString();
  EXPECT_NE(fin.section(QLatin1Char('|'), 2, 2).mid(1, 1), QStringLiteral("3")) << fin.toStdString();
  Coinciden(quique);
}

// The only Cliente is lost while its seat's play is awaited: with "Cancelar"
// network play ends, and the wait holds, the turn box gone, until the user
// presses "Continuar"; the computer then plays that seat and the match goes
// on here to its end.
TEST_F(Conexion, TheLastClienteKilledMidHandLeavesItsSeatToTheComputerAndTheMatchGoesOnHere) {
  ControlDelJuego(2) = 3;
  plan = {{QStringLiteral("Norte"), {}}};
  // Pepe's user holds his first turn: the play awaited is never sent before
  // he goes (one sent would rightly be taken first, and the wait end with it).
  qputenv("VR_CON_RETIENE", "1");
  Cliente& pepe = Lanza(0, "Pepe");
  qunsetenv("VR_CON_RETIENE");
  respuestas = {false};  // "Jugador desconectado": Cancelar
  enum { Juega, Muerto, Visto, Pulsado, Jugado } fase = Juega;
  vb::Integer jugada = 0, mano = 0;
  bool turnoVisible = true, continuarVisible = false, sigueEsperando = false;
  QElapsedTimer desde;
  alEsperar = [&] {
    switch (fase) {
      case Juega:
        if (JugadorEnTurno != 2 || !EsperaJugadaRemota || !Mesa().Pic_TexTurno.isVisible()) return;
        fase = Muerto;
        jugada = NumeroJugada;
        mano = NumeroMano;
        desde.start();
        pepe.Mata();
        return;
      case Muerto:
        if (cajas.filter(QStringLiteral("Jugador desconectado|")).isEmpty()) break;
        fase = Visto;
        pulsaContinuar = true;
        turnoVisible = Mesa().Pic_TexTurno.isVisible();
        continuarVisible = Mesa().Pic_BotContinuar.isVisible();
        return;
      case Visto:
        // A pass later the wait still holds for the lost seat.
        fase = Pulsado;
        sigueEsperando = EsperaJugadaRemota && JugadorEnTurno == 2 && NumeroJugada == jugada;
        ClicEn(Mesa().Pic_BotContinuar, QPoint(43, 18));
        return;
      case Pulsado:
        if (EsperaJugadaRemota) break;
        fase = Jugado;
        pulsaContinuar = false;
        return;
      case Jugado:
        return;
    }
    if (desde.elapsed() > prueba::kPlazoMs) {
      ADD_FAILURE() << "stuck at step " << fase;
      fase = Jugado;
      pulsaContinuar = false;
      AbandonaPartida();
    }
  };
  ConectaYJuega();
  ASSERT_EQ(fase, Jugado);
  const QStringList perdido = cajas.filter(QStringLiteral("Jugador desconectado|"));
  ASSERT_EQ(perdido.size(), 1) << cajas.join('\n').toStdString();
  EXPECT_TRUE(perdido[0].contains(QStringLiteral("con  el jugador Blas.\r\n"))) << perdido[0].toStdString();
  EXPECT_FALSE(turnoVisible);
  EXPECT_TRUE(continuarVisible);
  EXPECT_TRUE(sigueEsperando);
  EXPECT_EQ(JugarEnRed, vb::False);
  EXPECT_EQ(PuestosRemotos, 0);
  // The awaited play was laid here by the computer for the lost seat, and the match played to its end.
  const QStringList manos = lineas.filter(QRegularExpression(QStringLiteral("^MANO\\|%1\\|").arg(mano)));
  ASSERT_EQ(manos.size(), 1) << lineas.join('\n').toStdString();
  const QString puesta = manos[0].section(QLatin1Char('|'), 3, 3).split(QLatin1Char(' ')).value(jugada - 1);
  EXPECT_TRUE(puesta.size() == 3 && puesta[0] == QLatin1Char('2') && puesta[1] != QLatin1Char('-'))
      << manos[0].toStdString();
  const QStringList fin = lineas.filter(QStringLiteral("FIN|"));
  ASSERT_EQ(fin.size(), 1) << lineas.join('\n').toStdString();
  EXPECT_EQ(fin[0].section(QLatin1Char('|'), 2, 2), QStringLiteral("2221"));
  EXPECT_TRUE(cajas.filter(QStringLiteral("Error")).isEmpty()) << cajas.join('\n').toStdString();
}

TEST_F(Conexion, TheAdministradorLostMidHandEndsTheClientesMatchAndItsUserTakesUpTheOneBefore) {
  ControlDelJuego(2) = 3;
  plan = {{QStringLiteral("Norte"), {}}};
  // "Se ha cortado": Cancelar; "Restaurar situación anterior": Aceptar.
  Cliente& pepe = Lanza(0, "Pepe", QStringLiteral("CA"), QStringLiteral("200601021530"));
  bool cortado = false;
  CortaEnLaJugada3(cortado);
  ConectaYJuega();
  ASSERT_TRUE(cortado);
  EXPECT_EQ(pepe.Espera(QStringLiteral("REANUDA|")), QStringLiteral("REANUDA|200601021530"));
  const QStringList vistas = pepe.Con(QStringLiteral("CAJA|"));
  ASSERT_GE(vistas.size(), 2);
  EXPECT_EQ(vistas[vistas.size() - 2], QStringLiteral("CAJA|") + kCajaSeHaCortado);
  EXPECT_TRUE(vistas.last().startsWith(QStringLiteral("CAJA|Restaurar situación anterior|")));
  EXPECT_TRUE(pepe.Con(QStringLiteral("FIN|")).isEmpty()) << "the lost match is not ended nor played on";
}

// A Cliente cut off mid-hand whose user closes the personalisation dialog
// without joining is offered its situation from before network play; taken
// up, that match is the one its new-match button then offers to archive,
// never the network match, and the work file stays as the loss left it. The
// dialog opens when the user answers "Aceptar" to connect again; when it was
// open already at the loss, that one serves whatever the answer, its exit
// asks nothing of the network play its user did not touch, and the offer
// comes once it has closed.
TEST_F(Conexion, AClienteCutOffWhoClosesThePersonalisationWithoutJoiningGetsItsMatchBackAndNuevoOffersOnlyThat) {
  const struct {
    const char* nombre;
    const char* respuestas;  // "Se ha cortado…", "Restaurar situación anterior"
    bool abierta;            // the dialog is open at the loss
  } casos[] = {
      {"Aceptar, the dialog opens", "AA", false},
      {"Aceptar, the dialog open already", "AA", true},
      {"Cancelar, the dialog open already", "CA", true},
  };
  const QString previa = QStringLiteral("200601021530");
  int datosCliente = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    QFile::remove(CarpetaDatos + QStringLiteral("888888888888.ddt"));
    CierraConexiones();
    JugarEnRed = vb::True;
    ControlDelJuego(2) = 3;
    plan = {{QStringLiteral("Norte"), {}}};
    // Then the boxes of the new-match button: Aceptar, Guardar.
    Cliente& pepe = Lanza(datosCliente++, "Pepe", QString::fromLatin1(c.respuestas), previa, {}, true, c.abierta);
    bool cortado = false;
    if (c.abierta) {
      // This computer's user holds a turn of theirs past the lead until Pepe's
      // has the dialog open waiting for it: nothing is sent meanwhile, so the
      // loss comes with the dialog open.
      alEsperar = [&] {
        if (cortado) return;
        pulsaContinuar = JugadorEnTurno == 4 && ManoEnCurso && NumeroJugada >= 2 && EsperaJugadorLocal;
        if (!pulsaContinuar || pepe.Con(QStringLiteral("PERSONALIZAR")).isEmpty()) return;
        cortado = true;
        pulsaContinuar = false;
        for (vb::Integer k = 0; k <= 3; ++k) WSServidor(k).close();
        AbandonaPartida();
      };
    } else {
      CortaEnLaJugada3(cortado);
    }
    ConectaYJuega();
    alEsperar = nullptr;
    ASSERT_TRUE(cortado);
    EXPECT_EQ(pepe.Espera(QStringLiteral("NUEVA|")).size(), 18) << pepe.lineas.join('\n').toStdString();
    EXPECT_EQ(pepe.Con(QStringLiteral("REANUDA|")), QStringList{QStringLiteral("REANUDA|") + previa});
    EXPECT_EQ(pepe.Con(QStringLiteral("PERSONALIZAR")).size(), 1);
    QStringList vistas = pepe.Con(QStringLiteral("CAJA|"));
    vistas = vistas.mid(vistas.indexOf(QRegularExpression(QStringLiteral("^CAJA\\|Juego en red\\|Se  ha  cortado"))));
    vistas.removeIf([](const QString& v) { return v.startsWith(QStringLiteral("CAJA|Comienza la Partida|")); });
    ASSERT_EQ(vistas.size(), 4) << vistas.join('\n').toStdString();
    EXPECT_EQ(vistas[0], QStringLiteral("CAJA|") + kCajaSeHaCortado);
    EXPECT_EQ(vistas[1], QStringLiteral("CAJA|") + kCajaHaTerminado);
    EXPECT_EQ(vistas[2], QStringLiteral("CAJA|Abandonar la partida actual|¿Desea abandonar la partida que está "
                                        "jugando para comenzar una nueva partida?"));
    EXPECT_TRUE(vistas[3].startsWith(QStringLiteral("CAJA|Guardar los datos de la partida|"))) << vistas[3].toStdString();
    EXPECT_TRUE(vistas[3].contains(FormateaFecha(previa))) << vistas[3].toStdString();
    // The work file at the loss, when the match from before was taken up, and at the new match.
    const QStringList huellas = pepe.Con(QStringLiteral("TRABAJO|"));
    ASSERT_EQ(huellas.size(), 3) << pepe.lineas.join('\n').toStdString();
    EXPECT_NE(huellas[0].section(QLatin1Char('|'), 1, 1), QStringLiteral("0"));
    EXPECT_EQ(huellas[1], huellas[0]);
    EXPECT_EQ(huellas[2], huellas[0]);
    clientes.clear();
  }
}

TEST_F(Conexion, AClienteThrownOutMidHandIsLostAsOneCutOffAndAskingAgainGetsThePromptAndItsSeat) {
  ControlDelJuego(2) = 3;
  plan = {{QStringLiteral("Norte"), {}}};
  // Once the match is under way it sends a leader (01), which no Cliente sends.
  Lanza(0, "Pepe", {}, {}, QStringLiteral("VRT35011"));
  respuestas = {true};  // "Jugador desconectado": Aceptar, to connect again
  // The user's personalisation dialog: network play on again, as before, and
  // the same computer asks again; the work file of the lost match is gone.
  int dialogos = 0;
  HooksBotonera.MuestraPersonal = [&] {
    ++dialogos;
    clientes.back()->Mata();
    lineas.clear();
    QFile::remove(CarpetaDatos + QStringLiteral("888888888888.ddt"));
    JugarEnRed = vb::True;
    ConectarRed = vb::True;
    plan = {{QStringLiteral("Norte"), {}}};
    Lanza(0, "Pepe");
  };
  ConectaYJuega();
  ASSERT_EQ(dialogos, 1) << cajas.join('\n').toStdString();
  const QStringList errores = cajas.filter(QStringLiteral("Error en Administrador de una partida en red|"));
  ASSERT_EQ(errores.size(), 1) << cajas.join('\n').toStdString();
  EXPECT_EQ(errores[0], QStringLiteral("Error en Administrador de una partida en red|Se ha cerrado la conexión con el "
                                       "jugador Blas.\r\nHa llegado el mensaje 01, que no se espera."));
  EXPECT_EQ(cajas.filter(QStringLiteral("Jugador desconectado|Se ha cortado la comunicación con  el jugador Blas.")).size(),
            1)
      << cajas.join('\n').toStdString();
  // The seat was free again: the second request had the prompt and the seat.
  EXPECT_EQ(ofertas, (QStringList{"Norte (Blas)", "Norte (Blas)"}));
  Cliente& otra = *clientes.back();
  EXPECT_TRUE(otra.Espera(QStringLiteral("PREPARADO|")).startsWith(QStringLiteral("PREPARADO|1|1|2|")));
  ASSERT_FALSE(lineas.filter(QStringLiteral("FIN|")).isEmpty());
  Coinciden(otra);
}

// "Aceptar" in "Jugador desconectado" connects again as the box says, at
// whatever moment of a hand the loss comes: the network match is abandoned
// (nothing more of it is played, none of it is saved as this computer's
// match, no turn box is left) and the personalisation dialog opens once its
// loop has gone; closed without joining, the situation from before network
// play is offered. At the choice of the lead, and just after it, the user had
// moved the pointer over the dialog's button while that button was refused;
// the user's next click on the table must not play the match on.
TEST_F(Conexion, AceptarForALostClienteAbandonsTheMatchAndOpensThePersonalisationAtAnyMomentOfAHand) {
  enum class Momento { Eleccion, TrasLaSalida, Caja };
  const struct {
    const char* nombre;
    Momento momento;
  } casos[] = {{"the choice of the lead", Momento::Eleccion},
               {"just after the lead", Momento::TrasLaSalida},
               {"a box of the match up", Momento::Caja}};
  const auto caja = Hooks.MuestraMensaje;
  const auto senala = Hooks.SenalaJugada;
  const auto pase = Hooks.SenalaPase;
  const auto pasaPor = [](QWidget& control) {
    QWidget* ventana = control.window();
    const QPointF p(control.mapTo(ventana, control.rect().center()));
    QCoreApplication::postEvent(ventana->windowHandle(),
                                new QMouseEvent(QEvent::MouseMove, p, p, ventana->mapToGlobal(p), Qt::NoButton,
                                                Qt::MouseButtons{}, Qt::NoModifier));
  };
  // This computer's user picks its own seat to lead.
  const auto eligeSur = [this] {
    ClicEn(Mesa(), QPoint((ManoSurInicio + ManoSurFin) / 2, ManoSurBorde + 10));
  };
  int datosCliente = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    prueba::ReglasDeRed(10);
    // "Elegir en cada juego" asks this computer's user for the leader at every hand.
    TurnoDeSalida = c.momento == Momento::Caja ? 1 : 2;
    ControlDelJuego(2) = 3;
    // No match before network play, as the options window keeps that situation.
    CierraPartida();
    GuardaDatosIniciales();
    CodigoRestauracion = CodigoPartida;
    JugarEnRed = vb::True;
    cajas.clear();
    lineas.clear();
    respuestas = {true};  // "Jugador desconectado": Aceptar
    plan = {{QStringLiteral("Norte"), {}}};
    Cliente& pepe = Lanza(datosCliente++, "Pepe");
    bool muerto = false, elegido = false, clic = false;
    int dialogos = 0, bucles = -1, jugadasTras = 0;
    QString codigoRed;  // the network match's code when it was lost
    bool turno = true, continuar = true;
    const auto perdido = [&] { return !cajas.filter(QStringLiteral("Jugador desconectado|")).isEmpty(); };
    const auto mata = [&] {
      muerto = true;
      pepe.Mata();
    };
    HooksBotonera.MuestraPersonal = [&] {
      ++dialogos;
      bucles = BuclesDePartida();
      turno = Mesa().Pic_TexTurno.isVisible();
      continuar = Mesa().Pic_BotContinuar.isVisible();
      // Options accepted there keep the options, never the lost match.
      GuardaOpcionesAceptadas(true);
    };
    Hooks.SenalaJugada = [&, senala](const Movimiento& m) {
      if (perdido()) ++jugadasTras;
      senala(m);
    };
    Hooks.SenalaPase = [&, pase] {
      if (perdido()) ++jugadasTras;
      platform::fire(pase);
    };
    // The loss comes while the box that opens the match waits for its answer:
    // the box stays until the connection has ended, and the loss is taken after it.
    Hooks.MuestraMensaje = [&, caja](const QString& t, const QString& m, vb::Integer l, vb::Integer b, vb::Integer a) {
      if (t == QStringLiteral("Jugador desconectado")) codigoRed = CodigoPartida;
      caja(t, m, l, b, a);
      if (c.momento != Momento::Caja || muerto || t != QStringLiteral("Comienza la Partida")) return;
      mata();
      EXPECT_TRUE(prueba::Hasta([] { return WSServidor(2).state() != platform::Socket::Connected; }));
    };
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
      if (!EsperaEleccionSalida || c.momento == Momento::Caja) return;
      if (!elegido) {
        elegido = true;
        pasaPor(Mesa().Pic_Boton(2));
        if (c.momento == Momento::Eleccion) {
          mata();
        } else {
          eligeSur();
        }
        return;
      }
      // The user's next click, once the loss has been answered.
      if (muerto && perdido() && !clic) {
        clic = true;
        eligeSur();
      }
    });
    vigia.start(20);
    // Just after the lead: this computer's user holds its first turn, then plays.
    pulsaContinuar = c.momento == Momento::TrasLaSalida;
    alEsperar = [&] {
      if (c.momento != Momento::TrasLaSalida) return;
      if (!muerto && elegido && NumeroJugada == 1 && JugadorEnTurno == 4 && EsperaJugadorLocal) mata();
      if (muerto && perdido()) pulsaContinuar = false;
    };
    {
      prueba::PlazoPartida plazo([&] { return std::string(c.nombre); });
      ConectaYJuega();
      plazo.Para();
    }
    vigia.stop();
    alEsperar = nullptr;
    pulsaContinuar = false;
    ASSERT_TRUE(muerto);
    ASSERT_EQ(codigoRed.size(), 12) << cajas.join('\n').toStdString();
    EXPECT_EQ(cajas.filter(QStringLiteral("Jugador desconectado|")).size(), 1) << cajas.join('\n').toStdString();
    EXPECT_EQ(dialogos, 1) << "the personalisation dialog opens to connect again";
    EXPECT_EQ(bucles, 0) << "the network match's loop has gone before the dialog";
    EXPECT_FALSE(turno);
    EXPECT_FALSE(continuar);
    EXPECT_EQ(jugadasTras, 0) << "nothing is played on here";
    EXPECT_TRUE(lineas.filter(QStringLiteral("FIN|")).isEmpty());
    EXPECT_EQ(JugarEnRed, vb::False);
    // Not this computer's match: the settings do not name it.
    QFile ini(CarpetaDatos + QStringLiteral("VrTes35.ini"));
    const QString ajustes = ini.open(QIODevice::ReadOnly) ? QString::fromLatin1(ini.readAll()) : QString();
    EXPECT_FALSE(ajustes.contains(codigoRed)) << ajustes.toStdString();
    EXPECT_FALSE(QFile::exists(CarpetaDatos + codigoRed + QStringLiteral(".ddt")));
    // The dialog closed without joining again: the situation from before network play is offered.
    EXPECT_EQ(cajas.filter(QStringLiteral("Restaurar situación anterior|")), QStringList{kCajaHaTerminado})
        << cajas.join('\n').toStdString();
    // The next round's set-up offers nothing to resume.
    clientes.clear();
    QFile::remove(CarpetaDatos + QStringLiteral("888888888888.ddt"));
    QFile::remove(CarpetaDatos + QStringLiteral("VrTes35.ini"));
  }
}

// "Aceptar" for a lost Cliente, then the personalisation dialog closed
// without joining again: by its exit button, by the desktop, or with
// "Cancelar" to the network play switched on there. As after a cancelled
// set-up, the user takes up the situation from before network play
// ("Aceptar": the match from before where it was left, or none) or starts a
// new local match ("Cancelar"). From the loss on the work file keeps the
// network match as it was, for a later network resume, and no match file or
// setting of this computer takes that match as the user's own, whether the
// set-up began it or took it up from the work file.
TEST_F(Conexion, ThePersonalisationClosedWithoutJoiningAfterALostClienteOffersTheSituationFromBeforeNetworkPlay) {
  enum class Cierre { Salir, Escritorio, RedCancelada };
  const struct {
    const char* nombre;
    bool previa;     // a local match was in play before network play
    bool reanudada;  // the set-up took the network match up from the work file
    Cierre cierre;
    bool restaura;  // "Aceptar" in "Restaurar situación anterior"
  } casos[] = {
      {"a match before, its exit button, Aceptar", true, false, Cierre::Salir, true},
      {"a match before, the desktop's close, Cancelar", true, false, Cierre::Escritorio, false},
      {"a match before, network play switched on and refused, Aceptar", true, false, Cierre::RedCancelada, true},
      {"no match before, Aceptar", false, false, Cierre::Salir, true},
      {"no match before, a resumed network match, Aceptar", false, true, Cierre::Salir, true},
  };
  ConectaHooksOpciones();
  prueba::Contestador contestador;  // the dialog's own boxes, on the screen
  const auto caja = Hooks.MuestraMensaje;
  const auto dibuja = Hooks.DibujaDatosPartida;
  const auto vacia = [](const QString& carpeta) {
    for (const QString& f : QDir(carpeta).entryList(QDir::Files)) QFile::remove(carpeta + QLatin1Char('/') + f);
  };
  const QString trabajo = CarpetaDatos + QStringLiteral("888888888888.ddt");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    vacia(dir.path());
    vacia(datos[0].path());
    cajas.clear();
    contestador.cajas.clear();
    prueba::ReglasDeRed(10);
    for (vb::Integer p = 1; p <= 3; ++p) ControlDelJuego(p) = 2;
    // The situation before network play, kept as the options window keeps it
    // when network play is switched on; the settings name it.
    JugarEnRed = vb::False;
    QString posicion;
    if (c.previa) {
      alEsperar = [] {
        if (NumeroJugada >= 3) AbandonaPartida();
      };
      EjecutaPartida(IniciaPartida);
      alEsperar = nullptr;
      posicion = Posicion();
    } else {
      CierraPartida();
    }
    GuardaDatosIniciales();
    const QString previa = CodigoPartida;
    CodigoRestauracion = CodigoPartida;
    const QString rutaPrevia = CarpetaDatos + previa + QStringLiteral(".ddt");
    const QByteArray ficheroPrevio = Contenido(rutaPrevia);
    ASSERT_FALSE(ficheroPrevio.isEmpty());
    ASSERT_EQ(NombradaEnAjustes(), previa);

    JugarEnRed = vb::True;
    ModoDeJuegoEnRed = 1;
    ControlDelJuego(2) = 3;
    if (c.reanudada) {
      // A first session stopped while this computer's user holds a turn, on every computer alike.
      plan = {{QStringLiteral("Norte"), {}}};
      Cliente& primero = Lanza(0, "Pepe");
      bool parado = false;
      alEsperar = [&] {
        if (parado || NumeroJugada < 3 || JugadorEnTurno != 4 || !EsperaJugadorLocal) return;
        parado = true;
        EXPECT_FALSE(primero.Espera(QStringLiteral("ESPERA|%1|%2").arg(NumeroMano).arg(NumeroJugada)).isEmpty());
        WSServidor(2).onClose = nullptr;
        primero.Mata();
        AbandonaPartida();
      };
      ConectaYJuega();
      alEsperar = nullptr;
      ASSERT_TRUE(parado);
      clientes.clear();
      CierraConexiones();
      JugarEnRed = vb::True;
      respuestas = {true};  // "Continuar partida anterior"
    }
    // "Jugador desconectado": Aceptar; then "Restaurar situación anterior".
    respuestas.push_back(true);
    respuestas.push_back(c.restaura);
    plan = {{QStringLiteral("Norte"), {}}};
    Cliente& pepe = Lanza(0, "Pepe");
    bool muerto = false;
    alEsperar = [&] {
      if (muerto || NumeroJugada < 3 || JugadorEnTurno != 2 || !EsperaJugadaRemota) return;
      muerto = true;
      // The analysis window may be up over the network match when it is lost.
      MostrarVentanaAnalisis = vb::True;
      Mesa().Tex_Ana.setText(QStringLiteral("Análisis de la jugada"));
      pepe.Mata();
    };
    QString codigoRed;
    QByteArray trabajoAlPerder;
    bool analisisConLaOferta = false;
    Hooks.MuestraMensaje = [&, caja](const QString& t, const QString& m, vb::Integer l, vb::Integer b, vb::Integer a) {
      if (t == QStringLiteral("Jugador desconectado")) {
        codigoRed = CodigoPartida;
        trabajoAlPerder = Contenido(trabajo);
      }
      if (t == QStringLiteral("Restaurar situación anterior")) analisisConLaOferta = Mesa().Pic_Analisis.isVisible();
      caja(t, m, l, b, a);
    };
    // The match the table is left with, drawn; it goes no further here.
    QString tomada, posicionTomada;
    bool ficheroRedAlTomar = false;
    Hooks.DibujaDatosPartida = [&, dibuja] {
      if (codigoRed.isEmpty()) return dibuja();
      tomada = CodigoPartida;
      posicionTomada = Posicion();
      ficheroRedAlTomar = QFile::exists(CarpetaDatos + codigoRed + QStringLiteral(".ddt"));
      AbandonaPartida();
    };
    // The user closes the dialog that opens to connect again, without joining.
    int dialogos = 0;
    QPointer<personal> visto;
    QTimer mano;
    QObject::connect(&mano, &QTimer::timeout, [&] {
      personal* d = personal::Abierto();
      if (!d || !d->isVisible() || d == visto) return;
      visto = d;
      ++dialogos;
      switch (c.cierre) {
        case Cierre::Salir:
          prueba::Clic(d->Pic_BotSalir);
          break;
        case Cierre::Escritorio:
          d->windowHandle()->close();
          break;
        case Cierre::RedCancelada:
          // "Jugar en red" on, Norte "Remoto" again; "Cancelar" in the box of the exit.
          contestador.respuestas = {false};
          prueba::Clic(d->Pic_Buleano(53));
          prueba::Clic(d->Pic_Selector(26), QPoint(15, 20));
          prueba::Clic(d->Pic_BotSalir);
          break;
      }
    });
    mano.start(20);
    {
      prueba::PlazoPartida plazo([&] { return std::string(c.nombre); });
      ConectaYJuega();
      plazo.Para();
    }
    mano.stop();
    alEsperar = nullptr;
    Hooks.MuestraMensaje = caja;
    Hooks.DibujaDatosPartida = dibuja;
    clientes.clear();
    ASSERT_TRUE(muerto);
    ASSERT_EQ(codigoRed.size(), 12) << cajas.join('\n').toStdString();
    ASSERT_NE(codigoRed, previa);
    EXPECT_EQ(dialogos, 1);
    ASSERT_EQ(contestador.cajas.size(), c.cierre == Cierre::RedCancelada ? 1u : 0u);
    if (c.cierre == Cierre::RedCancelada) EXPECT_EQ(contestador.cajas[0].titulo, QStringLiteral("Jugar en red"));
    EXPECT_EQ(cajas.filter(QStringLiteral("Restaurar situación anterior|")), QStringList{kCajaHaTerminado})
        << cajas.join('\n').toStdString();
    EXPECT_EQ(JugarEnRed, vb::False);
    EXPECT_FALSE(analisisConLaOferta) << "the lost match's analysis window is gone with it";
    EXPECT_EQ(Contenido(trabajo), trabajoAlPerder) << "the work file keeps the network match as it was lost";
    EXPECT_NE(NombradaEnAjustes(), codigoRed);
    EXPECT_EQ(Contenido(rutaPrevia), ficheroPrevio) << "the match from before stays as it was";
    if (!c.restaura) {
      CompruebaPartidaLocal(tomada, previa, false);
      EXPECT_FALSE(ficheroRedAlTomar) << "the network match was archived";
      continue;
    }
    EXPECT_FALSE(QFile::exists(CarpetaDatos + codigoRed + QStringLiteral(".ddt")));
    EXPECT_EQ(NombradaEnAjustes(), previa);
    if (c.previa) {
      CompruebaPartidaLocal(tomada, previa, true);
      EXPECT_EQ(posicionTomada, posicion);
    } else {
      EXPECT_TRUE(tomada.isEmpty()) << tomada.toStdString();
      EXPECT_EQ(CodigoPartida, CodigoSinPartida);
      EXPECT_EQ(PartidaEnCurso, vb::False);
      EXPECT_FALSE(Mesa().Pic_Analisis.isVisible());
    }
  }
}

// A Cliente lost while the Administrador's user has the personalisation
// dialog open, the dialog's exit pressed once the loss is answered. The exit
// asks about "Jugar en red" only when its user switched network play on
// again. "Aceptar" to connect again: no second dialog opens, the situation
// from before network play is offered once the open one has closed, and the
// new-match button then starts a local match. "Cancelar": the match goes on
// here with that seat played by the computer, nothing offered. The work file
// stays as the loss left it.
// Either order of his last tile and his end ends it alike: with the tile
// queued here first, the loss waits for it, so the user closes the dialog,
// the tile is laid, and the box comes after it (with "Aceptar" the dialog
// to connect again from opens then); with none sent, the box comes over
// the dialog.
TEST_F(Conexion, AClienteLostWithThePersonalisationOpenEndsAsALossWithoutIt) {
  const struct {
    const char* nombre;
    bool conecta;     // "Aceptar" in "Jugador desconectado"
    bool redDeNuevo;  // the user switches network play on again, and refuses it at the exit
    bool cola;        // his last tile is queued here before his end
  } casos[] = {
      {"Aceptar, the exit at once", true, false, false},
      {"Aceptar, network play switched on again and refused", true, true, false},
      {"Cancelar, the match goes on here", false, false, false},
      {"his tile queued first, Aceptar", true, false, true},
      {"his tile queued first, Aceptar, network play switched on again and refused", true, true, true},
      {"his tile queued first, Cancelar", false, false, true},
  };
  ConectaHooksOpciones();
  prueba::Contestador contestador;  // the boxes on the screen
  const auto caja = Hooks.MuestraMensaje;
  const auto dibuja = Hooks.DibujaDatosPartida;
  const QString trabajo = CarpetaDatos + QStringLiteral("888888888888.ddt");
  int datosCliente = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    QFile::remove(trabajo);
    cajas.clear();
    contestador.cajas.clear();
    prueba::ReglasDeRed(10);
    for (vb::Integer p = 1; p <= 3; ++p) ControlDelJuego(p) = p == 2 ? 3 : 2;
    GuardaPartidaPrevia();
    const QString previa = CodigoRestauracion;
    JugarEnRed = vb::True;
    ModoDeJuegoEnRed = 1;
    // "Jugador desconectado"; then "Restaurar situación anterior": Aceptar.
    respuestas = {c.conecta, true};
    plan = {{QStringLiteral("Norte"), {}}};
    // His user holds his turn until this computer's user has the dialog
    // open: then he plays it, or never does.
    qputenv("VR_CON_RETIENE", "1");
    // A data folder of his own each time, emptied when used before.
    const int carpeta = datosCliente++ % static_cast<int>(datos.size());
    if (datosCliente > static_cast<int>(datos.size())) {
      QDir(datos[static_cast<size_t>(carpeta)].path()).removeRecursively();
      QDir().mkpath(datos[static_cast<size_t>(carpeta)].path());
    }
    Cliente& pepe = Lanza(carpeta, "Pepe");
    qunsetenv("VR_CON_RETIENE");
    const auto perdido = [&] { return !cajas.filter(QStringLiteral("Jugador desconectado|")).isEmpty(); };
    QString codigoRed;
    QByteArray trabajoAlPerder;
    // The play his end came at, and who laid it by the time his box showed.
    vb::Integer suJugada = 0, quienAlPerder = 0;
    Hooks.MuestraMensaje = [&, caja](const QString& t, const QString& m, vb::Integer l, vb::Integer b, vb::Integer a) {
      if (t == QStringLiteral("Jugador desconectado")) {
        codigoRed = CodigoPartida;
        trabajoAlPerder = Contenido(trabajo);
        if (suJugada > 0 && suJugada < NumeroJugada && suJugada <= Jugadas.ubound())
          quienAlPerder = Jugadas(suJugada).Jugador;
      }
      caja(t, m, l, b, a);
    };
    // The match taken up after the offer, then the one the new-match button starts.
    QString tomada, nueva;
    bool comenzar = false, nuevaEnRed = true;
    Hooks.DibujaDatosPartida = [&, dibuja] {
      if (codigoRed.isEmpty() || !c.conecta) return dibuja();
      if (comenzar) {
        nueva = CodigoPartida;
        nuevaEnRed = JugarEnRed != vb::False;
      } else {
        tomada = CodigoPartida;
      }
      AbandonaPartida();
    };
    // The user opens the dialog from the bar while Norte's play is awaited,
    // then, from the dialog, the Cliente goes and the loss is answered.
    bool pulsado = false, muerto = false, cerrado = false, cerradoAntes = false;
    int dialogos = 0;
    QPointer<personal> visto;
    QTimer mano;
    QObject::connect(&mano, &QTimer::timeout, [&] {
      personal* d = personal::Abierto();
      if (!d || !d->isVisible()) return;
      if (d != visto) {
        visto = d;
        ++dialogos;
      }
      if (!muerto) {
        // His tile, when it is to come first, is here before his end.
        if (c.cola && ColaRed.Cuenta(2) == 0) {
          QFile f(datos[static_cast<size_t>(carpeta)].path() + QStringLiteral("/juega"));
          if (!f.exists()) EXPECT_TRUE(f.open(QIODevice::WriteOnly));
          return;
        }
        muerto = true;
        suJugada = NumeroJugada;
        pepe.Mata();
      }
      if (!perdido()) {
        // His loss waits for his tile, which the wait under the dialog takes
        // once it has closed: its user closes it.
        if (c.cola && !cerradoAntes && EstadoDelPuesto(2) == EstadoPuesto::PerdidaEnEspera) {
          cerradoAntes = true;
          prueba::Clic(d->Pic_BotSalir);
        }
        return;
      }
      if (c.redDeNuevo && !cerrado) {
        // "Jugar en red" on, Norte "Remoto" again; "Cancelar" in the box of the exit.
        contestador.respuestas = {false};
        prueba::Clic(d->Pic_Buleano(53));
        prueba::Clic(d->Pic_Selector(26), QPoint(15, 20));
      }
      cerrado = true;
      prueba::Clic(d->Pic_BotSalir);
    });
    mano.start(20);
    // With "Cancelar", the match as it goes on once the dialog has closed.
    std::optional<QString> sigue;
    alEsperar = [&] {
      if (cerrado || (cerradoAntes && perdido())) {
        if (c.conecta) return;
        if (!sigue)
          sigue = QStringLiteral("%1|%2|%3|%4")
                      .arg(CodigoPartida)
                      .arg(JugarEnRed ? 1 : 0)
                      .arg(Controles())
                      .arg(PartidaEnCurso ? 1 : 0);
        AbandonaPartida();
        return;
      }
      if (pulsado || NumeroJugada < 1 || JugadorEnTurno != 2 || !EsperaJugadaRemota) return;
      pulsado = true;
      ClicEn(Mesa().Pic_Boton(2), Mesa().Pic_Boton(2).rect().center());
    };
    {
      prueba::PlazoPartida plazo([&] { return std::string(c.nombre); });
      ConectaYJuega();
      plazo.Para();
    }
    mano.stop();
    alEsperar = nullptr;
    clientes.clear();
    ASSERT_TRUE(muerto);
    ASSERT_EQ(codigoRed.size(), 12) << cajas.join('\n').toStdString();
    ASSERT_FALSE(trabajoAlPerder.isEmpty());
    if (c.cola) {
      EXPECT_EQ(quienAlPerder, 2) << "his tile queued before his end is laid before his box";
    } else {
      EXPECT_EQ(quienAlPerder, 0) << "nothing of his was laid";
    }
    EXPECT_EQ(dialogos, c.cola && c.conecta ? 2 : 1)
        << "the dialog open at the box is the one to connect again from";
    QStringList preguntas;
    for (const auto& k : contestador.cajas) preguntas << k.titulo;
    EXPECT_EQ(preguntas, c.redDeNuevo ? QStringList{QStringLiteral("Jugar en red")} : QStringList())
        << "the exit asks only about what its user changed";
    EXPECT_EQ(JugarEnRed, vb::False);
    if (!c.conecta) {
      EXPECT_TRUE(cajas.filter(QStringLiteral("Restaurar situación anterior|")).isEmpty())
          << cajas.join('\n').toStdString();
      EXPECT_EQ(sigue.value_or(QString()), codigoRed + QStringLiteral("|0|2221|1"));
    } else {
      EXPECT_EQ(cajas.filter(QStringLiteral("Restaurar situación anterior|")), QStringList{kCajaHaTerminado})
          << cajas.join('\n').toStdString();
      EXPECT_EQ(tomada, previa);
      // "Comenzar", with no connection left: a local match.
      comenzar = true;
      prueba::Clic(Mesa().Pic_Boton(1));
      EXPECT_EQ(nueva.size(), 12);
      EXPECT_FALSE(nuevaEnRed);
    }
    // Told at the pause before this computer's seat plays, "Cancelar" lets
    // that seat play on here at once, and the work copy moves with its play.
    // Otherwise "Cancelar" keeps the hand the copies share, and the header
    // is the match's as the dialog left it, for a take-up to read.
    if (c.conecta) {
      EXPECT_EQ(Contenido(trabajo), trabajoAlPerder) << "the work file keeps the network match as it was lost";
    } else if (!c.cola) {
      EXPECT_EQ(Contenido(trabajo).mid(3730), trabajoAlPerder.mid(3730)) << "the hand as both copies hold it";
      EXPECT_EQ(Contenido(trabajo).left(3730), Contenido(CarpetaDatos + codigoRed + QStringLiteral(".ddt")).left(3730));
    }
    Hooks.MuestraMensaje = caja;
    Hooks.DibujaDatosPartida = dibuja;
  }
}

// Seats 1 and 3 are remote. Mid-hand this computer's user hands seat 3 to the
// computer in the personalisation dialog; while its "Control del juego" box
// is up, seat 1's Cliente is lost, and the user keeps the dialog's match with
// "Cancelar". That loss is no part of the user's hand-over: it is told once
// that box is answered, never in its place ("Cancelar" there too), seat 1
// stays "Automático" as the loss left it, and
// no later request is offered a seat in the middle of the match.
TEST_F(Conexion, AClienteLostWhileTheBoxOfASeatHandedBackIsUpIsToldOnceItIsAnsweredAndItsSeatIsNotOfferedMidMatch) {
  ControlDelJuego(1) = ControlDelJuego(3) = 3;
  plan = {{QStringLiteral("Oeste"), [&] { Lanza(1, "Quique"); }}, {QStringLiteral("Este"), {}}};
  Cliente& pepe = Lanza(0, "Pepe");
  respuestas = {false};  // "Jugador desconectado": Cancelar
  // The dialog's boxes on the screen: in "Control del juego" Pepe goes, and
  // its user reads the box until his seat's connection has ended; then
  // "Cancelar", its own answer: the loss waits for it.
  QStringList titulos;
  bool muerto = false, perdidaEnCaja = true;
  QElapsedTimer desde;
  QTimer caja;
  QObject::connect(&caja, &QTimer::timeout, [&] {
    mensajes* m = prueba::CajaVisible();
    if (!m) return;
    if (m->Tex_Titulo.caption() != QStringLiteral("Control del juego")) {
      titulos << m->Tex_Titulo.caption();
      prueba::Clic(m->Pic_BotCancelar.isVisible() ? m->Pic_BotCancelar : m->Pic_BotSalir);
      return;
    }
    if (!muerto) {
      titulos << m->Tex_Titulo.caption();
      muerto = true;
      desde.start();
      pepe.Mata();
    }
    if (EstadoDelPuesto(1) != EstadoPuesto::PerdidaEnEspera && desde.elapsed() < prueba::kPlazoMs) return;
    perdidaEnCaja = !cajas.filter(QStringLiteral("Jugador desconectado|")).isEmpty();
    prueba::Clic(m->Pic_BotCancelar);
  });
  caja.start(20);
  bool hecho = false, conectada = false, ofrecida = false;
  vb::Integer control1 = 0, control3 = 0;
  bool conectado3 = false;
  alEsperar = [&] {
    if (hecho || NumeroMano != 1 || NumeroJugada < 3 || JugadorEnTurno != 4 || !EsperaJugadorLocal) return;
    hecho = true;
    EnPersonal([](personal& d) { prueba::Clic(d.Pic_Selector(27), QPoint(15, 20)); });  // Este: Automático
    EXPECT_TRUE(prueba::Hasta([&] { return !cajas.filter(QStringLiteral("Jugador desconectado|")).isEmpty(); }));
    control1 = ControlDelJuego(1);
    control3 = ControlDelJuego(3);
    conectado3 = PuestoConConexion(3) != vb::False;
    // Someone asks to join now: refused at once, with no prompt.
    ofertas.clear();
    QTcpSocket s;
    QObject::connect(&s, &QTcpSocket::connected, [&] { conectada = true; });
    s.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(PuertoAdministrador));
    EXPECT_TRUE(prueba::Hasta([&] {
      ofrecida = ofrecida || EsperaRespuestaEntrante || !ofertas.isEmpty();
      return ofrecida || (conectada && s.state() == QAbstractSocket::UnconnectedState);
    }));
    for (vb::Integer k = 1; k <= 3; ++k) WSServidor(k).onClose = nullptr;
    clientes.back()->Mata();
    AbandonaPartida();
  };
  {
    prueba::PlazoPartida plazo([] { return std::string("the match up to the request after the dialog"); });
    ConectaYJuega();
  }
  caja.stop();
  ASSERT_TRUE(hecho);
  EXPECT_EQ(titulos, QStringList{QStringLiteral("Control del juego")});
  const QStringList perdido = cajas.filter(QStringLiteral("Jugador desconectado|"));
  EXPECT_EQ(perdido.size(), 1) << cajas.join('\n').toStdString();
  EXPECT_TRUE(perdido.value(0).contains(QStringLiteral("con  el jugador Ana.\r\n"))) << perdido.value(0).toStdString();
  EXPECT_FALSE(perdidaEnCaja) << "the loss is told once the box is answered, never in its place";
  EXPECT_EQ(control1, 2) << "the lost seat stays as the loss left it";
  EXPECT_EQ(control3, 3) << "the seat kept with Cancelar";
  EXPECT_TRUE(conectado3);
  EXPECT_TRUE(conectada);
  EXPECT_FALSE(ofrecida) << ofertas.join('\n').toStdString();
}

// "Aceptar" for a lost connection, on the Administrador ("Jugador
// desconectado", its only Cliente killed) or on a Cliente ("Se ha cortado…",
// the Administrador gone from under it), whatever wait the match is in at the
// loss: the user's own play, the hand's end with "Continuar", another
// computer's play, the choice of the leader, or a box of the hand's end up.
// In a match the set-up began, or took up after both computers had stopped
// (no match loop running when the set-up starts), the personalisation dialog
// opens once the lost match's loop has gone, and nothing of that match is
// played, dealt or written at that computer after the loss. Once the loss is
// answered, the Administrador's user does nothing more, and the Cliente's
// presses "Continuar" wherever it shows, as a user left at the table would.
using CasoPerdida = std::tuple<const char*, bool, bool>;  // the wait, answered on the Cliente, taken up
class PerdidaAceptada : public Conexion, public ::testing::WithParamInterface<CasoPerdida> {};

TEST_P(PerdidaAceptada, OpensThePersonalisationAndNothingOfTheLostMatchFollowsThere) {
  const std::string nombre = std::get<0>(GetParam());
  const bool enCliente = std::get<1>(GetParam());
  const bool reanudada = std::get<2>(GetParam());
  const QString espera = QString::fromStdString(nombre);
  prueba::ReglasDeRed(500);  // no one hand ends the match
  // "Elegir en cada juego": this computer's user picks the leader of every hand.
  if (espera == QStringLiteral("salida")) TurnoDeSalida = 2;
  ControlDelJuego(2) = 3;
  // No match before network play, as the options window keeps that situation.
  CierraPartida();
  CodigoRestauracion = CodigoPartida;
  // The user picks Sur at once, but at the choice the loss comes in.
  bool eligeAlInstante = true;
  const auto pregunta = Hooks.PreguntaJugadorSalida;
  Hooks.PreguntaJugadorSalida = [&, pregunta](vb::Integer Regla) {
    if (!eligeAlInstante) return pregunta(Regla);
    JugadorBajoRaton = 4;
  };
  if (reanudada) {
    ASSERT_TRUE(ParaLaPrimeraMano());
    JugarEnRed = vb::True;
    respuestas = {true};  // "Continuar partida anterior"
  }
  eligeAlInstante = espera != QStringLiteral("salida");
  // "Jugador desconectado": Aceptar; "Restaurar situación anterior": Aceptar.
  if (!enCliente) respuestas.insert(respuestas.end(), {true, true});
  plan = {{QStringLiteral("Norte"), {}}};
  // The Cliente's user holds the wait the loss comes in; for the
  // Administrador's wait for its play, that play.
  const QString retiene = enCliente ? espera : espera == QStringLiteral("otra") ? QStringLiteral("propia") : QString();
  Cliente& pepe = Lanza(0, "Pepe", QStringLiteral("AA"), QStringLiteral("200601021530"), {}, false, false, retiene);

  bool cortado = false;
  // Either computer goes where the loss is to find the other: this
  // Administrador's user does nothing more from then on.
  const auto corta = [&] {
    cortado = true;
    pulsaContinuar = true;
    if (!enCliente) {
      pepe.Mata();
      return;
    }
    for (vb::Integer k = 0; k <= 3; ++k) WSServidor(k).close();
    // The loop unwinds at its next wait; a timer is no place to unwind it from.
    try {
      AbandonaPartida();
    } catch (...) {
    }
  };
  // This computer's user holds its own play (for the Cliente's wait for it),
  // the hand's end (for the Cliente's at its end, whose queue then holds
  // nothing of the next hand to play before the loss) or the wait the loss
  // is to find here.
  const QString sostenida = !enCliente                           ? espera
                            : espera == QStringLiteral("otra")   ? QStringLiteral("propia")
                            : espera == QStringLiteral("fin") || espera == QStringLiteral("caja") ? QStringLiteral("fin")
                                                                 : QString();
  const auto mira = [&] {
    if (cortado) return;
    const QString ahora = EsperaEnCurso();
    if (!sostenida.isEmpty() && ahora == sostenida) pulsaContinuar = true;
    const bool retenida = !pepe.Con(QStringLiteral("RETENIDA|")).isEmpty();
    bool listo = false;
    if (!enCliente) {
      listo = espera != QStringLiteral("caja") && ahora == espera && (espera != QStringLiteral("otra") || retenida);
    } else if (espera == QStringLiteral("otra")) {
      listo = pulsaContinuar && ahora == QStringLiteral("propia") &&
              !pepe.Con(QStringLiteral("ESPERA|%1|%2").arg(NumeroMano).arg(NumeroJugada)).isEmpty();
    } else {
      listo = retenida && (espera != QStringLiteral("salida") || ahora == QStringLiteral("salida")) &&
              (sostenida != QStringLiteral("fin") || ahora == sostenida);
    }
    if (listo) corta();
  };
  alEsperar = mira;
  QTimer vigia;
  QObject::connect(&vigia, &QTimer::timeout, mira);
  vigia.start(20);

  // The loss as this computer answers it, and the dialog it opens.
  QString esperaAlPerder, alPerder, codigoRed, alAbrir;
  int dialogos = 0;
  bool enCaja = false;
  const auto caja = Hooks.MuestraMensaje;
  Hooks.MuestraMensaje = [&, caja](const QString& t, const QString& m, vb::Integer l, vb::Integer b, vb::Integer a) {
    if (t == QStringLiteral("Jugador desconectado")) {
      esperaAlPerder = enCaja ? QStringLiteral("caja") : EsperaEnCurso();
      alPerder = EstadoDePartida();
      codigoRed = CodigoPartida;
    }
    caja(t, m, l, b, a);
    if (enCliente || espera != QStringLiteral("caja") || cortado ||
        (t != QStringLiteral("Final de este juego") && t != QStringLiteral("C i e r r e")))
      return;
    // The loss comes while this box of the hand's end waits for its answer:
    // the box stays until the connection has ended.
    const vb::Boolean respuesta = RespuestaMensaje;
    enCaja = true;
    corta();
    QElapsedTimer desde;
    desde.start();
    while (codigoRed.isEmpty() && WSServidor(2).state() == platform::Socket::Connected &&
           desde.elapsed() < prueba::kPlazoMs)
      platform::waitForEvents(20);
    enCaja = false;
    RespuestaMensaje = respuesta;
  };
  HooksBotonera.MuestraPersonal = [&] {
    ++dialogos;
    alAbrir = QStringLiteral("%1|%2|").arg(BuclesDePartida()).arg(JugarEnRed ? 1 : 0) + EstadoDePartida();
  };
  {
    prueba::PlazoPartida plazo([&] { return nombre + (cortado ? ", lost" : ""); });
    ConectaYJuega();
    plazo.Para();
  }
  vigia.stop();
  alEsperar = nullptr;
  pulsaContinuar = false;
  Hooks.MuestraMensaje = caja;

  ASSERT_TRUE(cortado) << cajas.join('\n').toStdString();
  EXPECT_EQ(cajas.filter(QStringLiteral("Continuar partida anterior|")).size(), reanudada ? 1 : 0);
  if (!enCliente) {
    EXPECT_EQ(cajas.filter(QStringLiteral("Jugador desconectado|")).size(), 1) << cajas.join('\n').toStdString();
    // As on a Cliente, a loss in a box of the hand's end is taken once it is closed, at the hand's end.
    EXPECT_EQ(esperaAlPerder, espera == QStringLiteral("caja") ? QStringLiteral("fin") : espera)
        << "the wait the loss came in";
    EXPECT_EQ(dialogos, 1) << "the personalisation dialog opens";
    // No loop left, network play over, the lost match where it was lost.
    EXPECT_EQ(alAbrir, QStringLiteral("0|0|") + alPerder);
    EXPECT_EQ(FicherosDe(CarpetaDatos, codigoRed), alPerder.section(QLatin1Char('|'), 1)) << "nor written since";
    EXPECT_EQ(cajas.filter(QStringLiteral("Restaurar situación anterior|")), QStringList{kCajaHaTerminado});
    return;
  }
  const QString abre = pepe.Espera(QStringLiteral("ABRE|"));
  const QString perdida = pepe.Con(QStringLiteral("PERDIDA|")).value(0);
  ASSERT_FALSE(perdida.isEmpty()) << pepe.lineas.join('\n').toStdString();
  // In a box of the hand's end, the loss comes once it is closed, at the hand's end.
  EXPECT_EQ(perdida.section(QLatin1Char('|'), 1, 1), espera == QStringLiteral("caja") ? QStringLiteral("fin") : espera)
      << "the wait the loss came in";
  EXPECT_EQ(abre, QStringLiteral("ABRE|0|0|") + perdida.section(QLatin1Char('|'), 2))
      << pepe.lineas.join('\n').toStdString();
  // Closed without joining again: the match from before network play is taken up there.
  EXPECT_EQ(pepe.Espera(QStringLiteral("REANUDA|")), QStringLiteral("REANUDA|200601021530"));
  EXPECT_EQ(pepe.Con(QStringLiteral("ABRE|")).size(), 1);
  EXPECT_EQ(pepe.Con(QStringLiteral("PERDIDA|")).size(), 1);
  const QString codigo = perdida.section(QLatin1Char('|'), 2, 2).section(QLatin1Char(' '), 0, 0);
  EXPECT_EQ(FicherosDe(datos[0].path() + QLatin1Char('/'), codigo), perdida.section(QLatin1Char('|'), 3))
      << "nor written since";
}

INSTANTIATE_TEST_SUITE_P(
    Conexion, PerdidaAceptada,
    ::testing::Combine(::testing::Values("propia", "fin", "otra", "salida", "caja"), ::testing::Bool(),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<CasoPerdida>& i) {
      return std::string(std::get<0>(i.param)) + (std::get<1>(i.param) ? "_Cliente" : "_Administrador") +
             (std::get<2>(i.param) ? "_Reanudada" : "_Comenzada");
    });

// A peer at the prompt that goes, or that streams without end: either way
// the prompt closes by itself, the user is told that nobody got a seat, and
// the set-up waits on as before.
TEST_F(Conexion, APromptClosesWithItsConnectionAndAPeerThatStreamsBeforeItIsAdmittedIsClosed) {
  ControlDelJuego(2) = 3;
  usuario.stop();  // nobody answers the prompt
  const struct {
    bool inunda;
    const char* informe;
  } casos[] = {{false, " se ha cerrado antes de ser admitida."},
               {true, " ha enviado datos antes de ser admitida y se ha cerrado."}};
  for (const auto& c : casos) {
    cajas.clear();
    JugarEnRed = vb::True;
    QTcpSocket intruso;
    bool abierto = false;
    const QByteArray trozo(64 * 1024, 'V');
    // Once it streams, each piece written is followed by another.
    QObject::connect(&intruso, &QTcpSocket::bytesWritten, &intruso, [&] {
      if (intruso.state() == QAbstractSocket::ConnectedState && intruso.bytesToWrite() < trozo.size())
        intruso.write(trozo);
    });
    QTimer vigia;
    QElapsedTimer limite;
    limite.start();
    QObject::connect(&vigia, &QTimer::timeout, [&] {
      // A prompt that never closes fails the test below rather than hanging it.
      if (limite.elapsed() > 60000) CierraConexiones();
      if (intruso.state() == QAbstractSocket::UnconnectedState && !abierto) {
        intruso.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(PuertoAdministrador));
        return;
      }
      if (EsperaRespuestaEntrante && Mesa().Pic_Entrante.isVisible() && !abierto) {
        abierto = true;
        if (c.inunda) {
          intruso.write(trozo);
        } else {
          intruso.disconnectFromHost();
        }
      }
      // Told: the set-up is ended.
      if (abierto && !EsperaRespuestaEntrante && !cajas.isEmpty()) CierraConexiones();
    });
    vigia.start(20);
    ConectaJuegoRed();
    vigia.stop();
    ASSERT_TRUE(abierto);
    EXPECT_FALSE(Mesa().Pic_Entrante.isVisible());
    ASSERT_EQ(cajas.size(), 1) << cajas.join('\n').toStdString();
    EXPECT_TRUE(cajas[0].startsWith(QStringLiteral("Juego en red|La conexión desde 127.0.0.1:"))) << cajas[0].toStdString();
    EXPECT_TRUE(cajas[0].endsWith(QString::fromUtf8(c.informe) +
                                  QStringLiteral("\r\nNo se ha asignado a ningún jugador.")))
        << cajas[0].toStdString();
    EXPECT_EQ(PuestoConConexion(2), vb::False);
    // Cut off by the Administrador, however much it tried to send.
    QElapsedTimer espera;
    espera.start();
    while (intruso.state() != QAbstractSocket::UnconnectedState && espera.elapsed() < 60000) platform::waitForEvents(20);
    EXPECT_EQ(intruso.state(), QAbstractSocket::UnconnectedState);
  }
}

// Both sides wait with nothing arriving: this computer for the Cliente's
// play, the Cliente for its own user, who holds the turn.
TEST_F(Conexion, AWaitForAnotherComputersPlayOrForTheLocalUserSleepsUntilItsClockTicks) {
  ControlDelJuego(2) = 3;
  plan = {{QStringLiteral("Norte"), {}}};
  qputenv("VR_CON_RETIENE", "1");
  Cliente& pepe = Lanza(0, "Pepe");
  qunsetenv("VR_CON_RETIENE");
  CuentaPasadas cuenta;
  Hooks.ProcesaEventos = [&] {
    if (EsperaJugadaRemota && JugadorEnTurno == 2) {
      usuario.stop();  // nothing else wakes the wait
      cuenta.Pasa();
      if (cuenta.Acabada()) AbandonaPartida();
      return;
    }
    cuenta.Deja();
    platform::waitForEvents(5);
    EsperaJugadorLocal = vb::False;
  };
  ConectaYJuega();
  ASSERT_TRUE(cuenta.Acabada());
  EXPECT_LE(cuenta.pasadas, CuentaPasadas::kMaximo) << "the wait for the Cliente's play spins";
  const QString cliente = pepe.Espera(QStringLiteral("PASADAS|"));
  ASSERT_FALSE(cliente.isEmpty());
  EXPECT_LE(cliente.section(QLatin1Char('|'), 1, 1).toInt(), CuentaPasadas::kMaximo)
      << "the wait for the local user spins";
}

// ---- Without other computers: cancelling the waits, and the socket errors. ----

// A box of the set-up lies over the waiting panel. A double-click on its
// arrow closes it, and neither the rest of that click nor its second press
// reaches the panel beneath: the set-up waits on and nothing is asked.
TEST_F(Conexion, ADoubleClickOnTheArrowOfABoxOverTheWaitingPanelLeavesTheSetUpWaiting) {
  ControlDelJuego(2) = 3;
  QStringList vistas;  // the real boxes shown
  Hooks.MuestraMensaje = [&](const QString& t, const QString& m, vb::Integer l, vb::Integer b, vb::Integer a) {
    vistas << t + QLatin1Char('|') + m;
    MuestraMensaje(t, m, l, b, a);
  };
  QTcpSocket intruso;  // refused at the prompt ("No"): its box is the one clicked
  bool doble = false, hecho = false, esperaba = false, sobrePanel = false;
  QStringList tras;
  QTimer mira;
  QObject::connect(&mira, &QTimer::timeout, [&] {
    if (doble) return;
    if (intruso.state() == QAbstractSocket::UnconnectedState && Mesa().Pic_Info.isVisible()) {
      intruso.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(PuertoAdministrador));
      return;
    }
    mensajes* caja = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* c = qobject_cast<mensajes*>(w); c && c->isVisible()) caja = c;
    if (!caja || !caja->Tex_Mensaje.caption().endsWith(QStringLiteral(" ha sido rechazada."))) return;
    doble = true;
    QWidget& flecha = caja->Pic_BotSalir;
    const QPointF global = flecha.mapToGlobal(QPointF(flecha.rect().center()));
    const platform::PictureBox& panel = Mesa().Pic_Info;
    sobrePanel = QRect(panel.mapToGlobal(QPoint(0, 0)), panel.size()).contains(global.toPoint());
    // The first press closes the box; the rest of the double-click comes to
    // the table beneath, its second press as the double-click alone.
    const auto raton = [&](QWidget& ventana, QEvent::Type tipo, Qt::MouseButtons pulsados) {
      const QPointF en = ventana.mapFromGlobal(global);
      QCoreApplication::postEvent(ventana.windowHandle(),
                                  new QMouseEvent(tipo, en, en, global, Qt::LeftButton, pulsados, Qt::NoModifier));
    };
    raton(*caja, QEvent::MouseButtonPress, Qt::LeftButton);
    raton(Mesa(), QEvent::MouseButtonRelease, Qt::NoButton);
    raton(Mesa(), QEvent::MouseButtonDblClick, Qt::LeftButton);
    raton(Mesa(), QEvent::MouseButtonRelease, Qt::NoButton);
    // Once those are taken: what the double-click left behind; then the set-up ends.
    QMetaObject::invokeMethod(
        &mira,
        [&] {
          hecho = true;
          esperaba = JugarEnRed && EsperaConexiones;
          tras = vistas;
          for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* c = qobject_cast<mensajes*>(w); c && c->isVisible()) c->unload();
          CierraConexiones();
        },
        Qt::QueuedConnection);
  });
  mira.start(20);
  ConectaJuegoRed();
  mira.stop();
  ASSERT_TRUE(hecho);
  EXPECT_TRUE(sobrePanel) << "the arrow lies over the panel";
  EXPECT_TRUE(esperaba) << "the double-click ended the set-up";
  ASSERT_EQ(tras.size(), 1) << tras.join('\n').toStdString();
  EXPECT_TRUE(tras[0].endsWith(QStringLiteral(" ha sido rechazada."))) << tras[0].toStdString();
}

// Another program holds the Administrador's port. The user is told so, with
// the port, and chooses: "Aceptar" tries again (and listens once the port is
// free, its panel counting no time the boxes were up), "Cancelar" plays
// locally (here the match before network play), with no word of a network
// play that never was.
TEST_F(Conexion, HostingOnAPortTakenSaysSoAndTheUserTriesAgainOrPlaysLocally) {
  ControlDelJuego(2) = 3;
  QTcpServer otro;
  ASSERT_TRUE(otro.listen(QHostAddress::LocalHost, static_cast<quint16>(PuertoAdministrador)));
  const QString ocupado =
      QStringLiteral("Juego en red|No se puede recibir a los jugadores en red: el puerto %1 de este ordenador, por el "
                     "que se conectan, lo está usando otro programa, quizá otra copia de este juego. Cierre ese "
                     "programa y pulse el botón Aceptar para intentarlo de nuevo. Si pulsa el botón Cancelar jugará "
                     "en modo local.")
          .arg(PuertoAdministrador);
  const auto responde = Hooks.MuestraMensaje;
  // Each box stays up 24 s of a clock that moves on by nothing else. At the
  // second box the other program has gone.
  float reloj = 36000;
  platform::setTimeOfDayForTests([&] { return reloj; });
  Hooks.MuestraMensaje = [&, responde](const QString& t, const QString& m, vb::Integer l, vb::Integer b, vb::Integer a) {
    responde(t, m, l, b, a);
    reloj += 24;
    if (cajas.size() == 2) otro.close();
  };
  respuestas = {true, true};
  bool escuchaba = false;
  QString panel;
  QTimer mira;
  QObject::connect(&mira, &QTimer::timeout, [&] {
    if (!Mesa().Pic_Info.isVisible()) return;
    escuchaba = WSServidor(0).state() == platform::Socket::Listening;
    panel = Mesa().Tex_Mensaje.caption();
    CierraConexiones();
  });
  mira.start(20);
  ConectaJuegoRed();
  mira.stop();
  platform::setTimeOfDayForTests({});
  EXPECT_EQ(cajas, (QStringList{ocupado, ocupado}));
  EXPECT_TRUE(escuchaba) << "tried again once the port was free";
  EXPECT_TRUE(panel.endsWith(QStringLiteral("Tiempo de espera: 0 segundos."))) << "the boxes' time is not waited: "
                                                                                << panel.toStdString();

  // Taken again: "Cancelar", and the match before network play is taken up.
  ASSERT_TRUE(otro.listen(QHostAddress::LocalHost, static_cast<quint16>(PuertoAdministrador)));
  cajas.clear();
  respuestas = {false, true};
  JugarEnRed = vb::True;
  GuardaPartidaPrevia();
  bool reanudada = false;
  Hooks.DibujaDatosPartida = [&] {
    reanudada = true;
    AbandonaPartida();  // taken up, the match goes no further here
  };
  ConectaJuegoRed();
  ASSERT_EQ(cajas.size(), 2) << cajas.join('\n').toStdString();
  EXPECT_EQ(cajas[0], ocupado);
  // Nobody was received: no word of network play that ended.
  EXPECT_EQ(cajas[1], kCajaJugaraLocal);
  EXPECT_EQ(JugarEnRed, vb::False);
  EXPECT_TRUE(reanudada);
}

// A Cliente played by the test on a bare socket: it asks for a seat and,
// once given one, sends the identity Identidad makes of the seat's digit
// (none when Identidad is empty).
class ClienteDesnudo {
 public:
  explicit ClienteDesnudo(std::function<QString(QChar)> Identidad = {}) {
    QObject::connect(&s, &QTcpSocket::readyRead, &s, [this, Identidad] {
      recibido += s.readAll();
      const qsizetype en = recibido.indexOf("VRT3503");
      if (en < 0 || en + 8 > recibido.size() || enviada || !Identidad) return;
      enviada = true;
      s.write("VRT3504" + Identidad(QChar::fromLatin1(recibido.at(en + 7))).toLatin1());
    });
    s.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(PuertoAdministrador));
  }
  QTcpSocket s;
  QByteArray recibido;
  bool enviada = false;
};

// The Administrador keeps an unfinished network match; its Cliente's copy is
// another. The user is told which computer holds which copy and chooses:
// "Cancelar" plays locally and leaves the work file as it was, and a Cliente
// with the same copy then gets the offer to take it up.
TEST_F(Conexion, AClientesCopyThatDiffersFromTheUnfinishedMatchIsNamedAndTheMatchIsKeptUnlessTheUserSaysSo) {
  // The unfinished match: network play with no remote seat, stopped at its fifth play.
  alEsperar = [] {
    if (NumeroJugada >= 5) AbandonaPartida();
  };
  EjecutaPartida(IniciaPartida);
  alEsperar = nullptr;
  const QString ruta = CarpetaDatos + QStringLiteral("888888888888.ddt");
  const QString propia = LeeIdentidadPartida();
  ASSERT_NE(propia, QString(18, QLatin1Char('9')));
  const auto contenido = [&] {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray guardada = contenido();
  const auto jugada = [&](int d) {
    return propia.left(15) + QStringLiteral("%1").arg(propia.mid(15, 2).toInt() + d, 2, 10, QLatin1Char('0'));
  };

  ControlDelJuego(2) = 3;
  const struct {
    const char* caso;
    std::function<QString(QChar)> identidad;
    const char* motivo;  // empty: the copy is the same
  } casos[] = {
      {"behind", [&](QChar p) { return jugada(-1) + p; }, "la tiene guardada en una jugada anterior."},
      {"ahead", [&](QChar p) { return jugada(1) + p; }, "la tiene guardada en una jugada posterior."},
      {"another match", [&](QChar p) { return QStringLiteral("200901011200") + propia.mid(12, 5) + p; },
       "tiene guardada otra partida en red."},
      {"none", [](QChar) { return QString(18, QLatin1Char('9')); }, "no tiene guardada ninguna partida en red."},
      {"another seat", [&](QChar) { return propia.left(17) + QLatin1Char('3'); }, "la jugó desde otro lugar de la mesa."},
      {"the same", [&](QChar p) { return propia.left(17) + p; }, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    cajas.clear();
    JugarEnRed = vb::True;
    ControlDelJuego(2) = 3;
    GuardaPartidaPrevia();
    Hooks.DibujaDatosPartida = [] { AbandonaPartida(); };  // the match before network play, taken up, goes no further
    plan = {{QStringLiteral("Norte"), {}}};
    // "Cancelar" in each box of two buttons but "Restaurar situación anterior".
    respuestas = {false, true};
    ClienteDesnudo cliente(c.identidad);
    ConectaConPlazo();
    ASSERT_TRUE(cliente.enviada);
    if (*c.motivo == '\0') {
      EXPECT_EQ(cajas.filter(QStringLiteral("Continuar partida anterior|")).size(), 1) << cajas.join('\n').toStdString();
      EXPECT_EQ(cajas.filter(QStringLiteral("No se puede continuar")).size(), 0) << cajas.join('\n').toStdString();
      EXPECT_EQ(ComenzarNuevaPartida, vb::True);
      ComenzarNuevaPartida = vb::False;
      CierraConexiones();
    } else {
      ASSERT_EQ(cajas.size(), 3) << cajas.join('\n').toStdString();
      EXPECT_TRUE(cajas[0].startsWith(QStringLiteral("Juego en red|La conexión desde 127.0.0.1:")));
      EXPECT_EQ(cajas[1],
                QStringLiteral("Juego en red|No se puede continuar la última partida en red que no finalizó, porque no "
                               "está guardada igual en todos los ordenadores:\r\n"
                               "El ordenador del jugador Blas (127.0.0.1) ") +
                    QString::fromUtf8(c.motivo) +
                    QStringLiteral("\r\nPulse el botón Aceptar para comenzar una nueva partida en red; la partida "
                                   "inacabada se perderá. Si pulsa el botón Cancelar jugará en modo local y se "
                                   "conservará la partida inacabada."));
      EXPECT_TRUE(cajas[2].startsWith(QStringLiteral("Restaurar situación anterior|Jugará en modo local.")))
          << cajas[2].toStdString();
      EXPECT_EQ(JugarEnRed, vb::False);
      EXPECT_EQ(ComenzarNuevaPartida, vb::False);
      EXPECT_FALSE(cliente.recibido.contains("VRT3511")) << "no new match was announced";
    }
    EXPECT_EQ(contenido(), guardada) << "the unfinished match is kept as it was";
    EXPECT_EQ(LeeIdentidadPartida(), propia);
  }
}

// This computer keeps no unfinished network match (its own ended), its
// Cliente keeps one: the new match would write over that copy, so the box
// names this computer as the one without it. "Cancelar" plays locally and
// announces nothing; "Aceptar" begins the new match.
TEST_F(Conexion, AClientesUnfinishedCopyIsNamedWhenThisComputerHasNone) {
  ASSERT_FALSE(QFile::exists(CarpetaDatos + QStringLiteral("888888888888.ddt")));
  const QString identidad = QStringLiteral("20261201120000312");
  for (const bool acepta : {false, true}) {
    SCOPED_TRACE(acepta ? "Aceptar" : "Cancelar");
    cajas.clear();
    JugarEnRed = vb::True;
    ControlDelJuego(2) = 3;
    plan = {{QStringLiteral("Norte"), {}}};
    GuardaPartidaPrevia();
    Hooks.DibujaDatosPartida = [] { AbandonaPartida(); };  // the match before network play, taken up, goes no further
    // "Cancelar" leads to "Jugará en modo local": "Aceptar" takes up the match from before.
    respuestas = {acepta, true};
    ClienteDesnudo cliente([&](QChar p) { return identidad + p; });
    ConectaConPlazo();
    ASSERT_TRUE(cliente.enviada);
    const QStringList caja = cajas.filter(QStringLiteral("No se puede continuar"));
    ASSERT_EQ(caja.size(), 1) << cajas.join('\n').toStdString();
    EXPECT_TRUE(caja[0].contains(QStringLiteral("\r\nEl ordenador del jugador Dora (") + platform::Socket::localIP() +
                                 QStringLiteral(") no tiene guardada ninguna partida en red.\r\n")))
        << caja[0].toStdString();
    EXPECT_EQ(cajas.filter(QStringLiteral("Continuar partida anterior|")).size(), 0);
    EXPECT_EQ(JugarEnRed, acepta ? vb::True : vb::False);
    EXPECT_EQ(ComenzarNuevaPartida, acepta ? vb::True : vb::False);
    EXPECT_TRUE(prueba::Hasta([&] { return !acepta || cliente.recibido.contains("VRT35021"); }));
    if (!acepta) EXPECT_FALSE(cliente.recibido.contains("VRT3511")) << "no new match was announced";
    ComenzarNuevaPartida = vb::False;
    CierraConexiones();
  }
}

// A Cliente lost while the box naming the copies that differ is up: that box
// closes unanswered and the loss is answered as its own box says. "Cancelar"
// with another Cliente left goes on with it, and the copies are looked at
// again without the lost one's: here they agree, and the unfinished match is
// offered. With none left, network play ends and the situation from before
// it is offered once. Either way the unfinished match is kept.
TEST_F(Conexion, AClienteLostWhileTheCopiesDifferBoxIsUpEndsAsALossWithThatBoxClosed) {
  alEsperar = [] {
    if (NumeroJugada >= 5) AbandonaPartida();
  };
  EjecutaPartida(IniciaPartida);
  alEsperar = nullptr;
  const QString propia = LeeIdentidadPartida();
  ASSERT_TRUE(IdentidadDePartida(propia));
  const QByteArray guardada = Contenido(CarpetaDatos + QStringLiteral("888888888888.ddt"));
  // The real boxes, answered at the screen.
  Hooks.MuestraMensaje = [&](const QString& t, const QString& m, vb::Integer l, vb::Integer b, vb::Integer a) {
    cajas << t + QLatin1Char('|') + m;
    MuestraMensaje(t, m, l, b, a);
  };
  const struct {
    const char* caso;
    bool otro;  // Carmen, on Este, holds the same copy
    // The set-up runs over the match from before, in memory, inside the
    // entry that runs it (as from the dialog opened for a loss's "Aceptar").
    bool enMemoria;
    const char* fin;
    QStringList titulos;
  } casos[] = {
      {"another Cliente left", true, false, "continuará la conexión con los demás jugadores en red.",
       {"Juego en red", "Juego en red", "Juego en red", "Jugador desconectado", "Continuar partida anterior"}},
      {"none left", false, false, "se cancelará la conexión con los jugadores en red.",
       {"Juego en red", "Juego en red", "Jugador desconectado", "Restaurar situación anterior"}},
      {"another Cliente left, over a match in memory", true, true,
       "continuará la conexión con los demás jugadores en red.",
       {"Juego en red", "Juego en red", "Juego en red", "Jugador desconectado", "Continuar partida anterior"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    cajas.clear();
    JugarEnRed = vb::True;
    for (vb::Integer p = 1; p <= 3; ++p) ControlDelJuego(p) = p == 2 || (c.otro && p == 3) ? 3 : 2;
    GuardaPartidaPrevia();
    Hooks.DibujaDatosPartida = [] { AbandonaPartida(); };  // the match before network play goes no further here
    plan = {{QStringLiteral("Norte"), {}}};
    if (c.otro) plan.push_back({QStringLiteral("Este"), {}});
    // Blas, on Norte, holds another match.
    ClienteDesnudo distinto([&](QChar p) { return QStringLiteral("200901011200") + propia.mid(12, 5) + p; });
    std::optional<ClienteDesnudo> igual;
    bool cortado = false;
    QElapsedTimer desdeElCorte;
    QTimer pantalla;
    QObject::connect(&pantalla, &QTimer::timeout, [&] {
      // Carmen asks once Blas has his seat and the prompt is done with.
      if (c.otro && !igual && PuestoConConexion(2) && !AtendiendoConexion)
        igual.emplace([&](QChar p) { return propia.left(17) + p; });
      mensajes* caja = prueba::CajaVisible();
      if (!caja) return;
      if (caja->Tex_Mensaje.caption().startsWith(QStringLiteral("No se puede continuar"))) {
        // Blas goes while it is up; its user has not answered it, unless it stays for good.
        if (!cortado) {
          distinto.s.abort();
          desdeElCorte.start();
        }
        cortado = true;
        if (desdeElCorte.elapsed() > prueba::kPlazoMs) prueba::Clic(caja->Pic_BotCancelar);
        return;
      }
      const QString titulo = caja->Tex_Titulo.caption();
      const bool cancela =
          titulo == QStringLiteral("Jugador desconectado") || titulo == QStringLiteral("Continuar partida anterior");
      prueba::Clic(caja->Pic_BotSalir.isVisible() ? caja->Pic_BotSalir
                   : cancela                      ? caja->Pic_BotCancelar
                                                  : caja->Pic_BotAceptar);
    });
    pantalla.start(20);
    if (c.enMemoria) {
      vb::step([] { AbrePartida(CodigoRestauracion); });
      ASSERT_EQ(PartidaEnCurso, vb::True);
      EjecutaPartida([] { ConectaConPlazo(); });
    } else {
      ConectaConPlazo();
    }
    pantalla.stop();
    ASSERT_TRUE(cortado) << cajas.join('\n').toStdString();
    QStringList titulos;
    for (const QString& k : cajas) titulos << k.section(QLatin1Char('|'), 0, 0);
    EXPECT_EQ(titulos, c.titulos) << cajas.join('\n').toStdString();
    const QStringList perdido = cajas.filter(QStringLiteral("Jugador desconectado|"));
    ASSERT_EQ(perdido.size(), 1);
    EXPECT_TRUE(perdido[0].endsWith(QString::fromUtf8(c.fin))) << perdido[0].toStdString();
    if (c.otro) {
      // A new network match with Carmen, as "Cancelar" to the offer says; Blas's seat is the computer's.
      EXPECT_EQ(ControlDelJuego(2), 2);
      EXPECT_EQ(JugarEnRed, vb::True);
      EXPECT_EQ(ComenzarNuevaPartida, vb::True);
      ASSERT_TRUE(igual.has_value());
      EXPECT_TRUE(prueba::Hasta([&] { return igual->recibido.contains("VRT35021"); }));
      EXPECT_EQ(igual->s.state(), QAbstractSocket::ConnectedState);
      ComenzarNuevaPartida = vb::False;
      CierraConexiones();
    } else {
      EXPECT_EQ(cajas.last(), kCajaJugaraLocal);
      EXPECT_EQ(JugarEnRed, vb::False);
    }
    EXPECT_EQ(Contenido(CarpetaDatos + QStringLiteral("888888888888.ddt")), guardada);
    if (HasFailure()) return;
  }
}

// One computer's work file is there and its reader refuses it: a hand
// record damaged in a column the identity does not read, the file cut inside
// its last record, or a hand count that is no digits (the last two give no
// identity at all). That computer says so as its set-up begins, as a local
// open does, with a copy of the file kept aside; the Administrador's user is
// told that the copies differ, with that computer named: nobody takes the
// stored hand up, nor deals it again alone. "Cancelar" there plays locally
// and leaves every work file byte for byte; "Aceptar" starts a new match
// that both play, and their work files then agree again.
TEST_F(Conexion, AWorkFileItsReaderRefusesIsACopyThatDiffersWhicheverComputerHoldsIt) {
  ControlDelJuego(2) = 3;
  ASSERT_TRUE(ParaLaPrimeraMano());
  const QString codigo = CodigoPartida;
  const QString carpetas[] = {dir.path() + QLatin1Char('/'), datos[0].path() + QLatin1Char('/')};
  const QString trabajo = QStringLiteral("888888888888.ddt");
  const QString copia = QStringLiteral("888888888888.ddt.dañado");
  const QByteArray guardados[] = {Contenido(carpetas[0] + trabajo), Contenido(carpetas[1] + trabajo)};
  ASSERT_EQ(guardados[0].size(), 2 * 3730);
  const QString identidad = LeeIdentidadPartida();
  ASSERT_EQ(IdentidadEn(datos[0]).left(17), identidad.left(17));
  const auto distintas = [](const QString& Linea) {
    return QStringLiteral(
               "Juego en red|No se puede continuar la última partida en red que no finalizó, porque no está guardada "
               "igual en todos los ordenadores:\r\n") +
           Linea +
           QStringLiteral(" no tiene guardada ninguna partida en red.\r\nPulse el botón Aceptar para comenzar una "
                          "nueva partida en red; la partida inacabada se perderá. Si pulsa el botón Cancelar jugará "
                          "en modo local y se conservará la partida inacabada.");
  };
  const QString apartada =
      QStringLiteral("\\n\\nSe ha guardado una copia del fichero original con el nombre 888888888888.ddt.dañado.");
  const QString propia = QStringLiteral("El ordenador del jugador Dora (") + platform::Socket::localIP() + QLatin1Char(')');
  const QString suya = QStringLiteral("El ordenador del jugador Blas (127.0.0.1)");
  // Hand 1's leader (column 5 of record 2) no digit; the file cut halfway
  // through that record; the header's hand count (columns 193-195) "0X1".
  const auto mano = [](QByteArray& b) { b[3730 + 4] = 'X'; };
  const auto corto = [](QByteArray& b) { b.truncate(3730 + 1865); };
  const auto manos = [](QByteArray& b) { b[193] = 'X'; };
  const QString mal = QStringLiteral(
      "El registro de la mano 1 de la partida está dañado y no se ha cargado.\\n\\nColumna 5: el dato no es válido "
      "(X).");
  const QString incompleto = QStringLiteral(
      "No se ha podido leer el registro de la mano 1 de la partida.\\n\\nEl fichero de la partida no contiene ese "
      "registro completo.");
  const QString cabecera = QStringLiteral(
      "El registro de datos generales de la partida está dañado y no se ha cargado.\\n\\nColumnas 193 a 195: el dato "
      "no es válido (0X1).");
  const struct {
    const char* caso;
    bool administrador;  // whose work file is damaged
    std::function<void(QByteArray&)> dano;
    QString rechazo;  // what its reader says
    bool conIdentidad;  // the damaged file still gives an identity
    bool acepta;        // the Administrador's user's answer to the copies that differ
  } casos[] = {
      {"the Administrador's hand record", true, mano, mal, true, true},
      {"the Cliente's hand record", false, mano, mal, true, true},
      {"the Administrador's cut short, Cancelar", true, corto, incompleto, false, false},
      {"the Administrador's cut short, Aceptar", true, corto, incompleto, false, true},
      {"the Administrador's hand count, Cancelar", true, manos, cabecera, false, false},
      {"the Administrador's hand count, Aceptar", true, manos, cabecera, false, true},
      {"the Cliente's cut short, Cancelar", false, corto, incompleto, false, false},
      {"the Cliente's hand count, Aceptar", false, manos, cabecera, false, true},
  };
  const auto dibuja = Hooks.DibujaDatosPartida;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Both copies as the stop left them, then the damage to one; no copy set aside yet.
    QByteArray ficheros[2];
    for (int i = 0; i < 2; ++i) {
      ficheros[i] = guardados[i];
      if ((i == 0) == c.administrador) c.dano(ficheros[i]);
      QFile::remove(carpetas[i] + copia);
      QFile f(carpetas[i] + trabajo);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      ASSERT_EQ(f.write(ficheros[i]), ficheros[i].size());
    }
    const int danado = c.administrador ? 0 : 1;
    EXPECT_EQ(IdentidadDePartida(c.administrador ? LeeIdentidadPartida() : IdentidadEn(datos[0])), c.conIdentidad);

    lineas.clear();
    cajas.clear();
    JugarEnRed = vb::True;
    ControlDelJuego(2) = 3;
    plan = {{QStringLiteral("Norte"), {}}};
    // After "Cancelar" to the copies that differ, each user takes up the
    // match from before network play: the Cliente's once it has answered
    // "Cancelar" to the Administrador's going.
    respuestas = {c.acepta, true};
    const QString previa = QStringLiteral("202612130945");
    Hooks.DibujaDatosPartida = dibuja;
    if (!c.acepta) {
      GuardaPartidaPrevia();
      Hooks.DibujaDatosPartida = [] { AbandonaPartida(); };
    }
    Cliente& pepe = c.acepta ? Lanza(0, "Pepe") : Lanza(0, "Pepe", QStringLiteral("C"), previa);
    // After "Aceptar" both stop while this computer's user is to play the
    // third tile or later of the new match's first hand.
    bool parado = false;
    const auto para = [&] {
      parado = true;
      for (vb::Integer k = 1; k <= 3; ++k) WSServidor(k).onClose = nullptr;
      pepe.Mata();
      CierraConexiones();
      AbandonaPartida();
    };
    alEsperar = [&] {
      if (parado || NumeroMano != 1 || NumeroJugada < 3 || JugadorEnTurno != 4 || !EsperaJugadorLocal) return;
      EXPECT_FALSE(pepe.Espera(QStringLiteral("ESPERA|1|%1").arg(NumeroJugada)).isEmpty());
      para();
    };
    // Two computers each waiting for the other never get there: the bound stops them.
    bool vencido = false;
    QTimer plazo;
    plazo.setSingleShot(true);
    QObject::connect(&plazo, &QTimer::timeout, [&] {
      vencido = true;
      para();
    });
    plazo.start(prueba::kPlazoMs);
    ConectaYJuega();
    plazo.stop();
    alEsperar = nullptr;
    EXPECT_FALSE(vencido) << "a computer waits for the other for ever";

    QStringList suyas;
    for (const QString& l : pepe.Con(QStringLiteral("CAJA|"))) suyas << l.mid(5);
    QStringList propias;
    for (const QString& k : cajas) propias << Escapa(k);
    // The computer with the damaged copy says so, naming the copy kept aside; neither takes the stored hand up.
    const QStringList rechazos = (c.administrador ? propias : suyas).filter(c.rechazo);
    EXPECT_EQ(rechazos, QStringList{QStringLiteral("Error en el registro de la partida|") + c.rechazo + apartada})
        << (c.administrador ? propias : suyas).join('\n').toStdString();
    EXPECT_EQ((c.administrador ? suyas : propias).filter(QStringLiteral("Error en el registro")), QStringList());
    for (const QStringList* l : {&cajas, &suyas})
      EXPECT_EQ(l->filter(QStringLiteral("repartirá de nuevo")), QStringList());
    EXPECT_EQ(cajas.filter(QStringLiteral("Continuar partida anterior|")), QStringList());
    EXPECT_EQ(cajas.filter(QStringLiteral("No se puede continuar")),
              QStringList{distintas(c.administrador ? propia : suya)});
    EXPECT_EQ(Contenido(carpetas[danado] + copia), ficheros[danado]) << "the damaged file is kept aside";
    EXPECT_FALSE(QFile::exists(carpetas[1 - danado] + copia));
    if (c.acepta) {
      // A new match, dealt on both and played by both; the work files agree on it.
      EXPECT_TRUE(pepe.Espera(QStringLiteral("PREPARADO|")).startsWith(QStringLiteral("PREPARADO|1|1|")));
      EXPECT_TRUE(parado);
      const QString nueva = LeeIdentidadPartida();
      EXPECT_TRUE(IdentidadDePartida(nueva));
      EXPECT_NE(nueva.left(12), codigo);
      EXPECT_EQ(IdentidadEn(datos[0]).left(17), nueva.left(17));
    } else {
      // Each computer plays locally the match from before; nothing of either work file was written.
      EXPECT_EQ(cajas.last(), kCajaJugaraLocal);
      EXPECT_EQ(JugarEnRed, vb::False);
      EXPECT_EQ(pepe.Espera(QStringLiteral("REANUDA|")), QStringLiteral("REANUDA|") + previa);
      pepe.Mata();
      for (int i = 0; i < 2; ++i) EXPECT_EQ(Contenido(carpetas[i] + trabajo), ficheros[i]) << i;
    }
    clientes.clear();
    if (HasFailure()) return;
  }
}

// "Jugador desconectado" before the match has begun: "Cancelar" gives the
// seat to the computer, and the set-up waits on for the other remote seats.
// With none left the set-up ends and, as when nobody could be received, the
// user takes up the match from before network play ("Aceptar") or starts a
// new local one: the table is never left without the match it holds.
TEST_F(Conexion, ALostClienteBeforeTheMatchHasBegunIsToldOfWithWhatCancelarDoesThen) {
  const QString previa = QStringLiteral("202612130945");
  enum class Luego { Espera, Restaura, Nueva };
  const struct {
    vb::Integer otroRemoto;  // 0: none
    const char* fin;
    Luego luego;
  } casos[] = {
      {3, "ese jugador pasará a modo Automático y continuará la conexión con los demás jugadores en red.", Luego::Espera},
      {0, "ese jugador pasará a modo Automático y se cancelará la conexión con los jugadores en red.", Luego::Restaura},
      {0, "ese jugador pasará a modo Automático y se cancelará la conexión con los jugadores en red.", Luego::Nueva},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.luego));
    cajas.clear();
    JugarEnRed = vb::True;
    GuardaPartidaPrevia();
    for (vb::Integer p = 1; p <= 3; ++p) ControlDelJuego(p) = p == 2 || p == c.otroRemoto ? 3 : 2;
    plan = {{QStringLiteral("Norte"), {}}};
    // "Jugador desconectado": Cancelar; then "Restaurar situación anterior" as the case says.
    respuestas = {false, c.luego == Luego::Restaura};
    // The match the table is left with, drawn; it goes no further here.
    QString tomada;
    bool info = true;
    Hooks.DibujaDatosPartida = [&] {
      tomada = CodigoPartida;
      info = Mesa().Pic_Info.isVisible();
      AbandonaPartida();
    };
    // Given its seat it sends nothing, and goes.
    ClienteDesnudo cliente;
    bool visto = false;
    QTimer mira;
    QElapsedTimer desde;
    desde.start();
    QObject::connect(&mira, &QTimer::timeout, [&] {
      if (cliente.recibido.contains("VRT35032") && cliente.s.state() == QAbstractSocket::ConnectedState)
        cliente.s.abort();
      if (!cajas.filter(QStringLiteral("Jugador desconectado|")).isEmpty() && !visto) {
        visto = true;
        if (JugarEnRed) CierraConexiones();  // the set-up that waits on ends here
      }
      if (desde.elapsed() > prueba::kPlazoMs) CierraConexiones();
    });
    mira.start(20);
    ConectaJuegoRed();
    mira.stop();
    const QStringList perdido = cajas.filter(QStringLiteral("Jugador desconectado|"));
    ASSERT_EQ(perdido.size(), 1) << cajas.join('\n').toStdString();
    EXPECT_EQ(perdido[0], QStringLiteral("Jugador desconectado|Se ha cortado la comunicación con  el jugador Blas.\r\n"
                                         "Pulse el botón Aceptar para intentar conectar nuevamente. Si pulsa  Cancelar  ") +
                              QString::fromUtf8(c.fin));
    EXPECT_EQ(ControlDelJuego(2), 2);
    EXPECT_EQ(JugarEnRed, vb::False);
    const QStringList restaurar = cajas.filter(QStringLiteral("Restaurar situación anterior|"));
    if (c.luego == Luego::Espera) {
      EXPECT_TRUE(restaurar.isEmpty()) << cajas.join('\n').toStdString();
      continue;
    }
    // Nobody played on the network: the words of the port box.
    EXPECT_EQ(restaurar, QStringList{kCajaJugaraLocal});
    EXPECT_EQ(cajas.last(), restaurar.value(0)) << "the last box of the set-up";
    EXPECT_FALSE(info) << "the match is drawn once the set-up's panel has gone";
    CompruebaPartidaLocal(tomada, previa, c.luego == Luego::Restaura);
  }
}

// Two Clientes join a set-up for two remote seats; the first, which has not
// said its identity yet, goes and its seat is left to the computer
// ("Cancelar"). The other stays connected, and the only header it is sent is
// the one that announces the new match, under a code of its own: never the
// header of whatever this computer holds, a match of its own or none.
TEST_F(Conexion, AClienteLostInTheSetUpLeavesTheOtherConnectedWithOnlyTheNewMatchsHeader) {
  for (const bool local : {false, true}) {
    SCOPED_TRACE(local ? "a local match in memory" : "no match in memory");
    cajas.clear();
    JugarEnRed = vb::True;
    for (vb::Integer p = 1; p <= 3; ++p) ControlDelJuego(p) = p <= 2 ? 3 : 2;
    if (local) {
      CodigoPartida = QStringLiteral("202612130945");
      PartidaEnCurso = vb::True;
    } else {
      CodigoPartida = CodigoSinPartida;
      PartidaEnCurso = vb::False;
    }
    const QString enMemoria = CodigoPartida;
    respuestas = {false};  // "Jugador desconectado": Cancelar
    std::unique_ptr<ClienteDesnudo> otro;
    plan = {{QStringLiteral("Oeste"),
             [&] { otro = std::make_unique<ClienteDesnudo>([](QChar) { return QString(18, QLatin1Char('9')); }); }},
            {QStringLiteral("Norte"), {}}};
    ClienteDesnudo primero;  // given its seat, it says nothing
    QTimer mira;
    QObject::connect(&mira, &QTimer::timeout, [&] {
      if (otro && otro->enviada && primero.s.state() == QAbstractSocket::ConnectedState) primero.s.abort();
    });
    mira.start(20);
    ConectaConPlazo();
    mira.stop();
    ASSERT_TRUE(otro);
    EXPECT_EQ(cajas.filter(QStringLiteral("Jugador desconectado|")).size(), 1) << cajas.join('\n').toStdString();
    EXPECT_EQ(ControlDelJuego(1), 2);
    EXPECT_EQ(JugarEnRed, vb::True);
    EXPECT_EQ(ComenzarNuevaPartida, vb::True);
    EXPECT_EQ(CodigoPartida, enMemoria);
    QElapsedTimer desde;
    desde.start();
    while (!otro->recibido.contains("VRT35021") && desde.elapsed() < prueba::kPlazoMs) platform::waitForEvents(20);
    EXPECT_EQ(otro->s.state(), QAbstractSocket::ConnectedState);
    // The frames it was sent: its seat, the header, the start of a new match.
    QStringList codigos;
    for (qsizetype en = otro->recibido.indexOf("VRT3511"); en >= 0; en = otro->recibido.indexOf("VRT3511", en + 1))
      codigos << QString::fromLatin1(otro->recibido.mid(en + 7, 12));
    ASSERT_EQ(codigos.size(), 1) << codigos.join(' ').toStdString();
    EXPECT_TRUE(EsCodigoFecha(codigos[0])) << codigos[0].toStdString();
    EXPECT_NE(codigos[0], enMemoria);
    EXPECT_EQ(otro->recibido.size(), 8 + 7 + 3730 + 8);
    EXPECT_TRUE(otro->recibido.startsWith("VRT35032"));
    EXPECT_TRUE(otro->recibido.endsWith("VRT35021"));
    ComenzarNuevaPartida = vb::False;
    CierraConexiones();
    if (HasFailure()) return;
  }
}

// The Administrador's user opens the personalisation dialog in the middle of
// a network match and makes Oeste "Remoto": a new set-up runs with that match
// in memory. A Cliente joins it and goes, and the user answers "Aceptar" to
// connect again: the match in memory is lost with network play, as one lost
// while it was played. The dialog that opens writes nothing of it and keeps
// the restore point of the match before network play, which, closed without
// joining, is offered and taken up; no match file has changed since the
// match was left for the set-up.
TEST_F(Conexion, AClienteLostInASetUpStartedMidMatchLeavesTheMatchInMemoryLostAndWritesNothingOfIt) {
  ConectaHooksOpciones();
  prueba::Contestador contestador;  // the dialog's boxes, on the screen: Aceptar
  prueba::ReglasDeRed(500);
  ControlDelJuego(2) = 3;
  GuardaPartidaPrevia();
  const QString previa = CodigoRestauracion;
  JugarEnRed = vb::True;
  // "Jugador desconectado": Aceptar; "Restaurar situación anterior": Aceptar.
  respuestas = {true, true};
  plan = {{QStringLiteral("Norte"), {}}};
  // Cut off by the new set-up: "Cancelar", then its own match from before.
  Lanza(0, "Pepe", QStringLiteral("CA"), QStringLiteral("200601021530"));
  const auto partidas = [this] {
    std::map<QString, QByteArray> f;
    for (const QString& n : QDir(dir.path()).entryList({QStringLiteral("*.ddt")}, QDir::Files))
      f[n] = Contenido(dir.path() + QLatin1Char('/') + n);
    return f;
  };
  // The match taken up at the end; it goes no further here.
  QString tomada;
  const auto dibuja = Hooks.DibujaDatosPartida;
  Hooks.DibujaDatosPartida = [&, dibuja] {
    if (personal::Abierto() || cajas.filter(QStringLiteral("Jugador desconectado|")).isEmpty()) return dibuja();
    tomada = CodigoPartida;
    AbandonaPartida();
  };
  // The user opens the dialog while Norte's play is awaited.
  bool pulsado = false;
  alEsperar = [&] {
    if (pulsado || NumeroJugada < 3 || JugadorEnTurno != 2 || !EsperaJugadaRemota) return;
    pulsado = true;
    ClicEn(Mesa().Pic_Boton(2), Mesa().Pic_Boton(2).rect().center());
  };
  QString codigoRed, restauracionAlAbrir;
  std::map<QString, QByteArray> alDejarla, alAbrir;
  bool dejada = false;
  int dialogos = 0;
  QPointer<personal> visto;
  std::unique_ptr<ClienteDesnudo> quique;
  QElapsedTimer cerrado;  // since the user closed the first dialog
  QTimer mano;
  QObject::connect(&mano, &QTimer::timeout, [&] {
    // Once the new set-up waits, a Cliente joins on Oeste and goes as soon as
    // it has its seat. The user's press at the prompt is not the second of a
    // double-click with the one that closed the dialog.
    // The match is left for the set-up once the plays it was sent are taken.
    if (dialogos == 1 && EsperaConexiones && !dejada) {
      dejada = true;
      alDejarla = partidas();
    }
    if (dialogos == 1 && !quique && EsperaConexiones && cerrado.isValid() &&
        cerrado.elapsed() > QGuiApplication::styleHints()->mouseDoubleClickInterval()) {
      plan = {{QStringLiteral("Oeste"), {}}};
      quique = std::make_unique<ClienteDesnudo>();
    }
    if (quique && quique->recibido.contains("VRT35031") && quique->s.state() == QAbstractSocket::ConnectedState)
      quique->s.abort();
    personal* d = personal::Abierto();
    if (!d || !d->isVisible() || d == visto) return;
    visto = d;
    if (++dialogos == 1) {
      codigoRed = CodigoPartida;
      prueba::Clic(d->Pic_Selector(25), QPoint(15, 20));
      vb::Integer oeste = 0;  // as the dialog shows it: the match keeps its own until the exit
      d->ConSusElecciones([&] { oeste = ControlDelJuego(1); });
      EXPECT_EQ(oeste, 3) << "Oeste \"Remoto\"";
    } else {
      restauracionAlAbrir = CodigoRestauracion;
      alAbrir = partidas();
    }
    prueba::Clic(d->Pic_BotSalir);
    if (dialogos == 1) cerrado.start();
  });
  mano.start(20);
  {
    prueba::PlazoPartida plazo([&] { return std::string(quique ? "the set-up from the dialog" : "the match"); });
    ConectaYJuega();
    plazo.Para();
  }
  mano.stop();
  alEsperar = nullptr;
  Hooks.DibujaDatosPartida = dibuja;
  ASSERT_TRUE(pulsado);
  ASSERT_TRUE(quique) << cajas.join('\n').toStdString();
  ASSERT_TRUE(dejada);
  ASSERT_EQ(codigoRed.size(), 12);
  ASSERT_NE(codigoRed, previa);
  ASSERT_EQ(contestador.cajas.size(), 1u);
  EXPECT_EQ(contestador.cajas[0].titulo, QStringLiteral("Control del juego"));
  EXPECT_EQ(cajas.filter(QStringLiteral("Jugador desconectado|")).size(), 1) << cajas.join('\n').toStdString();
  EXPECT_EQ(dialogos, 2) << "the dialog to connect again from opens";
  EXPECT_EQ(restauracionAlAbrir, previa) << "the restore point stays the match before network play";
  EXPECT_TRUE(alAbrir == alDejarla) << "nothing written as the dialog opens";
  EXPECT_EQ(cajas.filter(QStringLiteral("Restaurar situación anterior|")), QStringList{kCajaHaTerminado})
      << cajas.join('\n').toStdString();
  EXPECT_EQ(tomada, previa);
  EXPECT_TRUE(partidas() == alDejarla) << "no match file written since the set-up began";
  EXPECT_NE(NombradaEnAjustes(), codigoRed);
}

// Pepe plays Norte in a network match. Its user makes Este "Remoto" in the
// personalisation dialog and accepts the new match: the connections close and
// a new set-up begins. Quique joins it on Norte (and, with three computers,
// Rosa on Este, who says she holds no match). There every request acts as in
// an ordinary set-up, at once, whatever the leave that began it:
// "salir": the exit, answered "Aceptar", ends the program;
// "aceptar": Quique goes, and "Aceptar" to his loss closes the connections,
//   frees his seat and opens the dialog to connect again from;
// "cancelar": "Cancelar" hands Norte to the computer and, Rosa in, the set-up
//   completes with a new match, asking nothing of the match just ended;
// "red": "Jugar en red" switched off in the dialog ends network play.
// The set-up is left by the test only once a generous bound has passed.
class EnLaConexionDeUnaSalida : public Conexion, public ::testing::WithParamInterface<const char*> {};

TEST_P(EnLaConexionDeUnaSalida, EveryRequestActsAsInAnOrdinarySetUp) {
  const std::string caso = GetParam();
  const bool tres = caso == "aceptar" || caso == "cancelar";
  ConectaHooksOpciones();
  prueba::Contestador contestador;  // the boxes on the screen: Aceptar
  prueba::ReglasDeRed(500);
  ControlDelJuego(2) = 3;
  GuardaPartidaPrevia();
  JugarEnRed = vb::True;
  plan = {{QStringLiteral("Norte"), {}}};
  // Cut off by the new set-up: "Cancelar", then its own match from before.
  Lanza(0, "Pepe", QStringLiteral("CA"), QStringLiteral("200601021530"));
  bool vencido = false, fuera = false;
  int terminado = 0;
  HooksBotonera.TerminaPrograma = [&] {
    terminado += vencido ? 0 : 1;
    fuera = true;
    AbandonaPartida();
  };
  // Whatever match follows the request in the set-up is not this test's.
  bool hecho = false;
  const auto dibuja = Hooks.DibujaDatosPartida;
  Hooks.DibujaDatosPartida = [&, dibuja] {
    if (!fuera && !hecho) return dibuja();
    AbandonaPartida();
  };
  bool pulsado = false;
  alEsperar = [&] {
    if (fuera || hecho) {
      AbandonaPartida();
      return;
    }
    if (pulsado || NumeroJugada < 3 || JugadorEnTurno != 2 || !EsperaJugadaRemota) return;
    pulsado = true;
    ClicEn(Mesa().Pic_Boton(2), Mesa().Pic_Boton(2).rect().center());
  };
  int dialogos = 0;
  QPointer<personal> visto;
  std::unique_ptr<ClienteDesnudo> quique, rosa;
  std::optional<EstadoPuesto> norteAlAbrir;
  vb::Boolean redAlAbrir = vb::True;
  QElapsedTimer cerrado;  // since the user closed the first dialog
  QElapsedTimer ultimoClic;  // the user's last click at the prompt
  QTimer plazo;
  plazo.setSingleShot(true);
  QObject::connect(&plazo, &QTimer::timeout, [&] {
    vencido = true;
    CierraConexiones();
  });
  QTimer mano;
  QObject::connect(&mano, &QTimer::timeout, [&] {
    if (dialogos == 1 && !quique && EsperaConexiones && cerrado.isValid() &&
        cerrado.elapsed() > QGuiApplication::styleHints()->mouseDoubleClickInterval()) {
      // The user at the prompt from here: Quique's seat, then Rosa's.
      usuario.stop();
      quique = std::make_unique<ClienteDesnudo>();
      plazo.start(prueba::kPlazoMs);
    }
    // Rosa, who holds no match, once Quique has his seat and the prompt has closed.
    if (tres && quique && !rosa && ClienteDentro(2) && !AtendiendoConexion)
      rosa = std::make_unique<ClienteDesnudo>([](QChar) { return QString(18, QLatin1Char('9')); });
    VentanaMesa& m = Mesa();
    // A click the prompt has not taken yet is given again a while later.
    if (quique && EsperaRespuestaEntrante && m.Pic_Entrante.isVisible() &&
        (!ultimoClic.isValid() || ultimoClic.elapsed() > 300)) {
      ultimoClic.start();
      const bool elegido =
          TextosOpciones(36, PuestoEnLaMesa).startsWith(ClienteDentro(2) ? QStringLiteral("Este") : QStringLiteral("Norte"));
      if (elegido) {
        ClicEn(m.Pic_Si, QPoint(24, 24));
      } else {
        ClicEn(m.Pic_Selector(36), QPoint(18, 24));
      }
    }
    const bool dentro = quique && ClienteDentro(2) && !AtendiendoConexion && !CajaEnPantalla() &&
                        (!tres || (ClienteDentro(3) && IdentidadRecibidaRed(3)));
    if (!hecho && dentro && EsperaConexiones) {
      hecho = true;
      if (caso == "salir") ClicEn(Mesa().Pic_Boton(9), Mesa().Pic_Boton(9).rect().center());
      if (caso == "red") ClicEn(Mesa().Pic_Boton(2), Mesa().Pic_Boton(2).rect().center());
      if (tres) {
        // "Jugador desconectado"; then, after the dialog, "Restaurar situación anterior".
        respuestas = {caso == "aceptar", true};
        quique->s.abort();
      }
    }
    personal* d = personal::Abierto();
    if (!d || !d->isVisible() || d == visto) return;
    visto = d;
    if (++dialogos == 1) {
      prueba::Clic(d->Pic_Selector(27), QPoint(15, 20));
      vb::Integer este = 0;
      d->ConSusElecciones([&] { este = ControlDelJuego(3); });
      EXPECT_EQ(este, 3) << "Este \"Remoto\"";
      cerrado.start();
    } else if (caso == "red") {
      prueba::Clic(d->Pic_Buleano(53), QPoint(8, 8));  // "Jugar en red"
      fuera = true;
    } else {
      if (!vencido) norteAlAbrir = EstadoDelPuesto(2);
      redAlAbrir = JugarEnRed;
      fuera = true;
    }
    prueba::Clic(d->Pic_BotSalir);
  });
  mano.start(20);
  {
    prueba::PlazoPartida plazoPartida([&] { return std::string(quique ? "the set-up begun by the dialog" : "the match"); });
    ConectaYJuega();
    plazoPartida.Para();
  }
  const bool porSiSola = !vencido;
  plazo.stop();
  mano.stop();
  alEsperar = nullptr;
  Hooks.DibujaDatosPartida = dibuja;
  ASSERT_TRUE(pulsado);
  ASSERT_TRUE(quique) << cajas.join('\n').toStdString();
  ASSERT_TRUE(hecho) << cajas.join('\n').toStdString() << "\nofertas: " << ofertas.join('\n').toStdString()
                     << "\nrecibido: " << quique->recibido.toStdString();
  EXPECT_TRUE(contestador.cajas.size() >= 1 && contestador.cajas[0].titulo == QStringLiteral("Control del juego"));
  EXPECT_EQ(cajas.filter(QStringLiteral("Juego en red|No se puede continuar")), QStringList())
      << "nothing asked of the match its user ended";
  if (caso == "salir") {
    EXPECT_EQ(terminado, 1) << "the exit ends the program at once";
  } else if (caso == "aceptar") {
    EXPECT_EQ(dialogos, 2) << "the dialog to connect again from opens";
    EXPECT_EQ(norteAlAbrir, std::optional<EstadoPuesto>(EstadoPuesto::Libre)) << cajas.join('\n').toStdString();
    EXPECT_EQ(redAlAbrir, vb::False) << "the connections closed";
  } else if (caso == "cancelar") {
    ASSERT_TRUE(rosa);
    EXPECT_TRUE(porSiSola) << "the set-up completes";
    EXPECT_TRUE(prueba::Hasta([&] { return rosa->recibido.contains("VRT35021"); })) << "a new match";
    EXPECT_EQ(ControlDelJuego(2), 2);
  } else {
    EXPECT_TRUE(porSiSola) << "network play ends with the set-up";
    EXPECT_EQ(JugarEnRed, vb::False);
    EXPECT_FALSE(EsperaConexiones);
  }
  EXPECT_EQ(cajas.filter(QStringLiteral("Jugador desconectado|")).size(), tres ? 1 : 0) << cajas.join('\n').toStdString();
  EXPECT_EQ(EstadoDelPuesto(2), EstadoPuesto::Libre);
}

INSTANTIATE_TEST_SUITE_P(Conexion, EnLaConexionDeUnaSalida, ::testing::Values("salir", "aceptar", "cancelar", "red"), PorSuNombre);

// "Comenzar" pressed in this computer's set-up while a Cliente holds its seat
// there, and another Cliente given its seat after the press: the set-up ends
// with one new match begun on every computer, under one code and with one
// deal, and all three play it alike to its end.
// "ordinaria": the first set-up, Pepe on Oeste, then Rosa on Este;
// "peticion": the same, pressed while the prompt for Rosa is up;
// "salida": the set-up begun by the personalisation dialog's exit from a
//   network match with Pepe on Norte (Este made "Remoto" there, the new match
//   accepted): Rosa on Norte, then Quique on Este.
class ComenzarEnLaConexion : public Conexion, public ::testing::WithParamInterface<const char*> {};

TEST_P(ComenzarEnLaConexion, BeginsOneNewMatchOnEveryComputer) {
  const std::string caso = GetParam();
  const bool salida = caso == "salida", peticion = caso == "peticion";
  ConectaHooksOpciones();
  prueba::Contestador contestador;  // the boxes on the screen: Aceptar
  int anunciadas = 0;               // new matches sent to the Clientes
  const auto envia = Hooks.EnviaATodos;
  Hooks.EnviaATodos = [&, envia](const QString& m) {
    if (m == QStringLiteral("VRT3508")) ++anunciadas;
    envia(m);
  };
  const QString asiento = salida ? QStringLiteral("Norte") : QStringLiteral("Oeste");
  const vb::Integer puesto = salida ? 2 : 1;
  Cliente* antes = nullptr;    // seated before the press
  Cliente* despues = nullptr;  // after it
  bool conexion = !salida;     // the set-up the test is about runs, or has
  if (salida) {
    ControlDelJuego(2) = 3;
    plan = {{QStringLiteral("Norte"), {}}};
    // Cut off by the new set-up: "Cancelar", then its own match from before.
    Lanza(0, "Pepe", QStringLiteral("CA"), QStringLiteral("200601021530"));
  } else {
    ControlDelJuego(1) = ControlDelJuego(3) = 3;
    plan = {{QStringLiteral("Oeste"), {}}, {QStringLiteral("Este"), {}}};
    antes = &Lanza(0, "Pepe");
  }
  bool abierto = false, pulsado = false, comprobado = false;
  alEsperar = [&] {
    if (salida && !abierto && NumeroJugada >= 3 && JugadorEnTurno == 2 && EsperaJugadaRemota) {
      abierto = true;
      ClicEn(Mesa().Pic_Boton(2), Mesa().Pic_Boton(2).rect().center());
    }
    // The new match waits for a Cliente's play: each has begun it, or never will.
    if (!pulsado || comprobado || !EsperaJugadaRemota || anunciadas == 0) return;
    comprobado = true;
    for (Cliente* c : {antes, despues}) {
      if (c && !c->Espera(QStringLiteral("PREPARADO|"), prueba::kPlazoMs).isEmpty()) continue;
      ADD_FAILURE() << "a Cliente never left its set-up";
      for (vb::Integer k = 1; k <= 3; ++k) WSServidor(k).onClose = nullptr;
      for (auto& l : clientes) l->Mata();
      AbandonaPartida();
      return;
    }
  };
  QPointer<personal> visto;
  QElapsedTimer cerrado;  // since the user closed the dialog
  QTimer mano;
  QObject::connect(&mano, &QTimer::timeout, [&] {
    if (personal* d = personal::Abierto(); d && d->isVisible() && d != visto) {
      visto = d;
      prueba::Clic(d->Pic_Selector(27), QPoint(15, 20));  // Este "Remoto"
      prueba::Clic(d->Pic_BotSalir);
      cerrado.start();
      return;
    }
    // The set-up from the dialog waits: Rosa joins it. The user's press at
    // the prompt is not the second of a double-click with the dialog's exit.
    if (salida && !conexion && EsperaConexiones && cerrado.isValid() &&
        cerrado.elapsed() > QGuiApplication::styleHints()->mouseDoubleClickInterval()) {
      conexion = true;
      lineas.clear();
      plan = {{QStringLiteral("Norte"), {}}, {QStringLiteral("Este"), {}}};
      antes = &Lanza(1, "Rosa");
    }
    if (!conexion || ocupado) return;
    if (!pulsado) {
      const bool sentado = ClienteDentro(puesto) && IdentidadRecibidaRed(puesto) && !CajaEnPantalla() && EsperaConexiones;
      if (!sentado) return;
      if (peticion && !despues) {
        // The user keeps the prompt for the next Cliente up till the press is made.
        usuario.stop();
        despues = &Lanza(1, "Rosa");
      }
      if (peticion && !(EsperaRespuestaEntrante && Mesa().Pic_Entrante.isVisible())) return;
      pulsado = true;
      ClicEn(Mesa().Pic_Boton(1), Mesa().Pic_Boton(1).rect().center());
      return;
    }
    if (anunciadas == 0 || (despues && usuario.isActive())) return;
    if (!despues) despues = &Lanza(salida ? 2 : 1, salida ? "Quique" : "Rosa");
    usuario.start(20);
  });
  mano.start(20);
  {
    prueba::PlazoPartida plazo([&] { return std::string(pulsado ? "the new match" : "the set-up"); });
    ConectaYJuega();
  }
  mano.stop();
  alEsperar = nullptr;
  Hooks.EnviaATodos = envia;
  ASSERT_TRUE(pulsado) << cajas.join('\n').toStdString();
  ASSERT_TRUE(antes && despues);
  EXPECT_EQ(anunciadas, 1);
  EXPECT_EQ(cajas.filter(QStringLiteral("No se puede continuar")), QStringList()) << cajas.join('\n').toStdString();
  const QStringList fin = lineas.filter(QRegularExpression(QStringLiteral("^FIN\\|")));
  ASSERT_EQ(fin.size(), 1) << lineas.join('\n').toStdString();
  for (Cliente* c : {antes, despues}) {
    EXPECT_TRUE(c->Espera(QStringLiteral("PREPARADO|")).startsWith(QStringLiteral("PREPARADO|1|1|")));
    Coinciden(*c);
    EXPECT_EQ(c->Con(QStringLiteral("FIN|")).value(0).section(QLatin1Char('|'), 1, 1), fin[0].section(QLatin1Char('|'), 1, 1))
        << "one code";
  }
}

INSTANTIATE_TEST_SUITE_P(Conexion, ComenzarEnLaConexion, ::testing::Values("ordinaria", "peticion", "salida"),
                         PorSuNombre);

// Pepe plays Norte in a network match. As Este, one of this computer's seats,
// is about to play, its user switches Este off in the personalisation dialog
// ("Jugadores Activados": a new match and a new set-up). The set-up thus runs
// inside that turn, the hand standing at a seat in turn with no tiles. A
// Cliente joins it at Norte and goes: its loss is told at the set-up's wait,
// and "Cancelar" frees the seat; with no remote seat left the set-up ends.
TEST_F(Conexion, AClienteLeavingASetUpBegunInsideTheTurnOfASeatSwitchedOffIsToldAndItsSeatFreed) {
  prueba::Contestador contestador;  // the dialog's offer, on the screen: Aceptar
  prueba::ReglasDeRed(500);
  ControlDelJuego(2) = 3;
  GuardaPartidaPrevia();
  const QString previa = CodigoRestauracion;
  // "Jugador desconectado": Cancelar; "Restaurar situación anterior": Aceptar.
  respuestas = {false, true};
  plan = {{QStringLiteral("Norte"), {}}};
  // Cut off by the new set-up: "Cancelar", then its own match from before.
  Lanza(0, "Pepe", QStringLiteral("CA"), QStringLiteral("200601021530"));
  QString tomada;  // the match taken up at the end; it goes no further here
  const auto dibuja = Hooks.DibujaDatosPartida;
  Hooks.DibujaDatosPartida = [&, dibuja] {
    if (cajas.filter(QStringLiteral("Jugador desconectado|")).isEmpty()) return dibuja();
    tomada = CodigoPartida;
    AbandonaPartida();
  };
  vb::Integer norteAlAcabar = 0;  // who plays Norte as the set-up ends
  const auto caja = Hooks.MuestraMensaje;
  Hooks.MuestraMensaje = [&, caja](const QString& t, const QString& m, vb::Integer l, vb::Integer b, vb::Integer a) {
    if (t == QStringLiteral("Restaurar situación anterior")) norteAlAcabar = ControlDelJuego(2);
    caja(t, m, l, b, a);
  };
  bool pulsado = false, enElTurno = false;
  std::unique_ptr<ClienteDesnudo> quique;
  QElapsedTimer cerrado;  // since the set-up began to wait
  QTimer mano;
  QObject::connect(&mano, &QTimer::timeout, [&] {
    if (!pulsado || !EsperaConexiones || quique) return;
    if (!cerrado.isValid()) {
      cerrado.start();
      enElTurno = JugadorEnTurno == 3 && FichasEnMano(3) == 0 && ManoEnCurso;
    }
    // Not the second click of a double-click with the one that closed the dialog.
    if (cerrado.elapsed() > QGuiApplication::styleHints()->mouseDoubleClickInterval()) {
      plan = {{QStringLiteral("Norte"), {}}};
      quique = std::make_unique<ClienteDesnudo>();
    }
  });
  mano.start(20);
  const auto pendientes = Hooks.ProcesaEventosPendientes;
  Hooks.ProcesaEventosPendientes = [&, pendientes] {
    platform::fire(pendientes);
    // The pass of events Este's turn makes just before it plays.
    if (pulsado || EntrePasosDeTurno() || JugadorEnTurno != 3 || NumeroJugada < 3 || EsperaJugadaRemota) return;
    pulsado = true;
    EnPersonal(
        [](personal& d) {
          prueba::Clic(d.Pic_Selector(13), QPoint(15, 20));
          vb::Integer este = 0;
          d.ConSusElecciones([&] { este = EstadoDelJugador(3); });
          EXPECT_EQ(este, 2) << "Este switched off";
        },
        [] { return false; });  // nobody else comes: the set-up ends only by its loss, or the deadline
  };
  QObject::connect(&mano, &QTimer::timeout, [&] {
    if (quique && quique->recibido.contains("VRT35032") && quique->s.state() == QAbstractSocket::ConnectedState)
      quique->s.abort();
  });
  {
    prueba::PlazoPartida plazo([&] { return std::string(quique ? "the set-up inside Este's turn" : "the match"); });
    ConectaYJuega();
    plazo.Para();
  }
  mano.stop();
  Hooks.ProcesaEventosPendientes = pendientes;
  Hooks.DibujaDatosPartida = dibuja;
  Hooks.MuestraMensaje = caja;
  ASSERT_TRUE(pulsado);
  ASSERT_TRUE(quique) << cajas.join('\n').toStdString();
  EXPECT_TRUE(enElTurno) << "the set-up runs inside Este's turn, Este with no tiles";
  const QStringList perdido = cajas.filter(QStringLiteral("Jugador desconectado|"));
  ASSERT_EQ(perdido.size(), 1) << cajas.join('\n').toStdString();
  EXPECT_TRUE(perdido[0].endsWith(QStringLiteral("se cancelará la conexión con los jugadores en red.")));
  EXPECT_EQ(norteAlAcabar, 2) << "Norte freed, played by the computer";
  EXPECT_EQ(EstadoDelPuesto(2), EstadoPuesto::Libre);
  EXPECT_EQ(JugarEnRed, vb::False);
  EXPECT_EQ(cajas.filter(QStringLiteral("Restaurar situación anterior|")), QStringList{kCajaJugaraLocal})
      << cajas.join('\n').toStdString();
  EXPECT_EQ(tomada, previa);
}

// A local match is being played when the options window asks for network
// play. A click on the set-up's progress panel asks first; "Cancelar" waits
// on. "Aceptar" ends the set-up at any of its waits, on either side, and then,
// as "Cancelar" in the port box, the user takes up the match from before or
// starts a new local one: the match below does not play on under a table
// that no longer shows it.
TEST_F(Conexion, ClickingTheProgressPanelAsksAndAceptarEndsTheSetUpWithTheSituationFromBeforeOrANewLocalMatch) {
  // The wait clicked: the Administrador's for its remote seats, with none or
  // one of two connected; the Cliente's to connect, for its seat, for the start.
  enum class Espera { Remotos, UnoConectado, Conectando, Puesto, Comienzo };
  const struct {
    Espera espera;
    bool restaura;  // "Aceptar" in "Restaurar situación anterior"
  } casos[] = {
      {Espera::Remotos, true}, {Espera::UnoConectado, false}, {Espera::Conectando, true},
      {Espera::Puesto, false}, {Espera::Comienzo, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.espera));
    cajas.clear();
    JugarEnRed = vb::False;
    for (vb::Integer p = 1; p <= 3; ++p) ControlDelJuego(p) = 2;
    const bool esAdministrador = c.espera == Espera::Remotos || c.espera == Espera::UnoConectado;
    plan = {{QStringLiteral("Norte"), {}}};
    respuestas = {true, c.restaura};
    if (c.espera == Espera::Remotos) respuestas.push_front(false);
    // The Cliente's Administrador: it gives the seat Norte at the wait for the start.
    QTcpServer administrador;
    QObject::connect(&administrador, &QTcpServer::newConnection, &administrador, [&] {
      QTcpSocket* s = administrador.nextPendingConnection();
      if (c.espera == Espera::Comienzo) s->write("VRT35032");
    });
    std::optional<ClienteDesnudo> remoto;  // the Administrador's Cliente on Norte
    const QString rotulo = c.espera == Espera::Conectando ? QStringLiteral("Se está realizando")
                           : c.espera == Espera::Puesto   ? QStringLiteral("Se ha establecido")
                           : c.espera == Espera::Comienzo ? QStringLiteral("Se ha completado")
                                                          : QStringLiteral("Jugador ");
    int vistas = 0;
    QTimer mira;
    QElapsedTimer desde;
    QObject::connect(&mira, &QTimer::timeout, [&] {
      if (desde.elapsed() > prueba::kPlazoMs) CierraConexiones();
      const VentanaMesa& m = Mesa();
      if (!m.Pic_Info.isVisible() || !EsperaConexiones || ocupado || AtendiendoConexion) return;
      if (c.espera == Espera::UnoConectado && !remoto) remoto.emplace();
      if (c.espera == Espera::UnoConectado && !PuestoConConexion(2)) return;
      if (!m.Tex_Mensaje.caption().startsWith(rotulo)) return;
      if (++vistas < 3) return;  // the panel shows a while first
      vistas = 0;
      ClicEn(Mesa().Pic_Info, QPoint(5, 5));
    });
    // A few plays into the local match the options window switches network
    // play on, keeping the match to come back to; the set-up runs inside
    // that wait, as the button bar runs it.
    QString previa, tomada;
    bool enRed = false, tras = false, info = true;
    int esperasTras = 0;  // waits of the match below once the set-up has ended
    Hooks.ProcesaEventos = [&] {
      platform::waitForEvents(5);
      EsperaJugadorLocal = vb::False;
      if (tras) {
        ++esperasTras;
        AbandonaPartida();
        return;
      }
      if (enRed || NumeroJugada < 3) return;
      enRed = true;
      previa = CodigoPartida;
      GrabaPartida(CodigoPartida);
      CodigoRestauracion = CodigoPartida;
      JugarEnRed = vb::True;
      ModoDeJuegoEnRed = esAdministrador ? 1 : 2;
      IPAdministrador = QStringLiteral("127.0.0.1");
      ControlDelJuego(2) = 3;
      if (c.espera == Espera::UnoConectado) ControlDelJuego(3) = 3;
      if (!esAdministrador && c.espera != Espera::Conectando)
        EXPECT_TRUE(administrador.listen(QHostAddress::LocalHost, static_cast<quint16>(PuertoAdministrador)));
      desde.start();
      mira.start(30);
      ConectaJuegoRed();
      mira.stop();
      tras = true;
    };
    // The match the table is left with, drawn; it goes no further here.
    Hooks.DibujaDatosPartida = [&] {
      if (!tras) return DibujaDatosPartida();
      tomada = CodigoPartida;
      info = Mesa().Pic_Info.isVisible();
      AbandonaPartida();
    };
    EjecutaPartida(IniciaPartida);
    ASSERT_TRUE(tras);
    EXPECT_EQ(JugarEnRed, vb::False);
    const QString pregunta =
        esAdministrador ? QStringLiteral("Juego en red|¿Desea cancelar la conexión con los jugadores en red?")
                        : QStringLiteral("Juego en red|¿Desea cancelar la conexión con el Administrador de la partida?");
    QStringList esperadas{pregunta, kCajaJugaraLocal};
    if (c.espera == Espera::Remotos) esperadas.prepend(pregunta);  // "Cancelar" waits on
    // Before: the first lead; on the way, the seat given to the Cliente.
    EXPECT_EQ(cajas.filter(QRegularExpression(QStringLiteral("^(?!Comienza la Partida\\||Juego en red\\|La conexión desde )"))),
              esperadas);
    EXPECT_EQ(esperasTras, 0) << "the match below played on";
    EXPECT_FALSE(info) << "the match is drawn once the set-up's panel has gone";
    CompruebaPartidaLocal(tomada, previa, c.restaura);
    EXPECT_FALSE(Mesa().Pic_Boton(10).visible());
  }
}

// With no match in play, a match asked for while the Administrador's set-up
// waits begins only once the set-up has returned, never inside its wait:
// "Comenzar" on the bar, after which the Cliente that joins plays the new
// network match with this computer; or the personalisation switching network
// play off, "Cancelar" on "Restaurar situación anterior", whose new local
// match is played here, and from which network play is set up again.
TEST_F(Conexion, AMatchAskedForOverTheSetUpWithNoMatchInPlayBeginsOnlyOnceTheSetUpHasReturned) {
  ConectaHooksOpciones();
  prueba::Contestador contestador;  // the dialog's own boxes, on the screen
  enum class Pide { Comenzar, PersonalSinRed };
  for (const Pide pide : {Pide::Comenzar, Pide::PersonalSinRed}) {
    SCOPED_TRACE(pide == Pide::Comenzar ? "Comenzar" : "Personalizar");
    ASSERT_EQ(PartidaEnCurso, vb::False);
    JugarEnRed = vb::True;
    ModoDeJuegoEnRed = 1;
    ControlDelJuego(2) = 3;
    lineas.clear();
    cajas.clear();
    // "Jugar en red": Aceptar, "Restaurar situación anterior": Cancelar; later "Jugar en red": Aceptar.
    if (pide == Pide::PersonalSinRed) contestador.respuestas = {true, false, true};
    bool primera = false;   // the first set-up has not returned
    bool pedida = false;    // the request has been made over it
    bool dentro = false;    // a match loop ran inside its wait
    int setups = 0;         // set-ups asked for by the bar
    bool segunda = false;   // the bar's set-up waited for its Clientes
    int personales = 0;     // personalisation dialogs closed
    const auto envia = Hooks.EnviaATodos;
    Hooks.EnviaATodos = [&, envia](const QString& m) {
      if (m == QStringLiteral("VRT3508")) pedida = true;
      envia(m);
    };
    const auto conecta = HooksBotonera.ConectaJuegoRed;
    HooksBotonera.ConectaJuegoRed = [&, conecta] {
      ++setups;
      conecta();
    };
    const auto muestra = HooksBotonera.MuestraPersonal;
    HooksBotonera.MuestraPersonal = [&, muestra] {
      muestra();
      ++personales;
      if (personales == 1) pedida = true;
    };
    plan = {{QStringLiteral("Norte"), {}}};
    QPointer<personal> visto;
    QTimer mano;
    QObject::connect(&mano, &QTimer::timeout, [&] {
      if (primera && BuclesDePartida() > 0) {
        // Stops what began inside, so that the test ends.
        dentro = true;
        CierraConexiones();
        AbandonaPartida();
        return;
      }
      if (setups == 1 && EsperaConexiones && Mesa().Pic_Info.isVisible()) {
        segunda = true;
        CierraConexiones();
        return;
      }
      if (personal* d = personal::Abierto(); d && d->isVisible() && d != visto) {
        visto = d;
        prueba::Clic(d->Pic_Buleano(53), QPoint(8, 8));  // "Jugar en red"
        bool sinRemoto = false;  // as the dialog shows it
        d->ConSusElecciones([&] { sinRemoto = JugarEnRed && ControlDelJuego(2) != 3; });
        if (sinRemoto) prueba::Clic(d->Pic_Selector(26), QPoint(15, 20));
        prueba::Clic(d->Pic_BotSalir);
        return;
      }
      if (ocupado || pedida || !EsperaConexiones || !Mesa().Pic_Info.isVisible()) return;
      ClicEn(Mesa().Pic_Boton(pide == Pide::Comenzar ? 1 : 2), QPoint(20, 20));
    });
    mano.start(20);
    // The local match: this computer's user holds a turn of theirs, where
    // they open the personalisation to play in network again.
    pulsaContinuar = pide == Pide::PersonalSinRed;
    bool pulsado = false;
    alEsperar = [&] {
      if (personales >= 2) {
        AbandonaPartida();
        return;
      }
      if (pide != Pide::PersonalSinRed || pulsado || !ManoEnCurso || JugadorEnTurno != 4 || !EsperaJugadorLocal ||
          ocupado)
        return;
      pulsado = true;
      ClicEn(Mesa().Pic_Boton(2), Mesa().Pic_Boton(2).rect().center());
    };
    Cliente* pepe = nullptr;
    if (pide == Pide::Comenzar) {
      // The Cliente joins once the request has been made.
      QTimer llega;
      QObject::connect(&llega, &QTimer::timeout, [&] {
        if (!pedida || dentro || pepe) return;
        pepe = &Lanza(0, "Pepe");
      });
      llega.start(20);
      prueba::PlazoPartida plazo([] { return std::string("the set-up and its match"); });
      primera = true;
      ConectaYJuega(&primera);
      plazo.Para();
    } else {
      prueba::PlazoPartida plazo([] { return std::string("the set-up, then the local match"); });
      primera = true;
      ConectaYJuega(&primera);
      EXPECT_EQ(BuclesDePartida(), 0);
      // The local match asked for begins now, in the events the program handles next.
      plazo.Espera([&] { return dentro || (personales >= 2 && BuclesDePartida() == 0); });
    }
    mano.stop();
    alEsperar = nullptr;
    pulsaContinuar = false;
    ASSERT_TRUE(pedida);
    ASSERT_FALSE(dentro) << "a match loop ran inside the set-up's wait";
    if (pide == Pide::Comenzar) {
      // One match, the set-up's own, played by both.
      ASSERT_NE(pepe, nullptr);
      EXPECT_TRUE(pepe->Espera(QStringLiteral("PREPARADO|")).startsWith(QStringLiteral("PREPARADO|1|1|")));
      Coinciden(*pepe);
      platform::doEvents();
      EXPECT_EQ(lineas.filter(QStringLiteral("FIN|")).size(), 1) << lineas.join('\n').toStdString();
      EXPECT_EQ(BuclesDePartida(), 0);
    } else {
      EXPECT_TRUE(pulsado) << "the local match never waited for this computer's user";
      EXPECT_EQ(personales, 2);
      EXPECT_TRUE(segunda) << "network play was not set up again";
      EXPECT_EQ(setups, 1);
    }
    Hooks.EnviaATodos = envia;
    HooksBotonera.ConectaJuegoRed = conecta;
    HooksBotonera.MuestraPersonal = muestra;
    clientes.clear();
    CierraConexiones();
  }
}

// Over the first deal by hand of a new match, the personalisation switches
// network play on: the set-up takes the table, the deal's button with it.
// Switched off again over the set-up, "Aceptar" on "Restaurar situación
// anterior" takes up the situation before, a new match nobody had played
// that no file keeps: a new match is dealt, with the players in force.
TEST_F(Conexion, ASetUpOverTheFirstDealByHandHidesItsButtonAndTheRestoreDealsANewMatch) {
  ConectaHooksOpciones();
  prueba::Contestador contestador;  // the dialog's own boxes, on the screen
  // "Jugar en red": Aceptar; over the set-up "Jugar en red": Aceptar, "Restaurar situación anterior": Aceptar.
  contestador.respuestas = {true, true, true};
  JugarEnRed = vb::False;
  SistemaDeReparto = 1;
  ControlDelJuego(2) = 2;
  int dialogos = 0, dibujos = 0;
  bool botonEnConexion = true, repartida = false;
  QPointer<personal> visto;
  QTimer mano;
  QObject::connect(&mano, &QTimer::timeout, [&] {
    if (personal* d = personal::Abierto(); d && d->isVisible() && d != visto) {
      visto = d;
      ++dialogos;
      prueba::Clic(d->Pic_Buleano(53), QPoint(8, 8));  // "Jugar en red"
      bool sinRemoto = false;  // as the dialog shows it
      d->ConSusElecciones([&] { sinRemoto = JugarEnRed && ControlDelJuego(2) != 3; });
      if (sinRemoto) prueba::Clic(d->Pic_Selector(26), QPoint(15, 20));
      prueba::Clic(d->Pic_BotSalir);
      return;
    }
    // The set-up waits: its table has no deal's button; the personalisation again.
    if (ocupado || dialogos != 1 || !EsperaConexiones || !Mesa().Pic_Info.isVisible()) return;
    botonEnConexion = Mesa().Pic_Pulsador(74).isVisible();
    ClicEn(Mesa().Pic_Boton(2), QPoint(20, 20));
  });
  mano.start(20);
  const auto dibuja = Hooks.DibujaDatosPartida;
  Hooks.DibujaDatosPartida = [&, dibuja] {
    ++dibujos;
    dibuja();
  };
  Hooks.ProcesaEventos = [&] {
    platform::waitForEvents(5);
    if (!RepartiendoManual || ocupado) return;
    // The first deal by hand: the user opens the personalisation over it.
    if (dialogos == 0 && dibujos == 1) ClicEn(Mesa().Pic_Boton(2), QPoint(20, 20));
    // The match the restore has begun is being dealt by hand.
    if (dialogos == 2 && dibujos == 2) {
      repartida = PartidaEnCurso && Mesa().Pic_Pulsador(74).isVisible();
      AbandonaPartida();
    }
  };
  {
    prueba::PlazoPartida plazo([] { return std::string("the deal, the set-up, the restore"); });
    EjecutaPartida(IniciaPartida);
    plazo.Para();
  }
  mano.stop();
  Hooks.DibujaDatosPartida = dibuja;
  EXPECT_EQ(dialogos, 2);
  EXPECT_FALSE(botonEnConexion) << "\"Resto de fichas al azar\" stayed over the set-up";
  EXPECT_TRUE(repartida) << "no new match was dealt";
  EXPECT_EQ(JugarEnRed, vb::False);
  EXPECT_EQ(NombresJugadores(1), QStringLiteral("Ana"));
  EXPECT_EQ(CodigoPartida.size(), 12);
  EXPECT_NE(CodigoPartida, CodigoSinPartida);
}

// The personalisation opened from a waiting set-up changes what the set-up
// is for: the role either way, a Cliente's Administrador (written anew: the
// test stays on this computer) or its own port. Its box says a new one
// begins, and it does: the waiting one ends (its connection or its listening
// port closed) and the one asked for begins, seen here as it connects or
// listens. Network play switched off instead ends the set-up with the
// situation from before, as "Restaurar situación anterior" answered says.
TEST_F(Conexion, APersonalisationChangeOverAWaitingSetUpEndsItAndBeginsTheSetUpAskedFor) {
  ConectaHooksOpciones();
  usuario.stop();
  enum class Cambio { AdministradorACliente, ClienteAAdministrador, Direccion, Puerto, SinRed };
  const QString modo = QStringLiteral("Modo de juego en red");
  const struct {
    const char* nombre;
    Cambio cambio;
    QStringList cajas;  // the dialog's boxes, each answered "Aceptar"
  } casos[] = {
      {"Administrador to Cliente", Cambio::AdministradorACliente, {modo}},
      {"Cliente to Administrador", Cambio::ClienteAAdministrador, {modo}},
      {"the Administrador's address", Cambio::Direccion, {modo}},
      {"the Cliente's port", Cambio::Puerto, {modo}},
      {"network play off", Cambio::SinRed, {QStringLiteral("Jugar en red"), QStringLiteral("Restaurar situación anterior")}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    prueba::Contestador contestador;  // the dialog's own boxes, on the screen
    cajas.clear();
    respuestas = {false};  // a box of the set-up's own would be answered "Cancelar"
    const bool cliente = c.cambio != Cambio::AdministradorACliente && c.cambio != Cambio::SinRed;
    if (c.cambio == Cambio::SinRed) GuardaPartidaPrevia();
    JugarEnRed = vb::True;
    ModoDeJuegoEnRed = cliente ? 2 : 1;
    IPAdministrador = c.cambio == Cambio::Direccion ? QStringLiteral("127.000.000.001") : QStringLiteral("127.0.0.1");
    MiPuerto = 1;
    for (int p = 1; p <= 3; ++p) ControlDelJuego(p) = p == 2 ? 3 : 2;
    // The Cliente's Administrador, or the one the Administrador turned Cliente connects to.
    std::vector<QPointer<QTcpSocket>> llegadas;
    int cerradas = 0;
    QTcpServer administrador;
    QObject::connect(&administrador, &QTcpServer::newConnection, &administrador, [&] {
      while (QTcpSocket* s = administrador.nextPendingConnection()) {
        llegadas.push_back(s);
        QObject::connect(s, &QTcpSocket::disconnected, s, [&] { ++cerradas; });
      }
      // The Cliente turned Administrador listens on this port.
      if (c.cambio == Cambio::ClienteAAdministrador) administrador.close();
    });
    if (cliente)
      ASSERT_TRUE(administrador.listen(QHostAddress::LocalHost, static_cast<quint16>(PuertoAdministrador)));
    QTcpSocket entrante;  // a Cliente of the Cliente turned Administrador
    bool pulsado = false, nueva = false, abierto = false;
    QPointer<personal> visto;
    QElapsedTimer desde;
    desde.start();
    QTimer mano;
    QObject::connect(&mano, &QTimer::timeout, [&] {
      if (desde.elapsed() > prueba::kPlazoMs) CierraConexiones();
      if (personal* d = personal::Abierto(); d && d->isVisible() && d != visto) {
        visto = d;
        abierto = true;
        switch (c.cambio) {
          case Cambio::AdministradorACliente:
            prueba::Clic(d->Pic_Selector(1), QPoint(15, 20));
            break;
          case Cambio::ClienteAAdministrador: {
            prueba::Clic(d->Pic_Selector(1), QPoint(15, 20));
            // An Administrador needs a remote seat; a Cliente's dialog shows none.
            vb::Integer norte = 0;
            d->ConSusElecciones([&] { norte = ControlDelJuego(2); });
            if (norte != 3) prueba::Clic(d->Pic_Selector(26), QPoint(15, 20));
            break;
          }
          case Cambio::Direccion:
            d->Txt_IPAdmin.setText(QStringLiteral("127.0.0.1"));
            break;
          case Cambio::Puerto:
            prueba::Clic(d->Pic_Selector(35), QPoint(15, 20));
            break;
          case Cambio::SinRed:
            prueba::Clic(d->Pic_Buleano(53), QPoint(8, 8));  // "Jugar en red"
            break;
        }
        prueba::Clic(d->Pic_BotSalir);
        return;
      }
      if (!pulsado) {
        // The set-up waits: the Administrador for its Cliente, the Cliente connected for its seat.
        const VentanaMesa& m = Mesa();
        if (!EsperaConexiones || !m.Pic_Info.isVisible() || ocupado) return;
        if (cliente ? llegadas.size() != 1 || !m.Tex_Mensaje.caption().startsWith(QStringLiteral("Se ha establecido"))
                    : WSServidor(0).state() != platform::Socket::Listening)
          return;
        pulsado = true;
        ClicEn(Mesa().Pic_Boton(2), QPoint(20, 20));
        return;
      }
      if (!abierto || personal::Abierto()) return;
      // The set-up asked for.
      switch (c.cambio) {
        case Cambio::AdministradorACliente:
          if (!administrador.isListening())
            administrador.listen(QHostAddress::LocalHost, static_cast<quint16>(PuertoAdministrador));
          nueva = !llegadas.empty();
          break;
        case Cambio::ClienteAAdministrador:
          if (entrante.state() == QAbstractSocket::UnconnectedState && WSServidor(0).state() == platform::Socket::Listening)
            entrante.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(PuertoAdministrador));
          nueva = EsperaRespuestaEntrante && Mesa().Pic_Entrante.isVisible();
          break;
        case Cambio::Direccion:
        case Cambio::Puerto:
          nueva = llegadas.size() == 2;
          break;
        case Cambio::SinRed:
          break;
      }
      if (nueva) CierraConexiones();
    });
    mano.start(20);
    QString tomada;
    const auto dibuja = Hooks.DibujaDatosPartida;
    Hooks.DibujaDatosPartida = [&] {
      tomada = CodigoPartida;
      AbandonaPartida();
    };
    ConectaJuegoRed();
    // What the restore asked for begins once the set-up has returned.
    if (c.cambio == Cambio::SinRed) EXPECT_TRUE(prueba::Hasta([&] { return !tomada.isEmpty(); }));
    mano.stop();
    Hooks.DibujaDatosPartida = dibuja;
    EXPECT_TRUE(abierto) << "the personalisation never opened over the set-up";
    QStringList titulos;
    for (const auto& k : contestador.cajas) titulos << k.titulo;
    EXPECT_EQ(titulos, c.cajas);
    EXPECT_EQ(cajas, QStringList()) << "the set-up's own boxes";
    if (c.cambio == Cambio::SinRed) {
      EXPECT_EQ(JugarEnRed, vb::False);
      EXPECT_EQ(tomada, QStringLiteral("202612130945")) << "the match from before network play";
    } else {
      EXPECT_TRUE(nueva) << "the set-up asked for never began";
      // The one before ended: a Cliente's connection closed (an Administrador's port the new Cliente used).
      if (cliente) EXPECT_GE(cerradas, 1);
      EXPECT_EQ(ModoDeJuegoEnRed, c.cambio == Cambio::AdministradorACliente ? 2
                                  : c.cambio == Cambio::ClienteAAdministrador ? 1
                                                                               : 2);
      if (c.cambio == Cambio::Puerto) EXPECT_EQ(MiPuerto, 2);
      EXPECT_EQ(ComenzarNuevaPartida, vb::True) << "the new match the dialog asked for follows the set-up";
    }
    CierraConexiones();
    ComenzarNuevaPartida = vb::False;
    PartidaEnCurso = vb::False;
    CodigoPartida = CodigoSinPartida;
  }
}

// Over the Administrador's waiting set-up its user changes in Personalizar
// who plays a seat, or whether a seat plays. The running set-up takes the
// change in: it goes on to the match once every remote seat left has its
// Cliente connected and identified (a seat handed to the computer is waited
// for no more, one made "Remoto" is), a Cliente whose seat is no longer
// remote is cut off and never told that the match begins, and a seat switched
// off begins the set-up again. The header a Cliente is sent is the new
// match's alone, never the one of the local match this computer holds. The
// bare Clientes join one after another.
TEST_F(Conexion, WhoPlaysASeatChangedOverTheWaitingSetUpIsTakenInAndTheMatchBeginsOnceEveryRemoteSeatLeftIsIn) {
  ConectaHooksOpciones();
  usuario.stop();
  const QString desconecta = QStringLiteral("Control del juego");
  const struct {
    const char* nombre;
    std::array<vb::Integer, 3> controles;  // seats 1..3 as the set-up begins
    QStringList antes;                     // seats given at the prompt before the change
    std::vector<vb::Integer> pulsa;        // the dialog's selectors, each pressed once
    bool sobrePeticion;                    // the dialog opens over another request's prompt, then answered "No"
    QStringList despues;                   // seats given after the change
    std::array<vb::Integer, 3> quedan;     // seats 1..3 as the match begins
    QStringList cortados;                  // seats of `antes` whose Clientes are cut off
    QStringList cajas;                     // the dialog's boxes, each answered "Aceptar"
  } casos[] = {
      {"Este Remoto to Automático, Oeste connected", {3, 2, 3}, {"Oeste"}, {27}, false, {}, {3, 2, 2}, {}, {desconecta}},
      {"Este Remoto to Automático with its Cliente connected, Norte still awaited",
       {3, 3, 3}, {"Oeste", "Este"}, {27}, false, {"Norte"}, {3, 3, 2}, {"Este"}, {desconecta}},
      {"Norte Automático to Remoto is awaited", {3, 2, 3}, {"Oeste"}, {26}, false, {"Este", "Norte"}, {3, 3, 3}, {}, {}},
      {"Oeste to the computer and Norte to Remoto at once",
       {3, 2, 3}, {"Oeste"}, {25, 26}, false, {"Norte", "Este"}, {2, 3, 3}, {"Oeste"}, {}},
      {"Este Remoto to Automático over the prompt of its request", {3, 2, 3}, {"Oeste"}, {27}, true, {}, {3, 2, 2}, {},
       {desconecta}},
      {"Este switched off: the set-up begins again", {3, 2, 3}, {"Oeste"}, {13}, false, {"Oeste"}, {3, 2, 3}, {"Oeste"},
       {}},
  };
  const auto asiento = [](const QString& Nombre) {
    return static_cast<vb::Integer>(Nombre == QStringLiteral("Oeste") ? 1 : Nombre == QStringLiteral("Norte") ? 2 : 3);
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    prueba::Contestador contestador;  // the dialog's own boxes, on the screen
    cajas.clear();
    plan.clear();
    JugarEnRed = vb::True;
    ModoDeJuegoEnRed = 1;
    prueba::ReglasDeRed(10);
    NumeroJugadores = 4;
    for (vb::Integer p = 1; p <= 4; ++p) EstadoDelJugador(p) = 1;
    for (vb::Integer p = 1; p <= 3; ++p) ControlDelJuego(p) = c.controles[static_cast<std::size_t>(p - 1)];
    const QString local = QStringLiteral("202612130945");
    CodigoPartida = local;
    PartidaEnCurso = vb::True;
    struct Llegada {
      QString asiento;  // empty: refused
      std::unique_ptr<ClienteDesnudo> cliente;
    };
    std::vector<Llegada> llegadas;
    const auto lanza = [&](const QString& Asiento) {
      plan.push_back({Asiento, {}});
      llegadas.push_back(
          {Asiento, std::make_unique<ClienteDesnudo>([](QChar) { return QString(18, QLatin1Char('9')); })});
    };
    // The set-up listens and the Cliente that joined last is in (or gone).
    const auto siguiente = [&] {
      if (!EsperaConexiones || WSServidor(0).state() != platform::Socket::Listening) return false;
      if (EsperaRespuestaEntrante || llegadas.empty()) return !EsperaRespuestaEntrante;
      const Llegada& l = llegadas.back();
      if (l.cliente->s.state() == QAbstractSocket::UnconnectedState) return true;
      return !l.asiento.isEmpty() && l.cliente->enviada && IdentidadRecibidaRed(asiento(l.asiento));
    };
    qsizetype antes = 0, despues = 0;
    bool pulsado = false, cambiado = false;
    QPointer<personal> visto;
    QElapsedTimer desde;
    desde.start();
    QTimer mano;
    QObject::connect(&mano, &QTimer::timeout, [&] {
      if (desde.elapsed() > prueba::kPlazoMs) CierraConexiones();
      if (personal* d = personal::Abierto(); d && d->isVisible() && d != visto) {
        visto = d;
        for (const vb::Integer s : c.pulsa) prueba::Clic(d->Pic_Selector(s), QPoint(15, 20));
        prueba::Clic(d->Pic_BotSalir);
        cambiado = true;
        return;
      }
      if (personal::Abierto() || ocupado) return;
      if (!pulsado) {
        if (!siguiente()) {
          // The prompt of the request the dialog opens over.
          const bool sobre = c.sobrePeticion && llegadas.size() > static_cast<std::size_t>(c.antes.size());
          if (!sobre || !EsperaRespuestaEntrante || !Mesa().Pic_Entrante.isVisible()) {
            Mira();
            return;
          }
        } else if (antes < c.antes.size()) {
          lanza(c.antes[antes++]);
          return;
        } else if (c.sobrePeticion && llegadas.size() == static_cast<std::size_t>(antes)) {
          plan.push_back({QString(), {}});
          llegadas.push_back({QString(), std::make_unique<ClienteDesnudo>()});
          return;
        } else if (!Mesa().Pic_Info.isVisible()) {
          return;
        }
        pulsado = true;
        ClicEn(Mesa().Pic_Boton(2), QPoint(20, 20));
        return;
      }
      if (cambiado && despues < c.despues.size() && siguiente()) {
        lanza(c.despues[despues++]);
        return;
      }
      Mira();
    });
    mano.start(20);
    ConectaConPlazo();
    mano.stop();

    EXPECT_TRUE(cambiado) << "the personalisation never closed over the set-up";
    QStringList titulos;
    for (const auto& k : contestador.cajas) titulos << k.titulo;
    EXPECT_EQ(titulos, c.cajas);
    EXPECT_TRUE(cajas.filter(QStringLiteral("Jugador desconectado|")).isEmpty()) << cajas.join('\n').toStdString();
    EXPECT_EQ(JugarEnRed, vb::True);
    EXPECT_EQ(ComenzarNuevaPartida, vb::True) << "the match begins";
    EXPECT_EQ(despues, c.despues.size()) << "Clientes the set-up waited for";
    for (vb::Integer p = 1; p <= 3; ++p) {
      EXPECT_EQ(ControlDelJuego(p), c.quedan[static_cast<std::size_t>(p - 1)]) << p;
      EXPECT_EQ(PuestoConConexion(p) != vb::False, EstadoDelJugador(p) == 1 && ControlDelJuego(p) == 3) << p;
    }
    // Every Cliente on a remote seat is told that the new match begins, once;
    // one cut off or refused is closed and told nothing.
    for (std::size_t i = 0; i < llegadas.size(); ++i) {
      const Llegada& l = llegadas[i];
      const bool cortado =
          l.asiento.isEmpty() || (i < static_cast<std::size_t>(c.antes.size()) && c.cortados.contains(l.asiento));
      SCOPED_TRACE(l.asiento.toStdString() + (cortado ? " cut off" : " playing"));
      if (cortado) {
        EXPECT_TRUE(prueba::Hasta([&] { return l.cliente->s.state() == QAbstractSocket::UnconnectedState; }));
        EXPECT_FALSE(l.cliente->recibido.contains("VRT3502"));
        continue;
      }
      EXPECT_TRUE(prueba::Hasta([&] { return l.cliente->recibido.contains("VRT35021"); }));
      EXPECT_EQ(l.cliente->recibido.count("VRT3502"), 1);
      EXPECT_EQ(l.cliente->s.state(), QAbstractSocket::ConnectedState);
      const qsizetype cabecera = l.cliente->recibido.indexOf("VRT3511");
      EXPECT_EQ(l.cliente->recibido.count("VRT3511"), 1);
      EXPECT_NE(l.cliente->recibido.mid(cabecera + 7, 12), local.toLatin1());
    }
    CierraConexiones();
    ComenzarNuevaPartida = vb::False;
    PartidaEnCurso = vb::False;
    CodigoPartida = CodigoSinPartida;
    if (HasFailure()) return;
  }
}

// After a network match has ended, a key pressed with the click on
// "Comenzar" comes in the events of the click's send to the Clientes: with no
// match in play it opens the personalisation, where network play is switched
// off and "Restaurar situación anterior" answered. That answer is the later
// request and stands: "Aceptar" takes up the situation before (no match),
// "Cancelar" begins one new local match; the click's own never begins.
TEST_F(Conexion, AKeyAndComenzarInOnePassAfterANetworkMatchLeaveTheLaterRestoreStanding) {
  ConectaHooksOpciones();
  usuario.stop();
  for (const bool restaura : {true, false}) {
    SCOPED_TRACE(restaura ? "Aceptar" : "Cancelar");
    prueba::Contestador contestador;
    contestador.respuestas = {true, restaura};  // "Jugar en red", "Restaurar situación anterior"
    // Nothing was played before network play; the network match has ended.
    CodigoPartida = CodigoSinPartida;
    PartidaEnCurso = vb::False;
    GrabaPartida(CodigoPartida);
    CodigoRestauracion = CodigoPartida;
    ManoEnCurso = vb::False;
    JugadorEnTurno = 4;
    JugarEnRed = vb::True;
    ModoDeJuegoEnRed = 1;
    ControlDelJuego(2) = 3;
    bool enviando = false, enviado = false, abiertaEnEnvio = false;
    // A key pressed with the click: it comes while the click's send handles
    // its events. Input queued here would wait for the outer pass, so the key
    // is typed from a timer that is due as the send's pass begins.
    QTimer tecla;
    tecla.setSingleShot(true);
    QObject::connect(&tecla, &QTimer::timeout, [] {
      QWindow* ventana = Mesa().windowHandle();
      QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
      QCoreApplication::sendEvent(ventana, &pulsada);
      QKeyEvent soltada(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
      QCoreApplication::sendEvent(ventana, &soltada);
    });
    const auto envia = Hooks.EnviaATodos;
    Hooks.EnviaATodos = [&, envia](const QString& m) {
      enviando = true;
      if (m == QStringLiteral("VRT3508")) tecla.start(0);
      envia(m);
      enviando = false;
      if (m == QStringLiteral("VRT3508")) enviado = true;
    };
    int comenzadas = 0;
    const auto dibuja = Hooks.DibujaDatosPartida;
    Hooks.DibujaDatosPartida = [&] {
      if (PartidaEnCurso) ++comenzadas;
      AbandonaPartida();
    };
    QPointer<personal> visto;
    bool abierto = false;
    QTimer mano;
    QObject::connect(&mano, &QTimer::timeout, [&] {
      personal* d = personal::Abierto();
      if (!d || !d->isVisible() || d == visto) return;
      visto = d;
      abierto = true;
      abiertaEnEnvio = enviando;
      prueba::Clic(d->Pic_Buleano(53), QPoint(8, 8));  // "Jugar en red"
      prueba::Clic(d->Pic_BotSalir);
    });
    mano.start(20);
    ClicEn(Mesa().Pic_Boton(1), QPoint(20, 20));
    EXPECT_TRUE(prueba::Hasta([&] { return enviado && abierto && !personal::Abierto() && contestador.cajas.size() >= 2; }));
    // What the press left to run after it comes before this.
    QObject dueno;
    bool hecho = false;
    QMetaObject::invokeMethod(&dueno, [&] { hecho = true; }, Qt::QueuedConnection);
    EXPECT_TRUE(prueba::Hasta([&] { return hecho; }));
    mano.stop();
    Hooks.EnviaATodos = envia;
    Hooks.DibujaDatosPartida = dibuja;
    EXPECT_TRUE(abiertaEnEnvio) << "the key was not handled in the send's events";
    QStringList titulos;
    for (const auto& k : contestador.cajas) titulos << k.titulo;
    EXPECT_EQ(titulos, (QStringList{"Jugar en red", "Restaurar situación anterior"}));
    EXPECT_EQ(JugarEnRed, vb::False);
    EXPECT_EQ(BuclesDePartida(), 0);
    if (restaura) {
      EXPECT_EQ(comenzadas, 0) << "a match began over the restore";
      EXPECT_EQ(CodigoPartida, CodigoSinPartida);
      EXPECT_EQ(PartidaEnCurso, vb::False);
    } else {
      EXPECT_EQ(comenzadas, 1) << "one new local match, the restore's";
    }
    ocupado = false;
    PartidaEnCurso = vb::False;
  }
}

// A Cliente connected and not yet given a seat says on its progress panel
// what it waits for.
TEST_F(Conexion, AClienteWaitingForItsSeatSaysItWaitsForTheAdministrador) {
  QTcpServer administrador;
  ComoClienteDe(administrador);
  if (HasFatalFailure()) return;
  bool conectado = false;
  QObject::connect(&administrador, &QTcpServer::newConnection, &administrador, [&] { conectado = true; });
  QString titulo, texto;
  QTimer mira;
  QElapsedTimer desde;
  desde.start();
  QObject::connect(&mira, &QTimer::timeout, [&] {
    const VentanaMesa& m = Mesa();
    if (conectado && m.Pic_Info.isVisible() && m.Tex_Mensaje.caption().startsWith(QStringLiteral("Se ha establecido"))) {
      titulo = m.Tex_Titulo.caption();
      texto = m.Tex_Mensaje.caption();
      CierraConexiones();
    }
    if (desde.elapsed() > prueba::kPlazoMs) CierraConexiones();
  });
  mira.start(20);
  ConectaJuegoRed();
  mira.stop();
  EXPECT_EQ(titulo, QStringLiteral("Juego en red"));
  EXPECT_TRUE(texto.startsWith(QStringLiteral("Se ha establecido la conexión con el Administrador de la partida. "
                                              "Permanezca a la espera hasta que le asigne un lugar en la mesa de "
                                              "juego.\r\n")))
      << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("Tiempo de espera: "))) << texto.toStdString();
  EXPECT_EQ(ConexionAceptada, vb::False);
}

// Cut off after its seat and before the match began, a Cliente is offered
// its situation from before as local play: it never played on the network.
TEST_F(Conexion, AClienteCutOffBeforeTheMatchIsNotToldItHasEndedNetworkPlay) { CortadoConSuPuesto(false); }

// The same when the connection fails with an error instead, after the
// error's own box: the loss is told, never a wait left without end.
TEST_F(Conexion, AClientesConnectionFailedWithItsSeatIsLostAsByAClose) { CortadoConSuPuesto(true); }

// A Cliente holding a local match is given the seat Norte, and its set-up is
// cut before the network match begins. The seat belongs to that match, not
// to the local one: whatever its user answers, the local match's file stays
// byte for byte, and the match then taken up (the one from before, once the
// personalisation dialog has closed; or a new local one) has no seat rotation.
TEST_F(Conexion, ASetUpCutBeforeTheMatchLeavesTheLocalMatchWithoutTheSeatGiven) {
  QTcpServer administrador;
  ComoClienteDe(administrador);
  if (HasFatalFailure()) return;
  DaNorteYSeVa(administrador);
  ConectaHooksOpciones();
  prueba::Contestador contestador;  // the dialog's own boxes, on the screen
  int dialogos = 0;
  QPointer<personal> visto;
  QTimer mano;  // the user closes the dialog that opens to connect again
  QObject::connect(&mano, &QTimer::timeout, [&] {
    personal* d = personal::Abierto();
    if (!d || !d->isVisible() || d == visto) return;
    visto = d;
    ++dialogos;
    prueba::Clic(d->Pic_BotSalir);
  });
  mano.start(20);
  const auto dibuja = Hooks.DibujaDatosPartida;
  for (const bool aceptar : {true, false}) {
    SCOPED_TRACE(aceptar ? "Aceptar" : "Cancelar");
    // The local match, three plays in, kept as the options window keeps it.
    JugarEnRed = vb::False;
    Hooks.DibujaDatosPartida = dibuja;
    alEsperar = [] {
      if (NumeroJugada >= 3) AbandonaPartida();
    };
    EjecutaPartida(IniciaPartida);
    alEsperar = nullptr;
    GuardaDatosIniciales();
    const QString previa = CodigoPartida;
    CodigoRestauracion = previa;
    const QString ruta = CarpetaDatos + previa + QStringLiteral(".ddt");
    const QByteArray fichero = Contenido(ruta);
    ASSERT_GE(fichero.size(), 3730);
    ASSERT_EQ(fichero.at(255), '0');

    cajas.clear();
    dialogos = 0;
    JugarEnRed = vb::True;
    // "Se ha cortado…", then "Restaurar situación anterior": Aceptar takes up the match from before.
    respuestas = {aceptar, aceptar};
    QString tomada;
    vb::Integer giro = -1;
    Hooks.DibujaDatosPartida = [&] {
      tomada = CodigoPartida;
      giro = GiroPuestos;
      AbandonaPartida();
    };
    ConectaConPlazo();
    ASSERT_GE(cajas.size(), 2) << cajas.join('\n').toStdString();
    EXPECT_TRUE(cajas[0].startsWith(QStringLiteral("Juego en red|Se  ha  cortado"))) << cajas[0].toStdString();
    EXPECT_EQ(dialogos, aceptar ? 1 : 0);
    EXPECT_EQ(Contenido(ruta), fichero);
    CompruebaPartidaLocal(tomada, previa, aceptar);
    EXPECT_EQ(giro, 0);
  }
  Hooks.DibujaDatosPartida = dibuja;
}

// A Cliente's set-up takes its seat, then the start signal, from an
// Administrador that sends something else before each: what comes first is
// dropped and the wait goes on to the message it waits for.
TEST_F(Conexion, AClientesSetUpDropsWhatComesBeforeItsSeatAndItsStartSignal) {
  QTcpServer administrador;
  ComoClienteDe(administrador);
  if (HasFatalFailure()) return;
  // A decision and a leader, then the seat Norte; after the identity, a play
  // and another seat, then the start of a new match.
  QByteArray identidad;
  Envia(administrador, "VRT35050VRT35011VRT35032", "VRT350601532VRT35033VRT35021", identidad);
  ConectaConPlazo();
  EXPECT_EQ(JugarEnRed, vb::True);
  EXPECT_EQ(ConexionAceptada, vb::True);
  EXPECT_EQ(GiroPuestos, 2);
  EXPECT_EQ(identidad.left(7), QByteArray("VRT3504"));
  EXPECT_EQ(ComenzarNuevaPartida, vb::True);
  EXPECT_TRUE(ColaRed.isEmpty());
  EXPECT_TRUE(cajas.isEmpty()) << cajas.join('\n').toStdString();
}

// A new match (08) its Administrador's user asks for by "Comenzar" reaches a
// Cliente in its set-up anywhere among what the set-up waits for: its seat,
// the header of the match the set-up ends with, its start signal, and that
// match's own header behind it. Before the start signal the set-up takes it
// (the signal says what begins); behind it, it is the next match's, taken at
// a wait of the one the signal began. Either way each wait takes its own, in
// order, and the match begins under the last header sent ('B').
struct NuevaEnConexion {
  const char* nombre;
  const char* alConectar;     // S the seat Norte, N a new match
  const char* trasIdentidad;  // A, B a header; I the start of a new match; N
};
void PrintTo(const NuevaEnConexion& Caso, std::ostream* Salida) { *Salida << Caso.nombre; }
class NuevaEnLaConexion : public Conexion, public ::testing::WithParamInterface<NuevaEnConexion> {};

TEST_P(NuevaEnLaConexion, IsTakenInItsOrderAndHidesNothingBehindIt) {
  const NuevaEnConexion& caso = GetParam();
  const auto cabecera = [](const QString& Codigo) {
    const QString propio = CodigoPartida;
    CodigoPartida = Codigo;
    CodificaDatosGenerales();
    CodigoPartida = propio;
    return QByteArray("VRT3511") + RegistroGeneral.toLatin1();
  };
  const std::map<char, QByteArray> tramas{{'S', "VRT35032"},
                                          {'N', "VRT3508"},
                                          {'I', "VRT35021"},
                                          {'A', cabecera(QStringLiteral("202612171500"))},
                                          {'B', cabecera(QStringLiteral("202612171501"))}};
  const auto envio = [&](const char* Letras) {
    QByteArray b;
    for (const char* l = Letras; *l; ++l) b += tramas.at(*l);
    return b;
  };
  QTcpServer administrador;
  ComoClienteDe(administrador);
  if (HasFatalFailure()) return;
  QByteArray identidad;
  Envia(administrador, envio(caso.alConectar), envio(caso.trasIdentidad), identidad);
  // The header the new match begins under; nothing is dealt here.
  QString tomada;
  Hooks.DibujaDatosPartida = [&] {
    tomada = CodigoRedRecibido;
    AbandonaPartida();
  };
  ConectaConPlazo();
  EXPECT_EQ(JugarEnRed, vb::True);
  EXPECT_EQ(GiroPuestos, 2);
  EXPECT_EQ(ComenzarNuevaPartida, vb::True);
  // The program's tail: the match the set-up asked for.
  ComenzarNuevaPartida = vb::False;
  {
    prueba::PlazoPartida plazo([] { return std::string("the new match's header"); }, prueba::kPlazoMs);
    EjecutaPartida(IniciaPartida);
  }
  EXPECT_EQ(tomada, QStringLiteral("202612171501"));
  EXPECT_TRUE(ColaRed.isEmpty());
  EXPECT_TRUE(cajas.isEmpty()) << cajas.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Conexion, NuevaEnLaConexion,
                         ::testing::Values(NuevaEnConexion{"conElAsiento", "SN", "AIB"},
                                           NuevaEnConexion{"antesDelInicio", "S", "NAIB"},
                                           NuevaEnConexion{"trasElInicio", "S", "AINB"}),
                         [](const ::testing::TestParamInfo<NuevaEnConexion>& i) { return std::string(i.param.nombre); });

// A Cliente's set-up connects to its Administrador's address as the
// personalisation dialog reads it: leading zeros are plain decimal. An
// address it cannot read (a settings file written by hand may hold one the
// dialog refuses) ends it with the dialog's own box, network play off, and
// the choice of a set-up no network match came of: never a local match
// begun unannounced in place of the one the dialog asked for.
TEST_F(Conexion, AClientesSetUpConnectsToTheAddressTheDialogAcceptsAndSaysSoOfOneItCannotRead) {
  QTcpServer administrador;
  ComoClienteDe(administrador);
  if (HasFatalFailure()) return;
  int llegadas = 0;
  QObject::connect(&administrador, &QTcpServer::newConnection, &administrador, [&] {
    while (administrador.nextPendingConnection()) ++llegadas;
  });
  const QString ilegible = QStringLiteral(
      "Dirección IP|La Dirección IP  del Administrador no tiene el formato previsto.\r\n\r\nEl número IP se forma con "
      "cuatro cifras  de  3  dígitos como máximo cada una y separadas por puntos.  Ninguna  de  las cuatro cifras "
      "puede superar el número 255.");
  const struct {
    const char* direccion;
    bool conecta;
    bool restaura;  // the answer to the choice that follows an address it cannot read
  } casos[] = {{"127.000.000.001", true, false}, {"127.0.0.1.", false, true}, {"0127.0.0.1", false, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.direccion);
    cajas.clear();
    llegadas = 0;
    JugarEnRed = vb::True;
    GuardaPartidaPrevia();
    IPAdministrador = QString::fromLatin1(c.direccion);
    // As the dialog's offer for a changed address leaves it: a new match after the set-up.
    ComenzarNuevaPartida = vb::True;
    respuestas = {c.restaura};
    QString tomada;
    Hooks.DibujaDatosPartida = [&] {
      tomada = CodigoPartida;
      AbandonaPartida();
    };
    QTimer mira;
    QObject::connect(&mira, &QTimer::timeout, [&] {
      if (llegadas > 0) CierraConexiones();
    });
    mira.start(20);
    ConectaConPlazo();
    mira.stop();
    if (c.conecta) {
      EXPECT_EQ(llegadas, 1);
      EXPECT_EQ(cajas, QStringList());
      ComenzarNuevaPartida = vb::False;
      continue;
    }
    EXPECT_EQ(llegadas, 0);
    EXPECT_EQ(cajas, (QStringList{ilegible, kCajaJugaraLocal}));
    EXPECT_EQ(JugarEnRed, vb::False);
    EXPECT_EQ(ComenzarNuevaPartida, vb::False) << "the choice's answer stands for the new match asked for";
    CompruebaPartidaLocal(tomada, QStringLiteral("202612130945"), c.restaura);
  }
}

// A Cliente whose connection to its Administrador cannot be made. Refused
// (nobody listens on that port of 127.0.0.1), it shows nothing and is tried
// again. A host with no route to it, or one that does not answer in time,
// played by a socket that fails as the system fails such a connection, is
// no refusal: the error box with its number, and the attempts go on. The
// set-up ends only when the user ends it.
TEST_F(Conexion, AConnectionThatCannotBeMadeIsNamedARefusalOnlyWhenRefused) {
  // Fails its attempt as the system does, a pass of events after it began.
  class Falla : public QTcpSocket {
   public:
    Falla(SocketError Error, const QString& Texto) : error_(Error), texto_(Texto) {}
    void connectToHost(const QString&, quint16, OpenMode = ReadWrite, NetworkLayerProtocol = AnyIPProtocol) override {
      setSocketState(ConnectingState);
      QTimer::singleShot(0, this, [this] {
        setSocketState(UnconnectedState);
        setSocketError(error_);
        setErrorString(texto_);
        emit errorOccurred(error_);
      });
    }

   private:
    SocketError error_;
    QString texto_;
  };
  const struct {
    const char* nombre;
    std::optional<QAbstractSocket::SocketError> error;  // none: a real attempt, refused
    const char* texto;                                  // the system's words for it
    const char* caja;                                   // "" none
  } casos[] = {
      {"refused", std::nullopt, "", ""},
      {"no route to host", QAbstractSocket::NetworkError, "No route to host",
       "Error en Cliente de una partida en red|Se ha producido el error 10065 = No route to host"},
      {"timed out", QAbstractSocket::SocketTimeoutError, "Connection timed out",
       "Error en Cliente de una partida en red|Se ha producido el error 10060 = Connection timed out"},
  };
  usuario.stop();
  ModoDeJuegoEnRed = 2;
  IPAdministrador = QStringLiteral("127.0.0.1");
  // Nobody listens on the test's port.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    cajas.clear();
    JugarEnRed = vb::True;
    int intentos = 0;
    platform::setConnectingSocketForTests([&]() -> QTcpSocket* {
      ++intentos;
      if (!c.error) return new QTcpSocket;
      return new Falla(*c.error, QString::fromLatin1(c.texto));
    });
    // Three attempts: the first and two more after it failed.
    bool enRed = false;
    QTimer mira;
    QObject::connect(&mira, &QTimer::timeout, [&] {
      if (intentos < 3) return;
      enRed = JugarEnRed != vb::False;
      CierraConexiones();
    });
    mira.start(20);
    ConectaConPlazo();
    mira.stop();
    platform::setConnectingSocketForTests({});
    EXPECT_TRUE(enRed) << "the set-up went on after each failure";
    EXPECT_GE(intentos, 3);
    if (*c.caja == '\0') {
      EXPECT_EQ(cajas, QStringList());
      continue;
    }
    // One box for each attempt that failed before the set-up was ended.
    EXPECT_GE(cajas.size(), 2);
    EXPECT_EQ(cajas.filter(QString::fromUtf8(c.caja)), cajas) << cajas.join('\n').toStdString();
  }
}

TEST_F(Conexion, SocketErrorsShowTheirBoxOrNoneAndAddressInUseEndsAsARefusal) {
  ModoDeJuegoEnRed = 2;
  WSCliente_Error(10061, QStringLiteral("Connection refused"));
  EXPECT_TRUE(cajas.isEmpty());
  EXPECT_EQ(JugarEnRed, vb::True);

  GuardaPartidaPrevia();
  bool reanudada = false;
  // Taken up, the match goes no further here.
  Hooks.DibujaDatosPartida = [&] {
    reanudada = true;
    AbandonaPartida();
  };
  WSCliente_Error(10048, QStringLiteral("Address in use"));
  ASSERT_EQ(cajas.size(), 2);
  EXPECT_EQ(cajas[0], QStringLiteral("Error en Cliente de una partida en red|Se ha producido el error 10048 = Address in use"));
  EXPECT_TRUE(cajas[1].startsWith(QStringLiteral("Juego en red|El Administrador de la partida ha rechazado")));
  EXPECT_EQ(JugarEnRed, vb::False);
  EXPECT_TRUE(ColaRed.EmpiezaPor(QStringLiteral("03")));
  EXPECT_TRUE(reanudada) << "the match before network play is taken up";

  cajas.clear();
  JugarEnRed = vb::True;
  ModoDeJuegoEnRed = 1;
  WSServidor_Error(2, 10060, QStringLiteral("Timed out"));
  EXPECT_EQ(cajas, QStringList{"Error en Administrador de una partida en red|Se ha producido el error 10060 = Timed out"});
  // An error that ends a seat's connection is a lost seat: an abort says no
  // more, any other shows its box first; the only remote one lost ends network play.
  for (const auto& [numero, texto] : {std::pair{10053, "Aborted"}, std::pair{10060, "Timed out"}}) {
    cajas.clear();
    JugarEnRed = vb::True;
    ControlDelJuego(2) = 3;
    FijaEstadoPuesto(2, EstadoPuesto::Conectado);
    PuestosRemotos = 1;
    respuestas = {false};
    WSServidor_Error(2, numero, QString::fromLatin1(texto));
    ASSERT_EQ(cajas.size(), numero == 10053 ? 1 : 2) << cajas.join('\n').toStdString();
    EXPECT_TRUE(cajas.back().startsWith(QStringLiteral("Jugador desconectado|Se ha cortado la comunicación con  el jugador ") +
                                        NombresJugadores(2).trimmed() + QStringLiteral(".\r\n")))
        << cajas.back().toStdString();
    EXPECT_EQ(ControlDelJuego(2), 2);
    EXPECT_EQ(JugarEnRed, vb::False);
  }

  // The personalisation dialog takes a seat back: no box at all.
  cajas.clear();
  JugarEnRed = vb::True;
  ControlDelJuego(1) = ControlDelJuego(3) = 3;
  DesconectaPuesto(1);
  EXPECT_TRUE(cajas.isEmpty());
  EXPECT_EQ(ControlDelJuego(1), 2);
  EXPECT_EQ(PuestosRemotos, 1);
  EXPECT_EQ(JugarEnRed, vb::True);
}

// From a hand's end until the next hand is dealt, the Administrador's
// rules of the count are refused, with a Cliente still at the end of that
// hand as with one gone on: every computer decides the end by the same rules.
TEST_F(Conexion, TheRulesOfTheCountAreRefusedBetweenTwoHandsWithAClienteStillAtTheHandsEnd) {
  ReglasEntreDosJuegos(true);
}

TEST_F(Conexion, TheRulesOfTheCountAreRefusedBetweenTwoHandsWithAClienteGoneOn) { ReglasEntreDosJuegos(false); }

// A target lowered below the totals once the next hand is dealt, at a turn
// of this computer's: a Cliente still at the end of the hand before has that
// deal, goes on into it as the Administrador did, and both end the match at
// that hand's end alike. The Cliente holds every hand's end until the next
// hand here reaches a turn of this computer's user, or its own seat's turn,
// which needs its play, or the hands before scored under 5: then it goes on
// and the next hand is tried.
TEST_F(Conexion, ATargetLoweredOnceTheNextHandIsDealtEndsTheMatchAtThatHandsEndOnEveryComputer) {
  prueba::ReglasDeRed(500);
  GanadorSiHayEmpate = 2;  // a blocked hand scores too
  ControlDelJuego(2) = 3;
  plan = {{QStringLiteral("Norte"), {}}};
  Cliente& c = Lanza(0, "Pepe", {}, {}, {}, false, false, {}, -1);
  prueba::Contestador contesta;
  int bajadaEn = 0, sueltaHasta = 0;
  QElapsedTimer reloj;
  reloj.start();
  alEsperar = [&] {
    if (reloj.elapsed() > 3 * prueba::kPlazoMs) {
      ADD_FAILURE() << "the match did not end";
      for (vb::Integer k = 1; k <= 3; ++k) WSServidor(k).onClose = nullptr;
      c.Mata();
      AbandonaPartida();
      return;
    }
    if (bajadaEn || NumeroMano < 2 || !ManoEnCurso || NumeroJugada < 1) return;
    const int previa = NumeroMano - 1;
    if (sueltaHasta >= previa) return;
    if (EsperaJugadaRemota) {
      sueltaHasta = previa;
      Suelta(0, previa);
      return;
    }
    if (JugadorEnTurno != 4 || !EsperaJugadorLocal) return;
    // The hands before scored too little for a target of 5 to end the match
    // (whatever the deal): the next hand is tried.
    if (std::max(Tanteo(1), Tanteo(2)) < 5) {
      sueltaHasta = previa;
      Suelta(0, previa);
      return;
    }
    bajadaEn = NumeroMano;
    EXPECT_FALSE(c.Espera(QStringLiteral("FIN_RETENIDO|%1").arg(previa)).isEmpty());
    BajaLaMetaA5();
    sueltaHasta = previa;
    Suelta(0, previa);
    Suelta(0, NumeroMano);  // and the end of this hand, the match's
  };
  ConectaYJuega();
  ASSERT_GE(bajadaEn, 2) << "no hand reached a turn of this computer's user first";
  Coinciden(c);
  EXPECT_EQ(c.Con(QStringLiteral("MANO|")).size(), bajadaEn) << "ended at the end of the hand the target was lowered in";
}

// A Cliente a hand behind, its user holding a window open while the plays
// of that hand wait in its queue, when the Administrador's user changes a
// rule of the count at a turn of the next hand: the header waits behind
// those plays, so both computers count that hand, and the next, under the
// same rules. The match is left once both have counted the next hand.
using CasoRegla = std::tuple<const char*, vb::Integer>;  // the rule, its selector in the rules dialog
class ReglaConUnaManoDetras : public Conexion, public ::testing::WithParamInterface<CasoRegla> {};

TEST_P(ReglaConUnaManoDetras, AppliesOnTheClienteAfterTheSamePlaysAsHere) {
  const vb::Integer selector = std::get<1>(GetParam());
  const auto regla = [selector] {
    switch (selector) {
      case 15: return ModoDeJuego;
      case 10: return PuntosQueSeSuman;
      case 16: return ParejaQueSeAnotaLosTantos;
      default: return GanadorSiHayEmpate;
    }
  };
  prueba::ReglasDeRed(500);
  prueba::Contestador contesta;
  int cambiadaEn = 0;
  bool comparada = false;
  ASSERT_TRUE(ConUnaManoDetras(
      [&](Cliente&) {
        cambiadaEn = NumeroMano;
        const vb::Integer antes = regla();
        EnNormas([&](normas& n) { prueba::Clic(n.Pic_Selector(selector), QPoint(15, 20)); });
        EXPECT_NE(regla(), antes) << "accepted at this computer's own turn";
      },
      [&](Cliente& c) {
        if (comparada || NumeroMano <= cambiadaEn || !ManoEnCurso) return;
        comparada = true;
        EXPECT_FALSE(c.Espera(QStringLiteral("MANO|%1|").arg(cambiadaEn)).isEmpty());
        EXPECT_EQ(c.Con(QStringLiteral("MANO|")), lineas.filter(QRegularExpression(QStringLiteral("^MANO\\|"))));
        EXPECT_EQ(c.Con(QStringLiteral("CAJA|Error")), QStringList());
        for (vb::Integer k = 1; k <= 3; ++k) WSServidor(k).onClose = nullptr;
        c.Mata();
        AbandonaPartida();
      }));
  EXPECT_TRUE(comparada);
}

INSTANTIATE_TEST_SUITE_P(Conexion, ReglaConUnaManoDetras,
                         ::testing::Values(CasoRegla{"ModoDeJuego", 15}, CasoRegla{"PuntosQueSeSuman", 10},
                                           CasoRegla{"ParejaQueSeAnota", 16}, CasoRegla{"GanadorSiHayEmpate", 17}),
                         [](const ::testing::TestParamInfo<CasoRegla>& i) { return std::string(std::get<0>(i.param)); });

// The same with the target lowered below the totals: both end the match at
// the end of the hand it was lowered in, with the same totals.
TEST_F(Conexion, ATargetLoweredWhileAClienteIsAHandBehindEndsTheMatchAtTheSameHandOnEveryComputer) {
  prueba::ReglasDeRed(500);
  prueba::Contestador contesta;
  int bajadaEn = 0;
  ASSERT_TRUE(ConUnaManoDetras([&](Cliente&) {
    bajadaEn = NumeroMano;
    EXPECT_GE(std::max(Tanteo(1), Tanteo(2)), 5);
    BajaLaMetaA5();
  }));
  Cliente& c = *clientes.back();
  Coinciden(c);
  EXPECT_EQ(c.Con(QStringLiteral("MANO|")).size(), bajadaEn) << "ended at the end of the hand the target was lowered in";
  EXPECT_EQ(c.Con(QStringLiteral("TANTEO|")), lineas.filter(QRegularExpression(QStringLiteral("^TANTEO\\|"))));
}

// A new match begun while a Cliente is a hand behind: the Cliente plays the
// old match's plays that wait before it, counting that hand as the
// Administrador did, and then plays the new match alike.
TEST_F(Conexion, ANewMatchBegunWhileAClienteIsAHandBehindComesAfterThePlaysOfTheOldOne) {
  prueba::ReglasDeRed(500);
  prueba::Contestador contesta;  // "Abandonar la partida actual": "Aceptar"
  int nuevaEn = 0;
  ASSERT_TRUE(ConUnaManoDetras([&](Cliente&) {
    nuevaEn = NumeroMano;
    // The new match is a short one.
    TantosDeLaPartida = 5;
    prueba::Clic(Mesa().Pic_Boton(1));
  }));
  Cliente& c = *clientes.back();
  Coinciden(c);
  // The old match's hands, the one the Cliente was behind in among them, then the new match's.
  const QStringList aqui = lineas.filter(QRegularExpression(QStringLiteral("^MANO\\|")));
  ASSERT_GE(aqui.size(), nuevaEn);
  EXPECT_TRUE(aqui[nuevaEn - 2].startsWith(QStringLiteral("MANO|%1|").arg(nuevaEn - 1))) << aqui.join('\n').toStdString();
  EXPECT_TRUE(aqui[nuevaEn - 1].startsWith(QStringLiteral("MANO|1|"))) << aqui.join('\n').toStdString();
  EXPECT_EQ(c.Con(QStringLiteral("TANTEO|")), lineas.filter(QRegularExpression(QStringLiteral("^TANTEO\\|"))));
}

// A short match ends on the Administrador while its Cliente is still held
// where the case says: right after its own last play, the rest of the hand
// in its queue ("jugada"); at the last hand's end, before "Continuar"
// ("fin"); or at its "Final de Partida" box ("partida"). Then the Administrador's user
// begins a new match ("nueva") or leaves network play ("sale"), and the
// Cliente's user goes on. The Cliente ends that match as the Administrador
// did, boxes and all, and keeps it under its code; only then does it play
// the new match alike, or hear that the connection is gone.
using CasoFin = std::tuple<const char*, const char*>;  // where the Cliente is held, what the Administrador does
class FinConElClienteDetras : public Conexion, public ::testing::WithParamInterface<CasoFin> {};

TEST_P(FinConElClienteDetras, EndsTheMatchThereAsHereBeforeWhatFollows) {
  const QString donde = QString::fromLatin1(std::get<0>(GetParam()));
  const bool nueva = std::string(std::get<1>(GetParam())) == "nueva";
  PepeAlNorteA5();
  const bool enFin = donde == QStringLiteral("fin");
  // Leaving: "Guardar" the match, "Cancelar" at "Se ha cortado", "Aceptar" to the situation from before.
  Cliente& c = Lanza(0, "Pepe", nueva ? QString() : QStringLiteral("ACA"), {}, {}, false, false, {}, enFin ? -1 : 0,
                     false, enFin ? QString() : donde);
  bool despues = false;
  // Its user goes on from wherever it is held.
  const auto sueltaTodo = [&] {
    Sigue(0, QStringLiteral("todo"));
    for (int h = 1; h <= 30; ++h) Suelta(0, h);
  };
  alEsperar = [&] {
    if (despues) {
      sueltaTodo();
      despues = false;
      return;
    }
    // Pepe's play is needed: its computer goes on from its last one, and
    // from the end of every hand before the one played here.
    if (!EsperaJugadaRemota || JugadorEnTurno != 2) return;
    SiguenSusJugadas(0, c);
    for (int h = 1; h < NumeroMano; ++h) Suelta(0, h);
  };
  ConectaYJuega();
  const QStringList aqui = lineas;
  ASSERT_EQ(aqui.filter(QRegularExpression(QStringLiteral("^FIN\\|"))).size(), 1) << aqui.join('\n').toStdString();
  const QString codigo = aqui.filter(QRegularExpression(QStringLiteral("^FIN\\|"))).first().section(QLatin1Char('|'), 1, 1);
  const int ultima = aqui.filter(QRegularExpression(QStringLiteral("^MANO\\|"))).size();
  if (enFin) {
    EXPECT_FALSE(c.Espera(QStringLiteral("FIN_RETENIDO|%1").arg(ultima)).isEmpty());
  } else if (donde == QStringLiteral("partida")) {
    EXPECT_FALSE(c.Espera(QStringLiteral("RETENIDA_PARTIDA")).isEmpty());
  } else {
    EXPECT_FALSE(c.Espera(QStringLiteral("JUGADA_PROPIA|%1_").arg(ultima)).isEmpty());
    EXPECT_TRUE(c.Con(QStringLiteral("MANO|%1|").arg(ultima)).isEmpty()) << "the last hand is not counted there yet";
  }
  despues = true;
  if (nueva) {
    prueba::Clic(Mesa().Pic_Boton(1));
    ASSERT_EQ(lineas.filter(QRegularExpression(QStringLiteral("^FIN\\|"))).size(), 2) << "the new match ended here";
    EXPECT_TRUE(prueba::Hasta([&] { return c.Con(QStringLiteral("FIN|")).size() >= 2; }));
  } else {
    platform::fire(HooksBotonera.CierraConexiones);
    sueltaTodo();
    EXPECT_FALSE(c.Espera(QStringLiteral("CAJA|") + kCajaSeHaCortado).isEmpty());
    EXPECT_LT(c.lineas.indexOf(c.Con(QStringLiteral("FIN|")).value(0)),
              c.lineas.indexOf(QStringLiteral("CAJA|") + kCajaSeHaCortado))
        << "the end first, then the loss";
  }
  Coinciden(c);
  EXPECT_EQ(c.Con(QStringLiteral("TANTEO|")), lineas.filter(QRegularExpression(QStringLiteral("^TANTEO\\|"))));
  EXPECT_EQ(c.Con(QStringLiteral("TANTEO|")).value(0).section(QLatin1Char('|'), 6), QStringLiteral("fin 1"));
  EXPECT_EQ(c.Con(QStringLiteral("CAJA|Final de Partida|")).size(), nueva ? 2 : 1);
  EXPECT_TRUE(QFile::exists(datos[0].path() + QLatin1Char('/') + codigo + QStringLiteral(".ddt")))
      << "kept under its code there too";
  if (!nueva) EXPECT_FALSE(QFile::exists(datos[0].path() + QStringLiteral("/888888888888.ddt")));
}

INSTANTIATE_TEST_SUITE_P(Conexion, FinConElClienteDetras,
                         ::testing::Combine(::testing::Values("jugada", "fin", "partida"),
                                            ::testing::Values("nueva", "sale")),
                         [](const ::testing::TestParamInfo<CasoFin>& i) {
                           return std::string(std::get<0>(i.param)) + "_" + std::get<1>(i.param);
                         });

// At the end of the hand that decided the match, before its "Continuar", the
// Administrador's user begins a new match or leaves network play: the
// decided match ends first, with its boxes and no question of abandoning
// it, here and on the Cliente alike; then both play the new match, or the
// Cliente hears that the connection is gone.
class DecididaAlDejarla : public Conexion, public ::testing::WithParamInterface<const char*> {};

TEST_P(DecididaAlDejarla, EndsOnEveryComputerBeforeWhatFollows) {
  const bool nueva = std::string(GetParam()) == "nueva";
  PepeAlNorteA5();
  Cliente& c = Lanza(0, "Pepe", nueva ? QString() : QStringLiteral("ACA"));
  bool hecho = false;
  alEsperar = [&] {
    if (hecho || !PartidaPorTerminar() || !EsperaJugadorLocal) return;
    hecho = true;
    if (nueva) {
      prueba::Clic(Mesa().Pic_Boton(1));
    } else {
      // As "Salir" does before the program ends: nothing of the match follows here.
      platform::fire(HooksBotonera.CierraConexiones);
      AbandonaPartida();
    }
  };
  ConectaYJuega();
  ASSERT_TRUE(hecho);
  EXPECT_TRUE(cajas.filter(QStringLiteral("Abandonar la partida actual|")).isEmpty()) << cajas.join('\n').toStdString();
  const QStringList tanteos = lineas.filter(QRegularExpression(QStringLiteral("^TANTEO\\|")));
  ASSERT_EQ(tanteos.size(), nueva ? 2 : 1) << lineas.join('\n').toStdString();
  EXPECT_TRUE(tanteos[0].endsWith(QStringLiteral("|fin 1"))) << tanteos[0].toStdString();
  EXPECT_EQ(cajas.filter(QStringLiteral("Final de Partida|")).size(), tanteos.size());
  if (nueva) {
    EXPECT_TRUE(prueba::Hasta([&] { return c.Con(QStringLiteral("FIN|")).size() >= 2; }));
  } else {
    EXPECT_FALSE(c.Espera(QStringLiteral("CAJA|") + kCajaSeHaCortado).isEmpty());
  }
  Coinciden(c);
  EXPECT_EQ(c.Con(QStringLiteral("TANTEO|")), tanteos);
}

INSTANTIATE_TEST_SUITE_P(Conexion, DecididaAlDejarla, ::testing::Values("nueva", "sale"), PorSuNombre);

// At the end of the hand that decided the match, before its "Continuar", the
// Administrador's user changes the set-up in the personalisation dialog and
// accepts its offer: seat 3 switched off ("puestos"), the role switched
// ("papel"), or Pepe's seat handed to the computer while Rosa plays on
// ("remoto"). The match ends first, under the mode and seats it was played
// with, here and on the Cliente alike, and leaves no network work copy here;
// the changes are the next match's.
class DecididaAlPersonalizar : public Conexion, public ::testing::WithParamInterface<const char*> {};

TEST_P(DecididaAlPersonalizar, EndsUnderItsOwnSetUpOnEveryComputer) {
  const std::string caso = GetParam();
  PepeAlNorteA5();
  IPAdministrador = QStringLiteral("127.0.0.1");
  if (caso == "remoto") {
    // Handing a seat back needs another remote one to stay.
    ControlDelJuego(1) = 3;
    plan = {{QStringLiteral("Norte"), [&] { Lanza(1, "Rosa"); }}, {QStringLiteral("Oeste"), {}}};
  }
  // "Se ha cortado": Cancelar; then the situation from before.
  Cliente& c = Lanza(0, "Pepe", QStringLiteral("CA"));
  prueba::Contestador contesta;  // the dialog's offer: "Aceptar"
  HooksBotonera.MuestraPersonal = nullptr;
  QString codigo;
  alEsperar = [&] {
    // Whatever match follows the set-up's end is not this test's.
    if (!codigo.isEmpty()) {
      if (CodigoPartida != codigo) AbandonaPartida();
      return;
    }
    if (!PartidaPorTerminar() || !EsperaJugadorLocal) return;
    codigo = CodigoPartida;
    EnPersonal([&](personal& d) {
      if (caso == "puestos") prueba::Clic(d.Pic_Selector(13), QPoint(15, 20));
      if (caso == "papel") prueba::Clic(d.Pic_Selector(1), QPoint(15, 20));
      if (caso == "remoto") prueba::Clic(d.Pic_Selector(26), QPoint(15, 20));
    });
  };
  {
    prueba::PlazoPartida plazo([] { return std::string("the match and what follows its end"); });
    ConectaYJuega();
  }
  ASSERT_FALSE(codigo.isEmpty());
  const QStringList tanteos = lineas.filter(QRegularExpression(QStringLiteral("^TANTEO\\|")));
  ASSERT_EQ(tanteos.size(), 1) << lineas.join('\n').toStdString();
  EXPECT_TRUE(tanteos[0].endsWith(QStringLiteral("|fin 1"))) << tanteos[0].toStdString();
  const QString controles = caso == "remoto" ? QStringLiteral("|3321") : QStringLiteral("|2321");
  EXPECT_TRUE(lineas.contains(QStringLiteral("FIN|") + codigo + controles)) << lineas.join('\n').toStdString();
  Coinciden(c);
  if (caso == "remoto") {
    Coinciden(*clientes.back());
    EXPECT_EQ(clientes.back()->Con(QStringLiteral("TANTEO|")), tanteos);
  }
  EXPECT_EQ(c.Con(QStringLiteral("TANTEO|")), tanteos);
  EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/888888888888.ddt")));
  // The next match's set-up.
  if (caso == "puestos") {
    EXPECT_EQ(EstadoDelJugador(3), 2);
    EXPECT_EQ(ModoDeJuego, 2);
  }
  if (caso == "papel") EXPECT_EQ(ModoDeJuegoEnRed, 2);
  if (caso == "remoto") EXPECT_EQ(ControlDelJuego(2), 2);
}

INSTANTIATE_TEST_SUITE_P(Conexion, DecididaAlPersonalizar, ::testing::Values("puestos", "papel", "remoto"), PorSuNombre);

// This computer's user types eight tiles a seat in the rules dialog.
void DaOchoFichas(normas& n) { TecleaEnSpin(n, 82, QStringLiteral("8")); }

// A match of three seats: at the end of the hand that decided it, before its
// "Continuar", the Administrador's user deals a tile more a seat in the rules
// dialog and accepts the new match that asks for. The decided match ends
// first under the rules it was played with, here and on the Cliente alike:
// both archives keep seven tiles a seat. The new match, dealt eight, is left there.
TEST_F(Conexion, ANewMatchFromTheRulesAtTheDecidedEndEndsTheOldOneUnderItsOwnRules) {
  TresPuestos();
  Cliente& c = Lanza(0, "Pepe");
  prueba::Contestador contesta;  // "Fichas por jugador": Aceptar
  QString codigo;
  vb::Integer repartidas = 0;
  alEsperar = [&] {
    if (!codigo.isEmpty()) {
      // The new match dealt: it is left there, once the Cliente has ended the old one.
      if (CodigoPartida == codigo || repartidas != 0 || !ManoEnCurso) return;
      repartidas = HuecosMano(4);
      EXPECT_FALSE(c.Espera(QStringLiteral("FIN|")).isEmpty());
      for (vb::Integer k = 1; k <= 3; ++k) WSServidor(k).onClose = nullptr;
      c.Mata();
      AbandonaPartida();
      return;
    }
    if (!PartidaPorTerminar() || !EsperaJugadorLocal) return;
    codigo = CodigoPartida;
    EnNormas(DaOchoFichas);
    EXPECT_EQ(FichasPorJugador, 8);
  };
  {
    prueba::PlazoPartida plazo([] { return std::string("the match and what follows its end"); });
    ConectaYJuega();
  }
  ASSERT_FALSE(codigo.isEmpty());
  EXPECT_EQ(FichasPorJugador, 8);
  EXPECT_EQ(repartidas, 8) << "the new match's deal";
  const QStringList fin = lineas.filter(QRegularExpression(QStringLiteral("^FIN\\|")));
  ASSERT_EQ(fin.size(), 1) << lineas.join('\n').toStdString();
  EXPECT_EQ(fin[0].section(QLatin1Char('|'), 1, 1), codigo);
  TerminadaIgualConSiete(c, codigo);
}

// A match of three seats, seven tiles each with seven left in the boneyard,
// played to its end on both computers; then this computer's user deals a
// tile more a seat in the rules dialog, which begins a new match with four
// in the boneyard and none to draw. Its Cliente deals it under the header it
// came with, never under the count it held: both count the same boneyard and
// play the first hand alike, each seat that cannot play passing.
TEST_F(Conexion, ANewMatchFromTheRulesAfterTheEndIsDealtOnTheClienteUnderItsOwnRules) {
  TresPuestos();
  Cliente& c = Lanza(0, "Pepe");
  {
    prueba::PlazoPartida plazo([] { return std::string("the first match"); });
    ConectaYJuega();
  }
  ASSERT_EQ(lineas.filter(QRegularExpression(QStringLiteral("^FIN\\|"))).size(), 1) << lineas.join('\n').toStdString();
  ASSERT_FALSE(c.Espera(QStringLiteral("FIN|")).isEmpty());
  const QRegularExpression mano(QStringLiteral("^MANO\\|"));
  const qsizetype manos = lineas.filter(mano).size();
  prueba::Contestador contesta;
  {
    prueba::PlazoPartida plazo([] { return std::string("the new match"); });
    EnNormas(DaOchoFichas);
  }
  ASSERT_GT(lineas.filter(mano).size(), manos) << lineas.join('\n').toStdString();
  EXPECT_TRUE(prueba::Hasta([&] { return c.Con(QStringLiteral("MANO|")).size() >= lineas.filter(mano).size(); }))
      << "the Cliente plays the new match's hands";
  EXPECT_EQ(FichasPorJugador, 8);
  const QStringList aqui = lineas.filter(mano);
  EXPECT_TRUE(aqui.last().endsWith(QStringLiteral("|monton 4"))) << aqui.last().toStdString();
  EXPECT_EQ(c.Con(QStringLiteral("MANO|")), aqui);
}

// A match of three seats: at the end of the hand that decided it this
// computer's user types eight tiles a seat in the rules dialog; before that
// is accepted, the Cliente ends the match and leaves. The match ends here
// inside the dialog under the rules it was played with, as it did there:
// both archives keep seven tiles a seat.
TEST_F(Conexion, ADecidedMatchEndedWhileTheRulesDialogIsOpenEndsUnderTheRulesItWasPlayedWith) {
  TresPuestos();
  respuestas = {true, false};  // the ended match: "Guardar"; then "Jugador desconectado": "Cancelar"
  HooksBotonera.MuestraPersonal = nullptr;
  // Pepe's user goes on from each hand's end once this computer's stands there too; it leaves at the decided one.
  Cliente& c = Lanza(0, "Pepe", {}, {}, {}, false, false, {}, -1, false, {}, true);
  prueba::Contestador contesta;
  const QRegularExpression tanteo(QStringLiteral("^TANTEO\\|"));
  QString codigo;
  alEsperar = [&] {
    if (!codigo.isEmpty()) {
      if (CodigoPartida != codigo) AbandonaPartida();
      return;
    }
    if (!ManoFinalizada || ManoEnCurso || !EsperaJugadorLocal) return;
    if (!PartidaPorTerminar()) {
      Suelta(0, NumeroMano);
      return;
    }
    codigo = CodigoPartida;
    EnNormas([&](normas& n) {
      DaOchoFichas(n);
      Suelta(0, NumeroMano);
      EXPECT_TRUE(prueba::Hasta([&] { return !lineas.filter(tanteo).isEmpty(); })) << "the match ends under the dialog";
      EXPECT_EQ(FichasPorJugador, 8) << "what its user typed stays in the dialog";
    });
  };
  {
    prueba::PlazoPartida plazo([] { return std::string("the match and its end under the rules dialog"); });
    ConectaYJuega();
  }
  ASSERT_FALSE(codigo.isEmpty());
  EXPECT_FALSE(c.Espera(QStringLiteral("SALIDA")).isEmpty());
  const QStringList tanteos = lineas.filter(tanteo);
  ASSERT_EQ(tanteos.size(), 1) << lineas.join('\n').toStdString();
  TerminadaIgualConSiete(c, codigo);
}

// Pepe's user leaves network play right after its own last play of the
// hand that decides the match, with the plays after it not taken yet:
// "Salir", or the personalisation dialog with network play off, the role
// switched or another Administrador's address. His computer takes those plays first and ends the match as this
// one does, with the same hands and totals and no work copy left, before
// it goes.
class DejaTrasLoRecibido : public Conexion, public ::testing::WithParamInterface<const char*> {};

TEST_P(DejaTrasLoRecibido, EndsTheDecidedMatchThereFirst) {
  const QString como = QString::fromLatin1(GetParam());
  Cliente& c = PepeRetenido();
  ASSERT_TRUE(PepeDejaAlDecidirse(c, {como}, [&] {
    const QString aviso = como == QStringLiteral("salir") ? QStringLiteral("CAJA|Salir del programa|")
                          : como == QStringLiteral("red") ? QStringLiteral("CAJA|Restaurar situación anterior|")
                                                          : QStringLiteral("CAJA|Modo de juego en red|");
    EXPECT_FALSE(c.Espera(aviso).isEmpty());
  }));
  const QStringList tanteos = lineas.filter(QRegularExpression(QStringLiteral("^TANTEO\\|")));
  ASSERT_EQ(tanteos.size(), 1) << lineas.join('\n').toStdString();
  EXPECT_FALSE(c.Espera(QStringLiteral("FIN|")).isEmpty()) << "the match ends on Pepe's computer before it goes";
  Coinciden(c);
  EXPECT_EQ(c.Con(QStringLiteral("TANTEO|")), tanteos);
  EXPECT_FALSE(QFile::exists(datos[0].path() + QStringLiteral("/888888888888.ddt")));
}

INSTANTIATE_TEST_SUITE_P(Conexion, DejaTrasLoRecibido, ::testing::Values("salir", "red", "papel", "direccion"),
                         PorSuNombre);

// A match of three seats: this computer's user leaves it with Pepe's play
// of his last tile, which ends the hand and decides the match, received and
// not yet taken: the bar's "Comenzar", or, with the play come while their
// window is open, the rules dialog's new match (eight tiles a seat) or
// Personalizar with network play off. That play is taken first and the
// match ends here as on Pepe's computer, with the same hands and totals. A
// match another seat decides is followed by the next.
class AdministradorDejaTrasLoRecibido : public Conexion, public ::testing::WithParamInterface<const char*> {};

TEST_P(AdministradorDejaTrasLoRecibido, EndsTheMatchItsClientesPlayDecideFirst) {
  const std::string como = GetParam();
  // Deals whose first match such a play of Pepe's decides: no match played for nothing.
  FijaSiembraRepartoParaPruebas([] { platform::seedRandom(7 + static_cast<std::uint32_t>(NumeroMano)); });
  TresPuestos();
  Cliente& c = Lanza(0, "Pepe");
  prueba::Contestador contesta;  // the dialogs' offers: "Aceptar"
  // Pepe is to play the last tile he holds, it meets an end, and the pips
  // the others hold then reach the target.
  const auto cierraPepe = [] {
    if (!EsperaJugadaRemota || JugadorEnTurno != 2 || FichasEnMano(2) != 1) return false;
    bool juega = false;
    for (vb::Integer h = 1; h <= HuecosMano(2); ++h) juega = juega || EsHuecoJugable(2, h);
    int puntos = 0;
    for (vb::Integer p : {1, 3, 4})
      for (vb::Integer h = 1; h <= HuecosMano(p); ++h)
        if (Manos(p, h, 3) == 0) puntos += Manos(p, h, 1) + Manos(p, h, 2);
    return juega && puntos >= TantosDeLaPartida;
  };
  const auto llegaSuJugada = [] { return prueba::Hasta([] { return ColaRed.Cuenta(2) > 0; }); };
  QString codigo;
  bool nueva = false;
  alEsperar = [&] {
    if (!codigo.isEmpty()) {
      if (CodigoPartida == codigo) return;
      nueva = true;
      AbandonaPartida();
      return;
    }
    // Another seat decided it: the next match.
    if (PartidaPorTerminar() && EsperaJugadorLocal) {
      prueba::Clic(Mesa().Pic_Boton(1));
      return;
    }
    if (!cierraPepe()) return;
    codigo = CodigoPartida;
    if (como == "comenzar") {
      EXPECT_TRUE(llegaSuJugada());
      prueba::Clic(Mesa().Pic_Boton(1));
    } else if (como == "normas") {
      EnNormas([&](normas& n) {
        EXPECT_TRUE(llegaSuJugada());
        DaOchoFichas(n);
      });
    } else {
      EnPersonal([&](personal& d) {
        EXPECT_TRUE(llegaSuJugada());
        prueba::Clic(d.Pic_Buleano(53), QPoint(8, 8));  // "Jugar en red"
      });
    }
  };
  {
    prueba::PlazoPartida plazo([] { return std::string("matches until Pepe's play ends one, and the leave"); });
    ConectaYJuega();
  }
  ASSERT_FALSE(codigo.isEmpty());
  // The match was left: for the next one, or out of network play.
  EXPECT_EQ(como == "personal" ? !JugarEnRed : nueva, true);
  const QStringList tanteos = lineas.filter(QRegularExpression(QStringLiteral("^TANTEO\\|")));
  ASSERT_FALSE(tanteos.isEmpty());
  EXPECT_TRUE(tanteos.last().endsWith(QStringLiteral("fin 1"))) << tanteos.last().toStdString();
  EXPECT_TRUE(prueba::Hasta([&] { return c.Con(QStringLiteral("TANTEO|")).size() >= tanteos.size(); }));
  EXPECT_EQ(c.Con(QStringLiteral("TANTEO|")), tanteos) << "the match Pepe's play decided ends here too";
  Coinciden(c);
  // Every match ended and archived under the same code on both.
  const auto codigos = [](const QStringList& Lineas) {
    QStringList r;
    for (const QString& l : Lineas.filter(QRegularExpression(QStringLiteral("^FIN\\|")))) r << l.section(QLatin1Char('|'), 1, 1);
    return r;
  };
  EXPECT_EQ(codigos(lineas).size(), tanteos.size()) << lineas.join('\n').toStdString();
  EXPECT_EQ(codigos(c.lineas), codigos(lineas));
}

INSTANTIATE_TEST_SUITE_P(Conexion, AdministradorDejaTrasLoRecibido, ::testing::Values("comenzar", "normas", "personal"),
                         PorSuNombre);

// Pepe's user leaves network play from the personalisation dialog right
// after his own play, with the plays after it not taken yet (as in
// DejaTrasLoRecibido), and opens the dialog again at once: network play
// still shows on, and he switches "Mostrar ventana Análisis". Once his leave
// has run, the switch stays as he accepted it, in memory and in his settings file.
TEST_F(Conexion, ASettingAClienteAcceptsWhileItsLeaveWaitsStays) {
  Cliente& c = PepeRetenido();
  ASSERT_TRUE(PepeDejaAlDecidirse(c, {QStringLiteral("analisis"), QStringLiteral("red")}, [&] {
    EXPECT_FALSE(c.Espera(QStringLiteral("ANALISIS|")).isEmpty()) << "the second dialog closes before the leave";
  }));
  EXPECT_FALSE(c.Espera(QStringLiteral("LIBRE")).isEmpty()) << "Pepe's computer leaves the match";
  const QStringList analisis = c.Con(QStringLiteral("ANALISIS|"));
  ASSERT_EQ(analisis.size(), 2) << c.lineas.join('\n').toStdString();
  EXPECT_EQ(analisis[0], QStringLiteral("ANALISIS|1")) << "switched on: it starts off";
  EXPECT_EQ(analisis[1], analisis[0]) << "the switch as accepted once the leave has run";
  EXPECT_EQ(AnalisisEnAjustes(datos[0].path()), analisis[0].endsWith(QLatin1Char('1')));
}

// The Administrador's user leaves the match while Pepe's play waits in the
// queue (as in AdministradorDejaTrasLoRecibido: the rules dialog's new match
// with eight tiles a seat, or Personalizar with network play off) and opens
// a dialog again at once, accepting a setting the match goes on with: the
// rules dialog's "En caso de empate sale" (a rule no Cliente's turn keeps
// from changing), or Personalizar's "Mostrar ventana Análisis" (the match
// is individual, whose rule switches it off as the rules are accepted).
// Once the leave has run, that setting stays as accepted, with what the
// first exit decided.
struct DosDialogos {
  const char* nombre;
  bool primeroNormas, segundoNormas;
};
void PrintTo(const DosDialogos& Caso, std::ostream* Salida) { *Salida << Caso.nombre; }

class AceptadoMientrasSeDeja : public Conexion, public ::testing::WithParamInterface<DosDialogos> {};

TEST_P(AceptadoMientrasSeDeja, StaysOnceTheLeaveHasRun) {
  const DosDialogos caso = GetParam();
  TresPuestos();
  Lanza(0, "Pepe");
  prueba::Contestador contesta;  // the dialogs' offers: "Aceptar"
  vb::Integer& ajuste = caso.segundoNormas ? EnCasoDeEmpateSale : MostrarVentanaAnalisis;
  QString codigo;
  vb::Integer aceptado = -1;
  alEsperar = [&] {
    if (!codigo.isEmpty()) {
      if (CodigoPartida != codigo) AbandonaPartida();
      return;
    }
    if (!EsperaJugadaRemota || JugadorEnTurno != 2) return;
    codigo = CodigoPartida;
    const vb::Integer antes = ajuste;
    const auto llegaSuJugada = [] { EXPECT_TRUE(prueba::Hasta([] { return ColaRed.Cuenta(2) > 0; })); };
    if (caso.primeroNormas) {
      EnNormas([&](normas& n) {
        llegaSuJugada();
        DaOchoFichas(n);
      });
      EXPECT_EQ(FichasPorJugador, 7) << "the match goes on as it was dealt";
    } else {
      EnPersonal([&](personal& d) {
        llegaSuJugada();
        prueba::Clic(d.Pic_Buleano(53), QPoint(8, 8));  // "Jugar en red"
      });
    }
    if (caso.segundoNormas) {
      EnNormas([](normas& n) { prueba::Clic(n.Pic_Selector(18), QPoint(15, 20)); });
    } else {
      EnPersonal([](personal& d) { prueba::Clic(d.Pic_Buleano(54), QPoint(8, 8)); });
    }
    aceptado = ajuste;
    EXPECT_NE(aceptado, antes);
    EXPECT_TRUE(PartidaDeRedEnJuego()) << "the leave still waits for Pepe's play";
  };
  {
    prueba::PlazoPartida plazo([] { return std::string("Pepe's turn and the leave"); });
    ConectaYJuega();
  }
  ASSERT_FALSE(codigo.isEmpty());
  // The leave has run: the new match, or network play off.
  EXPECT_EQ(caso.primeroNormas ? CodigoPartida != codigo : !JugarEnRed, true);
  EXPECT_EQ(ajuste, aceptado);
  if (caso.primeroNormas) EXPECT_EQ(FichasPorJugador, 8) << "what the first exit decided";
  if (!caso.segundoNormas) EXPECT_EQ(AnalisisEnAjustes(dir.path()), aceptado != 0);
}

INSTANTIATE_TEST_SUITE_P(Conexion, AceptadoMientrasSeDeja,
                         ::testing::Values(DosDialogos{"normas_normas", true, true},
                                           DosDialogos{"normas_personal", true, false},
                                           DosDialogos{"personal_personal", false, false}),
                         [](const ::testing::TestParamInfo<DosDialogos>& i) { return std::string(i.param.nombre); });

// The Administrador's user leaves network play in Personalizar while Pepe's
// play is on its way, answering "Cancelar" to "Restaurar situación
// anterior" (a new match with the values in force), and at once opens the
// rules dialog: the click comes in the same pass of events as the leave,
// once Pepe's play is laid. The leave waits for the dialog, whose rule
// "En caso de empate sale" is accepted and stays, and then the new match
// it named begins.
TEST_F(Conexion, TheRulesDialogOpenedAsTheLeaveComesIsAcceptedFirstAndTheNewMatchBegins) {
  TresPuestos();
  Lanza(0, "Pepe");
  prueba::Contestador contesta;
  contesta.respuestas = {true, false};  // "Jugar en red": Aceptar; "Restaurar situación anterior": Cancelar
  const vb::Integer antes = EnCasoDeEmpateSale;
  QString codigo;
  bool armada = false, pulsada = false, conSalida = false, nueva = false;
  QTimer mira;
  QObject::connect(&mira, &QTimer::timeout, [&] {
    normas* n = normas::Abierto();
    if (!n || !n->isVisible()) return;
    mira.stop();
    conSalida = PartidaDeRedEnJuego();
    prueba::Clic(n->Pic_Selector(18), QPoint(15, 20));  // "En caso de empate sale"
    prueba::Clic(n->Pic_BotSalir);
  });
  // The click on the rules dialog's button, queued behind what the pass to come takes.
  const auto pulsaNormas = [&] {
    if (!armada || pulsada) return;
    pulsada = true;
    mira.start(20);
    ClicEn(Mesa().Pic_Boton(3), QPoint(20, 20));
  };
  bool pedida = false;  // the leave, waiting for Pepe's play
  const auto senala = Hooks.SenalaJugada;
  Hooks.SenalaJugada = [&, senala](const Movimiento& M) {
    platform::fire(senala, M);
    armada = armada || (pedida && M.Jugador == 2);
  };
  const auto turno = Hooks.DibujaTurno;
  Hooks.DibujaTurno = [&, turno] {
    platform::fire(turno);
    pulsaNormas();
  };
  const auto espera = Hooks.Espera;
  Hooks.Espera = [&, espera](vb::Integer Ms) {
    platform::fire(espera, Ms);
    pulsaNormas();
  };
  alEsperar = [&] {
    if (!codigo.isEmpty()) {
      if (CodigoPartida != codigo && PartidaEnCurso) {
        nueva = true;
        AbandonaPartida();
      }
      return;
    }
    if (!EsperaJugadaRemota || JugadorEnTurno != 2) return;
    codigo = CodigoPartida;
    EnPersonal([](personal& d) {
      EXPECT_TRUE(prueba::Hasta([] { return ColaRed.Cuenta(2) > 0; }));
      prueba::Clic(d.Pic_Buleano(53), QPoint(8, 8));  // "Jugar en red"
    });
    EXPECT_TRUE(PartidaDeRedEnJuego()) << "the leave waits for Pepe's play";
    pedida = true;
  };
  {
    prueba::PlazoPartida plazo([] { return std::string("Pepe's turn, the leave and the rules dialog"); });
    ConectaYJuega();
  }
  Hooks.DibujaTurno = turno;
  Hooks.Espera = espera;
  Hooks.SenalaJugada = senala;
  ASSERT_FALSE(codigo.isEmpty());
  ASSERT_TRUE(pulsada);
  EXPECT_TRUE(conSalida) << "the leave waits for the dialog, never runs under it";
  EXPECT_EQ(JugarEnRed, vb::False);
  EXPECT_NE(EnCasoDeEmpateSale, antes) << "the rule as accepted";
  EXPECT_TRUE(nueva) << "the new match the box named";
}

// Three computers: Pepe plays Oeste, Quique Este. At this computer's user's
// turn the rules dialog is open when Pepe's computer goes: "Jugador
// desconectado" comes over the dialog and is answered "Aceptar", whose leave
// waits for the dialog to close. Still there, the user deals a tile more a
// seat and accepts the new match that asks for. Neither request takes the
// other's place: the leave closes the connections, Pepe's seat with them,
// and the new match then begins under the rule accepted, with no wait for a
// seat that no Cliente holds.
TEST_F(Conexion, ALossAnsweredAceptarOverTheRulesAndThenTheirNewMatchWaitForNoSeatNoClienteHolds) {
  prueba::ReglasDeRed(500);  // no one hand ends the match
  // Three seats, Norte off: seven tiles each, seven in the boneyard.
  EstadoDelJugador(2) = 2;
  NumeroJugadores = 3;
  ModoDeJuego = 2;
  RemanentesEnMonton = 7;
  FijaLimitesParametros();
  ControlDelJuego(1) = ControlDelJuego(3) = 3;
  GuardaPartidaPrevia();
  plan = {{QStringLiteral("Oeste"), [&] { Lanza(1, "Quique"); }}, {QStringLiteral("Este"), {}}};
  Cliente& pepe = Lanza(0, "Pepe");
  prueba::Contestador contesta;  // "Fichas por jugador": Aceptar
  respuestas = {true};           // "Jugador desconectado": Aceptar
  HooksBotonera.MuestraPersonal = [] {};
  QString codigo;
  bool esperando = false, sinCliente = false;
  alEsperar = [&] {
    if (!codigo.isEmpty()) {
      if (CodigoPartida == codigo || !PartidaEnCurso) return;
      // The new match: a round of plays, or a wait for a seat whose Cliente has gone.
      if (EsperaJugadaRemota && EstadoDelPuesto(JugadorEnTurno) != EstadoPuesto::Conectado) sinCliente = true;
      if (sinCliente || NumeroJugada >= 5) AbandonaPartida();
      return;
    }
    if (NumeroJugada < 3 || JugadorEnTurno != 4 || !EsperaJugadorLocal) return;
    codigo = CodigoPartida;
    EnNormas([&](normas& n) {
      pepe.Mata();
      EXPECT_TRUE(prueba::Hasta([&] { return !cajas.filter(QStringLiteral("Jugador desconectado|")).isEmpty(); }));
      esperando = SalidaDeRedEnEspera();
      DaOchoFichas(n);
    });
  };
  {
    prueba::PlazoPartida plazo([] { return std::string("the loss over the rules dialog and the new match"); });
    ConectaYJuega();
  }
  ASSERT_FALSE(codigo.isEmpty());
  EXPECT_TRUE(esperando) << "the leave of \"Aceptar\" waits for the dialog";
  EXPECT_EQ(cajas.filter(QStringLiteral("Jugador desconectado|")).size(), 1) << cajas.join('\n').toStdString();
  EXPECT_FALSE(sinCliente) << "the new match waits for Pepe's seat";
  EXPECT_NE(CodigoPartida, codigo) << "the new match began";
  EXPECT_EQ(FichasPorJugador, 8);
  EXPECT_EQ(JugarEnRed, vb::False);
  for (vb::Integer p = 1; p <= 3; ++p) EXPECT_EQ(EstadoDelPuesto(p), EstadoPuesto::Libre) << p;
  Cliente& quique = *clientes.back();
  EXPECT_FALSE(quique.Espera(QStringLiteral("CAJA|Juego en red|Se  ha  cortado")).isEmpty());
}

// At the first turn of a hand, its own lead, this computer's user turns the
// direction of play in Personalizar: it goes out to Pepe in the header, and
// this computer's work copy holds it at once, as Pepe's does, so that a
// session ended before the next play takes the match up with it on both.
TEST_F(Conexion, ADirectionTurnedInPersonalizarIsInTheWorkCopyAtOnce) {
  // Deals where this computer's user leads the first hand: no hand played for nothing.
  FijaSiembraRepartoParaPruebas([] { platform::seedRandom(4 + static_cast<std::uint32_t>(NumeroMano)); });
  PepeAlNorteA5();
  prueba::ReglasDeRed(500);  // no one hand ends the match
  Cliente& c = Lanza(0, "Pepe");
  prueba::Contestador contesta;
  const int columna = AjusteDeControl(3)->cabecera.columna;
  const auto sentido = [columna](const QString& Carpeta) {
    return Contenido(Carpeta + QStringLiteral("/888888888888.ddt")).mid(columna - 1, 1);
  };
  QByteArray propio, suyo;
  bool hecho = false;
  alEsperar = [&] {
    if (hecho || !ManoEnCurso || NumeroJugada != 1 || JugadorEnTurno != 4 || !EsperaJugadorLocal) return;
    hecho = true;
    EnPersonal([](personal& d) { prueba::Clic(d.Pic_Selector(3), QPoint(15, 20)); });
    EXPECT_EQ(SentidoDelJuego, 2);
    propio = sentido(dir.path());
    EXPECT_TRUE(prueba::Hasta([&] { return sentido(datos[0].path()) == "2"; })) << "Pepe's copy";
    suyo = sentido(datos[0].path());
    for (vb::Integer k = 1; k <= 3; ++k) WSServidor(k).onClose = nullptr;
    c.Mata();
    AbandonaPartida();
  };
  {
    prueba::PlazoPartida plazo([] { return std::string("the hands up to this computer's lead, the direction turned"); });
    ConectaYJuega();
  }
  ASSERT_TRUE(hecho);
  EXPECT_EQ(propio, QByteArray("2"));
  EXPECT_EQ(propio, suyo);
}

// The Cliente's user stays at the end of the hand that decided the match
// while this computer's user begins the next match from the bar, and the
// Cliente's clock gives codes minutes later. Once its user has ended the
// match there, the Cliente keeps the next one under this computer's code, so
// that a restart takes it up on both.
TEST_F(Conexion, ANextMatchHeldOnTheClienteIsKeptUnderTheAdministradorsCodeAndTakenUpAfterARestart) {
  PepeAlNorteA5();
  qputenv("VR_CON_MINUTO", "1");
  // Pepe's user stays at the end of every hand: those that do not decide the
  // match are let go as this computer passes them, whatever the deal.
  Cliente& c = Lanza(0, "Pepe", {}, {}, {}, false, false, {}, -1);
  qunsetenv("VR_CON_MINUTO");
  QString vieja;
  int decisiva = 0;
  bool parada = false, suelta = false;
  alEsperar = [&] {
    if (parada) return;
    if (vieja.isEmpty()) {
      if (ManoFinalizada && !ManoEnCurso && !PartidaPorTerminar()) Suelta(0, NumeroMano);
      if (!PartidaPorTerminar() || !EsperaJugadorLocal) return;
      vieja = CodigoPartida;
      decisiva = NumeroMano;
      EXPECT_FALSE(c.Espera(QStringLiteral("FIN_RETENIDO|%1").arg(decisiva)).isEmpty());
      prueba::Clic(Mesa().Pic_Boton(1));
      return;
    }
    if (CodigoPartida == vieja || !ManoEnCurso) return;
    // The next match has begun here: the Cliente's user ends the old one.
    if (!suelta) {
      suelta = true;
      Suelta(0, decisiva);
    }
    if (NumeroJugada < 3 || JugadorEnTurno != 4 || !EsperaJugadorLocal) return;
    parada = true;
    const QString identidad = LeeIdentidadPartida();
    EXPECT_EQ(identidad.left(12), CodigoPartida);
    EXPECT_TRUE(prueba::Hasta([&] { return IdentidadEn(datos[0]).left(17) == identidad.left(17); }))
        << IdentidadEn(datos[0]).toStdString() << " against " << identidad.toStdString();
    for (vb::Integer k = 1; k <= 3; ++k) WSServidor(k).onClose = nullptr;
    c.Mata();
    AbandonaPartida();
  };
  {
    prueba::PlazoPartida plazo([] { return std::string("the match and the next one"); });
    ConectaYJuega();
  }
  ASSERT_TRUE(parada);
  const QString codigo = CodigoPartida;

  // Started again, the copies agree: the user takes the match up on both.
  EmpiezanDeNuevo();
  plan = {{QStringLiteral("Norte"), {}}};
  Cliente& pepe = Lanza(0, "Pepe");
  {
    prueba::PlazoPartida plazo([] { return std::string("the match taken up"); });
    ConectaYJuega();
  }
  EXPECT_TRUE(cajas.filter(QStringLiteral("Juego en red|No se puede continuar")).isEmpty())
      << cajas.join('\n').toStdString();
  EXPECT_EQ(cajas.filter(QStringLiteral("Continuar partida anterior|")).size(), 1) << cajas.join('\n').toStdString();
  EXPECT_TRUE(pepe.Espera(QStringLiteral("PREPARADO|")).startsWith(QStringLiteral("PREPARADO|1|0|")));
  Coinciden(pepe);
  EXPECT_EQ(lineas.filter(QRegularExpression(QStringLiteral("^FIN\\|"))).value(0).section(QLatin1Char('|'), 1, 1), codigo);
}

// The mirror: the Cliente ends the match and leaves network play while this
// computer's user still reads the end of the hand that decided it. Whatever
// "Jugador desconectado" is answered, the match ends here first, as it did
// there, and no network work copy of it stays here.
class DecididaAlIrseElCliente : public Conexion, public ::testing::WithParamInterface<bool> {};

TEST_P(DecididaAlIrseElCliente, EndsHereAsThereWhateverTheLossIsAnswered) {
  PepeAlNorteA5();
  respuestas = {true, GetParam()};  // the ended match: "Guardar"; then "Jugador desconectado"
  HooksBotonera.MuestraPersonal = nullptr;
  // Pepe's user goes on from each hand's end once this computer's stands there too.
  Cliente& c = Lanza(0, "Pepe", {}, {}, {}, false, false, {}, -1, false, {}, true);
  QString codigo;
  alEsperar = [&] {
    const bool perdido = !cajas.filter(QStringLiteral("Jugador desconectado|")).isEmpty();
    if (ManoFinalizada && !ManoEnCurso && EsperaJugadorLocal && !perdido) Suelta(0, NumeroMano);
    // Held at the decided hand's end until the loss is told.
    pulsaContinuar = !perdido && PartidaPorTerminar();
    if (pulsaContinuar && codigo.isEmpty()) codigo = CodigoPartida;
    if (perdido && CodigoPartida != codigo) AbandonaPartida();
  };
  {
    prueba::PlazoPartida plazo([] { return std::string("the match and what follows its end"); });
    ConectaYJuega();
  }
  ASSERT_FALSE(codigo.isEmpty());
  EXPECT_FALSE(c.Espera(QStringLiteral("SALIDA")).isEmpty());
  const QStringList tanteos = lineas.filter(QRegularExpression(QStringLiteral("^TANTEO\\|")));
  ASSERT_EQ(tanteos.size(), 1) << lineas.join('\n').toStdString();
  EXPECT_TRUE(tanteos[0].endsWith(QStringLiteral("|fin 1"))) << tanteos[0].toStdString();
  Coinciden(c);
  EXPECT_EQ(c.Con(QStringLiteral("TANTEO|")), tanteos);
  const auto donde = [&](const char* titulo) {
    for (int i = 0; i < cajas.size(); ++i)
      if (cajas[i].startsWith(QString::fromUtf8(titulo) + QLatin1Char('|'))) return i;
    return -1;
  };
  EXPECT_GE(donde("Final de Partida"), 0) << cajas.join('\n').toStdString();
  EXPECT_LT(donde("Final de Partida"), donde("Jugador desconectado")) << "the end first, then the loss";
  EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/888888888888.ddt")));
  EXPECT_TRUE(QFile::exists(dir.path() + QLatin1Char('/') + codigo + QStringLiteral(".ddt")));
}

INSTANTIATE_TEST_SUITE_P(Conexion, DecididaAlIrseElCliente, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Aceptar" : "Cancelar"; });

// A computer switches its network role in the personalisation dialog and
// accepts the offer: this Administrador to Cliente, or its Cliente to
// Administrador; at the end of the hand that decided the match, before its
// "Continuar" ("fin"), or mid-hand ("mano"). The connections of the role it
// leaves close as its set-up begins, and the other computer is told as of
// one that left, once: the Cliente "Se ha cortado…" while this computer's
// new set-up still waits; this Administrador "Jugador desconectado", after
// "Final de Partida" when the match was decided.
using CasoPapel = std::tuple<const char*, const char*>;
class PapelCambiado : public Conexion, public ::testing::WithParamInterface<CasoPapel> {};

TEST_P(PapelCambiado, TellsTheOtherComputerAsOneThatLeft) {
  const bool aqui = std::string(std::get<0>(GetParam())) == "administrador";
  const QString cuando = QString::fromLatin1(std::get<1>(GetParam()));
  const bool fin = cuando == QStringLiteral("fin");
  prueba::ReglasDeRed(fin ? 5 : 500);
  GanadorSiHayEmpate = 2;
  ControlDelJuego(2) = 3;
  IPAdministrador = QStringLiteral("127.0.0.1");
  plan = {{QStringLiteral("Norte"), {}}};
  HooksBotonera.MuestraPersonal = nullptr;
  prueba::Contestador contesta;  // the dialog's offer: "Aceptar"
  // The Administrador this computer then joins: nobody listens there.
  prueba::PuertoReservado otro;
  ASSERT_NE(otro.Numero(), 0);
  // "Se ha cortado": Cancelar; then the situation from before.
  Cliente& c = Lanza(0, "Pepe", QStringLiteral("CA"), {}, {}, false, false, {}, 0, false, {}, false,
                     aqui ? QString() : cuando);
  const QString cortado = QStringLiteral("CAJA|") + kCajaSeHaCortado;
  // The ended match: "Guardar"; "Jugador desconectado": Cancelar.
  respuestas = fin ? std::deque<bool>{true, false} : std::deque<bool>{false};
  QString codigo;
  bool avisado = false;
  alEsperar = [&] {
    const bool perdido = !cajas.filter(QStringLiteral("Jugador desconectado|")).isEmpty();
    if (!aqui) {
      // Held at the decided hand's end until the loss is told.
      pulsaContinuar = fin && !perdido && PartidaPorTerminar();
      if (perdido) AbandonaPartida();
      return;
    }
    // Whatever match follows the set-up's end is not this test's.
    if (!codigo.isEmpty()) {
      if (CodigoPartida != codigo) AbandonaPartida();
      return;
    }
    const bool momento = fin ? PartidaPorTerminar() && EsperaJugadorLocal
                             : ManoEnCurso && NumeroJugada >= 3 && JugadorEnTurno == 4 && EsperaJugadorLocal;
    if (!momento) return;
    codigo = CodigoPartida;
    EnPersonal(
        [&](personal& d) {
          prueba::Clic(d.Pic_Selector(1), QPoint(15, 20));
          PuertoAdministrador = otro.Numero();
        },
        [&] { return avisado = !c.Con(cortado).isEmpty(); });
  };
  {
    prueba::PlazoPartida plazo([] { return std::string("the match and the role switched"); });
    ConectaYJuega();
  }
  if (aqui) {
    ASSERT_FALSE(codigo.isEmpty());
    EXPECT_EQ(ModoDeJuegoEnRed, 2);
    EXPECT_TRUE(avisado) << "the old Cliente is told while this computer's new set-up waits";
    EXPECT_EQ(c.Con(cortado).size(), 1);
  } else {
    EXPECT_FALSE(c.Con(QStringLiteral("PAPEL")).isEmpty());
    EXPECT_EQ(cajas.filter(QStringLiteral("Jugador desconectado|")).size(), 1) << cajas.join('\n').toStdString();
  }
  if (fin) {
    Coinciden(c);
    const auto donde = [&](const char* titulo) {
      for (int i = 0; i < cajas.size(); ++i)
        if (cajas[i].startsWith(QString::fromUtf8(titulo) + QLatin1Char('|'))) return i;
      return -1;
    };
    EXPECT_GE(donde("Final de Partida"), 0) << cajas.join('\n').toStdString();
    if (!aqui) EXPECT_LT(donde("Final de Partida"), donde("Jugador desconectado")) << "the end first, then the loss";
  }
}

INSTANTIATE_TEST_SUITE_P(Conexion, PapelCambiado,
                         ::testing::Combine(::testing::Values("administrador", "cliente"),
                                            ::testing::Values("fin", "mano")),
                         [](const ::testing::TestParamInfo<CasoPapel>& i) {
                           return std::string(std::get<0>(i.param)) + "_" + std::get<1>(i.param);
                         });

// Roles swapped and swapped back. This computer was a Cliente given Norte
// (its set-up had the start signal), then sets up as the Administrador with
// Pepe's computer at Norte, and their match stops mid-hand. Then back: Pepe's
// computer is the Administrador (this process takes its data folder) and this
// one its Cliente at Norte. Each keeps that match from another place of the
// table than its role now gives it: the box names both copies, nothing is
// offered to take up, and "Cancelar" leaves both as they were.
TEST_F(Conexion, RolesSwappedAndSwappedBackTakeUpNoCopyKeptFromAnotherPlace) {
  {
    QTcpServer administrador;
    ComoClienteDe(administrador);
    if (HasFatalFailure()) return;
    QByteArray identidad;
    QObject::connect(&administrador, &QTcpServer::newConnection, &administrador, [&] {
      QTcpSocket* cliente = administrador.nextPendingConnection();
      cliente->write("VRT35032");
      QObject::connect(cliente, &QTcpSocket::readyRead, cliente, [&identidad, cliente] {
        const bool entera = identidad.size() >= 7 + 18;
        identidad += cliente->readAll();
        if (!entera && identidad.size() >= 7 + 18) cliente->write("VRT35021");
      });
    });
    ConectaConPlazo();
    ASSERT_EQ(ComenzarNuevaPartida, vb::True);
    ASSERT_EQ(GiroPuestos, 2);
    // Its user leaves network play before that match begins.
    ComenzarNuevaPartida = vb::False;
    CierraConexiones();
  }

  ModoDeJuegoEnRed = 1;
  JugarEnRed = vb::True;
  ControlDelJuego(2) = 3;
  usuario.start(20);
  ASSERT_TRUE(ParaLaPrimeraMano());
  const QString aqui = LeeIdentidadPartida();
  const QString suya = IdentidadEn(datos[0]);
  ASSERT_EQ(aqui.left(17), suya.left(17));
  EXPECT_EQ(aqui.at(17), QLatin1Char('0')) << "kept from the Administrador's place";
  EXPECT_EQ(suya.at(17), QLatin1Char('2'));

  // Swapped back.
  const QString carpeta = CarpetaDatos;
  CarpetaDatos = datos[0].path() + QLatin1Char('/');
  lineas.clear();
  cajas.clear();
  JugarEnRed = vb::True;
  ControlDelJuego(2) = 3;
  GuardaPartidaPrevia();
  Hooks.DibujaDatosPartida = [] { AbandonaPartida(); };  // the match before network play, taken up, goes no further
  plan = {{QStringLiteral("Norte"), {}}};
  // "Cancelar" at the box of the copies; "Restaurar situación anterior": Aceptar.
  respuestas = {false, true};
  ClienteDesnudo cliente([&](QChar) { return aqui; });
  ConectaConPlazo();
  CarpetaDatos = carpeta;
  ASSERT_TRUE(cliente.enviada);
  EXPECT_EQ(cajas.filter(QStringLiteral("Continuar partida anterior|")), QStringList());
  const QStringList caja = cajas.filter(QStringLiteral("No se puede continuar"));
  ASSERT_EQ(caja.size(), 1) << cajas.join('\n').toStdString();
  EXPECT_TRUE(caja[0].contains(QStringLiteral(":\r\nEl ordenador del jugador Dora (") + platform::Socket::localIP() +
                               QStringLiteral(") la jugó desde otro lugar de la mesa.\r\nEl ordenador del jugador "
                                              "Blas (127.0.0.1) la jugó desde otro lugar de la mesa.\r\nPulse")))
      << caja[0].toStdString();
  EXPECT_FALSE(cliente.recibido.contains("VRT3502")) << "nothing begun or taken up";
  EXPECT_EQ(IdentidadEn(datos[0]), suya);
  EXPECT_EQ(IdentidadEn(dir), aqui);
}

// While this computer's user reads the box of the hand that decided the
// match, Pepe's connection ends: his computer closes it ("cierre"), the
// network stack resets it ("error"), or this computer refuses a frame of his
// ("rechazo"). However it ended, the match ends here first, with its boxes,
// and "Jugador desconectado" is asked once, when this computer's user has
// answered the hand's box.
class FinDeConexionEnLaCaja : public Conexion, public ::testing::WithParamInterface<const char*> {};

TEST_P(FinDeConexionEnLaCaja, EndsTheMatchAndTellsTheLossOnce) {
  const std::string como = GetParam();
  PepeAlNorteA5();
  respuestas = {true, false};  // the ended match: "Guardar"; "Jugador desconectado": Cancelar
  Cliente& c = Lanza(0, "Pepe");
  bool terminada = false;
  const auto caja = Hooks.MuestraMensaje;
  Hooks.MuestraMensaje = [&, caja](const QString& t, const QString& m, vb::Integer l, vb::Integer b, vb::Integer a) {
    const bool mano = t == QStringLiteral("Final de este juego") || t == QStringLiteral("C i e r r e");
    if (!terminada && mano && PartidaPorTerminar()) {
      terminada = true;
      EXPECT_FALSE(c.Espera(QStringLiteral("FIN|")).isEmpty()) << "Pepe's computer has ended the match";
      if (como == "error") {
        QTcpSocket* tcp = nullptr;
        for (QTcpSocket* s : WSServidor(2).findChildren<QTcpSocket*>())
          if (s->state() == QAbstractSocket::ConnectedState) tcp = s;
        ASSERT_NE(tcp, nullptr);
        ErrorDeRed::Reporta(*tcp);
      } else if (como == "rechazo") {
        RechazaMensajeRed(2, QStringLiteral("Ha enviado un mensaje fuera de turno."));
      }
      c.Mata();
      // The box stays up until this computer has had the end of the connection.
      EXPECT_TRUE(prueba::Hasta([] { return WSServidor(2).state() != platform::Socket::Connected; }));
    }
    platform::fire(caja, t, m, l, b, a);
  };
  alEsperar = [&] {
    const bool perdido = !cajas.filter(QStringLiteral("Jugador desconectado|")).isEmpty();
    // Held at the decided hand's end until the loss is told.
    pulsaContinuar = !perdido && PartidaPorTerminar();
    if (perdido) AbandonaPartida();
  };
  {
    prueba::PlazoPartida plazo([] { return std::string("the decided hand's end and the loss"); });
    ConectaYJuega();
  }
  ASSERT_TRUE(terminada);
  EXPECT_EQ(lineas.filter(QRegularExpression(QStringLiteral("^FIN\\|"))).size(), 1) << lineas.join('\n').toStdString();
  EXPECT_EQ(cajas.filter(QStringLiteral("Final de Partida|")).size(), 1) << cajas.join('\n').toStdString();
  EXPECT_EQ(cajas.filter(QStringLiteral("Jugador desconectado|")).size(), 1) << cajas.join('\n').toStdString();
  EXPECT_EQ(PuestoConConexion(2), vb::False);
}

INSTANTIATE_TEST_SUITE_P(Conexion, FinDeConexionEnLaCaja, ::testing::Values("cierre", "error", "rechazo"), PorSuNombre);

// Three computers: Pepe's goes while Rosa plays on, and asks for its seat
// again while this computer's "Jugador desconectado" box for it is up. The
// request is refused, as one that finds the prompt open, whatever the box is
// then answered: no Cliente is left connected to a seat the computer plays.
class VueltaConLaCaja : public Conexion, public ::testing::WithParamInterface<bool> {};

TEST_P(VueltaConLaCaja, IsRefusedAndNeverLeftWaiting) {
  prueba::ReglasDeRed(500);
  ControlDelJuego(1) = ControlDelJuego(2) = 3;
  // Were the prompt shown for it, its user would give the seat again.
  plan = {{QStringLiteral("Norte"), [&] { Lanza(1, "Rosa"); }}, {QStringLiteral("Oeste"), {}},
          {QStringLiteral("Norte"), {}}};
  respuestas = {GetParam()};  // "Jugador desconectado"
  HooksBotonera.MuestraPersonal = nullptr;
  Cliente& pepe = Lanza(0, "Pepe");
  Cliente* vuelta = nullptr;
  const QString rechazo =
      QStringLiteral("CAJA|Juego en red|El Administrador de la partida ha rechazado su solicitud de conexión.");
  const auto caja = Hooks.MuestraMensaje;
  Hooks.MuestraMensaje = [&, caja](const QString& t, const QString& m, vb::Integer l, vb::Integer b, vb::Integer a) {
    if (!vuelta && t == QStringLiteral("Jugador desconectado")) {
      vuelta = &Lanza(0, "Pepe");
      // The box stays up until the request has been refused or given a seat.
      EXPECT_TRUE(prueba::Hasta([&] { return !vuelta->Con(rechazo).isEmpty() || PuestoConConexion(2); }));
    }
    platform::fire(caja, t, m, l, b, a);
  };
  bool cortado = false;
  alEsperar = [&] {
    if (vuelta) {
      AbandonaPartida();
      return;
    }
    if (cortado || NumeroJugada < 3 || !ManoEnCurso || clientes.size() < 2) return;
    cortado = true;
    pepe.Mata();
  };
  {
    prueba::PlazoPartida plazo([] { return std::string("the match and the Cliente back"); });
    ConectaYJuega();
  }
  ASSERT_NE(vuelta, nullptr);
  EXPECT_FALSE(vuelta->Espera(rechazo).isEmpty()) << "refused, never left waiting";
  EXPECT_EQ(cajas.filter(QStringLiteral("Jugador desconectado|")).size(), 1) << cajas.join('\n').toStdString();
  EXPECT_TRUE(cajas.filter(QStringLiteral("se ha asignado")).size() == 2) << cajas.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Conexion, VueltaConLaCaja, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Aceptar" : "Cancelar"; });

// The Administrador loses its only Cliente mid-hand and goes on with the
// computer in that seat ("Cancelar"): the match, played on here to its end,
// keeps no network work copy once it has ended, so no later set-up offers to
// take it up with that Cliente.
TEST_F(Conexion, AMatchPlayedOnHereAfterItsClienteWentKeepsNoWorkCopyOnceEnded) {
  prueba::ReglasDeRed(5);
  ControlDelJuego(2) = 3;
  plan = {{QStringLiteral("Norte"), {}}};
  respuestas = {false};  // "Jugador desconectado": Cancelar
  Cliente& c = Lanza(0, "Pepe");
  const QString trabajo = dir.path() + QStringLiteral("/888888888888.ddt");
  bool cortado = false;
  alEsperar = [&] {
    if (cortado || NumeroMano != 1 || NumeroJugada < 3 || !ManoEnCurso) return;
    cortado = true;
    EXPECT_TRUE(QFile::exists(trabajo));
    c.Mata();
  };
  {
    prueba::PlazoPartida plazo([] { return std::string("the match and what follows its end"); });
    ConectaYJuega();
  }
  ASSERT_TRUE(cortado);
  EXPECT_FALSE(cajas.filter(QStringLiteral("Jugador desconectado|")).isEmpty()) << cajas.join('\n').toStdString();
  const QStringList fin = lineas.filter(QRegularExpression(QStringLiteral("^FIN\\|")));
  ASSERT_EQ(fin.size(), 1) << lineas.join('\n').toStdString();
  EXPECT_TRUE(QFile::exists(dir.path() + QLatin1Char('/') + fin[0].section(QLatin1Char('|'), 1, 1) + QStringLiteral(".ddt")));
  EXPECT_FALSE(QFile::exists(trabajo));
}

// The only Cliente is lost mid-hand and the user goes on here with the
// computer in its seat ("Cancelar"): the match played on is this computer's,
// under its code, and the copy the Cliente keeps stands at an earlier play.
// A later set-up with that Cliente names that copy and takes nothing up:
// taken up, the match would go on from that play here too, under a second
// code. As the box says, "Cancelar" plays locally and keeps the unfinished
// match (the settings name it, the work file holds it, the situation from
// before network play takes it up); "Aceptar" begins a new network match and
// the unfinished one is lost: nothing here names it for later, neither a
// start, nor the history, nor the situation from before network play.
class CopiaDelClienteDetras : public Conexion, public ::testing::WithParamInterface<bool> {};

TEST_P(CopiaDelClienteDetras, IsNamedAndTheMatchPlayedOnHereIsKeptOrLostAsTheBoxSays) {
  const bool acepta = GetParam();
  ControlDelJuego(2) = 3;
  plan = {{QStringLiteral("Norte"), {}}};
  respuestas = {false};  // "Jugador desconectado": Cancelar
  // The Cliente's user holds its first turn: its copy stands there, as this computer's does.
  qputenv("VR_CON_RETIENE", "1");
  Cliente& pepe = Lanza(0, "Pepe");
  qunsetenv("VR_CON_RETIENE");
  vb::Integer mano = 0, jugada = 0;
  bool jugadaAqui = false;
  alEsperar = [&] {
    if (mano == 0) {
      if (JugadorEnTurno != 2 || !EsperaJugadaRemota || !JugarEnRed) return;
      EXPECT_FALSE(pepe.Espera(QStringLiteral("PASADAS|")).isEmpty());
      EXPECT_EQ(IdentidadEn(datos[0]).left(17), LeeIdentidadPartida().left(17));
      mano = NumeroMano;
      jugada = NumeroJugada;
      pepe.Mata();
      return;
    }
    // Two plays on here, each saved as it is made.
    if (jugadaAqui || JugarEnRed || (NumeroMano == mano && NumeroJugada < jugada + 2)) return;
    jugadaAqui = true;
    AbandonaPartida();
  };
  ConectaYJuega();
  ASSERT_TRUE(jugadaAqui);
  ASSERT_EQ(cajas.filter(QStringLiteral("Jugador desconectado|")).size(), 1) << cajas.join('\n').toStdString();
  const QString codigo = CodigoPartida;
  const QString suya = IdentidadEn(datos[0]);
  ASSERT_EQ(suya.left(12), codigo);

  const QString propia = LeeIdentidadPartida();
  ASSERT_EQ(NombradaEnAjustes(), codigo) << "a start would take it up";

  // Network play again, from the local match in play, kept to go back to.
  clientes.clear();
  alEsperar = nullptr;
  cajas.clear();
  CodigoRestauracion = codigo;
  JugarEnRed = vb::True;
  ControlDelJuego(2) = 3;
  plan = {{QStringLiteral("Norte"), {}}};
  // What the way back from network play takes up, and the hand it stands at
  // (none for a new match): it goes no further.
  QString tomada;
  Hooks.DibujaDatosPartida = [&] {
    tomada = CodigoPartida + QStringLiteral(" mano %1").arg(NumeroMano);
    AbandonaPartida();
  };
  const QString laPartida = codigo + QStringLiteral(" mano %1").arg(NumeroMano);
  // The box of the copies; with "Cancelar", "Restaurar situación anterior": "Aceptar".
  respuestas = {acepta, true};
  ClienteDesnudo cliente([&](QChar) { return suya; });
  ConectaConPlazo();
  ASSERT_TRUE(cliente.enviada);
  EXPECT_EQ(cajas.filter(QStringLiteral("Continuar partida anterior|")), QStringList());
  const QStringList caja = cajas.filter(QStringLiteral("No se puede continuar"));
  ASSERT_EQ(caja.size(), 1) << cajas.join('\n').toStdString();
  EXPECT_TRUE(caja[0].contains(
      QStringLiteral("\r\nEl ordenador del jugador Blas (127.0.0.1) la tiene guardada en una jugada anterior.\r\n")))
      << caja[0].toStdString();
  if (!acepta) {
    EXPECT_FALSE(cliente.recibido.contains("VRT3502")) << "nothing was taken up nor begun";
    EXPECT_EQ(tomada, laPartida);
    EXPECT_EQ(NombradaEnAjustes(), codigo);
    EXPECT_EQ(LeeIdentidadPartida(), propia);
    return;
  }
  EXPECT_TRUE(prueba::Hasta([&] { return cliente.recibido.contains("VRT35021"); })) << "a new match";
  EXPECT_EQ(ComenzarNuevaPartida, vb::True);
  ComenzarNuevaPartida = vb::False;
  CierraConexiones();
  // Neither a start, nor the history, nor the way back from network play offers it.
  EXPECT_NE(NombradaEnAjustes(), codigo);
  EXPECT_NE(PartidaDeLaCarpeta(dir.path()), codigo);
  EXPECT_FALSE(QFile::exists(dir.path() + QLatin1Char('/') + codigo + QStringLiteral(".ddt")));
  RestauraSituacionAnterior();
  EXPECT_TRUE(tomada.endsWith(QStringLiteral(" mano 0"))) << tomada.toStdString() << ": a new match";
}

INSTANTIATE_TEST_SUITE_P(Conexion, CopiaDelClienteDetras, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "aceptar" : "cancelar"; });

// The only Cliente leaves at this computer's user's turn and the user goes
// on here with the computer in its seat ("Cancelar"), but quits before any
// play: both copies stand at the same play. Meanwhile the user changes a rule
// in Normas ("En caso de empate sale") or renames the Cliente's seat in
// Personalizar (Blas -> Luis), or renames it in the same Personalizar that
// switches network play on again. Quit and started again (a save at that same
// turn), or at once, the user sets up again with the Cliente in its seat and
// takes the match up. From the take-up on, neither the settings nor the way
// back from network play name the copy kept here meanwhile. What the user
// accepted is the match's on both computers; the Cliente's seat is played
// from the Cliente, and the match ends alike under one code on both, no
// unfinished copy of it left here for the history or a start to offer.
// After the take-up the user may also type a title at the table (Titulo), or
// (Salir), a few plays on, press "Salir" at a wait of theirs: both computers
// start again and set up, and the match is taken up at the play both stood at.
enum class TrasTomar { Nada, Titulo, Salir };

struct CasoTomada {
  const char* nombre;
  bool reinicia;      // quit and started again before the take-up
  bool regla;         // the rule changed, else the seat renamed
  bool alConectarse;  // renamed in the dialog that switches network play on
  TrasTomar tras = TrasTomar::Nada;
};

void PrintTo(const CasoTomada& c, std::ostream* os) { *os << c.nombre; }

class TomadaTrasCancelar : public Conexion, public ::testing::WithParamInterface<CasoTomada> {};

TEST_P(TomadaTrasCancelar, IsPlayedWithTheClientesSeatAndWhatWasAcceptedAndEndsUnderOneCode) {
  const CasoTomada caso = GetParam();
  PepeAlNorteA5();
  respuestas = {false};  // "Jugador desconectado": Cancelar
  Cliente& pepe = Lanza(0, "Pepe");
  QString codigo;
  const vb::Integer regla = EnCasoDeEmpateSale;
  const QString luis = QStringLiteral("Luis");
  const auto renombra = [&luis](personal& d) {
    platform::TextBox& t = d.Txt_Nombre(2);
    t.setFocus();
    EXPECT_TRUE(prueba::Hasta([&] { return t.editorWidget()->hasFocus(); }));
    t.setText(QString());
    prueba::Teclea(d, luis.toLower());
    EXPECT_EQ(NombresJugadores(2), luis);
  };
  bool cambiada = false;
  alEsperar = [&] {
    if (!codigo.isEmpty()) {
      // Network play over: the user changes the match here and quits before any play.
      if (JugarEnRed) return;
      if (!cambiada && !caso.alConectarse) {
        cambiada = true;
        prueba::Contestador contesta;
        if (caso.regla) {
          EnNormas([](normas& n) { prueba::Clic(n.Pic_Selector(18), QPoint(15, 20)); });
          EXPECT_NE(EnCasoDeEmpateSale, regla);
        } else {
          EnPersonal(renombra);
        }
      }
      AbandonaPartida();
      return;
    }
    if (JugadorEnTurno != 4 || !EsperaJugadorLocal || !JugarEnRed || NumeroJugada < 2) return;
    EXPECT_FALSE(pepe.Espera(QStringLiteral("ESPERA|%1|%2").arg(NumeroMano).arg(NumeroJugada)).isEmpty());
    EXPECT_EQ(IdentidadEn(datos[0]).left(17), LeeIdentidadPartida().left(17));
    codigo = CodigoPartida;
    pulsaContinuar = true;  // this computer's user holds the turn
    pepe.Mata();
  };
  {
    prueba::PlazoPartida plazo([] { return std::string("Pepe's leave at this computer's turn"); });
    ConectaYJuega();
  }
  ASSERT_FALSE(codigo.isEmpty());
  ASSERT_EQ(cajas.filter(QStringLiteral("Jugador desconectado|")).size(), 1) << cajas.join('\n').toStdString();
  ASSERT_EQ(ControlDelJuego(2), 2) << "the computer plays Pepe's seat here";
  const vb::Integer nueva = EnCasoDeEmpateSale;
  // A start of this computer: the settings read, and the match they name
  // taken up as the start takes it up, its user leaving at its first wait.
  const auto arranca = [this] {
    CargaDatosIniciales();
    PuertoAdministrador = puerto.Numero();
    if (!PartidaEnCurso) return;
    alEsperar = [] { AbandonaPartida(); };
    if (ManoEnCurso) {
      RetrocedeTurno();
      EjecutaPartida(JuegaPartida);
    } else {
      EjecutaPartida(ReanudaJuego);
    }
  };
  if (caso.reinicia) {
    // The exit, and the start that takes the match up at that turn.
    GuardaDatosAlSalir();
    ASSERT_EQ(PartidaNombradaEnAjustes(), codigo);
    arranca();
    ASSERT_EQ(CodigoPartida, codigo);
  }
  // Network play again, Pepe's seat given back to him.
  clientes.clear();
  lineas.clear();
  cajas.clear();
  pulsaContinuar = false;
  plan = {{QStringLiteral("Norte"), {}}};
  Cliente* otra = &Lanza(0, "Pepe");
  vb::Integer control = 0, empate = 0;
  QString nombre;
  // At this computer's first wait once the match is taken up: the play it
  // was taken up at, and what the settings and the way back then name.
  QString tomadaEn, nombradaTrasTomar, restauracionTrasTomar;
  // The identity both copies stand at as this computer's user presses "Salir".
  QString enLaSalida;
  bool titulada = false, salido = false;
  alEsperar = [&] {
    if (control == 0) {
      control = ControlDelJuego(2);
      empate = EnCasoDeEmpateSale;
      nombre = NombresJugadores(2);
      if (control == 3) return;
      // Played here too: the two computers would part.
      for (vb::Integer k = 1; k <= 3; ++k) WSServidor(k).onClose = nullptr;
      otra->Mata();
      AbandonaPartida();
      return;
    }
    if (!JugarEnRed || EsperaConexiones || !PartidaEnCurso || !EsperaJugadorLocal || !enLaSalida.isEmpty()) return;
    if (tomadaEn.isEmpty()) {
      tomadaEn = LeeIdentidadPartida();
      nombradaTrasTomar = PartidaNombradaEnAjustes();
      restauracionTrasTomar = CodigoRestauracion;
    }
    if (caso.tras == TrasTomar::Titulo && !titulada) {
      // Typed in the data panel's title box, ended with Return.
      titulada = true;
      Mesa().Txt_DPTitulo.setFocus();
      prueba::Teclea(Mesa(), QStringLiteral("Final"));
      prueba::Intro(Mesa());
      EXPECT_EQ(TituloPartida.trimmed(), QStringLiteral("Final"));
    }
    if (caso.tras == TrasTomar::Salir && AvanceDeIdentidad(LeeIdentidadPartida(), tomadaEn) > 0) {
      // The user holds this wait and leaves; the Cliente's copy comes to the same play first.
      pulsaContinuar = true;
      EXPECT_TRUE(prueba::Hasta([&] { return IdentidadEn(datos[0]).left(17) == LeeIdentidadPartida().left(17); }));
      enLaSalida = LeeIdentidadPartida();
      ClicEn(Mesa().Pic_Boton(9), Mesa().Pic_Boton(9).rect().center());
    }
  };
  HooksBotonera.TerminaPrograma = [&] {
    salido = true;
    AbandonaPartida();
  };
  {
    prueba::PlazoPartida plazo([] { return std::string("the match taken up, to its end"); });
    // The boxes on the screen ("Salir del programa"): Aceptar.
    prueba::Contestador contesta;
    if (caso.reinicia) {
      JugarEnRed = vb::True;
      ControlDelJuego(2) = 3;
      ConectaYJuega();
    } else {
      // At once, from the personalisation dialog, which keeps the match in play to go back to.
      prueba::Contestador contesta;
      EnPersonal(
          [&](personal& d) {
            if (caso.alConectarse) renombra(d);
            prueba::Clic(d.Pic_Buleano(53), QPoint(8, 8));     // "Jugar en red"
            prueba::Clic(d.Pic_Selector(26), QPoint(15, 20));  // Norte's "Tipo de juego": "Remoto"
          },
          [] { return false; });
      EXPECT_TRUE(prueba::Hasta([&] { return !lineas.filter(QStringLiteral("FIN|")).isEmpty() || salido; }));
    }
  }
  EXPECT_EQ(cajas.filter(QStringLiteral("Continuar partida anterior|")).size(), 1) << cajas.join('\n').toStdString();
  ASSERT_EQ(control, 3) << "Pepe's seat is his";
  ASSERT_FALSE(tomadaEn.isEmpty());
  EXPECT_NE(nombradaTrasTomar, codigo) << "a start would take up the copy kept here";
  EXPECT_NE(restauracionTrasTomar, codigo) << "the way back would take up the copy kept here";
  if (caso.tras == TrasTomar::Salir) {
    ASSERT_TRUE(salido) << lineas.join('\n').toStdString();
    HooksBotonera.TerminaPrograma = nullptr;
    // Both start again and set up: the match is taken up at the play both stood at.
    CierraConexiones();
    otra->Mata();
    Mesa().show();
    pulsaContinuar = false;
    arranca();
    EXPECT_EQ(PartidaEnCurso, vb::False) << CodigoPartida.toStdString() << ": the start took up a copy of the match";
    EXPECT_EQ(LeeIdentidadPartida(), enLaSalida) << "the work file stays at the play both stood at";
    EmpiezanDeNuevo();
    ControlDelJuego(2) = 3;
    plan = {{QStringLiteral("Norte"), {}}};
    otra = &Lanza(0, "Pepe");
    {
      prueba::PlazoPartida plazo([] { return std::string("the match taken up again, to its end"); });
      ConectaYJuega();
    }
    EXPECT_EQ(cajas.filter(QStringLiteral("No se puede continuar")), QStringList()) << cajas.join('\n').toStdString();
    EXPECT_EQ(cajas.filter(QStringLiteral("Continuar partida anterior|")).size(), 1) << cajas.join('\n').toStdString();
    EXPECT_EQ(ControlDelJuego(2), 3) << "Pepe's seat is his";
  }
  if (caso.regla) {
    EXPECT_NE(nueva, regla);
    EXPECT_EQ(empate, nueva) << "the rule accepted here";
  } else {
    EXPECT_EQ(nombre, luis) << "the name accepted here";
  }
  Coinciden(*otra);
  EXPECT_EQ(cajas.filter(QStringLiteral("Grabación de la partida en red|")), QStringList());
  EXPECT_EQ(otra->Con(QStringLiteral("CAJA|Grabación de la partida en red|")), QStringList());
  const QStringList fin = lineas.filter(QRegularExpression(QStringLiteral("^FIN\\|")));
  ASSERT_EQ(fin.size(), 1) << lineas.join('\n').toStdString();
  EXPECT_EQ(fin[0].section(QLatin1Char('|'), 1, 1), codigo);
  EXPECT_EQ(otra->Con(QStringLiteral("FIN|")).value(0).section(QLatin1Char('|'), 1, 1), codigo);
  // Both archives keep the match as accepted here: the rule, or the new name.
  const int columna = AjusteDeControl(18)->cabecera.columna;
  for (const QString& carpeta : {dir.path(), datos[0].path()}) {
    SCOPED_TRACE(carpeta.toStdString());
    const QString cabecera = QString::fromLatin1(Contenido(carpeta + QLatin1Char('/') + codigo + QStringLiteral(".ddt")).left(3730));
    ASSERT_EQ(cabecera.size(), 3730);
    if (caso.regla) {
      EXPECT_EQ(cabecera.mid(columna - 1, 1), QString::number(nueva));
    } else {
      EXPECT_TRUE(cabecera.contains(luis)) << cabecera.left(140).toStdString();
    }
    // The title typed here is this computer's, kept in its archive.
    if (caso.tras == TrasTomar::Titulo && carpeta == dir.path()) EXPECT_EQ(cabecera.mid(269, 30).trimmed(), QStringLiteral("Final"));
  }
  // Nothing here is left unfinished, and the match is kept once: the history
  // lists it once, a start offers none, and the settings, which named the
  // match as played here, name it no more.
  EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/888888888888.ddt")));
  for (const QString& f : QDir(dir.path()).entryList({QStringLiteral("*.ddt")}, QDir::Files)) {
    EXPECT_EQ(EnCursoEnFichero(dir.path() + QLatin1Char('/') + f), std::optional<bool>(false)) << f.toStdString();
    if (EsCodigoFecha(f.left(12))) EXPECT_EQ(f.left(12), codigo);
  }
  bool enCurso = true;
  PartidaDeLaCarpeta(dir.path(), &enCurso);
  EXPECT_FALSE(enCurso);
  EXPECT_NE(NombradaEnAjustes(), codigo);
}

INSTANTIATE_TEST_SUITE_P(Conexion, TomadaTrasCancelar,
                         ::testing::Values(CasoTomada{"reglaReinicio", true, true, false},
                                           CasoTomada{"reglaEnseguida", false, true, false},
                                           CasoTomada{"nombreReinicio", true, false, false},
                                           CasoTomada{"nombreEnseguida", false, false, false},
                                           CasoTomada{"nombreAlConectarse", false, false, true},
                                           CasoTomada{"tituloTrasTomar", false, false, false, TrasTomar::Titulo},
                                           CasoTomada{"salirTrasTomar", true, false, false, TrasTomar::Salir}),
                         [](const ::testing::TestParamInfo<CasoTomada>& i) { return std::string(i.param.nombre); });

// Three computers: Pepe at Norte, Rosa at Oeste. Pepe's leaves at this
// computer's user's turn and the user goes on with Rosa ("Cancelar"), raises
// the target in the rules dialog before any play, and all three stop. Every
// copy stands at the same play, Pepe's under the old target. All three set
// up again and take the match up: it is played under one target on every
// computer, and the hand under way is counted alike on all three.
TEST_F(Conexion, ATargetRaisedWhileAClienteWasAwayIsTheTakenUpMatchsOnEveryComputer) {
  PepeAlNorteA5();
  ControlDelJuego(1) = 3;
  const auto sientaALos = [this] {
    plan = {{QStringLiteral("Norte"), [this] { Lanza(1, "Rosa"); }}, {QStringLiteral("Oeste"), {}}};
    Lanza(0, "Pepe");
  };
  const int columna = AjusteDeControl(81)->cabecera.columna;
  const auto meta = [columna](const QString& Carpeta) {
    return Contenido(Carpeta + QStringLiteral("/888888888888.ddt")).mid(columna - 1, 3);
  };
  respuestas = {false};  // "Jugador desconectado": Cancelar
  sientaALos();
  bool dejada = false, subida = false;
  alEsperar = [&] {
    if (subida) return;
    if (!dejada) {
      if (clientes.size() < 2 || NumeroMano != 1 || JugadorEnTurno != 4 || !EsperaJugadorLocal || !JugarEnRed ||
          NumeroJugada < 2)
        return;
      for (int d = 0; d < 2; ++d) {
        EXPECT_FALSE(clientes[d]->Espera(QStringLiteral("ESPERA|1|%1").arg(NumeroJugada)).isEmpty());
        EXPECT_EQ(IdentidadEn(datos[d]).left(17), LeeIdentidadPartida().left(17));
      }
      dejada = true;
      pulsaContinuar = true;  // this computer's user holds the turn
      clientes[0]->Mata();
      return;
    }
    // Pepe's seat is the computer's; Rosa plays on.
    if (ControlDelJuego(2) != 2) return;
    subida = true;
    {
      prueba::Contestador contesta;
      EnNormas([](normas& n) { TecleaEnSpin(n, 81, QStringLiteral("100")); });
    }
    EXPECT_EQ(TantosDeLaPartida, 100);
    // Rosa takes it at her wait, into her copy.
    EXPECT_TRUE(prueba::Hasta([&] { return meta(datos[1].path()) == meta(dir.path()); }));
    for (vb::Integer k = 1; k <= 3; ++k) WSServidor(k).onClose = nullptr;
    clientes[1]->Mata();
    AbandonaPartida();
  };
  {
    prueba::PlazoPartida plazo([] { return std::string("Pepe's leave and the target raised"); });
    ConectaYJuega();
  }
  ASSERT_TRUE(subida);
  ASSERT_EQ(cajas.filter(QStringLiteral("Jugador desconectado|")).size(), 1) << cajas.join('\n').toStdString();
  const QString identidad = LeeIdentidadPartida().left(17);
  for (int d = 0; d < 2; ++d) ASSERT_EQ(IdentidadEn(datos[d]).left(17), identidad);
  ASSERT_NE(meta(datos[0].path()), meta(dir.path())) << "Pepe's copy keeps the old target";

  // All three again, Pepe's seat his; "Continuar partida anterior": Aceptar.
  EmpiezanDeNuevo();
  pulsaContinuar = false;
  ControlDelJuego(2) = 3;
  sientaALos();
  bool parado = false;
  alEsperar = [&] {
    if (parado || lineas.filter(QRegularExpression(QStringLiteral("^MANO\\|1\\|"))).isEmpty()) return;
    parado = true;
    for (auto& c : clientes) EXPECT_FALSE(c->Espera(QStringLiteral("MANO|1|")).isEmpty());
    for (vb::Integer k = 1; k <= 3; ++k) WSServidor(k).onClose = nullptr;
    for (auto& c : clientes) c->Mata();
    AbandonaPartida();
  };
  {
    prueba::PlazoPartida plazo([] { return std::string("the match taken up, to the end of its hand"); });
    ConectaYJuega();
  }
  ASSERT_TRUE(parado);
  EXPECT_EQ(cajas.filter(QStringLiteral("Continuar partida anterior|")).size(), 1) << cajas.join('\n').toStdString();
  const QStringList mano = lineas.filter(QRegularExpression(QStringLiteral("^MANO\\|1\\|")));
  ASSERT_EQ(mano.size(), 1) << lineas.join('\n').toStdString();
  EXPECT_TRUE(mano[0].contains(QStringLiteral(" 100|monton"))) << mano[0].toStdString();
  for (auto& c : clientes) {
    EXPECT_EQ(c->Con(QStringLiteral("MANO|1|")), mano);
    EXPECT_EQ(c->Con(QStringLiteral("CAJA|Error")), QStringList());
  }
}

// A Cliente's copy of a network match whose Administrador's code a local
// match here holds (the network match went under a code of this computer's
// own). That local match, played on or ended here, is no network match of
// this computer's: the copy is left as it was, to be taken up with the others.
class CopiaDeClienteConCodigoLocal : public Conexion, public ::testing::WithParamInterface<const char*> {};

TEST_P(CopiaDeClienteConCodigoLocal, IsLeftAsItWasByTheLocalMatch) {
  const QString trabajo = CarpetaDatos + QStringLiteral("888888888888.ddt");
  // The copy, kept from Norte under the Administrador's code.
  CodigoPartida = QStringLiteral("202612130945");
  PartidaEnCurso = vb::True;
  GiroPuestos = 2;
  GrabaPartida(CodigoPartidaRed);
  const QByteArray copia = Contenido(trabajo);
  ASSERT_EQ(copia.left(12), CodigoPartida.toLatin1());
  // The local match of that code, taken up after network play.
  JugarEnRed = vb::False;
  GiroPuestos = 0;
  GrabaPartida(CodigoPartida);
  if (QByteArray(GetParam()) == "jugada") {
    GuardaPartidaHastaAqui(true);
  } else {
    OlvidaPartidaTerminada();
  }
  EXPECT_EQ(Contenido(trabajo), copia);
}

INSTANTIATE_TEST_SUITE_P(LaPartidaLocal, CopiaDeClienteConCodigoLocal, ::testing::Values("jugada", "fin"), PorSuNombre);

// A Cliente's set-up runs over a local match that stands at the end of the
// hand that decided it, "Continuar" not pressed; its Administrador gives it
// a seat and goes. The loss is told at once, as over a match mid-hand: no
// network match is in play to end first, and the local one is left as it was.
TEST_F(Conexion, ASetUpOverADecidedLocalMatchTellsTheAdministradorsLossAtOnce) {
  QTcpServer administrador;
  ComoClienteDe(administrador);
  if (HasFatalFailure()) return;
  DaNorteYSeVa(administrador);
  JugarEnRed = vb::False;
  prueba::ReglasDeRed(5);
  respuestas = {false, false};  // "Se ha cortado…": Cancelar; then a new local match
  QString local, huella;
  alEsperar = [&] {
    if (!local.isEmpty()) {
      if (CodigoPartida != local) AbandonaPartida();
      return;
    }
    if (!PartidaPorTerminar() || !EsperaJugadorLocal) return;
    local = CodigoPartida;
    huella = HuellaDe(CarpetaDatos + local + QStringLiteral(".ddt"));
    JugarEnRed = vb::True;
    ConectaConPlazo();
    EXPECT_EQ(HuellaDe(CarpetaDatos + local + QStringLiteral(".ddt")), huella);
    EXPECT_EQ(CodigoPartida, local);
    EXPECT_TRUE(PartidaPorTerminar()) << "the local match below is left as it was";
  };
  {
    prueba::PlazoPartida plazo([] { return std::string("the local match and the set-up over it"); });
    EjecutaPartida(IniciaPartida);
  }
  ASSERT_FALSE(local.isEmpty());
  ASSERT_GE(cajas.size(), 2) << cajas.join('\n').toStdString();
  EXPECT_TRUE(cajas.filter(QStringLiteral("Juego en red|Se  ha  cortado")).size() == 1) << cajas.join('\n').toStdString();
}

// A Cliente's user leaves network play at the end of the hand that decided
// the match, before its "Continuar": the match ends there first, as it does
// here, and is kept with the same hands, totals and winner.
TEST_F(Conexion, AClienteLeavingAtTheHandThatDecidedTheMatchEndsItThereFirst) {
  PepeAlNorteA5();
  respuestas = {false};  // "Jugador desconectado": "Cancelar", the match goes on here
  Cliente& c = Lanza(0, "Pepe", {}, {}, {}, false, false, {}, 0, false, {}, true);
  ConectaYJuega();
  const QStringList tanteos = lineas.filter(QRegularExpression(QStringLiteral("^TANTEO\\|")));
  ASSERT_EQ(tanteos.size(), 1) << lineas.join('\n').toStdString();
  EXPECT_FALSE(c.Espera(QStringLiteral("SALIDA")).isEmpty());
  Coinciden(c);
  EXPECT_EQ(c.Con(QStringLiteral("TANTEO|")), tanteos);
  EXPECT_EQ(c.Con(QStringLiteral("CAJA|Final de Partida|")).size(), 1);
  EXPECT_LT(c.lineas.indexOf(c.Con(QStringLiteral("FIN|")).value(0)), c.lineas.indexOf(QStringLiteral("SALIDA")));
}

// Right after the tile that ends the hand deciding the match is laid on the
// Cliente, before that hand's end is counted there, a pass of events takes
// its leave: its user switches network play off in the personalisation
// dialog ("red"), or the close of its Administrador, whose user leaves with
// "Salir" at its own end of that hand ("cierre"). The leave waits for that
// end: the match ends there as here, archived under the same code on both,
// and no unfinished copy of it stays there for the next set-up to lose.
// "salir": its user presses "Salir" while that tile still shows there, and
// the hand's end box rises before any event is taken: the press is heard
// all the same, and the program ends once the match has ended there.
class LaUltimaFichaDecide : public Conexion, public ::testing::WithParamInterface<const char*> {};

TEST_P(LaUltimaFichaDecide, EndsTheMatchOnTheClienteBeforeItsLeave) {
  const bool cierre = std::string(GetParam()) == "cierre";
  // A deal whose first hand Pepe's play blocks.
  FijaSiembraRepartoParaPruebas([] { platform::seedRandom(1 + static_cast<std::uint32_t>(NumeroMano)); });
  PepeAlNorteA5();
  respuestas = {true, false};  // the ended match: "Guardar"; then "Jugador desconectado": "Cancelar"
  HooksBotonera.MuestraPersonal = nullptr;
  qputenv("VR_CON_ULTIMA", GetParam());
  // The ended match: "Guardar"; "Se ha cortado": "Cancelar"; then the situation from before.
  Cliente& c = Lanza(0, "Pepe", QStringLiteral("ACA"));
  qunsetenv("VR_CON_ULTIMA");
  bool salido = false;
  alEsperar = [&] {
    if (!cierre || salido || !PartidaPorTerminar() || !EsperaJugadorLocal) return;
    salido = true;
    EXPECT_FALSE(c.Espera(QStringLiteral("ULTIMA|")).isEmpty());
    // As "Salir" does before the program ends: nothing of the match follows here.
    platform::fire(HooksBotonera.CierraConexiones);
    AbandonaPartida();
  };
  {
    prueba::PlazoPartida plazo([] { return std::string("the match and the Cliente's leave"); });
    ConectaYJuega();
  }
  if (cierre) ASSERT_TRUE(salido) << "this computer's user left at the decided hand's end";
  if (std::string(GetParam()) == "salir") {
    EXPECT_FALSE(c.Espera(QStringLiteral("CAJA|Salir del programa|")).isEmpty()) << "the press was heard";
    EXPECT_TRUE(c.Acaba()) << "Pepe's computer leaves the program";
  }
  const QStringList fin = lineas.filter(QRegularExpression(QStringLiteral("^FIN\\|")));
  ASSERT_EQ(fin.size(), 1) << lineas.join('\n').toStdString();
  ASSERT_EQ(lineas.filter(QRegularExpression(QStringLiteral("^MANO\\|"))).size(), 1) << "the first hand decides it";
  ASSERT_FALSE(c.Espera(QStringLiteral("ULTIMA|")).isEmpty()) << "the leave came as the hand's last tile showed";
  Coinciden(c);
  EXPECT_EQ(c.Con(QStringLiteral("TANTEO|")), lineas.filter(QRegularExpression(QStringLiteral("^TANTEO\\|"))));
  const QString codigo = fin[0].section(QLatin1Char('|'), 1, 1);
  EXPECT_EQ(c.Con(QStringLiteral("FIN|")).value(0).section(QLatin1Char('|'), 1, 1), codigo);
  EXPECT_TRUE(QFile::exists(datos[0].path() + QLatin1Char('/') + codigo + QStringLiteral(".ddt")));
  EXPECT_FALSE(QFile::exists(datos[0].path() + QStringLiteral("/888888888888.ddt"))) << "no unfinished copy there";
}

INSTANTIATE_TEST_SUITE_P(Conexion, LaUltimaFichaDecide, ::testing::Values("red", "cierre", "salir"),
                         PorSuNombre);

// The Administrador goes away mid-hand, at its user's turn, while its Cliente
// is still held right after its own last play, until the close has come
// behind what was sent since: the Cliente plays that first, and the seat
// after its own plays there as here, or passes, which no frame tells; its
// copy of the match stands where the Administrador's does, and a later
// set-up takes it up on both. A deal of a seed of its own gives each case.
// With the scoreboard, the Cliente's user opens it as its play shows, the
// click taken as the next turn begins, and the Administrador goes while it
// is open: the pass still follows there once it has closed.
struct CasoIdoAMitad {
  const char* nombre;
  std::uint32_t semilla;
  bool pasa;      // the seat after the Cliente's passes before this computer's user's turn
  bool marcador;  // the Cliente's scoreboard is open as the Administrador goes
  friend void PrintTo(const CasoIdoAMitad& c, std::ostream* os) { *os << c.nombre; }
};
class AnAdministradorGoneMidHand : public Conexion, public ::testing::WithParamInterface<CasoIdoAMitad> {};

TEST_P(AnAdministradorGoneMidHand, LeavesItsClientesCopyWhereItsOwnStands) {
  const std::uint32_t semilla = GetParam().semilla;
  FijaSiembraRepartoParaPruebas([semilla] { platform::seedRandom(semilla + static_cast<std::uint32_t>(NumeroMano)); });
  prueba::ReglasDeRed(500);
  ControlDelJuego(2) = 3;
  plan = {{QStringLiteral("Norte"), {}}};
  // "Se ha cortado": Cancelar; "Ha terminado de jugar en red": Aceptar.
  Cliente& c = Lanza(0, "Pepe", QStringLiteral("CA"), {}, {}, false, false, {}, 0, false, QStringLiteral("jugada"));
  bool cortado = false;
  QString identidad, donde;
  Jugada previa;
  alEsperar = [&] {
    if (cortado) return;
    if (EsperaJugadaRemota && JugadorEnTurno == 2) {
      SiguenSusJugadas(0, c);
      return;
    }
    if (NumeroJugada < 5 || JugadorEnTurno != 4 || !EsperaJugadorLocal || !ManoEnCurso) return;
    int dePepe = 0;
    for (int j = 1; j < NumeroJugada; ++j)
      if (Jugadas(j).Jugador == 2) dePepe = j;
    if (dePepe == 0) return;
    // This computer's user to play after Pepe has played: Pepe's computer is held since.
    const QString etiqueta = QStringLiteral("%1_%2").arg(NumeroMano).arg(dePepe);
    EXPECT_FALSE(c.Espera(QStringLiteral("JUGADA_PROPIA|") + etiqueta).isEmpty());
    if (GetParam().marcador) {
      QFile f(datos[0].path() + QStringLiteral("/marcador"));
      EXPECT_TRUE(f.open(QIODevice::WriteOnly));
      Sigue(0, etiqueta);
      EXPECT_EQ(c.Espera(QStringLiteral("MARCADOR|")), QStringLiteral("MARCADOR|%1|%2").arg(NumeroMano).arg(dePepe + 1))
          << "open as the turn after Pepe's begins";
    }
    cortado = true;
    previa = Jugadas(NumeroJugada - 1);
    identidad = LeeIdentidadPartida();
    donde = QStringLiteral(" mano %1 jugada %2 ").arg(NumeroMano).arg(NumeroJugada);
    for (vb::Integer k = 0; k <= 3; ++k) WSServidor(k).close();
    AbandonaPartida();
  };
  ConectaYJuega();
  ASSERT_TRUE(cortado);
  ASSERT_EQ(previa.Jugador, 3);
  ASSERT_EQ(previa.Lado == Movimiento::Pasa, GetParam().pasa) << previa.Lado;
  Sigue(0, QStringLiteral("cierre"));
  const QString perdida = c.Espera(QStringLiteral("PERDIDA|"));
  ASSERT_FALSE(perdida.isEmpty());
  // Lost at the turn of this computer's user, whose play will not come.
  EXPECT_EQ(perdida.section(QLatin1Char('|'), 1, 1), QStringLiteral("otra")) << perdida.toStdString();
  EXPECT_TRUE(perdida.section(QLatin1Char('|'), 2, 2).contains(donde)) << perdida.toStdString();
  EXPECT_EQ(IdentidadEn(datos[0]).left(17), identidad.left(17)) << perdida.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Conexion, AnAdministradorGoneMidHand,
                         ::testing::Values(CasoIdoAMitad{"juega", 1, false, false}, CasoIdoAMitad{"pasa", 46, true, false},
                                           CasoIdoAMitad{"pasaConElMarcador", 46, true, true}),
                         [](const ::testing::TestParamInfo<CasoIdoAMitad>& i) { return std::string(i.param.nombre); });

// Three computers: Pepe (Oeste) is lost while this computer waits for
// Quique's play (Este), and Quique plays while "Jugador desconectado" is up.
// "Aceptar" takes that play first: this computer and Quique's hold the same
// plays when the connections close, and the next set-up takes the match up.
TEST_F(Conexion, AceptarForALostClienteTakesThePlayAnotherSentDuringItsBoxFirst) {
  ControlDelJuego(1) = ControlDelJuego(3) = 3;
  // Quique's user holds his first turn until the box is up: his play comes during it.
  plan = {{QStringLiteral("Oeste"),
           [&] {
             qputenv("VR_CON_RETIENE", "1");
             Lanza(1, "Quique");
             qunsetenv("VR_CON_RETIENE");
           }},
          {QStringLiteral("Este"), {}}};
  Cliente& pepe = Lanza(0, "Pepe");
  CierraPartida();
  CodigoRestauracion = CodigoPartida;
  bool muerto = false;
  alEsperar = [&] {
    if (muerto || JugadorEnTurno != 3 || !EsperaJugadaRemota) return;
    muerto = true;
    pepe.Mata();
  };
  int dialogos = 0;
  HooksBotonera.MuestraPersonal = [&] { ++dialogos; };
  const auto caja = Hooks.MuestraMensaje;
  Hooks.MuestraMensaje = [&, caja](const QString& t, const QString& m, vb::Integer l, vb::Integer b, vb::Integer a) {
    caja(t, m, l, b, a);
    if (t != QStringLiteral("Jugador desconectado")) return;
    // The user reads the box until Quique's play has come.
    QFile juega(datos[1].path() + QStringLiteral("/juega"));
    EXPECT_TRUE(juega.open(QIODevice::WriteOnly));
    EXPECT_TRUE(prueba::Hasta([] { return ColaRed.Cuenta(3) > 0; }));
    RespuestaMensaje = vb::True;
  };
  respuestas = {true};  // "Restaurar situación anterior": Aceptar
  ConectaYJuega();
  Hooks.MuestraMensaje = caja;
  ASSERT_TRUE(muerto);
  EXPECT_EQ(cajas.filter(QStringLiteral("Jugador desconectado|")).size(), 1) << cajas.join('\n').toStdString();
  EXPECT_EQ(dialogos, 1) << "the personalisation dialog opens";
  Cliente& quique = *clientes.back();
  EXPECT_FALSE(quique.Espera(QStringLiteral("CAJA|Juego en red|Se  ha  cortado")).isEmpty());
  const QString propia = LeeIdentidadPartida();
  ASSERT_TRUE(IdentidadDePartida(propia));
  EXPECT_EQ(IdentidadEn(datos[1]).left(17), propia.left(17)) << "the same plays on both computers";

  // The user sets up again with Quique alone, Pepe's seat played by the
  // computer: the match is taken up where both copies stand.
  EmpiezanDeNuevo();
  ControlDelJuego(1) = 2;
  ControlDelJuego(3) = 3;
  plan = {{QStringLiteral("Este"), {}}};
  respuestas = {true};  // "Continuar partida anterior"
  Cliente& otra = Lanza(1, "Quique");
  ConectaYJuega();
  EXPECT_EQ(cajas.filter(QStringLiteral("No se puede continuar")), QStringList());
  EXPECT_EQ(cajas.filter(QStringLiteral("Continuar partida anterior|")).size(), 1) << cajas.join('\n').toStdString();
  EXPECT_TRUE(otra.Espera(QStringLiteral("PREPARADO|")).startsWith(QStringLiteral("PREPARADO|1|0|")));
  Coinciden(otra);
  const QStringList fin = lineas.filter(QStringLiteral("FIN|"));
  ASSERT_EQ(fin.size(), 1) << lineas.join('\n').toStdString();
  EXPECT_EQ(fin[0].section(QLatin1Char('|'), 1, 1), propia.left(12));
}

// Three computers: this computer's user presses "Comenzar" while Quique's
// play of his last tile, which ends the hand, waits in the queue, so the new
// match waits for it; Pepe's computer goes meanwhile. "Aceptar" to "Jugador
// desconectado" connects again: its leave waits behind the new match, never
// takes its place. Once Quique's play has ended the hand, both are carried
// out in turn: the new match is announced to Quique, then the connections
// close and the personalisation dialog opens instead of that match; closed
// without joining, the match from before network play is taken up and stays,
// with no new match ever begun. "Cancelar" hands Pepe's seat to the computer
// and the network match goes on with Quique: the new match asked for begins
// once the hand has ended.
class ComenzarEnEsperaAlPerder : public Conexion, public ::testing::WithParamInterface<bool> {};

TEST_P(ComenzarEnEsperaAlPerder, IsAnnouncedBeforeTheLeaveOfAceptarAndBeginsAfterCancelar) {
  const bool acepta = GetParam();
  // A deal whose first hand Quique ends with his last tile: any later hand would do, only slower.
  FijaSiembraRepartoParaPruebas([] { platform::seedRandom(6 + static_cast<std::uint32_t>(NumeroMano)); });
  prueba::ReglasDeRed(500);  // no one hand ends the match
  ControlDelJuego(1) = ControlDelJuego(3) = 3;
  GuardaPartidaPrevia();
  const QString previa = CodigoRestauracion;
  plan = {{QStringLiteral("Oeste"), [&] { Lanza(1, "Quique"); }}, {QStringLiteral("Este"), {}}};
  Cliente& pepe = Lanza(0, "Pepe");
  prueba::Contestador contesta;  // "Abandonar la partida actual": Aceptar
  respuestas = {acepta, true};   // "Jugador desconectado"; "Restaurar situación anterior": Aceptar
  int dialogos = 0, bucles = -1;
  HooksBotonera.MuestraPersonal = [&] {
    ++dialogos;
    bucles = BuclesDePartida();
  };
  int anunciadas = 0;  // new matches announced to the Clientes
  const auto envia = Hooks.EnviaATodos;
  Hooks.EnviaATodos = [&, envia](const QString& m) {
    if (m == QStringLiteral("VRT3508")) ++anunciadas;
    envia(m);
  };
  QString codigo;       // the network match's
  QStringList despues;  // each match that waited here after it, left at once
  alEsperar = [&] {
    if (!codigo.isEmpty()) {
      if (CodigoPartida == codigo) return;
      despues << CodigoPartida;
      AbandonaPartida();
      return;
    }
    // Quique is to play the last tile he holds, and it meets an end.
    if (!EsperaJugadaRemota || JugadorEnTurno != 3 || FichasEnMano(3) != 1) return;
    bool juega = false;
    for (vb::Integer h = 1; h <= HuecosMano(3); ++h) juega = juega || EsHuecoJugable(3, h);
    if (!juega) return;
    EXPECT_TRUE(prueba::Hasta([] { return ColaRed.Cuenta(3) > 0; }));
    codigo = CodigoPartida;
    prueba::Clic(Mesa().Pic_Boton(1));
    EXPECT_EQ(anunciadas, 0) << "the new match waits for Quique's play";
    pepe.Mata();
    EXPECT_TRUE(prueba::Hasta([&] { return !cajas.filter(QStringLiteral("Jugador desconectado|")).isEmpty(); }));
  };
  {
    prueba::PlazoPartida plazo([] { return std::string("Quique's last tile, the loss and what follows"); });
    ConectaYJuega();
  }
  ASSERT_FALSE(codigo.isEmpty());
  const QStringList perdido = cajas.filter(QStringLiteral("Jugador desconectado|"));
  ASSERT_EQ(perdido.size(), 1) << cajas.join('\n').toStdString();
  qsizetype fin = -1;  // the last hand's box
  for (qsizetype i = 0; i < cajas.size(); ++i)
    if (cajas[i].startsWith(QStringLiteral("Final de este juego|"))) fin = i;
  EXPECT_GT(fin, cajas.indexOf(perdido[0])) << "Quique's play ends the hand here first";
  if (acepta) {
    EXPECT_EQ(dialogos, 1) << "the personalisation dialog opens to connect again";
    EXPECT_EQ(bucles, 0) << "the network match's loop has gone before the dialog";
    EXPECT_EQ(despues, QStringList{previa}) << "the match from before, and nothing begun over it";
    EXPECT_EQ(anunciadas, 1) << "the new match asked for first is announced before the leave closes the connections";
    EXPECT_EQ(JugarEnRed, vb::False);
  } else {
    EXPECT_EQ(dialogos, 0);
    ASSERT_EQ(despues.size(), 1) << despues.join(' ').toStdString();
    EXPECT_NE(despues[0], previa);
    EXPECT_EQ(anunciadas, 1) << "the new match asked for begins, announced to Quique";
    EXPECT_EQ(JugarEnRed, vb::True);
  }
}

INSTANTIATE_TEST_SUITE_P(Conexion, ComenzarEnEsperaAlPerder, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Aceptar" : "Cancelar"; });

// Pepe lays his tile and leaves ("Salir") while this computer's user has the
// scoreboard open at the wait for that tile: his play and the end of his
// connection both come under the window. Once it closes, the wait takes his
// tile, never the computer's choice for his seat; only then is his loss
// told, and after "Aceptar" both copies stand at the same play.
TEST_F(Conexion, AClientesTileLaidBeforeItsSalirUnderAWindowIsTakenBeforeItsLoss) {
  Cliente& c = PepeRetenido();
  respuestas = {true, true};  // "Jugador desconectado": Aceptar; "Restaurar situación anterior": Aceptar
  CierraPartida();
  CodigoRestauracion = CodigoPartida;
  bool abierta = false, cortado = false;
  QString trama;  // Pepe's play as it came, its faces
  HooksBotonera.MuestraMarcador = [&] {
    abierta = true;
    const QString etiqueta = QStringLiteral("%1_%2").arg(NumeroMano).arg(NumeroJugada);
    // Pepe's user, held after his play, presses "Salir" and goes on.
    QTimer usuarioDePepe;
    QObject::connect(&usuarioDePepe, &QTimer::timeout, [&] {
      if (c.Con(QStringLiteral("JUGADA_PROPIA|") + etiqueta).isEmpty()) return;
      QFile salir(datos[0].path() + QStringLiteral("/salir"));
      if (!salir.exists()) EXPECT_TRUE(salir.open(QIODevice::WriteOnly));
      if (!c.Con(QStringLiteral("CAJA|Salir del programa|")).isEmpty()) Sigue(0, etiqueta);
    });
    usuarioDePepe.start(20);
    QElapsedTimer desde;
    desde.start();
    QTimer cierra;
    QObject::connect(&cierra, &QTimer::timeout, [&] {
      // Open until his connection has ended here, his play still to take.
      if (EstadoDelPuesto(2) != EstadoPuesto::PerdidaEnEspera && desde.elapsed() < prueba::kPlazoMs) return;
      cortado = EstadoDelPuesto(2) == EstadoPuesto::PerdidaEnEspera;
      if (const MensajeCola* m = ColaRed.Frente(); m && m->Origen == 2 && m->Codigo == QStringLiteral("06"))
        trama = m->Datos.mid(2, 2);
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* k = qobject_cast<marcador*>(w); k && k->isVisible()) prueba::Clic(k->Pic_BotSalir);
    });
    cierra.start(20);
    MuestraMarcador();
  };
  int jugadaDePepe = 0;
  QString puesta;  // the faces this computer laid for Pepe's seat at that play
  bool sinTomar = false;
  const auto senala = Hooks.SenalaJugada;
  Hooks.SenalaJugada = [&](const Movimiento& M) {
    platform::fire(senala, M);
    if (NumeroJugada != jugadaDePepe || M.Jugador != 2) return;
    puesta = QStringLiteral("%1%2").arg(M.A).arg(M.B);
    sinTomar = ColaRed.Cuenta(2) > 0;
  };
  int antesDeLaCaja = -1;
  const auto caja = Hooks.MuestraMensaje;
  Hooks.MuestraMensaje = [&, caja](const QString& t, const QString& m, vb::Integer l, vb::Integer b, vb::Integer a) {
    if (t == QStringLiteral("Jugador desconectado") && antesDeLaCaja < 0) antesDeLaCaja = NumeroJugada;
    caja(t, m, l, b, a);
  };
  alEsperar = [&] {
    if (abierta || !EsperaJugadaRemota || JugadorEnTurno != 2) return;
    SiguenSusJugadas(0, c);
    if (NumeroJugada < 4) return;
    jugadaDePepe = NumeroJugada;
    prueba::Clic(Mesa().Pic_Boton(6));
  };
  {
    prueba::PlazoPartida plazo([] { return std::string("the match up to Pepe's leave under the scoreboard"); });
    ConectaYJuega();
  }
  Hooks.MuestraMensaje = caja;
  Hooks.SenalaJugada = senala;
  ASSERT_TRUE(abierta);
  ASSERT_TRUE(cortado) << "his connection ended under the window";
  ASSERT_EQ(trama.size(), 2);
  EXPECT_FALSE(sinTomar) << "his play was laid with his own still queued";
  const auto mismas = [](const QString& x, const QString& y) {
    return x == y || (x.size() == 2 && y.size() == 2 && x.at(0) == y.at(1) && x.at(1) == y.at(0));
  };
  EXPECT_TRUE(mismas(puesta, trama)) << "laid " << puesta.toStdString() << ", his " << trama.toStdString();
  EXPECT_EQ(cajas.filter(QStringLiteral("Jugador desconectado|")).size(), 1) << cajas.join('\n').toStdString();
  EXPECT_GT(antesDeLaCaja, jugadaDePepe) << "told once his play was laid";
  EXPECT_TRUE(c.Acaba()) << "Pepe's computer leaves the match and the program";
  const QString propia = LeeIdentidadPartida();
  ASSERT_TRUE(IdentidadDePartida(propia));
  EXPECT_EQ(IdentidadEn(datos[0]).left(17), propia.left(17)) << "both copies at the same play";
}

// Pepe's user presses "Salir" right after his own tile, as this computer's
// computer seat after him is about to answer it, and confirms it while he is
// still held showing that tile. His end comes here as he confirms, not at
// his next wait: it is told before any seat of this computer plays on past
// it ("espera": this computer's pause lasts until it has come; "sigue": it
// does not, and he is let go once his box shows or two more tiles are
// laid), and he takes whatever this computer sent before it learnt of it.
// After "Aceptar" both copies stand at the same play, and the next set-up
// takes the match up.
class SalidaMientrasJuegan : public Conexion, public ::testing::WithParamInterface<const char*> {};

TEST_P(SalidaMientrasJuegan, IsToldBeforeTheNextSeatPlaysAndBothCopiesStandAtOnePlay) {
  const bool esperaSuFin = std::string(GetParam()) == "espera";
  Cliente& c = PepeRetenido();
  respuestas = {true, true};  // "Jugador desconectado": Aceptar; "Restaurar situación anterior": Aceptar
  CierraPartida();
  CodigoRestauracion = CodigoPartida;
  bool hecho = false, suelto = false;
  int jugadas = 0, trasLaSalida = -1;
  QString etiqueta;
  const auto suelta = [&] {
    if (suelto || etiqueta.isEmpty()) return;
    suelto = true;
    Sigue(0, etiqueta);
  };
  const auto senala = Hooks.SenalaJugada;
  Hooks.SenalaJugada = [&](const Movimiento& M) {
    platform::fire(senala, M);
    ++jugadas;
    if (hecho && jugadas >= trasLaSalida + 2) suelta();
  };
  const auto espera = Hooks.Espera;
  Hooks.Espera = [&, espera](vb::Integer Ms) {
    platform::fire(espera, Ms);
    // A computer seat that can play answers Pepe's tile, the one just laid.
    if (hecho || NumeroJugada < 4 || ControlDelJuego(JugadorEnTurno) != 2 || NumeroJugadasPosibles == 0) return;
    const Jugada& previa = Jugadas(NumeroJugada - 1);
    if (previa.Jugador != 2 || (previa.Lado != 1 && previa.Lado != 2)) return;
    const QString suya = QStringLiteral("%1_%2").arg(NumeroMano).arg(NumeroJugada - 1);
    if (c.Espera(QStringLiteral("JUGADA_PROPIA|") + suya).isEmpty()) return;
    hecho = true;
    etiqueta = suya;
    trasLaSalida = jugadas;
    QFile salir(datos[0].path() + QStringLiteral("/salir"));
    EXPECT_TRUE(salir.open(QIODevice::WriteOnly));
    EXPECT_FALSE(c.Espera(QStringLiteral("CAJA|Salir del programa|")).isEmpty());
    if (!esperaSuFin) return;
    suelta();
    EXPECT_TRUE(prueba::Hasta([] { return EstadoDelPuesto(2) == EstadoPuesto::PerdidaEnEspera; }));
  };
  int antesDeLaCaja = -1;
  const auto caja = Hooks.MuestraMensaje;
  Hooks.MuestraMensaje = [&, caja](const QString& t, const QString& m, vb::Integer l, vb::Integer b, vb::Integer a) {
    if (t == QStringLiteral("Jugador desconectado") && antesDeLaCaja < 0) {
      antesDeLaCaja = jugadas;
      suelta();
    }
    caja(t, m, l, b, a);
  };
  alEsperar = [&] {
    if (!hecho && EsperaJugadaRemota && JugadorEnTurno == 2) SiguenSusJugadas(0, c);
  };
  {
    prueba::PlazoPartida plazo([] { return std::string("the match up to Pepe's leave"); });
    ConectaYJuega();
  }
  Hooks.MuestraMensaje = caja;
  Hooks.SenalaJugada = senala;
  Hooks.Espera = espera;
  ASSERT_TRUE(hecho);
  ASSERT_GE(trasLaSalida, 0);
  // Playing on, a tile may still be laid as his end travels here: he takes it too.
  if (esperaSuFin) EXPECT_EQ(antesDeLaCaja, trasLaSalida) << "no seat played between his leave and its box";
  EXPECT_TRUE(c.Acaba()) << "Pepe's computer leaves the match and the program";
  const QString propia = LeeIdentidadPartida();
  ASSERT_TRUE(IdentidadDePartida(propia));
  EXPECT_EQ(IdentidadEn(datos[0]).left(17), propia.left(17)) << "both copies at the same play";

  TomadaYTerminadaBajoSuCodigo(propia);
}

INSTANTIATE_TEST_SUITE_P(Conexion, SalidaMientrasJuegan, ::testing::Values("espera", "sigue"),
                         PorSuNombre);

// Pepe is held right after his own tile while this computer's seats lay
// theirs, until this computer waits for his next one; then his user presses
// "Salir" and confirms, his table set to its slowest (every play shown
// there would take seconds). This computer's close answers his leave at
// once, and his computer goes within a few seconds of it: the plays it was
// sent before are laid without being shown, and it leaves at its own turn,
// both copies at that play. The next set-up takes the match up.
TEST_F(Conexion, AClientesSalirWithPlaysStillToShowGoesSoonAfterItsAdministradorsClose) {
  Cliente& c = PepeRetenido();
  respuestas = {true, true};  // "Jugador desconectado": Aceptar; "Restaurar situación anterior": Aceptar
  CierraPartida();
  CodigoRestauracion = CodigoPartida;
  bool hecho = false;
  int pendientes = 0;
  qint64 tardo = -1;
  alEsperar = [&] {
    if (hecho || !EsperaJugadaRemota || JugadorEnTurno != 2) return;
    int dePepe = 0;
    for (int j = 1; j < NumeroJugada; ++j)
      if (Jugadas(j).Jugador == 2 && (Jugadas(j).Lado == 1 || Jugadas(j).Lado == 2)) dePepe = j;
    int despues = 0;
    for (int j = dePepe + 1; dePepe > 0 && j < NumeroJugada; ++j)
      if (Jugadas(j).Lado == 1 || Jugadas(j).Lado == 2) ++despues;
    // Tiles of this computer's seats laid since his, still to be shown there.
    if (despues < 2) {
      SiguenSusJugadas(0, c);
      return;
    }
    const QString etiqueta = QStringLiteral("%1_%2").arg(NumeroMano).arg(dePepe);
    if (c.Espera(QStringLiteral("JUGADA_PROPIA|") + etiqueta).isEmpty()) return;
    hecho = true;
    pendientes = despues;
    for (const char* f : {"lento", "salir", "sigue_cierre"}) {
      QFile pulsa(datos[0].path() + QLatin1Char('/') + QLatin1String(f));
      EXPECT_TRUE(pulsa.open(QIODevice::WriteOnly));
    }
    // Shown as he presses; confirmed, his end comes here and this computer closes at once.
    EXPECT_FALSE(c.Espera(QStringLiteral("CAJA|Salir del programa|")).isEmpty());
    QElapsedTimer desde;
    desde.start();
    EXPECT_TRUE(prueba::Hasta([&] { return c.Terminado(); }));
    tardo = desde.elapsed();
  };
  {
    prueba::PlazoPartida plazo([] { return std::string("the match up to Pepe's leave"); });
    ConectaYJuega();
  }
  ASSERT_TRUE(hecho);
  EXPECT_GE(pendientes, 2);
  EXPECT_GE(tardo, 0);
  EXPECT_LT(tardo, 8000) << "Pepe's computer went " << tardo << " ms after its user confirmed";
  EXPECT_EQ(cajas.filter(QStringLiteral("Jugador desconectado|")).size(), 1) << cajas.join('\n').toStdString();
  const QString propia = LeeIdentidadPartida();
  ASSERT_TRUE(IdentidadDePartida(propia));
  EXPECT_EQ(IdentidadEn(datos[0]).left(17), propia.left(17)) << "both copies at the same play";

  TomadaYTerminadaBajoSuCodigo(propia);
}

// Pepe's tile is chosen on his computer and still pointed at there, not yet
// laid, when this computer's user leaves network play in the personalisation
// dialog. It went out as he chose it: the leave takes it first, and both
// copies hold it.
TEST_F(Conexion, AnAdministradorsLeaveWhileAClientesTileIsOnItsWayTakesThatTile) {
  PepeAlNorteA5();
  prueba::ReglasDeRed(500);  // no one hand ends the match
  // "Se ha cortado": Cancelar; "Ha terminado de jugar en red": Aceptar.
  Cliente& c = Lanza(0, "Pepe", QStringLiteral("CA"), {}, {}, false, false, {}, 0, false, QStringLiteral("senala"));
  prueba::Contestador contesta;  // the dialog's offers and "Restaurar situación anterior": Aceptar
  bool dejada = false;
  int suJugada = 0;
  // His first tile is let go; as his next is pointed at there, whatever
  // this computer is waiting for, its user leaves.
  alEsperar = [&] {
    if (dejada) return;
    for (const QString& l : c.Con(QStringLiteral("SENALA|"))) {
      const QString etiqueta = l.section(QLatin1Char('|'), 1);
      if (etiqueta.section(QLatin1Char('_'), 1).toInt() < 2) {
        Sigue(0, etiqueta);
        continue;
      }
      dejada = true;
      suJugada = etiqueta.section(QLatin1Char('_'), 1).toInt();
      EnPersonal([](personal& d) { prueba::Clic(d.Pic_Buleano(53), QPoint(8, 8)); });  // "Jugar en red"
      Sigue(0, etiqueta);
      return;
    }
  };
  {
    prueba::PlazoPartida plazo([] { return std::string("the match up to the leave"); });
    ConectaYJuega();
  }
  ASSERT_TRUE(dejada);
  AmbasCopiasPasan(c, suJugada, "his tile");
}

// "Pausa entre jugadas": this computer's seats wait for "Continuar" before
// each of their turns. At one where a computer seat must pass, which Pepe's
// computer has made on its own, this computer's user leaves network play
// in the personalisation dialog, and presses nothing more: the pause gives
// way, the pass is made here too, and only then does the leave act. Both
// copies stand at the same play.
TEST_F(Conexion, ALeaveAtAPauseWhereAComputerSeatMustPassTakesThatPassFirst) {
  PepeAlNorteA5();
  prueba::ReglasDeRed(500);  // no one hand ends the match
  PausaEntreJugadas = vb::True;
  ControlDelJuego(4) = 2;
  pulsaContinuar = true;
  Cliente& c = Lanza(0, "Pepe");
  prueba::Contestador contesta;  // the dialog's offers and "Restaurar situación anterior": Aceptar
  bool dejada = false;
  int enLaPausa = -1;
  vb::Integer quien = 0;
  alEsperar = [&] {
    if (!EsperaJugadorLocal) return;
    // Left, the pause waits for no "Continuar": it gives way by itself.
    if (dejada && NumeroJugada == enLaPausa && JugadorEnTurno == quien) return;
    // The next seat to lay a tile after this pass is one of this computer's:
    // a play of Pepe's on its way would race the leave, as any play sent
    // just as the other computer goes.
    const auto puedeJugar = [](vb::Integer p) {
      for (vb::Integer h = 1; h <= HuecosMano(p); ++h)
        if (EsHuecoJugable(p, h)) return true;
      return false;
    };
    vb::Integer siguiente = JugadorEnTurno;
    do siguiente = siguiente % 4 + 1;
    while (siguiente != JugadorEnTurno && !puedeJugar(siguiente));
    const bool debePasar = ManoEnCurso && !ManoFinalizada && TipoEspera == 1 && NumeroJugada >= 2 &&
                           NumeroJugadasPosibles == 0 && ControlDelJuego(JugadorEnTurno) == 2 && siguiente != 2;
    if (dejada || !debePasar) {
      EsperaJugadorLocal = vb::False;  // "Continuar"
      return;
    }
    dejada = true;
    enLaPausa = NumeroJugada;
    quien = JugadorEnTurno;
    EnPersonal([](personal& d) { prueba::Clic(d.Pic_Buleano(53), QPoint(8, 8)); });  // "Jugar en red"
  };
  {
    prueba::PlazoPartida plazo([] { return std::string("the match up to the leave at a pause"); });
    ConectaYJuega();
  }
  ASSERT_TRUE(dejada);
  AmbasCopiasPasan(c, enLaPausa, "the pass");
}

TEST(IdentidadRed, TheWorkFileGivesTheIdentityAndAnythingElseGivesNines) {
  QTemporaryDir d;
  CarpetaDatos = d.path() + QLatin1Char('/');
  const QString nueves(18, QLatin1Char('9'));
  EXPECT_EQ(LeeIdentidadPartida(), nueves) << "no work file";
  const auto escribe = [&](const QString& codigo, const QString& manos, const QString& jugadas, QChar giro,
                           const QString& enCurso = QStringLiteral("-1")) {
    platform::RecordFile f(3730);
    QFile::remove(CarpetaDatos + QStringLiteral("888888888888.ddt"));
    ASSERT_TRUE(f.open(CarpetaDatos + QStringLiteral("888888888888.ddt")));
    QString cabecera(3730, QLatin1Char(' '));
    cabecera.replace(0, 12, codigo);
    cabecera.replace(192, 3, manos);
    cabecera[255] = giro;
    ASSERT_TRUE(f.write(1, cabecera));
    QString mano(3730, QLatin1Char(' '));
    mano.replace(5, 2, jugadas);
    mano.replace(9, 2, enCurso);
    ASSERT_TRUE(f.write(manos.toInt() + 1, mano));
  };
  escribe(QStringLiteral("200901011200"), QStringLiteral("003"), QStringLiteral("17"), QLatin1Char('2'));
  EXPECT_EQ(LeeIdentidadPartida(), QStringLiteral("200901011200003172"));
  // The same hand once over, after its 17th play: taken up past it.
  escribe(QStringLiteral("200901011200"), QStringLiteral("003"), QStringLiteral("17"), QLatin1Char('2'),
          QStringLiteral("0 "));
  EXPECT_EQ(LeeIdentidadPartida(), QStringLiteral("200901011200003182"));
  escribe(QStringLiteral("200901011200"), QStringLiteral("003"), QStringLiteral("99"), QLatin1Char('2'),
          QStringLiteral("0 "));
  EXPECT_EQ(LeeIdentidadPartida(), nueves) << "past play 99";
  escribe(QStringLiteral("2009O1011200"), QStringLiteral("003"), QStringLiteral("17"), QLatin1Char('2'));
  EXPECT_EQ(LeeIdentidadPartida(), nueves) << "a code that is no match code";
  escribe(QStringLiteral("200901011200"), QStringLiteral("003"), QStringLiteral(" 7"), QLatin1Char('2'));
  EXPECT_EQ(LeeIdentidadPartida(), nueves);

  const struct {
    const char* escrita;
    const char* leida;
  } direcciones[] = {{"127.000.000.001", "127.0.0.1"}, {" 010.0.0.8 ", "10.0.0.8"}, {"192.168.001.010", "192.168.1.10"},
                     {"256.0.0.1", ""},                {"1.2.3", ""},             {"1.2.3.4.5", ""},
                     {"0x7f.0.0.1", ""},               {"1..2.3", ""},            {"1234.0.0.1", ""}};
  for (const auto& c : direcciones)
    EXPECT_EQ(DireccionDecimal(QString::fromLatin1(c.escrita)), QString::fromLatin1(c.leida)) << c.escrita;
}

}  // namespace
