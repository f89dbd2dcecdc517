/*
 * Implements the game's numeric and text rules. Rounding uses the current floating-point rounding
 * mode. Conversions to 16 and 32 bits are range-checked and throw vb::Error. Integer division and
 * remainder work on rounded operands, and numbers are formatted from patterns, alongside padding
 * helpers. intDiv and mod go through clng first, so an operand out of 32-bit range reports
 * overflow before the division-by-zero check runs.
 */
#include "vb.h"

#include <cmath>
#include <limits>

namespace vb {

double roundHalfEven(double x) { return std::nearbyint(x); }  // default FE_TONEAREST is half-to-even

Integer cint(double x) {
  const double r = roundHalfEven(x);
  // The negated test also catches NaN, whose comparisons are all false, so NaN throws overflow
  // instead of reaching the cast.
  if (!(r >= -32768.0 && r <= 32767.0)) throw Error(kOverflow, "overflow");
  return static_cast<Integer>(r);
}

Long clng(double x) {
  const double r = roundHalfEven(x);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw Error(kOverflow, "overflow");
  return static_cast<Long>(r);
}

double intFloor(double x) { return std::floor(x); }

void fueraDeRango() { throw Error(kSubscriptOutOfRange, "subscript out of range"); }

void desbordamiento() { throw Error(kOverflow, "overflow"); }

Long intDiv(double a, double b) {
  const Long ra = clng(a), rb = clng(b);
  if (rb == 0) throw Error(kDivisionByZero, "division by zero");
  // Operands are rounded before dividing, and C++ division truncates toward zero: intDiv(7.5, 2)
  // is 8 / 2 = 4, and intDiv(7, -2) is -3.
  return static_cast<Long>(static_cast<long long>(ra) / rb);
}

Long mod(double a, double b) {
  const Long ra = clng(a), rb = clng(b);
  if (rb == 0) throw Error(kDivisionByZero, "division by zero");
  // C++ % takes the dividend's sign: mod(-7, 3) gives -1, and mod(7, -3) gives 1.
  return static_cast<Long>(static_cast<long long>(ra) % rb);
}

QString format(double value, const QString& pattern) {
  if (pattern.isEmpty()) {
    // Whole values below 1e15 print with no decimals or exponent; any other value prints with 15
    // significant digits.
    if (value == std::floor(value) && std::fabs(value) < 1e15) return QString::number(static_cast<long long>(value));
    return QString::number(value, 'g', 15);
  }
  const int dot = pattern.indexOf(QLatin1Char('.'));
  const QString intPart = dot < 0 ? pattern : pattern.left(dot);
  const QString decPart = dot < 0 ? QString() : pattern.mid(dot + 1);
  const int minInt = static_cast<int>(intPart.count(QLatin1Char('0')));
  const int minDec = static_cast<int>(decPart.count(QLatin1Char('0')));
  const int maxDec = minDec + static_cast<int>(decPart.count(QLatin1Char('#')));
  const bool grouping = intPart.contains(QLatin1Char(','));

  // Worked case format(-1234.5, "#,##0.00"): maxDec 2 and rounded 123450 give ip "1234" and dp
  // "50". Grouping makes "1,234", and the sign gives "-1,234.50".
  const double scale = std::pow(10.0, maxDec);
  const double rounded = roundHalfEven(std::fabs(value) * scale);
  // A minus sign is written only when a nonzero digit survives rounding, so -0.004 with "0.00"
  // prints 0.00.
  const bool negative = value < 0 && rounded != 0;
  QString digits = QString::number(rounded, 'f', 0);
  while (digits.size() < maxDec + 1) digits.prepend(QLatin1Char('0'));
  QString ip = digits.left(digits.size() - maxDec);
  QString dp = digits.right(maxDec);
  while (dp.size() > minDec && dp.endsWith(QLatin1Char('0'))) dp.chop(1);
  // Leading zero of the integer part is dropped unless the pattern asks for it.
  if (ip == QLatin1String("0") && minInt == 0) ip.clear();
  while (ip.size() < minInt) ip.prepend(QLatin1Char('0'));
  if (grouping) {
    // Commas are inserted from the right every three digits, stopping before the first digit.
    for (int i = static_cast<int>(ip.size()) - 3; i > 0; i -= 3) ip.insert(i, QLatin1Char(','));
  }
  QString out = ip;
  if (dot >= 0 && (!dp.isEmpty() || minDec > 0)) out += QLatin1Char('.') + dp;
  if (negative) out.prepend(QLatin1Char('-'));
  return out;
}

// The minus sign takes one of the width's places: zeroPad(-5, 3) gives "-05".
QString zeroPad(long long value, int width) {
  QString s = QString::number(value < 0 ? -value : value);
  while (s.size() < width - (value < 0 ? 1 : 0)) s.prepend(QLatin1Char('0'));
  if (value < 0) s.prepend(QLatin1Char('-'));
  return s;
}

QString fixedText(const QString& s, int width) {
  // fixedText("abc", 5) gives "abc  ", and a longer text keeps only its first width characters.
  if (s.size() >= width) return s.left(width);
  return s + QString(width - s.size(), QLatin1Char(' '));
}

}  // namespace vb
