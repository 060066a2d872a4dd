#include "tivax/model/firm.h"
#include "tivax/model/work_state.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <array>

using namespace tivax;

namespace {

class FirmModel : public ::testing::Test {
protected:
    void SetUp() override { ResetWorkState(); }
    void TearDown() override { ResetWorkState(); }

    static void Calc(std::array<int32_t, 4> classes, int32_t hours) {
        FirmRec.PartClass = classes;
        FirmRec.HoursPerDay = hours;
        CalcFirm();
    }
};

TEST_F(FirmModel, ReproducesTheFiguresOfTheLab) {
    struct Case {
        const char* name;
        std::array<int32_t, 4> classes;
        int32_t hours;
        int32_t kitCost, sales;
        std::array<int32_t, 4> repairs;
        int32_t salesProfit, warranty, profit;
    };
    const Case cases[] = {
        {"defaults", {0, 0, 0, 0}, 8, 2000, 10000, {3622, 1818, 2363, 4507}, 2360000, 2195815, 164185},
        // 15509.5 floored; the sales line gives exactly 100 at its far end
        {"all high, 8 h", {1, 1, 1, 1}, 8, 3245, 100, {16, 5, 11, 25}, 38291, 15509, 22782},
        // storage x = 0.734 counts as one repair, display x = 1.46 floors to one
        {"all high, 1 h", {1, 1, 1, 1}, 1, 3245, 100, {16, 1, 1, 3}, 38291, 4380, 33911},
        {"all standard, 24 h", {0, 0, 0, 0}, 24, 2000, 10000, {3622, 4527, 5550, 8345}, 2360000, 4461280, -2101280},
        // 15,060,000 x 0.118 is whole and must not drop to 1777079
        {"set 10", {1, 0, 0, 1}, 8, 2500, 6024, {992, 1095, 1423, 1559}, 1777080, 1209145, 567935},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Calc(c.classes, c.hours);
        EXPECT_EQ(FirmRec.KitCost, c.kitCost);
        EXPECT_EQ(FirmRec.SalesVolume, c.sales);
        EXPECT_EQ(FirmRec.PartRepairs, c.repairs);
        EXPECT_EQ(FirmRec.SalesProfit, c.salesProfit);
        EXPECT_EQ(FirmRec.WarrantyCost, c.warranty);
        EXPECT_EQ(FirmRec.FirmProfit, c.profit);
        EXPECT_EQ(FirmRec.PartClass, c.classes);
        EXPECT_EQ(FirmRec.HoursPerDay, c.hours);
    }
}

TEST_F(FirmModel, ComponentCostsAndFailureRatesFollowTheClass) {
    Calc({1, 1, 1, 1}, 8);
    EXPECT_EQ(FirmRec.PartCost, (std::array<int32_t, 4>{900, 810, 935, 600}));
    EXPECT_EQ(FirmRec.PartFailRate, (std::array<double, 4>{0.00002, 0.00002, 0.00004, 0.0001}));
    // Every run starts from the standard table, so nothing of the last run stays.
    Calc({0, 0, 0, 0}, 8);
    EXPECT_EQ(FirmRec.PartCost, (std::array<int32_t, 4>{600, 450, 550, 400}));
    EXPECT_EQ(FirmRec.PartFailRate, (std::array<double, 4>{0.00005, 0.000067, 0.00009, 0.0002}));
    // Only 1 means high reliability.
    Calc({2, -1, 0, 1}, 8);
    EXPECT_EQ(FirmRec.PartCost, (std::array<int32_t, 4>{600, 450, 550, 600}));
}

TEST_F(FirmModel, MotherboardRepairsDoNotMoveWithTheHours) {
    for (int32_t hours = 1; hours <= 24; ++hours) {
        Calc({0, 0, 0, 0}, hours);
        EXPECT_EQ(FirmRec.PartRepairs[Motherboard], 3622) << hours;
    }
}

TEST_F(FirmModel, HoursBelowOneEndWithTheNumericError) {
    // Only a damaged work file can bring them; the kit's figures are already stored.
    Calc({1, 1, 1, 1}, 8);
    FirmRec.HoursPerDay = 0;
    FirmRec.PartClass = {0, 0, 0, 0};
    EXPECT_THROW(CalcFirm(), platform::MathError);
    EXPECT_EQ(FirmRec.KitCost, 2000);
}

} // namespace
