// Draws the sprite sheet of the move recorder's panel, BmpGraba.png
// (166 x 223, 24-bit): the frame's top cap and straight section, the rounded
// bar, the six round buttons released and lit or pressed, the list's arrows,
// the lengthen and shorten keys, and the hit map of the buttons.
//
//   make_recorder_art <output-dir> [--review <png>]
//
// The panel is laid from these cells over the table cloth: the cap and the
// bar with their masks, everything else opaque. So the opaque cells carry the
// panel's own body colour around their buttons, taken at the panel column
// where each is drawn, and the body changes only across, never down, so that
// the repeated list rows and the button row join the bar without a seam.
//
// Output is deterministic: no clock, no randomness, no fonts.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kAncho = 166;
constexpr int kAlto = 223;
constexpr int kRadio = 6;  // the corners of the cap and of the bar

// The panel's palette: the list frame's light and dark and the bar colour between them.
const QColor kContorno(84, 22, 2);
const QColor kClaro(252, 156, 124);
const QColor kOscuro(132, 36, 4);

QColor Mezcla(const QColor& a, const QColor& b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// The body at panel column x: a faint sheen a third of the way across.
QColor Cuerpo(int x) {
  const double t = (x + 0.5) / kAncho;
  const double brillo = std::exp(-std::pow((t - 0.33) / 0.35, 2.0));
  return Mezcla(QColor(178, 78, 44), QColor(204, 98, 60), brillo);
}

// Signed distance from the pixel centre (x, y) to the edge of a box w x h
// with rounded corners of radius r (negative inside), and the edge's outward
// normal there.
double Distancia(int x, int y, int w, int h, double r, double& nx, double& ny) {
  const double px = x + 0.5 - w / 2.0, py = y + 0.5 - h / 2.0;
  const double qx = std::abs(px) - (w / 2.0 - r), qy = std::abs(py) - (h / 2.0 - r);
  const double sx = px < 0 ? -1 : 1, sy = py < 0 ? -1 : 1;
  if (qx > 0 && qy > 0) {
    const double l = std::hypot(qx, qy);
    nx = sx * qx / l;
    ny = sy * qy / l;
    return l - r;
  }
  if (qx > qy) {
    nx = sx, ny = 0;
  } else {
    nx = 0, ny = sy;
  }
  return std::max(qx, qy) - r;
}

// One pixel of the frame's body: an outline, a bevel lit from the top left
// two pixels deep, then the body.
QColor Marco(int x, double d, double nx, double ny) {
  if (d > -1) return kContorno;
  const double luz = -(nx + ny) / std::sqrt(2.0);  // 1 facing the light, -1 away from it
  const QColor borde = luz >= 0 ? Mezcla(Cuerpo(x), kClaro, luz * 1.4) : Mezcla(Cuerpo(x), kOscuro, -luz * 1.4);
  if (d > -2) return borde;
  if (d > -3) return Mezcla(Cuerpo(x), borde, 0.45);
  return Cuerpo(x);
}

// A shape w x h at sheet (x0, y0) with its mask at (x0, ym): the frame of a
// box of height `caja` whose top rows these are (the cap is the top of a tall box).
void Enmascarado(QImage& hoja, int y0, int ym, int h, int caja) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < kAncho; ++x) {
      double nx = 0, ny = 0;
      const double d = Distancia(x, y, kAncho, caja, kRadio, nx, ny);
      const bool dentro = d <= 0;
      hoja.setPixelColor(x, y0 + y, dentro ? Marco(x, d, nx, ny) : QColor(Qt::black));
      hoja.setPixelColor(x, ym + y, dentro ? QColor(Qt::black) : QColor(Qt::white));
    }
}

// The straight section: the sides of the frame, the same on every row.
void Tramo(QImage& hoja, int y0) {
  for (int x = 0; x < kAncho; ++x) {
    double nx = 0, ny = 0;
    const double d = Distancia(x, 50, kAncho, 101, kRadio, nx, ny);
    for (int y = 0; y < 11; ++y) hoja.setPixelColor(x, y0 + y, Marco(x, d, nx, ny));
  }
}

// The body behind an opaque cell w x h drawn at panel column px.
void Fondo(QImage& hoja, int x0, int y0, int w, int h, int px) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) hoja.setPixelColor(x0 + x, y0 + y, Cuerpo(px + x));
}

enum class Cara { Suelta, Encendida, Pulsada };

// The glyph of button k (0 power .. 5 take over) around (cx, cy).
QPainterPath Simbolo(int k, double cx, double cy) {
  QPainterPath p;
  auto triangulo = [&](double punta, double base, double alto) {
    p.moveTo(punta, cy);
    p.lineTo(base, cy - alto / 2);
    p.lineTo(base, cy + alto / 2);
    p.closeSubpath();
  };
  switch (k) {
    case 0: p.addEllipse(QPointF(cx, cy), 3.6, 3.6); break;
    case 1:
      triangulo(cx - 5.5, cx, 9);
      triangulo(cx, cx + 5.5, 9);
      break;
    case 2:
      triangulo(cx - 3.8, cx + 3.4, 10);
      break;
    case 3:
      triangulo(cx + 3.8, cx - 3.4, 10);
      break;
    case 4:
      triangulo(cx + 5.5, cx, 9);
      triangulo(cx, cx - 5.5, 9);
      break;
    default: p.addRect(QRectF(cx - 3.5, cy - 3.5, 7, 7)); break;
  }
  return p;
}

// Button k as a 21 x 21 disc at sheet (x0, y0) on the body of panel column px.
void Boton(QImage& hoja, int x0, int y0, int px, int k, Cara cara) {
  Fondo(hoja, x0, y0, 21, 21, px);
  QPainter g(&hoja);
  g.setRenderHint(QPainter::Antialiasing, true);
  g.translate(x0, y0);
  const QPointF c(10.5, 10.5);
  const bool pulsada = cara == Cara::Pulsada;

  // A dark bezel the size of the hit disc, and a soft shadow inside the panel.
  g.setPen(Qt::NoPen);
  g.setBrush(kContorno);
  g.drawEllipse(c, 10.5, 10.5);
  // The face: ivory lit from the top left; pressed, it sinks and the light falls the other way.
  QRadialGradient luz(pulsada ? QPointF(13.5, 13.5) : QPointF(7.0, 6.5), 13.0);
  if (pulsada) {
    luz.setColorAt(0.0, QColor(236, 206, 160));
    luz.setColorAt(0.7, QColor(196, 150, 98));
    luz.setColorAt(1.0, QColor(150, 98, 56));
  } else {
    luz.setColorAt(0.0, QColor(255, 248, 228));
    luz.setColorAt(0.55, QColor(236, 206, 158));
    luz.setColorAt(1.0, QColor(176, 126, 74));
  }
  g.setBrush(luz);
  g.drawEllipse(c, 9.2, 9.2);
  // Rim: light on the lit side of a raised face, dark on a sunken one.
  g.setBrush(Qt::NoBrush);
  g.setPen(QPen(pulsada ? QColor(90, 40, 10, 170) : QColor(255, 255, 255, 150), 1.0));
  g.drawArc(QRectF(2.2, 2.2, 16.6, 16.6), 45 * 16, 180 * 16);
  g.setPen(QPen(pulsada ? QColor(255, 240, 220, 120) : QColor(110, 60, 20, 150), 1.0));
  g.drawArc(QRectF(2.2, 2.2, 16.6, 16.6), 225 * 16, 180 * 16);

  const double d = pulsada ? 0.8 : 0.0;
  const QPainterPath simbolo = Simbolo(k, 10.5 + d, 10.5 + d);
  g.setPen(Qt::NoPen);
  // Engraved: a light edge below and right of the dark glyph.
  g.setBrush(QColor(255, 250, 235, pulsada ? 90 : 170));
  g.drawPath(simbolo.translated(0.7, 0.7));
  if (k == 0 && cara == Cara::Encendida) {
    // The recording light: a red lamp with a glow around it.
    QRadialGradient halo(c, 7.5);
    halo.setColorAt(0.0, QColor(255, 80, 40, 200));
    halo.setColorAt(1.0, QColor(255, 80, 40, 0));
    g.setBrush(halo);
    g.drawEllipse(c, 7.5, 7.5);
    QRadialGradient lampara(QPointF(9.3, 9.3), 4.6);
    lampara.setColorAt(0.0, QColor(255, 236, 210));
    lampara.setColorAt(0.35, QColor(255, 60, 30));
    lampara.setColorAt(1.0, QColor(176, 0, 0));
    g.setBrush(lampara);
    g.drawEllipse(c, 4.0, 4.0);
  } else {
    g.setBrush(k == 0 ? QColor(122, 14, 8) : QColor(70, 26, 6));
    g.drawPath(simbolo);
  }
}

// A small key w x h at sheet (x0, y0) on the body of panel column px, with
// a glyph: 0 up, 1 down, 2 plus, 3 minus.
void Tecla(QImage& hoja, int x0, int y0, int w, int h, int px, int glifo, bool pulsada) {
  Fondo(hoja, x0, y0, w, h, px);
  QPainter g(&hoja);
  g.setRenderHint(QPainter::Antialiasing, true);
  g.translate(x0, y0);
  const QRectF caja(0.5, 0.5, w - 1.0, h - 1.0);
  g.setPen(QPen(kContorno, 1.0));
  QLinearGradient luz(0, 0, 0, h);
  if (pulsada) {
    luz.setColorAt(0.0, QColor(176, 126, 74));
    luz.setColorAt(1.0, QColor(232, 198, 150));
  } else {
    luz.setColorAt(0.0, QColor(255, 246, 222));
    luz.setColorAt(1.0, QColor(206, 160, 104));
  }
  g.setBrush(luz);
  g.drawRoundedRect(caja, 3, 3);
  g.setBrush(Qt::NoBrush);
  g.setPen(QPen(pulsada ? QColor(100, 50, 16, 160) : QColor(255, 255, 255, 170), 1.0));
  g.drawLine(QPointF(2.5, 1.5), QPointF(w - 2.5, 1.5));

  const double d = pulsada ? 0.8 : 0.0;
  const double cx = w / 2.0 + d, cy = h / 2.0 + d;
  QPainterPath p;
  switch (glifo) {
    case 0:
      p.moveTo(cx, cy - 3.2);
      p.lineTo(cx + 4.2, cy + 2.4);
      p.lineTo(cx - 4.2, cy + 2.4);
      p.closeSubpath();
      break;
    case 1:
      p.moveTo(cx, cy + 3.2);
      p.lineTo(cx + 4.2, cy - 2.4);
      p.lineTo(cx - 4.2, cy - 2.4);
      p.closeSubpath();
      break;
    case 2:
      p.addRect(QRectF(cx - 4.5, cy - 1.2, 9, 2.4));
      p.addRect(QRectF(cx - 1.2, cy - 4.5, 2.4, 9));
      p.setFillRule(Qt::WindingFill);
      break;
    default: p.addRect(QRectF(cx - 4.5, cy - 1.2, 9, 2.4)); break;
  }
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(255, 250, 235, 150));
  g.drawPath(p.translated(0.7, 0.7));
  g.setBrush(QColor(70, 26, 6));
  g.drawPath(p);
}

QImage Hoja() {
  QImage hoja(kAncho, kAlto, QImage::Format_RGB32);
  hoja.fill(Qt::black);
  Enmascarado(hoja, 0, 56, 6, 101);   // top cap and its mask
  Tramo(hoja, 6);                     // one list row
  Enmascarado(hoja, 18, 74, 37, 37);  // the bar and its mask

  constexpr int kDisco[6] = {8, 39, 62, 85, 108, 137};
  Fondo(hoja, 8, 112, 150, 21, 8);
  for (int k = 0; k < 6; ++k) {
    Boton(hoja, kDisco[k], 112, kDisco[k], k, Cara::Suelta);
    Boton(hoja, kDisco[k], 134, kDisco[k], k, k == 0 ? Cara::Encendida : Cara::Pulsada);
  }
  // The list's keys, drawn at panel columns 140 (arrows) and 139 (lengthen, shorten).
  Tecla(hoja, 8, 156, 15, 13, 140, 0, false);
  Tecla(hoja, 8, 170, 15, 13, 140, 0, true);
  Tecla(hoja, 24, 156, 15, 13, 140, 1, false);
  Tecla(hoja, 24, 170, 15, 13, 140, 1, true);
  Tecla(hoja, 40, 156, 17, 15, 139, 2, false);
  Tecla(hoja, 58, 156, 17, 15, 139, 3, false);

  // The hit map: the discs in pure red on black, no blending.
  for (int y = 184; y <= 204; ++y)
    for (int x = 8; x <= 157; ++x) hoja.setPixelColor(x, y, Qt::black);
  constexpr int kCentro[6] = {18, 49, 72, 95, 118, 147};
  for (int cx : kCentro)
    for (int y = 184; y <= 204; ++y)
      for (int x = cx - 10; x <= cx + 10; ++x)
        if ((x - cx) * (x - cx) + (y - 194) * (y - 194) <= 110) hoja.setPixelColor(x, y, QColor(255, 0, 0));
  return hoja.convertToFormat(QImage::Format_RGB888);
}

// The sheet at 3x on a grey ground, for looking at the cells.
QImage Revision(const QImage& hoja) {
  QImage img(kAncho * 3 + 20, kAlto * 3 + 20, QImage::Format_RGB32);
  img.fill(QColor(128, 128, 128));
  QPainter g(&img);
  g.drawImage(QRect(10, 10, kAncho * 3, kAlto * 3), hoja);
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc == 3 && std::strcmp(argv[1], "--review") == 0) {
    return Revision(Hoja()).save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_recorder_art <output-dir> | --review <png>\n");
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.exists() && !QDir().mkpath(dir.path())) return 1;
  const QString ruta = dir.filePath(QStringLiteral("BmpGraba.png"));
  if (!Hoja().save(ruta)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(ruta));
    return 1;
  }
  return 0;
}
