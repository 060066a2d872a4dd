#pragma once
// The main memory of lab 2: cycle, cost and mean time between failures of a
// memory built from one of four chip kinds.
#include <QString>

#include <array>
#include <cstdint>

namespace tivax {

constexpr int kChipKinds = 4;

// By ChipKind.
inline constexpr std::array<int32_t, kChipKinds> ChipCapacity = {1, 4, 16, 64};  // Mbit
inline constexpr std::array<int32_t, kChipKinds> ChipArea = {25, 50, 100, 200};  // hundredths of cm2
inline constexpr std::array<double, kChipKinds> ChipMlr = {1.4, 1.0, 0.7, 0.5};  // um

// Reads the four inputs of MemRec and Lab2Cpu.DefectCoef; writes MemCycle,
// MemCost and MemMTBF in this order.
void CalcMemory();

} // namespace tivax
