/*
 * Computes the main memory's cycle, cost and MTBF into MemRec from its words, word width, access
 * time and chip kind, plus Lab2Cpu's defect coefficient. Cost and MTBF both rest on the chip
 * count: words over chip capacity, times WordBits + 7.
 */
#include "tivax/model/memory.h"

#include "tivax/model/work_state.h"
#include "platform/numeric.h"

#include <algorithm>

namespace tivax {

using platform::Ext;
using platform::Ln;
using platform::Round32;
using platform::Sqrt;

void CalcMemory() {
    const int32_t v = MemRec.MemWords;
    const int32_t w = MemRec.WordBits;
    const int32_t t = MemRec.AccessNs;
    // Only a damaged work file brings a kind outside the tables.
    const int k = std::clamp(MemRec.ChipKind, 0, kChipKinds - 1);
    const Ext c(ChipCapacity[k]);
    const Ext a(ChipArea[k]);
    const Ext l(ChipMlr[k]);
    const Ext d(Lab2Cpu.DefectCoef);

    // For example, a 70 ns access gives a 105 ns cycle.
    MemRec.MemCycle = Round32(Ext(t) * Ext(1.5L));

    const Ext side = Ext(5) / Sqrt(a / Ext(100)) - Ext(1);
    const Ext dies = side * side * Ext(3.14L);
    const Ext x = Ext(100) / dies;
    // Yield is (D*A/L^2 + 1)^-2, with the area taken from hundredths of cm2 by dividing by 100.
    const Ext yield = platform::Exp(Ext(-2) * Ln(d / (l * l) * a / Ext(100) + Ext(1)));
    const Ext q = x / yield + Ext(1);
    const Ext w7(platform::WrapAdd(w, 7));
    // For example, 16 Mwords of 32 bits on 4-Mbit chips need 16 / 4 * 39 = 156 chips.
    const Ext chips = (Ext(v) / c) * w7;
    MemRec.MemCost = Round32(q * chips * Ext(4));

    const Ext inv = Ext(1) / l;
    const Ext inv2 = inv * inv;
    const Ext f = ((inv2 * Ext(0.00065L) + Ext(0.006L)) * Ext(35) + Ext(0.018L) +
                   inv2 * ((l * l * Ext(0.0034L) + Ext(0.01L)) * Ext(15))) /
                  Ext(100000);
    const Ext g = f / (Sqrt(Ext(v) * Ext(1000000)) * (Ext(w) * Ext(1.22L) / w7)) + Ext(2.4e-6L);
    // MTBF is the inverse of the per-chip rate g spread over every chip.
    MemRec.MemMTBF = Round32((Ext(1) / chips) / g);
}

} // namespace tivax
