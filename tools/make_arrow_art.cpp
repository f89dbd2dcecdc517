// Draws the four arrows of the end choice into one sheet: 32 x 32 cells
// pointing right, down, left and up, on a transparent ground so that only
// the arrow shows over the table cloth.
//
//   make_arrow_art <output-dir> [--review <contact-sheet.png>]
//
// Output is deterministic: no clock, no randomness, no fonts.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kCelda = 32;

// The arrow pointing right, centred on the origin: a broad shaft and a head
// with slightly swept-back barbs.
QPainterPath flechaDerecha() {
  QPainterPath p;
  p.moveTo(12.5, 0);
  p.lineTo(1.0, -11.5);
  p.lineTo(1.0, -5.0);
  p.lineTo(-12.0, -5.0);
  p.quadTo(-13.5, -5.0, -13.5, -3.5);
  p.lineTo(-13.5, 3.5);
  p.quadTo(-13.5, 5.0, -12.0, 5.0);
  p.lineTo(1.0, 5.0);
  p.lineTo(1.0, 11.5);
  p.closeSubpath();
  return p;
}

// Cell k (0 right, 1 down, 2 left, 3 up). The light comes from the top left
// whatever the direction, so the four read as one set.
void dibujaFlecha(QPainter& g, int k) {
  QTransform t;
  t.translate(k * kCelda + 15.5, 15.5);
  t.rotate(90.0 * k);
  const QPainterPath forma = t.map(flechaDerecha());

  g.setRenderHint(QPainter::Antialiasing, true);
  // A soft shadow, down and right, so the arrow stands off the cloth.
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(0, 0, 0, 70));
  g.drawPath(forma.translated(1.6, 1.6));
  g.setBrush(QColor(0, 0, 0, 45));
  g.drawPath(forma.translated(0.8, 0.8));

  const double x0 = k * kCelda;
  QLinearGradient luz(x0 + 4, 3, x0 + 27, 29);
  luz.setColorAt(0.0, QColor(255, 246, 160));
  luz.setColorAt(0.45, QColor(255, 204, 40));
  luz.setColorAt(1.0, QColor(214, 118, 8));
  g.setBrush(luz);
  g.setPen(QPen(QColor(92, 46, 4), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  g.drawPath(forma);

  // A thin highlight just inside the outline on the lit side.
  g.setClipPath(forma);
  g.setBrush(Qt::NoBrush);
  g.setPen(QPen(QColor(255, 255, 235, 150), 1.2));
  g.drawPath(forma.translated(1.1, 1.1));
  g.setClipping(false);
}

QImage hoja() {
  QImage img(4 * kCelda, kCelda, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter g(&img);
  for (int k = 0; k < 4; ++k) dibujaFlecha(g, k);
  return img;
}

// The arrows at 1x and 4x on a plain green like the felt, and on white.
QImage revision(const QImage& flechas) {
  QImage img(4 * kCelda * 4 + 20, kCelda * 4 * 2 + 60, QImage::Format_RGB32);
  img.fill(QColor(0, 96, 48));
  QPainter g(&img);
  g.fillRect(0, kCelda * 4 + 30, img.width(), kCelda * 4 + 30, Qt::white);
  g.drawImage(10, 5, flechas);
  g.drawImage(QRect(10, 25, flechas.width() * 4, flechas.height() * 4), flechas);
  g.drawImage(10, kCelda * 4 + 35, flechas);
  g.drawImage(QRect(10, kCelda * 4 + 55, flechas.width() * 4, flechas.height() * 4), flechas);
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc == 3 && std::strcmp(argv[1], "--review") == 0) {
    return revision(hoja()).save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_arrow_art <output-dir> | --review <png>\n");
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.exists() && !QDir().mkpath(dir.path())) return 1;
  const QString ruta = dir.filePath(QStringLiteral("Flechas.png"));
  if (!hoja().save(ruta)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(ruta));
    return 1;
  }
  return 0;
}
