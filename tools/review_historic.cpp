// A picture of the history window for review, drawn by the game's own code:
// the first page of the list of saved matches over a copy of the
// installation's sample matches, with one of them cut at its third hand and
// in play (so that the sheet shows a match in play, an unfinished one with
// its continue icon, and finished ones of both modes); then the hand list of
// the newest finished sample, its accumulated data (both pages) and the
// totals over the finished matches.
//
//   review_historic <folder>     writes <folder>/historico_lista.png,
//                                historico_manos.png, historico_parciales.png,
//                                historico_parciales2.png, historico_totales.png
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdio>

#include "conexiones.h"
#include "conexiones_historia.h"
#include "drawing_state.h"
#include "events.h"
#include "fonts.h"
#include "game_state.h"
#include "historic.h"
#include "hooks.h"
#include "match_files.h"
#include "mesa.h"
#include "mesa_prueba.h"
#include "records_state.h"
#include "textos.h"
#include "tiles.h"

namespace {

// A copy of Origen under Codigo, cut at hand Mano and in progress there.
void Deriva(const QString& Origen, const QString& Codigo, int Mano) {
  QFile::copy(CarpetaDatos + Origen + ".DDT", CarpetaDatos + Codigo + ".ddt");
  AbrePartida(Codigo, vb::True);
  CodigoPartida = Codigo;
  PartidaEnCurso = vb::True;
  for (int h = Mano; h <= NumeroMano; ++h) ResumenesManos(h) = ResumenMano{};
  NumeroMano = static_cast<vb::Integer>(Mano);
  ParejaGanadoraPartida = 0;
  FechaFinPartida = QString(12, QLatin1Char(' '));
  GrabaPartida(Codigo, vb::True);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::installFontSubstitutions();
  if (argc < 2) {
    std::fprintf(stderr, "usage: review_historic <folder>\n");
    return 2;
  }
  const QString salida = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(salida);
  QTemporaryDir datos;
  if (!datos.isValid()) return 1;

  InicializaTextos();
  Mesa().load();
  prueba::PreparaMesa();
  AsignaParejas();
  ReiniciaHooks();
  ConectaHooksMesa();
  ConectaHooksHistoria();
  // Nothing asks a question here; a message would only stop the picture.
  Hooks.MuestraMensaje = [](const QString& t, const QString& m, vb::Integer, vb::Integer, vb::Integer) {
    std::fprintf(stderr, "review_historic: %s: %s\n", qPrintable(t), qPrintable(m));
  };
  SaltoLinea = QStringLiteral("\r\n");
  CarpetaDatos = datos.path() + "/";
  const QDir muestras(QStringLiteral(VR_MUESTRAS_DATOS));
  for (const QString& n : muestras.entryList({"*.DDT"}, QDir::Files)) QFile::copy(muestras.filePath(n), CarpetaDatos + n);
  Deriva(QStringLiteral("200806151707"), QStringLiteral("200901011000"), 2);
  Deriva(QStringLiteral("200805281013"), QStringLiteral("200902021000"), 3);
  AbrePartida(QStringLiteral("200902021000"));

  historic ventana;
  ventana.show();
  const auto foto = [&](const char* nombre) {
    for (int i = 0; i < 5; ++i) platform::doEvents();
    const QString fichero = QDir(salida).filePath(QString::fromLatin1(nombre));
    if (!ventana.grab().toImage().save(fichero)) {
      std::fprintf(stderr, "review_historic: cannot write %s\n", qPrintable(fichero));
      return false;
    }
    std::printf("%s\n", qPrintable(fichero));
    return true;
  };
  if (!foto("historico_lista.png")) return 1;
  // The development icon of the newest finished sample, as the mouse would press it.
  int linea = 0;
  while (linea < ventana.Lis_Partidas.listCount() &&
         !ventana.Lis_Partidas.list(linea).startsWith(QStringLiteral("200808131806")))
    ++linea;
  const double y = 36 + 32 * linea + 10;
  ventana.Pic_Dat_MouseMove(1, 0, 530, y);
  ventana.Pic_Dat_MouseDown(1, 0, 530, y);
  if (!foto("historico_manos.png")) return 1;
  ventana.Pic_BotHisTt_MouseDown();
  if (!foto("historico_parciales.png")) return 1;
  ventana.PaginaParciales = 2;
  ventana.ListaParciales();
  if (!foto("historico_parciales2.png")) return 1;
  ventana.Pic_BotSalir_MouseDown();
  ventana.Pic_BotSalir_MouseDown();
  ventana.Pic_BotHisTt_MouseDown();
  if (!foto("historico_totales.png")) return 1;
  ventana.unload();
  LiberaMesa();
  return 0;
}
