#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game_state.h"
#include "kit_pruebas.h"
#include "settings.h"
#include "sonidos.h"

namespace {

using Notas = std::vector<std::string>;

struct Duracion {
  int id;
  int ms;
};

class SonidoQueEspera : public ::testing::TestWithParam<Duracion> {};

// Through the program's own output: on a machine with no audio device
// nothing is heard, yet the call lasts the sound's length.
TEST_P(SonidoQueEspera, DuraLoQueElSonido) {
  const Duracion s = GetParam();
  ReiniciaEstado();
  Sonido = vb::True;
  RelojFalso reloj;
  const auto inicio = reloj.ahora;
  ReproduceSonido(0, static_cast<vb::Integer>(s.id));
  EXPECT_EQ(reloj.ahora - inicio, s.ms);
}

INSTANTIATE_TEST_SUITE_P(Todos, SonidoQueEspera,
                         ::testing::Values(Duracion{1, 98}, Duracion{2, 153}, Duracion{3, 255}, Duracion{4, 145},
                                           Duracion{5, 116}, Duracion{6, 39}, Duracion{7, 48}, Duracion{9, 21},
                                           Duracion{11, 168}, Duracion{12, 460}, Duracion{14, 3743},
                                           Duracion{15, 2921}));

class ConSalidaEscucha : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstado();
    FijaSalidaAudio(std::make_unique<SalidaEscucha>(notas));
  }
  void TearDown() override { FijaSalidaAudio(nullptr); }
  Notas notas;
};

// Each sound stops the one playing first; mode 1 returns at once.
TEST_F(ConSalidaEscucha, UnSonidoNuevoCortaElAnterior) {
  Sonido = vb::True;
  RelojFalso reloj;
  const auto inicio = reloj.ahora;
  ReproduceSonido(1, SonidoPartidaGanada);
  EXPECT_EQ(reloj.ahora, inicio);
  ReproduceSonido(0, SonidoBoton);
  EXPECT_EQ(reloj.ahora - inicio, 21);
  ReproduceSonido(0, 8);  // no such sound: the one playing still stops
  EXPECT_EQ(notas, (Notas{"stop", "play 14", "stop", "play 9", "stop"}));
  EXPECT_EQ(reloj.ahora - inicio, 21);
}

// With Sonido off a call neither starts nor stops anything, so a sound
// started before goes on to its end, and it takes no time.
TEST_F(ConSalidaEscucha, SinSonidoNiSuenaNiCorta) {
  Sonido = vb::True;
  ReproduceSonido(1, SonidoPartidaGanada);
  Sonido = vb::False;
  RelojFalso reloj;
  const auto inicio = reloj.ahora;
  ReproduceSonido(0, SonidoNuevaMano);
  ReproduceSonido(1, SonidoBoton);
  EXPECT_EQ(reloj.ahora, inicio);
  EXPECT_EQ(notas, (Notas{"stop", "play 14"}));
}

}  // namespace
