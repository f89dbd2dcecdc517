// The personalisation dialog's rules that need no window: the seats network
// play allows, typed names, the Administrador's address and the private label.

#include <gtest/gtest.h>

#include <array>

#include "game_state.h"
#include "identidad_red.h"
#include "personal_reglas.h"
#include "settings.h"

namespace {

using Puestos = std::array<int, 4>;  // seats 1..4

// Fixture that resets the game state and the settings before each test, so seat values never carry
// over from an earlier test.
struct Red : ::testing::Test {
  void SetUp() override {
    ReiniciaEstado();
    ReiniciaAjustes();
  }
  // Writes seats 1..4 from zero-based arrays, so control[0] goes to seat 1.
  static void Pon(const Puestos& control, const Puestos& fichas) {
    for (int p = 1; p <= 4; ++p) {
      ControlDelJuego(p) = static_cast<vb::Integer>(control[p - 1]);
      FichasDelJugador(p) = static_cast<vb::Integer>(fichas[p - 1]);
    }
  }
  static Puestos Control() { return {ControlDelJuego(1), ControlDelJuego(2), ControlDelJuego(3), ControlDelJuego(4)}; }
  static Puestos Fichas() {
    return {FichasDelJugador(1), FichasDelJugador(2), FichasDelJugador(3), FichasDelJugador(4)};
  }
};

// With network on as Administrador, control {1,3,2,2} and tiles {2,1,2,1} are expected to become
// {2,3,2,1} and {1,1,1,2}; without network, or as a Cliente not yet accepted, only seat 2's value
// 3 turns to 2 and the tiles stay.
TEST_F(Red, CadaEstadoDeLaRedNormalizaLosPuestos) {
  // Control 1 hand, 2 computer, 3 remote; tiles 1 face down, 2 face up.
  const Puestos control{1, 3, 2, 2}, fichas{2, 1, 2, 1};
  struct Caso {
    const char* nombre;
    vb::Boolean red;
    vb::Integer modo;
    bool aceptada;
    Puestos control, fichas;
  };
  const Caso casos[] = {
      {"sin red", vb::False, 1, false, {1, 2, 2, 2}, fichas},
      {"sin red, aceptada de antes", vb::False, 2, true, {1, 2, 2, 2}, fichas},
      {"Administrador", vb::True, 1, false, {2, 3, 2, 1}, {1, 1, 1, 2}},
      {"Cliente sin aceptar", vb::True, 2, false, {1, 2, 2, 2}, fichas},
      {"Cliente aceptado", vb::True, 2, true, {2, 3, 2, 1}, {1, 1, 1, 2}},
  };
  for (const Caso& c : casos) {
    // Reloads the same starting seats for each case, so no case sees the previous case's result.
    Pon(control, fichas);
    JugarEnRed = c.red;
    ModoDeJuegoEnRed = c.modo;
    // The "aceptada de antes" case shows the accepted flag is expected to change nothing while
    // JugarEnRed is off.
    NormalizaPuestosRed(c.aceptada);
    EXPECT_EQ(Control(), c.control) << c.nombre;
    EXPECT_EQ(Fichas(), c.fichas) << c.nombre;
  }
}

TEST_F(Red, EncenderYApagarLaRedDejaLoNormalizado) {
  Pon({1, 1, 3, 2}, {2, 2, 2, 1});
  JugarEnRed = vb::True;
  ModoDeJuegoEnRed = 1;
  NormalizaPuestosRed(false);
  JugarEnRed = vb::False;
  // Normalizing again with the network off must leave no seat at 3, whatever the Administrador
  // pass left.
  NormalizaPuestosRed(false);
  EXPECT_EQ(Control(), (Puestos{2, 2, 2, 1}));  // the remote seat is back to the computer
  EXPECT_EQ(Fichas(), (Puestos{1, 1, 1, 2}));
}

TEST(Nombres, CadaPalabraEmpiezaConMayusculaYElCursorSeQueda) {
  struct Caso { const char* escrito; int cursor; const char* nombre; int cursorFinal; };
  // Leading blanks are dropped and the cursor moves back by their count (6 to 3); text is cut to 9
  // characters with the cursor held at 9; tab and control characters vanish (cursor 4 to 3); inner
  // double blanks stay.
  const Caso casos[] = {
      {"ana", 3, "Ana", 3},
      {"   ana", 6, "Ana", 3},
      {"ANA MARIA", 2, "Ana Maria", 2},
      {"ana  luz", 8, "Ana  Luz", 8},
      {"éL ñu", 1, "Él Ñu", 1},
      {"o'BRIEN", 7, "O'brien", 7},
      {"abcdefghijkl", 12, "Abcdefghi", 9},
      {"an\ta\x01", 4, "Ana", 3},
      {"", 0, "", 0},
      {"   ", 3, "", 0},
  };
  for (const Caso& c : casos) {
    const NombreEscrito n = CapitalizaNombre(QString::fromUtf8(c.escrito), c.cursor);
    EXPECT_EQ(n.texto, QString::fromUtf8(c.nombre)) << c.escrito;
    EXPECT_EQ(n.cursor, c.cursorFinal) << c.escrito;
  }
}

TEST(DireccionAdministrador, CuatroGruposDeHasta255) {
  struct Caso { const char* direccion; bool valida; };
  const Caso casos[] = {
      {"192.168.1.5", true},
      {"0.0.0.0", true},
      {"255.255.255.255", true},
      {"010.001.000.009", true},  // leading zeros: decimal, never octal
      {"192.168. 1 .5", true},    // blanks do not count
      {"1.2.3", false},
      {"1.2.3.256", false},
      {"1.2.3.4.5", false},
      {"1.2.3.x", false},
      {"1.2.3.4a", false},
      {"-1.2.3.4", false},
      {"+1.2.3.4", false},
      {"1.2.3.99999999999999999999", false},
      {"", false},
      {"...", false},
  };
  // An address counts as valid only when DireccionDecimal returns a non-empty string.
  for (const Caso& c : casos)
    EXPECT_EQ(!DireccionDecimal(QString::fromUtf8(c.direccion)).isEmpty(), c.valida) << c.direccion;
  EXPECT_EQ(SinBlancos(" 10 .0.0. 7 "), "10.0.0.7");
  // Leading zeros are stripped per group, so "08" reads as 8.
  EXPECT_EQ(DireccionDecimal("010.0.0.08"), "10.0.0.8");
}

// 172.15 and 172.32 check both edges of the 172.16 to 172.31 block; loopback is expected not to
// count as private.
TEST(DireccionLocal, BloquesPrivados) {
  const char* privadas[] = {"192.168.1.5", "10.0.0.7", "172.31.0.2", "172.16.0.1"};
  const char* publicas[] = {"172.15.0.2", "172.32.0.2", "127.0.0.1", "192.169.0.1", "8.8.8.8", "11.0.0.1"};
  for (const char* d : privadas) EXPECT_TRUE(EsIPPrivada(d)) << d;
  for (const char* d : publicas) EXPECT_FALSE(EsIPPrivada(d)) << d;
}

}  // namespace
