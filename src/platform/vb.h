#pragma once
// Numeric and text rules shared by all game code: 16-bit integers, -1/0
// Booleans, rounding half to even, checked arrays whose bad index abandons
// only the failing step, and the number formats the game writes.

#include <QString>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace vb {

using Integer = std::int16_t;
using Long = std::int32_t;
using Boolean = std::int16_t;
constexpr Boolean True = -1;
constexpr Boolean False = 0;

inline Boolean toBool(bool b) { return b ? True : False; }

// A run-time fault of a game statement. Code that may skip a failing step
// wraps the step in step(); everything else lets it travel up to its caller.
class Error : public std::runtime_error {
 public:
  explicit Error(int number, const char* what = "run-time error")
      : std::runtime_error(what), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

constexpr int kInvalidProcedureCall = 5;
constexpr int kOverflow = 6;
constexpr int kSubscriptOutOfRange = 9;
constexpr int kDivisionByZero = 11;
constexpr int kInvalidPropertyValue = 380;

// Runs one step; a run-time fault abandons just that step. Returns false when it failed.
template <class F>
bool step(F&& f) {
  try {
    f();
    return true;
  } catch (const Error&) {
    return false;
  }
}

// Nearest integer, an exact half going to the even neighbour (12.5 -> 12, 13.5 -> 14).
double roundHalfEven(double x);
// Nearest 16-bit integer as above; Error(kOverflow) when it does not fit.
Integer cint(double x);
// Nearest 32-bit integer as above; Error(kOverflow) when it does not fit.
Long clng(double x);
// Largest integer not above x.
double intFloor(double x);
// a \ b: both operands rounded half to even, quotient truncated toward zero.
// Error(kDivisionByZero) when the rounded divisor is 0.
Long intDiv(double a, double b);
// a Mod b with the same operand rounding; the sign follows a.
Long mod(double a, double b);
// Checks a result against the 16-bit range; Error(kOverflow) outside it.
// Inline: the computer player's tallies call them in its tightest loops.
inline bool fits16(long long v) { return v >= -32768 && v <= 32767; }
[[noreturn]] void desbordamiento();  // throws Error(kOverflow), out of line
inline Integer fit16(long long v) {
  if (!fits16(v)) [[unlikely]] desbordamiento();
  return static_cast<Integer>(v);
}

// Number formatting with a pattern of '0' (digit, padded), '#' (digit if
// significant), '.' and ','. An empty pattern writes the plain number.
QString format(double value, const QString& pattern = QString());
// Non-negative integer with leading zeros to width (wider values keep all digits).
QString zeroPad(long long value, int width);
// Fixed-width text field: left-aligned, padded with blanks, cut on the right.
QString fixedText(const QString& s, int width);

// Throws Error(kSubscriptOutOfRange). Out of line, so that the checked
// accessors below stay small enough to be inlined in the hottest loops.
[[noreturn]] void fueraDeRango();

// Checked array over [lo, hi] (inclusive), zero-initialised.
template <class T>
class Array {
 public:
  Array() = default;
  Array(int lo, int hi) { redim(lo, hi); }
  void redim(int lo, int hi) {
    lo_ = lo;
    data_.assign(hi >= lo ? static_cast<std::size_t>(hi - lo + 1) : 0, T{});
  }
  // Keeps the elements that stay in range.
  void redimPreserve(int hi) { data_.resize(hi >= lo_ ? static_cast<std::size_t>(hi - lo_ + 1) : 0, T{}); }
  T& operator()(int i) { return data_[index(i)]; }
  const T& operator()(int i) const { return data_[index(i)]; }
  int lbound() const { return lo_; }
  int ubound() const { return lo_ + static_cast<int>(data_.size()) - 1; }
  bool inRange(int i) const { return i >= lo_ && i <= ubound(); }
  void fill(const T& v) { std::fill(data_.begin(), data_.end(), v); }

 private:
  std::size_t index(int i) const {
    if (!inRange(i)) [[unlikely]] fueraDeRango();
    return static_cast<std::size_t>(i - lo_);
  }
  int lo_ = 0;
  std::vector<T> data_;
};

// Checked 2-D and 3-D arrays with per-dimension bounds.
template <class T>
class Array2 {
 public:
  Array2() = default;
  Array2(int lo1, int hi1, int lo2, int hi2) { redim(lo1, hi1, lo2, hi2); }
  void redim(int lo1, int hi1, int lo2, int hi2) {
    lo1_ = lo1; hi1_ = hi1; lo2_ = lo2; hi2_ = hi2;
    data_.assign(static_cast<std::size_t>(std::max(0, hi1 - lo1 + 1) * std::max(0, hi2 - lo2 + 1)), T{});
  }
  T& operator()(int i, int j) { return data_[index(i, j)]; }
  const T& operator()(int i, int j) const { return data_[index(i, j)]; }
  bool inRange(int i, int j) const { return i >= lo1_ && i <= hi1_ && j >= lo2_ && j <= hi2_; }
  void fill(const T& v) { std::fill(data_.begin(), data_.end(), v); }
  // Row i of the first dimension, checked, for loops over a whole row: the
  // element (i, j) is row(i)[j - lbound(2)], and the row has
  // ubound(2) - lbound(2) + 1 elements.
  T* row(int i) { return data_.data() + index(i, lo2_); }
  const T* row(int i) const { return data_.data() + index(i, lo2_); }
  // Fills the rows from..to of the first dimension, clamped to the bounds.
  void fillRows(int from, int to, const T& v) {
    from = std::max(from, lo1_);
    to = std::min(to, hi1_);
    if (from > to) return;
    const std::size_t ancho = static_cast<std::size_t>(hi2_ - lo2_ + 1);
    std::fill(data_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(from - lo1_) * ancho),
              data_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(to - lo1_ + 1) * ancho), v);
  }
  int ubound(int dim) const { return dim == 1 ? hi1_ : hi2_; }
  int lbound(int dim) const { return dim == 1 ? lo1_ : lo2_; }

 private:
  std::size_t index(int i, int j) const {
    if (!inRange(i, j)) [[unlikely]] fueraDeRango();
    return static_cast<std::size_t>((i - lo1_) * (hi2_ - lo2_ + 1) + (j - lo2_));
  }
  int lo1_ = 0, hi1_ = -1, lo2_ = 0, hi2_ = -1;
  std::vector<T> data_;
};

template <class T>
class Array3 {
 public:
  Array3() = default;
  Array3(int lo1, int hi1, int lo2, int hi2, int lo3, int hi3) { redim(lo1, hi1, lo2, hi2, lo3, hi3); }
  void redim(int lo1, int hi1, int lo2, int hi2, int lo3, int hi3) {
    lo_[0] = lo1; hi_[0] = hi1; lo_[1] = lo2; hi_[1] = hi2; lo_[2] = lo3; hi_[2] = hi3;
    std::size_t n = 1;
    for (int d = 0; d < 3; ++d) n *= static_cast<std::size_t>(std::max(0, hi_[d] - lo_[d] + 1));
    data_.assign(n, T{});
  }
  T& operator()(int i, int j, int k) { return data_[index(i, j, k)]; }
  const T& operator()(int i, int j, int k) const { return data_[index(i, j, k)]; }
  bool inRange(int i, int j, int k) const {
    return i >= lo_[0] && i <= hi_[0] && j >= lo_[1] && j <= hi_[1] && k >= lo_[2] && k <= hi_[2];
  }
  void fill(const T& v) { std::fill(data_.begin(), data_.end(), v); }

 private:
  std::size_t index(int i, int j, int k) const {
    if (!inRange(i, j, k)) [[unlikely]] fueraDeRango();
    const int n2 = hi_[1] - lo_[1] + 1, n3 = hi_[2] - lo_[2] + 1;
    return static_cast<std::size_t>(((i - lo_[0]) * n2 + (j - lo_[1])) * n3 + (k - lo_[2]));
  }
  int lo_[3] = {0, 0, 0}, hi_[3] = {-1, -1, -1};
  std::vector<T> data_;
};

}  // namespace vb
