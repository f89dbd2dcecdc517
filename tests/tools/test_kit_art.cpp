// The interface kit's committed pointers, sounds and icon sheet keep the
// geometry and formats that the windows rely on.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

// The resources folder comes from the build's definition, so the tests read the committed files in
// place.
const QString kResources = QStringLiteral(VR_RESOURCES_DIR);

// Returns an empty array when the file cannot be opened, so the size and header checks fail
// cleanly instead of reading past the data.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A pointer picture's file name and its hot spot in pixels. The table's order must match
// hotspots.txt line for line.
struct Pointer {
  const char* name;
  int x, y;
};
const Pointer kPointers[] = {
    {"ManoIndice", 13, 1}, {"ManoVerde", 13, 1},   {"ManoRoja", 13, 1}, {"Girar", 13, 1},
    {"ManoCerrada", 15, 6}, {"ManoAbierta", 15, 1}, {"ManCerCa", 8, 0}, {"ManRojCa", 8, 0},
    {"ManVerCa", 8, 0},    {"IrDirecto", 8, 0},
};

TEST(KitArt, PointersAre32SquareTransparentAndDrawnAtTheirHotSpot) {
  for (const Pointer& c : kPointers) {
    SCOPED_TRACE(c.name);
    const QImage img(kResources + "/cursors/" + c.name + ".png");
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(32, 32));
    ASSERT_TRUE(img.hasAlphaChannel());
    // The bottom-left corner must be fully transparent, and the hot spot fully opaque.
    EXPECT_EQ(qAlpha(img.pixel(0, 31)), 0);
    // the point the pointer acts at must be on the picture, not beside it
    EXPECT_EQ(qAlpha(img.pixel(c.x, c.y)), 255);
  }
}

TEST(KitArt, HotSpotListNamesEveryPointerWithItsHotSpot) {
  // Trimming drops the final newline, so the split yields exactly one entry per pointer.
  const QList<QByteArray> lines = readAll(kResources + "/cursors/hotspots.txt").trimmed().split('\n');
  ASSERT_EQ(lines.size(), int(std::size(kPointers)));
  for (int i = 0; i < lines.size(); ++i) {
    const Pointer& c = kPointers[i];
    EXPECT_EQ(lines[i], QByteArray(c.name) + ' ' + QByteArray::number(c.x) + ' ' +
                            QByteArray::number(c.y));
  }
}

// Reads little-endian values, as RIFF stores them. Each byte goes through uint8_t so that bytes
// above 127 do not sign-extend.
uint32_t u32(const QByteArray& b, int at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
         uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}
uint32_t u16(const QByteArray& b, int at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8;
}

struct Sound {
  int id;
  double seconds;
  uint32_t rate, bits;
};
const Sound kSounds[] = {
    {1, 0.098, 22050, 8},  {2, 0.153, 22050, 8},  {3, 0.255, 22050, 8},  {4, 0.145, 24000, 16},
    {5, 0.116, 11025, 8},  {6, 0.039, 22050, 8},  {7, 0.048, 22050, 8},  {9, 0.021, 22050, 8},
    {11, 0.168, 11025, 8}, {12, 0.460, 22050, 8}, {14, 3.743, 22050, 8}, {15, 2.921, 22050, 8},
};

TEST(KitArt, SoundsAreMonoPcmWithTheirRateDepthAndLengthToTheSample) {
  for (const Sound& s : kSounds) {
    const QString name = QString("%1.wav").arg(s.id, 2, 10, QChar('0'));
    SCOPED_TRACE(name.toStdString());
    const QByteArray b = readAll(kResources + "/sounds/" + name);
    ASSERT_GE(b.size(), 44);
    ASSERT_EQ(b.left(4), "RIFF");
    // The RIFF size field counts every byte after the first eight.
    EXPECT_EQ(u32(b, 4), uint32_t(b.size() - 8));
    ASSERT_EQ(b.mid(8, 4), "WAVE");
    bool sawFormat = false, sawData = false;
    // Walks the chunks. Each has an 8-byte header holding its id and size, followed by the size in
    // bytes of data, plus one pad byte when the size is odd.
    for (int at = 12; at + 8 <= b.size();) {
      const QByteArray id = b.mid(at, 4);
      const uint32_t size = u32(b, at + 4);
      if (id == "fmt ") {
        sawFormat = true;
        EXPECT_EQ(u16(b, at + 8), 1u);  // PCM
        EXPECT_EQ(u16(b, at + 10), 1u);  // mono
        EXPECT_EQ(u32(b, at + 12), s.rate);
        // For mono, the byte rate is the rate times the bytes per sample, for example 24000 * 16 /
        // 8 = 48000. The block alignment is the bits per sample divided by 8.
        EXPECT_EQ(u32(b, at + 16), s.rate * s.bits / 8);
        EXPECT_EQ(u16(b, at + 20), s.bits / 8);
        EXPECT_EQ(u16(b, at + 22), s.bits);
      } else if (id == "data") {
        ASSERT_TRUE(sawFormat) << "data before fmt";
        sawData = true;
        // The length is rounded to the nearest sample. For example, 0.098 * 22050 = 2160.9, which
        // gives 2161 samples, or 2161 bytes at 8 bits.
        const auto samples = uint32_t(std::lround(s.seconds * s.rate));
        EXPECT_EQ(size, samples * s.bits / 8);
        // The data chunk must end within the file.
        EXPECT_LE(at + 8 + qsizetype(size), b.size());
      }
      at += 8 + int(size) + int(size % 2);
    }
    EXPECT_TRUE(sawFormat && sawData);
  }
}

struct Cell {
  const char* what;
  int x, y, w, h;
};

// The sheet must be opaque and 491 x 98. The cells lie on a 49-pixel pitch, 48 pixels plus a
// 1-pixel gap, with smaller cells inset in their slot.
TEST(KitArt, IconSheetIsTheFixedSizeAndEveryCellIsDrawn) {
  const QImage sheet(kResources + "/sheets/BmpBoton.png");
  ASSERT_FALSE(sheet.isNull());
  EXPECT_EQ(sheet.size(), QSize(491, 98));
  EXPECT_FALSE(sheet.hasAlphaChannel());
  const Cell cells[] = {
      {"new match", 0, 0, 48, 48},       {"personalise", 49, 0, 48, 48},
      {"rules", 98, 0, 48, 48},          {"hint", 147, 0, 48, 48},
      {"statistics", 196, 0, 48, 48},    {"scoreboard", 245, 0, 48, 48},
      {"history", 294, 0, 48, 48},       {"program help", 343, 0, 48, 48},
      {"leave program", 392, 0, 48, 48}, {"chat", 441, 6, 48, 36},
      {"accept", 0, 49, 48, 48},         {"cancel", 49, 49, 48, 48},
      {"print", 98, 49, 48, 48},         {"keep", 147, 49, 48, 48},
      {"delete", 196, 49, 48, 48},       {"totals", 245, 49, 48, 48},
      {"help", 294, 49, 48, 48},         {"exit", 343, 49, 48, 48},
      {"colouring off", 397, 54, 40, 40}, {"colouring on", 446, 54, 40, 40},
  };
  for (const Cell& c : cells) {
    SCOPED_TRACE(c.what);
    QSet<QRgb> colours;
    for (int y = c.y; y < c.y + c.h; ++y)
      for (int x = c.x; x < c.x + c.w; ++x) colours.insert(sheet.pixel(x, y));
    // At least five distinct colours, so that a blank or flat cell fails.
    EXPECT_GE(colours.size(), 5);
    // each button's dark rim runs exactly along its cell's edges
    const QRgb rim = sheet.pixel(c.x, c.y);
    EXPECT_LT(qGray(rim), 100);
    EXPECT_EQ(sheet.pixel(c.x + c.w - 1, c.y), rim);
    EXPECT_EQ(sheet.pixel(c.x, c.y + c.h - 1), rim);
    EXPECT_EQ(sheet.pixel(c.x + c.w - 1, c.y + c.h - 1), rim);
    // The rim colour from the top-left corner must recur at the other three corners. The pixel
    // just inside that corner must differ from it.
    EXPECT_NE(sheet.pixel(c.x + 1, c.y + 1), rim);
  }
}

TEST(KitArt, ScoreboardFaceIsAPlainLightSlateForItsTotals) {
  const QImage sheet(kResources + "/sheets/BmpBoton.png");
  ASSERT_FALSE(sheet.isNull());
  // The scoreboard cell starts at x 245. Its centre sample must be light, and every pixel from 5
  // to 42 on both axes must equal that sample exactly.
  const QRgb slate = sheet.pixel(245 + 24, 24);
  EXPECT_GT(qGray(slate), 220);
  for (int y = 5; y < 43; ++y)
    for (int x = 245 + 5; x < 245 + 43; ++x) ASSERT_EQ(sheet.pixel(x, y), slate) << x << "," << y;
}

}  // namespace
