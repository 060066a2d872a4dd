#pragma once
// The whole computer of lab 2: its cost, the task's duration, the accesses to
// external storage, the performance and the cost per MIPS, from the lab-2
// processor, the memory, the task and the cache and storage of PcRec.
#include <array>
#include <cstdint>

namespace tivax {

// The caches of the comparison grid.
inline constexpr std::array<int32_t, 4> GridCacheKB = {4, 8, 16, 32};
inline constexpr std::array<int32_t, 3> GridCacheNs = {10, 20, 30};

// Writes PcCost, TaskMs, ExtAccesses, Mips and CostPerMips. A rounded value or
// a cost beyond the 32-bit range is a numeric error, as is a task of 0 cycles.
void CalcComputer();

// Round(1000 / ClockMHz) of Lab2Cpu: the processor's cycle in ns.
int32_t ProcessorCycleNs();
// Round(MemWords * WordBits / 8) of MemRec: the main memory in Mbyte.
int32_t MemoryMegabytes();

} // namespace tivax
