#pragma once
// The computer of lab 2: the processor, memory and task of the earlier steps,
// a cache and optionally external storage: cost, task duration, MIPS.
#include "platform/real48.h"

#include <cstdint>

namespace dorvik {

struct ComputerInputs {
    int32_t K = 0;    // cache, Kbyte
    int32_t tc = 0;   // cache access time, ns
    int32_t te = 0;   // external storage access time, ms
    int32_t Ve = 0;   // external storage, Mbyte
    int32_t Nv = 0;   // given number of external storage accesses
    bool usesStorage = false;
    bool accessesGiven = false;
    // From the processor, memory and task steps.
    platform::Real48 tp, Cproc;
    int32_t Nalu = 1;
    platform::Real48 Cm, Vm, tm;
    platform::Real48 Ops, Kds;
};

struct ComputerResults {
    platform::Real48 PcCost, CostPerMips, ExtAccesses, Mips, TaskMs;
};

// Writes each result as soon as it is known, so a fault (TaskMs or Mips of 0,
// Kds of 0 with computed accesses) leaves the ones before it; gives the cache
// hit ratio h.
platform::Real48 CalcComputer(const ComputerInputs& in, ComputerResults& out);

} // namespace dorvik
