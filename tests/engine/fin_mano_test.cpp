// A blocked hand: who wins it under each rule for a tie, in both modes, what
// its summary keeps, and who leads the next hand.

#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <ostream>
#include <string>

#include "drawing_state.h"
#include "fin_mano.h"
#include "kit_state.h"
#include "table_setup.h"

namespace {

struct Caso {
  const char* nombre;
  int modo;                    // ModoDeJuego: 1 "Parejas", 2 "Individual"
  std::array<int, 5> pips;     // per seat 1..4; -1: the seat takes no part
  int empate, sale, turno;     // GanadorSiHayEmpate, EnCasoDeEmpateSale, TurnoDeSalida
  ResumenMano resumen;         // of the blocked hand
  int final;                   // FinalMano
  const char* linea;           // the tie's line in the "C i e r r e" box; "" for none
  int siguiente;               // the leader of the next hand
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

// Seat 2 led and seat 3 closed. "Parejas": seats 2 and 4 (pair 1) hold 14,
// seats 1 and 3 (pair 2) 14, and seat 4 alone holds fewest. "Individual":
// seats 1 and 3 share the fewest.
constexpr std::array<int, 5> kParejasEmpatadas{0, 7, 10, 7, 4};
constexpr std::array<int, 5> kIndividualEmpatado{0, 5, 12, 5, 9};

const Caso kCasos[] = {
    {"pairs tie nobody scores, winner leads, lead passes on", 1, kParejasEmpatadas, 1, 2, 3, {2, 0, 0, 0}, 2,
     "EMPATE -> Nadie se apunta los tantos", 2},
    {"pairs tie nobody scores, winner leads, same seat", 1, kParejasEmpatadas, 1, 1, 3, {2, 0, 0, 0}, 2,
     "EMPATE -> Nadie se apunta los tantos", 2},
    {"pairs tie nobody scores, rotation, same seat", 1, kParejasEmpatadas, 1, 1, 1, {2, 0, 0, 0}, 2,
     "EMPATE -> Nadie se apunta los tantos y sale el mismo jugador.", 2},
    {"pairs tie nobody scores, rotation, lead passes on", 1, kParejasEmpatadas, 1, 2, 1, {2, 0, 0, 0}, 2,
     "EMPATE -> Nadie se apunta los tantos y se corre el turno de salida.", 3},
    {"pairs tie nobody scores, winning pair leads", 1, kParejasEmpatadas, 1, 2, 4, {2, 0, 0, 0}, 2,
     "EMPATE -> Nadie se apunta los tantos", 2},
    {"pairs tie nobody scores, losing pair leads", 1, kParejasEmpatadas, 1, 2, 5, {2, 0, 0, 0}, 2,
     "EMPATE -> Nadie se apunta los tantos", 2},
    {"pairs tie, the leading pair", 1, kParejasEmpatadas, 2, 2, 3, {2, 2, 1, 28}, 3,
     "EMPATE -> Gana la pareja que salió.", 2},
    {"pairs tie, the closing pair", 1, kParejasEmpatadas, 3, 2, 3, {2, 3, 2, 28}, 1,
     "EMPATE -> Gana la pareja que cerró.", 3},
    {"pairs tie, the pair that did not lead", 1, kParejasEmpatadas, 4, 2, 3, {2, 3, 2, 28}, 1,
     "EMPATE -> Gana la pareja que no salió.", 3},
    {"pairs tie, the pair that did not close", 1, kParejasEmpatadas, 5, 2, 3, {2, 4, 1, 28}, 3,
     "EMPATE -> Gana la pareja que no cerró.", 4},
    // Pair 1 holds 14, pair 2 16: the seat after the closer, of pair 1, wins.
    {"pairs, the lower sum wins", 1, {0, 7, 10, 9, 4}, 1, 2, 3, {2, 4, 1, 30}, 3, "", 4},

    {"single tie nobody scores, winner leads, lead passes on", 2, kIndividualEmpatado, 1, 2, 3, {2, 0, 0, 0}, 2,
     "EMPATE -> Nadie se apunta los tantos", 2},
    {"single tie nobody scores, winner leads, same seat", 2, kIndividualEmpatado, 1, 1, 3, {2, 0, 0, 0}, 2,
     "EMPATE -> Nadie se apunta los tantos", 2},
    {"single tie nobody scores, rotation, same seat", 2, kIndividualEmpatado, 1, 1, 1, {2, 0, 0, 0}, 2,
     "EMPATE -> Nadie se apunta los tantos y sale el mismo jugador.", 2},
    {"single tie nobody scores, rotation, lead passes on", 2, kIndividualEmpatado, 1, 2, 1, {2, 0, 0, 0}, 2,
     "EMPATE -> Nadie se apunta los tantos y se corre el turno de salida.", 3},
    {"single tie, the leader", 2, kIndividualEmpatado, 2, 2, 3, {2, 2, 0, 31}, 3,
     "EMPATE -> Gana el jugador que salió.", 2},
    {"single tie, the closer", 2, kIndividualEmpatado, 3, 2, 3, {2, 3, 0, 31}, 1,
     "EMPATE -> Gana el jugador que cerró.", 3},
    // The pairs' rules are not offered here, but an older or damaged file may
    // hold them: they play as the first option of their list.
    {"single tie, a file's rule of the pair that did not lead", 2, kIndividualEmpatado, 4, 2, 3, {2, 0, 0, 0}, 2,
     "EMPATE -> Nadie se apunta los tantos", 2},
    {"single tie, a file's rule of the pair that did not close", 2, kIndividualEmpatado, 5, 2, 3, {2, 0, 0, 0}, 2,
     "EMPATE -> Nadie se apunta los tantos", 2},
    {"single tie nobody scores, a file's lead of the winning pair", 2, kIndividualEmpatado, 1, 2, 4, {2, 0, 0, 0}, 2,
     "EMPATE -> Nadie se apunta los tantos y se corre el turno de salida.", 3},
    {"single tie nobody scores, a file's lead of the losing pair", 2, kIndividualEmpatado, 1, 1, 5, {2, 0, 0, 0}, 2,
     "EMPATE -> Nadie se apunta los tantos y sale el mismo jugador.", 2},
    {"single tie, a file's pair rules in both lists", 2, kIndividualEmpatado, 4, 2, 4, {2, 0, 0, 0}, 2,
     "EMPATE -> Nadie se apunta los tantos y se corre el turno de salida.", 3},
    {"single, the fewest pips win", 2, {0, 5, 12, 6, 9}, 1, 2, 3, {2, 1, 0, 32}, 3, "", 1},
    // Seat 1 takes no part: its empty hand is not the fewest.
    {"single of three seats", 2, {0, -1, 12, 5, 9}, 1, 2, 3, {2, 3, 0, 26}, 1, "", 3},
};

// The blocked hand of a case, seat 2 having led and seat 3 closed, with the rules of the case.
void PreparaMano(const Caso& c) {
  Reparte({1, 2, 3, 4}, 7);
  SaltoLinea = QStringLiteral("\r\n");
  NumeroJugadores = 0;
  for (int p = 1; p <= 4; ++p) {
    EstadoDelJugador(p) = c.pips[p] >= 0 ? 1 : 2;
    if (c.pips[p] >= 0) ++NumeroJugadores;
    ControlDelJuego(p) = 2;
    NombresJugadores(p) = QStringLiteral("J%1").arg(p);
    // One tile held: its two faces make the seat's pips.
    HuecosMano(p) = FichasEnMano(p) = c.pips[p] >= 0 ? 1 : 0;
    Manos(p, 1, 1) = static_cast<vb::Integer>(c.pips[p] >= 0 ? c.pips[p] / 2 : 9);
    Manos(p, 1, 2) = static_cast<vb::Integer>(c.pips[p] >= 0 ? c.pips[p] - c.pips[p] / 2 : 9);
    Manos(p, 1, 3) = c.pips[p] >= 0 ? 0 : 9;
  }
  ModoDeJuego = static_cast<vb::Integer>(c.modo);
  GanadorSiHayEmpate = static_cast<vb::Integer>(c.empate);
  EnCasoDeEmpateSale = static_cast<vb::Integer>(c.sale);
  TurnoDeSalida = static_cast<vb::Integer>(c.turno);
  SistemaDeAnotacion = 2;
  PuntosQueSeSuman = 1;
  ParejaQueSeAnotaLosTantos = 1;
  TantosDeLaPartida = 100;
  SistemaDeReparto = 2;
  JugadorConNDobles = 1;
  PrimeraManoDeLaPartida = 1;
  FichasPorJugador = 7;
  NumeroMano = 2;
  // Seat 2 led; seat 3 closed with 5-1 and holds the turn.
  JugadorSalida = 2;
  JugadorEnTurno = 3;
  NumeroJugada = 2;
  Jugadas(1) = {};
  Jugadas(1).Jugador = 2;
  Jugadas(1).Lado = 1;
  Jugadas(1).ValorA = Jugadas(1).ValorB = 6;
  Jugadas(1).Doble = vb::True;
  Jugadas(2) = {};
  Jugadas(2).Jugador = 3;
  Jugadas(2).Lado = 1;
  Jugadas(2).ValorA = 5;
  Jugadas(2).ValorB = 1;
  Jugadas(2).NoDoble = vb::True;
}

class ManoCerrada : public EngineTest, public ::testing::WithParamInterface<Caso> {};

TEST_P(ManoCerrada, TheRulesNameTheWinnerAndTheNextLeader) {
  const Caso& c = GetParam();
  PreparaMano(c);

  QString cierre;
  bool finalDeJuego = false;
  Hooks.MuestraMensaje = [&](const QString& t, const QString& m, vb::Integer, vb::Integer, vb::Integer) {
    if (t == QStringLiteral("C i e r r e")) cierre = m;
    if (t == QStringLiteral("Final de este juego")) finalDeJuego = true;
    RespuestaMensaje = vb::True;
  };
  int final = -1;
  Hooks.GrabaPartida = [&](const QString&, vb::Boolean) { final = FinalMano; };
  // Kept for a session that ends without the exit: counted, before any box.
  ResumenMano guardado{};
  bool antesDeLasCajas = false;
  Hooks.GuardaPartidaEnCurso = [&](vb::Boolean conMano) {
    if (!conMano) return;
    guardado = ResumenesManos(2);
    antesDeLasCajas = cierre.isEmpty() && !finalDeJuego;
  };

  ASSERT_TRUE(FinDeMano(false)) << "the next hand is dealt";
  EXPECT_EQ(ResumenesManos(2), c.resumen);
  EXPECT_EQ(guardado, c.resumen);
  EXPECT_TRUE(antesDeLasCajas);
  EXPECT_EQ(final, c.final);
  const QString linea = QString::fromUtf8(c.linea);
  if (linea.isEmpty()) {
    EXPECT_FALSE(cierre.contains(QStringLiteral("EMPATE"))) << cierre.toStdString();
  } else {
    EXPECT_TRUE(cierre.endsWith(QStringLiteral("\r\n") + linea)) << cierre.toStdString();
  }
  if (c.modo == 2) EXPECT_FALSE(cierre.contains(QStringLiteral("pareja"))) << cierre.toStdString();
  EXPECT_EQ(finalDeJuego, c.resumen.Puntos != 0) << "nobody scores: no box of the points";
  EXPECT_EQ(NumeroMano, 3);
  EXPECT_EQ(JugadorSalida, c.siguiente);
}

INSTANTIATE_TEST_SUITE_P(Casos, ManoCerrada, ::testing::ValuesIn(kCasos), [](const auto& info) {
  std::string n;
  for (const char* p = info.param.nombre; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return n;
});

// A blocked hand where only seat 2's lead double was laid: seat 2 closed it,
// so every rule names a side for points it gives. The summary is the slot the
// header keeps, the box names the winner, and the totals credit that side.
struct CasoSalidaSola {
  const char* nombre;
  int modo;
  std::array<int, 5> pips;
  int empate;
  ResumenMano resumen;
  int final;
  const char* ganador;  // the last line of "Final de este juego"; "" for no box
};

void PrintTo(const CasoSalidaSola& c, std::ostream* os) { *os << c.nombre; }

const CasoSalidaSola kSalidasSolas[] = {
    {"single tie nobody scores", 2, kIndividualEmpatado, 1, {2, 0, 0, 0}, 2, ""},
    {"single tie, the leader", 2, kIndividualEmpatado, 2, {2, 2, 0, 31}, 1, "Ha ganado el juego J2"},
    {"single tie, the closer", 2, kIndividualEmpatado, 3, {2, 2, 0, 31}, 1, "Ha ganado el juego J2"},
    {"single tie, a file's rule of the pair that did not lead", 2, kIndividualEmpatado, 4, {2, 0, 0, 0}, 2, ""},
    {"single tie, a file's rule of the pair that did not close", 2, kIndividualEmpatado, 5, {2, 0, 0, 0}, 2, ""},
    {"two seats tie, the closer", 2, {0, -1, 12, -1, 12}, 3, {2, 2, 0, 24}, 1, "Ha ganado el juego J2"},
    {"single, the fewest pips win", 2, {0, 5, 12, 6, 9}, 3, {2, 1, 0, 32}, 3, "Ha ganado el juego J1"},
    {"pairs tie nobody scores", 1, kParejasEmpatadas, 1, {2, 0, 0, 0}, 2, ""},
    {"pairs tie, the leading pair", 1, kParejasEmpatadas, 2, {2, 2, 1, 28}, 1, "Habéis ganado el juego J2 y J4"},
    {"pairs tie, the closing pair", 1, kParejasEmpatadas, 3, {2, 2, 1, 28}, 1, "Habéis ganado el juego J2 y J4"},
    {"pairs tie, the pair that did not lead", 1, kParejasEmpatadas, 4, {2, 3, 2, 28}, 3,
     "Han ganado el juego J1 y J3"},
    {"pairs tie, the pair that did not close", 1, kParejasEmpatadas, 5, {2, 3, 2, 28}, 3,
     "Han ganado el juego J1 y J3"},
    // Pair 1 holds 14, pair 2 16: the closer is of the winning pair.
    {"pairs, the lower sum wins", 1, {0, 7, 10, 9, 4}, 1, {2, 2, 1, 30}, 1, "Habéis ganado el juego J2 y J4"},
};

class SalidaSola : public EngineTest, public ::testing::WithParamInterface<CasoSalidaSola> {};

TEST_P(SalidaSola, TheLeaderClosedItAndEveryPointGoesToASide) {
  const CasoSalidaSola& c = GetParam();
  PreparaMano({c.nombre, c.modo, c.pips, c.empate, 2, 3, {}, 0, "", 0});
  // Only the lead double lies on the line, and its seat keeps the turn.
  NumeroJugada = 1;
  Jugadas(2) = {};
  JugadorEnTurno = 2;
  QString final;
  Hooks.MuestraMensaje = [&](const QString& t, const QString& m, vb::Integer, vb::Integer, vb::Integer) {
    if (t == QStringLiteral("Final de este juego")) final = m;
  };
  int finalMano = -1;
  Hooks.GrabaPartida = [&](const QString&, vb::Boolean) { finalMano = FinalMano; };

  ASSERT_TRUE(FinDeMano(false));
  EXPECT_EQ(ResumenesManos(2), c.resumen);
  EXPECT_EQ(finalMano, c.final);
  const QString ganador = QString::fromUtf8(c.ganador);
  if (ganador.isEmpty()) {
    EXPECT_TRUE(final.isEmpty()) << final.toStdString();
  } else {
    EXPECT_EQ(final.toStdString(), (QStringLiteral("Puntos: %1\r\n").arg(c.resumen.Puntos) + ganador).toStdString());
  }
  const vb::Integer lado = c.modo == 1 ? c.resumen.ParejaGanadora : c.resumen.Ganador;
  for (vb::Integer s = 1; s <= 4; ++s) EXPECT_EQ(Tanteo(s), s == lado ? c.resumen.Puntos : 0) << s;
}

INSTANTIATE_TEST_SUITE_P(Casos, SalidaSola, ::testing::ValuesIn(kSalidasSolas), [](const auto& info) {
  std::string n;
  for (const char* p = info.param.nombre; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return n;
});

// The end of a blocked hand passed again (a take-up there) after Normas
// changed the tie rule, or the mode, at its "Continuar": the "C i e r r e"
// box words the result the hand was counted with, which its summary keeps.
struct CasoContado {
  const char* nombre;
  int caso;          // the case of kCasos the hand was counted under
  int modo, empate;  // ModoDeJuego and GanadorSiHayEmpate at the take-up
  const char* cuentas;  // how the box starts
};

void PrintTo(const CasoContado& c, std::ostream* os) { *os << c.nombre; }

const CasoContado kContados[] = {
    {"single nobody scores, now the leader's rule", 11, 2, 2, "J1:   5\r\n"},
    {"single nobody scores, now pairs", 11, 1, 1, "J1:   5\r\n"},
    {"single, the closer, now the leader's rule", 17, 2, 2, "J1:   5\r\n"},
    {"pairs, the closing pair, now the leading pair's rule", 7, 1, 2, "J2 y J4: 14\r\n"},
    {"pairs nobody scores, now the rule of the pair that did not lead", 0, 1, 4, "J2 y J4: 14\r\n"},
};

class ManoContada : public EngineTest, public ::testing::WithParamInterface<CasoContado> {};

TEST_P(ManoContada, ACountsBoxShownAgainWordsTheResultKept) {
  const CasoContado& k = GetParam();
  const Caso& c = kCasos[k.caso];
  PreparaMano(c);
  ResumenesManos(2) = c.resumen;
  // The hand's record holds the winner it was counted with, as a take-up reads it.
  GanadorMano = c.resumen.Ganador;
  ParejaGanadoraMano = c.resumen.ParejaGanadora;
  FinalMano = static_cast<vb::Integer>(c.final);
  ModoDeJuego = static_cast<vb::Integer>(k.modo);
  GanadorSiHayEmpate = static_cast<vb::Integer>(k.empate);
  QString cierre;
  Hooks.MuestraMensaje = [&](const QString& t, const QString& m, vb::Integer, vb::Integer, vb::Integer) {
    if (t == QStringLiteral("C i e r r e")) cierre = m;
  };
  // The match stops at the hand's "Continuar".
  Hooks.DibujaBotonContinuar = [](vb::Integer) { EsperaJugadorLocal = vb::True; };
  Hooks.ProcesaEventos = [] {
    PartidaEnCurso = vb::False;
    EsperaJugadorLocal = vb::False;
  };
  EXPECT_FALSE(FinDeMano(false, false, true));
  EXPECT_EQ(ResumenesManos(2), c.resumen);
  EXPECT_TRUE(cierre.startsWith(QString::fromUtf8(k.cuentas))) << cierre.toStdString();
  EXPECT_TRUE(cierre.endsWith(QStringLiteral("\r\n") + QString::fromUtf8(c.linea))) << cierre.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, ManoContada, ::testing::ValuesIn(kContados), [](const auto& info) {
  std::string n;
  for (const char* p = info.param.nombre; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return n;
});

}  // namespace
