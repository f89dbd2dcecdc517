// The full redraw of the table on a 1920 x 1080 screen: a match of four seats
// well into a hand, the line turning at both ends and coloured by seat, the
// local user's hand standing face up, every panel brought up to date. Compare
// with bench_surface's BM_TableRedraw, the bare cloth-and-sprites baseline.

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "carro.h"
#include "dispone_mesa.h"
#include "events.h"
#include "files_state.h"
#include "fonts.h"
#include "game_state.h"
#include "kit_state.h"
#include "layout_state.h"
#include "mesa.h"
#include "partidas_ejemplo.h"
#include "refresca_mesa.h"
#include "settings.h"
#include "tapiz_mesa.h"
#include "textos.h"

namespace {

void preparaPartida() {
  ReiniciaEstado();
  Velocidad = 100;
  Sonido = vb::False;
  TipoDeDiseno = 3;
  TexturaTapiz = 3;
  ColorTapiz = 0x204080;
  SaturacionDeColor = 30;
  MostrarBotonColorearFichas = vb::True;
  DisponeMesaEnPantalla();
  DibujaTapizMesa();
  ejemplo::Reparte({1, 2, 3, 4}, 7, 5);
  ColorearFichas = vb::True;
  ejemplo::JuegaTurnos(60);
}

void BM_RefrescaMesa(benchmark::State& state) {
  preparaPartida();
  int laidTiles = 0;
  for (int i = 1; i < NumeroJugada; ++i) laidTiles += Jugadas(i).Lado == 1 || Jugadas(i).Lado == 2;
  for (auto _ : state) {
    RefrescaMesa();
    benchmark::DoNotOptimize(Mesa().surface().image().constBits());
  }
  state.counters["tiles"] = laidTiles;
  state.counters["width"] = platform::screenWidth();
  state.counters["height"] = platform::screenHeight();
}
BENCHMARK(BM_RefrescaMesa)->Unit(benchmark::kMicrosecond);

// The layout of the line alone on the smallest table (710 x 600), which lays
// it in rows, at every redraw: a whole line of 28 tiles that the rows hold
// (arg 0: 14 tiles on end 1, 13 on end 2) and one they cannot, laid again
// along the snake (arg 1: 22 on end 1, 5 on end 2).
void BM_CalculaPosicionesCarroMesaBaja(benchmark::State& state) {
  ReiniciaEstado();
  AnchoMesa = 710;
  AltoMesa = 600;
  CentroMesaX = 355;
  ManoDePie(4) = vb::True;
  NumeroJugadores = 4;
  FichasPorJugador = 7;
  for (int s = 1; s <= 4; ++s) EstadoDelJugador(s) = 1;
  JugadorSalida = 1;
  CreaListasJugadas(28 + kMargenJugadas);
  const int enUno = state.range(0) == 0 ? 14 : 22;
  Jugadas(1).Lado = 1;
  int puestas[3] = {0, 0, 0};
  for (int i = 2; i <= 28; ++i) {
    // Ends in turn while both have tiles to come; a double every fifth tile.
    const int e = puestas[1] < enUno && (i % 2 == 0 || puestas[2] == 27 - enUno) ? 1 : 2;
    ++puestas[e];
    Jugadas(i).Lado = static_cast<vb::Integer>(e);
    Jugadas(i).Doble = vb::toBool(i % 5 == 0);
  }
  for (auto _ : state) {
    CalculaPosicionesCarro(28);
    benchmark::DoNotOptimize(RectangulosCarro(28).X);
  }
}
BENCHMARK(BM_CalculaPosicionesCarroMesaBaja)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A screen of 1920 x 1080 for the offscreen platform, unless another platform
// or a screen description is given (./build.sh bench names the plain offscreen
// platform, whose own screen is 800 x 800); the description's file, to remove
// once the platform has read it.
std::string pantallaDePrueba() {
  const QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
  if (!plataforma.isEmpty() && plataforma != "offscreen") return {};
  char ruta[] = "/tmp/bench_table_XXXXXX";
  const int fd = mkstemp(ruta);
  if (fd < 0) return {};
  const std::string json =
      "{\"screens\":[{\"name\":\"s\",\"x\":0,\"y\":0,\"width\":1920,\"height\":1080,\"logicalDpi\":96,"
      "\"logicalBaseDpi\":96,\"dpr\":1}]}\n";
  if (write(fd, json.data(), json.size()) != static_cast<ssize_t>(json.size())) std::perror("bench_table");
  close(fd);
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + ruta);
  return ruta;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string pantalla = pantallaDePrueba();
  QApplication app(argc, argv);
  if (!pantalla.empty()) std::remove(pantalla.c_str());
  platform::installFontSubstitutions();
  InicializaTextos();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  LiberaMesa();
  return 0;
}
