/*
 * Routes the student texts and sets the global work state to its start or new-work values.
 * Student() returns the labels installed by SetStudentLabels, or the plain storage while none are
 * installed. All reads and writes of the four texts go through it.
 */
#include "tivax/model/work_state.h"

namespace tivax {

namespace {
StudentTexts g_plainStudent;
StudentLabels* g_student = nullptr;
} // namespace

StudentLabels& Student() { return g_student ? *g_student : g_plainStudent; }
void SetStudentLabels(StudentLabels* labels) { g_student = labels; }

void ResetWorkState() {
    WorkCpu = CpuRec{};
    SchemeRecs = {};
    Lab2Cpu = CpuRec{};
    MlrSeries = {};
    AreaSeries = {};
    Lmin = 0;
    TaskRec = TaskRecord{};
    MemRec = MemRecord{};
    PcRec = PcRecord{};
    FirmRec = FirmRecord{};
    StepDone = {};
    LabStep = 0;
    WorkModified = false;
    WorkFileName.clear();
    ProgramDir.clear();
    AutoGuide = true;
    // Only the plain storage is cleared; installed labels keep their texts.
    for (StudentField f : {StudentField::Student, StudentField::Group, StudentField::Prepod, StudentField::Var})
        g_plainStudent.Set(f, QString());
}

// Sets only the five input fields, so WorkCpu's computed fields keep their values.
void SetCpuDefaults() {
    WorkCpu.Technology = 0;
    WorkCpu.DefectCoef = 1.0;
    WorkCpu.MinFeature = 1.0;
    WorkCpu.DieArea = 1.0;
    WorkCpu.DeviceSize = 250;
}

void NewWork() {
    SetCpuDefaults();
    // Copies the defaults to both scheme records, the lab-2 processor and all 150 series points.
    // AreaSeries is not touched.
    SchemeRecs[0] = WorkCpu;
    SchemeRecs[1] = WorkCpu;
    Lab2Cpu = WorkCpu;
    for (auto& series : MlrSeries)
        for (CpuRec& point : series) point = WorkCpu;
    StepDone = {};
    // Goes through Student(), so the texts land in the installed labels when there are any.
    StudentLabels& s = Student();
    s.Set(StudentField::Student, QStringLiteral("Студентов Студент Студентович"));
    s.Set(StudentField::Group, QStringLiteral("ВВ-3-98"));
    s.Set(StudentField::Prepod, QStringLiteral("Наставнов Учитель Учителевич"));
    s.Set(StudentField::Var, QStringLiteral("1"));
    // Only input fields of these records are set; their result fields keep their values.
    TaskRec.InputCount = 40;
    TaskRec.StructClass = 0;
    TaskRec.ComplexityText = QStringLiteral("10*n");
    MemRec.MemWords = 8;
    MemRec.WordBits = 32;
    MemRec.AccessNs = 70;
    MemRec.ChipKind = 0;
    PcRec.CacheKB = 16;
    PcRec.CacheNs = 20;
    PcRec.UsesExtStorage = false;
    PcRec.ExtAccessMs = 15;
    PcRec.ExtSizeMB = 500;
    PcRec.AccessesKnown = false;
    PcRec.GivenAccesses = 1;
    FirmRec.PartClass = {0, 0, 0, 0};
    FirmRec.HoursPerDay = 8;
    WorkFileName.clear();
    WorkModified = false;
}

} // namespace tivax
