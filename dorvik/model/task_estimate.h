#pragma once
// The task estimate of lab 2: the complexity formula in N (K*N, K*N**P, N**P
// or K**N) and the program's duration in instruction cycles.
#include "platform/real48.h"

#include <QString>
#include <cstdint>

namespace dorvik {

// What the formula parser keeps between calls. The program has one, shared by
// every task window, so a window reads the N and the value another one left.
struct TaskParserState {
    int32_t InputCount = 0;       // N
    int32_t ComplexityValue = 0;  // the formula's value for N
    int32_t LastHitPos = 0;       // just after the last hit of CountChar
    QString Formula;              // the formula text, upper-cased
};

// The number of occurrences of ch in s; each hit at the 1-based position i sets
// lastHitPos := i + 1. Without a hit lastHitPos is left as it was.
int32_t CountChar(const QString& s, QChar ch, int32_t& lastHitPos);

// 1 multiplied e times by base (1 for e <= 0); a product beyond 32 bits raises
// the overflow MathError.
int32_t IntPow(int32_t base, int32_t e);

// The decimal value of the run from the 1-based position start up to the next
// '*' or the end of s. A character that is no digit raises ConvertError.
int32_t ParseInt(const QString& s, int32_t start);

// Reads the formula for N = state.InputCount into state.ComplexityValue. Gives
// false for a formula of another shape or a value beyond 32 bits, leaving
// ComplexityValue unchanged; the caller tells the user.
bool ParseComplexity(TaskParserState& state, const QString& text);

// The duration's steps, each stored as the window stores it.
struct TaskCycles {
    platform::Real48 a, b, c, L;
    platform::Real48 Cycles;
};
// For N inputs and a complexity value C; N = 0 raises the logarithm's fault.
TaskCycles CalcTaskCycles(int32_t N, int32_t C);

// The data-structure coefficient of the low, medium and high classes (0 to 2).
platform::Real48 DataCoefOf(int level);

} // namespace dorvik
