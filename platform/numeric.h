#pragma once
// The numeric rules of the programs: 80-bit extended arithmetic whose faults
// (invalid operation, division by zero, overflow) raise MathError from the
// operation that faults, half-to-even rounding, wrapping 32-bit integers and
// the text-to-integer and text-to-float conversions.
//
// The faults are detected from the operands and the result, never from the
// fenv flags: the compiler may move floating-point operations across reads of
// those flags.
#include "platform/errors.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace platform {

static_assert(LDBL_MANT_DIG == 64, "long double must be the 80-bit extended type");

// An extended value whose operators check for faults.
class Ext {
public:
    constexpr Ext() = default;
    constexpr Ext(long double v) : v_(v) {}
    constexpr Ext(double v) : v_(v) {}
    constexpr Ext(int v) : v_(v) {}
    constexpr Ext(long long v) : v_(static_cast<long double>(v)) {}

    constexpr long double value() const { return v_; }
    // Stores into a double, as a store of the FPU would: a finite value beyond
    // the double range overflows; underflow passes.
    double ToDouble() const;

    friend Ext operator+(Ext a, Ext b);
    friend Ext operator-(Ext a, Ext b);
    friend Ext operator*(Ext a, Ext b);
    friend Ext operator/(Ext a, Ext b);
    friend Ext operator-(Ext a) { return Ext(-a.v_); }
    Ext& operator+=(Ext b) { return *this = *this + b; }
    Ext& operator-=(Ext b) { return *this = *this - b; }
    Ext& operator*=(Ext b) { return *this = *this * b; }
    Ext& operator/=(Ext b) { return *this = *this / b; }

    friend bool operator<(Ext a, Ext b) { return a.v_ < b.v_; }
    friend bool operator>(Ext a, Ext b) { return a.v_ > b.v_; }
    friend bool operator<=(Ext a, Ext b) { return a.v_ <= b.v_; }
    friend bool operator>=(Ext a, Ext b) { return a.v_ >= b.v_; }
    friend bool operator==(Ext a, Ext b) { return a.v_ == b.v_; }
    friend bool operator!=(Ext a, Ext b) { return a.v_ != b.v_; }

private:
    long double v_ = 0.0L;
};

// Checks a result computed from finite operands: NaN is an invalid operation,
// an infinity an overflow.
Ext CheckResult(long double result);

Ext Ln(Ext x);            // x < 0 invalid, x = 0 division by zero
Ext Exp(Ext x);           // overflow beyond the extended range
Ext Sqrt(Ext x);          // x < 0 invalid
Ext Power(Ext base, Ext exponent);  // base^exponent through exp and ln, as the run-time does
Ext IntPower(Ext base, int exponent);
Ext Abs(Ext x);

// Rounds half to even to a 64-bit integer; NaN or a value beyond the 64-bit
// range is an invalid operation.
int64_t Round64(Ext x);
// Round64, of which the low 32 bits are kept.
int32_t Round(Ext x);
// Rounds half to even to a 32-bit integer; NaN or a value beyond the 32-bit
// range is an invalid operation.
int32_t Round32(Ext x);
// Truncates toward zero / floors to a 64-bit integer (same range rule).
int64_t Trunc64(Ext x);
int64_t Floor64(Ext x);

// 32-bit sums and products that wrap silently.
inline int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int32_t WrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// 32-bit sums and products formed exactly; a value outside the 32-bit signed
// range raises the overflow error instead of wrapping.
inline int32_t CheckedAdd32(int32_t a, int32_t b) {
    const int64_t r = int64_t{a} + int64_t{b};
    if (r < INT32_MIN || r > INT32_MAX) throw MathError(MathError::Kind::Overflow);
    return static_cast<int32_t>(r);
}
inline int32_t CheckedSub32(int32_t a, int32_t b) {
    const int64_t r = int64_t{a} - int64_t{b};
    if (r < INT32_MIN || r > INT32_MAX) throw MathError(MathError::Kind::Overflow);
    return static_cast<int32_t>(r);
}
inline int32_t CheckedMul32(int32_t a, int32_t b) {
    const int64_t r = int64_t{a} * int64_t{b};
    if (r < INT32_MIN || r > INT32_MAX) throw MathError(MathError::Kind::Overflow);
    return static_cast<int32_t>(r);
}

// Optional leading blanks, an optional sign and decimal digits within 32 bits;
// anything else raises ConvertError quoting the text.
int32_t StrToInt(const QString& text);
// Like StrToInt, but gives false instead of raising.
bool TryStrToInt(const QString& text, int32_t& value);

// Optional leading blanks, an optional sign, decimal digits with at most one
// system decimal separator (QLocale()) and at least one digit in all ("1," and
// ",5" are numbers), then an optional exponent (e or E, an optional sign, digits). The result
// is the extended value nearest the text. Anything else (group separators,
// "nan", "inf", trailing characters, a value beyond the extended range) raises
// ConvertError quoting the text.
Ext StrToFloat(const QString& text);
// Like StrToFloat, but gives false instead of raising.
bool TryStrToFloat(const QString& text, Ext& value);

} // namespace platform
