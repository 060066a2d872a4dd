#include "tivax/model/complexity.h"

#include "platform/numeric.h"

#include <limits>

namespace tivax {

namespace {

int32_t Fit32(int64_t v) {
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw ComplexityRangeError();
    return static_cast<int32_t>(v);
}

} // namespace

ComplexityRangeError::ComplexityRangeError()
    : platform::RuntimeError(QStringLiteral("Значение сложности не помещается в 32 бита")) {}

int32_t EvalComplexity(const QString& text, int32_t n) {
    // "**" is split before "*", at its first occurrence, so both group to the
    // right and "10*n**5" is (10*n)^5.
    if (const qsizetype at = text.indexOf(QLatin1String("**")); at >= 0) {
        const int32_t base = EvalComplexity(text.left(at), n);
        const int32_t exponent = EvalComplexity(text.mid(at + 2), n);
        // Whatever fits in 32 bits is formed exactly by the repeated squaring.
        return Fit32(platform::Round64(platform::IntPower(platform::Ext(base), exponent)));
    }
    if (const qsizetype at = text.indexOf(QLatin1Char('*')); at >= 0) {
        const int32_t left = EvalComplexity(text.left(at), n);
        const int32_t right = EvalComplexity(text.mid(at + 1), n);
        return Fit32(static_cast<int64_t>(left) * right);
    }
    // Any term with the letter n in it (n, 2n, sin) stands for n.
    if (text.contains(QLatin1Char('n'), Qt::CaseInsensitive)) return n;
    return platform::StrToInt(text);
}

} // namespace tivax
