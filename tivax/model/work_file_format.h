#pragma once
// The layout of the work file: a headerless, fixed-size image of the work state
// with little-endian integers and doubles, one-byte flags and Windows-1251 text
// slots. Pure conversions between bytes and a work; no files, no globals.
#include "tivax/model/work_state.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tivax {

constexpr int kWorkFileSize = 21092;
constexpr int kTextSlotSize = 256;
constexpr int kCpuBlockSize = 128;

// Everything the work file stores.
struct WorkData {
    bool AutoGuide = true;
    // Student, group, teacher, variant: in the order of StudentField.
    std::array<QString, 4> Student;
    std::array<uint8_t, kStepCount> StepDone{};
    std::array<std::array<CpuRec, kSeriesPoints>, kSeriesCount> MlrSeries;
    std::array<CpuRec, 2> SchemeRecs;
    CpuRec Lab2Cpu;
    TaskRecord TaskRec;
    MemRecord MemRec;
    PcRecord PcRec;
    FirmRecord FirmRec;

    bool operator==(const WorkData&) const = default;
};

// The blocks of the file in file order, each as its bytes: the guide flag, the
// four text slots, the seven done flags one by one, the 150 series blocks, the
// two scheme blocks, the lab-2 processor, task, memory, computer and firm
// blocks. Together they are kWorkFileSize bytes.
std::vector<QByteArray> EncodeWorkBlocks(const WorkData& work);
QByteArray EncodeWork(const WorkData& work);

enum class WorkFileFault {
    TooShort,    // fewer than kWorkFileSize bytes
    OutOfRange,  // a value the windows cannot hold (technology, chip kind, ...)
};

struct DecodedWork {
    std::optional<WorkData> work;  // set when the bytes hold a work
    WorkFileFault fault = WorkFileFault::TooShort;
};

// Reads a work from the first kWorkFileSize bytes; later bytes are ignored.
DecodedWork DecodeWork(const QByteArray& bytes);

} // namespace tivax
