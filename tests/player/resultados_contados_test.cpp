// Every result the game counts, over many hands between computer seats under
// every rule that decides a hand's result (mode and seats, tiles and the
// boneyard, who leads, the tie rule, the points, the scoring): a hand that
// gives points names the side they go to, and the check that keeps a result
// on a take-up accepts it.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "clock.h"
#include "corredor.h"
#include "game_state.h"
#include "resultado_mano.h"
#include "settings.h"
#include "totals.h"

namespace {

// The first match's first deal: between seats 2 and 4 with 14 tiles in a
// boneyard nobody draws, seat 2 leads the 6-6 and nobody else holds a six,
// 37 pips each. A corner a few in a hundred thousand hands meet.
constexpr std::uint32_t kSemillaSalidaSola = 222;

// A small generator of its own, so that the rules drawn stay apart from the deal's.
struct Dado {
  std::uint32_t estado;
  int Entre(int desde, int hasta) {
    estado = estado * 1664525u + 1013904223u;
    return desde + static_cast<int>((estado >> 8) % static_cast<std::uint32_t>(hasta - desde + 1));
  }
};

// The rules of match k (from 1) over the runner's: one value of each, drawn.
void ReglasDeLaPartida(int k) {
  if (k == 1) {
    ModoDeJuego = 2;
    EstadoDelJugador(1) = EstadoDelJugador(3) = 2;
    RemanentesEnMonton = 14;
    GanadorSiHayEmpate = 3;
    SistemaDeAnotacion = 2;
    return;
  }
  Dado d{static_cast<std::uint32_t>(7919 * k)};
  const int jugadores = d.Entre(0, 3) == 0 ? 4 : d.Entre(2, 4);
  ModoDeJuego = jugadores == 4 && d.Entre(0, 2) != 0 ? 1 : 2;
  // Seat 4 always takes part; which others do is drawn.
  for (int fuera = 4 - jugadores; fuera > 0;) {
    const int p = d.Entre(1, 3);
    if (EstadoDelJugador(p) == 1) EstadoDelJugador(p) = 2, --fuera;
  }
  FichasPorJugador = static_cast<vb::Integer>(d.Entre(7, 28 / jugadores));
  const int monton = 28 - jugadores * FichasPorJugador;
  // Often a boneyard nobody draws from, or only part of it.
  RemanentesEnMonton = static_cast<vb::Integer>(d.Entre(0, 1) == 0 ? monton : d.Entre(0, monton));
  SentidoDelJuego = static_cast<vb::Integer>(d.Entre(1, 2));
  IncrementoTurno = SentidoDelJuego == 1 ? 1 : -1;
  // Any tiles a seat: two seats holding all 28 keep what no new deal could spare them.
  JugadorConNDobles = static_cast<vb::Integer>(d.Entre(1, 4));
  PrimeraManoDeLaPartida = static_cast<vb::Integer>(d.Entre(1, 3));
  // The pairs' options too in "Individual", as an older file may hold them.
  TurnoDeSalida = static_cast<vb::Integer>(d.Entre(1, 5));
  GanadorSiHayEmpate = static_cast<vb::Integer>(d.Entre(1, 5));
  EnCasoDeEmpateSale = static_cast<vb::Integer>(d.Entre(1, 2));
  PuntosQueSeSuman = static_cast<vb::Integer>(d.Entre(1, 2));
  ParejaQueSeAnotaLosTantos = static_cast<vb::Integer>(d.Entre(1, 2));
  SistemaDeAnotacion = static_cast<vb::Integer>(d.Entre(1, 2));
  // A few hands a match.
  TantosDeLaPartida = static_cast<vb::Integer>(SistemaDeAnotacion == 1 ? d.Entre(2, 6) * 5 : d.Entre(10, 40) * 5);
  for (int p = 1; p <= 4; ++p) NivelDelJuego(p) = static_cast<vb::Integer>(d.Entre(0, 1) * 100);
}

std::string Describe() {
  const ResumenMano& r = ResumenesManos(NumeroMano);
  return "mode " + std::to_string(ModoDeJuego) + ", seats " + std::to_string(NumeroJugadores) + ", tiles " +
         std::to_string(FichasPorJugador) + "/" + std::to_string(RemanentesEnMonton) + ", tie rule " +
         std::to_string(GanadorSiHayEmpate) + ", points " + std::to_string(PuntosQueSeSuman) + "/" +
         std::to_string(ParejaQueSeAnotaLosTantos) + ", plays " + std::to_string(NumeroJugada) + ": result " +
         std::to_string(r.Salida) + std::to_string(r.ParejaGanadora) + std::to_string(r.Ganador) + " " +
         std::to_string(r.Puntos);
}

TEST(ResultadosContados, EveryCountedResultNamesItsSideAndTheCheckKeepsIt) {
  OpcionesCorredor o;
  o.Manos = 3000;
  int partida = 0;
  o.Reglas = [&partida] { ReglasDeLaPartida(++partida); };
  o.Siembra = [&partida] {
    if (partida == 1 && NumeroMano == 1) platform::seedRandom(kSemillaSalidaSola);
  };
  std::set<std::string> faltas;
  bool salidaSola = false;
  o.AlTerminarMano = [&] {
    const ResumenMano& r = ResumenesManos(NumeroMano);
    if (r.Puntos != 0 && LeeResultado(r).Anotado == 0) faltas.insert("points for no side: " + Describe());
    if (!ResultadoDeAcuerdoConLaMano(r)) faltas.insert("refused on a take-up: " + Describe());
    if (partida == 1 && NumeroMano == 1) salidaSola = NumeroJugada == 1 && PuntosJugador(2) == PuntosJugador(4);
  };
  EXPECT_EQ(JuegaManosSinVentana(o).Manos, o.Manos);
  EXPECT_TRUE(salidaSola) << "the first hand is no longer the lead 6-6 alone with level counts: find another seed";
  for (const std::string& f : faltas) ADD_FAILURE() << f;
  ReiniciaEstado();
}

}  // namespace
