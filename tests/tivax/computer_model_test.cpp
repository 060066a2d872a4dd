#include "tivax/model/computer.h"
#include "tivax/model/memory.h"
#include "tivax/model/processor.h"
#include "tivax/model/task.h"
#include "tivax/model/work_state.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

using namespace tivax;

namespace {

// The earlier steps of lab 2 with their defaults.
void SetEarlierSteps() {
    TaskRec.TaskCycles = 50283;
    TaskRec.DataCoef = 0.004;
    Lab2Cpu.ProcCost = 1838.9493;
    Lab2Cpu.ClockMHz = 389.317886;
    Lab2Cpu.AluCount = 1;
    MemRec.MemCycle = 105;
    MemRec.MemCost = 1872;
}

class CalcComputerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorkState();
        NewWork();
        SetEarlierSteps();
    }
    void TearDown() override { ResetWorkState(); }
};

struct Expected { int32_t cost; int32_t accesses; double ms; double mips; int32_t perMips; };

void ExpectResults(const Expected& e, const char* what) {
    EXPECT_EQ(PcRec.PcCost, e.cost) << what;
    EXPECT_EQ(PcRec.ExtAccesses, e.accesses) << what;
    EXPECT_NEAR(PcRec.TaskMs, e.ms, 0.005) << what;
    EXPECT_NEAR(PcRec.Mips, e.mips, 0.005) << what;
    EXPECT_EQ(PcRec.CostPerMips, e.perMips) << what;
}

TEST_F(CalcComputerTest, DefaultsWithAndWithoutExternalStorage) {
    CalcComputer();
    ExpectResults({3761, 0, 7.21, 6.97, 540}, "no storage");
    EXPECT_EQ(ProcessorCycleNs(), 3);
    EXPECT_EQ(MemoryMegabytes(), 32);

    PcRec.UsesExtStorage = true;
    CalcComputer();
    ExpectResults({4109, 3, 52.21, 0.96, 4267}, "computed accesses");

    PcRec.AccessesKnown = true;
    PcRec.GivenAccesses = 1;
    CalcComputer();
    ExpectResults({4109, 1, 22.21, 2.26, 1815}, "given accesses");

    PcRec.UsesExtStorage = false;  // the given number counts only with storage
    CalcComputer();
    ExpectResults({3761, 0, 7.21, 6.97, 540}, "storage off again");
}

TEST_F(CalcComputerTest, NoCacheSendsEveryAccessToMainMemory) {
    PcRec.CacheKB = 0;
    CalcComputer();
    ExpectResults({3711, 0, 16.36, 3.07, 1207}, "K = 0");
}

TEST_F(CalcComputerTest, ATaskOfNoCyclesHasNoResult) {
    TaskRec.TaskCycles = 0;
    EXPECT_THROW(CalcComputer(), platform::MathError);  // 0 / 0 without storage
    PcRec.UsesExtStorage = true;
    PcRec.AccessesKnown = true;
    EXPECT_THROW(CalcComputer(), platform::MathError);  // the cost over no MIPS
    EXPECT_EQ(PcRec.Mips, 0.0);
}

TEST_F(CalcComputerTest, ValuesBeyond32BitsAreNumericErrorsNotWrappedValues) {
    PcRec.PcCost = 7;
    Lab2Cpu.ProcCost = 3e9;
    EXPECT_THROW(CalcComputer(), platform::MathError);
    EXPECT_EQ(PcRec.PcCost, 7);

    // The storage's cost pushes the sum over the top: the sum is refused and
    // the cost without storage stays.
    SetEarlierSteps();
    MemRec.MemCost = 2147483647 - 2000;
    PcRec.UsesExtStorage = true;
    try {
        CalcComputer();
        ADD_FAILURE() << "the cost with storage wrapped";
    } catch (const platform::MathError& e) {
        EXPECT_EQ(e.kind(), platform::MathError::Kind::Overflow);
    }
    EXPECT_EQ(PcRec.PcCost, 2147483647 - 2000 + 1889);

    // The slowest storage the window takes: the cost per MIPS is beyond 32 bits.
    MemRec.MemCost = 1872;
    PcRec.AccessesKnown = true;
    PcRec.GivenAccesses = 50;
    PcRec.ExtAccessMs = 2147483647;
    PcRec.CostPerMips = 7;
    EXPECT_THROW(CalcComputer(), platform::MathError);
    EXPECT_EQ(PcRec.CostPerMips, 7);
    EXPECT_GT(PcRec.Mips, 0.0);

    Lab2Cpu.ClockMHz = 1e-7;  // a cycle of 10^10 ns
    EXPECT_THROW(ProcessorCycleNs(), platform::MathError);
}

TEST_F(CalcComputerTest, ExtremeLabTwoProcessorEndsInTheNumericErrorNotAWrappedCost) {
    WorkCpu.Technology = 4;  // GaAs
    WorkCpu.DefectCoef = 5;
    WorkCpu.MinFeature = 0.1;
    WorkCpu.DieArea = 1;
    WorkCpu.DeviceSize = 250;
    CalcProcessor();
    Lab2Cpu = WorkCpu;
    // The task and the memory with their defaults.
    CalcTask();
    CalcMemory();
    ASSERT_GT(Lab2Cpu.ProcCost, 1e15);  // a cost of 2^31 and more would have wrapped
    PcRec.PcCost = 7;
    EXPECT_THROW(CalcComputer(), platform::MathError);
    EXPECT_EQ(PcRec.PcCost, 7);
}

} // namespace
