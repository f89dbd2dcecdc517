// The game's entry point: start-up, then the events of the table window.

#include <QApplication>

#include "botonera.h"
#include "conexiones_historia.h"
#include "conexiones_opciones.h"
#include "fonts.h"
#include "inicio.h"
#include "mesa.h"
#include "termination.h"
#include "translations.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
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
