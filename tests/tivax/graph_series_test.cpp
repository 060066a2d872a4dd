/*
 * Checks the sweep model on which the graphs are drawn. SmallestGoodSize searches down for the
 * smallest feature size that still gives good crystals. BuildProcessorSeries fills MlrSeries, one
 * series per defect coefficient on a grid from Lmin to 3.0, and AreaSeries over SweepAreas.
 * SeriesValue, SeriesMaximum and GraphMaximum read those series according to GraphType. All of
 * this state is global (WorkCpu, Lmin, the series arrays, GraphType), so the fixture resets it
 * around each test.
 */
#include "tivax/model/format.h"
#include "tivax/model/graph_series.h"
#include "tivax/model/processor.h"
#include "tivax/model/work_state.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

using namespace tivax;

namespace {

class GraphSeriesTest : public ::testing::Test {
protected:
    // The model keeps its results in globals shared by every test, so both ends reset them;
    // GraphType is reset too because the maximum and value functions read it.
    void SetUp() override {
        ResetWorkState();
        SetCpuDefaults();
        GraphType = 0;
    }
    void TearDown() override {
        ResetWorkState();
        GraphType = 0;
    }
    // The scheme the sweep starts from.
    static void Scheme(double area, int32_t device = 250, int32_t technology = 0) {
        // Defaults come first so that fields other than these three do not carry over from an
        // earlier sweep, which leaves WorkCpu at its last area point.
        SetCpuDefaults();
        WorkCpu.DieArea = area;
        WorkCpu.DeviceSize = device;
        WorkCpu.Technology = technology;
    }
    // Returns the index of the first point with good crystals, or -1 when a series has none.
    static int FirstGoodPoint(int s) {
        for (int i = 0; i < kSeriesPoints; ++i)
            if (MlrSeries[s][i].GoodCrystals) return i;
        return -1;
    }
};

TEST_F(GraphSeriesTest, DefaultSchemeFindsItsSizesOffTheDecimalGrid) {
    struct Case {
        double defect;
        double found;
        const char* shown;
    };
    // The size is lowered by repeated subtraction, and the drift stays in the result.
    for (const Case& c : {Case{0.5, 0.35000000000000225, "  0.35"}, Case{1.0, 0.50000000000000222, "  0.50"},
                          Case{5.0, 1.0500000000000027, "  1.05"}}) {
        Scheme(1.0);
        // Compared with EXPECT_EQ rather than EXPECT_NEAR, so the exact drift of the search is
        // part of what is checked.
        const double found = SmallestGoodSize(c.defect);
        EXPECT_EQ(found, c.found) << c.defect;
        // Two decimals hide the drift, so the value shown is the plain decimal size.
        EXPECT_EQ(FormatFixed(2, found), QString::fromLatin1(c.shown)) << c.defect;
    }
    Scheme(1.0);
    BuildProcessorSeries();
    EXPECT_EQ(Lmin, 0.35000000000000225);  // the size after 53 steps
}

TEST_F(GraphSeriesTest, DefaultSchemeGridSeriesAndAreaPoints) {
    Scheme(1.0);
    BuildProcessorSeries();
    for (int s = 0; s < kSeriesCount; ++s) {
        // The grid runs from Lmin at point 0 to exactly 3.0 at point 49, with the same grid in
        // every series.
        EXPECT_EQ(MlrSeries[s][0].MinFeature, Lmin);
        EXPECT_EQ(MlrSeries[s][49].MinFeature, 3.0);
        EXPECT_EQ(MlrSeries[s][17].DefectCoef, SweepDefects[s]);
        EXPECT_EQ(MlrSeries[s][17].DieArea, 1.0);
        EXPECT_EQ(MlrSeries[s][17].DeviceSize, 250);
    }
    // An even grid: (3.0 − 0.35) / 49 ≈ 0.05408 per step.
    EXPECT_NEAR(MlrSeries[0][1].MinFeature - Lmin, 0.05408, 1e-5);
    EXPECT_EQ(MlrSeries[1][24].MinFeature, MlrSeries[2][24].MinFeature);

    EXPECT_EQ(FirstGoodPoint(0), 0);
    // Traced on the grid: 0.35 + 2·0.05408 ≈ 0.458 and 0.35 + 13·0.05408 ≈ 1.053, the first points
    // at or above those series' smallest good sizes.
    EXPECT_EQ(FirstGoodPoint(1), 2);
    EXPECT_EQ(FirstGoodPoint(2), 13);
    EXPECT_EQ(FormatFixed(3, MlrSeries[1][2].MinFeature), QStringLiteral(" 0.458"));
    EXPECT_EQ(FormatFixed(3, MlrSeries[2][13].MinFeature), QStringLiteral(" 1.053"));
    for (int s = 0; s < kSeriesCount; ++s)
        for (int i = FirstGoodPoint(s); i < kSeriesPoints; ++i) EXPECT_TRUE(MlrSeries[s][i].GoodCrystals) << s << i;

    // The area series keeps D 0.5 and size 1.5 fixed and varies only the die area.
    for (int k = 0; k < kAreaPoints; ++k) {
        EXPECT_EQ(AreaSeries[k].DefectCoef, 0.5);
        EXPECT_EQ(AreaSeries[k].MinFeature, 1.5);
        EXPECT_EQ(AreaSeries[k].DieArea, SweepAreas[k]);
        EXPECT_EQ(AreaSeries[k].DeviceSize, 250);
    }
    // WorkCpu is left as the last area point.
    EXPECT_EQ(WorkCpu.DieArea, 1.0);
    // Matching computed results shows that WorkCpu was recalculated at that area, not only
    // assigned its area.
    EXPECT_EQ(WorkCpu.ProcCost, AreaSeries[9].ProcCost);
    EXPECT_EQ(WorkCpu.ChipGates, AreaSeries[9].ChipGates);
}

TEST_F(GraphSeriesTest, SearchStopsAtItsSmallestSizeOrAtAFaultOfTheModel) {
    // Area 0.01: good crystals still come off after 59 steps, so the search keeps that size.
    Scheme(0.01);
    EXPECT_EQ(SmallestGoodSize(0.5), 0.050000000000002293);
    EXPECT_EQ(WorkCpu.MinFeature, 0.050000000000002293);  // the last size evaluated
    Scheme(0.01);
    EXPECT_NO_THROW(BuildProcessorSeries());
    EXPECT_EQ(Lmin, 0.050000000000002293);
    EXPECT_TRUE(MlrSeries[0][0].GoodCrystals);

    // Area 0.15: the model overflows at that size, which ends the search like a size
    // without good crystals.
    Scheme(0.15);
    // This sets up directly the size the search would try next after 0.10.
    WorkCpu.DefectCoef = 0.5;
    WorkCpu.MinFeature = 0.050000000000002293;
    EXPECT_THROW(CalcProcessor(), platform::MathError);
    Scheme(0.15);
    // The MathError at 0.05 is treated like a size without good crystals, so the previous size is
    // returned.
    EXPECT_EQ(SmallestGoodSize(0.5), 0.1000000000000023);
    Scheme(0.15);
    EXPECT_NO_THROW(BuildProcessorSeries());
    EXPECT_EQ(Lmin, 0.1000000000000023);
}

TEST_F(GraphSeriesTest, ErrorsOtherThanNumericFaultsEndTheSweep) {
    Scheme(1.0, 250, 7);
    // The MathError handler comes first, so a numeric fault fails the test instead of reaching the
    // RuntimeError handler.
    try {
        BuildProcessorSeries();
        FAIL() << "no error";
    } catch (const platform::MathError&) {
        FAIL() << "a numeric fault";
    } catch (const platform::RuntimeError&) {
    }
}

TEST_F(GraphSeriesTest, NoGoodCrystalsAtTheFirstStepGivesAGridAtTheTop) {
    // So large a crystal that good crystals come off at 3.0 but not at 2.95, for D 0.5 only.
    Scheme(8.5);
    for (double d : SweepDefects) {
        Scheme(8.5);
        // Even for defect coefficients that give no good crystals at 3.0, the search returns its
        // starting size and never a size above it.
        EXPECT_EQ(SmallestGoodSize(d), 3.0) << d;
    }
    BuildProcessorSeries();
    EXPECT_EQ(Lmin, 3.0);
    for (int i = 0; i < kSeriesPoints; ++i) {
        EXPECT_EQ(MlrSeries[0][i].MinFeature, 3.0);
        EXPECT_TRUE(MlrSeries[0][i].GoodCrystals);
        // Series 1 stays without good crystals at every point, because the grid has collapsed to
        // 3.0.
        EXPECT_FALSE(MlrSeries[1][i].GoodCrystals);
    }
}

TEST_F(GraphSeriesTest, ValuesByGraphType) {
    Scheme(1.0);
    BuildProcessorSeries();
    const CpuRec& p = MlrSeries[2][30];
    const CpuRec& a = AreaSeries[4];
    // Types 0 to 7 read a point of MlrSeries, and types 8 and 9 read an area point.
    const double expected[kGraphTypeCount] = {double(p.ChipGates), p.GateDelay, p.ChipFailRate, p.Yield,
                                              p.ChipCost,          p.ClockMHz,  p.ProcMTBF,     p.ProcCost,
                                              a.ProcMTBF,          a.ProcCost};
    for (int t = 0; t < kGraphTypeCount; ++t) {
        GraphType = t;
        // For area graphs the first argument of SeriesValue is the area index, not a series.
        EXPECT_EQ(IsAreaGraph(t) ? SeriesValue(4, 30) : SeriesValue(2, 30), expected[t]) << t;
    }
}

TEST_F(GraphSeriesTest, MaximumCountsOnlyPointsWithGoodCrystalsExceptOverTheArea) {
    for (auto& series : MlrSeries)
        for (auto& r : series) r = CpuRec{};
    // A larger cost at a point without good crystals must not count.
    MlrSeries[0][3] = {.ChipCost = 900, .GoodCrystals = false};
    MlrSeries[0][4] = {.ChipCost = 50, .GoodCrystals = true};
    MlrSeries[1][5] = {.ChipCost = 70, .GoodCrystals = true};
    MlrSeries[2][6] = {.ChipCost = 60, .GoodCrystals = true};
    GraphType = 4;  // chip cost: all three series
    EXPECT_EQ(SeriesMaximum(0), 50);
    EXPECT_EQ(GraphMaximum(), 70);
    MlrSeries[1][5].GoodCrystals = false;
    EXPECT_EQ(GraphMaximum(), 60);

    // One curve for the types that do not depend on the defect coefficient: series 1 alone.
    MlrSeries[0][4].ChipGates = 1000;
    GraphType = 0;
    EXPECT_EQ(GraphMaximum(), 0);

    // Area points count even without good crystals: the largest is 10·9 = 90.
    for (int k = 0; k < kAreaPoints; ++k) AreaSeries[k] = {.ProcCost = 10.0 * k, .GoodCrystals = false};
    GraphType = 9;
    EXPECT_EQ(SeriesMaximum(0), 90);
    EXPECT_EQ(GraphMaximum(), 90);
}

} // namespace
