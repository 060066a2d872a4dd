/*
 * Tests CalcProcessor, which computes all the processor results in WorkCpu from five inputs:
 * technology, defect coefficient D, minimum feature L, die area S and device size N. The
 * computation runs in steps. When a step fails, the fields of the earlier steps keep their new
 * values, and the fields of that step and the later ones keep their old values. CalcProcessor
 * returns whether good crystals come off the wafer. The fixture resets the work state and loads
 * the CPU defaults before each test.
 */
#include "tivax/model/processor.h"
#include "tivax/model/work_state.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

using namespace tivax;

namespace {

class ProcessorModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorkState();
        SetCpuDefaults();
    }
    void TearDown() override { ResetWorkState(); }

    // Sets only the five inputs. The result fields keep whatever the last calculation left.
    static void Inputs(int technology, double d, double l, double s, int n) {
        WorkCpu.Technology = technology;
        WorkCpu.DefectCoef = d;
        WorkCpu.MinFeature = l;
        WorkCpu.DieArea = s;
        WorkCpu.DeviceSize = n;
    }
};

// Ties every field into one tuple, so a single comparison checks the whole record.
auto Fields(const CpuRec& r) {
    return std::tie(r.Technology, r.DefectCoef, r.MinFeature, r.DieArea, r.DeviceSize, r.ChipGates, r.ChipPower,
                    r.GateDelay, r.Yield, r.ChipCost, r.GateCost, r.ChipFailRate, r.ChipCount, r.AluCount,
                    r.ClockMHz, r.ProcMTBF, r.ProcCost, r.GoodCrystals);
}

// A figure given to a number of decimals matches within half a unit of its last digit.
void ExpectFigure(double actual, double figure, int decimals, const char* what) {
    // Five decimals give a tolerance of 0.000005.
    EXPECT_NEAR(actual, figure, 0.5 * std::pow(10.0, -decimals)) << what;
}

TEST_F(ProcessorModelTest, DefaultInputsGiveEveryResult) {
    EXPECT_TRUE(CalcProcessor());
    const CpuRec& r = WorkCpu;
    EXPECT_EQ(r.ChipGates, 62500);
    EXPECT_EQ(r.ChipPower, 25.0);
    EXPECT_EQ(r.GateDelay, 0.1);
    // The yield is compared exactly with 2 to the power -2.5, computed in long double and then
    // narrowed to double.
    EXPECT_EQ(r.Yield, static_cast<double>(std::pow(2.0L, -2.5L)));
    ExpectFigure(r.ChipCost, 122.59662, 5, "ChipCost");
    ExpectFigure(r.GateCost, 0.00196155, 8, "GateCost");
    ExpectFigure(r.ChipFailRate, 0.0000066175, 10, "ChipFailRate");
    EXPECT_EQ(r.ChipCount, 5);
    EXPECT_EQ(r.AluCount, 1);
    ExpectFigure(r.ClockMHz, 389.317886, 6, "ClockMHz");
    ExpectFigure(r.ProcMTBF, 1402.3112, 4, "ProcMTBF");
    ExpectFigure(r.ProcCost, 1838.9493, 4, "ProcCost");
    EXPECT_TRUE(r.GoodCrystals);
    // The inputs are left as they were.
    EXPECT_EQ(r.Technology, 0);
    EXPECT_EQ(r.DefectCoef, 1.0);
    EXPECT_EQ(r.MinFeature, 1.0);
    EXPECT_EQ(r.DieArea, 1.0);
    EXPECT_EQ(r.DeviceSize, 250);
}

TEST_F(ProcessorModelTest, OtherTechnologiesAtTheDefaultInputs) {
    WorkCpu.Technology = 2;  // КМОП
    CalcProcessor();
    EXPECT_EQ(WorkCpu.ChipGates, 450000);
    EXPECT_EQ(WorkCpu.ChipPower, 4.5);
    EXPECT_EQ(WorkCpu.AluCount, 2);
    EXPECT_EQ(WorkCpu.ChipCount, 2);
    ExpectFigure(WorkCpu.ProcCost, 514.9058, 4, "ProcCost КМОП");

    WorkCpu.Technology = 4;  // GaAs
    CalcProcessor();
    EXPECT_EQ(WorkCpu.Yield, 0.03125);
    ExpectFigure(WorkCpu.ProcCost, 4528.5987, 4, "ProcCost GaAs");
}

TEST_F(ProcessorModelTest, PowerLawsCoincideAtOneMicron) {
    // At L = 1 every law reduces to c1 * G / 1000.
    for (int t = 0; t < kTechnologyCount; ++t) {
        WorkCpu.Technology = t;
        CalcProcessor();
        // Each technology's table power coefficient, times the gate count, divided by 1000.
        EXPECT_DOUBLE_EQ(WorkCpu.ChipPower, TechnologyTable[t][kPowerCoef] * WorkCpu.ChipGates / 1000) << t;
    }
    // Away from it they differ: quadratic, linear and square root in 1/L.
    struct Case { int technology; double expected; };
    // At L = 0.5, 1/L is 2: the first law multiplies by 4, the second by 2, and the third by the
    // square root of 2.
    for (const Case& c : {Case{0, 0.4 * 4 * 250000 / 1000}, Case{1, 0.16 * 2 * 560000 / 1000},
                          Case{2, 0.01 * std::sqrt(2.0) * 1800000 / 1000}}) {
        Inputs(c.technology, 1.0, 0.5, 1.0, 250);
        CalcProcessor();
        EXPECT_NEAR(WorkCpu.ChipPower, c.expected, 1e-9) << c.technology;
    }
}

TEST_F(ProcessorModelTest, RoundingTiesGoToEven) {
    // КМОП at L 1, S 1 has 450000 gates: N 900, 300 and 180 give 0.5, 1.5 and 2.5 ALUs.
    struct Case { int deviceSize; int alus; };
    // At N 300 the count is 1.5 and rounds up to 2; at N 180 it is 2.5 and rounds down to 2, the
    // even neighbour.
    for (const Case& c : {Case{900, 1}, Case{300, 2}, Case{180, 2}}) {
        Inputs(2, 1.0, 1.0, 1.0, c.deviceSize);
        CalcProcessor();
        EXPECT_EQ(WorkCpu.ChipGates, 450000);
        EXPECT_EQ(WorkCpu.AluCount, c.alus) << c.deviceSize;
    }
    // ЭСЛ at S 0.125: 7812.5 gates round to 7812.
    Inputs(0, 1.0, 1.0, 0.125, 250);
    CalcProcessor();
    EXPECT_EQ(WorkCpu.ChipGates, 7812);
}

TEST_F(ProcessorModelTest, DeviceGatesAreAWrappingProduct) {
    // 2147484 * 1000 wraps to -2147483296; the chip count follows the wrapped value.
    Inputs(2, 1.0, 1.0, 1.0, 2147484);
    CalcProcessor();
    // The chip count is the wrapped device gate count divided by the gates per chip, rounded, plus
    // 1, so it comes out negative.
    EXPECT_EQ(WorkCpu.ChipCount, std::lround(-2147483296.0 / 450000) + 1);
}

TEST_F(ProcessorModelTest, CrystalsPerWafer) {
    // The chip cost reveals the crystal count: (100 / dies / Yield + 1) * 10.
    struct Case { double area; long double dies; };
    for (const Case& c : {Case{1.0, 50.24L}, Case{0.01, 7539.14L}}) {
        Inputs(0, 1.0, 1.0, c.area, 250);
        CalcProcessor();
        // The chip-cost formula is solved back for the dies per wafer.
        const long double dies = 100.0L / ((WorkCpu.ChipCost / 10.0L - 1.0L) * WorkCpu.Yield);
        EXPECT_NEAR(static_cast<double>(dies), static_cast<double>(c.dies), 1e-6) << c.area;
    }
}

TEST_F(ProcessorModelTest, GoodCrystalsNeedMoreThanSixTenths) {
    const long double limit = 0.6L;
    // A yield must be strictly above 0.6, compared in long double: 0.6 itself fails, and the next
    // larger long double passes.
    EXPECT_FALSE(GivesGoodCrystals(limit));
    EXPECT_TRUE(GivesGoodCrystals(std::nextafter(limit, 1.0L)));
    // The double 0.6 lies below the extended 0.6.
    EXPECT_FALSE(GivesGoodCrystals(0.6));
    EXPECT_FALSE(GivesGoodCrystals(0.0L));
}

TEST_F(ProcessorModelTest, NoGoodCrystalsStillComputesEveryStep) {
    Inputs(4, 5.0, 0.1, 1.0, 1000);  // GaAs, worst defects, smallest size
    // CalcProcessor returns false here, yet it still fills the cost and the clock.
    EXPECT_FALSE(CalcProcessor());
    EXPECT_FALSE(WorkCpu.GoodCrystals);
    EXPECT_GT(WorkCpu.ProcCost, 0.0);
    EXPECT_GT(WorkCpu.ClockMHz, 0.0);
}

TEST_F(ProcessorModelTest, ZeroSizeFailsInTheFirstStepAndKeepsEveryResult) {
    CalcProcessor();
    const CpuRec before = WorkCpu;
    WorkCpu.MinFeature = 0.0;
    // L = 0 fails in the first step, so every other field stays as the earlier run left it.
    EXPECT_THROW(CalcProcessor(), platform::MathError);
    CpuRec expected = before;
    expected.MinFeature = 0.0;
    EXPECT_TRUE(Fields(WorkCpu) == Fields(expected));
}

TEST_F(ProcessorModelTest, AreaOfTwentyFiveFailsAtTheChipCostAndKeepsTheEarlierSteps) {
    CalcProcessor();
    const CpuRec before = WorkCpu;
    WorkCpu.DieArea = 25.0;
    try {
        CalcProcessor();
        FAIL() << "no fault";
    } catch (const platform::MathError& e) {
        EXPECT_EQ(e.kind(), platform::MathError::Kind::ZeroDivide);
    }
    // The first steps finish: gates are 62500 × 25 = 1562500 and power is 25 × 25 = 625. The yield
    // changes, and the cost and later fields keep their earlier values.
    EXPECT_EQ(WorkCpu.ChipGates, 1562500);
    EXPECT_EQ(WorkCpu.ChipPower, 625.0);
    EXPECT_EQ(WorkCpu.GateDelay, 0.1);
    EXPECT_NE(WorkCpu.Yield, before.Yield);
    EXPECT_EQ(WorkCpu.ChipCost, before.ChipCost);
    EXPECT_EQ(WorkCpu.GateCost, before.GateCost);
    EXPECT_EQ(WorkCpu.ChipCount, before.ChipCount);
    EXPECT_EQ(WorkCpu.ProcCost, before.ProcCost);
    EXPECT_EQ(WorkCpu.GoodCrystals, before.GoodCrystals);
}

TEST_F(ProcessorModelTest, TechnologyOutsideTheTableIsRefused) {
    CalcProcessor();
    for (int t : {-1, 5, 7}) {
        // The snapshot is taken anew in each pass, and Technology is put back to 0 at the end of
        // the pass. Each invalid value is therefore checked against valid earlier results.
        const CpuRec before = WorkCpu;
        WorkCpu.Technology = t;
        try {
            CalcProcessor();
            FAIL() << t;
        } catch (const platform::RuntimeError& e) {
            // The message names the invalid value, and no field changes.
            EXPECT_EQ(e.Message(), QStringLiteral("Недопустимый тип схемотехники: %1").arg(t));
        }
        EXPECT_EQ(WorkCpu.ProcCost, before.ProcCost);
        EXPECT_EQ(WorkCpu.ChipGates, before.ChipGates);
        EXPECT_TRUE(TechnologyName(t).isEmpty());
        WorkCpu.Technology = 0;
    }
}

TEST_F(ProcessorModelTest, TechnologyNamesInTableOrder) {
    EXPECT_EQ(TechnologyNames(), (QStringList{QStringLiteral("ЭСЛ"), QStringLiteral("ТТЛШ"), QStringLiteral("КМОП"),
                                              QStringLiteral("БиКМОП"), QStringLiteral("GaAs")}));
    EXPECT_EQ(TechnologyName(3), QStringLiteral("БиКМОП"));
}

} // namespace
