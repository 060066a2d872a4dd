/*
 * Checks CalculateProcessor, which reads four number texts and a technology name into a
 * ProcessorFields record and either returns a ProcessorStop value or throws. The inputs use comma
 * decimals under the Russian locale the fixture sets. The tests compare the default figures and
 * each technology's row. They also check how far the record is written when the calculation stops:
 * at an unknown technology, at too few good crystals, at a MathError in a given step, or at a
 * ConvertError on a field. AfterGoodCrystalTest collects the fields written after the good-crystal
 * test, so a stop can be shown to leave them as they were.
 */
#include "dorvik/model/processor.h"
#include "platform/errors.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace dorvik;
using platform::Ext;

namespace {

class ProcessorModelTest : public ::testing::Test {
protected:
    // Sets the Russian locale so comma decimals such as "1,0" convert, and the C locale is
    // restored afterwards.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Passes d, l, s and n in that order with the technology last, all into the same fields
    // member. Results from an earlier call therefore stay until a test resets fields.
    ProcessorStop Run(const QString& technology, const QString& d, const QString& l, const QString& s,
                      const QString& n) {
        return CalculateProcessor(fields, {d, l, s, n, technology});
    }
    ProcessorStop RunDefaults() { return Run("ЭСЛ", "1,0", "1,0", "1,0", "250"); }

    ProcessorFields fields;
};

// The long double behind a Real48.
long double V(platform::Real48 r) { return r.value().value(); }

// A figure given to a number of decimals matches within half a unit of its last digit.
void ExpectFigure(long double actual, long double figure, int decimals, const char* what) {
    EXPECT_NEAR(static_cast<double>(actual), static_cast<double>(figure), 0.5 * std::pow(10.0, -decimals)) << what;
}

// The fields after the good-crystal test, which a stop there leaves alone.
std::vector<long double> AfterGoodCrystalTest(const ProcessorFields& f) {
    // Eleven fields in a fixed order, so two records compare as vectors.
    return {V(f.ChipCost),  V(f.FailPart1), V(f.FailPart2),  V(f.ChipFailRate), V(f.GateCost),     V(f.ProcCost),
            V(f.ClockMHz),  V(f.CycleNs),   V(f.ProcMTBF),   V(f.CycleNsCopy),  V(f.ProcCostCopy)};
}

// The default inputs run to the end with no stop. CycleNsCopy and ProcCostCopy equal their
// originals, and the inputs and the ЭСЛ row stay in the record.
TEST_F(ProcessorModelTest, DefaultInputsGiveEveryResult) {
    ASSERT_EQ(RunDefaults(), ProcessorStop::None);
    const ProcessorFields& f = fields;
    EXPECT_EQ(V(f.ChipGates), 62500);
    EXPECT_EQ(f.AluCount, 1);  // 0.25 rounds to 0 and is raised to 1
    EXPECT_EQ(f.ChipCount, 5);
    EXPECT_EQ(V(f.ChipPins), 500);
    // The six-byte store of 0.1 and its reading back.
    EXPECT_EQ(V(f.GateDelay), V(platform::Real48(0.1L)));
    ExpectFigure(V(f.ChipPower), 25, 9, "ChipPower");
    ExpectFigure(V(f.Yield), 0.17677670L, 8, "Yield");
    ExpectFigure(V(f.DiesPerWafer), 50.24L, 9, "DiesPerWafer");
    ExpectFigure(V(f.ChipCost), 122.5966L, 4, "ChipCost");
    ExpectFigure(V(f.ChipFailRate), 0.0000066175L, 10, "ChipFailRate");
    ExpectFigure(V(f.GateCost), 0.00196155L, 8, "GateCost");
    ExpectFigure(V(f.ProcCost), 1838.9493L, 4, "ProcCost");
    ExpectFigure(V(f.ClockMHz), 1000, 6, "ClockMHz");
    ExpectFigure(V(f.CycleNs), 1, 9, "CycleNs");
    ExpectFigure(V(f.ProcMTBF), 1402.3112L, 4, "ProcMTBF");
    EXPECT_EQ(V(f.CycleNsCopy), V(f.CycleNs));
    EXPECT_EQ(V(f.ProcCostCopy), V(f.ProcCost));
    // The inputs and the technology's row are kept.
    EXPECT_EQ(V(f.DefectCoef), 1);
    EXPECT_EQ(V(f.DeviceSize), 250);
    EXPECT_EQ(V(f.CostFactor), 1);
    EXPECT_EQ(V(f.TechYieldExp), 2.5);
}

// In every row the cycle is 1000 over the clock, for example 6 ns for 166.666667 MHz and 0.5 ns
// for 2000 MHz. A cost of 0 in the table means the cost is not checked.
TEST_F(ProcessorModelTest, EachTechnologyByItsRow) {
    struct Case {
        QString technology;
        long double gates;
        int alus, chips;
        long double clock, cycle, cost;
    };
    // КМОП is the documented figure; the others follow from their rows with the defaults.
    const std::vector<Case> cases = {
        {"КМОП", 450000, 2, 2, 100, 10, 514.9058L},
        {"ТТЛШ", 140000, 1, 3, 166.666667L, 6, 0},
        {"Би-КМОП", 292000, 1, 2, 142.857143L, 7, 0},
        {"GaAs", 200000, 1, 2, 2000, 0.5L, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.technology.toStdString());
        ASSERT_EQ(Run(c.technology, "1,0", "1,0", "1,0", "250"), ProcessorStop::None);
        ExpectFigure(V(fields.ChipGates), c.gates, 6, "ChipGates");
        EXPECT_EQ(fields.AluCount, c.alus);
        EXPECT_EQ(fields.ChipCount, c.chips);
        ExpectFigure(V(fields.ClockMHz), c.clock, 6, "ClockMHz");
        ExpectFigure(V(fields.CycleNs), c.cycle, 6, "CycleNs");
        if (c.cost != 0) {
            ExpectFigure(V(fields.ProcCost), c.cost, 4, "ProcCost");
        }
    }
}

TEST_F(ProcessorModelTest, KmopPowerFollowsTheRootOfTheInverseFeature) {
    // L 0,25: x = 4, p = sqrt(4) * 0.01 = 0.02; the gates grow with x squared.
    ASSERT_EQ(Run("КМОП", "0,1", "0,25", "0,1", "250"), ProcessorStop::None);
    // 720000 × 0.02 × 0.001 = 14.4.
    ExpectFigure(V(fields.ChipGates), 720000, 6, "ChipGates");
    ExpectFigure(V(fields.ChipPower), 720000 * 0.02L * 0.001L, 6, "ChipPower");
    ExpectFigure(V(fields.GateDelay), 0.25L, 9, "GateDelay");
}

// Only the exact row name is accepted: lower case, a missing hyphen, a leading space and the empty
// text all stop. The first step's inputs and InvFeature (1/2 = 0.5) are written, while TechDelay,
// the gate and chip counts and the later fields keep the default run's values.
TEST_F(ProcessorModelTest, AnUnknownTechnologyStopsWithTheFirstStepsNewAndTheRestAsBefore) {
    ASSERT_EQ(RunDefaults(), ProcessorStop::None);
    const ProcessorFields before = fields;
    for (const QString& text : {QString("эсл"), QString("БиКМОП"), QString("gaas"), QString(" ЭСЛ"), QString()}) {
        SCOPED_TRACE(text.toStdString());
        // Restored for each text, so each stop starts from the default results.
        fields = before;
        EXPECT_EQ(Run(text, "0,5", "2,0", "0,3", "100"), ProcessorStop::UnknownTechnology);
        EXPECT_EQ(V(fields.DefectCoef), V(platform::Real48(0.5L)));
        EXPECT_EQ(V(fields.MinFeature), 2);
        EXPECT_EQ(V(fields.DieArea), V(platform::Real48(0.3L)));
        EXPECT_EQ(V(fields.DeviceSize), 100);
        EXPECT_EQ(V(fields.InvFeature), 0.5);
        EXPECT_EQ(V(fields.TechDelay), V(before.TechDelay));
        EXPECT_EQ(V(fields.ChipGates), 62500);
        EXPECT_EQ(fields.ChipCount, 5);
        EXPECT_EQ(AfterGoodCrystalTest(fields), AfterGoodCrystalTest(before));
    }
}

// Each case stops at the good-crystal test, both on a zeroed record and after a default run, with
// the yield times the crystals per wafer below 0.6. The fields after the test keep whatever they
// held. A crystal as wide as the wafer, or wider, gives 0 crystals.
TEST_F(ProcessorModelTest, TooFewGoodCrystalsStopAtTheTestLeavingTheLaterFields) {
    struct Case {
        const char* what;
        QString technology, d, l, s;
        long double dies;  // negative: only the product is checked
    };
    const std::vector<Case> cases = {
        {"GaAs, high defects", "GaAs", "1,2", "0,5", "1,0", -1},
        {"crystal as wide as the wafer", "ЭСЛ", "1,0", "1,0", "25", 0},
        {"crystal wider than the wafer", "ЭСЛ", "0,01", "99", "9999", 0},
    };
    for (const bool fresh : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (fresh ? ", new window" : ", after a calculation"));
            // Zeroed so the fresh run starts from an empty record.
            fields = ProcessorFields{};
            if (!fresh) {
                ASSERT_EQ(RunDefaults(), ProcessorStop::None);
            }
            const auto later = AfterGoodCrystalTest(fields);
            EXPECT_EQ(Run(c.technology, c.d, c.l, c.s, "250"), ProcessorStop::NoGoodCrystals);
            if (c.dies >= 0) {
                EXPECT_EQ(V(fields.DiesPerWafer), c.dies);
            }
            EXPECT_LT(V(fields.Yield) * V(fields.DiesPerWafer), 0.6L);
            EXPECT_EQ(AfterGoodCrystalTest(fields), later);
        }
    }
    // The GaAs case: a yield of about 0.00015 on 50.24 crystals.
    Run("GaAs", "1,2", "0,5", "1,0", "250");
    ExpectFigure(V(fields.Yield) * V(fields.DiesPerWafer), 0.00765L, 5, "good crystals");
}

// Each fault throws a MathError of its kind from the step that computes it. The record is zeroed
// first, so fields still at 0 afterwards were never reached.
TEST_F(ProcessorModelTest, FaultsEndTheCalculationWhereTheyArise) {
    struct Case {
        const char* what;
        QString technology, d, l, s, n;
        platform::MathError::Kind kind;
        std::function<void(const ProcessorFields&)> check;
    };
    const std::vector<Case> cases = {
        // The exponential of the failure time overflows after the crystal test passed.
        {"MTBF exponential", "ЭСЛ", "0,01", "0,01", "0,01", "9999", platform::MathError::Kind::Overflow,
         [](const ProcessorFields& f) {
             EXPECT_NE(V(f.ClockMHz), 1000);  // written by this calculation
             // The fault comes before the MTBF and the two copies are written.
             EXPECT_EQ(V(f.ProcMTBF), 0);
             EXPECT_EQ(V(f.CycleNsCopy), 0);
             EXPECT_EQ(V(f.ProcCostCopy), 0);
         }},
        // The ALU count does not fit in 32 bits.
        {"ALU count rounding", "ЭСЛ", "1,0", "0,01", "9999", "1", platform::MathError::Kind::Invalid,
         [](const ProcessorFields& f) {
             // Gates beyond 1000 times the 32-bit maximum leave the ALU count unable to fit, so
             // neither count is written.
             EXPECT_GT(V(f.ChipGates), 2147483647.0L * 1000);
             EXPECT_EQ(f.AluCount, 0);
             EXPECT_EQ(f.ChipCount, 0);
         }},
        // The chip count rounds to the largest 32-bit value and one more does not fit.
        {"chip count sum", "ЭСЛ", "1", "2653", "0,476", "9077", platform::MathError::Kind::Overflow,
         [](const ProcessorFields& f) {
             EXPECT_EQ(f.AluCount, 1);
             EXPECT_EQ(f.ChipCount, 0);
             // Still the per-gate power factor, not yet the chip's power.
             EXPECT_LT(V(f.ChipPower), 1e-7L);
             EXPECT_EQ(V(f.ProcCost), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fields = ProcessorFields{};
        try {
            Run(c.technology, c.d, c.l, c.s, c.n);
            ADD_FAILURE() << "no fault";
        } catch (const platform::MathError& e) {
            EXPECT_EQ(e.kind(), c.kind);
        }
        c.check(fields);
    }
}

// Fields convert in order and stop at the first failure: d keeps 0.5, while l (the lone comma) and
// s after it stay 0.
TEST_F(ProcessorModelTest, ALoneSeparatorFailsTheConversionAtItsField) {
    EXPECT_THROW(Run("ЭСЛ", "0,5", ",", "1,0", "250"), platform::ConvertError);
    EXPECT_EQ(V(fields.DefectCoef), 0.5);
    EXPECT_EQ(V(fields.MinFeature), 0);
    EXPECT_EQ(V(fields.DieArea), 0);
}

} // namespace
