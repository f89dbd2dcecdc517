// The headless runner: one seed and one set of settings give one signature;
// another seed, level or character gives another.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "corredor.h"
#include "criterios.h"
#include "firma_fijada.h"
#include "game_state.h"

namespace {

ResultadoCorredor Corre(std::uint32_t semilla, vb::Integer nivel = 100, vb::Integer caracter = 2) {
  OpcionesCorredor o;
  o.Semilla = semilla;
  o.Manos = 12;
  for (int p = 1; p <= 4; ++p) {
    o.Niveles[p] = nivel;
    o.Caracteres[p] = caracter;
  }
  return JuegaManosSinVentana(o);
}

TEST(Corredor, TheSameSeedPlaysTheSameHandsAndAnotherSeedOthers) {
  const ResultadoCorredor a = Corre(5), b = Corre(5), c = Corre(6);
  EXPECT_EQ(a.Manos, 12);
  EXPECT_GE(a.Partidas, 1);
  EXPECT_GT(a.Jugadas, 12 * 20);
  EXPECT_EQ(a.Firma, b.Firma);
  EXPECT_EQ(a.Jugadas, b.Jugadas);
  EXPECT_NE(a.Firma, c.Firma);
}

TEST(Corredor, EveryHandEndsWithNoTileLeftOrBlockedAndAlwaysOnLegalPlays) {
  OpcionesCorredor o;
  o.Semilla = 9;
  o.Manos = 8;
  int manos = 0;
  o.AlTerminarMano = [&] {
    ++manos;
    // Each laid tile met the end it was laid on, and no tile was laid twice.
    bool puesta[7][7] = {};
    vb::Integer extremos[3] = {0, 0, 0};
    for (int j = 1; j <= NumeroJugada; ++j) {
      const Jugada& r = Jugadas(j);
      if (r.Lado != 1 && r.Lado != 2) continue;
      const int a = std::min(r.ValorA, r.ValorB), b = std::max(r.ValorA, r.ValorB);
      EXPECT_FALSE(puesta[a][b]) << "play " << j;
      puesta[a][b] = true;
      if (j == 1) {
        extremos[1] = r.ValorB;
        extremos[2] = r.ValorA;
        continue;
      }
      EXPECT_EQ(r.ValorA, extremos[r.Lado]) << "play " << j;
      extremos[r.Lado] = r.ValorB;
    }
    EXPECT_EQ(ResumenesManos(NumeroMano).Salida, JugadorSalida);
  };
  const ResultadoCorredor r = JuegaManosSinVentana(o);
  EXPECT_EQ(manos, 8);
  EXPECT_EQ(r.Manos, 8);
}

// Seats of different levels and characters, in both modes, play whole hands
// weighing every play from the second on; the same seed plays the same
// candidates, criteria and choices twice.
TEST(Corredor, MixedSeatsWeighEveryPlayAndASeedPlaysAlikeTwice) {
  for (const vb::Integer modo : {1, 2}) {
    SCOPED_TRACE(modo);
    OpcionesCorredor o;
    o.Semilla = 21;
    o.Manos = 6;
    o.Niveles = {0, 0, 50, 100, 85};
    o.Caracteres = {0, 1, 3, 2, 3};
    o.Reglas = [modo] { ModoDeJuego = modo; };
    std::vector<std::vector<int>> vistas[2];
    for (auto& v : vistas) {
      o.AlAnalizar = [&v] {
        std::vector<int> a = {NumeroJugada, JugadorEnTurno, JugadaElegida};
        for (int c = 1; c <= NumeroJugadasPosibles; ++c)
          for (int k = 0; k <= 240; ++k) a.push_back(CriteriosJugada(c, k));
        v.push_back(std::move(a));
      };
      JuegaManosSinVentana(o);
    }
    EXPECT_EQ(vistas[0], vistas[1]);
    // Each of plays 2 to 4 was weighed by its own steps, and hands went on past them.
    std::set<int> pesadas;
    int masAlla = 0;
    for (const auto& a : vistas[0]) {
      if (a[0] > 4) ++masAlla;
      for (std::size_t i = 3; i < a.size(); ++i) {
        const int k = static_cast<int>((i - 3) % 241);
        if (a[i] != 0 && k >= crit::PaloLibreLargo && k <= crit::SalidorRepiteSalida) pesadas.insert(a[0]);
      }
    }
    EXPECT_EQ(pesadas, (std::set<int>{2, 3, 4}));
    EXPECT_GT(masAlla, 6 * 10);
  }
}

// Seats 1 and 3 play their last candidate as a click on it would, seats 2
// and 4 keep the computer's choice: each play record holds the play made.
TEST(Corredor, AnOutsidePlayReplacesTheComputersChoice) {
  struct Hecha {
    int jugada, jugador, a, b, lado;
    bool libre;  // equal ends, or a tile for both: the rules may settle the end
  };
  std::vector<Hecha> hechas;
  int comprobadas = 0, cambiadas = 0;
  OpcionesCorredor o;
  o.Semilla = 4;
  o.Manos = 4;
  o.JugadaExterna = [&]() -> vb::Integer {
    const bool externa = JugadorEnTurno == 1 || JugadorEnTurno == 3;
    const int c = externa ? NumeroJugadasPosibles : JugadaElegida;
    if (c < 1) return 0;
    const int a = JugadasPosibles(c, 1), b = JugadasPosibles(c, 2);
    if (externa && c != JugadaElegida) ++cambiadas;
    const int e1 = ExtremosCarro(1), e2 = ExtremosCarro(2);
    hechas.push_back({NumeroJugada, JugadorEnTurno, a, b, a == e1 ? 1 : 2,
                      e1 == e2 || (a == e1 && b == e2) || (a == e2 && b == e1)});
    return externa ? static_cast<vb::Integer>(c) : vb::Integer{0};
  };
  o.AlTerminarMano = [&] {
    for (const Hecha& h : hechas) {
      if (h.jugada > NumeroJugada) continue;
      const Jugada& r = Jugadas(h.jugada);
      SCOPED_TRACE(h.jugada);
      EXPECT_EQ(r.Jugador, h.jugador);
      EXPECT_EQ(std::min(r.ValorA, r.ValorB), std::min(h.a, h.b));
      EXPECT_EQ(std::max(r.ValorA, r.ValorB), std::max(h.a, h.b));
      if (!h.libre) {
        EXPECT_EQ(r.ValorA, h.a);
        EXPECT_EQ(r.Lado, h.lado);
      }
      ++comprobadas;
    }
    hechas.clear();
  };
  JuegaManosSinVentana(o);
  EXPECT_GT(comprobadas, 4 * 10);
  EXPECT_GT(cambiadas, 4);
}

// The optimised build checks the same value before it measures anything.
TEST(Corredor, TheFixedHandsPlayAsPinned) {
  EXPECT_EQ(JuegaManosSinVentana(prueba::OpcionesFirmaFijada()).Firma, prueba::kFirmaFijada);
}

// The situation a seat rebuilds reasons differently above levels 80, 85, 90
// and 95 and by character; seats of mixed levels and characters play as
// pinned, so a faster rebuild that read any value stale would show here.
TEST(Corredor, MixedLevelsAndCharactersPlayAsPinned) {
  struct Caso {
    std::array<vb::Integer, 5> niveles, caracteres;
    std::uint64_t firma;
  };
  const Caso casos[] = {
      {{0, 50, 60, 85, 95}, {0, 1, 2, 3, 1}, 0x0ddca2c655b497c9ull},
      {{0, 81, 83, 86, 91}, {0, 3, 3, 1, 2}, 0xacbda539d0b40432ull},
      {{0, 96, 92, 100, 88}, {0, 1, 1, 3, 3}, 0xb1817e69ee66d2e1ull},
      {{0, 100, 0, 100, 20}, {0, 2, 1, 2, 3}, 0xe50a6778942c26a9ull},
  };
  for (const Caso& c : casos) {
    OpcionesCorredor o;
    o.Semilla = 3;
    o.Manos = 40;
    o.Niveles = c.niveles;
    o.Caracteres = c.caracteres;
    EXPECT_EQ(JuegaManosSinVentana(o).Firma, c.firma) << "levels " << c.niveles[1] << "," << c.niveles[2] << ","
                                                     << c.niveles[3] << "," << c.niveles[4];
  }
}

}  // namespace
