/*
 * Works out the lab 2 computer in one pass: the cache hit ratio, the cost, the task duration, the
 * optional external storage, then MIPS and cost per MIPS.
 */
#include "dorvik/model/computer.h"

#include "platform/numeric.h"

namespace dorvik {

using platform::Ext;
using platform::Real48;

namespace {
// exp(-0.5 * exp(0.33 * ln x)): the share that misses a store of size x.
Ext MissShare(Ext x) { return platform::Exp(Ext(-0.5L) * platform::Exp(Ext(0.33L) * platform::Ln(x))); }
} // namespace

Real48 CalcComputer(const ComputerInputs& in, ComputerResults& out) {
    constexpr int32_t kCyclesPerCommand = 4;
    // h = 1 - exp(-0.5 * K^0.33). For K = 8, K^0.33 ≈ 1.99, so h ≈ 1 - 0.37 = 0.63.
    const Real48 h = Ext(1) - MissShare(Ext(in.K));
    out.PcCost = in.Cproc * (Ext(in.K) * Ext(0.0017L) + Ext(1)) + in.Cm;
    out.TaskMs = ((in.tp * Ext(kCyclesPerCommand) + (in.tm * (Ext(1) - h) + h * Ext(in.tc)) * Ext(3)) * in.Ops /
                  Ext(in.Nalu)) *
                 Ext(0.000001L);
    if (in.usesStorage) {
        out.PcCost = platform::Ln(Ext(in.Ve)) * Ext(56) + out.PcCost;
        if (in.accessesGiven) out.ExtAccesses = in.Nv;
        else out.ExtAccesses = MissShare(in.Vm / in.Kds) * in.Ops;
        out.TaskMs = out.ExtAccesses * Ext(in.te) + out.TaskMs;
    }
    out.Mips = in.Ops / out.TaskMs * Ext(0.001L);
    out.CostPerMips = out.PcCost / out.Mips;
    return h;
}

} // namespace dorvik
