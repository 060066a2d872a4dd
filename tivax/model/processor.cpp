/*
 * Computes every characteristic of the shared WorkCpu from its technology, minimal size, defect
 * coefficient, crystal area and device size, in extended precision. Each result is stored as soon
 * as it is formed, and later steps read the stored, narrowed fields back, such as ChipGates,
 * Yield, ChipPower and ChipFailRate, so the order of the assignments matters. The technology
 * selects one row of TechnologyTable and one ProcCostFactor. GivesGoodCrystals holds the pass
 * threshold that sets the final flag.
 */
#include "tivax/model/processor.h"

#include "tivax/model/work_state.h"
#include "platform/errors.h"

namespace tivax {

using platform::Ext;

const QStringList& TechnologyNames() {
    static const QStringList names{QStringLiteral("ЭСЛ"), QStringLiteral("ТТЛШ"), QStringLiteral("КМОП"),
                                   QStringLiteral("БиКМОП"), QStringLiteral("GaAs")};
    return names;
}

QString TechnologyName(int32_t technology) {
    // A value out of range gives an empty name rather than an indexing fault.
    if (technology < 0 || technology >= kTechnologyCount) return {};
    return TechnologyNames()[technology];
}

bool GivesGoodCrystals(Ext diesTimesYield) { return diesTimesYield > Ext(0.6L); }

namespace {

// Crystals of one wafer for a crystal area in cm2.
Ext DiesPerWafer(double area) {
    // For example, 0.25 cm2 gives an edge of 5/0.5 - 1 = 9 and 9 * 9 * 3.14 = 254.34 crystals.
    const Ext edge = Ext(5.0L) / platform::Sqrt(Ext(area)) - Ext(1.0L);
    return edge * edge * Ext(3.14L);
}

} // namespace

bool CalcProcessor() {
    CpuRec& r = WorkCpu;
    const int32_t t = r.Technology;
    // This is checked before any field is written, so a bad technology leaves WorkCpu unchanged.
    if (t < 0 || t >= kTechnologyCount)
        throw platform::RuntimeError(QStringLiteral("Недопустимый тип схемотехники: %1").arg(t));
    const auto& c = TechnologyTable[t];
    const Ext c0 = c[kDelayCoef], c1 = c[kPowerCoef], c2 = c[kFailureCoef], c3 = c[kYieldExponent],
              c4 = c[kDensityCoef];
    const Ext one(1.0L), thousand(1000.0L);
    // 1/L is taken afresh from the stored size wherever it appears.
    auto x = [&r, one] { return one / Ext(r.MinFeature); };
    auto x2 = [&x] {
        const Ext v = x();
        return v * v;
    };

    // For example, КМОП with L = 1 and area 0.25 gives 1 * 10000 * 11.25 * 0.25 / 0.25 = 112500
    // gates.
    r.ChipGates = platform::Round(x2() * Ext(10000.0L) * c4 * Ext(r.DieArea) / Ext(0.25L));

    const Ext gates(r.ChipGates);
    // Power scales as 1/L^2 for ЭСЛ and GaAs, as 1/L for ТТЛШ and БиКМОП, and as sqrt(1/L) for
    // КМОП, the only technology left for the default case.
    switch (t) {
    case 0:
    case 4: r.ChipPower = (x2() * c1 * gates / thousand).ToDouble(); break;
    case 1:
    case 3: r.ChipPower = ((c1 / Ext(r.MinFeature)) * gates / thousand).ToDouble(); break;
    default: r.ChipPower = (platform::Sqrt(x()) * c1 * gates / thousand).ToDouble(); break;
    }

    r.GateDelay = (c0 * Ext(r.MinFeature)).ToDouble();

    const Ext l = r.MinFeature;
    // Yield is (D*A/L^2 + 1)^-c3, formed through Exp and Ln.
    r.Yield = platform::Exp(-c3 * platform::Ln(Ext(r.DefectCoef) / (l * l) * Ext(r.DieArea) + one)).ToDouble();

    // This uses the stored double Yield, so its narrowing carries into the cost.
    r.ChipCost = ((Ext(100.0L) / DiesPerWafer(r.DieArea) / Ext(r.Yield) + one) * Ext(10.0L)).ToDouble();

    r.GateCost = (Ext(r.ChipCost) / Ext(r.ChipGates)).ToDouble();

    r.ChipFailRate = (((Ext(0.00065L) * x2() + Ext(0.003L) * c2) * Ext(35.0L) + Ext(0.018L)
                       + x2() * (Ext(0.0034L) * x2() + Ext(0.01L)) * Ext(15.0L))
                      / Ext(100000.0L))
                         .ToDouble();

    const int32_t deviceGates = platform::WrapMul(r.DeviceSize, 1000);
    // The chip count is one more than the rounded quotient. For example, 112500 gates per chip and
    // device size 100 (100000 gates) give Round(0.889) + 1 = 2.
    r.ChipCount = platform::WrapAdd(platform::Round(Ext(deviceGates) / Ext(r.ChipGates)), 1);

    r.AluCount = platform::Round(Ext(r.ChipGates) / Ext(r.DeviceSize) / thousand);
    // At least one ALU, even when a chip holds less than half a device.
    if (r.AluCount == 0) r.AluCount = 1;

    // This is ChipGates^0.33, which scales the wiring term of the clock.
    const Ext gatesPower = platform::Exp(Ext(0.33L) * platform::Ln(Ext(r.ChipGates)));
    r.ClockMHz = (thousand / ((Ext(20.0L) / Ext(r.MinFeature) / Ext(r.MinFeature)) / gatesPower * Ext(3.0L)
                              + c0 * Ext(r.MinFeature) * Ext(10.0L)))
                     .ToDouble();

    const Ext chips(r.ChipCount);
    // The failure term is divided by Exp(0.022 * chips * power), so a higher total power shortens
    // the MTBF.
    r.ProcMTBF = ((one / (platform::Sqrt(Ext(r.ChipGates)) * Ext(2.0L) / thousand * chips / thousand * Ext(5.0L)
                              / thousand
                          + chips * Ext(r.ChipFailRate)))
                  / platform::Exp(chips * Ext(r.ChipPower) * Ext(0.022L)))
                     .ToDouble();

    r.ProcCost = (chips * Ext(r.ChipCost) * Ext(ProcCostFactor[t])).ToDouble();

    // The same crystal count as the cost uses, times the stored Yield.
    r.GoodCrystals = GivesGoodCrystals(DiesPerWafer(r.DieArea) * Ext(r.Yield));
    return r.GoodCrystals;
}

} // namespace tivax
