// One analysis of a turn in the middle of a hand: the knowledge reset, the
// candidate list, the steps of every candidate and the choice, over a set of
// positions from seven tiles down to the endgame; and whole hands played
// without a window.

#include <benchmark/benchmark.h>

#include "analisis_state.h"
#include "analysis_hooks.h"
#include "corredor.h"
#include "escribe_antecedentes.h"
#include "firma_fijada.h"
#include "decision.h"
#include "final_mano.h"
#include "game_state.h"
#include "knowledge.h"
#include "palos_salida.h"
#include "poseedor.h"
#include "redacta_analisis.h"
#include "texto_analisis.h"
#include "player_hooks.h"
#include "player_state.h"
#include "tiles.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Posicion {
  int jugada, nivel;
  std::vector<std::pair<int, int>> mano;
  int e1, e2;
};

const std::vector<Posicion> kPosiciones = {
    {5, 50, {{6, 4}, {4, 1}, {5, 3}, {3, 0}, {2, 2}, {6, 1}, {4, 4}}, 4, 3},
    {6, 50, {{6, 5}, {5, 0}, {3, 1}, {5, 5}, {2, 0}, {6, 6}}, 5, 6},
    {7, 80, {{1, 0}, {4, 2}, {6, 2}, {2, 1}, {3, 3}, {5, 2}}, 2, 1},
    {9, 80, {{6, 3}, {3, 2}, {4, 0}, {5, 4}, {1, 1}}, 3, 4},
    {11, 100, {{5, 1}, {6, 0}, {0, 0}, {4, 3}}, 0, 5},
    {13, 100, {{2, 0}, {6, 2}, {3, 0}}, 2, 0},
    {15, 100, {{4, 1}, {1, 1}}, 1, 4},
    {16, 60, {{6, 1}, {5, 1}}, 1, 6},
};

void Mesa() {
  ReiniciaEstado();
  ReiniciaHooksJugador();
  AsignaParejas();
  IncrementoTurno = 1;
  ModoDeJuego = 1;
  NumeroJugadores = 4;
  for (int s = 1; s <= 4; ++s) {
    EstadoDelJugador(s) = 1;
    ControlDelJuego(s) = 2;
    CaracterDelJugador(s) = 2;
  }
  CreaListasJugadas(kMargenJugadas);
  Jugadas(1).Jugador = 1;
  JugadorEnTurno = 4;
}

// Puts one position on the table set up by Mesa: the hand of seat 4, the ends, the play and the level.
void Pon(const Posicion& p) {
  const auto fichas = static_cast<vb::Integer>(p.mano.size());
  for (int s = 1; s <= 4; ++s) {
    NivelDelJuego(s) = static_cast<vb::Integer>(p.nivel);
    FichasEnMano(s) = HuecosMano(s) = fichas;
  }
  NumeroJugada = static_cast<vb::Integer>(p.jugada);
  int h = 0;
  for (const auto& [a, b] : p.mano) {
    ++h;
    Manos(4, h, 1) = static_cast<vb::Integer>(a);
    Manos(4, h, 2) = static_cast<vb::Integer>(b);
    Manos(4, h, 3) = 0;
  }
  ExtremosCarro(1) = static_cast<vb::Integer>(p.e1);
  ExtremosCarro(2) = static_cast<vb::Integer>(p.e2);
}

// One pass over every position: one analysis each.
void BM_AnalizaJugada(benchmark::State& state) {
  Mesa();
  for (auto _ : state) {
    for (const auto& p : kPosiciones) {
      Pon(p);
      AnalizaJugada();
      benchmark::DoNotOptimize(JugadaElegida);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(kPosiciones.size()));
}
BENCHMARK(BM_AnalizaJugada);

// Each position on its own, with its number of candidates.
void BM_AnalizaJugadaPorPosicion(benchmark::State& state) {
  Mesa();
  Pon(kPosiciones[static_cast<std::size_t>(state.range(0))]);
  for (auto _ : state) {
    AnalizaJugada();
    benchmark::DoNotOptimize(JugadaElegida);
  }
  state.counters["candidatos"] = NumeroJugadasPosibles;
}
BENCHMARK(BM_AnalizaJugadaPorPosicion)->DenseRange(0, static_cast<int>(kPosiciones.size()) - 1);

// Late in a hand, every seat's tiles known to the table: the endgame search runs.
struct Final {
  int jugada, nivel, turno, salida, e1, e2;
  std::array<std::vector<std::pair<int, int>>, 4> manos;  // seats 1..4
};

const std::vector<Final> kFinales = {
    {13, 100, 4, 1, 4, 2,
     {{{{6, 6}, {3, 1}, {5, 0}, {2, 1}}, {{4, 4}, {6, 2}, {3, 0}, {5, 5}}, {{1, 1}, {6, 5}, {4, 0}, {3, 3}},
       {{6, 4}, {4, 1}, {5, 3}, {2, 2}}}}},
    {17, 100, 4, 2, 3, 5,
     {{{{6, 6}, {4, 1}, {2, 0}}, {{5, 5}, {4, 4}, {3, 2}}, {{6, 3}, {1, 1}, {2, 2}}, {{5, 1}, {3, 3}, {6, 0}}}}},
    // The slowest searches that tools/banco_fuerza met over 10,000 hands.
    {14, 100, 1, 4, 1, 4,
     {{{{1, 1}, {5, 4}, {6, 0}, {5, 1}}, {{6, 1}, {1, 2}, {4, 0}, {5, 0}}, {{3, 0}, {4, 1}, {2, 0}, {1, 0}},
       {{0, 0}, {2, 2}, {5, 2}, {3, 2}}}}},
    {13, 100, 4, 4, 3, 1,
     {{{{2, 2}, {2, 3}, {3, 1}, {4, 2}, {0, 4}}, {{5, 1}, {2, 0}, {1, 0}, {1, 1}, {5, 4}},
       {{4, 4}, {6, 0}, {4, 6}, {2, 6}, {5, 2}, {0, 5}}, {{0, 0}, {1, 2}, {1, 6}, {3, 0}}}}},
    {13, 100, 4, 4, 6, 2,
     {{{{4, 3}, {2, 2}, {3, 2}, {0, 3}, {0, 2}, {4, 2}}, {{5, 1}, {3, 5}, {1, 0}, {4, 4}, {4, 0}},
       {{1, 1}, {4, 5}, {5, 5}, {2, 5}}, {{3, 3}, {1, 2}, {1, 3}, {6, 3}}}}},
};

void PonFinal(const Final& f) {
  NumeroJugada = static_cast<vb::Integer>(f.jugada);
  JugadorEnTurno = static_cast<vb::Integer>(f.turno);
  JugadorSalida = static_cast<vb::Integer>(f.salida);
  for (int s = 1; s <= 4; ++s) {
    NivelDelJuego(s) = static_cast<vb::Integer>(f.nivel);
    const auto& mano = f.manos[static_cast<std::size_t>(s - 1)];
    FichasEnMano(s) = HuecosMano(s) = static_cast<vb::Integer>(mano.size());
    int h = 0;
    for (const auto& [a, b] : mano) {
      ++h;
      Manos(s, h, 1) = static_cast<vb::Integer>(a);
      Manos(s, h, 2) = static_cast<vb::Integer>(b);
      Manos(s, h, 3) = 0;
    }
  }
  ExtremosCarro(1) = static_cast<vb::Integer>(f.e1);
  ExtremosCarro(2) = static_cast<vb::Integer>(f.e2);
}

// The whole analysis of a late position, the endgame search included.
void BM_AnalizaJugadaFinal(benchmark::State& state) {
  Mesa();
  PonFinal(kFinales[static_cast<std::size_t>(state.range(0))]);
  for (auto _ : state) {
    AnalizaJugada();
    benchmark::DoNotOptimize(JugadaElegida);
  }
  state.counters["candidatos"] = NumeroJugadasPosibles;
  state.counters["busqueda"] = JugadaPorSimulacion != 0;
}
BENCHMARK(BM_AnalizaJugadaFinal)->DenseRange(0, static_cast<int>(kFinales.size()) - 1);

// The endgame search alone on the same positions.
void BM_SimulaFinalMano(benchmark::State& state) {
  Mesa();
  PonFinal(kFinales[static_cast<std::size_t>(state.range(0))]);
  for (auto _ : state) {
    SimulaFinalMano();
    benchmark::DoNotOptimize(TotalFinales);
  }
  state.counters["finales"] = TotalFinales;
}
BENCHMARK(BM_SimulaFinalMano)->DenseRange(0, static_cast<int>(kFinales.size()) - 1)->Unit(benchmark::kMicrosecond);

// The same late positions analysed for a seat played by hand: the
// antecedents, one paragraph per candidate and the conclusions written too.
void BM_AnalisisConTexto(benchmark::State& state) {
  Mesa();
  PonFinal(kFinales[static_cast<std::size_t>(state.range(0))]);
  ReiniciaHooksAnalisis();
  HooksAnalisis.ValorSeccionAnalisis = [](int) { return 1; };
  HooksJugador.PuedeAconsejar = PuedeAconsejar;
  HooksJugador.RedactaAnalisis = RedactaAnalisis;
  HooksJugador.EscribeAntecedentes = EscribeAntecedentes;
  HooksJugador.AnadeTextoAna = [](const QString& t) { AnadeTextoAna(t); };
  ControlDelJuego(JugadorEnTurno) = 1;
  for (auto _ : state) {
    AnalizaJugada();
    benchmark::DoNotOptimize(TextoAnalisis.size());
  }
  state.counters["caracteres"] = static_cast<double>(TextoAnalisis.size());
  ReiniciaHooksAnalisis();
}
BENCHMARK(BM_AnalisisConTexto)->DenseRange(0, static_cast<int>(kFinales.size()) - 1);

}  // namespace

// Whole hands between four computer seats at level 100, without a window.
void BM_ManosSinVentana(benchmark::State& state) {
  OpcionesCorredor o;
  o.Manos = 200;
  int manos = 0;
  for (auto _ : state) manos += JuegaManosSinVentana(o).Manos;
  state.counters["manos_por_segundo"] = benchmark::Counter(manos, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ManosSinVentana)->Unit(benchmark::kMillisecond);

// The processor time of one deciding analysis early, midway and late in a
// hand, over whole hands at level 100: the three should stay close, the
// situation of a late play costing no more to bring up than an early one.
void BM_AnalisisPorTramo(benchmark::State& state) {
  constexpr std::array<int, 4> kLimites = {2, 9, 17, 29};  // plays 2-8, 9-16, 17-28
  std::array<std::int64_t, 3> nanos{};
  std::array<std::int64_t, 3> cuantos{};
  OpcionesCorredor o;
  o.Manos = 100;
  o.TiempoAnalisis = [&](std::int64_t n) {
    for (std::size_t k = 0; k < nanos.size(); ++k)
      if (NumeroJugada >= kLimites[k] && NumeroJugada < kLimites[k + 1]) {
        nanos[k] += n;
        ++cuantos[k];
      }
  };
  for (auto _ : state) JuegaManosSinVentana(o);
  const char* nombres[] = {"ns_jugadas_2_8", "ns_jugadas_9_16", "ns_jugadas_17_28"};
  for (std::size_t k = 0; k < nanos.size(); ++k)
    state.counters[nombres[k]] = cuantos[k] == 0 ? 0.0 : static_cast<double>(nanos[k]) / static_cast<double>(cuantos[k]);
}
BENCHMARK(BM_AnalisisPorTramo)->Unit(benchmark::kMillisecond);

// The processor time of the situation alone (the replay of every earlier
// play), rebuilt at each deciding analysis of whole hands and timed over a
// few rebuilds, by play number: the part of an analysis that grows with it.
void BM_SituacionPorJugada(benchmark::State& state) {
  constexpr int kRepeticiones = 8;
  std::array<std::int64_t, 29> nanos{};
  std::array<std::int64_t, 29> cuantos{};
  OpcionesCorredor o;
  o.Manos = 100;
  o.AlAnalizar = [&] {
    const std::int64_t inicio = NanosegundosDeCalculo();
    for (int k = 0; k < kRepeticiones; ++k) AnalizaSituacion();
    const auto j = static_cast<std::size_t>(std::clamp<int>(NumeroJugada, 0, 28));
    nanos[j] += NanosegundosDeCalculo() - inicio;
    cuantos[j] += kRepeticiones;
  };
  for (auto _ : state) JuegaManosSinVentana(o);
  for (std::size_t j = 2; j < nanos.size(); j += 4)
    if (cuantos[j] > 0)
      state.counters["ns_jugada_" + std::to_string(j)] = static_cast<double>(nanos[j]) / static_cast<double>(cuantos[j]);
}
BENCHMARK(BM_SituacionPorJugada)->Unit(benchmark::kMillisecond);

// The optimised build must play the pinned hands as the tests do before its times mean anything.
int main(int argc, char** argv) {
  const std::uint64_t firma = JuegaManosSinVentana(prueba::OpcionesFirmaFijada()).Firma;
  if (firma != prueba::kFirmaFijada) {
    std::fprintf(stderr, "bench_player: the pinned hands play %016llx here, %016llx in the tests\n",
                 static_cast<unsigned long long>(firma), static_cast<unsigned long long>(prueba::kFirmaFijada));
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
