#pragma once
// The evaluator of the task's complexity formulas in n: integers, the letter n,
// "*" and "**" (the power), both grouping to the right, "**" binding looser.
#include "platform/errors.h"

#include <QString>

#include <cstdint>

namespace tivax {

// Raised when a power or a product does not fit in 32 bits.
class ComplexityRangeError : public platform::RuntimeError {
public:
    ComplexityRangeError();
};

// The value of text for the given n. Raises a platform error when a term is no
// integer (the empty term included) or a power fails, and ComplexityRangeError
// when a power or a product does not fit in 32 bits.
int32_t EvalComplexity(const QString& text, int32_t n);

} // namespace tivax
