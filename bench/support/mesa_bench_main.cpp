// The main of the benchmarks that run on the table window: a QApplication
// on the offscreen platform, the benchmarks, then the window freed.

#include <QApplication>

#include <benchmark/benchmark.h>

#include "fonts.h"
#include "mesa.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::installFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  LiberaMesa();
  return 0;
}
