/*
 * Converts a WorkData to the fixed kWorkFileSize-byte image and back, without touching files or
 * globals. Each record's layout is written once, as a Fields template that hands every field and
 * its offset to a visitor. Put writes into a zero-filled block and Get reads from the file, so
 * both directions share one table of offsets. Blocks lie end to end at the k...At offsets, which
 * the static_asserts pin down. DecodeWork refuses input shorter than the image, then rejects
 * values outside the ranges HoldsValidWork checks.
 */
#include "tivax/model/work_file_format.h"

#include "platform/text_codec.h"

#include <QtEndian>

#include <bit>
#include <type_traits>

namespace tivax {

namespace {

// Where each block starts, in file order.
constexpr int kAutoGuideAt = 0;
// Starts right after the one-byte guide flag.
constexpr int kTextsAt = 1;
constexpr int kStepsAt = kTextsAt + 4 * kTextSlotSize;
constexpr int kSeriesAt = kStepsAt + kStepCount;
// The series take 3 × 50 × 128 = 19200 bytes, so the schemes start at 1032 + 19200 = 20232.
constexpr int kSchemesAt = kSeriesAt + kSeriesCount * kSeriesPoints * kCpuBlockSize;
constexpr int kLab2At = kSchemesAt + 2 * kCpuBlockSize;
constexpr int kTaskAt = kLab2At + kCpuBlockSize;
// Ints sit at 0, 4 and 8, the double at 16, and a 256-byte text slot at 24, ending at 280. Bytes
// 12..15 stay zero.
constexpr int kTaskSize = 280;
constexpr int kMemAt = kTaskAt + kTaskSize;
constexpr int kMemSize = 28;
constexpr int kPcAt = kMemAt + kMemSize;
constexpr int kPcSize = 56;
constexpr int kFirmAt = kPcAt + kPcSize;
constexpr int kFirmSize = 112;
static_assert(kStepsAt == 1025 && kSeriesAt == 1032 && kSchemesAt == 20232 && kTaskAt == 20616 &&
              kMemAt == 20896 && kPcAt == 20924 && kFirmAt == 20980);
static_assert(kFirmAt + kFirmSize == kWorkFileSize);

// One byte of the slot is the count, leaving 255 for characters.
constexpr int kMaxTextBytes = kTextSlotSize - 1;

// Each block's fields at their offsets; the one description serves the writer
// (with a const record) and the reader.
template <class Cpu, class Field>
void CpuFields(Cpu& r, Field&& f) {
    // An int32 takes 4 bytes, a double 8 and a bool 1. GoodCrystals at 120 leaves bytes 121..127
    // of the 128-byte block zero.
    f(0, r.Technology);
    f(8, r.DefectCoef);
    f(16, r.MinFeature);
    f(24, r.DieArea);
    f(32, r.DeviceSize);
    f(36, r.ChipGates);
    f(40, r.ChipPower);
    f(48, r.GateDelay);
    f(56, r.Yield);
    f(64, r.ChipCost);
    f(72, r.GateCost);
    f(80, r.ChipFailRate);
    f(88, r.ChipCount);
    f(92, r.AluCount);
    f(96, r.ClockMHz);
    f(104, r.ProcMTBF);
    f(112, r.ProcCost);
    f(120, r.GoodCrystals);
}

template <class Task, class Field>
void TaskFields(Task& r, Field&& f) {
    f(0, r.TaskCycles);
    f(4, r.InputCount);
    f(8, r.StructClass);
    f(16, r.DataCoef);
    f(24, r.ComplexityText);
}

template <class Mem, class Field>
void MemFields(Mem& r, Field&& f) {
    f(0, r.MemWords);
    f(4, r.WordBits);
    f(8, r.AccessNs);
    f(12, r.ChipKind);
    f(16, r.MemCycle);
    f(20, r.MemCost);
    f(24, r.MemMTBF);
}

template <class Pc, class Field>
void PcFields(Pc& r, Field&& f) {
    // UsesExtStorage and AccessesKnown take one byte each, so bytes 9..11 and 21..23 stay zero.
    // Mips ends the 56-byte block.
    f(0, r.CacheKB);
    f(4, r.CacheNs);
    f(8, r.UsesExtStorage);
    f(12, r.ExtAccessMs);
    f(16, r.ExtSizeMB);
    f(20, r.AccessesKnown);
    f(24, r.GivenAccesses);
    f(28, r.ExtAccesses);
    f(32, r.PcCost);
    f(36, r.CostPerMips);
    f(40, r.TaskMs);
    f(48, r.Mips);
}

template <class Firm, class Field>
void FirmFields(Firm& r, Field&& f) {
    // Classes occupy 0..15, costs 20..35, fail rates 40..71 and repairs 72..87, interleaved with
    // the single fields below. Bytes 36..39 and 108..111 stay zero.
    for (int i = 0; i < 4; ++i) {
        f(0 + 4 * i, r.PartClass[i]);
        f(20 + 4 * i, r.PartCost[i]);
        f(40 + 8 * i, r.PartFailRate[i]);
        f(72 + 4 * i, r.PartRepairs[i]);
    }
    f(16, r.HoursPerDay);
    f(88, r.KitCost);
    f(92, r.SalesVolume);
    f(96, r.SalesProfit);
    f(100, r.WarrantyCost);
    f(104, r.FirmProfit);
}

// Writes fields into a zero-filled block.
struct Put {
    char* block;
    template <class T>
    void operator()(int at, const T& v) const {
        if constexpr (std::is_same_v<T, int32_t>) {
            qToLittleEndian<qint32>(v, block + at);
        } else if constexpr (std::is_same_v<T, double>) {
            // A double travels as its raw 64-bit pattern, so it reads back bit for bit.
            qToLittleEndian<quint64>(std::bit_cast<quint64>(v), block + at);
        } else if constexpr (std::is_same_v<T, bool>) {
            block[at] = v ? 1 : 0;
        } else if constexpr (std::is_same_v<T, QString>) {
            // The slot holds at most 255 bytes, counted after the conversion.
            const QByteArray bytes = platform::ToCp1251(v).left(kMaxTextBytes);
            block[at] = static_cast<char>(bytes.size());
            std::copy(bytes.begin(), bytes.end(), block + at + 1);
        } else {
            static_assert(sizeof(T) == 0, "no stored form for this field");  // false once T is known
        }
    }
};

// Reads fields from a block of the file.
struct Get {
    const char* block;
    template <class T>
    void operator()(int at, T& v) const {
        if constexpr (std::is_same_v<T, int32_t>) {
            v = qFromLittleEndian<qint32>(block + at);
        } else if constexpr (std::is_same_v<T, double>) {
            v = std::bit_cast<double>(qFromLittleEndian<quint64>(block + at));
        } else if constexpr (std::is_same_v<T, bool>) {
            // Any nonzero byte reads as true.
            v = block[at] != 0;
        } else if constexpr (std::is_same_v<T, QString>) {
            // Read unsigned, so n is 0..255 and the read never leaves the 256-byte slot.
            const int n = static_cast<unsigned char>(block[at]);
            v = platform::FromCp1251(QByteArray(block + at + 1, n));
        } else {
            static_assert(sizeof(T) == 0, "no stored form for this field");  // false once T is known
        }
    }
};

template <class Rec, class Fields>
QByteArray EncodeBlock(int size, const Rec& rec, Fields fields) {
    // Zero-filled, so bytes that no field covers are written as zeros.
    QByteArray block(size, '\0');
    fields(rec, Put{block.data()});
    return block;
}

QByteArray EncodeCpu(const CpuRec& rec) {
    return EncodeBlock(kCpuBlockSize, rec, [](const CpuRec& r, Put put) { CpuFields(r, put); });
}

QByteArray EncodeText(const QString& text) {
    QByteArray slot(kTextSlotSize, '\0');
    Put{slot.data()}(0, text);
    return slot;
}

CpuRec DecodeCpu(const char* block) {
    CpuRec rec;
    CpuFields(rec, Get{block});
    return rec;
}

bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// The values the windows index by or clamp to; anything else marks a damaged file.
bool HoldsValidWork(const WorkData& w) {
    // These are the values that windows index by; a zero HoursPerDay fails the 1..24 check.
    auto cpuValid = [](const CpuRec& r) { return InRange(r.Technology, 0, 4); };
    for (const auto& series : w.MlrSeries)
        for (const CpuRec& r : series)
            if (!cpuValid(r)) return false;
    if (!cpuValid(w.SchemeRecs[0]) || !cpuValid(w.SchemeRecs[1]) || !cpuValid(w.Lab2Cpu)) return false;
    if (!InRange(w.TaskRec.StructClass, 0, 2)) return false;
    if (!InRange(w.MemRec.ChipKind, 0, 3)) return false;
    for (int32_t c : w.FirmRec.PartClass)
        if (!InRange(c, 0, 1)) return false;
    return InRange(w.FirmRec.HoursPerDay, 1, 24);
}

} // namespace

std::vector<QByteArray> EncodeWorkBlocks(const WorkData& w) {
    std::vector<QByteArray> blocks;
    // The blocks number 1 + 4 + 7 + 150 + 3 + 4 = 169.
    blocks.reserve(1 + 4 + kStepCount + kSeriesCount * kSeriesPoints + 3 + 4);
    blocks.push_back(QByteArray(1, w.AutoGuide ? 1 : 0));
    for (const QString& text : w.Student) blocks.push_back(EncodeText(text));
    // Any nonzero step flag is stored as 1.
    for (uint8_t done : w.StepDone) blocks.push_back(QByteArray(1, done != 0 ? 1 : 0));
    for (const auto& series : w.MlrSeries)
        for (const CpuRec& r : series) blocks.push_back(EncodeCpu(r));
    blocks.push_back(EncodeCpu(w.SchemeRecs[0]));
    blocks.push_back(EncodeCpu(w.SchemeRecs[1]));
    blocks.push_back(EncodeCpu(w.Lab2Cpu));
    blocks.push_back(EncodeBlock(kTaskSize, w.TaskRec, [](const TaskRecord& r, Put put) { TaskFields(r, put); }));
    blocks.push_back(EncodeBlock(kMemSize, w.MemRec, [](const MemRecord& r, Put put) { MemFields(r, put); }));
    blocks.push_back(EncodeBlock(kPcSize, w.PcRec, [](const PcRecord& r, Put put) { PcFields(r, put); }));
    blocks.push_back(EncodeBlock(kFirmSize, w.FirmRec, [](const FirmRecord& r, Put put) { FirmFields(r, put); }));
    return blocks;
}

QByteArray EncodeWork(const WorkData& work) {
    QByteArray bytes;
    bytes.reserve(kWorkFileSize);
    for (const QByteArray& block : EncodeWorkBlocks(work)) bytes += block;
    return bytes;
}

DecodedWork DecodeWork(const QByteArray& bytes) {
    DecodedWork result;
    // Checked first, so every fixed offset read below lies inside the bytes.
    if (bytes.size() < kWorkFileSize) {
        result.fault = WorkFileFault::TooShort;
        return result;
    }
    const char* file = bytes.constData();
    WorkData w;
    w.AutoGuide = file[kAutoGuideAt] != 0;
    for (int i = 0; i < 4; ++i) Get{file + kTextsAt + i * kTextSlotSize}(0, w.Student[i]);
    for (int k = 0; k < kStepCount; ++k) w.StepDone[k] = file[kStepsAt + k] != 0 ? 1 : 0;
    for (int s = 0; s < kSeriesCount; ++s)
        for (int p = 0; p < kSeriesPoints; ++p)
            w.MlrSeries[s][p] = DecodeCpu(file + kSeriesAt + (s * kSeriesPoints + p) * kCpuBlockSize);
    w.SchemeRecs[0] = DecodeCpu(file + kSchemesAt);
    w.SchemeRecs[1] = DecodeCpu(file + kSchemesAt + kCpuBlockSize);
    w.Lab2Cpu = DecodeCpu(file + kLab2At);
    TaskFields(w.TaskRec, Get{file + kTaskAt});
    MemFields(w.MemRec, Get{file + kMemAt});
    PcFields(w.PcRec, Get{file + kPcAt});
    FirmFields(w.FirmRec, Get{file + kFirmAt});
    // Runs on the whole decoded work, so one bad value anywhere rejects the entire file.
    if (!HoldsValidWork(w)) {
        result.fault = WorkFileFault::OutOfRange;
        return result;
    }
    // work is set only here; a fault leaves it empty.
    result.work = std::move(w);
    return result;
}

} // namespace tivax
