// Hands per second of whole matches between four computer seats at full
// speed (Velocidad 100) on the real table window, drawing off-screen, with
// sound off and the match saved after every hand as the program does. The
// message boxes are answered at once and the end-of-hand wait by a key.

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "clock.h"
#include "conexiones.h"
#include "dispone_mesa.h"
#include "drawing_state.h"
#include "events.h"
#include "fonts.h"
#include "game_state.h"
#include "hooks.h"
#include "kit_state.h"
#include "match_files.h"
#include "mesa.h"
#include "partida.h"
#include "reasoning.h"
#include "reglas_partida.h"
#include "records_state.h"
#include "reparto.h"
#include "settings.h"
#include "tapiz_mesa.h"
#include "textos.h"
#include "tiles.h"

namespace {

constexpr int kManos = 1000;

void BM_Manos(benchmark::State& state) {
  QTemporaryDir dir;
  InicializaTextos();
  VentanaMesa& mesa = Mesa();
  for (auto _ : state) {
    ReiniciaEstado();
    Velocidad = 100;
    Sonido = vb::False;
    TipoDeDiseno = 2;
    DisponeMesaEnPantalla();
    DibujaTapizMesa();
    mesa.show();
    SaltoLinea = QStringLiteral("\r\n");
    CarpetaDatos = dir.path() + "/";
    ReiniciaPasosJugador();
    platform::seedRandom(1);
    FijaSiembraRepartoParaPruebas([] {});
    ReiniciaHooks();
    ConectaHooksMesa();
    Hooks.MuestraMensaje = [](const QString&, const QString&, vb::Integer, vb::Integer, vb::Integer) {
      RespuestaMensaje = vb::True;
    };
    Hooks.ProcesaEventos = [&mesa] {
      platform::doEvents();
      if (EsperaJugadorLocal) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(&mesa, &e);
      }
    };
    int manos = 0;
    Hooks.GrabaPartida = [&manos](const QString& c, vb::Boolean solo) {
      if (solo) {
        GrabaPartida(c, vb::True);
        return;
      }
      GrabaPartida(c);
      if (++manos >= kManos) PartidaEnCurso = vb::False;
    };
    while (manos < kManos) {
      prueba::ReglasParejas();
      GanadorSiHayEmpate = 2;
      IniciaPartida();
    }
    state.counters["manos"] = manos;
    state.counters["manos_por_segundo"] = benchmark::Counter(manos, benchmark::Counter::kIsRate);
  }
  FijaSiembraRepartoParaPruebas({});
  ReiniciaHooks();
}
BENCHMARK(BM_Manos)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
