// The blocked-hand test after a play, and a play taken from another
// computer: a message for another play number is dropped and the wait goes
// on; a play whose face A does not meet its end goes to the other end.

#include <QString>

#include <gtest/gtest.h>

#include <vector>

#include "partida.h"
#include "records_state.h"
#include "reparto_state.h"
#include "table_setup.h"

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
    Hooks.AnalizaJugada = [] {
      // The local computer's own choice for the seat, never to be played.
      NumeroJugadasPosibles = 1;
      FichaEnJuegoA = 0;
      FichaEnJuegoB = 0;
      LadoEnJuego = 1;
    };
    Hooks.ProcesaEventos = [this] {
      ++vueltas;
      if (vueltas == 3) ColaRed += llega;
    };
    Hooks.RealizaJugada = [this] {
      hecha = {NumeroJugada, FichaEnJuegoA, FichaEnJuegoB, LadoEnJuego};
      PartidaEnCurso = vb::False;
    };
  }
  int vueltas = 0;
  QString llega;
  std::vector<int> hecha;
};

TEST_F(JugadaRemota, AnotherPlayNumberIsDroppedAndTheWaitGoesOn) {
  ExtremosCarro(1) = 3;
  ExtremosCarro(2) = 5;
  ColaRed = QStringLiteral("0602112");  // play 2: not the one awaited
  llega = QStringLiteral("0603532");
  JuegaPartida();
  EXPECT_EQ(hecha, (std::vector<int>{3, 5, 3, 2}));
  EXPECT_TRUE(ColaRed.isEmpty());
  EXPECT_GE(vueltas, 3);
}

TEST_F(JugadaRemota, APlayWhoseFaceDoesNotMeetItsEndGoesToTheOtherEnd) {
  ExtremosCarro(1) = 5;
  ExtremosCarro(2) = 3;
  ColaRed = QStringLiteral("0603532");
  JuegaPartida();
  EXPECT_EQ(hecha, (std::vector<int>{3, 5, 3, 1}));
}

}  // namespace
