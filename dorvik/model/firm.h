#pragma once
// The firm model: from the reliability class of each of the four bought
// components and the customer's working hours a day, the component costs and
// failure rates, the set's cost, the computers sold, the warranty repairs of
// each component and the firm's profit, in dollars.
#include "platform/real48.h"

#include <QString>

#include <array>
#include <cstdint>

namespace dorvik {

// Components, in the order of every per-component array.
enum FirmPart { SystemBoard = 0, MagneticStorage = 1, ColourDisplay = 2, DotMatrixPrinter = 3 };
constexpr int kFirmPartCount = 4;

// The results of the firm window's last calculation, in the window's order.
struct FirmFields {
    std::array<platform::Real48, kFirmPartCount> PartCost{};
    platform::Real48 KitCost;
    std::array<platform::Real48, kFirmPartCount> PartFailRate{};
    platform::Real48 SalesVolume;   // whole computers
    platform::Real48 SalesProfit;
    platform::Real48 WarrantyCost;
    platform::Real48 FirmProfit;
    std::array<platform::Real48, kFirmPartCount> PartRepairs{};  // whole components
};

// The failure rates per hour of the standard and the high-reliability version.
platform::Real48 StandardFailRate(int part);
platform::Real48 HighFailRate(int part);

// The hours of use over the warranty of a component run `hours` a day (the
// system board runs the hours of 24 a day, whatever the customer's hours).
platform::Ext OperatingTime(int32_t hours);

enum class FirmOutcome { Computed, ZeroHours };

// Runs the whole calculation on the texts of the four class fields and of the
// hours field. The failure rates are reset to the standard ones first, so they
// hold those even when the texts are then refused. A text that is no 32-bit
// integer raises ConvertError; 0 hours computes nothing more and answers
// ZeroHours. A class other than 1 counts as standard.
FirmOutcome CalcFirm(FirmFields& fields, const std::array<QString, kFirmPartCount>& classTexts,
                     const QString& hoursText);

} // namespace dorvik
