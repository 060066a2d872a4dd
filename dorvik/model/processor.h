#pragma once
// The processor lab's model: one LSI chip of a circuit technology and the
// processor built from such chips. Every value is stored in its 6-byte field the
// moment it is computed and read back from there by the later steps; the
// temporaries of one formula stay extended.
#include "platform/real48.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>

namespace dorvik {

// The processor window's public fields, in this order; all zero in a new
// window. The later windows of both labs read them from there.
struct ProcessorFields {
    int32_t AluCount = 0;        // separate ALUs in the device
    int32_t ChipCount = 0;       // LSI chips in the device (n)
    platform::Real48 ChipPins;      // sqrt(ChipGates) * 2
    platform::Real48 GateDelay;     // delay of one logic element, ns
    platform::Real48 InvFeature;    // x = 1 / MinFeature
    platform::Real48 MinFeature;    // L, µm
    platform::Real48 ChipGates;     // G, gates per chip (not rounded)
    platform::Real48 ChipPower;     // P, W; the per-gate power factor until the power is known
    platform::Real48 TechYieldExp;  // t4
    platform::Real48 TechFailure;   // t3
    platform::Real48 Yield;         // Y, good crystals
    platform::Real48 ChipCost;      // C
    platform::Real48 GateCost;
    platform::Real48 ChipFailRate;  // λ, 1/h
    platform::Real48 TechDensity;   // t5
    platform::Real48 TechPower;     // t2
    platform::Real48 DeviceSize;    // N, thousands of logic elements
    platform::Real48 DefectCoef;    // D
    platform::Real48 DieArea;       // S, cm²
    platform::Real48 TechDelay;     // t1
    platform::Real48 DefectDensity;
    platform::Real48 DefectLog;
    platform::Real48 CostFactor;    // k
    platform::Real48 FailPart1;
    platform::Real48 FailPart2;
    platform::Real48 DiesPerWafer;
    platform::Real48 ProcCost;
    platform::Real48 ClockMHz;
    platform::Real48 CycleNs;
    platform::Real48 ProcMTBF;
    platform::Real48 CycleNsCopy;   // what the computer step reads
    platform::Real48 ProcCostCopy;
};

// How the per-gate power factor p follows from x and t2.
enum class PowerLaw {
    Square,  // x * (x * t2)
    Linear,  // x * t2
    Root,    // sqrt(x) * t2
};

struct Technology {
    QStringView name;
    platform::Real48 delay, power, failure, yieldExp, density;  // t1..t5
    platform::Real48 costFactor;                               // k
    PowerLaw law;
};

// The five technologies in the order of the window's list.
const std::array<Technology, 5>& TechnologyTable();

// The four input texts, in the system's decimal separator, and the technology
// text as typed.
struct ProcessorInputs {
    QString defectCoef, minFeature, dieArea, deviceSize;
    QString technology;
};

// Where a calculation ended short of its results.
enum class ProcessorStop {
    None,               // every field written
    UnknownTechnology,  // the technology text is none of the list
    NoGoodCrystals,     // fewer than 0.6 good crystals on a wafer
};

// Runs the calculation into `fields`. A stop or a fault (MathError,
// ConvertError) leaves the fields before it new and those after it as they
// were.
ProcessorStop CalculateProcessor(ProcessorFields& fields, const ProcessorInputs& inputs);

} // namespace dorvik
