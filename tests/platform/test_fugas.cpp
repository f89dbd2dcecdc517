// The leak check of the test runs sees our own leaks even where Qt calls our
// code: a block lost inside an event handler, with Qt's and the event loop's
// frames below it on the stack, is reported under the project's suppressions.
// The run that leaks is this same test in a child process, under the leak
// options the suite runs with: leak detection turned off there fails the test.

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

#include "events.h"

#include "con_asan.h"

namespace {

void* volatile sumidero = nullptr;

// Options of the child: the suite's own, with one more.
QString ConOpcion(const QProcessEnvironment& entorno, const QString& variable, const QString& opcion) {
  const QString suyas = entorno.value(variable);
  return suyas.isEmpty() ? opcion : suyas + QLatin1Char(':') + opcion;
}

// What a handler of ours loses: allocated, and the only pointer dropped.
[[maybe_unused]] void PierdeUnBloque() {
  sumidero = new int[19];
  sumidero = nullptr;
}

TEST(Fugas, OurLeakInsideAnEventHandlerIsReported) {
#if !defined(VR_CON_ASAN)
#if defined(VR_SANITIZE)
  FAIL() << "built with VR_SANITIZE, yet AddressSanitizer is not seen";
#else
  GTEST_SKIP() << "built without AddressSanitizer";
#endif
#else
  if (qEnvironmentVariableIsSet("VR_FUGA_HIJO")) {
    QObject contexto;
    bool hecho = false;
    QTimer::singleShot(0, &contexto, [&] {
      PierdeUnBloque();
      hecho = true;
    });
    while (!hecho) platform::waitForEvents(10);
    return;
  }
  QProcess hijo;
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.insert(QStringLiteral("VR_FUGA_HIJO"), QStringLiteral("1"));
  entorno.insert(QStringLiteral("LSAN_OPTIONS"),
                 ConOpcion(entorno, QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=" VR_SUPRESIONES_LSAN)));
  // The whole stack, down through the event loop's libraries, as a frame-pointer-less Qt would not give it.
  entorno.insert(QStringLiteral("ASAN_OPTIONS"),
                 ConOpcion(entorno, QStringLiteral("ASAN_OPTIONS"), QStringLiteral("fast_unwind_on_malloc=0")));
  hijo.setProcessEnvironment(entorno);
  hijo.start(QCoreApplication::applicationFilePath(),
             {QStringLiteral("--gtest_filter=Fugas.OurLeakInsideAnEventHandlerIsReported")});
  ASSERT_TRUE(hijo.waitForFinished(120000));
  const QString errores = QString::fromLocal8Bit(hijo.readAllStandardError());
  EXPECT_NE(hijo.exitCode(), 0);
  EXPECT_TRUE(errores.contains(QStringLiteral("LeakSanitizer: detected memory leaks")))
      << "leak detection is off in this run: " << errores.toStdString();
  EXPECT_TRUE(errores.contains(QStringLiteral("PierdeUnBloque"))) << errores.toStdString();
#endif
}

}  // namespace
