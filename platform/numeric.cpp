/*
 * Implements the fault-checked extended arithmetic and the numeric conversions declared in
 * numeric.h. Each Ext operator and function computes in long double, then inspects the operands
 * and the result to throw MathError of kind Invalid, ZeroDivide or Overflow. Every conversion to
 * an integer passes through one range check that treats NaN, and values beyond 64 bits, as
 * invalid. The text conversions scan the text by hand; the float one builds an ASCII copy with '.'
 * in place of the system separator, which strtold_l reads under a cached "C" numeric locale.
 */
#include "platform/numeric.h"

#include <QCoreApplication>
#include <QLocale>
#include <clocale>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace platform {

namespace {

// The fallback empty message is reached only for a value outside the three listed kinds.
QString MathMessage(MathError::Kind kind) {
    switch (kind) {
    case MathError::Kind::Invalid: return QStringLiteral("Недопустимая операция с плавающей точкой");
    case MathError::Kind::ZeroDivide: return QStringLiteral("Деление на ноль при вычислении с плавающей точкой");
    case MathError::Kind::Overflow: return QStringLiteral("Переполнение при вычислении с плавающей точкой");
    }
    return {};
}

[[noreturn]] void Fault(MathError::Kind kind) { throw MathError(kind); }

bool Finite(long double v) { return std::isfinite(v); }

// An operation on finite operands whose result is not finite has faulted;
// operations on a NaN or an infinity keep to the IEEE rules of the FPU, where
// a NaN operand is invalid.
Ext Checked(long double a, long double b, long double r) {
    if (std::isnan(a) || std::isnan(b)) Fault(MathError::Kind::Invalid);
    if (std::isnan(r)) Fault(MathError::Kind::Invalid);
    // Example: LDBL_MAX * 2 gives infinity from finite operands, so it is Overflow; infinity + 1
    // stays infinity without a fault; infinity - infinity gives NaN and is caught as Invalid on
    // the line above.
    if (std::isinf(r) && Finite(a) && Finite(b)) Fault(MathError::Kind::Overflow);
    return Ext(r);
}

} // namespace

MathError::MathError(Kind kind) : RuntimeError(MathMessage(kind)), kind_(kind) {}

double Ext::ToDouble() const {
    // A NaN passes through as a quiet NaN, and an infinity falls through to the plain cast below,
    // so neither faults here.
    if (std::isnan(v_)) return std::numeric_limits<double>::quiet_NaN();
    // Only a finite magnitude above DBL_MAX needs the cast test: for example 1e309 fits the
    // extended range, converts to infinity and is Overflow. Values too small for a double
    // underflow quietly in the cast.
    if (Finite(v_) && std::fabs(v_) > static_cast<long double>(DBL_MAX)) {
        // A value that rounds to DBL_MAX still fits.
        const double d = static_cast<double>(v_);
        if (std::isinf(d)) Fault(MathError::Kind::Overflow);
        return d;
    }
    return static_cast<double>(v_);
}

// Unlike Checked it does not look at operands, so any infinite result faults, even one from
// infinite inputs.
Ext CheckResult(long double result) {
    if (std::isnan(result)) Fault(MathError::Kind::Invalid);
    if (std::isinf(result)) Fault(MathError::Kind::Overflow);
    return Ext(result);
}

Ext operator+(Ext a, Ext b) { return Checked(a.v_, b.v_, a.v_ + b.v_); }
Ext operator-(Ext a, Ext b) { return Checked(a.v_, b.v_, a.v_ - b.v_); }
Ext operator*(Ext a, Ext b) { return Checked(a.v_, b.v_, a.v_ * b.v_); }
Ext operator/(Ext a, Ext b) {
    // The comparison also matches -0.0. 0/0 and NaN/0 are Invalid; any other dividend, infinity
    // included, is ZeroDivide.
    if (b.v_ == 0.0L) {
        if (a.v_ == 0.0L || std::isnan(a.v_)) Fault(MathError::Kind::Invalid);
        Fault(MathError::Kind::ZeroDivide);
    }
    return Checked(a.v_, b.v_, a.v_ / b.v_);
}

Ext Ln(Ext x) {
    const long double v = x.value();
    if (std::isnan(v) || v < 0.0L) Fault(MathError::Kind::Invalid);
    // -0.0 compares equal to zero, so it is ZeroDivide rather than Invalid; +infinity passes
    // through as infinity.
    if (v == 0.0L) Fault(MathError::Kind::ZeroDivide);
    return Ext(std::log(v));
}

Ext Exp(Ext x) {
    const long double v = x.value();
    if (std::isnan(v)) Fault(MathError::Kind::Invalid);
    const long double r = std::exp(v);
    // exp(-infinity) is 0 and exp(+infinity) is infinity; neither faults, because the operand is
    // not finite.
    if (std::isinf(r) && Finite(v)) Fault(MathError::Kind::Overflow);
    return Ext(r);
}

Ext Sqrt(Ext x) {
    const long double v = x.value();
    if (std::isnan(v) || v < 0.0L) Fault(MathError::Kind::Invalid);
    return Ext(std::sqrt(v));
}

Ext Power(Ext base, Ext exponent) {
    // Any base to the power 0 is 1, even a NaN or a zero base. A zero base with a negative
    // exponent is ZeroDivide, and a negative base reaches Ln, which faults Invalid: Power(-8, 1/3)
    // raises rather than giving -2.
    if (exponent.value() == 0.0L) return Ext(1.0L);
    if (base.value() == 0.0L) {
        if (exponent.value() > 0.0L) return Ext(0.0L);
        Fault(MathError::Kind::ZeroDivide);
    }
    return Exp(exponent * Ln(base));
}

// Binary exponentiation: for exponent 5 (binary 101) the result takes b, b is squared twice to
// b^4, and the result becomes b * b^4. Squaring is skipped after the last bit, so it cannot
// overflow needlessly. The exponent is widened before negation so INT_MIN negates without
// overflow; a negative exponent divides 1 by the result, so a zero base then raises ZeroDivide.
Ext IntPower(Ext base, int exponent) {
    Ext result(1.0L);
    const bool negative = exponent < 0;
    long long n = negative ? -static_cast<long long>(exponent) : exponent;
    Ext b = base;
    while (n > 0) {
        if (n & 1) result = result * b;
        n >>= 1;
        if (n > 0) b = b * b;
    }
    return negative ? Ext(1.0L) / result : result;
}

Ext Abs(Ext x) { return Ext(std::fabs(x.value())); }

namespace {
// 2^63 as an extended value: the first magnitude outside the 64-bit range.
constexpr long double kTwo63 = 9223372036854775808.0L;

// The check comes before the cast because converting an out-of-range floating value to int64_t is
// undefined. -2^63 is accepted and 2^63 is not.
int64_t ToInt64Checked(long double integral) {
    if (std::isnan(integral) || integral >= kTwo63 || integral < -kTwo63)
        Fault(MathError::Kind::Invalid);
    return static_cast<int64_t>(integral);
}
} // namespace

int64_t Round64(Ext x) {
    // nearbyintl uses the current rounding mode, which is never changed: to nearest, ties to even.
    return ToInt64Checked(::nearbyintl(x.value()));
}

int32_t Round(Ext x) {
    // The casts through unsigned types make the truncation well defined: 2^32 + 5 rounds to
    // 4294967301 and yields 5.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(Round64(x))));
}

int32_t Round32(Ext x) {
    const int64_t r = Round64(x);
    if (r < INT32_MIN || r > INT32_MAX) Fault(MathError::Kind::Invalid);
    return static_cast<int32_t>(r);
}

int64_t Trunc64(Ext x) { return ToInt64Checked(::truncl(x.value())); }
int64_t Floor64(Ext x) { return ToInt64Checked(::floorl(x.value())); }

// Only spaces are skipped, not tabs, and trailing spaces are rejected. Empty text or a lone sign
// gives false. On false, value is left unchanged.
bool TryStrToInt(const QString& text, int32_t& value) {
    int i = 0;
    const int n = text.size();
    while (i < n && text[i] == QLatin1Char(' ')) ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i >= n) return false;
    uint64_t magnitude = 0;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        magnitude = magnitude * 10 + static_cast<uint64_t>(c.unicode() - '0');
        // Stopping as soon as the magnitude passes 2^31 keeps it at most 10 * 2^31 + 9, so a long
        // run of digits cannot overflow the uint64_t.
        if (magnitude > 0x80000000ULL) return false;
    }
    // The negative side reaches one further: "-2147483648" is accepted, while "2147483648" is
    // rejected here.
    if (negative ? magnitude > 0x80000000ULL : magnitude > 0x7FFFFFFFULL) return false;
    value = static_cast<int32_t>(negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude));
    return true;
}

int32_t StrToInt(const QString& text) {
    int32_t value = 0;
    if (!TryStrToInt(text, value))
        throw ConvertError(QStringLiteral("\"%1\" не является целым числом").arg(text));
    return value;
}

namespace {
// The C library's conversion follows LC_NUMERIC, which Qt sets from the
// environment; the text is mapped to the "C" form and converted under it.
locale_t CNumericLocale() {
    // The static local creates the locale once, on the first call, and every later conversion
    // reuses it.
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}
} // namespace

bool TryStrToFloat(const QString& text, Ext& value) {
    // The separator comes from the default QLocale at the time of the call, so a change of default
    // locale takes effect on the next conversion.
    const QString separator = QLocale().decimalPoint();
    const int n = text.size();
    int i = 0;
    std::string ascii;
    ascii.reserve(static_cast<size_t>(n) + 1);
    const auto takeDigits = [&] {
        int count = 0;
        for (; i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i, ++count)
            ascii += static_cast<char>(text[i].unicode());
        return count;
    };
    const auto takeSign = [&] {
        if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
            ascii += static_cast<char>(text[i++].unicode());
    };
    while (i < n && text[i] == QLatin1Char(' ')) ++i;
    takeSign();
    int digits = takeDigits();
    // The separator is compared whole and may be longer than one character. With "," as the
    // separator, "1,5e3" becomes "1.5e3" in the ASCII copy.
    if (!separator.isEmpty() && QStringView(text).mid(i).startsWith(separator)) {
        ascii += '.';
        i += static_cast<int>(separator.size());
        digits += takeDigits();
    }
    // The count covers the digits on both sides of the separator, so "1," and ",5" pass, but a
    // bare separator or sign does not.
    if (digits == 0) return false;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ascii += 'e';
        ++i;
        takeSign();
        if (takeDigits() == 0) return false;
    }
    if (i != n) return false;
    char* end = nullptr;
    const long double v = strtold_l(ascii.c_str(), &end, CNumericLocale());
    // strtold_l gives infinity for a value beyond the extended range, and that case is refused.
    if (end != ascii.c_str() + ascii.size() || std::isinf(v)) return false;
    value = Ext(v);
    return true;
}

Ext StrToFloat(const QString& text) {
    Ext value;
    if (!TryStrToFloat(text, value))
        throw ConvertError(QStringLiteral("\"%1\" не является правильным числом с плавающей точкой").arg(text));
    return value;
}

} // namespace platform
