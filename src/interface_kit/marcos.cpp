/*
 * Draws the kit's raised and sunken edges, titled frames and embossed captions straight onto the
 * surface it is given. A frame is two outlines one pixel apart, white and grey, so that one colour
 * shows along two sides and the other along the opposite two. A caption is printed twice, the
 * second copy one pixel right and down. DibujaFondoControl and EnmarcaControl print their titles
 * through EscribeTextoRelieve, so they leave the surface's text state as it does.
 */
#include "marcos.h"

#include <cmath>

#include "controls.h"
#include "form.h"
#include "surface.h"

namespace {

constexpr platform::Color kBlanco = 0xFFFFFF;
constexpr platform::Color kGris = 0x808080;
constexpr platform::Color kFondo = 0xC0C0C0;
constexpr platform::Color kPurpura = 0x800080;

// Half to even, as vb::roundHalfEven does: 2.5 gives 2, 3.5 gives 4.
int redondea(double x) { return static_cast<int>(vb::roundHalfEven(x)); }

// Leading and trailing blanks off; other white space stays.
QString sinBlancos(const QString& s) {
  // Only the space character is trimmed. For "  ab " a stops at 2 and b at 4, giving "ab"; an
  // all-blank string ends with a equal to b and gives an empty string.
  qsizetype a = 0, b = s.size();
  while (a < b && s.at(a) == QLatin1Char(' ')) ++a;
  while (b > a && s.at(b - 1) == QLatin1Char(' ')) --b;
  return s.mid(a, b - a);
}

}  // namespace

void DibujaBordePanel(platform::Surface& Superficie) {
  const int w = Superficie.width(), h = Superficie.height();
  Superficie.drawWidth = 2;
  Superficie.box(1, 1, w - 1, h - 1, kBlanco, false);
  // Grey over the right and bottom sides of the white box, drawn from the bottom-right corner, so
  // only the top and left stay white.
  Superficie.line(w - 1, h - 1, w - 1, 1, kGris);
  Superficie.line(w - 1, h - 1, 1, h - 1, kGris);
  Superficie.drawWidth = 1;
}

void DibujaFondoControl(platform::PictureBox& Pic, const QString& Titulo) {
  platform::Surface& s = Pic.surface();
  s.setBackColor(kFondo);
  const int w = s.width(), h = s.height();
  const QString titulo = sinBlancos(Titulo);
  // With a title the frame starts 6 pixels lower, under the caption printed from y -2. A blank
  // title draws only the frame from y 0.
  const int t = titulo.isEmpty() ? 0 : 6;
  s.box(0, t, w - 2, h - 2, kBlanco, false);
  s.box(1, t + 1, w - 1, h - 1, kGris, false);
  if (titulo.isEmpty()) return;
  // One blank before and two after the title, printed opaque, so the frame line is cleared a
  // little beyond the letters.
  const QString texto = QStringLiteral(" ") + titulo + QStringLiteral("  ");
  // Centred on the control's own width. For width 200 and text 61, floor(69.5) gives 69; text
  // wider than the control gives a negative x.
  const int x = static_cast<int>(std::floor((Pic.width() - s.textWidth(texto)) / 2.0));
  EscribeTextoRelieve(s, static_cast<vb::Integer>(x), -2, texto, vb::False);
}

void DibujaMarcoTitulo(platform::Surface& Superficie, vb::Integer X, vb::Integer Y, vb::Integer Ancho,
                       vb::Integer Alto, const QString& Titulo) {
  platform::Surface& s = Superficie;
  s.box(X, Y, X + Ancho, Y + Alto, kBlanco, false);
  s.box(X + 1, Y + 1, X + 1 + Ancho, Y + 1 + Alto, kGris, false);
  // For X 10, Ancho 101 and a title 40 wide: 10 + 50.5 - 20 = 40.5, which rounds to 40.
  const int xt = redondea(X + Ancho / 2.0 - s.textWidth(Titulo) / 2.0);
  // The white print is opaque, so it clears the frame line under the title. The purple copy over
  // it, one pixel right and down, is transparent.
  s.foreColor = kBlanco;
  s.fontTransparent = false;
  s.currentX = xt;
  s.currentY = Y - 8;
  s.print(Titulo);
  s.foreColor = kPurpura;
  s.fontTransparent = true;
  s.currentX = xt + 1;
  s.currentY = Y - 7;
  s.print(Titulo);
}

void EnmarcaControl(platform::Form& Formulario, platform::Control& Control, vb::Integer X, vb::Integer Y,
                    const QString& Titulo, vb::Integer Ancho) {
  platform::Surface& s = Formulario.surface();
  s.box(X, Y, X + Ancho, Y + 30, kBlanco, false);
  s.box(X + 1, Y + 1, X + 1 + Ancho, Y + 31, kGris, false);
  const int xt = redondea(X + (Ancho - s.textWidth(Titulo)) / 2.0);
  EscribeTextoRelieve(s, static_cast<vb::Integer>(xt), static_cast<vb::Integer>(Y - 8), Titulo, vb::False);
  // The control sits 8 pixels below the box's top edge, centred with one extra pixel for the grey
  // offset. For X 10, Ancho 100 and a control 40 wide: 30 + 10 + 1 = 41.
  Control.move(redondea((Ancho - Control.width()) / 2.0 + X + 1), Y + 8);
  Control.setVisible(true);
}

void DibujaBordeControl(platform::Surface& Contenedor, const platform::Control& Control) {
  const int l = Control.left(), t = Control.top(), w = Control.width(), h = Control.height();
  // The box runs from 6 pixels left of the control to 5 pixels right of it, and one pixel above
  // and below. White over its bottom and right sides leaves grey only at the top and left.
  Contenedor.box(l - 6, t - 1, l + w + 5, t + h + 1, kGris, false);
  Contenedor.line(l + w + 5, t + h + 1, l - 6, t + h + 1, kBlanco);
  Contenedor.line(l + w + 5, t + h + 1, l + w + 5, t - 1, kBlanco);
}

void EscribeTextoRelieve(platform::Surface& Pic, vb::Integer X, vb::Integer Y, const QString& Texto,
                         vb::Boolean Transparente) {
  Pic.foreColor = kBlanco;
  Pic.fillSolid = false;
  // Any non-False value counts as transparent.
  Pic.fontTransparent = Transparente != vb::False;
  Pic.currentX = X;
  Pic.currentY = Y;
  Pic.print(Texto);
  Pic.foreColor = 0x000000;
  // The black copy is always transparent, so the white print shows along its top and left edges.
  Pic.fontTransparent = true;
  Pic.currentX = X + 1;
  Pic.currentY = Y + 1;
  Pic.print(Texto);
}
