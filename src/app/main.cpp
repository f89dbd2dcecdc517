// The game's entry point. For now it opens the table window; start-up, the
// splash and play are added as they are built.

#include <QApplication>

#include "events.h"
#include "fonts.h"
#include "form.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("VrTes35"));
  QApplication::setApplicationDisplayName(QStringLiteral("Dominó"));
  platform::installFontSubstitutions();

  platform::Form mesa;
  mesa.setCaption(QStringLiteral("Dominó"));
  mesa.surface().setBackColor(platform::rgb(0, 96, 48));
  mesa.move(0, 0, platform::screenWidth(), platform::screenHeight());
  QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
  mesa.onUnload = [&app](int&) { app.quit(); };
  mesa.show();
  return QApplication::exec();
}
