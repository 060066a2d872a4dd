/*
 * Turns a value into fixed-point or exponent text. It works from the exact decimal expansion of
 * its long double, so there is only one rounding. ExactDecimal builds the digits in a base-10^9
 * big integer. RoundDigits cuts them at the precision or at the last decimal, whichever comes
 * first. FixedText lays the digits out, and DigitAt supplies the zeros that were stripped or that
 * come before the first digit.
 */
#include "platform/fixed_text.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

namespace {

// A non-negative integer in base 10^9, lowest limb first.
class BigDecimal {
public:
    // The do-while stores one limb even for 0, so Digits() always has a top limb to print.
    explicit BigDecimal(uint64_t v) {
        do {
            limbs_.push_back(static_cast<uint32_t>(v % kBase));
            v /= kBase;
        } while (v != 0);
    }
    // A product is below 10^9 * 2^32 plus a carry, which fits in 64 bits. The carry can itself
    // exceed one limb, so it may add several limbs.
    void MultiplyBy(uint32_t factor) {  // factor below 2^32
        uint64_t carry = 0;
        for (uint32_t& limb : limbs_) {
            const uint64_t product = static_cast<uint64_t>(limb) * factor + carry;
            limb = static_cast<uint32_t>(product % kBase);
            carry = product / kBase;
        }
        while (carry != 0) {
            limbs_.push_back(static_cast<uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }
    // chunk must equal base^chunkExponent. Whole chunks are applied first, then single factors: a
    // shift of 70 by 2 takes two chunk multiplies and eight single ones.
    void MultiplyByPower(uint32_t base, uint32_t chunk, int chunkExponent, int exponent) {
        for (; exponent >= chunkExponent; exponent -= chunkExponent) MultiplyBy(chunk);
        for (; exponent > 0; --exponent) MultiplyBy(base);
    }
    // Every limb below the top one is padded to nine digits; only the top limb goes unpadded.
    std::string Digits() const {
        std::string out = std::to_string(limbs_.back());
        for (auto it = limbs_.rbegin() + 1; it != limbs_.rend(); ++it) {
            const std::string part = std::to_string(*it);
            out.append(9 - part.size(), '0');
            out += part;
        }
        return out;
    }

private:
    static constexpr uint64_t kBase = 1000000000;
    std::vector<uint32_t> limbs_;
};

// The exact decimal expansion of a finite positive value: value = 0.digits * 10^point,
// digits without leading or trailing zeros.
struct Decimal {
    std::string digits;
    int point = 0;
};

// For 1.0, frexp gives 0.5 and exponent 1, so mantissa is 2^63 and shift is -63. n becomes 2^63 *
// 5^63, which is 10^63: 64 digits, point 64 - 63 = 1, and digits "1" after stripping.
Decimal ExactDecimal(long double magnitude) {
    int exponent = 0;
    const long double fraction = std::frexp(magnitude, &exponent);
    // magnitude = mantissa * 2^shift exactly, the mantissa holding all 64 bits.
    const auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 64));
    const int shift = exponent - 64;
    BigDecimal n(mantissa);
    int scale = 0;  // magnitude = n * 10^-scale
    if (shift >= 0) {
        n.MultiplyByPower(2, 1u << 31, 31, shift);
    } else {
        // m / 2^k = m * 5^k / 10^k
        n.MultiplyByPower(5, 1220703125u, 13, -shift);
        scale = -shift;
    }
    Decimal d;
    d.digits = n.Digits();
    // point counts the digits before the decimal point; it is zero or negative for values below
    // 0.1.
    d.point = static_cast<int>(d.digits.size()) - scale;
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero on the digit after them.
void RoundDigits(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    // The digits are exact, so a next digit of 5 or more means the remainder is at least half.
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        for (; i >= 0 && d.digits[static_cast<size_t>(i)] == '9'; --i) d.digits[static_cast<size_t>(i)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            // Reached when every kept digit was 9, or when keep is 0. With 0.006 and 2 decimals,
            // point is -2 and keep is 0: the '6' rounds up to "1" with point -1, giving 0.01.
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

// Positions outside the stored digits read as '0'. This covers the leading zeros of small values
// and the trailing zeros stripped earlier.
char DigitAt(const Decimal& d, int index) {
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(index)] : '0';
}

} // namespace

QString FixedText(Ext value, int precision, int decimals) {
    const long double v = value.value();
    if (std::isnan(v)) return QStringLiteral("NAN");
    if (std::isinf(v)) return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    precision = std::clamp(precision, 1, 18);
    decimals = std::clamp(decimals, 0, 18);
    const QString separator = QLocale().decimalPoint();

    Decimal d;
    if (v != 0.0L) d = ExactDecimal(std::fabs(v));
    // keep is limited by both rules. 123.456 with p 4 keeps min(4, 3 + decimals) = 4 digits,
    // giving "1235" with point 3. A keep below zero (0.0004 with 2 decimals) clears the digits, so
    // the value reads as zero.
    if (!d.digits.empty()) RoundDigits(d, std::min(precision, d.point + decimals));
    const bool zero = d.digits.empty();
    QString out = (!zero && v < 0.0L) ? QStringLiteral("-") : QString();

    // Exponent form is used when the rounded integer part has more digits than the precision.
    // Since point - 1 is then at least 1, the exponent sign is always '+'.
    if (!zero && d.point > precision) {
        out += QLatin1Char(d.digits[0]);
        if (d.digits.size() > 1) out += separator + QString::fromLatin1(d.digits.substr(1));
        out += QStringLiteral("E+%1").arg(d.point - 1, 2, 10, QLatin1Char('0'));
        return out;
    }
    if (zero || d.point <= 0) {
        out += QLatin1Char('0');
    } else {
        for (int i = 0; i < d.point; ++i) out += QLatin1Char(DigitAt(d, i));
    }
    if (decimals > 0) {
        out += separator;
        // For 0.002 with d 4 (digits "2", point -2), the indices are -2, -1, 0 and 1, which read
        // "0020".
        for (int i = 0; i < decimals; ++i) out += QLatin1Char(zero ? '0' : DigitAt(d, d.point + i));
    }
    return out;
}

} // namespace platform
