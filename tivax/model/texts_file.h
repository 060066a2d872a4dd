#pragma once
// The texts of hints and tasks, read once from the texts file at start.
//
// The file holds kTextCount entries one after another. Entry i is a disguised
// length S (32-bit signed, little-endian; the length is
// L = ((LengthKey - i) xor S) - i) followed by (|L - 1| div 255) + 1 slots of
// 256 bytes, each a count byte and up to 255 scrambled Windows-1251 characters.
#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace tivax {

constexpr int kTextCount = 67;
inline std::array<QString, kTextCount> LabTexts;

inline const QString TextsFileName = QStringLiteral("tivax.db2");

// Reads the texts file in ProgramDir into LabTexts. A file that cannot be opened
// leaves every text empty; a read that fails raises InOutError, keeping the
// texts read before it.
void LoadTexts();

// The length that entry index stores as S, and back.
int32_t DisguiseLength(int index, int32_t length);
int32_t RevealLength(int index, int32_t disguised);
// How many 256-byte slots an entry of that length takes.
int64_t SlotCount(int32_t length);

// One entry of the file for a plain text in Windows-1251 bytes.
QByteArray EncodeTextEntry(int index, const QByteArray& plain);
// The whole file for kTextCount plain texts.
QByteArray EncodeTextsFile(const std::array<QByteArray, kTextCount>& plain);

} // namespace tivax
