// Every dialog and window of the game opened as a player meets it, on the
// smallest screen the game takes (the CMake entry runs it at 800 x 600): no
// caption, label or value is drawn past the edge of its control, and every
// label holds its caption whole. Esc then leaves each one.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include "codes.h"
#include "conexiones.h"
#include "dialogo_prueba.h"
#include "estadis.h"
#include "game_state.h"
#include "historic.h"
#include "impresor.h"
#include "marcador.h"
#include "mensared.h"
#include "mesa.h"
#include "normas.h"
#include "personal.h"
#include "personal_prueba.h"
#include "settings.h"
#include "text_fit.h"

namespace {

class Rotulos : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    prueba::PreparaPersonal(dir.path());
    HooksRed = {};
    platform::watchTextsPastEdges(true);
  }
  void TearDown() override {
    platform::watchTextsPastEdges(false);
    HooksRed = {};
    ReiniciaHooks();
    ReiniciaEstado();
  }

  // What is wrong with the window's texts as it stands.
  static std::string Cortados(const platform::Form& f) {
    std::string cortados;
    for (const QString& t : platform::textsPastEdges()) cortados += t.toStdString() + "\n";
    for (const platform::Label* l : f.findChildren<platform::Label*>())
      if (l->isVisible() && !l->captionFits()) cortados += "label \"" + l->caption().toStdString() + "\"\n";
    // A control widened to its caption must not lie over another one.
    const QList<platform::Control*> controles = f.findChildren<platform::Control*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < controles.size(); ++i)
      for (qsizetype j = i + 1; j < controles.size(); ++j)
        if (controles[i]->isVisible() && controles[j]->isVisible() &&
            controles[i]->geometry().intersects(controles[j]->geometry()))
          cortados += "overlap " + controles[i]->objectName().toStdString() + " " +
                      std::to_string(controles[i]->geometry().x()) + "," +
                      std::to_string(controles[i]->geometry().y()) + " / " +
                      controles[j]->objectName().toStdString() + " " + std::to_string(controles[j]->geometry().x()) +
                      "," + std::to_string(controles[j]->geometry().y()) + "\n";
    platform::watchTextsPastEdges(true);
    return cortados;
  }

  template <typename Dialogo>
  void Revisa(const char* que) {
    SCOPED_TRACE(que);
    auto d = std::make_unique<Dialogo>();
    d->show();
    ASSERT_TRUE(prueba::Hasta([&] { return d->isVisible(); }));
    EXPECT_EQ(Cortados(*d), "");
    Esc(*d);
    EXPECT_FALSE(d->isLoaded()) << "Esc leaves as the exit button does";
    if (d->isLoaded()) d->unload();
  }

  static void Esc(platform::Form& f) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QCoreApplication::sendEvent(f.windowHandle(), &e);
  }

  // A window that shows itself modally: looked at once it shows, then closed.
  void RevisaModal(const char* que, const std::function<void()>& muestra) {
    SCOPED_TRACE(que);
    bool visto = false;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, &vigia, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* f = qobject_cast<platform::Form*>(w);
        if (!f || f == &Mesa() || !f->isVisible() || !f->isShownModal()) continue;
        visto = true;
        EXPECT_EQ(Cortados(*f), "");
        Esc(*f);
        EXPECT_FALSE(f->isVisible()) << "Esc leaves as the exit button does";
        if (f->isVisible()) f->unload();
      }
    });
    vigia.start(20);
    muestra();
    EXPECT_TRUE(visto);
  }

  QTemporaryDir dir;
  prueba::Contestador contesta;
};

TEST_F(Rotulos, NingunTextoSeCorta) {
  Revisa<personal>("personalisation, local");
  JugarEnRed = vb::True;
  ModoDeJuegoEnRed = 1;
  ControlDelJuego(1) = 3;
  FijaEstadoPuesto(1, EstadoPuesto::Conectado);
  HooksRed.DireccionPuesto = [](vb::Integer) { return QStringLiteral("192.168.100.200"); };
  HooksRed.PuertoPuesto = [](vb::Integer) { return vb::Long{49921}; };
  Revisa<personal>("personalisation, Administrador with a Cliente");
  ModoDeJuegoEnRed = 2;
  ControlDelJuego(1) = 2;
  IPAdministrador = QStringLiteral("192.168.100.200");
  Revisa<personal>("personalisation, Cliente");
  JugarEnRed = vb::False;
  Revisa<normas>("rules");
  Revisa<impresor>("print");
  RevisaModal("chat", [] { MuestraMensared(); });
  RevisaModal("scoreboard", [] { MuestraMarcador(); });
  RevisaModal("history", [] { MuestraHistorico(); });
  // The history again with the installation's sample matches listed.
  for (const QFileInfo& f : QDir(QStringLiteral(VR_MUESTRAS_DATOS)).entryInfoList(QDir::Files))
    ASSERT_TRUE(QFile::copy(f.filePath(), dir.path() + "/" + f.fileName()));
  RevisaModal("history with the samples", [] { MuestraHistorico(); });
  RevisaModal("hand statistics", [] { MuestraEstadis(); });
}

}  // namespace
