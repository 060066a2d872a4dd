#pragma once
#include <QString>

namespace tivax {

// Fixed-point text of x with the given number of decimals, "." as the decimal
// point, padded on the left with blanks to at least six characters. The value
// is first taken to 18 significant digits (17 decimals below 10), rounding half
// to even, and those digits are then rounded half away from zero at the shown
// decimals.
QString FormatFixed(int decimals, double x);

} // namespace tivax
