// How long a tile takes to cross the table at the nominal speed (Velocidad 50),
// on the real clock, with the window shown and every step repainted. A flight
// is 30 + 90 ms of pauses before it sets off plus one 12 ms step per 12 px of
// its longer axis (20 px with the recorder on); each pause lasts until the
// millisecond clock has passed its end. Sound is off, so no sound is waited for.

#include <QApplication>

#include <benchmark/benchmark.h>

#include "animacion_state.h"
#include "animaciones.h"
#include "carro.h"
#include "dibujo_carro.h"
#include "dibujo_manos.h"
#include "dispone_mesa.h"
#include "disposicion_manos.h"
#include "events.h"
#include "fonts.h"
#include "game_state.h"
#include "mesa.h"
#include "plays.h"
#include "primitivas.h"
#include "settings.h"
#include "table_state.h"
#include "tapiz_mesa.h"
#include "textos.h"
#include "tiles.h"

namespace {

void PreparaMesa() {
  ReiniciaEstado();
  InicializaTextos();
  Velocidad = 50;
  Sonido = vb::False;
  TipoDeDiseno = 2;
  VentanaMesa& mesa = Mesa();
  DisponeMesaEnPantalla();
  DibujaTapizMesa();
  mesa.show();
  for (int i = 0; i < 10; ++i) platform::waitForEvents(5);
}

// 300 px across and 100 down: 25 steps of 12 px, or 15 of 20 with the recorder on.
void BM_Vuelo(benchmark::State& state) {
  PreparaMesa();
  GrabadoraEncendida = vb::toBool(state.range(0) != 0);
  DibujaFichaPequena(Pic_Mover->surface(), 6, 4, 0, 0, 1, vb::False);
  for (auto _ : state) {
    MovimientoDesdeX = 100, MovimientoDesdeY = 150;
    MovimientoHastaX = 400, MovimientoHastaY = 250;
    MueveFicha(0, 0);
    Mesa().Ima_Mover.setVisible(false);
  }
  state.counters["nominal_ms"] = state.range(0) != 0 ? 120 + 15 * 12 : 120 + 25 * 12;
}
BENCHMARK(BM_Vuelo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

// A whole forward play of a lead from seat 4's hand: the flight, the hand
// redrawn under it and the line redrawn on landing.
void BM_JugadaAdelante(benchmark::State& state) {
  PreparaMesa();
  for (auto _ : state) {
    state.PauseTiming();
    AsignaParejas();
    IncrementoTurno = 1;
    NumeroJugadores = 4;
    for (int p = 1; p <= 4; ++p) {
      EstadoDelJugador(p) = 1;
      FichasDelJugador(p) = p == 4 ? 2 : 1;
      HuecosMano(p) = FichasEnMano(p) = 7;
      for (int h = 1; h <= 7; ++h) {
        const auto t = static_cast<vb::Integer>((p - 1) * 7 + h);
        Manos(p, h, 1) = HallaCaraMayor(t);
        Manos(p, h, 2) = HallaCaraMenor(t);
        Manos(p, h, 3) = 0;
      }
    }
    CreaListasJugadas(kMargenJugadas);
    ManoEnCurso = PartidaEnCurso = vb::True;
    ExtremosCarro(1) = ExtremosCarro(2) = 9;
    FichasRama.fill(0);
    CalculaDisposicionManos();
    for (vb::Integer p = 1; p <= 4; ++p) DibujaMano(p);
    DibujaFichasMesa(0);
    NumeroJugada = 1;
    JugadorEnTurno = 4;
    FichaEnJuegoA = Manos(4, 4, 1);
    FichaEnJuegoB = Manos(4, 4, 2);
    LadoEnJuego = 1;
    ExtremosCarro(2) = FichaEnJuegoA;
    RegistraJugada();
    CalculaPosicionesCarro(1);
    AplicaJugada(1);
    state.ResumeTiming();
    AnimaJugadaAdelante();
  }
}
BENCHMARK(BM_JugadaAdelante)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

}  // namespace
