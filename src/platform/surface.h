#pragma once
// A persistent drawing surface: what a picture box, a hidden sprite sheet or
// the table window draws on. It holds a background picture and a drawn layer
// on top of it; clear() removes the drawn layer back to the picture.
// Colours are 24-bit values written &HBBGGRR (red in the low byte).

#include <QFont>
#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>

namespace platform {

using Color = std::int32_t;  // &HBBGGRR
constexpr Color rgb(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }

// Exact conversions between &HBBGGRR and Qt's 0xAARRGGBB (always opaque); bits above 24 are dropped.
constexpr QRgb toQRgb(Color c) {
  return 0xFF000000u | ((static_cast<QRgb>(c) & 0xFFu) << 16) | (static_cast<QRgb>(c) & 0xFF00u) |
         ((static_cast<QRgb>(c) >> 16) & 0xFFu);
}
constexpr Color fromQRgb(QRgb p) {
  return static_cast<Color>(((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16));
}

enum class RasterOp { SrcCopy, SrcAnd, SrcInvert, SrcPaint, DstInvert };

struct FontSpec {
  QString name = QStringLiteral("Arial");  // Arial, Courier New, MS Sans Serif map to Liberation
  double points = 9.0;
  bool bold = false;
  bool italic = false;
  bool operator==(const FontSpec&) const = default;
};

class Surface {
 public:
  Surface();
  Surface(int width, int height, Color back = 0xFFFFFF);

  int width() const;
  int height() const;
  // Grows or shrinks the surface; kept drawing stays at the top left, new area shows
  // the picture where it reaches and backColor elsewhere.
  void resize(int width, int height);

  // The background picture, at the top left. Setting or clearing it discards the drawn layer.
  void setPicture(const QImage& picture);
  void clearPicture();
  const QImage& picture() const;
  // The picture and the drawn layer together, as shown (Format_RGB32).
  const QImage& image() const;
  // Direct access for pixel loops; marks the surface changed. Keep the format and opaque alpha.
  QImage& imageForWriting();
  // Removes the drawn layer: back to the picture, or to backColor where there is none.
  void clear();
  // A new background colour repaints the surface in it, as a picture box does.
  void setBackColor(Color c);

  // Drawing state, kept between calls like a device context's.
  Color foreColor = 0;
  Color backColor = 0xFFFFFF;
  Color fillColor = 0;
  bool fillSolid = false;       // fill boxes and circles drawn with box / circle
  int drawWidth = 1;            // 1 or 2
  bool dotted = false;          // dotted lines (3 on, 3 off); only with drawWidth 1
  bool fontTransparent = true;  // text leaves the background between glyphs
  FontSpec font;
  double currentX = 0;  // pen position: top-left of the next text
  double currentY = 0;

  // Pixels: point() returns -1 outside the surface; pset() outside does nothing.
  Color point(int x, int y) const;
  void pset(int x, int y, Color c);

  // A line from (x1, y1) to (x2, y2), the last point not painted; moves the pen to (x2, y2).
  // A pen 2 wide paints each point of the line as a 2x2 block reaching up and left.
  void line(int x1, int y1, int x2, int y2, Color c);
  // Box with corners (x1, y1) and (x2, y2), both included. filled: painted all in c.
  // Otherwise an outline in c, over fillColor inside when fillSolid.
  void box(int x1, int y1, int x2, int y2, Color c, bool filled);
  // Circle of radius r centred at (x, y), outlined in c and filled with fillColor when fillSolid.
  void circle(int x, int y, int r, Color c);

  // Text at the pen, in foreColor and font; the pen moves to the end of the text on the same line.
  // Opaque text (fontTransparent false) first fills its box, textWidth x textHeight, with backColor.
  void print(const QString& text);
  double textWidth(const QString& text) const;
  double textHeight(const QString& text = QStringLiteral("Ag")) const;
  QFont qfont() const;

  // Fills the 4-connected region of colour surfaceColor that holds (x, y) with fillColor.
  // Nothing happens when (x, y) is outside or not of that colour.
  void floodFill(int x, int y, Color surfaceColor);

  // Called after each change, so a window can show it.
  void setOnChanged(std::function<void()> f);
  void changed();

 private:
  void compose(QImage& target) const;  // backColor, then the picture at the top left
  void plot(int x, int y, QRgb p);      // one pen point, drawWidth wide
  void stroke(int x1, int y1, int x2, int y2, QRgb p, bool lastPoint);
  void fillRect(int x1, int y1, int x2, int y2, QRgb p);  // inclusive, clipped

  friend void bitBlt(Surface&, int, int, int, int, const Surface&, int, int, RasterOp);
  friend void stretchBlt(Surface&, int, int, int, int, const Surface&, int, int, int, int);

  QImage picture_;
  QImage image_;
  std::function<void()> onChanged_;
  mutable FontSpec cachedSpec_;
  mutable QFont cachedFont_;
  mutable bool fontCached_ = false;
};

// Copies w x h pixels from (sx, sy) of src to (x, y) of dst with a raster operation,
// bit-exact on the 24-bit values; src and dst may be the same surface and overlap.
// Parts outside either surface are clipped (DstInvert reads no source and ignores its edges).
void bitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, RasterOp op);
// Scales a source rectangle onto a destination rectangle, nearest pixel; destination pixels
// whose source falls outside src stay as they are.
void stretchBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, int sw, int sh);

// A picture from the program's resources (":/...") or a file (PNG, BMP, JPEG), as 24-bit colour;
// null when missing.
QImage loadPicture(const QString& resourcePath);

}  // namespace platform
