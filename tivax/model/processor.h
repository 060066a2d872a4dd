#pragma once
// The processor model: computes the characteristics of WorkCpu from its inputs.
#include "platform/numeric.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace tivax {

constexpr int kTechnologyCount = 5;

// The circuit technologies in the order of CpuRec::Technology.
const QStringList& TechnologyNames();
// The name of a technology, empty for a value outside the list.
QString TechnologyName(int32_t technology);

// Columns of a TechnologyTable row.
enum TechnologyCoef : int {
    kDelayCoef = 0,      // gate delay per um
    kPowerCoef = 1,      // power per gate
    kFailureCoef = 2,    // failure rate term
    kYieldExponent = 3,  // exponent of the yield law
    kDensityCoef = 4,    // gates per um^-2 and cm2
};

// The coefficients of each technology, kept as doubles.
inline constexpr std::array<std::array<double, 5>, kTechnologyCount> TechnologyTable{{
    {0.1, 0.4, 4.0, 2.5, 1.5625},  // ЭСЛ
    {0.6, 0.16, 4.0, 2.7, 3.5},    // ТТЛШ
    {1.0, 0.01, 3.0, 2.5, 11.25},  // КМОП
    {0.7, 0.02, 5.0, 3.0, 7.3},    // БиКМОП
    {0.05, 0.2, 5.0, 5.0, 5.0},    // GaAs
}};

// The processor cost factor of each technology, an extended constant.
inline constexpr std::array<long double, kTechnologyCount> ProcCostFactor{3.0L, 2.5L, 2.1L, 2.3L, 3.5L};

// Whether a wafer whose crystal count times yield is the given product gives
// good crystals: strictly more than 0.6.
bool GivesGoodCrystals(platform::Ext diesTimesYield);

// Computes every result field of WorkCpu from its five inputs and returns the
// GoodCrystals flag it stored. A numeric fault raises MathError at the faulting
// step and keeps the fields stored before it; a Technology outside the table
// raises a RuntimeError and changes nothing.
bool CalcProcessor();

} // namespace tivax
