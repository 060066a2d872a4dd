#include "dorvik/model/task_estimate.h"

#include "platform/numeric.h"

namespace dorvik {

using platform::Ext;
using platform::Real48;

int32_t CountChar(const QString& s, QChar ch, int32_t& lastHitPos) {
    int32_t count = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != ch) continue;
        ++count;
        lastHitPos = static_cast<int32_t>(i) + 2;  // 1-based, one past the hit
    }
    return count;
}

int32_t IntPow(int32_t base, int32_t e) {
    int32_t result = 1;
    for (int32_t i = 0; i < e; ++i) {
        result = platform::CheckedMul32(result, base);
        // 0 and 1 stay what they are: no need to run out a long exponent.
        if (result == 0 || (result == 1 && base == 1)) break;
    }
    return result;
}

int32_t ParseInt(const QString& s, int32_t start) {
    int32_t acc = 0;
    for (qsizetype i = start - 1; i >= 0 && i < s.size() && s[i] != u'*'; ++i) {
        const int32_t digit = platform::StrToInt(QString(s[i]));
        acc = platform::CheckedMul32(platform::CheckedAdd32(digit, acc), 10);
    }
    return platform::Round32(Ext(acc) * Ext(0.1L));
}

bool ParseComplexity(TaskParserState& st, const QString& text) {
    // Only the Latin letters are raised, so "n" reads as the N.
    st.Formula = text;
    for (QChar& c : st.Formula)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - u'a' + u'A');
    const QString& s = st.Formula;
    const int32_t stars = CountChar(s, u'*', st.LastHitPos);
    if (stars < 1 || stars > 3) return false;
    if (CountChar(s, u'N', st.LastHitPos) != 1) return false;
    if (s.endsWith(u'*') || s.startsWith(u'*')) return false;
    // Counted again so that LastHitPos stands just after the last '*', where
    // the exponent (or the N) begins.
    const int32_t k = CountChar(s, u'*', st.LastHitPos);
    const int32_t n = st.InputCount;
    try {
        int32_t value = 0;
        if (k == 1) {
            if (!s.contains(u"*N")) return false;
            value = platform::CheckedMul32(ParseInt(s, 1), n);
        } else if (k == 3) {
            if (!s.contains(u"*N**")) return false;
            value = platform::CheckedMul32(ParseInt(s, 1), IntPow(n, ParseInt(s, st.LastHitPos)));
        } else if (s.startsWith(u'N')) {
            if (!s.contains(u"N**")) return false;
            value = IntPow(n, ParseInt(s, st.LastHitPos));
        } else {
            if (!s.contains(u"**N")) return false;
            value = IntPow(ParseInt(s, 1), n);
        }
        st.ComplexityValue = value;
        return true;
    } catch (const platform::MathError& e) {
        // A complexity beyond 32 bits is refused like a wrong shape.
        if (e.kind() == platform::MathError::Kind::Overflow) return false;
        throw;
    }
}

TaskCycles CalcTaskCycles(int32_t N, int32_t C) {
    TaskCycles t;
    const Ext n(N);
    t.a = platform::Ln(n + Ext(2));
    t.b = platform::Exp(Ext(2.3L) * platform::Ln(t.a)) * n;
    t.c = t.b - n;
    t.L = platform::Round32(Ext(1.44L) * t.c * platform::Ln(t.c) + Ext(1.44L) * n * platform::Ln(n));
    t.Cycles = t.L * (Ext(C) / n);
    return t;
}

Real48 DataCoefOf(int level) {
    static const Real48 coefs[] = {Real48(Ext(0.004L)), Real48(Ext(0.008L)), Real48(Ext(0.016L))};
    return coefs[level];
}

} // namespace dorvik
