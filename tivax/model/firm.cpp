#include "tivax/model/firm.h"

#include "tivax/model/work_state.h"
#include "platform/numeric.h"

#include <array>

namespace tivax {

namespace {

using platform::Ext;

struct PartTable {
    int32_t standardCost;
    Ext highFactor;          // high-reliability cost = Round(standard cost x factor)
    double standardRate;     // failures per hour
    double highRate;
    Ext warrantyShare;       // share of the cost a warranty repair costs the firm
};

constexpr std::array<PartTable, kFirmPartCount> kParts = {{
    {600, 1.5L, 0.00005, 0.00002, 0.2L},
    {450, 1.8L, 0.000067, 0.00002, 0.6L},
    {550, 1.7L, 0.00009, 0.00004, 0.7L},
    {400, 1.5L, 0.0002, 0.0001, 0.2L},
}};

// The motherboard runs round the clock whatever the customer says.
constexpr int32_t kMotherboardHours = 8990;

// Floor to a 64-bit integer, of which the low 32 bits are kept (as Round does).
int32_t Floor(Ext x) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(platform::Floor64(x))));
}

// Computers sold: the line through (2000, 10000) and (3245, 100). Slope and
// intercept are both kept extended and the intercept is built from the slope,
// so that the two end points come out whole and are not floored one below.
int32_t SalesFor(int32_t kitCost) {
    const Ext slope = Ext(9900.0L) / Ext(1245.0L);
    const Ext intercept = Ext(10000.0L) + Ext(2000.0L) * slope;
    return Floor(intercept - Ext(kitCost) * slope);
}

// Warranty repairs of one kind of component over its operating time, by the
// exponential failure law.
int32_t RepairsFor(int32_t hours, double failRate, int32_t sales) {
    const Ext t(hours);
    const double x = ((Ext(1.0L) - platform::Exp(-(platform::Ln(t * Ext(0.1L)) + t) * Ext(failRate))) *
                      Ext(sales)).ToDouble();
    // A fraction of a failure above one half still counts as one repair.
    if (x > 0.5 && x < 1.0) return 1;
    return Floor(Ext(x));
}

} // namespace

// dorvik has a firm model of the same four components (its model/firm.cpp), kept
// apart on purpose: this one keeps whole numbers and floors its sales, repairs and
// profits, dorvik's stores each step as a 6-byte real and rounds half to even. Each
// program's figures depend on its own order of operations to the last digit; do not
// merge the two.
void CalcFirm() {
    FirmRecord& f = FirmRec;
    for (int i = 0; i < kFirmPartCount; ++i) {
        f.PartFailRate[i] = kParts[i].standardRate;
        f.PartCost[i] = kParts[i].standardCost;
    }
    for (int i = 0; i < kFirmPartCount; ++i) {
        if (f.PartClass[i] != 1) continue;
        f.PartCost[i] = platform::Round(Ext(kParts[i].standardCost) * kParts[i].highFactor);
        f.PartFailRate[i] = kParts[i].highRate;
    }
    f.KitCost = platform::WrapAdd(platform::WrapAdd(f.PartCost[0], f.PartCost[1]),
                                  platform::WrapAdd(f.PartCost[2], f.PartCost[3]));
    f.SalesVolume = SalesFor(f.KitCost);

    for (int i = 0; i < kFirmPartCount; ++i) {
        const int32_t hours =
            i == Motherboard ? kMotherboardHours : platform::WrapSub(platform::WrapMul(f.HoursPerDay, 375), 10);
        f.PartRepairs[i] = RepairsFor(hours, f.PartFailRate[i], f.SalesVolume);
    }

    f.SalesProfit = Floor(Ext(platform::WrapMul(f.KitCost, f.SalesVolume)) * Ext(0.118L));

    Ext warranty(0.0L);
    for (int i = 0; i < kFirmPartCount; ++i)
        warranty += (Ext(f.PartCost[i]) * kParts[i].warrantyShare) * Ext(f.PartRepairs[i]);
    f.WarrantyCost = Floor(warranty);
    f.FirmProfit = platform::WrapSub(f.SalesProfit, f.WarrantyCost);
}

} // namespace tivax
