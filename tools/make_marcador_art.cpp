// Draws the scoreboard's score pad: the sheet of squared paper bound with a
// wire spiral (Puntos.png, 290 x 107) and the ten handwritten digits of the
// match target (Numeros.png, 140 x 14), all in blue ballpoint ink.
//
//   make_marcador_art <output-dir> [--review <contact-sheet.png>]
//
// The window relies on fixed regions of the sheet: the heading band (rows
// 0..82) with "Partida a", a free slot of three squares for the target from
// x 146 and "puntos" inside the block x 191..280, y 38..58 (only x 191..250
// inked, so that moving the block one or two squares left leaves nothing
// behind); the column titles with blue separators at x 55, 130 and 205 over a
// blue rule at y 82; one empty ruled row (83..97) that the window repeats;
// the bottom edge (98..106). The squares are 15 px, so that every digit cell
// (14 x 14, plain paper) lies exactly inside one square of the slot.
//
// Output is deterministic: no clock, no randomness; text from Liberation Sans.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kAncho = 290, kAlto = 107;
const QColor kFondo(192, 192, 192);
const QColor kPapel(253, 252, 246);
const QColor kCuadricula(196, 214, 232);
const QColor kTinta(18, 38, 196);
const QColor kSeparador(40, 70, 220);

constexpr int kPapelIzq = 6, kPapelDer = 283;  // inclusive
constexpr int kPapelArriba = 10, kPapelAbajo = 100;

// Grid lines every 15 px: x = 10, 25, ... 280 and y = 22, 37, ... 97.
bool lineaX(int x) { return x >= 10 && x <= 280 && (x - 10) % 15 == 0; }
bool lineaY(int y) { return y >= 22 && (y - 7) % 15 == 0; }

// A small, fixed unevenness of the hand: every point of a path moves a
// fraction of a pixel, the same way on every run.
QPainterPath aMano(const QPainterPath& p, double amplitud, double fase) {
  QPainterPath q = p;
  for (int i = 0; i < q.elementCount(); ++i) {
    const QPainterPath::Element e = q.elementAt(i);
    const double dx = amplitud * std::sin(e.y * 0.9 + fase) * 0.6;
    const double dy = amplitud * std::sin(e.x * 0.37 + fase * 1.7);
    q.setElementPositionAt(i, e.x + dx, e.y + dy);
  }
  return q;
}

// Words in a sloping ballpoint hand: the outline of Liberation Sans Italic,
// made uneven, its baseline rising slightly to the right.
void escribe(QPainter& g, const QString& texto, double x, double base, double px, double fase, bool negrita = false) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setItalic(true);
  f.setBold(negrita);
  f.setPixelSize(static_cast<int>(px));
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(QFont::NoFontMerging);
  QPainterPath p;
  p.addText(0, 0, f, texto);
  QTransform t;
  t.translate(x, base);
  t.rotate(-1.2);
  t.shear(-0.08, 0);
  p = aMano(t.map(p), 0.22, fase);
  g.setPen(QPen(kTinta, 0.35));
  g.setBrush(kTinta);
  g.drawPath(p);
}

double anchoTexto(const QString& texto, double px, bool negrita = false) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setItalic(true);
  f.setBold(negrita);
  f.setPixelSize(static_cast<int>(px));
  f.setHintingPreference(QFont::PreferNoHinting);
  QPainterPath p;
  p.addText(0, 0, f, texto);
  return p.boundingRect().width();
}

void escribeCentrado(QPainter& g, const QString& texto, double x1, double x2, double base, double px, double fase) {
  escribe(g, texto, (x1 + x2 - anchoTexto(texto, px, true)) / 2.0, base, px, fase, true);
}

QImage hoja() {
  QImage img(kAncho, kAlto, QImage::Format_RGB32);
  img.fill(kFondo);

  // The paper, its squares and its shadow on the grey, pixel by pixel so that
  // the ruled row repeats without a seam.
  for (int y = 0; y < kAlto; ++y)
    for (int x = 0; x < kAncho; ++x) {
      const bool papel = x >= kPapelIzq && x <= kPapelDer && y >= kPapelArriba && y <= kPapelAbajo;
      if (papel) {
        QColor c = kPapel;
        if (lineaX(x) && y >= 22) c = kCuadricula;
        if (lineaY(y) && x >= 8 && x <= 281) c = kCuadricula;
        if (x == kPapelIzq || x == kPapelDer || y == kPapelAbajo) c = QColor(214, 212, 204);
        img.setPixelColor(x, y, c);
      } else {
        const bool sombra = (x == kPapelDer + 1 || x == kPapelDer + 2) && y >= kPapelArriba + 3 && y <= kPapelAbajo + 2;
        const bool sombraPie = (y == kPapelAbajo + 1 || y == kPapelAbajo + 2) && x >= kPapelIzq + 3 && x <= kPapelDer + 2;
        if (sombra || sombraPie) img.setPixelColor(x, y, QColor(150, 150, 150));
      }
    }

  QPainter g(&img);
  // The blue rule under the column titles and the column separators down
  // from the titles, through the ruled row.
  g.setRenderHint(QPainter::Antialiasing, false);
  g.setPen(QPen(kSeparador, 1));
  g.drawLine(8, 82, 281, 82);
  for (int x : {55, 130, 205}) g.drawLine(x, 62, x, 97);
  // The top margin of the pad is a little darker, under the binding.
  g.fillRect(kPapelIzq + 1, kPapelArriba, kPapelDer - kPapelIzq - 1, 2, QColor(236, 234, 226));

  // The binding: punched holes along the top and a wire coil through each.
  g.setRenderHint(QPainter::Antialiasing, true);
  for (int x = 14; x <= 276; x += 11) {
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(120, 120, 124));
    g.drawEllipse(QPointF(x + 0.5, 16.5), 2.4, 2.4);
    QPainterPath espira;
    espira.moveTo(x + 0.5, 17.0);
    espira.cubicTo(x - 1.5, 9.0, x + 1.0, 1.5, x + 4.5, 2.0);
    espira.cubicTo(x + 7.0, 2.5, x + 6.5, 7.0, x + 5.0, 10.5);
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(QColor(70, 72, 78), 2.6, Qt::SolidLine, Qt::RoundCap));
    g.drawPath(espira);
    g.setPen(QPen(QColor(214, 216, 222), 1.0, Qt::SolidLine, Qt::RoundCap));
    g.drawPath(espira.translated(-0.4, -0.3));
  }

  // The heading, written by hand: "Partida a ___ puntos".
  escribe(g, QStringLiteral("Partida a"), 76, 50, 14, 0.4);
  escribe(g, QStringLiteral("puntos"), 194, 50, 14, 1.9);
  // The column titles.
  escribeCentrado(g, QStringLiteral("Mano"), 8, 55, 78, 12, 0.7);
  escribeCentrado(g, QStringLiteral("Sale"), 55, 130, 78, 12, 1.3);
  escribeCentrado(g, QStringLiteral("Nosotros"), 130, 205, 78, 12, 2.1);
  escribeCentrado(g, QStringLiteral("Ellos"), 205, 282, 78, 12, 2.9);
  return img;
}

// The digit d in the 14 x 14 box, as a pen stroke.
QPainterPath cifra(int d) {
  QPainterPath p;
  switch (d) {
    case 0:
      p.moveTo(7.6, 2.2);
      p.cubicTo(3.2, 1.8, 3.0, 12.4, 6.6, 12.3);
      p.cubicTo(10.6, 12.2, 10.8, 1.9, 7.0, 2.3);
      break;
    case 1:
      p.moveTo(4.8, 4.6);
      p.lineTo(8.0, 2.0);
      p.lineTo(7.0, 12.3);
      break;
    case 2:
      p.moveTo(3.6, 4.6);
      p.cubicTo(4.2, 1.4, 10.6, 1.5, 10.0, 5.0);
      p.cubicTo(9.5, 7.6, 5.0, 9.6, 3.4, 12.0);
      p.lineTo(10.6, 11.6);
      break;
    case 3:
      p.moveTo(3.6, 3.6);
      p.cubicTo(5.0, 1.3, 10.0, 1.6, 9.6, 4.4);
      p.cubicTo(9.3, 6.3, 7.0, 6.8, 6.0, 6.9);
      p.cubicTo(9.0, 6.9, 10.6, 8.5, 10.0, 10.3);
      p.cubicTo(9.3, 12.8, 4.5, 12.8, 3.2, 10.8);
      break;
    case 4:
      p.moveTo(8.6, 12.3);
      p.lineTo(8.9, 2.0);
      p.lineTo(3.0, 9.0);
      p.lineTo(11.0, 8.8);
      break;
    case 5:
      p.moveTo(10.0, 2.2);
      p.lineTo(5.0, 2.4);
      p.lineTo(4.3, 6.6);
      p.cubicTo(6.5, 5.6, 10.3, 6.2, 10.0, 9.3);
      p.cubicTo(9.7, 12.5, 5.0, 12.8, 3.4, 10.9);
      break;
    case 6:
      p.moveTo(9.5, 2.4);
      p.cubicTo(6.0, 2.0, 3.5, 5.5, 3.6, 9.0);
      p.cubicTo(3.7, 12.5, 9.8, 12.8, 9.8, 9.3);
      p.cubicTo(9.8, 6.3, 5.0, 6.2, 3.8, 8.8);
      break;
    case 7:
      p.moveTo(3.4, 2.6);
      p.lineTo(10.6, 2.3);
      p.cubicTo(8.0, 5.5, 6.5, 8.5, 5.8, 12.3);
      p.moveTo(5.2, 7.3);
      p.lineTo(9.6, 7.1);
      break;
    case 8:
      p.moveTo(7.0, 6.8);
      p.cubicTo(2.5, 5.5, 4.0, 1.8, 7.0, 2.0);
      p.cubicTo(10.0, 2.2, 10.5, 5.6, 7.0, 6.8);
      p.cubicTo(2.6, 8.0, 3.2, 12.4, 7.0, 12.3);
      p.cubicTo(10.8, 12.2, 11.0, 8.2, 7.0, 6.8);
      break;
    case 9:
    default:
      p.moveTo(9.8, 5.0);
      p.cubicTo(9.8, 1.5, 3.6, 1.5, 3.8, 4.8);
      p.cubicTo(4.0, 7.8, 9.3, 7.6, 9.8, 5.0);
      p.cubicTo(9.8, 8.0, 9.0, 10.5, 7.5, 12.3);
      break;
  }
  return p;
}

QImage numeros() {
  QImage img(140, 14, QImage::Format_RGB32);
  img.fill(kPapel);
  QPainter g(&img);
  g.setRenderHint(QPainter::Antialiasing, true);
  g.setPen(QPen(kTinta, 1.55, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  g.setBrush(Qt::NoBrush);
  for (int d = 0; d <= 9; ++d) {
    QTransform t;
    t.translate(14 * d, 0);
    // The same slope as the written words.
    t.translate(7, 7);
    t.shear(-0.16, 0);
    t.scale(0.88, 0.88);
    t.translate(-7, -7.1);
    g.drawPath(aMano(t.map(cifra(d)), 0.12, d * 0.8));
  }
  return img;
}

// The sheet at 1x and 3x, the digits at 1x and 4x, and a pad lengthened as
// the window does, with the target 100 in the slot.
QImage revision(const QImage& h, const QImage& n) {
  QImage pad(290, 385, QImage::Format_RGB32);
  pad.fill(kFondo);
  {
    QPainter g(&pad);
    g.drawImage(0, 0, h);
    g.drawImage(QPoint(0, 353), h, QRect(0, 83, 290, 24));
    for (int y = 98; y <= 353; y += 15) g.drawImage(QPoint(0, y), h, QRect(0, 83, 290, 15));
    for (int i = 0; i < 3; ++i) g.drawImage(QPoint(146 + 15 * i, 38), n, QRect(14 * (i == 0 ? 1 : 0), 0, 14, 14));
  }
  QImage img(20 + 290 * 3 + 20 + 290 * 2 + 20, 40 + 385 * 2 + 20, QImage::Format_RGB32);
  img.fill(QColor(96, 96, 96));
  QPainter g(&img);
  g.drawImage(20, 20, h);
  g.drawImage(QRect(20, 150, 290 * 3, 107 * 3), h);
  g.drawImage(20, 500, n);
  g.drawImage(QRect(20, 530, 140 * 4, 14 * 4), n);
  g.drawImage(QRect(20 + 290 * 3 + 20, 20, 290 * 2, 385 * 2), pad);
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc == 3 && std::strcmp(argv[1], "--review") == 0) {
    return revision(hoja(), numeros()).save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_marcador_art <output-dir> | --review <png>\n");
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.exists() && !QDir().mkpath(dir.path())) return 1;
  for (const auto& [nombre, imagen] : {std::pair{QStringLiteral("Puntos.png"), hoja()},
                                       std::pair{QStringLiteral("Numeros.png"), numeros()}}) {
    const QString ruta = dir.filePath(nombre);
    if (!imagen.convertToFormat(QImage::Format_RGB888).save(ruta)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(ruta));
      return 1;
    }
  }
  return 0;
}
