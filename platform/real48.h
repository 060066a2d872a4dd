#pragma once
// The 6-byte real: 40 significant bits (a hidden leading bit and 39 stored) and
// an 8-bit exponent biased by 129, where the exponent byte 0 means zero. Its
// range is 2^-128 (about 2.9e-39) to (2 - 2^-39) * 2^126 (about 1.7e38).
//
// A store from an extended value rounds to 40 significant bits, halves away
// from zero; a result above the largest value overflows (MathError), one below
// the smallest gives 0, a NaN is an invalid operation. A stored value reads
// back as the exact extended value. Arithmetic on stored values runs in
// extended precision and gives an Ext, which a store rounds again:
//     Real48 x = a * b;   // a, b Ext or Real48: the product rounded once
//     Ext y = x;          // exact
#include "platform/numeric.h"

#include <concepts>
#include <type_traits>

namespace platform {

class Real48;

namespace detail {
template <class T>
concept ExtOperand = std::same_as<std::remove_cvref_t<T>, Real48> || std::same_as<std::remove_cvref_t<T>, Ext> ||
                     std::is_arithmetic_v<std::remove_cvref_t<T>>;
template <class T>
Ext AsExt(const T& v) {
    if constexpr (std::is_arithmetic_v<T>) return Ext(static_cast<long double>(v));
    else return Ext(v);
}
template <class A, class B>
concept Real48Operands = ExtOperand<A> && ExtOperand<B> &&
                         (std::same_as<std::remove_cvref_t<A>, Real48> || std::same_as<std::remove_cvref_t<B>, Real48>);
} // namespace detail

class Real48 {
public:
    static constexpr long double kMax = (2.0L - 0x1p-39L) * 0x1p126L;
    static constexpr long double kMinNormal = 0x1p-128L;

    constexpr Real48() = default;
    Real48(Ext value) : v_(Round(value.value())) {}  // NOLINT: a store converts implicitly
    template <class T> requires std::is_arithmetic_v<T>
    Real48(T value) : Real48(Ext(static_cast<long double>(value))) {}  // NOLINT

    Ext value() const { return Ext(v_); }
    operator Ext() const { return Ext(v_); }  // NOLINT: reads back implicitly, exactly

    Real48 operator-() const {
        Real48 r;
        r.v_ = v_ == 0.0L ? 0.0L : -v_;
        return r;
    }
    template <detail::ExtOperand B> Real48& operator+=(const B& b) { return *this = Ext(*this) + detail::AsExt(b); }
    template <detail::ExtOperand B> Real48& operator-=(const B& b) { return *this = Ext(*this) - detail::AsExt(b); }
    template <detail::ExtOperand B> Real48& operator*=(const B& b) { return *this = Ext(*this) * detail::AsExt(b); }
    template <detail::ExtOperand B> Real48& operator/=(const B& b) { return *this = Ext(*this) / detail::AsExt(b); }

    // Mixed arithmetic and comparisons with Ext and plain numbers, in extended precision.
    template <class A, class B> requires detail::Real48Operands<A, B>
    friend Ext operator+(const A& a, const B& b) { return detail::AsExt(a) + detail::AsExt(b); }
    template <class A, class B> requires detail::Real48Operands<A, B>
    friend Ext operator-(const A& a, const B& b) { return detail::AsExt(a) - detail::AsExt(b); }
    template <class A, class B> requires detail::Real48Operands<A, B>
    friend Ext operator*(const A& a, const B& b) { return detail::AsExt(a) * detail::AsExt(b); }
    template <class A, class B> requires detail::Real48Operands<A, B>
    friend Ext operator/(const A& a, const B& b) { return detail::AsExt(a) / detail::AsExt(b); }

    template <class A, class B> requires detail::Real48Operands<A, B>
    friend bool operator==(const A& a, const B& b) { return detail::AsExt(a) == detail::AsExt(b); }
    template <class A, class B> requires detail::Real48Operands<A, B>
    friend bool operator!=(const A& a, const B& b) { return detail::AsExt(a) != detail::AsExt(b); }
    template <class A, class B> requires detail::Real48Operands<A, B>
    friend bool operator<(const A& a, const B& b) { return detail::AsExt(a) < detail::AsExt(b); }
    template <class A, class B> requires detail::Real48Operands<A, B>
    friend bool operator>(const A& a, const B& b) { return detail::AsExt(a) > detail::AsExt(b); }
    template <class A, class B> requires detail::Real48Operands<A, B>
    friend bool operator<=(const A& a, const B& b) { return detail::AsExt(a) <= detail::AsExt(b); }
    template <class A, class B> requires detail::Real48Operands<A, B>
    friend bool operator>=(const A& a, const B& b) { return detail::AsExt(a) >= detail::AsExt(b); }

private:
    static long double Round(long double value);

    long double v_ = 0.0L;  // always a value the six bytes can hold exactly
};

} // namespace platform
