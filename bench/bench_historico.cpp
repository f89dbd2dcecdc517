// The totals over the finished matches of a data folder of 1,000 saved
// matches: every header read once, the entries matched by name, the lines
// sorted and laid in pages. The matches are the installation's samples
// copied under new codes, so names repeat as they do in a real archive.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "game_state.h"
#include "historic.h"
#include "match_files.h"
#include "records_state.h"

namespace {

constexpr int kPartidas = 1000;

void BM_CargaTotales(benchmark::State& state) {
  QTemporaryDir datos;
  if (!datos.isValid()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  CarpetaDatos = datos.path() + "/";
  const QDir muestras(QStringLiteral(VR_MUESTRAS_DATOS));
  const QStringList nombres = muestras.entryList({"*.DDT"}, QDir::Files);
  historic ventana;
  for (int i = 0; i < kPartidas; ++i) {
    // A valid date code a minute apart: 1 January 2010 from 00:00.
    const QString codigo = QStringLiteral("20100101%1%2").arg(i / 60, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0'));
    QFile::copy(muestras.filePath(nombres.at(i % nombres.size())), CarpetaDatos + codigo + ".ddt");
    // The copy's header names its own code, as a saved match does.
    AbrePartida(codigo, vb::True);
    CodigoPartida = codigo;
    GrabaPartida(codigo, vb::True);
    ventana.Lis_Partidas.addItem(codigo + ".ddt");
  }
  ventana.ColumnaOrden = 1;
  for (auto _ : state) {
    ventana.CargaTotales();
    benchmark::DoNotOptimize(ventana.Lis_Acumu.listCount());
  }
  state.counters["partidas"] = kPartidas;
  state.counters["lineas"] = ventana.Lis_Acumu.listCount();
}
BENCHMARK(BM_CargaTotales)->Unit(benchmark::kMillisecond);

}  // namespace
