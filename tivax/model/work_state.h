#pragma once
// The lab work held in memory: one instance of every record and flag for the
// whole run, read and written directly by the windows and the model routines.
#include <QString>

#include <array>
#include <cstdint>

namespace tivax {

// One processor: the first five fields are inputs, the rest are computed.
struct CpuRec {
    int32_t Technology = 0;    // 0..4: "ЭСЛ", "ТТЛШ", "КМОП", "БиКМОП", "GaAs"
    double DefectCoef = 0;     // defects per mm2
    double MinFeature = 0;     // minimal lithographic size, um
    double DieArea = 0;        // crystal area, cm2
    int32_t DeviceSize = 0;    // thousands of logic elements
    int32_t ChipGates = 0;     // logic elements per LSI
    double ChipPower = 0;      // W
    double GateDelay = 0;      // ns
    double Yield = 0;          // fraction of good crystals
    double ChipCost = 0;       // conventional units
    double GateCost = 0;       // conventional units
    double ChipFailRate = 0;   // 1/h
    int32_t ChipCount = 0;
    int32_t AluCount = 0;
    double ClockMHz = 0;
    double ProcMTBF = 0;       // hours
    double ProcCost = 0;       // conventional units
    bool GoodCrystals = false;

    bool operator==(const CpuRec&) const = default;
};

struct TaskRecord {
    int32_t TaskCycles = 0;    // result: program duration in instruction cycles
    int32_t InputCount = 0;    // number of independent inputs N
    int32_t StructClass = 0;   // data-structure complexity 0..2
    double DataCoef = 0;       // data-structure coefficient for the computer model
    QString ComplexityText;    // complexity formula in n, up to 255 characters

    bool operator==(const TaskRecord&) const = default;
};

struct MemRecord {
    int32_t MemWords = 0;      // Mwords
    int32_t WordBits = 0;
    int32_t AccessNs = 0;
    int32_t ChipKind = 0;      // 0..3: "1 Мбит", "4 Мбит", "16 Мбит", "64 Мбит"
    int32_t MemCycle = 0;      // result, ns
    int32_t MemCost = 0;       // result, conventional units
    int32_t MemMTBF = 0;       // result, hours

    bool operator==(const MemRecord&) const = default;
};

struct PcRecord {
    int32_t CacheKB = 0;
    int32_t CacheNs = 0;
    bool UsesExtStorage = false;
    int32_t ExtAccessMs = 0;
    int32_t ExtSizeMB = 0;
    bool AccessesKnown = false;
    int32_t GivenAccesses = 0;
    int32_t ExtAccesses = 0;   // results from here on
    int32_t PcCost = 0;
    int32_t CostPerMips = 0;
    double TaskMs = 0;
    double Mips = 0;

    bool operator==(const PcRecord&) const = default;
};

struct FirmRecord {
    std::array<int32_t, 4> PartClass{};     // motherboard, storage, display, printer: 0 standard, 1 high reliability
    int32_t HoursPerDay = 0;
    std::array<int32_t, 4> PartCost{};      // results from here on
    std::array<double, 4> PartFailRate{};
    std::array<int32_t, 4> PartRepairs{};
    int32_t KitCost = 0;
    int32_t SalesVolume = 0;
    int32_t SalesProfit = 0;
    int32_t WarrantyCost = 0;
    int32_t FirmProfit = 0;

    bool operator==(const FirmRecord&) const = default;
};

constexpr int kStepCount = 7;
constexpr int kSeriesCount = 3;
constexpr int kSeriesPoints = 50;
constexpr int kAreaPoints = 10;

inline CpuRec WorkCpu;
inline std::array<CpuRec, 2> SchemeRecs;
inline CpuRec Lab2Cpu;
inline std::array<std::array<CpuRec, kSeriesPoints>, kSeriesCount> MlrSeries;
inline std::array<CpuRec, kAreaPoints> AreaSeries;
inline double Lmin = 0;

inline TaskRecord TaskRec;
inline MemRecord MemRec;
inline PcRecord PcRec;
inline FirmRecord FirmRec;

inline std::array<uint8_t, kStepCount> StepDone{};
inline int32_t LabStep = 0;
inline bool WorkModified = false;
inline QString WorkFileName;
inline QString ProgramDir;
inline bool AutoGuide = true;

// The student's data lives in four labels of the main window; the model reaches
// them through this interface.
enum class StudentField { Student, Group, Prepod, Var };

class StudentLabels {
public:
    virtual ~StudentLabels() = default;
    virtual QString Get(StudentField field) const = 0;
    virtual void Set(StudentField field, const QString& text) = 0;
};

// Plain storage for the four texts, used until the main window installs its labels.
class StudentTexts final : public StudentLabels {
public:
    QString Get(StudentField field) const override { return texts_[static_cast<int>(field)]; }
    void Set(StudentField field, const QString& text) override { texts_[static_cast<int>(field)] = text; }

private:
    std::array<QString, 4> texts_;
};

// The labels in use (never null).
StudentLabels& Student();
// Installs the labels (nullptr restores the plain storage).
void SetStudentLabels(StudentLabels* labels);

// Every record, flag and variable back to its state before the main window exists.
void ResetWorkState();

void SetCpuDefaults();
void NewWork();

} // namespace tivax
