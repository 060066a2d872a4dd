#include "dorvik/model/memory.h"

#include "platform/numeric.h"

namespace dorvik {

using platform::Ext;
using platform::Real48;

const std::array<MemoryChip, 4>& MemoryChipTable() {
    static const std::array<MemoryChip, 4> table = {{
        {u"1 Мбит", 1, Real48(Ext(1.4L)), 25},
        {u"4 Мбит", 4, Real48(Ext(1.0L)), 50},
        {u"16 Мбит", 16, Real48(Ext(0.7L)), 100},
        {u"64 Мбит", 64, Real48(Ext(0.5L)), 200},
    }};
    return table;
}

int FindMemoryChip(const QString& text) {
    const auto& table = MemoryChipTable();
    for (size_t i = 0; i < table.size(); ++i)
        if (text == QStringView(table[i].name)) return static_cast<int>(i);
    return -1;
}

// The chip is worked out like the processor lab's (CalculateProcessor) and the game's
// new processor (DesignProcessor), but kept apart on purpose: here the yield is
// exp(-(g * 2)) and the dies e * (e * 3.14), each step stored as a 6-byte real where
// this model stores it, and the figures depend on that order to the last digit.
// Do not merge the three.
MemoryResults CalcMemory(const MemoryInputs& in) {
    const MemoryChip& chip = MemoryChipTable().at(static_cast<size_t>(in.chip));
    const Real48 x = Ext(1) / chip.feature;
    const Real48 u = in.D / chip.feature / chip.feature;
    const Real48 g = platform::Ln(chip.area * u * Ext(0.01L) + Ext(1));
    const Real48 yield = platform::Exp(-(g * Ext(2)));
    const Ext e = Ext(5) / platform::Sqrt(chip.area * Ext(0.01L)) - Ext(1);
    const Real48 dies = e * (e * Ext(3.14L));
    const Real48 q = (Ext(100) / dies) / yield + Ext(1);
    const Real48 f1 = (x * (x * Ext(0.00065L)) + Ext(2) * Ext(0.003L)) * Ext(35);
    const Real48 f2 = x * (x * (x * (x * Ext(0.0034L)) + Ext(0.01L))) * Ext(15);
    const Real48 lam = (f2 + (f1 + Ext(0.018L))) * Ext(0.00001L);
    const Real48 v = Ext(in.V) / chip.capacity;
    const Real48 n = v * Ext(platform::CheckedAdd32(in.W, 7));
    const Real48 cycle = Ext(in.T) * Ext(1.5L);
    // In this order, so V = 0 stops at 1 / n before W = 0 could stop at 0 / 0.
    const Ext perChip = Ext(1) / n;
    const Ext root = platform::Sqrt(Ext(in.V) * Ext(1000000));
    const Ext wordFactor = (Ext(in.W) * Ext(1.22L)) / Ext(platform::CheckedMul32(in.W, 7));
    const Real48 mtbf = perChip / (lam / (root * wordFactor) + Ext(24) * Ext(0.0000001L));
    const Real48 cost = q * n * Ext(4);

    MemoryResults r;
    r.MemMBytes = Ext(platform::CheckedMul32(in.V, in.W)) * Ext(0.125L);
    r.MemCycle = cycle;
    r.MemCost = cost;
    r.Mtbf = mtbf;
    return r;
}

} // namespace dorvik
