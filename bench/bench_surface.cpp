// A full redraw of the table: the whole cloth copied back, then a hand's worth
// of masked tiles, the baseline later drawing work is compared against.

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include "fonts.h"
#include "surface.h"

using namespace platform;

namespace {

constexpr int kTableW = 1024, kTableH = 768;
constexpr int kTileW = 54, kTileH = 97;
constexpr int kSprites = 28;

Surface makeCloth() {
  Surface cloth(kTableW, kTableH);
  QImage& img = cloth.imageForWriting();
  for (int y = 0; y < kTableH; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < kTableW; ++x) line[x] = toQRgb(rgb(20 + (x ^ y) % 40, 90 + (x * y) % 50, 30 + y % 30));
  }
  return cloth;
}

// A sheet with seven tile cells and their masks 100 px below, like the tile sheet.
Surface makeSheet() {
  Surface sheet(682, 198, 0x000000);
  for (int k = 0; k < 7; ++k) {
    const int x0 = k * kTileW;
    sheet.box(x0, 100, x0 + kTileW - 1, 100 + kTileH - 1, 0xFFFFFF, true);
    sheet.box(x0 + 3, 102, x0 + kTileW - 4, 100 + kTileH - 3, 0x000000, true);  // opaque body
    sheet.box(x0 + 4, 3, x0 + kTileW - 5, kTileH - 4, 0xFFFFFF, true);         // white face
    sheet.line(x0 + 4, 48, x0 + kTileW - 4, 48, 0x404040);
  }
  return sheet;
}

void BM_TableRedraw(benchmark::State& state) {
  const Surface cloth = makeCloth();
  const Surface sheet = makeSheet();
  Surface table(kTableW, kTableH);
  for (auto _ : state) {
    bitBlt(table, 0, 0, kTableW, kTableH, cloth, 0, 0, RasterOp::SrcCopy);
    for (int i = 0; i < kSprites; ++i) {
      const int cell = (i % 7) * kTileW;
      const int x = 60 + (i % 14) * 62;
      const int y = 120 + (i / 14) * 400;
      bitBlt(table, x, y, kTileW, kTileH, sheet, cell, 100, RasterOp::SrcAnd);
      bitBlt(table, x, y, kTileW, kTileH, sheet, cell, 0, RasterOp::SrcInvert);
    }
    benchmark::DoNotOptimize(table.image().constBits());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TableRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  installFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
