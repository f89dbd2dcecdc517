// Hands per second of whole matches between four computer seats at full
// speed (Velocidad 100) on the real table window, drawing off-screen, with
// sound off and the match saved after every play and every hand as the
// program does. The message boxes are answered at once and the end-of-hand
// wait by a key. Then the save each play makes, timed alone over whole
// matches.

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>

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

// The table window and the program's wiring, on the data folder Carpeta,
// for matches between four computer seats.
void PreparaPartidas(const QString& Carpeta) {
  VentanaMesa& mesa = Mesa();
  ReiniciaEstado();
  Velocidad = 100;
  Sonido = vb::False;
  TipoDeDiseno = 2;
  DisponeMesaEnPantalla();
  DibujaTapizMesa();
  mesa.show();
  SaltoLinea = QStringLiteral("\r\n");
  CarpetaDatos = Carpeta + "/";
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
}

void BM_Manos(benchmark::State& state) {
  QTemporaryDir dir;
  InicializaTextos();
  for (auto _ : state) {
    PreparaPartidas(dir.path());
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

// The save each turn and each draw makes (Hooks.GuardaPartidaEnCurso: the
// match file with its hand, through the safe write of every save, flushed to
// the disk), timed alone over a whole match of 100 points; the time shown is
// one save, the mean of the match. The argument is how many other matches the
// data folder holds, as a history does. A computer seat's turn waits 500 ms at
// the default speed (50): the save must stay well under that.
void BM_GuardaPorJugada(benchmark::State& state) {
  QTemporaryDir dir;
  InicializaTextos();
  const int archivadas = static_cast<int>(state.range(0));
  const QByteArray relleno(3730 * 10, ' ');
  for (int i = 0; i < archivadas; ++i) {
    QFile f(dir.path() + QStringLiteral("/2001%1.ddt").arg(i, 8, 10, QLatin1Char('0')));
    if (f.open(QIODevice::WriteOnly)) f.write(relleno);
  }
  double maximo = 0, total = 0;
  long guardados = 0;
  for (auto _ : state) {
    PreparaPartidas(dir.path());
    const auto guarda = Hooks.GuardaPartidaEnCurso;
    double partida = 0;
    long n = 0;
    Hooks.GuardaPartidaEnCurso = [&](vb::Boolean conMano) {
      const auto t0 = std::chrono::steady_clock::now();
      guarda(conMano);
      const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      if (!conMano) return;
      partida += s;
      ++n;
      if (s > maximo) maximo = s;
    };
    prueba::ReglasParejas();
    GanadorSiHayEmpate = 2;
    IniciaPartida();
    state.SetIterationTime(n > 0 ? partida / static_cast<double>(n) : 0.0);
    total += partida;
    guardados += n;
  }
  state.counters["guardados_por_partida"] = static_cast<double>(guardados) / static_cast<double>(state.iterations());
  state.counters["media_ms"] = guardados > 0 ? 1000.0 * total / static_cast<double>(guardados) : 0.0;
  state.counters["maximo_ms"] = 1000.0 * maximo;
  FijaSiembraRepartoParaPruebas({});
  ReiniciaHooks();
}
BENCHMARK(BM_GuardaPorJugada)->Arg(0)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
