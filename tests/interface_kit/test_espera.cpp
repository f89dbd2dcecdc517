#include <gtest/gtest.h>

#include "espera.h"
#include "game_state.h"
#include "kit_pruebas.h"
#include "kit_state.h"
#include "settings.h"

namespace {

struct Caso {
  int velocidad;
  int ms;
  int dura;  // ms from the start to the reading that ends the wait
};

class EsperaPorVelocidad : public ::testing::TestWithParam<Caso> {};

// A wait of 10000 ms shows the factor to its four decimals: it ends at the
// first reading past 10000 x factor.
TEST_P(EsperaPorVelocidad, DuraLoQueDiceElFactor) {
  const Caso c = GetParam();
  ReiniciaEstado();
  Velocidad = static_cast<vb::Integer>(c.velocidad);
  RelojFalso reloj;
  const auto inicio = reloj.ahora;
  Espera(static_cast<vb::Integer>(c.ms));
  EXPECT_EQ(reloj.ahora - inicio, c.dura);
  EXPECT_EQ(BaseEspera, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Factores, EsperaPorVelocidad,
    ::testing::Values(Caso{0, 10000, 79999}, Caso{10, 10000, 58323}, Caso{20, 10000, 40963}, Caso{25, 10000, 33750},
                      Caso{30, 10000, 27441}, Caso{40, 10000, 17280}, Caso{50, 10000, 10001}, Caso{60, 10000, 7156},
                      Caso{70, 10000, 4649}, Caso{75, 10000, 3537}, Caso{80, 10000, 2531}, Caso{90, 10000, 895},
                      Caso{100, 10000, 1},
                      // fractional targets: 176.8 ms and 3999.9 ms end at the next whole reading
                      Caso{75, 500, 177}, Caso{0, 500, 4000}));

// At speed 100 the wait lasts until the clock passes its start, however
// long the clock stays on the same reading.
TEST(Espera, AVelocidad100TerminaAlPasarElReloj) {
  ReiniciaEstado();
  Velocidad = 100;
  int lecturas = 0;
  platform::setMsClockForTests([&] { return ++lecturas <= 4 ? 5000 : 5001; });
  platform::setSleepForTests([](int) {});
  Espera(2000);
  platform::setMsClockForTests({});
  platform::setSleepForTests({});
  EXPECT_EQ(lecturas, 5);
}

// A caller that set BaseEspera before drawing gets its wait counted from
// then; when the drawing took longer, one reading ends it. Either way the
// next wait counts from its own start.
TEST(Espera, CuentaDesdeBaseEspera) {
  ReiniciaEstado();
  Velocidad = 50;
  RelojFalso reloj(1000);
  BaseEspera = 1000;
  reloj.ahora = 1300;
  Espera(500);
  EXPECT_EQ(reloj.ahora, 1501);
  EXPECT_EQ(BaseEspera, 0);

  BaseEspera = reloj.ahora;
  reloj.ahora += 700;
  reloj.lecturas = 0;
  const auto antes = reloj.ahora;
  Espera(500);
  EXPECT_EQ(reloj.ahora, antes);
  EXPECT_EQ(reloj.lecturas, 1);

  Espera(500);
  EXPECT_EQ(reloj.ahora, antes + 501);
}

}  // namespace
