// The game's entry point. For now it lays out and shows the table window;
// the rest of start-up, the splash and play are added as they are built.

#include <QApplication>

#include "dispone_mesa.h"
#include "events.h"
#include "fonts.h"
#include "mesa.h"
#include "textos.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("VrTes35"));
  QApplication::setApplicationDisplayName(QStringLiteral("Dominó"));
  platform::installFontSubstitutions();

  InicializaTextos();
  VentanaMesa& mesa = Mesa();
  // The window covers the screen and reaches one pixel past each edge.
  mesa.move(0, 0, platform::screenWidth() + 2, platform::screenHeight() + 2);
  DisponeMesa();
  QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
  mesa.onUnload = [&app](int&) { app.quit(); };
  mesa.show();
  const int resultado = QApplication::exec();
  LiberaMesa();
  return resultado;
}
