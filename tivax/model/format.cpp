/*
 * Renders a double as fixed-point text from its decimal digits, rounding in two stated steps:
 * first to 18 significant digits in long double, then half away from zero at the requested
 * decimals. TakeDigits produces the digit string together with the exponent of its last digit.
 * FormatFixed places the point, rounds the string by hand, restores the sign and pads through Pad.
 */
#include "tivax/model/format.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace tivax {

namespace {

// 10^k in extended; exact for k <= 27, which covers every magnitude below 10^45.
long double PowerOfTen(int k) {
    long double p = 1.0L;
    if (k >= 0) {
        if (k > 27) return std::pow(10.0L, static_cast<long double>(k));
        for (int i = 0; i < k; ++i) p *= 10.0L;
        return p;
    }
    if (-k > 27) return std::pow(10.0L, static_cast<long double>(k));
    for (int i = 0; i < -k; ++i) p *= 10.0L;
    // Negative powers are built as a whole power and divided once, so only one rounding enters
    // 10^-k.
    return 1.0L / p;
}

// The 18 significant digits of a > 0 (17 decimals when a < 10), with the
// decimal exponent of the last digit.
void TakeDigits(long double a, std::string& digits, int& lastExponent) {
    // Below 10 the scale is fixed at 1e17. For example, 2.5 becomes the 18 digits
    // 250000000000000000 at exponent -17, and a value under 1 gives fewer digits.
    if (a < 10.0L) {
        const auto n = static_cast<uint64_t>(::nearbyintl(a * 1e17L));
        digits = std::to_string(n);
        lastExponent = -17;
        return;
    }
    // Because log10 can be off by one near a power of ten, the loop corrects e until the scaled
    // value lies in [1e17, 1e18), which is exactly 18 integer digits.
    int e = static_cast<int>(std::floor(std::log10(a)));
    long double scaled = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = 17 - e;
        scaled = k >= 0 ? a * PowerOfTen(k) : a / PowerOfTen(-k);
        if (scaled < 1e17L) --e;
        else if (scaled >= 1e18L) ++e;
        else break;
    }
    // nearbyintl follows the current rounding mode, which by default rounds half to even.
    const auto n = static_cast<uint64_t>(::nearbyintl(scaled));
    digits = std::to_string(n);
    lastExponent = e - 17;
}

QString Pad(const QString& text) { return text.rightJustified(6, QLatin1Char(' ')); }

} // namespace

QString FormatFixed(int decimals, double x) {
    // Negative decimals are treated as zero, so no point is written.
    if (decimals < 0) decimals = 0;
    const bool negative = std::signbit(x);
    // NaN and infinity are handled before the digit path, whose integer conversion cannot hold
    // them.
    if (std::isnan(x)) return Pad(QStringLiteral("NAN"));
    if (std::isinf(x)) return Pad(negative ? QStringLiteral("-INF") : QStringLiteral("INF"));

    std::string digits;
    int lastExponent = 0;
    const long double a = std::fabs(static_cast<long double>(x));
    if (a == 0.0L) {
        digits = "0";
        lastExponent = 0;
    } else {
        TakeDigits(a, digits, lastExponent);
    }

    // Digits before the decimal point; pad so that at least one integer digit
    // and one digit past the cut exist.
    int pointPos = static_cast<int>(digits.size()) + lastExponent;
    // A value below 1 has no digit before the point. For example, 0.05 gives 16 digits at exponent
    // -17, so pointPos is -1; two zeros are inserted and the text starts with 0.05.
    if (pointPos <= 0) {
        digits.insert(0, static_cast<size_t>(1 - pointPos), '0');
        pointPos = 1;
    }
    const size_t keep = static_cast<size_t>(pointPos + decimals);
    // This guarantees that digits[keep], the first dropped digit, exists.
    if (digits.size() < keep + 1) digits.append(keep + 1 - digits.size(), '0');
    // Only the first dropped digit decides the rounding, and the magnitude is rounded before the
    // sign is added, so halves round away from zero.
    const bool roundUp = digits[keep] >= '5';
    digits.resize(keep);
    if (roundUp) {
        int i = static_cast<int>(keep) - 1;
        for (; i >= 0; --i) {
            if (digits[static_cast<size_t>(i)] == '9') {
                digits[static_cast<size_t>(i)] = '0';
            } else {
                ++digits[static_cast<size_t>(i)];
                break;
            }
        }
        // A carry can run out of every digit. For example, 9.96 at one decimal turns 99 into 00,
        // gains a leading 1 and moves the point, giving 10.0.
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            ++pointPos;
        }
    }
    // Leading zeros from the padding are stripped, and a single 0 is kept when every digit is
    // zero.
    std::string integral = digits.substr(0, static_cast<size_t>(pointPos));
    const size_t firstNonZero = integral.find_first_not_of('0');
    integral = firstNonZero == std::string::npos ? "0" : integral.substr(firstNonZero);

    // signbit keeps the minus of -0.0 and of negatives that round to zero: -0.001 at one decimal
    // shows -0.0.
    std::string text = negative ? "-" : "";
    text += integral;
    if (decimals > 0) {
        text += '.';
        text += digits.substr(static_cast<size_t>(pointPos));
    }
    // rightJustified only widens, so text longer than six characters is kept whole.
    return Pad(QString::fromStdString(text));
}

} // namespace tivax
