// The game's entry point: start-up, then the events of the table window.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QApplication>

#include "botonera.h"
#include "conexiones_historia.h"
#include "conexiones_opciones.h"
#include "fonts.h"
#include "inicio.h"
#include "mesa.h"
#include "termination.h"
#include "translations.h"

namespace {

constexpr const char* kSinPantalla =
    "Dominó necesita una pantalla gráfica y no ha podido abrir ninguna, por lo que no se iniciará. "
    "Ejecútelo desde una sesión de escritorio.\n";

QtMessageHandler gManejadorPrevio = nullptr;

// Installed only while QApplication is built: a display that cannot be opened
// makes Qt's platform plugin end the program there with a fatal message and an
// abort. Its warnings before it (which display, which plugin) still show.
void AvisaSinPantalla(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
  if (tipo != QtFatalMsg) {
    if (gManejadorPrevio) gManejadorPrevio(tipo, contexto, texto);
    return;
  }
  std::fputs(kSinPantalla, stderr);
  // Nothing built so far is worth its destructors or the leak check.
  std::_Exit(1);
}

// Nothing names a display or a platform: Qt would only fail to open one.
bool HayPantalla(int argc, char** argv) {
  for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
    if (!qEnvironmentVariableIsEmpty(v)) return true;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (!HayPantalla(argc, argv)) {
    std::fputs(kSinPantalla, stderr);
    return 1;
  }
  gManejadorPrevio = qInstallMessageHandler(AvisaSinPantalla);
  QApplication app(argc, argv);
  qInstallMessageHandler(gManejadorPrevio);
  QApplication::setApplicationName(QStringLiteral("VrTes35"));
  QApplication::setApplicationDisplayName(QStringLiteral("Dominó"));
  platform::installFontSubstitutions();
  platform::installSpanishTranslations();
  QApplication::setQuitOnLastWindowClosed(false);

  ConectaHooksOpciones();
  ConectaHooksHistoria();
  // A logout or a shutdown ends the program as its exit does, saving without asking.
  platform::onTerminationRequest(SalidaSinPreguntas);
  if (!Main()) return 0;
  int resultado = 0;
  // The match resumed by start-up may already have been left through the exit button.
  if (MesaCreada() && Mesa().isLoaded()) {
    Mesa().onUnload = [&app](int&) { app.quit(); };
    resultado = QApplication::exec();
  }
  LiberaMesa();
  return resultado;
}
