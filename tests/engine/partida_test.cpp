// The blocked-hand test after a play, and a play taken from another
// computer: a message for another play number, and on a Cliente any message
// that is no play, is dropped and the wait goes on; a play whose face A does
// not meet its end goes to the other end; the
// first lead of the match obeys the table's own rule. The
// end of a match: kept before its boxes, its file deleted only through the
// records, and a match
// still undecided at the last hand its file keeps. A match taken up with no
// deal on record for its last hand. The seat rotation of a new match.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "fin_mano.h"
#include "kit_state.h"
#include "partida.h"
#include "player_state.h"
#include "records_state.h"
#include "red_state.h"
#include "reparto.h"
#include "reparto_state.h"
#include "table_setup.h"
#include "table_state.h"
#include "totals.h"

namespace {

// Lays the tiles a-b on the line (only their records: the counts read them).
void Tendidas(std::initializer_list<std::pair<int, int>> fichas) {
  for (auto [a, b] : fichas) {
    ++NumeroJugada;
    Jugadas(NumeroJugada).Lado = 1;
    Jugadas(NumeroJugada).ValorA = static_cast<vb::Integer>(a);
    Jugadas(NumeroJugada).ValorB = static_cast<vb::Integer>(b);
  }
}

// Every tile of suits 4 and 6 (4-6 once); the last laid is this turn's tile.
void AgotaCuatrosYSeises(bool sinSeisDoble) {
  for (int c = 0; c <= 6; ++c) Tendidas({{4, c}});
  for (int c = 0; c <= 5; ++c)
    if (c != 4) Tendidas({{6, c}});
  if (!sinSeisDoble) Tendidas({{6, 6}});
}

// Seat p leads and lays its seven tiles, as plays 1 to 7: the hand has ended.
void AsientoTiraSusSiete(int p = 1) {
  JugadorSalida = JugadorEnTurno = static_cast<vb::Integer>(p);
  for (int h = 1; h <= 7; ++h) {
    Manos(p, h, 3) = 1;
    Jugadas(h) = {};
    Jugadas(h).Jugador = static_cast<vb::Integer>(p);
    Jugadas(h).Lado = 1;
    Jugadas(h).ValorA = Manos(p, h, 1);
    Jugadas(h).ValorB = Manos(p, h, 2);
  }
  FichasEnMano(p) = 0;
  NumeroJugada = 7;
}

class Cierre : public EngineTest {
 protected:
  void SetUp() override {
    Reparte({1, 2, 3, 4}, 4);  // seats hold 0-0 .. 5-0; the boneyard the rest
    // The fours the seats were dealt are on the line, not in hand.
    for (int p = 1; p <= 4; ++p)
      for (int h = 1; h <= HuecosMano(p); ++h)
        if (Manos(p, h, 1) == 4 || Manos(p, h, 2) == 4) Manos(p, h, 3) = 1;
    CreaListasJugadas(40);
    ExtremosCarro(1) = 4;
    ExtremosCarro(2) = 6;
    RemanentesEnMonton = 0;
  }
};

TEST_F(Cierre, SuitsPlayedOutByThisTurnsTileBlockAlthoughTheBoneyardHasTiles) {
  AgotaCuatrosYSeises(false);
  JugadasPorPalo(4) = 7;
  JugadasPorPalo(6) = 6;  // the player's count from before this turn's 6-6
  ASSERT_GT(FichasEnMonton, RemanentesEnMonton);
  EXPECT_TRUE(ManoCerrada());
}

TEST_F(Cierre, CasesThatAreNotBlockedAndOneThatIs) {
  AgotaCuatrosYSeises(true);  // 6-6 is still in the boneyard: it can be drawn
  EXPECT_FALSE(ManoCerrada());
  FichasEnMonton = 0;  // the boneyard down to its reserve
  EXPECT_TRUE(ManoCerrada());
  Manos(3, 1, 1) = 6;  // a seat that takes part holds a six
  EXPECT_FALSE(ManoCerrada());
  EstadoDelJugador(3) = 2;  // ... but does not take part
  EXPECT_TRUE(ManoCerrada());
}

// Every tile dealt and none laid: nothing fits the empty ends and nothing is
// left to draw, yet the lead is still to come. A pass recorded at the lead
// lays nothing either.
TEST_F(EngineTest, AnEmptyLineWithEveryTileDealtIsNotABlockedHand) {
  Reparte({1, 2, 3, 4}, 7);
  RemanentesEnMonton = 0;
  ASSERT_EQ(FichasEnMonton, 0);
  NumeroJugada = 0;
  EXPECT_FALSE(ManoCerrada());
  NumeroJugada = 1;
  Jugadas(1) = {};
  Jugadas(1).Jugador = 1;
  Jugadas(1).Lado = Movimiento::Pasa;
  EXPECT_FALSE(ManoCerrada());
}

// The lead's turn ends without a tile: the loop finds the hand marked as
// ended (a deal read back from its file while it went on), or the turn's
// choice is no tile. Neither scores anything: the turn is taken again and
// seat 1 leads with a tile as play 1.
TEST_F(EngineTest, ALeadTurnThatEndsWithoutATileIsTakenAgainAndNothingIsScored) {
  struct Caso {
    const char* nombre;
    bool marcadaComoAcabada;
    int pasesAntes;  // analyses that leave no tile chosen (two a turn)
  };
  for (const Caso& c : {Caso{"a hand marked as ended", true, 0}, Caso{"a pass chosen at the lead", false, 2}}) {
    SCOPED_TRACE(c.nombre);
    Reparte({1, 2, 3, 4}, 7);  // seat 1 holds 0-0 .. 3-0
    RemanentesEnMonton = 0;
    ModoDeJuego = 1;
    TantosDeLaPartida = 100;
    SistemaDeReparto = 2;
    for (int p = 1; p <= 4; ++p) ControlDelJuego(p) = 2;
    PartidaEnCurso = vb::True;
    ManoEnCurso = vb::True;
    ManoFinalizada = vb::toBool(c.marcadaComoAcabada);
    NumeroJugada = 0;
    JugadorSalida = 1;
    JugadorEnTurno = 4;  // the loop moves on to seat 1
    int pases = c.pasesAntes;
    Hooks.AnalizaJugada = [&] {
      NumeroJugadasPosibles = 7;
      if (pases > 0) {
        --pases;
        return;  // the turn's choice left as no tile
      }
      MovimientoElegido = {JugadorEnTurno, 3, 0, 1};
    };
    Hooks.ProcesaEventos = [] { EsperaJugadorLocal = vb::False; };
    QStringList cajas;
    Hooks.MuestraMensaje = [&](const QString& t, const QString&, vb::Integer, vb::Integer, vb::Integer) { cajas << t; };
    std::vector<int> hecha;
    Hooks.SenalaJugada = [&](const Movimiento& m) {
      hecha = {NumeroMano, NumeroJugada, m.Jugador, m.A, m.B};
      PartidaEnCurso = vb::False;
    };
    JuegaPartida();
    EXPECT_EQ(hecha, (std::vector<int>{1, 1, 1, 3, 0}));
    EXPECT_TRUE(cajas.isEmpty()) << cajas.join(", ").toStdString();
    EXPECT_EQ(ResumenesManos(1), ResumenMano{});
    EXPECT_EQ(ManoFinalizada, vb::False);
  }
}

// A Cliente waits for seat 1, played at another computer.
class JugadaRemota : public EngineTest {
 protected:
  void SetUp() override {
    Reparte({1, 2, 3, 4}, 7);
    CarpetaDatos = QStringLiteral("/nonexistent/");
    JugarEnRed = vb::True;
    ModoDeJuegoEnRed = 2;
    NumeroJugada = 2;
    JugadorEnTurno = 4;  // the loop moves on to seat 1
    for (int p = 1; p <= 4; ++p) ControlDelJuego(p) = p == 4 ? 1 : 3;
    for (vb::Integer p = 1; p <= 3; ++p) FijaEstadoPuesto(p, EstadoPuesto::Conectado);
    // Seat 1 holds 5-3, the tile the messages below play.
    Manos(1, 1, 1) = 5;
    Manos(1, 1, 2) = 3;
    Hooks.AnalizaJugada = [] {
      // The local computer's own choice for the seat, never to be played.
      NumeroJugadasPosibles = 1;
      MovimientoElegido = {JugadorEnTurno, 0, 0, 1};
    };
    Hooks.ProcesaEventos = [this] {
      ++vueltas;
      if (vueltas == 3) Encola(llega, origenLlega);
    };
    // The play as the loop settled it, before it is turned and laid.
    Hooks.SenalaJugada = [this](const Movimiento& m) {
      hecha = {NumeroJugada, m.A, m.B, m.Lado};
      PartidaEnCurso = vb::False;
    };
  }
  int vueltas = 0;
  QString llega;
  vb::Integer origenLlega = 0;
  std::vector<int> hecha;
};

// A late copy of play 2 comes first: on a Cliente from its Administrador, on
// the Administrador from the socket of seat 2, which played it. Either way it
// is dropped before anyone asks whose it is, and nobody is closed.
TEST_F(JugadaRemota, AnotherPlayNumberIsDroppedWhoeverSentItAndTheWaitGoesOn) {
  for (const vb::Integer origen : {vb::Integer{0}, vb::Integer{2}}) {
    SetUp();
    vueltas = 0;
    hecha.clear();
    ModoDeJuegoEnRed = origen == 0 ? 2 : 1;
    origenLlega = origen == 0 ? 0 : 1;
    ExtremosCarro(1) = 3;
    ExtremosCarro(2) = 5;
    Encola(QStringLiteral("0602112"), origen);
    std::vector<int> cerrados;
    Hooks.RechazaMensajeRed = [&](vb::Integer o, const QString&) { cerrados.push_back(o); };
    llega = QStringLiteral("0603532");
    JuegaPartida();
    EXPECT_EQ(hecha, (std::vector<int>{3, 5, 3, 2})) << origen;
    EXPECT_TRUE(cerrados.empty()) << origen;
    EXPECT_TRUE(ColaRed.isEmpty());
    EXPECT_GE(vueltas, 3);
  }
}

// A Cliente hears only its Administrador, which sends no leader, decision,
// start signal or seat during a hand: any of them at the front is dropped,
// nobody is closed, and the wait goes on to the play, at once when the play
// is queued behind it already.
TEST_F(JugadaRemota, AClienteDropsAMessageThatIsNoPlayAndTakesThePlayBehindIt) {
  const struct {
    const char* extravio;
    bool yaDetras;  // the play is queued behind it before the wait begins
  } casos[] = {{"011", true}, {"050", true}, {"021", true}, {"033", true}, {"011", false}};
  for (const auto& c : casos) {
    SetUp();
    vueltas = 0;
    hecha.clear();
    ExtremosCarro(1) = 3;
    ExtremosCarro(2) = 5;
    Encola(QString::fromLatin1(c.extravio));
    if (c.yaDetras) Encola(QStringLiteral("0603532"));
    llega = c.yaDetras ? QString() : QStringLiteral("0603532");
    Hooks.ProcesaEventos = [this] {
      if (++vueltas == 3 && !llega.isEmpty()) Encola(llega);
      if (vueltas > 100) JugarEnRed = vb::False;  // a wait stuck behind it ends instead of hanging
    };
    std::vector<int> cerrados;
    Hooks.RechazaMensajeRed = [&](vb::Integer o, const QString&) { cerrados.push_back(o); };
    JuegaPartida();
    EXPECT_EQ(hecha, (std::vector<int>{3, 5, 3, 2})) << c.extravio << c.yaDetras;
    EXPECT_EQ(vueltas, c.yaDetras ? 0 : 3) << c.extravio << c.yaDetras;
    EXPECT_TRUE(cerrados.empty()) << c.extravio;
    EXPECT_TRUE(ColaRed.isEmpty()) << c.extravio;
  }
}

// The first play of the hand from seat 1's Cliente, which holds 5-3 and 2-2,
// with 2-2 the tile that opens the match: 5-3 is refused exactly where a
// click on the table would be, and then 2-2 is taken.
TEST_F(JugadaRemota, TheFirstLeadOfTheMatchIsHeldToTheTileThatMustOpenIt) {
  const struct {
    int primeraMano, turnoDeSalida, mano;
    bool rechazada;
  } casos[] = {
      {1, 1, 1, true},   // the highest double leads: only it may open
      {3, 1, 1, false},  // its holder leads with any tile
      {1, 2, 1, false},  // the leader is chosen, no tile imposed
      {1, 1, 2, false},  // a later hand
  };
  for (const auto& c : casos) {
    SetUp();
    vueltas = 0;
    hecha.clear();
    ModoDeJuegoEnRed = 1;
    origenLlega = 1;
    NumeroJugada = 0;
    NumeroMano = static_cast<vb::Integer>(c.mano);
    PrimeraManoDeLaPartida = static_cast<vb::Integer>(c.primeraMano);
    TurnoDeSalida = static_cast<vb::Integer>(c.turnoDeSalida);
    SalidaCaraA = SalidaCaraB = 2;  // seat 1's sixth slot
    Encola(QStringLiteral("0601532"), 1);
    std::vector<int> cerrados;
    Hooks.RechazaMensajeRed = [&](vb::Integer o, const QString&) { cerrados.push_back(o); };
    llega = QStringLiteral("0601221");
    JuegaPartida();
    EXPECT_EQ(hecha, c.rechazada ? (std::vector<int>{1, 2, 2, 1}) : (std::vector<int>{1, 5, 3, 2}))
        << c.primeraMano << c.turnoDeSalida << c.mano;
    EXPECT_EQ(cerrados, c.rechazada ? std::vector<int>{1} : std::vector<int>{});
  }
}

TEST_F(JugadaRemota, TheAdministradorDropsEveryForgedOrIllegalPlayAndClosesItsSender) {
  ModoDeJuegoEnRed = 1;  // seat 1 is played by the Cliente on socket 1
  ExtremosCarro(1) = 3;
  ExtremosCarro(2) = 5;
  const struct {
    const char* mensaje;
    vb::Integer origen;
  } forjados[] = {
      {"0603532", 2},  // seat 1's play by seat 2's socket
      {"0603612", 1},  // 3-6 is not in seat 1's hand
      {"0603732", 1},  // face 7
      {"0603530", 1},  // end 0
      {"0603102", 1},  // 1-0 meets neither end
      {"05", 1},       // a decision nobody waits for
  };
  for (const auto& f : forjados) Encola(QString::fromLatin1(f.mensaje), f.origen);
  std::vector<int> cerrados;
  Hooks.RechazaMensajeRed = [&](vb::Integer o, const QString& motivo) {
    EXPECT_FALSE(motivo.isEmpty());
    cerrados.push_back(o);
  };
  llega = QStringLiteral("0603532");
  origenLlega = 1;
  JuegaPartida();
  EXPECT_EQ(hecha, (std::vector<int>{3, 5, 3, 2}));
  EXPECT_EQ(cerrados, (std::vector<int>{2, 1, 1, 1, 1, 1}));
  EXPECT_TRUE(ColaRed.isEmpty());
}

TEST_F(JugadaRemota, AClientesIllegalPlayFromItsAdministradorIsDroppedAndTheConnectionClosed) {
  ExtremosCarro(1) = 3;
  ExtremosCarro(2) = 5;
  Encola(QStringLiteral("0603612"));  // not in seat 1's hand
  std::vector<int> cerrados;
  Hooks.RechazaMensajeRed = [&](vb::Integer o, const QString&) { cerrados.push_back(o); };
  llega = QStringLiteral("0603532");
  JuegaPartida();
  EXPECT_EQ(hecha, (std::vector<int>{3, 5, 3, 2}));
  EXPECT_EQ(cerrados, (std::vector<int>{0}));
}

// The wait for another computer's play ends when that computer is lost: on the
// Administrador once the seat is handed to the computer ("Cancelar" for the
// loss), and the seat is played here with the computer's own choice; on a
// Cliente, with network play ended, the match loop goes without playing.
TEST_F(JugadaRemota, ALostPeerEndsTheWaitTheAdministradorPlaysTheSeatTheClienteLeavesTheMatch) {
  ExtremosCarro(1) = 3;
  ExtremosCarro(2) = 5;
  ModoDeJuegoEnRed = 1;
  Hooks.ProcesaEventos = [this] {
    if (++vueltas != 2) return;
    ControlDelJuego(1) = 2;
    FijaEstadoPuesto(1, EstadoPuesto::Libre);
  };
  JuegaPartida();
  EXPECT_EQ(hecha, (std::vector<int>{3, 0, 0, 1}));

  hecha.clear();
  vueltas = 0;
  PartidaEnCurso = vb::True;
  ModoDeJuegoEnRed = 2;
  NumeroJugada = 2;
  JugadorEnTurno = 4;
  Hooks.ProcesaEventos = [this] {
    if (++vueltas == 2) JugarEnRed = vb::False;
  };
  bool acabada = false;
  EjecutaPartida([&] {
    JuegaPartida();
    acabada = true;
  });
  EXPECT_TRUE(hecha.empty());
  EXPECT_FALSE(acabada) << "the loop unwinds from its wait";
  EXPECT_EQ(vueltas, 2);
}

// A seat whose connection has ended is still its Cliente's until its loss
// is acted on: the wait goes on, whatever the socket says, and takes the
// play that Cliente sent before its end, never the computer's choice.
TEST_F(JugadaRemota, ASeatWhoseLossWaitsOrIsUnderWayIsStillWaitedForAndItsPlayTaken) {
  for (const EstadoPuesto estado : {EstadoPuesto::PerdidaEnEspera, EstadoPuesto::Perdido}) {
    SetUp();
    vueltas = 0;
    hecha.clear();
    ModoDeJuegoEnRed = 1;
    ExtremosCarro(1) = 3;
    ExtremosCarro(2) = 5;
    FijaEstadoPuesto(1, estado);
    llega = QStringLiteral("0603532");
    origenLlega = 1;
    JuegaPartida();
    EXPECT_EQ(hecha, (std::vector<int>{3, 5, 3, 2})) << static_cast<int>(estado);
    EXPECT_EQ(vueltas, 3);
  }
}

// A network match that a lost connection has left here, as "Aceptar" for the
// loss leaves it, is played no further by a loop still waiting in it: once
// the wait for this computer's user ends ("Continuar"), the turn is not
// played, no other begins, nothing is saved, and the loop unwinds.
TEST_F(JugadaRemota, ALostNetworkMatchIsPlayedNoFurtherOnceTheLocalUsersWaitEnds) {
  ModoDeJuegoEnRed = 1;
  JugadorEnTurno = 3;  // the loop moves on to seat 4, this computer's user
  bool perdida = false;
  int grabadas = 0, turnos = 0;
  vb::Integer jugada = -1;
  Hooks.GrabaPartida = [&](const QString&, vb::Boolean) { grabadas += perdida ? 1 : 0; };
  Hooks.ProcesaEventosPendientes = [&] {
    if (perdida && ++turnos > 3) PartidaEnCurso = vb::False;  // played on: stopped rather than hanging
  };
  Hooks.ProcesaEventos = [&] {
    perdida = true;
    jugada = NumeroJugada;
    JugarEnRed = vb::False;
    PartidaRedPerdida = vb::True;
    EsperaJugadorLocal = vb::False;
  };
  bool acabada = false;
  EjecutaPartida([&] {
    JuegaPartida();
    acabada = true;
  });
  ASSERT_TRUE(perdida);
  EXPECT_TRUE(hecha.empty()) << "the turn is not played";
  EXPECT_EQ(NumeroJugada, jugada);
  EXPECT_EQ(turnos, 0);
  EXPECT_EQ(grabadas, 0);
  EXPECT_FALSE(acabada) << "the loop unwinds";
}

TEST_F(JugadaRemota, APlayWhoseFaceDoesNotMeetItsEndGoesToTheOtherEnd) {
  ExtremosCarro(1) = 5;
  ExtremosCarro(2) = 3;
  Encola(QStringLiteral("0603532"));
  JuegaPartida();
  EXPECT_EQ(hecha, (std::vector<int>{3, 5, 3, 1}));
}

// Seat 1 has just laid its last tile in hand Mano of a "Parejas" match
// counted in units: the other seats hold 153 pips, which pair 2 scores.
class FinDePartida : public EngineTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    Reparte({1, 2, 3, 4}, 7);
    CarpetaDatos = dir.path() + "/";
    CodigoPartida = QStringLiteral("200808141530");
    ModoDeJuego = 1;
    SistemaDeAnotacion = 2;
    PuntosQueSeSuman = 1;
    ParejaQueSeAnotaLosTantos = 1;
    TurnoDeSalida = 1;
    JugadorConNDobles = 1;
    SistemaDeReparto = 2;
    for (int p = 1; p <= 4; ++p) NombresJugadores(p) = QStringLiteral("J%1").arg(p);
    AsientoTiraSusSiete();
    Hooks.MuestraMensaje = [this](const QString& t, const QString& m, vb::Integer, vb::Integer b, vb::Integer) {
      cajas.push_back({t, m});
      RespuestaMensaje = vb::toBool(b != 3 || guardar);
    };
    Hooks.BorraPartida = [this](const QString& c) { borradas << c; };
  }

  QString Texto(const QString& titulo) const {
    for (const auto& [t, m] : cajas)
      if (t == titulo) return m;
    return {};
  }

  QTemporaryDir dir;
  std::vector<std::pair<QString, QString>> cajas;
  QStringList borradas;
  bool guardar = false;
};

TEST_F(FinDePartida, BorrarDeletesThroughTheRecordsAndTheEngineTouchesNoFile) {
  TantosDeLaPartida = 100;
  for (const char* f : {"200808141530.ddt", "888888888888.ddt"}) {
    QFile fichero(dir.path() + "/" + f);
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
  }
  EXPECT_FALSE(FinDeMano(false));
  EXPECT_FALSE(Texto(QStringLiteral("Guardar los datos de la partida")).isEmpty());
  // The work file of an unfinished network match is not a local match's to delete.
  EXPECT_EQ(borradas, QStringList{"200808141530"});
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

  // Kept: nothing goes.
  Reparte({1, 2, 3, 4}, 7);
  SetUp();
  borradas.clear();
  guardar = true;
  TantosDeLaPartida = 100;
  EXPECT_FALSE(FinDeMano(false));
  EXPECT_TRUE(borradas.isEmpty()) << borradas.join(' ').toStdString();
}

// The end is kept as soon as the match is decided, before its boxes, so that
// a session ended at them leaves it archived: the header with the date and the
// winner, then, in a local match, the settings naming no match in progress,
// and in a network match the work file deleted, as no point to take it up from.
TEST_F(FinDePartida, TheEndIsKeptBeforeTheBoxes) {
  for (const bool red : {false, true}) {
    SCOPED_TRACE(red ? "network" : "local");
    Reparte({1, 2, 3, 4}, 7);
    SetUp();
    TantosDeLaPartida = 100;
    PartidaEnCurso = vb::True;
    JugarEnRed = vb::toBool(red);
    QStringList traza;
    Hooks.GrabaPartida = [&](const QString& c, vb::Boolean solo) {
      if (!solo) return;
      traza << QStringLiteral("graba %1 %2 %3")
                   .arg(c, PartidaEnCurso ? "en curso" : "terminada", ParejaGanadoraPartida == 2 ? "pareja 2" : "?");
      EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{12}$")).match(FechaFinPartida).hasMatch())
          << FechaFinPartida.toStdString();
    };
    // The hand's own save, counted before any box, is not this one.
    Hooks.GuardaPartidaEnCurso = [&](vb::Boolean conMano) {
      if (!conMano) traza << QStringLiteral("ajustes %1").arg(PartidaEnCurso ? "con partida" : "sin partida");
    };
    Hooks.BorraPartida = [&](const QString& c) { traza << "borra " + c; };
    Hooks.MuestraMensaje = [&](const QString& t, const QString&, vb::Integer, vb::Integer b, vb::Integer) {
      if (t == QStringLiteral("Final de Partida") || t == QStringLiteral("Guardar los datos de la partida"))
        traza << t;
      RespuestaMensaje = vb::toBool(b != 3 || guardar);
    };
    EXPECT_FALSE(FinDeMano(false));
    const QString segunda = red ? QStringLiteral("borra 888888888888") : QStringLiteral("ajustes sin partida");
    ASSERT_GE(traza.size(), 4);
    EXPECT_EQ(traza.mid(0, 4), (QStringList{"graba 200808141530 terminada pareja 2", segunda, "Final de Partida",
                                            "Guardar los datos de la partida"}));
    // A local match leaves alone the work file of an unfinished network match.
    EXPECT_EQ(traza.contains(QStringLiteral("borra 888888888888")), red) << traza.join('\n').toStdString();
  }
  JugarEnRed = vb::False;
}

// The same at the hand's end of a network match: once "Continuar" ends its
// wait, the hand is not saved to the match's file and the next is not dealt.
TEST_F(FinDePartida, ALostNetworkMatchIsNeitherSavedNorDealtOnOnceTheHandsEndIsLeft) {
  TantosDeLaPartida = 500;
  JugarEnRed = vb::True;
  ModoDeJuegoEnRed = 1;
  bool perdida = false;
  QStringList grabadas;
  Hooks.GrabaPartida = [&](const QString& c, vb::Boolean) {
    if (perdida) grabadas << c;
  };
  Hooks.DibujaBotonContinuar = [](vb::Integer) { EsperaJugadorLocal = vb::True; };
  Hooks.ProcesaEventos = [&] {
    perdida = true;
    JugarEnRed = vb::False;
    PartidaRedPerdida = vb::True;
    EsperaJugadorLocal = vb::False;
  };
  EXPECT_FALSE(FinDeMano(false));
  ASSERT_TRUE(perdida);
  EXPECT_TRUE(grabadas.isEmpty()) << grabadas.join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(NumeroMano, 1) << "no hand is dealt";
  EXPECT_EQ(PartidaEnCurso, vb::True);
}

// The file keeps the results of 522 hands: an undecided match goes on up to
// the 522nd and ends there with the totals as they stand.
TEST_F(FinDePartida, AnUndecidedMatchEndsAtTheLastHandItsFileKeeps) {
  struct Caso {
    const char* nombre;
    int mano;
    ResumenMano antes;    // hand 1; hands 2 .. mano - 1 are ties nobody scores
    int seAnota;          // ParejaQueSeAnotaLosTantos
    bool termina;
    int ganadora;         // ParejaGanadoraPartida
    const char* final;    // what the "Final de Partida" box says after the note
  };
  const ResumenMano empate{1, 0, 0, 0};
  const Caso casos[] = {
      {"521 goes on", 521, empate, 1, false, 0, ""},
      {"522 pair 2 ahead", 522, empate, 1, true, 2, "Han ganado la partida \r\nJ1 y J3"},
      {"522 pair 1 ahead", 522, ResumenMano{2, 4, 1, 200}, 1, true, 1, "Habéis ganado la partida \r\nJ2 y J4"},
      {"522 level", 522, ResumenMano{2, 4, 1, 153}, 1, true, 0, "La partida termina en empate."},
      // Totals 153 and 200: where the losing pair scores, pair 1 leads with fewer.
      {"522 losers score", 522, ResumenMano{2, 4, 1, 200}, 2, true, 1, "Habéis ganado la partida \r\nJ2 y J4"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Reparte({1, 2, 3, 4}, 7);
    SetUp();
    cajas.clear();
    TantosDeLaPartida = 999;
    ParejaQueSeAnotaLosTantos = static_cast<vb::Integer>(c.seAnota);
    ResumenesManos(1) = c.antes;
    for (int h = 2; h < c.mano; ++h) ResumenesManos(h) = empate;
    NumeroMano = static_cast<vb::Integer>(c.mano);
    EXPECT_EQ(FinDeMano(false), !c.termina);
    EXPECT_EQ(PartidaEnCurso != vb::False, !c.termina);
    if (!c.termina) {
      EXPECT_EQ(NumeroMano, c.mano + 1) << "the next hand is dealt";
      EXPECT_TRUE(Texto(QStringLiteral("Final de Partida")).isEmpty());
      continue;
    }
    EXPECT_EQ(NumeroMano, 522);
    EXPECT_EQ(ParejaGanadoraPartida, c.ganadora);
    EXPECT_EQ(Texto(QStringLiteral("Final de Partida")),
              QStringLiteral("Se ha llegado a la mano 522, la última que se puede archivar, y la partida termina con "
                             "el tanteo actual.\r\n\r\n") +
                  QString::fromUtf8(c.final));
  }
}

// The hand that decides the match was won by seat 2 alone, 37 pips in its
// hand and 131 in the others': counted in "Individual" before the mode
// became "Parejas" at its end, or the other way round. The match is won by
// the side its totals put at the top, which is that hand's side unless the
// earlier hands say otherwise; a top shared without that hand's side is a
// draw: the box and the header's winner say so.
TEST_F(FinDePartida, TheWinnerOfTheMatchIsTheSideItsTotalsSay) {
  struct Caso {
    const char* nombre;
    int contado, ahora;         // ModoDeJuego when the hand was counted and at its "Continuar"
    bool tomada;                // taken up at the hand's end (its result kept) instead of counted there
    int seAnota;                // ParejaQueSeAnotaLosTantos
    std::vector<ResumenMano> antes;
    int ganadora;               // ParejaGanadoraPartida
    const char* final;          // the "Final de Partida" box
  };
  const Caso casos[] = {
      {"individual to pairs, taken up", 2, 1, true, 1, {}, 1, "Habéis ganado la partida \r\nJ2 y J4"},
      {"individual to pairs at its Continuar", 2, 1, false, 1, {}, 1, "Habéis ganado la partida \r\nJ2 y J4"},
      // Pair 2 is credited 131 and reaches the target: pair 1, with fewer, wins.
      {"individual to pairs, the losing pair scores", 2, 1, true, 2, {}, 1, "Habéis ganado la partida \r\nJ2 y J4"},
      // Seats 1 and 3 won 90 each alone: as pairs, 180 against 131.
      {"individual to pairs, earlier hands ahead", 2, 1, true, 1, {{1, 1, 0, 90}, {3, 3, 0, 90}}, 2,
       "Han ganado la partida \r\nJ1 y J3"},
      {"pairs to individual", 1, 2, true, 1, {}, 2, "Ha ganado la partida J2"},
      {"individual throughout", 2, 2, false, 1, {}, 2, "Ha ganado la partida J2"},
      // Seat 1 level at the top with seat 2, whose hand counts 116 there: the hand's seat is there.
      {"individual, a top shared with the hand's seat", 2, 2, false, 1, {{1, 1, 0, 116}}, 2,
       "Ha ganado la partida J2"},
      // Seats 1 and 3 share the top with 150 each, seat 2 below.
      {"individual, a top shared without the hand's seat", 2, 2, false, 1, {{1, 1, 0, 150}, {3, 3, 0, 150}}, 0,
       "La partida termina en empate."},
      {"pairs to individual, a top shared without the hand's seat", 1, 2, true, 1,
       {{1, 1, 0, 150}, {3, 3, 0, 150}}, 0, "La partida termina en empate."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Reparte({1, 2, 3, 4}, 7);
    SetUp();
    cajas.clear();
    TantosDeLaPartida = 100;
    ParejaQueSeAnotaLosTantos = static_cast<vb::Integer>(c.seAnota);
    AsientoTiraSusSiete(2);
    for (std::size_t h = 0; h < c.antes.size(); ++h) ResumenesManos(static_cast<int>(h) + 1) = c.antes[h];
    NumeroMano = static_cast<vb::Integer>(c.antes.size() + 1);
    ModoDeJuego = static_cast<vb::Integer>(c.contado);
    if (c.tomada) {
      ResumenesManos(NumeroMano) = ResumenMano{2, 2, static_cast<vb::Integer>(c.contado == 1 ? 1 : 0), 131};
      ModoDeJuego = static_cast<vb::Integer>(c.ahora);
    }
    // Normas at "Continuar".
    Hooks.DibujaBotonContinuar = [](vb::Integer) { EsperaJugadorLocal = vb::True; };
    Hooks.ProcesaEventos = [&c] {
      ModoDeJuego = static_cast<vb::Integer>(c.ahora);
      EsperaJugadorLocal = vb::False;
    };
    EXPECT_FALSE(FinDeMano(false, false, c.tomada));
    EXPECT_EQ(ParejaGanadoraPartida, c.ganadora);
    EXPECT_EQ(Texto(QStringLiteral("Final de Partida")), QString::fromUtf8(c.final));
  }
}

// A match opened with no deal on record for its last hand (the record was
// refused, or no hand was dealt yet): taken up from the last finished hand,
// whose result gives the next leader.
TEST_F(EngineTest, ResumingWithNoDealOnRecordDealsFromTheLastFinishedHand) {
  struct Caso {
    const char* nombre;
    int mano;
    std::vector<ResumenMano> resumenes;
    int manoRepartida, salida;
    int turno = 1, sale = 1;  // TurnoDeSalida, EnCasoDeEmpateSale
  };
  const Caso casos[] = {
      {"hand 3 finished: hand 4 dealt, the lead passed on", 3, {{1, 1, 2, 10}, {2, 4, 1, 5}, {3, 3, 2, 9}}, 4, 4},
      {"hand 3 not finished: dealt again", 3, {{1, 1, 2, 10}, {2, 4, 1, 5}}, 3, 3},
      {"a tie nobody scores: the same seat leads", 2, {{1, 1, 2, 10}, {2, 2, 0, 0}}, 3, 2},
      {"no hand yet: hand 1", 0, {}, 1, -1},
      // A pairs' tie nobody scores names no seat, even where an older save did.
      {"a tie nobody scores, the winner leads: the same seat", 2, {{1, 1, 2, 10}, {2, 4, 0, 0}}, 3, 2, 3, 2},
      // Hand 2 won by seat 4 alone before the mode became "Parejas": its
      // pair's, no tie that keeps the lead where it was.
      {"a seat won alone, rotation: the lead passes on", 2, {{1, 1, 2, 10}, {2, 4, 0, 9}}, 3, 3},
      {"a seat won alone, the winner leads: that seat", 2, {{1, 1, 2, 10}, {2, 4, 0, 9}}, 3, 4, 3, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Reparte({1, 2, 3, 4}, 7);
    ModoDeJuego = 1;
    TurnoDeSalida = static_cast<vb::Integer>(c.turno);
    EnCasoDeEmpateSale = static_cast<vb::Integer>(c.sale);
    JugadorConNDobles = 1;
    PrimeraManoDeLaPartida = 1;
    SistemaDeReparto = 2;
    TantosDeLaPartida = 100;
    for (std::size_t h = 0; h < c.resumenes.size(); ++h) ResumenesManos(static_cast<int>(h) + 1) = c.resumenes[h];
    NumeroMano = static_cast<vb::Integer>(c.mano);
    NumeroJugada = 0;
    ManoEnCurso = vb::False;
    JugadorSalida = 0;
    int mano = -1, salida = -1;
    QStringList cajas;
    Hooks.MuestraMensaje = [&](const QString& t, const QString&, vb::Integer, vb::Integer, vb::Integer) { cajas << t; };
    // The first turn of the hand dealt stops the loop.
    Hooks.ParpadeaMano = [&] {
      mano = NumeroMano;
      salida = JugadorSalida;
      PartidaEnCurso = vb::False;
    };
    ReanudaJuego();
    EXPECT_EQ(mano, c.manoRepartida);
    if (c.salida > 0) {
      EXPECT_EQ(salida, c.salida);
    }
    EXPECT_FALSE(cajas.contains(QStringLiteral("Final de este juego")) || cajas.contains(QStringLiteral("C i e r r e")))
        << "no hand end shown again";
  }
}


// A match replaced while a wait of the loop processes its events (a load, as
// the history's close or a network take-up makes it, with no entry asked
// for): the loop stops there, with no further step, play, save, score or
// deal, and what it waited for comes too late to count.
struct CasoSustituida {
  const char* nombre;
  std::function<void()> prepara;  // the state, and the hook of the wait in which the match is replaced
  std::function<void()> entrada;
};
void PrintTo(const CasoSustituida& c, std::ostream* os) { *os << c.nombre; }

class PartidaSustituidaEnEspera : public EngineTest, public ::testing::WithParamInterface<CasoSustituida> {
 public:
  // What a load does to the loops below it; the hook that calls this ends its wait as the loaded state would.
  static void Sustituye() {
    sustituida = true;
    mano = NumeroMano;
    resumen = ResumenesManos(NumeroMano);
    SustituyePartida();
  }
  static inline bool sustituida = false;
  static inline vb::Integer mano = 0;
  static inline ResumenMano resumen;
};

// Four seats of seven tiles, the computer's choice a tile of the seat in turn.
void ManoEnJuego() {
  Reparte({1, 2, 3, 4}, 7);
  RemanentesEnMonton = 0;
  ModoDeJuego = 1;
  TantosDeLaPartida = 1000;
  SistemaDeReparto = 2;
  TurnoDeSalida = 1;
  JugadorConNDobles = 1;
  for (int p = 1; p <= 4; ++p) ControlDelJuego(p) = 1;
  JugadorSalida = 1;
  JugadorEnTurno = 4;  // the loop moves on to seat 1
  Hooks.AnalizaJugada = [] {
    NumeroJugadasPosibles = 1;
    for (int h = 1; h <= HuecosMano(JugadorEnTurno); ++h)
      if (Manos(JugadorEnTurno, h, 3) == 0) {
        MovimientoElegido = {JugadorEnTurno, Manos(JugadorEnTurno, h, 1), Manos(JugadorEnTurno, h, 2), 1};
        return;
      }
  };
}

// The next hand dealt and played, as the loop does after a hand's end.
void DealAndPlay() {
  ReparteFichas();
  JuegaPartida();
}

// Seat 1 has laid its seven tiles: the hand has ended.
void ManoAcabada() {
  ManoEnJuego();
  AsientoTiraSusSiete();
}

TEST_P(PartidaSustituidaEnEspera, TheLoopStopsWithNoStepPlaySaveOrScore) {
  const CasoSustituida& c = GetParam();
  sustituida = false;
  mano = -1;
  c.prepara();
  int jugadas = 0, guardadas = 0, envios = 0;
  const auto senala = Hooks.SenalaJugada;
  Hooks.SenalaJugada = [&](const Movimiento& m) {
    if (senala) senala(m);
    if (sustituida) ++jugadas;
    PartidaEnCurso = vb::False;  // one play is enough to see
  };
  Hooks.GuardaPartidaEnCurso = [&](vb::Boolean) { guardadas += sustituida ? 1 : 0; };
  Hooks.GrabaPartida = [&](const QString&, vb::Boolean) { guardadas += sustituida ? 1 : 0; };
  const auto envia = Hooks.EnviaATodos;
  Hooks.EnviaATodos = [&](const QString& m) {
    const bool antes = sustituida;
    if (envia) envia(m);
    if (antes) ++envios;
  };
  Hooks.DibujaBotonContinuar = [](vb::Integer) { EsperaJugadorLocal = vb::True; };
  bool acabada = false;
  EjecutaPartida([&] {
    c.entrada();
    acabada = true;
  });
  ASSERT_TRUE(sustituida) << "the wait was reached";
  EXPECT_FALSE(acabada) << "the loop unwinds from its wait";
  EXPECT_EQ(jugadas, 0);
  EXPECT_EQ(guardadas, 0);
  EXPECT_EQ(envios, 0);
  EXPECT_EQ(NumeroMano, mano) << "no hand dealt";
  EXPECT_EQ(ResumenesManos(mano), resumen) << "no hand scored";
}

INSTANTIATE_TEST_SUITE_P(
    Esperas, PartidaSustituidaEnEspera,
    ::testing::Values(
        CasoSustituida{"own_turn",
                       [] {
                         ManoEnJuego();
                         Hooks.ProcesaEventos = [] {
                           PartidaSustituidaEnEspera::Sustituye();
                           EsperaJugadorLocal = vb::False;
                         };
                       },
                       JuegaPartida},
        CasoSustituida{"pass_at_the_turns_start",
                       [] {
                         ManoEnJuego();
                         Hooks.ProcesaEventosPendientes = [] { PartidaSustituidaEnEspera::Sustituye(); };
                         Hooks.ProcesaEventos = [] { EsperaJugadorLocal = vb::False; };
                       },
                       JuegaPartida},
        CasoSustituida{"hand_end_continuar",
                       [] {
                         ManoAcabada();
                         Hooks.ProcesaEventos = [] {
                           PartidaSustituidaEnEspera::Sustituye();
                           EsperaJugadorLocal = vb::False;
                         };
                       },
                       [] { FinDeMano(false); }},
        CasoSustituida{"deal_by_hand",
                       [] {
                         ManoEnJuego();
                         NumeroMano = 1;  // the deal makes hand 2
                         SistemaDeReparto = 1;
                         // The user deals every tile while the match is replaced.
                         Hooks.ProcesaEventos = [] {
                           if (!RepartiendoManual) {
                             EsperaJugadorLocal = vb::False;
                             return;
                           }
                           PartidaSustituidaEnEspera::Sustituye();
                           int ficha = 1;
                           for (int p = 1; p <= 4; ++p)
                             for (int h = 1; h <= 7; ++h, ++ficha) {
                               Manos(p, h, 1) = HallaCaraMayor(static_cast<vb::Integer>(ficha));
                               Manos(p, h, 2) = HallaCaraMenor(static_cast<vb::Integer>(ficha));
                               Manos(p, h, 3) = 0;
                               FichasEnMano(p) = static_cast<vb::Integer>(h);
                             }
                           FichasPorRepartir.fill(vb::False);
                         };
                       },
                       DealAndPlay},
        CasoSustituida{"another_computers_play",
                       [] {
                         ManoEnJuego();
                         JugarEnRed = vb::True;
                         ModoDeJuegoEnRed = 2;
                         for (int p = 1; p <= 4; ++p) ControlDelJuego(p) = p == 4 ? 1 : 3;
                         // Seat 1 leads 0-0 from the Administrador's computer.
                         Hooks.ProcesaEventos = [] {
                           PartidaSustituidaEnEspera::Sustituye();
                           Encola(QStringLiteral("0601001"));
                         };
                       },
                       JuegaPartida},
        CasoSustituida{"deal_sent_to_every_cliente",
                       [] {
                         ManoEnJuego();
                         NumeroMano = 1;  // the deal makes hand 2
                         JugarEnRed = vb::True;
                         ModoDeJuegoEnRed = 1;
                         for (int p = 1; p <= 4; ++p) ControlDelJuego(p) = 2;
                         // The send processes events, and the match is replaced there.
                         Hooks.EnviaATodos = [](const QString& m) {
                           if (m.startsWith(QStringLiteral("VRT3512"))) PartidaSustituidaEnEspera::Sustituye();
                         };
                         Hooks.ProcesaEventos = [] { EsperaJugadorLocal = vb::False; };
                       },
                       DealAndPlay}));

// A new match is seen from the seat its role gives this computer, whatever
// role it played before (GiroPuestos still holds the seat it was given as a
// Cliente): from its own seat locally and as the Administrador; from that
// seat only in a Cliente's network match.
struct CasoGiro {
  const char* nombre;
  bool enRed;
  int modo;
  int giro;
};
void PrintTo(const CasoGiro& c, std::ostream* os) { *os << c.nombre; }

class GiroDeNuevaPartida : public EngineTest, public ::testing::WithParamInterface<CasoGiro> {};

TEST_P(GiroDeNuevaPartida, IsTheRolesOwn) {
  const CasoGiro& c = GetParam();
  GiroPuestos = 2;
  JugarEnRed = c.enRed ? vb::True : vb::False;
  ModoDeJuegoEnRed = static_cast<vb::Integer>(c.modo);
  vb::Integer giro = -1;
  // Where the new match is drawn, before its deal: far enough.
  Hooks.DibujaDatosPartida = [&] {
    giro = GiroPuestos;
    AbandonaPartida();
  };
  EjecutaPartida(IniciaPartida);
  EXPECT_EQ(giro, c.giro);
}

INSTANTIATE_TEST_SUITE_P(Papeles, GiroDeNuevaPartida,
                         ::testing::Values(CasoGiro{"local", false, 2, 0}, CasoGiro{"administrador", true, 1, 0},
                                           CasoGiro{"cliente", true, 2, 2}),
                         [](const ::testing::TestParamInfo<CasoGiro>& i) { return std::string(i.param.nombre); });

}  // namespace
