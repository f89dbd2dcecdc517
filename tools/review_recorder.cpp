// A review picture of the move recorder's panel, drawn by the game's own
// code on the table window: the sheet at 3x, then the panel in its states
// over the bottom left of the table, each at 2x with the table around it.
//
//   review_recorder <png>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include <cstdio>
#include <functional>
#include <vector>

#include "conexiones.h"
#include "dispone_mesa.h"
#include "drawing_state.h"
#include "events.h"
#include "files_state.h"
#include "fonts.h"
#include "game_state.h"
#include "grabadora.h"
#include "hooks.h"
#include "kit_state.h"
#include "layout_state.h"
#include "mesa.h"
#include "partidas_ejemplo.h"
#include "refresca_mesa.h"
#include "settings.h"
#include "table_state.h"
#include "tapiz_mesa.h"
#include "textos.h"

namespace {

// One captured state: the caption drawn above it and the 2x picture of the panel with the table
// around it.
struct Vista {
  QString rotulo;
  QImage imagen;
};

// A hand of four seats with five tiles each: draws and passes come early.
void nuevaMano(int turnos, int textura = 0) {
  // Every state starts from a reset program, so settings left by the previous state do not carry
  // over.
  ReiniciaEstado();
  Velocidad = 100;
  Sonido = vb::False;
  TipoDeDiseno = 2;
  TexturaTapiz = static_cast<vb::Integer>(textura);
  DisponeMesa();
  DibujaTapizMesa();
  // The surface is cleared after the cloth is painted and before the deal, and RefrescaMesa then
  // redraws the table from the dealt and played state.
  Mesa().surface().clear();
  ejemplo::Reparte({1, 2, 3, 4}, 5, 4);
  ejemplo::JuegaTurnos(turnos);
  // Sets the recorder's last play to the play just before NumeroJugada, so it starts at the end of
  // the hand.
  UltimaJugada = static_cast<vb::Integer>(NumeroJugada - 1);
  ListaDeJugadas = 1;
  RefrescaMesa();
  // The panel is shown here so that captura has a geometry to grab.
  Mesa().Pic_Grabadora.setVisible(true);
}

// The panel with the table around it, at 2x.
QImage captura() {
  VentanaMesa& mesa = Mesa();
  // Drawing is followed by event processing so the window has painted the panel before it is
  // grabbed.
  DibujaGrabadora();
  platform::doEvents();
  const QRect panel = mesa.Pic_Grabadora.geometry();
  // Widens the panel 12 px left and up and 40 px right, with the bottom unchanged, then clips to
  // the window: a panel at x = 4 gives a zone starting at x = 0.
  const QRect zona = panel.adjusted(-12, -12, 40, 0).intersected(mesa.rect());
  const QImage img = mesa.grab(zona).toImage();
  return img.scaled(img.size() * 2);
}

// The captures follow one another on shared globals: the three after the third reuse its hand with
// one flag toggled, and the last two reuse theirs.
std::vector<Vista> estados() {
  std::vector<Vista> v;
  nuevaMano(12);
  ListaDeJugadas = 2;
  v.push_back({QStringLiteral("off, list with the recorder only"), captura()});

  nuevaMano(12);
  v.push_back({QStringLiteral("off, list always shown"), captura()});

  nuevaMano(12);
  EsperaJugadorLocal = vb::True;
  ActivaGrabadora();
  for (int i = 0; i < 4; ++i) RetrocedeJugada();
  v.push_back({QStringLiteral("on, four plays back"), captura()});

  RetrocesoContinuo = vb::True;
  v.push_back({QStringLiteral("on, running backwards"), captura()});
  RetrocesoContinuo = vb::False;
  RestaurandoPartida = vb::True;
  v.push_back({QStringLiteral("on, taking over"), captura()});
  RestaurandoPartida = vb::False;

  nuevaMano(40, 3);
  ManoEnCurso = vb::False;
  ManoFinalizada = vb::True;
  // Moves both the recorder and the play count back one, so the finished hand shows its last play.
  UltimaJugada = NumeroJugada = static_cast<vb::Integer>(NumeroJugada - 1);
  v.push_back({QStringLiteral("hand over, a long bottom hand: past the left edge"), captura()});
  ModoGrabadora = 3;
  v.push_back({QStringLiteral("lengthened list"), captura()});

  nuevaMano(3);
  // Set after the deal, so only the drawing sees three seats.
  NumeroJugadores = 3;
  v.push_back({QStringLiteral("three seats, three plays"), captura()});
  return v;
}

QImage hoja(const QImage& estados, int ancho) {
  const platform::Surface& s = Mesa().Pic_BmpGraba;
  const QImage sheet = s.image().scaled(s.width() * 3, s.height() * 3);
  // Leaves a 10 px border around both parts and a 20 px gap between them.
  QImage img(std::max(ancho, sheet.width()) + 20, sheet.height() + estados.height() + 40, QImage::Format_RGB32);
  img.fill(QColor(96, 96, 96));
  QPainter g(&img);
  g.drawImage(10, 10, sheet);
  g.drawImage(10, sheet.height() + 30, estados);
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: review_recorder <png>\n");
    return 2;
  }
  QApplication app(argc, argv);
  platform::installFontSubstitutions();
  InicializaTextos();
  VentanaMesa& mesa = Mesa();
  // The window is 2 px larger than the screen in each direction.
  mesa.move(0, 0, platform::screenWidth() + 2, platform::screenHeight() + 2);
  mesa.show();
  ConectaHooksMesa();

  const std::vector<Vista> v = estados();
  int ancho = 0, alto = 0;
  for (const Vista& e : v) {
    // ancho ends as the width of all images in one row, each followed by 16 px; alto is the
    // tallest image plus 24 px for the caption.
    ancho += e.imagen.width() + 16;
    alto = std::max(alto, e.imagen.height() + 24);
  }
  // Two rows of states.
  const int porFila = (static_cast<int>(v.size()) + 1) / 2;
  // With eight states porFila is 4, and the first four widths make the row width.
  int anchoFila = 0;
  for (int i = 0; i < porFila; ++i) anchoFila += v[static_cast<std::size_t>(i)].imagen.width() + 16;
  QImage tabla(std::max(anchoFila, ancho / 2 + 200), alto * 2, QImage::Format_RGB32);
  tabla.fill(QColor(96, 96, 96));
  QPainter g(&tabla);
  g.setPen(Qt::white);
  int x = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (static_cast<int>(i) == porFila) x = 0;
    const int y = static_cast<int>(i) < porFila ? 0 : alto;
    g.drawText(x, y + 14, v[i].rotulo);
    // The image is set against the bottom of its cell, below the caption.
    g.drawImage(x, y + 20 + (alto - 24 - v[i].imagen.height()), v[i].imagen);
    x += v[i].imagen.width() + 16;
  }
  g.end();
  const QImage final = hoja(tabla, tabla.width());
  const bool ok = final.save(QString::fromLocal8Bit(argv[1]));
  // The window is released whether or not the save worked; the exit code is 1 only on a failed
  // save.
  LiberaMesa();
  return ok ? 0 : 1;
}
