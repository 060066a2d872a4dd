#pragma once
// The firm model: from the reliability class of each of the four components and
// the customer's working hours, the set's cost, the sales, the warranty repairs
// and the firm's profit, all in FirmRec.

namespace tivax {

// Components, in the order of FirmRec's arrays.
enum FirmPart { Motherboard = 0, MagneticStorage = 1, ColourDisplay = 2, DotMatrixPrinter = 3 };
constexpr int kFirmPartCount = 4;

// Reads PartClass and HoursPerDay of FirmRec and overwrites all its results.
// A class other than 1 counts as standard. Hours below 1 have no meaning for the
// failure law and end with the numeric error of the logarithm.
void CalcFirm();

} // namespace tivax
