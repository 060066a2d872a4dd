/*
 * Loads the hint and task texts into LabTexts from a file of fixed-size slots, and builds that
 * file's bytes from plain texts. Each entry's length is stored through DisguiseLength and read
 * back through RevealLength. Its bytes pass through ScrambleText both when encoding and when
 * loading, so the loader and the encoders must change together.
 */
#include "tivax/model/texts_file.h"

#include "tivax/model/scramble.h"
#include "tivax/model/texts_keys.h"
#include "tivax/model/work_state.h"
#include "platform/errors.h"
#include "platform/file_seam.h"
#include "platform/numeric.h"
#include "platform/text_codec.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

namespace tivax {

namespace {

constexpr int kSlotSize = 256;
constexpr int kSlotChars = 255;

[[noreturn]] void ReadFailed(const QString& path) {
    throw platform::InOutError(
        QStringLiteral("Ошибка ввода-вывода при чтении файла %1. Подсказки и задания загружены не полностью.")
            .arg(QDir::toNativeSeparators(path)));
}

void ReadExactly(QFile& file, char* data, qint64 size, const QString& path) {
    if (platform::Files().Read(file, data, size) != size) ReadFailed(path);
}

} // namespace

// The arithmetic wraps, so any int32 length is defined. RevealLength undoes this exactly: xor with
// the same key term removes it, and subtracting index removes the added index.
int32_t DisguiseLength(int index, int32_t length) {
    return platform::WrapAdd(length, index) ^ platform::WrapSub(LengthKey, index);
}

int32_t RevealLength(int index, int32_t disguised) {
    return platform::WrapSub(platform::WrapSub(LengthKey, index) ^ disguised, index);
}

int64_t SlotCount(int32_t length) {
    // In 64 bits: the smallest 32-bit length minus one has no 32-bit absolute value.
    const int64_t lessOne = static_cast<int64_t>(length) - 1;
    // For example, length 255 gives 254/255+1 = 1 slot and 256 gives 255/255+1 = 2. Length 0 gives
    // |−1|/255+1 = 1, so an empty text still takes one slot.
    return (lessOne < 0 ? -lessOne : lessOne) / kSlotChars + 1;
}

void LoadTexts() {
    // Cleared first, so a file that cannot be opened leaves every text empty.
    LabTexts = {};
    const QString path = ProgramDir + TextsFileName;
    QFile file(path);
    // The file is only read, so a read-only installation still has its texts.
    if (!platform::Files().OpenRead(file)) return;
    const qint64 fileSize = file.size();
    for (int i = 0; i < kTextCount; ++i) {
        char field[4];
        ReadExactly(file, field, sizeof field, path);
        const int32_t length = RevealLength(i, qFromLittleEndian<qint32>(field));
        // A damaged length must not send the reader past the end of the file.
        const int64_t slotTotal = SlotCount(length);
        // For example, with 600 bytes left only 2 whole slots fit, so a length needing 3 slots is
        // reported before any slot is read.
        if (slotTotal > (fileSize - file.pos()) / kSlotSize) ReadFailed(path);
        QByteArray stored;
        char slot[kSlotSize];
        for (int64_t s = 0; s < slotTotal; ++s) {
            ReadExactly(file, slot, kSlotSize, path);
            // The count byte, read unsigned, says how many of the slot's characters are used.
            stored.append(slot + 1, static_cast<unsigned char>(slot[0]));
        }
        // A negative revealed length yields an empty text.
        stored.truncate(length > 0 ? length : 0);
        LabTexts[i] = platform::FromCp1251(ScrambleText(stored));
    }
}

QByteArray EncodeTextEntry(int index, const QByteArray& plain) {
    const QByteArray scrambled = ScrambleText(plain);
    const auto length = static_cast<int32_t>(scrambled.size());
    QByteArray out(4, '\0');
    qToLittleEndian<qint32>(DisguiseLength(index, length), out.data());
    const int64_t slotTotal = SlotCount(length);
    for (int64_t s = 0; s < slotTotal; ++s) {
        const QByteArray part = scrambled.mid(s * kSlotChars, kSlotChars);
        // Zero-filled, so the unused tail of the last slot is written as zeros.
        QByteArray slot(kSlotSize, '\0');
        slot[0] = static_cast<char>(part.size());
        std::copy(part.begin(), part.end(), slot.begin() + 1);
        out.append(slot);
    }
    return out;
}

QByteArray EncodeTextsFile(const std::array<QByteArray, kTextCount>& plain) {
    QByteArray out;
    for (int i = 0; i < kTextCount; ++i) out.append(EncodeTextEntry(i, plain[i]));
    return out;
}

} // namespace tivax
