#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <unordered_set>

#include "clock.h"
#include "cp1252.h"
#include "hook.h"
#include "termination.h"
#include "vb.h"

namespace {

TEST(Numbers, RoundHalfEven) {
  struct Case { double in; double out; };
  for (const Case c : {Case{12.5, 12}, {13.5, 14}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {7.6, 8}}) {
    EXPECT_EQ(vb::roundHalfEven(c.in), c.out) << c.in;
  }
  EXPECT_EQ(vb::cint(355.5), 356);
  EXPECT_EQ(vb::cint(-32768.4), -32768);
  EXPECT_THROW(vb::cint(32767.5), vb::Error);  // rounds to 32768
  EXPECT_THROW(vb::fit16(40000), vb::Error);
  EXPECT_EQ(vb::fit16(-32768), -32768);
}

TEST(Numbers, FloorAndIntegerDivision) {
  EXPECT_EQ(vb::intFloor(-0.5), -1);
  EXPECT_EQ(vb::intFloor(2.9), 2);
  // a \ b rounds both operands first, then truncates toward zero.
  EXPECT_EQ(vb::intDiv(7.5, 2), 4);   // 8 \ 2
  EXPECT_EQ(vb::intDiv(6.5, 2), 3);   // 6 \ 2
  EXPECT_EQ(vb::intDiv(-7, 2), -3);
  EXPECT_EQ(vb::intDiv(7, 2.5), 3);   // 7 \ 2
  EXPECT_EQ(vb::mod(-7, 3), -1);
  EXPECT_THROW(vb::intDiv(5, 0.4), vb::Error);  // divisor rounds to 0
  try {
    vb::intDiv(1, 0);
  } catch (const vb::Error& e) {
    EXPECT_EQ(e.number(), vb::kDivisionByZero);
  }
}

TEST(Numbers, FormatPatterns) {
  struct Case { double v; const char* pattern; const char* out; };
  for (const Case c : {Case{7, "00", "07"}, {123, "00", "123"}, {5, "", "5"}, {2.5, "0.00", "2.50"},
                       {0.125, "0.00", "0.12"}, {3.14159, "0.0", "3.1"}, {1234567, "#,##0", "1,234,567"},
                       {0.5, "#.##", ".5"}, {-4.25, "0.0", "-4.2"}, {42, "0000", "0042"}}) {
    EXPECT_EQ(vb::format(c.v, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.out)) << c.v << " " << c.pattern;
  }
  EXPECT_EQ(vb::zeroPad(42, 5), "00042");
  EXPECT_EQ(vb::zeroPad(123456, 3), "123456");
  EXPECT_EQ(vb::fixedText("Ana", 5), "Ana  ");
  EXPECT_EQ(vb::fixedText("Fernando1234", 9), "Fernando1");
}

TEST(CheckedArrays, BadIndexAbandonsOnlyTheStep) {
  vb::Array<vb::Integer> seats(0, 4);
  vb::Array3<vb::Integer> hands(0, 4, 0, 21, 0, 3);
  hands(4, 21, 3) = 9;
  EXPECT_EQ(hands(4, 21, 3), 9);
  int reached = 0;
  EXPECT_FALSE(vb::step([&] { seats(5) = 1; reached = 1; }));
  EXPECT_TRUE(vb::step([&] { seats(4) = 2; reached = 2; }));
  EXPECT_EQ(reached, 2);
  EXPECT_THROW(hands(1, 22, 0), vb::Error);
  EXPECT_THROW(hands(-1, 0, 0), vb::Error);

  vb::Array<int> list(0, 2);
  list(2) = 7;
  list.redimPreserve(10);
  EXPECT_EQ(list(2), 7);
  EXPECT_EQ(list(10), 0);
  EXPECT_EQ(list.ubound(), 10);
}

TEST(Cp1252, RoundTripsEveryDefinedByte) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
  EXPECT_EQ(platform::toCp1252(platform::fromCp1252(all)), all);
  EXPECT_EQ(platform::fromCp1252(QByteArray("\xC1\xF1o \x80", 5)), QString::fromUtf8("Áño €"));
  EXPECT_EQ(platform::toCp1252(QString::fromUtf8("Estadísticas ñ")), QByteArray("Estad\xEDsticas \xF1"));
  EXPECT_EQ(platform::toCp1252(QString::fromUtf8("日")), QByteArray("?"));
  // Upper-casing handles accented capitals.
  EXPECT_EQ(QString::fromUtf8("análisis ñ").toUpper(), QString::fromUtf8("ANÁLISIS Ñ"));
}

TEST(Clock, HoldUntilPastEndsAtFirstReadingAboveTarget) {
  std::int32_t now = 1000;
  int reads = 0;
  platform::setMsClockForTests([&] { ++reads; return now; });
  platform::setSleepForTests([&](int ms) { now += ms > 0 ? ms : 1; });
  platform::holdUntilPast(1500);
  EXPECT_EQ(now, 1501);
  // A target already passed returns after a single reading.
  reads = 0;
  platform::holdUntilPast(1200);
  EXPECT_EQ(reads, 1);
  platform::setMsClockForTests({});
  platform::setSleepForTests({});
}

// The processor time the whole process has used, in microseconds.
long long tiempoDeProcesador() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  return (uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) * 1000000LL + uso.ru_utime.tv_usec + uso.ru_stime.tv_usec;
}

// On the real clock a hold ends at the first reading past its target, and
// holds of a few milliseconds or less (every paced wait at speed 100) sleep:
// spinning to the next reading would take the processor the whole time.
TEST(Clock, ShortHoldsOnTheRealClockSleep) {
  const auto inicio = std::chrono::steady_clock::now();
  const long long cpu = tiempoDeProcesador();
  for (int i = 0; i < 300; ++i) {
    const std::int32_t objetivo = platform::msClock() + i % 3;
    platform::holdUntilPast(objetivo);
    ASSERT_GT(platform::msClock() - objetivo, 0);
  }
  const long long pared =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - inicio).count();
  const long long usado = tiempoDeProcesador() - cpu;
  EXPECT_LT(usado, pared / 4) << usado << " us of processor over " << pared << " us";
}

// A wait woken for the next second of a clock it shows: woken past it, and
// never at once, or the wait would spin.
TEST(Clock, TheNextWholeSecondIsNeverNow) {
  const struct {
    double segundos;
    int ms;
  } casos[] = {{0.0, 1000}, {4.0, 1000}, {4.25, 750}, {4.9996, 1}, {59.9999999, 1}, {86399.5, 500}};
  for (const auto& c : casos) EXPECT_EQ(platform::msToNextWholeSecond(c.segundos), c.ms) << c.segundos;
}

TEST(Chance, FixedSeedRepeatsAndStaysBelowOne) {
  platform::seedRandom(42);
  std::vector<double> first;
  for (int i = 0; i < 1000; ++i) {
    const double r = platform::rnd();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    first.push_back(r);
  }
  platform::seedRandom(42);
  for (double r : first) EXPECT_EQ(platform::rnd(), r);
}

// The clocks move together, so a seed made of them alone repeats; fresh seeds
// never do, within a millisecond or over many, nor between two sessions begun
// at the same readings.
TEST(Chance, FreshSeedsNeverRepeatWhileTheClocksMoveTogether) {
  std::int32_t ms = 1'000'000;
  platform::setMsClockForTests([&] { return ms; });
  platform::restartFreshSeedsForTests();
  std::unordered_set<std::uint32_t> vistas;
  for (int paso = 0; paso < 20'000; ++paso, ++ms)
    for (int i = 0; i < (paso % 100 == 0 ? 50 : 1); ++i)
      ASSERT_TRUE(vistas.insert(platform::freshSeed()).second) << "ms " << paso << ", reseed " << i;

  std::unordered_set<std::uint32_t> primeras;
  for (int sesion = 0; sesion < 100; ++sesion) {
    platform::restartFreshSeedsForTests();
    ASSERT_TRUE(primeras.insert(platform::freshSeed()).second) << sesion;
  }
  platform::setMsClockForTests({});
}

TEST(Hooks, EmptyDoesNothingOrAnswersTheDefaultAndAHandlerMayEmptyItself) {
  std::function<void(int&)> bump;
  int n = 0;
  platform::fire(bump, n);
  EXPECT_EQ(n, 0);
  std::function<int(int)> twice;
  EXPECT_EQ(platform::ask(twice, -1, 4), -1);
  twice = [](int v) { return 2 * v; };
  EXPECT_EQ(platform::ask(twice, -1, 4), 8);

  // The call goes on through a copy after the handler has emptied its own hook.
  bump = [&](int& v) {
    bump = nullptr;
    v += 1;
    v += 1;
  };
  platform::fire(bump, n);
  EXPECT_EQ(n, 2);
  EXPECT_FALSE(bump);
}

// A request to end from the session, SIGTERM or SIGHUP, runs nothing in the
// signal handler: the event loop then running takes it up, once per signal.
TEST(Termination, EachSignalIsTakenUpByTheEventLoop) {
  int argc = 1;
  char name[] = "test_core";
  char* argv[] = {name, nullptr};
  std::optional<QCoreApplication> app;
  if (!QCoreApplication::instance()) app.emplace(argc, argv);
  int requests = 0;
  platform::onTerminationRequest([&] { ++requests; });
  for (const int signal : {SIGTERM, SIGHUP}) {
    const int before = requests;
    ASSERT_EQ(std::raise(signal), 0);
    EXPECT_EQ(requests, before) << "taken up inside the handler";
    const QDeadlineTimer deadline(30000);
    while (requests == before && !deadline.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 100);
    EXPECT_EQ(requests, before + 1) << signal;
  }
  platform::onTerminationRequest({});
  // The test program ends as any other when it is told to.
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGHUP, SIG_DFL);
}

}  // namespace
