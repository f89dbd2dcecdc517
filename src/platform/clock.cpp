/*
 * Supplies the game's millisecond clock, time of day, sleeping waits and random generator. Each
 * real source sits behind a test hook held in a function-local static, and msClock,
 * secondsSinceMidnight and holdUntilPast consult their hook first. rnd draws from one shared
 * Mersenne Twister. That generator is reseeded either by seedRandom or by seedRandomFresh, whose
 * seeds come from a start drawn once per session plus a reseed count, passed through mezcla.
 */
#include "clock.h"

#include <QThread>
#include <QTime>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <random>
#include <thread>

namespace platform {
namespace {

std::function<std::int32_t()>& testClock() {
  static std::function<std::int32_t()> f;
  return f;
}
std::function<void(int)>& testSleep() {
  static std::function<void(int)> f;
  return f;
}
std::function<float()>& testTimeOfDay() {
  static std::function<float()> f;
  return f;
}
std::mt19937& generator() {
  // The fixed seed makes rnd() repeat the same sequence until the first reseed.
  static std::mt19937 g(0x5eed);
  return g;
}

struct FuenteSemillas {
  bool iniciada = false;
  std::uint32_t inicio = 0;
  std::uint32_t cuenta = 0;
};
FuenteSemillas& fuenteSemillas() {
  static FuenteSemillas f;
  return f;
}

// One-to-one on 32 bits, so distinct counts give distinct seeds.
std::uint32_t mezcla(std::uint32_t x) {
  // Each step, an xor with a right shift or a multiply by an odd constant, can be undone, which is
  // what makes the whole mix one-to-one.
  x ^= x >> 16;
  x *= 0x85ebca6bU;
  x ^= x >> 13;
  x *= 0xc2b2ae35U;
  x ^= x >> 16;
  return x;
}

std::uint32_t entropia() {
  try {
    std::random_device rd;
    return rd();
  } catch (const std::exception&) {
    return 0;  // no entropy device: the clocks alone start the count
  }
}

}  // namespace

std::int32_t msClock() {
  if (testClock()) return testClock()();
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  // Keeps the low 32 bits read as signed, so the count wraps every 2^32 ms (about 49.7 days);
  // differences such as target - msClock() stay right across the wrap.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

float secondsSinceMidnight() {
  if (testTimeOfDay()) return testTimeOfDay()();
  return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

int msToNextWholeSecond(double seconds) {
  // Example: at 12.25 seconds 0.75 is left, giving 750 ms; at exactly 12.0 a full 1000 ms is left;
  // the clamp holds 1..1000 against rounding.
  const double left = std::floor(seconds) + 1.0 - seconds;
  return std::clamp(static_cast<int>(std::ceil(left * 1000.0)), 1, 1000);
}

QDateTime now() { return QDateTime::currentDateTime(); }

void holdUntilPast(std::int32_t target) {
  if (testClock() || testSleep()) {
    for (;;) {
      const std::int32_t left = target - msClock();
      if (left < 0) return;
      // Under test hooks the wait polls: left 5 gives a 4 ms slice, left 2 or less gives 0, so the
      // last milliseconds are yielded rather than overslept. A test sleeper receives every slice,
      // including 0.
      const int slice = left > 2 ? std::min(left - 1, 10) : 0;
      if (testSleep()) {
        testSleep()(slice);
      } else if (slice > 0) {
        QThread::msleep(static_cast<unsigned long>(slice));
      } else {
        QThread::yieldCurrentThread();
      }
    }
  }
  // One sleep to the start of millisecond target + 1, the first reading above
  // the target; a wake that comes early sleeps again. Nothing spins, not even
  // a wait of no length at speed 100.
  using namespace std::chrono;
  for (;;) {
    const auto ahora = duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
    // The same signed difference as msClock, so a wrap between now and the target does no harm.
    const std::int32_t left = target - static_cast<std::int32_t>(static_cast<std::uint32_t>(ahora.count()));
    if (left < 0) return;
    std::this_thread::sleep_until(steady_clock::time_point(ahora + milliseconds(static_cast<long long>(left) + 1)));
  }
}

double rnd() { return static_cast<double>(generator()()) / 4294967296.0; }

std::uint32_t freshSeed() {
  FuenteSemillas& f = fuenteSemillas();
  if (!f.iniciada) {
    // The two clocks move together, so each is mixed on its own before they meet.
    const auto pared = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
    // The start mixes any device entropy with both halves of the wall time and, separately, the
    // steady clock.
    f.inicio = entropia() ^ mezcla(static_cast<std::uint32_t>(pared) ^ mezcla(static_cast<std::uint32_t>(pared >> 32))) ^
               mezcla(mezcla(static_cast<std::uint32_t>(msClock())) + 0x9e3779b9U);
    f.cuenta = 0;
    f.iniciada = true;
  }
  ++f.cuenta;
  // The count starts at 1. Multiplying by an odd constant is one-to-one modulo 2^32, so seeds
  // repeat only after 2^32 reseeds.
  return mezcla(f.inicio + f.cuenta * 0x9e3779b9U);
}

void seedRandomFresh() { generator().seed(freshSeed()); }

void seedRandom(std::uint32_t seed) { generator().seed(seed); }

void setMsClockForTests(std::function<std::int32_t()> clock) { testClock() = std::move(clock); }
void setSleepForTests(std::function<void(int)> sleeper) { testSleep() = std::move(sleeper); }
void setTimeOfDayForTests(std::function<float()> secondsSinceMidnight) {
  testTimeOfDay() = std::move(secondsSinceMidnight);
}
// Only clears the flag; the next freshSeed draws a new start and restarts the count from 0.
void restartFreshSeedsForTests() { fuenteSemillas().iniciada = false; }

}  // namespace platform
