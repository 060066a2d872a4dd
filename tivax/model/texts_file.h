#pragma once
// The texts of hints and tasks, read once from the texts file at start.
#include <QString>

#include <array>

namespace tivax {

constexpr int kTextCount = 67;
inline std::array<QString, kTextCount> LabTexts;

// Reads the texts file in ProgramDir into LabTexts.
void LoadTexts();

} // namespace tivax
