/*
 * Converts between Windows-1252 bytes and Qt strings, one character per byte either way. Decoding
 * looks up bytes 0x80..0x9F in kHigh and keeps every other byte as the code point of the same
 * number. Encoding and isCp1252 both go through byteFor, which inverts that mapping or returns -1.
 */
#include "cp1252.h"

namespace platform {
namespace {

// 0x80..0x9F; 0 marks the five bytes that Windows-1252 leaves undefined,
// which read back as the C1 control of the same number.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int byteFor(QChar c) {
  const char16_t u = c.unicode();
  // Only code points 0x80..0x9F and above 0xFF reach the table scan, so most text costs one
  // comparison.
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] == u || (kHigh[i] == 0 && u == 0x80 + i)) return 0x80 + i;
  }
  return -1;
}

}  // namespace

QString fromCp1252(const QByteArray& bytes) {
  QString out;
  out.reserve(bytes.size());
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b >= 0x80 && b < 0xA0) {
      out.append(QChar(kHigh[b - 0x80] ? kHigh[b - 0x80] : char16_t(b)));
    } else {
      out.append(QChar(char16_t(b)));
    }
  }
  return out;
}

QByteArray toCp1252(const QString& text) {
  QByteArray out;
  out.reserve(text.size());
  for (QChar c : text) {
    const int b = byteFor(c);
    // Example: U+4E2D gets -1 from byteFor and is written as '?', so the output always has exactly
    // one byte per QChar.
    out.append(static_cast<char>(b < 0 ? '?' : b));
  }
  return out;
}

bool isCp1252(QChar c) { return byteFor(c) >= 0; }

}  // namespace platform
