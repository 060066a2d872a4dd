/*
 * Computes the lab-2 computer's figures into PcRec from the shared records PcRec, TaskRec, Lab2Cpu
 * and MemRec, in extended precision. CalcComputer reads MemCycle, MemCost, DataCoef and
 * TaskCycles, so the memory and task calculations must already have run. It forms the cost and
 * base duration, adds the external storage's cost and time, and only then derives performance from
 * the final duration.
 */
#include "tivax/model/computer.h"

#include "tivax/model/work_state.h"
#include "platform/numeric.h"

#include <limits>

namespace tivax {

namespace {

using platform::Ext;

// x^0.33, with 0 for a cache or memory of nothing.
Ext PowerThird(Ext x) {
    // Ln of zero cannot be taken, so a zero cache gives 0. The hit ratio is then 1 - Exp(0) = 0,
    // and every access goes to memory.
    if (x == Ext(0)) return Ext(0);
    return platform::Exp(Ext(0.33L) * platform::Ln(x));
}

// A cost that does not fit in 32 bits is a numeric error, never a wrapped value.
int32_t AddCost(int32_t a, int32_t b) { return platform::CheckedAdd32(a, b); }

} // namespace

void CalcComputer() {
    const Ext k(PcRec.CacheKB);
    const Ext tc(PcRec.CacheNs);
    const Ext ops(TaskRec.TaskCycles);
    const Ext kds(TaskRec.DataCoef);
    const Ext f(Lab2Cpu.ClockMHz);
    const Ext nalu(Lab2Cpu.AluCount);
    const Ext cproc(Lab2Cpu.ProcCost);
    const Ext tm(MemRec.MemCycle);
    const Ext cm(MemRec.MemCost);

    // The hit ratio is held as a double.
    const double h = (Ext(1) - platform::Exp(Ext(-0.5L) * PowerThird(k))).ToDouble();

    PcRec.PcCost = platform::Round32((k * Ext(0.0017L) + Ext(1)) * cproc + cm);
    // The mean access time weights the cache time by h and the memory cycle by 1-h. Each operation
    // takes three accesses plus four processor cycles of 1000/f ns, shared over nalu ALUs;
    // dividing by 10^6 turns ns into ms.
    PcRec.TaskMs = (((tc * Ext(h) + (Ext(1) - Ext(h)) * tm) * Ext(3) + Ext(1000) / f * Ext(4)) * ops / nalu /
                    Ext(1000000))
                       .ToDouble();
    if (PcRec.UsesExtStorage) {
        // Storage cost grows with Ln of its size: 1000 MB adds Round(6.9078 * 56) = 387.
        PcRec.PcCost = AddCost(PcRec.PcCost, platform::Round32(platform::Ln(Ext(PcRec.ExtSizeMB)) * Ext(56)));
        if (PcRec.AccessesKnown) {
            PcRec.ExtAccesses = PcRec.GivenAccesses;
        } else {
            // The memory's bytes over the data coefficient set the share of operations that reach
            // storage; a larger memory lowers the access count.
            const Ext words(static_cast<long long>(MemRec.MemWords) * MemRec.WordBits);
            PcRec.ExtAccesses =
                platform::Round32(platform::Exp(Ext(-0.5L) * PowerThird(words / Ext(8) / kds)) * ops);
        }
        PcRec.TaskMs = (Ext(PcRec.ExtAccesses) * Ext(PcRec.ExtAccessMs) + Ext(PcRec.TaskMs)).ToDouble();
    } else {
        PcRec.ExtAccesses = 0;
    }
    // This must follow the storage step because it uses the final TaskMs. Operations per ms
    // divided by 1000 give millions per second.
    PcRec.Mips = (ops / Ext(PcRec.TaskMs) / Ext(1000)).ToDouble();
    PcRec.CostPerMips = platform::Round32(Ext(PcRec.PcCost) / Ext(PcRec.Mips));
}

// For example, 50 MHz gives 20 ns.
int32_t ProcessorCycleNs() { return platform::Round32(Ext(1000) / Ext(Lab2Cpu.ClockMHz)); }

int32_t MemoryMegabytes() {
    return platform::Round32(Ext(static_cast<long long>(MemRec.MemWords) * MemRec.WordBits) / Ext(8));
}

} // namespace tivax
