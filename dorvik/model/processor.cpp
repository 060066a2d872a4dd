#include "dorvik/model/processor.h"

namespace dorvik {

using platform::Ext;
using platform::Real48;

namespace {
// The constants of the formulas, extended.
constexpr long double kMilli = 0.001L;
constexpr long double kFailSquare = 0.00065L;
constexpr long double kFailTech = 0.003L;
constexpr long double kFailFourth = 0.0034L;
constexpr long double kFailSecond = 0.01L;
constexpr long double kFailBase = 0.018L;
constexpr long double kFailScale = 0.00001L;
constexpr long double kHeat = 0.022L;
constexpr long double kPi = 3.14L;
constexpr long double kLeastGoodCrystals = 0.6L;
} // namespace

const std::array<Technology, 5>& TechnologyTable() {
    static const std::array<Technology, 5> table = {{
        {u"ЭСЛ", 0.1L, 0.4L, 4, 2.5L, 1.5625L, 1.0L, PowerLaw::Square},
        {u"ТТЛШ", 0.6L, 0.16L, 4, 2.7L, 3.5L, 0.5L, PowerLaw::Linear},
        {u"КМОП", 1, 0.01L, 3, 2.5L, 11.25L, 0.1L, PowerLaw::Root},
        {u"Би-КМОП", 0.7L, 0.02L, 5, 3, 7.3L, 0.3L, PowerLaw::Linear},
        {u"GaAs", 0.05L, 0.2L, 5, 5, 5, 1.5L, PowerLaw::Square},
    }};
    return table;
}

// The memory lab's chip (CalcMemory) and the game's new processor (DesignProcessor)
// are worked out by formulas of the same shape, kept apart on purpose: each stores
// its steps where its own window does and multiplies in its own order (here the dies
// are side * (side * 3.14), the steps stored as 6-byte reals in the window's fields),
// and its figures depend on that order to the last digit. Do not merge the three.
ProcessorStop CalculateProcessor(ProcessorFields& f, const ProcessorInputs& in) {
    f.DefectCoef = platform::StrToFloat(in.defectCoef);
    f.MinFeature = platform::StrToFloat(in.minFeature);
    f.DieArea = platform::StrToFloat(in.dieArea);
    f.DeviceSize = platform::StrToFloat(in.deviceSize);
    f.InvFeature = 1 / f.MinFeature;

    // Exactly as typed, letter case included.
    const Technology* tech = nullptr;
    for (const Technology& row : TechnologyTable())
        if (in.technology == row.name) {
            tech = &row;
            break;
        }
    if (!tech) return ProcessorStop::UnknownTechnology;
    f.TechDelay = tech->delay;
    f.TechPower = tech->power;
    f.TechFailure = tech->failure;
    f.TechYieldExp = tech->yieldExp;
    f.TechDensity = tech->density;
    switch (tech->law) {
    case PowerLaw::Square: f.ChipPower = f.InvFeature * (f.InvFeature * f.TechPower); break;
    case PowerLaw::Linear: f.ChipPower = f.InvFeature * f.TechPower; break;
    case PowerLaw::Root: f.ChipPower = platform::Sqrt(f.InvFeature) * f.TechPower; break;
    }
    f.CostFactor = tech->costFactor;

    const Ext x = f.InvFeature;
    f.ChipGates = x * 10000 * x * f.TechDensity * f.DieArea * 4;
    f.AluCount = platform::Round32(f.ChipGates / f.DeviceSize * kMilli);
    if (f.AluCount < 1) f.AluCount = 1;
    f.ChipCount = platform::CheckedAdd32(platform::Round32(f.DeviceSize * 1000 / f.ChipGates), 1);
    f.ChipPower = f.ChipGates * f.ChipPower * kMilli;
    f.GateDelay = f.TechDelay / f.InvFeature;
    f.ChipPins = platform::Sqrt(f.ChipGates) * 2;
    f.DefectDensity = f.DefectCoef / f.MinFeature / f.MinFeature;
    f.DefectLog = platform::Ln(f.DieArea * f.DefectDensity + 1);
    f.Yield = platform::Exp(-f.TechYieldExp * f.DefectLog);

    // A crystal wider than the wafer leaves no room for any.
    const Ext side = 5 / platform::Sqrt(f.DieArea) - 1;
    if (side < 0) {
        f.DiesPerWafer = 0;
        return ProcessorStop::NoGoodCrystals;
    }
    f.DiesPerWafer = side * (side * kPi);
    if (f.Yield * f.DiesPerWafer < kLeastGoodCrystals) return ProcessorStop::NoGoodCrystals;

    f.ChipCost = ((100 / f.DiesPerWafer) / f.Yield + 1) * 10;
    f.FailPart1 = (x * (x * kFailSquare) + f.TechFailure * kFailTech) * 35;
    f.FailPart2 = x * (x * (x * (x * kFailFourth) + kFailSecond)) * 15;
    f.ChipFailRate = (f.FailPart2 + (f.FailPart1 + kFailBase)) * kFailScale;
    f.GateCost = f.ChipCost / f.ChipGates;
    f.ProcCost = (f.CostFactor + 2) * (f.ChipCost * f.ChipCount);
    f.ClockMHz = 100 / f.GateDelay;
    f.CycleNs = 1000 / f.ClockMHz;
    const Ext n = f.ChipCount;
    f.ProcMTBF = (1 / (f.ChipPins * kMilli * n * kMilli * 5 * kMilli + f.ChipFailRate * n)) /
                 platform::Exp(f.ChipPower * n * kHeat);
    f.CycleNsCopy = f.CycleNs;
    f.ProcCostCopy = f.ProcCost;
    return ProcessorStop::None;
}

} // namespace dorvik
