#pragma once
// Time and chance: the millisecond clock the waits and animations count on,
// the time of day, and the uniform generator behind every deal.

#include <QDateTime>

#include <cstdint>
#include <functional>

namespace platform {

// 32-bit millisecond counter, compared as a signed number.
std::int32_t msClock();
// Seconds since midnight with their fraction, in single precision.
float secondsSinceMidnight();
// The milliseconds until the whole seconds of a count that runs with the
// clock (floor(seconds)) next grow; at least 1, so a wait woken then never spins.
int msToNextWholeSecond(double seconds);
QDateTime now();

// Sleeps, without processing any window event, until msClock() passes target:
// to the very millisecond, without keeping a core busy however short the wait.
void holdUntilPast(std::int32_t target);

// Uniform number in [0, 1).
double rnd();
// Reseeds with freshSeed(): what every deal of the game draws from.
void seedRandomFresh();
// A seed no earlier one of this session repeats (a count of reseeds through a
// one-to-one mix), from a start drawn once from the system's entropy and the
// clocks, so that two sessions begin apart too.
std::uint32_t freshSeed();
void seedRandom(std::uint32_t seed);

// Tests replace the clocks to make waits and timings exact; an empty function restores the real ones.
void setMsClockForTests(std::function<std::int32_t()> clock);
void setSleepForTests(std::function<void(int ms)> sleeper);
void setTimeOfDayForTests(std::function<float()> secondsSinceMidnight);
// Makes the next freshSeed() draw its start again, as a new session would.
void restartFreshSeedsForTests();

}  // namespace platform
