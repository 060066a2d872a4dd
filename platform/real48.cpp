#include "platform/real48.h"

#include <cmath>

namespace platform {

long double Real48::Round(long double value) {
    if (std::isnan(value)) throw MathError(MathError::Kind::Invalid);
    if (std::isinf(value)) throw MathError(MathError::Kind::Overflow);
    if (value == 0.0L) return 0.0L;
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
    // The 40 kept bits as an integer in [2^39, 2^40); the rest is exact below it.
    const long double scaled = std::ldexp(fraction, 40);
    long double kept = std::trunc(scaled);
    if (scaled - kept >= 0.5L) kept += 1.0L;  // halves away from zero
    const long double magnitude = std::ldexp(kept, exponent - 40);
    if (magnitude > kMax) throw MathError(MathError::Kind::Overflow);
    if (magnitude < kMinNormal) return 0.0L;
    return value < 0.0L ? -magnitude : magnitude;
}

} // namespace platform
