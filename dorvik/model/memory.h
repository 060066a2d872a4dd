#pragma once
// The memory of lab 2: a store of V megawords of W bits with an access time of
// T ns, built from one of four memory chips: its cycle, cost and MTBF.
#include "platform/real48.h"

#include <QString>
#include <array>
#include <cstdint>

namespace dorvik {

struct MemoryChip {
    const char16_t* name;
    platform::Real48 capacity;  // C, Mbit
    platform::Real48 feature;   // Lc, um
    platform::Real48 area;      // A, hundredths of cm2
};
const std::array<MemoryChip, 4>& MemoryChipTable();
// The row whose name is exactly the text (case and blanks count), or -1.
int FindMemoryChip(const QString& text);

struct MemoryInputs {
    int32_t V = 0;  // size, Mwords
    int32_t W = 0;  // word length, bits
    int32_t T = 0;  // access time, ns
    int chip = 0;   // row of MemoryChipTable
    platform::Real48 D;  // base defect coefficient of the processor's technology
};

struct MemoryResults {
    platform::Real48 MemMBytes, MemCycle, MemCost, Mtbf;
};

// V = 0 ends in the division by zero of 1 / n, W = 0 in the invalid 0 / 0 of
// the MTBF; a sum or product of the integer inputs beyond 32 bits overflows.
MemoryResults CalcMemory(const MemoryInputs& in);

} // namespace dorvik
