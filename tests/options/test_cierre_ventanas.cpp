// Every window with an exit button closed by the desktop's close request (its
// close box, Alt+F4, the taskbar) in the middle of a match, on a data folder
// of archived matches: each close goes through the window's own exit, so the
// match, the settings and the archived files stay as they were, and the hand
// plays on.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "conexiones_opciones.h"
#include "data_files.h"
#include "estadis.h"
#include "events.h"
#include "game_state.h"
#include "conexiones_historia.h"
#include "historic.h"
#include "impresor.h"
#include "inicio.h"
#include "kit_state.h"
#include "layout_state.h"
#include "marcador.h"
#include "mesa.h"
#include "normas.h"
#include "partida.h"
#include "personal.h"
#include "plazo_partida.h"
#include "records_state.h"
#include "settings.h"
#include "settings_table.h"
#include "usuario_raton.h"

namespace {

using prueba::UsuarioRaton;

// What the close must leave as it was: the match in memory, the settings,
// and every file of the data folder by name and content.
struct Estado {
  QString partida, ajustes;
  std::map<QString, QByteArray> ficheros;
};

Estado Toma() {
  Estado e;
  QString& f = e.partida;
  f = QStringLiteral("%1 en curso %2/%3 mano %4 jugada %5 turno %6 salida %7 extremos %8/%9 monton %10 titulo %11")
          .arg(CodigoPartida)
          .arg(PartidaEnCurso)
          .arg(ManoEnCurso)
          .arg(NumeroMano)
          .arg(NumeroJugada)
          .arg(JugadorEnTurno)
          .arg(JugadorSalida)
          .arg(ExtremosCarro(1))
          .arg(ExtremosCarro(2))
          .arg(FichasEnMonton)
          .arg(TituloPartida);
  for (int p = 1; p <= 4; ++p) {
    f += QStringLiteral(" |%1 %2:").arg(NombresJugadores(p)).arg(FichasEnMano(p));
    for (int h = 1; h <= HuecosMano(p); ++h)
      f += QStringLiteral(" %1%2%3").arg(Manos(p, h, 1)).arg(Manos(p, h, 2)).arg(Manos(p, h, 3));
  }
  for (int j = 1; j < NumeroJugada; ++j)
    f += QStringLiteral(" %1:%2%3%4").arg(Jugadas(j).Jugador).arg(Jugadas(j).ValorA).arg(Jugadas(j).ValorB).arg(Jugadas(j).Lado);
  for (const Ajuste& a : TablaAjustes()) e.ajustes += QStringLiteral("%1=%2 ").arg(QString::fromLatin1(a.nombre)).arg(a.Valor());
  for (int p = 1; p <= 4; ++p) e.ajustes += NombresJugadores(p) + QLatin1Char(' ');
  const QDir datos(CarpetaDatos);
  for (const QString& n : datos.entryList(QDir::Files | QDir::Hidden)) {
    QFile fichero(datos.filePath(n));
    e.ficheros[n] = fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray("(unreadable)");
  }
  return e;
}

// The top-level window of class T that shows, if any.
template <class T>
T* Visible() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* v = qobject_cast<T*>(w); v && v->isVisible()) return v;
  return nullptr;
}

// A click posted to the table window at p, with button b.
void ClicMesa(QPoint p, Qt::MouseButton b) {
  QWidget& mesa = Mesa();
  const QPointF g = mesa.mapToGlobal(QPointF(p));
  QCoreApplication::postEvent(mesa.windowHandle(),
                              new QMouseEvent(QEvent::MouseMove, QPointF(p), QPointF(p), g, Qt::NoButton, Qt::NoButton, Qt::NoModifier));
  QCoreApplication::postEvent(mesa.windowHandle(), new QMouseEvent(QEvent::MouseButtonPress, QPointF(p), QPointF(p), g, b, b, Qt::NoModifier));
  QCoreApplication::postEvent(mesa.windowHandle(),
                              new QMouseEvent(QEvent::MouseButtonRelease, QPointF(p), QPointF(p), g, b, Qt::NoButton, Qt::NoModifier));
}

// The point of the table itself between the hands nearest its middle that no
// control covers. The analysis window goes where the line of play leaves
// room, the middle included, and a right click on its text is the text's own.
QPoint MesaDespejada() {
  VentanaMesa& mesa = Mesa();
  const QPoint medio(AnchoMesa / 2, AltoMesa / 2);
  QPoint mejor = medio;
  int distancia = -1;
  for (int y = ManoNorteBorde + 10; y < ManoSurBorde - 10; y += 8) {
    for (int x = ManoOesteBorde + 10; x < ManoEsteBorde - 10; x += 8) {
      if (mesa.childAt(x, y)) continue;
      const int d = (QPoint(x, y) - medio).manhattanLength();
      if (distancia < 0 || d < distancia) {
        distancia = d;
        mejor = {x, y};
      }
    }
  }
  return mejor;
}

// A click sent at once to the middle of a control, through its window.
void ClicEn(QWidget& control) {
  QWidget* top = control.window();
  const QPointF p = QPointF(control.mapTo(top, control.rect().center()));
  for (auto [tipo, botones] : {std::pair{QEvent::MouseMove, Qt::MouseButtons(Qt::NoButton)},
                               std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                               std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)}}) {
    QMouseEvent e(tipo, p, p, top->mapToGlobal(p), tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, botones,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(top->windowHandle(), &e);
  }
}

struct Ventana {
  const char* nombre;
  std::function<void(UsuarioRaton&)> abre;
  // The window once it is ready for the close request; null until then.
  std::function<QWidget*()> lista;
  // The window saves the match in play as it opens, whatever road it leaves
  // by, so that match's own file may be written (or made) meanwhile.
  bool guardaLaPartida = false;
};

class CierreVentanas : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(programa.isValid());
    ASSERT_TRUE(usuario.isValid());
    QApplication::setQuitOnLastWindowClosed(false);
    qputenv("XDG_DATA_HOME", usuario.path().toLocal8Bit());
    // Archived matches beside the program, and no settings yet.
    QDir().mkpath(programa.path() + QStringLiteral("/Datos"));
    const QDir muestras(QStringLiteral(VR_MUESTRAS_DATOS));
    for (const QString& f : muestras.entryList({QStringLiteral("*.DDT")}, QDir::Files))
      ASSERT_TRUE(QFile::copy(muestras.filePath(f), programa.path() + QStringLiteral("/Datos/") + f));
  }

  // The lock of the start-up goes with its temporary data folder.
  void TearDown() override { registros::LiberaCarpetaDatos(); }

  QTemporaryDir programa, usuario;
};

TEST_F(CierreVentanas, EveryWindowClosedByTheDesktopLeavesTheMatchTheSettingsAndTheFilesAsTheyWere) {
  if (platform::screenWidth() < 800) GTEST_SKIP();
  const std::vector<Ventana> ventanas = {
      {"historic", [](UsuarioRaton& u) { u.PulsaBoton(7); }, [] { return static_cast<QWidget*>(Visible<historic>()); },
       true},
      {"estadis", [](UsuarioRaton& u) { u.PulsaBoton(5); }, [] { return static_cast<QWidget*>(Visible<estadis>()); }},
      {"marcador", [](UsuarioRaton& u) { u.PulsaBoton(6); }, [] { return static_cast<QWidget*>(Visible<marcador>()); }},
      {"personal", [](UsuarioRaton& u) { u.PulsaBoton(2); }, [] { return static_cast<QWidget*>(Visible<personal>()); }},
      {"disenador de tapiz", [](UsuarioRaton& u) { u.PulsaBoton(2); },
       []() -> QWidget* {
         personal* d = Visible<personal>();
         if (!d) return nullptr;
         if (!d->Pic_PanelTapiz.isVisible()) ClicEn(d->Pic_Pulsador(75));
         return d->Pic_PanelTapiz.isVisible() ? d : nullptr;
       }},
      {"normas", [](UsuarioRaton& u) { u.PulsaBoton(3); }, [] { return static_cast<QWidget*>(Visible<normas>()); }},
      // The options pop-up of the table, from a right click off the hands; its second row prints.
      {"impresor", [](UsuarioRaton&) { ClicMesa(MesaDespejada(), Qt::RightButton); },
       []() -> QWidget* {
         if (impresor* v = Visible<impresor>()) return v;
         platform::PictureBox& pop = Mesa().Pic_SelOpciones;
         if (pop.visible() && !Visible<impresor>()) {
           const QPoint p = pop.mapTo(&Mesa(), QPoint(40, 18 + 10));
           ClicMesa(p, Qt::LeftButton);
         }
         return nullptr;
       }},
  };

  UsuarioRaton raton;
  std::size_t i = 0;
  enum class Fase { Abre, Cierra, Espera } fase = Fase::Abre;
  Estado antes;
  QPointer<QWidget> abierta;
  std::vector<std::string> fallos;
  int jugadaFinal = -1;
  bool siguio = false;
  // A fault noted ends the match: what comes after it proves nothing.
  auto anota = [&](const std::string& s) {
    fallos.push_back(ventanas[i].nombre + std::string(": ") + s);
    AbandonaPartida();
  };
  // The user opens each window at one of his turns and waits while it is open.
  raton.enEspera = [&](UsuarioRaton& u) {
    const bool turno = ManoEnCurso && !ManoFinalizada && JugadorEnTurno == 4;
    if (i == ventanas.size()) {
      // Then he plays his tile, and the hand goes on.
      if (jugadaFinal < 0) jugadaFinal = NumeroJugada;
      if (NumeroJugada == jugadaFinal && turno) return false;
      siguio = true;
      AbandonaPartida();
      return true;
    }
    if (fase != Fase::Abre) return true;
    // After the lead: a hand read back before its first tile has its ends
    // at 0 where the deal leaves 9, which no close changes.
    if (!turno || NumeroJugada <= 1) return false;
    antes = Toma();
    ventanas[i].abre(u);
    fase = Fase::Cierra;
    return true;
  };
  // The desktop closes the window once it is up (the loop's own waits are
  // not looked at while a window reads other matches into the state).
  QTimer escritorio;
  QObject::connect(&escritorio, &QTimer::timeout, &escritorio, [&] {
    if (i == ventanas.size()) return;
    if (fase == Fase::Cierra) {
      QWidget* w = ventanas[i].lista();
      if (!w) return;
      abierta = w;
      w->windowHandle()->close();
      fase = Fase::Espera;
      return;
    }
    if (fase != Fase::Espera || (abierta && abierta->isVisible())) return;
    Estado despues = Toma();
    if (ventanas[i].guardaLaPartida) {
      antes.ficheros.erase(CodigoPartida + QStringLiteral(".ddt"));
      despues.ficheros.erase(CodigoPartida + QStringLiteral(".ddt"));
    }
    if (despues.partida != antes.partida)
      anota("the match " + antes.partida.toStdString() + " became " + despues.partida.toStdString());
    if (despues.ajustes != antes.ajustes)
      anota("the settings " + antes.ajustes.toStdString() + " became " + despues.ajustes.toStdString());
    if (despues.ficheros.size() != antes.ficheros.size()) anota("files added or removed");
    for (const auto& [nombre, contenido] : antes.ficheros) {
      const auto d = despues.ficheros.find(nombre);
      if (d == despues.ficheros.end()) {
        anota("file gone: " + nombre.toStdString());
      } else if (d->second != contenido) {
        anota("file changed: " + nombre.toStdString());
      }
    }
    ++i;
    fase = Fase::Abre;
  });
  escritorio.start(5);
  raton.Empieza();
  // As the program starts: the option dialogs and the history windows wired, then the start-up.
  ConectaHooksOpciones();
  ConectaHooksHistoria();
  ASSERT_TRUE(MainDesde(programa.path()));
  Velocidad = 100;
  Sonido = vb::False;
  const char* fases[] = {"to be opened", "opened, to be closed", "closed, to be compared"};
  prueba::PlazoPartida plazo([&] {
    return "window " + std::to_string(i) + " (" + (i < ventanas.size() ? ventanas[i].nombre : "the last play") + ", " +
           fases[static_cast<int>(fase)] + "), " + raton.Momento();
  });
  raton.PulsaBoton(1);
  // The match runs inside the button's press, until the user is done.
  const bool hecho = plazo.Espera([&] { return siguio || !fallos.empty(); });
  raton.Para();
  escritorio.stop();
  ASSERT_TRUE(hecho);
  ASSERT_EQ(fallos, std::vector<std::string>());
  EXPECT_TRUE(siguio);
}

}  // namespace
