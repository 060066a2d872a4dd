/*
 * Checks what NewWork resets and what it leaves alone. It resets the inputs of every processor
 * record, the task, memory, computer and firm records, the step marks, the student fields, the
 * file name and the modified flag to their defaults. It keeps the computed results, Lmin,
 * AutoGuide and LabStep. SetCpuDefaults, by contrast, resets only WorkCpu's inputs. The fixture
 * resets the shared global state around each test, so values set in one test never reach the next.
 */
#include "tivax/model/work_state.h"

#include <gtest/gtest.h>

using namespace tivax;

namespace {

class WorkStateTest : public ::testing::Test {
protected:
    // The work state is global, so it is reset both before and after each test; a test that fails
    // midway still leaves the defaults behind.
    void SetUp() override { ResetWorkState(); }
    void TearDown() override { ResetWorkState(); }
};

TEST_F(WorkStateTest, NewWorkSetsTheDefaults) {
    StepDone = {1, 1, 1, 1, 1, 1, 1};
    WorkModified = true;
    WorkFileName = QStringLiteral("/tmp/old.vx");
    NewWork();

    // Besides WorkCpu, the loop samples both scheme records, Lab2Cpu and MlrSeries[2][49]. These
    // show that the defaults reach every processor record, including the far end of a series.
    for (const CpuRec* r : {&WorkCpu, &SchemeRecs[0], &SchemeRecs[1], &Lab2Cpu, &MlrSeries[2][49]}) {
        EXPECT_EQ(r->Technology, 0);
        EXPECT_EQ(r->DefectCoef, 1.0);
        EXPECT_EQ(r->MinFeature, 1.0);
        EXPECT_EQ(r->DieArea, 1.0);
        EXPECT_EQ(r->DeviceSize, 250);
    }
    // A value-initialised array has every one of the kStepCount marks at zero.
    EXPECT_EQ(StepDone, (std::array<uint8_t, kStepCount>{}));
    EXPECT_EQ(Student().Get(StudentField::Student), QStringLiteral("Студентов Студент Студентович"));
    EXPECT_EQ(Student().Get(StudentField::Group), QStringLiteral("ВВ-3-98"));
    EXPECT_EQ(Student().Get(StudentField::Prepod), QStringLiteral("Наставнов Учитель Учителевич"));
    EXPECT_EQ(Student().Get(StudentField::Var), QStringLiteral("1"));
    EXPECT_EQ(TaskRec.InputCount, 40);
    EXPECT_EQ(TaskRec.StructClass, 0);
    EXPECT_EQ(TaskRec.ComplexityText, QStringLiteral("10*n"));
    EXPECT_EQ((std::array{MemRec.MemWords, MemRec.WordBits, MemRec.AccessNs, MemRec.ChipKind}),
              (std::array{8, 32, 70, 0}));
    EXPECT_EQ((std::array{PcRec.CacheKB, PcRec.CacheNs, PcRec.ExtAccessMs, PcRec.ExtSizeMB, PcRec.GivenAccesses}),
              (std::array{16, 20, 15, 500, 1}));
    EXPECT_FALSE(PcRec.UsesExtStorage);
    EXPECT_FALSE(PcRec.AccessesKnown);
    EXPECT_EQ(FirmRec.PartClass, (std::array<int32_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(FirmRec.HoursPerDay, 8);
    EXPECT_TRUE(WorkFileName.isEmpty());
    EXPECT_FALSE(WorkModified);
}

TEST_F(WorkStateTest, NewWorkKeepsResultsGuideOptionAndLabStep) {
    // Computed fields and settings are given distinctive values; if NewWork reset any of them, the
    // checks below would see the default instead.
    WorkCpu.ChipGates = 4242;
    WorkCpu.ProcCost = 1838.95;
    AreaSeries[3].DieArea = 0.4;
    Lmin = 0.35;
    TaskRec.TaskCycles = 50283;
    MemRec.MemCost = 77;
    PcRec.Mips = 12.5;
    FirmRec.FirmProfit = -5;
    AutoGuide = false;
    LabStep = 5;
    NewWork();

    // The computed fields of every processor record hold the last values of WorkCpu.
    EXPECT_EQ(SchemeRecs[1].ChipGates, 4242);
    EXPECT_EQ(MlrSeries[0][0].ProcCost, 1838.95);
    // AreaSeries[3] keeps the DieArea of 0.4 set above, although NewWork set DieArea back to 1.0
    // in every record sampled by the first test.
    EXPECT_EQ(AreaSeries[3].DieArea, 0.4);
    EXPECT_EQ(Lmin, 0.35);
    EXPECT_EQ(TaskRec.TaskCycles, 50283);
    EXPECT_EQ(MemRec.MemCost, 77);
    EXPECT_EQ(PcRec.Mips, 12.5);
    EXPECT_EQ(FirmRec.FirmProfit, -5);
    EXPECT_FALSE(AutoGuide);
    EXPECT_EQ(LabStep, 5);
}

TEST_F(WorkStateTest, SetCpuDefaultsTouchesOnlyTheInputs) {
    WorkCpu.Technology = 3;
    WorkCpu.Yield = 0.5;
    SetCpuDefaults();
    EXPECT_EQ(WorkCpu.Technology, 0);
    // Yield is a computed field, so the 0.5 set above survives while the input Technology drops
    // from 3 to 0.
    EXPECT_EQ(WorkCpu.Yield, 0.5);
}

} // namespace
