// Draws the two pictures of the direction of play, BmpSentido.png (260 x 98,
// 24-bit): two small tables side by side, each with its cloth, a line of play
// and the four hands, crossed by an ellipse through the four seats with four
// arrowheads. Left: blue, turning clockwise on the screen (west, north, east,
// south). Right: red, turning anticlockwise.
//
//   make_direction_art <output-dir>
//
// Output is deterministic: no clock, no randomness, no fonts.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>

namespace {

constexpr int kMitad = 130;
constexpr int kAlto = 98;

void Ficha(QPainter& p, double x, double y, double w, double h) {
  p.setPen(QPen(QColor(40, 40, 40), 1));
  p.setBrush(QColor(250, 248, 236));
  p.drawRect(QRectF(x, y, w, h));
}

void Mesa(QPainter& p, int x0) {
  p.fillRect(x0, 0, kMitad, kAlto, QColor(192, 192, 192));
  const QRectF paño(x0 + 4, 4, kMitad - 8, kAlto - 8);
  p.setPen(QPen(QColor(20, 60, 20), 1));
  p.setBrush(QColor(28, 112, 52));
  p.drawRect(paño);
  // The four hands: north and south across, west and east along the sides.
  for (int i = 0; i < 5; ++i) {
    Ficha(p, x0 + 44 + i * 9, 8, 7, 11);
    Ficha(p, x0 + 44 + i * 9, kAlto - 19, 7, 11);
    Ficha(p, x0 + 8, 24 + i * 10, 11, 7);
    Ficha(p, x0 + kMitad - 19, 24 + i * 10, 11, 7);
  }
  // The line of play along the centre.
  for (int i = 0; i < 4; ++i) Ficha(p, x0 + 41 + i * 12, kAlto / 2 - 3, 11, 6);
}

void Elipse(QPainter& p, int x0, bool horario) {
  const QColor color = horario ? QColor(0, 0, 255) : QColor(255, 0, 0);
  const double cx = x0 + kMitad / 2.0, cy = kAlto / 2.0, rx = 48, ry = 33;
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(color, 2));
  p.drawEllipse(QPointF(cx, cy), rx, ry);
  // Arrowheads at the four seats, pointing the way play turns. Screen angles
  // grow clockwise because y grows downwards.
  for (double a : {M_PI, 1.5 * M_PI, 0.0, 0.5 * M_PI}) {
    const QPointF punto(cx + rx * std::cos(a), cy + ry * std::sin(a));
    const double signo = horario ? 1.0 : -1.0;
    QPointF t(-rx * std::sin(a) * signo, ry * std::cos(a) * signo);
    const double l = std::hypot(t.x(), t.y());
    t /= l;
    const QPointF n(-t.y(), t.x());
    QPainterPath punta;
    punta.moveTo(punto + t * 7);
    punta.lineTo(punto - t * 3 + n * 5);
    punta.lineTo(punto - t * 3 - n * 5);
    punta.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(punta);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_direction_art <output-dir>\n");
    return 2;
  }
  QImage img(2 * kMitad, kAlto, QImage::Format_RGB888);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Mesa(p, 0);
  Elipse(p, 0, true);
  Mesa(p, kMitad);
  Elipse(p, kMitad, false);
  p.end();
  const QString ruta = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("BmpSentido.png"));
  if (!img.save(ruta)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(ruta));
    return 1;
  }
  return 0;
}
