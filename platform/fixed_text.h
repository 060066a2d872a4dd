#pragma once
// Fixed-point text of a value with a precision p (significant digits) and d
// decimals, in the system's decimal separator (QLocale()):
// - one rounding of the exact value, halves away from zero, at the d-th
//   decimal or at the p-th significant digit, whichever comes first;
// - zeros after the rounded digits up to d decimals ("0,0020" for 0.002 with
//   d 4, "123,5000" for 123.456 with p 4 and d 4);
// - no thousands separators; a minus sign only on a value that does not round
//   to zero;
// - a value that has more than p digits before the separator once rounded to p
//   significant digits is shown in exponent form instead: the p significant
//   digits with trailing zeros dropped (and the separator with them when no
//   decimal is left), "E", the exponent's sign and at least two exponent
//   digits: 12345678901 with p 8 is "1,2345679E+10", 1e20 with p 16 "1E+20";
// - NaN and the infinities are "NAN", "INF" and "-INF".
// The precision is taken within 1 to 18 and the decimals within 0 to 18.
#include "platform/numeric.h"

#include <QString>

namespace platform {

QString FixedText(Ext value, int precision, int decimals);

} // namespace platform
