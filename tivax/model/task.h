#pragma once
// The task estimate: the program's duration in instruction cycles from the
// number of inputs N and the complexity formula, and the data-structure
// coefficient the computer model reads.
#include <array>

namespace tivax {

// By StructClass: low, medium and high complexity of the data structure.
inline constexpr std::array<double, 3> DataCoefTable = {0.004, 0.008, 0.016};

// Reads InputCount, StructClass and ComplexityText of TaskRec; writes DataCoef,
// then TaskCycles. A formula that cannot be evaluated, or a duration beyond the
// 32-bit range, is reported and counts as 0; a numeric fault of the duration
// formula itself (N = 0) is raised with TaskCycles unchanged.
void CalcTask();

} // namespace tivax
