#pragma once
// The processor model: computes the characteristics of WorkCpu from its inputs.

namespace tivax {

void CalcProcessor();

} // namespace tivax
