// One picture for review: the five sprite sheets as the game loads them, the
// tile primitives on a cloth, and every owner-drawn control in each of its
// states, drawn by the game's own code.
//
//   review_controls <picture.png>
//
// Runs on the offscreen platform unless told otherwise.
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <functional>

#include "clock.h"
#include "controles.h"
#include "controls.h"
#include "controls_state.h"
#include "cursores.h"
#include "fonts.h"
#include "form.h"
#include "game_state.h"
#include "hojas.h"
#include "kit_state.h"
#include "opciones.h"
#include "primitivas.h"
#include "settings.h"
#include "table_state.h"
#include "textos.h"

namespace {

// Waits pass at once on a clock of our own; a hook may look at the screen
// while a control holds its pressed look.
std::int32_t reloj = 1000;
// A one-shot hook for the next wait. The sleep stub takes it and clears it before calling it, so a
// wait made from inside the hook, or any later wait, does not run it again.
std::function<void()> alEsperar;

// Replaces the platform's millisecond clock and sleep with the counter above, so a wait returns at
// once and only moves reloj forward. It must run before any control is drawn or pressed, because
// those waits would otherwise be real. A wait of zero or less still advances the clock by one, so
// time never stands still across a wait.
void preparaReloj() {
  platform::setMsClockForTests([] { return reloj; });
  platform::setSleepForTests([](int ms) {
    if (alEsperar) {
      auto f = alEsperar;
      alEsperar = nullptr;
      f();
    }
    // For example, sleep(50) at 1000 leaves the clock at 1050, and sleep(0) leaves it at 1001.
    reloj += ms > 0 ? ms : 1;
  });
}

// The review sheet: a light grey RGB32 image with a painter kept open on it from construction
// until termina. Titles are bold 14 px and labels regular 12 px. The y passed in is the top of the
// text, so the baseline falls 14 or 12 pixels lower.
class Lamina {
 public:
  Lamina(int w, int h) : img_(w, h, QImage::Format_RGB32) {
    img_.fill(qRgb(236, 236, 232));
    p_.begin(&img_);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(14);
    f.setBold(true);
    p_.setFont(f);
  }
  void titulo(int x, int y, const QString& t) {
    p_.setPen(Qt::black);
    p_.drawText(x, y + 14, t);
  }
  void rotulo(int x, int y, const QString& t) {
    QFont f = p_.font();
    f.setBold(false);
    f.setPixelSize(12);
    // The label's smaller regular font and grey pen are undone afterwards, so the next titulo
    // still draws with the bold 14 px font set in the constructor.
    p_.save();
    p_.setFont(f);
    p_.setPen(QColor(60, 60, 60));
    p_.drawText(x, y + 12, t);
    p_.restore();
  }
  // Scales by a whole factor into the target rectangle. The 198-row tile sheet at escala 2 covers
  // 396 rows, which is why main moves y on by 20 + 198 * 2 + 14.
  void pega(int x, int y, const QImage& im, int escala) {
    p_.drawImage(QRect(x, y, im.width() * escala, im.height() * escala), im);
  }
  // Ends the painter before handing back the image. It must be the last call, since nothing can be
  // drawn on the Lamina after it.
  QImage termina() {
    p_.end();
    return img_;
  }

 private:
  QImage img_;
  QPainter p_;
};

// A noise cloth that depends only on the coordinates, so every run gives the same picture. The top
// four bits of the hashed position give 0..15, and subtracting 8 gives v in -8..7. Green then
// ranges 102..117, while red and blue change by half as much (v / 2 in -4..3).
QImage tapete(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const unsigned n = (unsigned(x) * 73856093u) ^ (unsigned(y) * 19349663u);
      const int v = int((n * 2654435761u) >> 28) - 8;
      img.setPixel(x, y, qRgb(24 + v / 2, 110 + v, 58 + v / 2));
    }
  }
  return img;
}

// The tile primitives as the table uses them.
QImage mesaDeMuestra() {
  // A 640x300 surface, the same size as the cloth. main pastes it at twice its size, hence its 300
  // * 2 advance.
  platform::Surface mesa(640, 300);
  mesa.setPicture(tapete(640, 300));
  // large faces on the line tiles, both rows, left and right of the centre line
  for (int n = 0; n <= 6; ++n) {
    const int x = 8 + n * 52;
    // The standing tiles stand 52 pixels apart, so n = 6 sits at x 320, clear of the lying tiles
    // at 380. The two faces are 47 pixels apart, so column n pairs n over 6 - n; for example, n =
    // 2 shows 2 over 4.
    DibujaEnmascarado(mesa, x, 6, 50, 97, Pic_Fichas, 380, 0, 380, 100);
    DibujaCara(mesa, n, x, 6, 1);
    DibujaCara(mesa, 6 - n, x, 6 + 47, 1);
  }
  DibujaEnmascarado(mesa, 380, 6, 97, 50, Pic_Fichas, 485, 0, 485, 100);
  // The lying tiles use the same 47-pixel gap sideways: 5|2 with faces at 380 and 427, then 2|0
  // with faces at 484 and 531.
  DibujaCara(mesa, 5, 380, 6, 0);
  DibujaCara(mesa, 2, 427, 6, 0);
  DibujaEnmascarado(mesa, 480, 6, 97, 50, Pic_Fichas, 584, 0, 584, 100);
  DibujaCara(mesa, 2, 484, 6, 0);
  DibujaCara(mesa, 0, 531, 6, 0);
  // one half tinted with a seat colour, as the line of play does
  mesa.fillColor = platform::rgb(250, 160, 150);
  // The fill starts just inside the left half of the tile laid at 380.
  mesa.floodFill(384 + 1, 8, 0xFFFFFF);
  // edge views of the hidden hands
  for (int k = 0; k < 3; ++k) {
    // Per step k, two rows of standing edges move right by 19 and two stacks of lying edges move
    // down by 19, giving three of each.
    DibujaEnmascarado(mesa, 390 + k * 19, 62, 17, 48, Pic_Fichas, 485, 51, 576, 51);
    DibujaEnmascarado(mesa, 460, 62 + k * 19, 46, 17, Pic_Fichas, 504, 51, 595, 51);
    DibujaEnmascarado(mesa, 515 + k * 19, 62, 17, 48, Pic_Fichas, 552, 51, 643, 51);
    DibujaEnmascarado(mesa, 580, 62 + k * 19, 46, 17, Pic_Fichas, 504, 72, 595, 72);
  }
  // small tiles for each seat, plain and in negative
  for (int lado = 1; lado <= 4; ++lado) {
    const int x = 8 + (lado - 1) * 70;
    // Each seat gets a column 70 pixels wide, starting at x 8. The plain tile goes at y 125 and
    // the negative one, with vb::True, at y 185.
    DibujaFichaPequena(mesa, 6, lado, x, 125, lado, vb::False);
    DibujaFichaPequena(mesa, 3, 0, x, 185, lado, vb::True);
  }
  // tile backs per seat side, lying and standing
  for (int lado = 1; lado <= 4; ++lado) {
    // The lying back goes at y 125. The standing back goes at y 165, 12 pixels further right in
    // the same 58-pixel column.
    DibujaContornoFicha(mesa, lado, 300 + (lado - 1) * 58, 125, 0);
    DibujaContornoFicha(mesa, lado, 300 + (lado - 1) * 58 + 12, 165, 1);
  }
  // icons of the signal sheet
  for (int i = 0; i < 7; ++i) {
    // The first four icons are read at 32-pixel steps (0, 32, 64, 96). The last three are read at
    // 128, 161 and 194, so icon 5 comes from 161, not 160. On the cloth they are placed every 40
    // pixels.
    const int cx = i < 4 ? i * 32 : (i == 4 ? 128 : i == 5 ? 161 : 194);
    DibujaEnmascarado(mesa, 8 + i * 40, 250, 32, 32, Pic_BmpVario, cx, 0, cx, 32);
  }
  QImage img = mesa.image();
  // a panel with the raised frame
  platform::Surface panel(120, 40, platform::rgb(200, 90, 40));
  DibujaMarcoRelieve(panel);
  QPainter(&img).drawImage(510, 240, panel.image());
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  // The platform is chosen when QApplication is built, so the offscreen default must be set before
  // it. A value already in the environment is left alone.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: review_controls <picture.png>\n");
    return 2;
  }
  platform::installFontSubstitutions();
  // Every sheet row and every control below draws from these sheets, so without them nothing can
  // be pictured.
  if (!CargaHojasMesa()) {
    std::fprintf(stderr, "the sheets are missing from the resources\n");
    return 1;
  }
  // The spin boxes 81..84 show TantosDeLaPartida, FichasPorJugador, RemanentesEnMonton and
  // AnchoImpresion, so these assignments fix their values at 100, 7, 0 and 150.
  ReiniciaEstado();
  NumeroJugadores = 4;
  FichasPorJugador = 7;
  ModoDeJuego = 1;
  TantosDeLaPartida = 100;
  RemanentesEnMonton = 0;
  AnchoImpresion = 150;
  InicializaTextos();
  Velocidad = 50;
  Sonido = vb::False;
  preparaReloj();

  // The dialog is never shown. It only parents the picture boxes, giving them a grey surface to
  // draw on.
  platform::Form dialogo;
  dialogo.setClientSize(800, 600);
  dialogo.surface().setBackColor(0xC0C0C0);

  // A generous height; the used part, up to the final y, is cut out at the end.
  Lamina l(1460, 4000);
  int y = 10;
  l.titulo(10, y, QStringLiteral("Fichas (x2)"));
  l.pega(10, y + 20, Pic_Fichas.image(), 2);
  // Each row advances by its 20-pixel title, plus the scaled sheet height, plus a 14-pixel gap.
  // Sheets placed side by side share one advance.
  y += 20 + 198 * 2 + 14;
  l.titulo(10, y, QStringLiteral("PunNeg (x3)"));
  l.pega(10, y + 20, Pic_PunNeg.image(), 3);
  l.titulo(720, y, QStringLiteral("Puntitos (x3)"));
  l.pega(720, y + 20, Pic_Puntitos.image(), 3);
  y += 20 + 100 * 3 + 14;
  l.titulo(10, y, QStringLiteral("BmpVario (x3)"));
  l.pega(10, y + 20, Pic_BmpVario.image(), 3);
  l.titulo(1020, y, QStringLiteral("BmpContr (x3)"));
  l.pega(1020, y + 20, Pic_BmpContr.image(), 3);
  y += 20 + 200 * 3 + 14;

  l.titulo(10, y, QStringLiteral("Tile primitives on the cloth (x2): faces, seat tint, edge views, small tiles plain and "
                                  "in negative, tile backs, signals, raised frame"));
  l.pega(10, y + 20, mesaDeMuestra(), 2);
  y += 20 + 300 * 2 + 14;

  // Each control drawn on a picture box of the dialog, shown at twice its size.
  const int escala = 2;
  int x = 10;
  int altoFila = 0;
  // Lays samples left to right. It wraps to a new line when the next one would pass x 1450 on the
  // 1460-wide sheet, though the first sample of a line is always placed. The label goes at y and
  // the image 16 below it. With altoFila 23, a wrap moves down 16 + 46 + 10 = 72.
  auto muestra = [&](const QImage& im, const QString& rotulo) {
    if (x > 10 && x + im.width() * escala > 1450) {  // next line
      y += 16 + altoFila * escala + 10;
      x = 10;
    }
    l.pega(x, y + 16, im, escala);
    l.rotulo(x, y, rotulo);
    x += im.width() * escala + 16;
  };
  // Starts a section with its title, resets x and sets the line height used for wrapping. The
  // caller uses the returned height to step past the last line.
  auto fila = [&](const QString& t, int alto) {
    l.titulo(10, y, t);
    y += 20;
    x = 10;
    altoFila = alto;
    return alto;
  };
  // The dialogs write in bold 8.25-point MS Sans Serif; the table window in bold 9-point Arial.
  const platform::FontSpec letraDialogo{QStringLiteral("MS Sans Serif"), 8.25, true};
  const platform::FontSpec letraMesa{QStringLiteral("Arial"), 9, true};

  // switches
  int alto = fila(QStringLiteral("Switch: off and on"), 23);
  // Each state is pasted as soon as it is drawn, so redrawing the same box for the next state
  // loses nothing.
  platform::PictureBox buleano(&dialogo);
  buleano.move(0, 0, 230, 23);
  buleano.surface().font = letraDialogo;
  for (const vb::Boolean v : {vb::False, vb::True}) {
    DibujaBuleano(buleano, 59, v);
    muestra(buleano.surface().image(), v ? QStringLiteral("on") : QStringLiteral("off"));
  }
  y += 16 + alto * escala + 14;

  // push buttons
  alto = fila(QStringLiteral("Push button: up and pressed, at 88, 131 and 300 pixels"), 23);
  for (const int w : {88, 131, 300}) {
    platform::PictureBox pulsador(&dialogo);
    pulsador.move(0, 0, w, 23);
    // The 300-pixel button uses the dialog font and the narrower ones the table font, with id 72,
    // 74 or 75 chosen by width.
    pulsador.surface().font = w == 300 ? letraDialogo : letraMesa;
    const vb::Integer id = w == 88 ? 72 : w == 131 ? 74 : 75;
    for (const vb::Boolean p : {vb::False, vb::True}) {
      DibujaPulsador(pulsador, id, p, 0, 0);
      muestra(pulsador.surface().image(), p ? QStringLiteral("pressed") : QStringLiteral("up"));
    }
  }
  y += 16 + alto * escala + 14;

  // selectors
  alto = fila(QStringLiteral("Selector: values, the key held down, a value wider than the bar"), 38);
  platform::PictureBox selector(&dialogo);
  selector.move(0, 0, 230, 38);
  selector.surface().font = letraDialogo;
  for (const vb::Integer v : {1, 2}) {
    DibujaSelector(selector, 17, v);
    muestra(selector.surface().image(), QStringLiteral("value %1").arg(v));
  }
  {
    vb::Integer v = 2;
    QImage pulsado;
    // PulsaSelector's wait while the key looks held runs this hook, which copies the box in its
    // pressed look. The labels show the value stepping from 2 to 3 afterwards.
    alEsperar = [&] { pulsado = selector.surface().image(); };
    PulsaSelector(selector, 17, v);
    muestra(pulsado, QStringLiteral("pressed"));
    muestra(selector.surface().image(), QStringLiteral("then value 3"));
  }
  // A box only 120 pixels wide, so value 2 of selector 8 is wider than its bar.
  platform::PictureBox estrecho(&dialogo);
  estrecho.move(0, 0, 120, 38);
  estrecho.surface().font = letraDialogo;
  DibujaSelector(estrecho, 8, 2);
  muestra(estrecho.surface().image(), QStringLiteral("overflowing"));
  y += 16 + alto * escala + 14;

  // spin boxes: the text box is a separate control, painted over the box here
  alto = fila(QStringLiteral("Spin box: 81..84, and the upper and lower arrow lit while stepping"), 29);
  // The text box is a child widget and is not on the picture's surface. Its grab is painted over
  // the surface image at its own position (0,5) so the whole control appears.
  auto spinConTexto = [&](platform::PictureBox& pic, platform::TextBox& tex) {
    QImage im = pic.surface().image();
    QPainter(&im).drawImage(tex.left(), tex.top(), tex.grab().toImage());
    return im;
  };
  for (const vb::Integer id : {81, 82, 83, 84}) {
    platform::PictureBox spin(&dialogo);
    spin.move(0, 0, 250, 29);
    spin.surface().font = letraDialogo;
    platform::TextBox tex(&spin);
    tex.move(0, 5, 30, 19);
    tex.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
    tex.show();
    spin.show();
    const double valor = id == 81 ? TantosDeLaPartida : id == 82 ? FichasPorJugador : id == 83 ? RemanentesEnMonton
                                                                                                : AnchoImpresion;
    DibujaSpin(spin, tex, id, valor);
    muestra(spinConTexto(spin, tex), QStringLiteral("%1").arg(id));
    if (id == 81 || id == 84) {
      // The press heights 8 and 20 fall in the upper and lower part of the 29-pixel box, matching
      // the up and down labels.
      for (const vb::Integer yy : {8, 20}) {
        // A float copy, so the press steps this local value and not the setting read above.
        float v = static_cast<float>(valor);
        QImage lit;
        PoneCursor(spin, 21);
        alEsperar = [&] {
          lit = spinConTexto(spin, tex);
          RepeticionSpin = vb::False;
        };
        PulsaSpin(spin, tex, id, v, yy);
        muestra(lit, yy == 8 ? QStringLiteral("up lit") : QStringLiteral("down lit"));
      }
    }
  }
  y += 16 + alto * escala + 14;

  // sliders
  alto = fila(QStringLiteral("Slider: at 0, 50 and 100, and held by the thumb in the middle of a drag"), 43);
  platform::PictureBox potenciometro(&dialogo);
  potenciometro.move(0, 0, 131, 43);
  potenciometro.surface().font = letraDialogo;
  for (const vb::Integer v : {0, 50, 100}) {
    DibujaPotenciometro(potenciometro, 96, v);
    muestra(potenciometro.surface().image(), QStringLiteral("%1").arg(v));
  }
  {
    // The slider is drawn at 30 with id 91 and moved once at x 44. ArrastreInicioX is then set to
    // that same 44 before the move to 71, 27 pixels further right. The label reports the value v
    // ends with.
    vb::Integer v = 30;
    DibujaPotenciometro(potenciometro, 91, v);
    MuevePotenciometro(potenciometro, v, 44, 25);
    ArrastreInicioX = 44;
    PoneCursor(potenciometro, 26);
    MuevePotenciometro(potenciometro, v, 71, 25);
    muestra(potenciometro.surface().image(), QStringLiteral("dragged 30 -> %1").arg(v));
  }
  y += 16 + alto * escala + 14;

  // Closes the painter, then crops to the height actually used. QImage picks the file format from
  // the name given.
  const QImage hoja = l.termina().copy(0, 0, 1460, y);
  if (!hoja.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  std::printf("%s\n", argv[1]);
  return 0;
}
