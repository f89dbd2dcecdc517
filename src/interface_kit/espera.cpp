#include "espera.h"

#include <cmath>
#include <cstdint>

#include "clock.h"
#include "kit_state.h"
#include "settings.h"

namespace {

// Values with four decimals are held as whole ten-thousandths, rounded half
// to even, so the factor and the target come out exactly as fixed-point
// arithmetic gives them.
constexpr std::int64_t kEscala = 10000;

std::int64_t diezMilesimas(double x) { return static_cast<std::int64_t>(vb::roundHalfEven(x * kEscala)); }

// a / kEscala for a >= 0, to the nearest whole, half to even.
std::int64_t redondeaEscala(std::int64_t a) {
  const std::int64_t q = a / kEscala, r = a % kEscala;
  return (2 * r > kEscala || (2 * r == kEscala && q % 2 != 0)) ? q + 1 : q;
}

std::int64_t divideHaciaAbajo(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

void Espera(vb::Integer Ms) {
  if (SinAnimaciones) {
    BaseEspera = 0;
    return;
  }
  const double base = (100.0 - Velocidad) / 50.0;
  // Above 100 the power has no real value: the wait fails as that call would.
  if (base < 0) throw vb::Error(vb::kInvalidProcedureCall, "invalid procedure call");
  std::int64_t factor = diezMilesimas(std::pow(base, 1.5));
  if (factor > kEscala) factor = redondeaEscala(factor * factor);
  if (BaseEspera == 0) BaseEspera = platform::msClock();
  const std::int64_t objetivo = static_cast<std::int64_t>(BaseEspera) * kEscala + static_cast<std::int64_t>(Ms) * factor;
  // The clock gives whole milliseconds, so the first reading above the target
  // is the first one above its whole part.
  platform::holdUntilPast(static_cast<std::int32_t>(divideHaciaAbajo(objetivo, kEscala)));
  BaseEspera = 0;
}
