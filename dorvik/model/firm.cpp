#include "dorvik/model/firm.h"

#include "platform/numeric.h"

namespace dorvik {

using platform::Ext;
using platform::Real48;

namespace {

struct PartData {
    int standardCost;
    int highCost;
    long double standardRate;
    long double highRate;
    long double warrantyShare;
};

constexpr PartData kParts[kFirmPartCount] = {
    {600, 900, 0.00005L, 0.00002L, 0.2L},     // system board
    {450, 810, 0.000067L, 0.00002L, 0.6L},    // magnetic storage block
    {550, 935, 0.00009L, 0.00004L, 0.7L},     // colour display
    {400, 600, 0.0002L, 0.0001L, 0.2L},       // dot-matrix printer
};

// The demand line runs through these two points: the cheapest set sells
// kMostSold, the dearest kLeastSold.
constexpr int kCheapestKit = 2000, kMostSold = 10000;
constexpr int kDearestKit = 3245, kLeastSold = 100;

constexpr long double kSalesMargin = 0.118L;
// Hours of use over the warranty at 24 hours a day; the system board runs all
// of them whatever the customer's hours.
constexpr int kWarrantyHours = 9000;
constexpr int kRunIn = 10;

// The expected number of failed components among `sold` over `hours` of use.
Real48 Failures(Real48 sold, Ext hours, Real48 rate) {
    return sold * (Ext(1) - platform::Exp(-(platform::Ln(hours * Ext(0.1L)) + hours) * rate));
}

// A single expected failure short of one still gets one repair.
int32_t Repairs(Real48 failures) {
    if (failures > Ext(0.5L) && failures < Ext(1)) return 1;
    return platform::Round32(failures);
}

} // namespace

Real48 StandardFailRate(int part) { return Real48(Ext(kParts[part].standardRate)); }
Real48 HighFailRate(int part) { return Real48(Ext(kParts[part].highRate)); }

Ext OperatingTime(int32_t hours) {
    const Real48 dayShare = Ext(hours) * (Ext(1) / Ext(24));
    const Real48 used = dayShare * Ext(kWarrantyHours);
    return used - Ext(kRunIn);
}

// tivax has a firm model of the same four components (its model/firm.cpp), kept apart
// on purpose: this one stores each step as a 6-byte real and rounds half to even,
// tivax's keeps whole numbers and floors its sales, repairs and profits. Each
// program's figures depend on its own order of operations to the last digit; do not
// merge the two.
FirmOutcome CalcFirm(FirmFields& f, const std::array<QString, kFirmPartCount>& classTexts,
                     const QString& hoursText) {
    for (int i = 0; i < kFirmPartCount; ++i) f.PartFailRate[i] = StandardFailRate(i);

    std::array<int32_t, kFirmPartCount> classes{};
    for (int i = 0; i < kFirmPartCount; ++i) classes[i] = platform::StrToInt(classTexts[i]);
    const int32_t hours = platform::StrToInt(hoursText);
    if (hours == 0) return FirmOutcome::ZeroHours;

    for (int i = 0; i < kFirmPartCount; ++i) {
        if (classes[i] == 1) {
            f.PartCost[i] = kParts[i].highCost;
            f.PartFailRate[i] = HighFailRate(i);
        } else {
            f.PartCost[i] = kParts[i].standardCost;
        }
    }
    f.KitCost = ((f.PartCost[0] + f.PartCost[1]) + f.PartCost[2]) + f.PartCost[3];

    const Real48 slope = Ext(kMostSold - kLeastSold) / Ext(kDearestKit - kCheapestKit);
    const Real48 intercept = Ext(kCheapestKit) * slope + Ext(kMostSold);
    f.SalesVolume = platform::Round32(intercept - f.KitCost * slope);

    const Ext hoursOfUse = OperatingTime(hours);
    const Ext boardHours = Ext(kWarrantyHours - kRunIn);

    for (int i = 0; i < kFirmPartCount; ++i) {
        const Real48 failures = Failures(f.SalesVolume, i == SystemBoard ? boardHours : hoursOfUse, f.PartFailRate[i]);
        f.PartRepairs[i] = Repairs(failures);
    }

    f.SalesProfit = f.KitCost * f.SalesVolume * Ext(kSalesMargin);
    Ext warranty = 0;
    for (int i = 0; i < kFirmPartCount; ++i)
        warranty += (f.PartCost[i] * Ext(kParts[i].warrantyShare)) * f.PartRepairs[i];
    f.WarrantyCost = warranty;
    f.FirmProfit = f.SalesProfit - f.WarrantyCost;
    return FirmOutcome::Computed;
}

} // namespace dorvik
