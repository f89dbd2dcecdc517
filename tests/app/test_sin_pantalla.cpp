// The program started where no graphical display can be opened says so in
// Spanish and stops with a failure status, instead of the toolkit's abort.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "plazo.h"

namespace {

const QString kAviso = QStringLiteral(
    "Dominó necesita una pantalla gráfica y no ha podido abrir ninguna, por lo que no se iniciará. "
    "Ejecútelo desde una sesión de escritorio.");

// A display number with no server behind it. Not :99, which xvfb-run -a
// hands out to whatever else runs on this machine.
QString PantallaVacia() {
  int n = 6543;
  while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) ++n;
  return QStringLiteral(":%1").arg(n);
}

TEST(SinPantalla, ElProgramaLoDiceYTermina) {
  struct Caso {
    const char* nombre;
    QString display, wayland;
  };
  const Caso casos[] = {
      {"ninguna", {}, {}},
      {"inalcanzable", PantallaVacia(), {}},
      {"wayland sin servidor", {}, QStringLiteral("wayland-ninguno")},
  };
  QTemporaryDir usuario;
  ASSERT_TRUE(usuario.isValid());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
      entorno.remove(QString::fromLatin1(v));
    if (!c.display.isEmpty()) entorno.insert(QStringLiteral("DISPLAY"), c.display);
    if (!c.wayland.isEmpty()) entorno.insert(QStringLiteral("WAYLAND_DISPLAY"), c.wayland);
    // Should it start after all, it keeps its files away from the user's.
    entorno.insert(QStringLiteral("HOME"), usuario.path());
    entorno.insert(QStringLiteral("XDG_DATA_HOME"), usuario.path());
    entorno.insert(QStringLiteral("XDG_RUNTIME_DIR"), usuario.path());
    QProcess p;
    p.setProcessEnvironment(entorno);
    p.setWorkingDirectory(usuario.path());
    p.start(QStringLiteral(VR_PROGRAMA), {});
    const bool terminado = p.waitForFinished(prueba::kPlazoMs);
    if (!terminado) p.kill(), p.waitForFinished();
    ASSERT_TRUE(terminado);
    const QString errores = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << errores.toStdString();
    EXPECT_EQ(p.exitCode(), 1) << errores.toStdString();
    EXPECT_TRUE(errores.contains(kAviso)) << errores.toStdString();
    EXPECT_FALSE(errores.contains(QStringLiteral("Reinstalling"))) << errores.toStdString();
  }
}

}  // namespace
