/*
 * Tests CalcFirm, which fills FirmFields from four part-class texts and an hours text, along with
 * the helpers for fail rates and operating time. The cases give expected costs, sales volume,
 * repairs and profits as Ext values, and also the whole-number texts FixedText shows for them. A
 * refused input either returns ZeroHours or throws ConvertError. Either way the fail rates go back
 * to standard and every other field keeps its earlier value.
 */
#include "dorvik/model/firm.h"

#include "platform/fixed_text.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

using dorvik::CalcFirm;
using dorvik::FirmFields;
using dorvik::FirmOutcome;
using platform::Ext;
using platform::Real48;

namespace {

// Makes one one-character string from each of the first four characters: "1010" gives "1", "0",
// "1", "0". The argument must therefore have at least four characters.
std::array<QString, 4> Classes(const char* digits) {
    std::array<QString, 4> texts;
    for (int i = 0; i < 4; ++i) texts[i] = QString(QChar(digits[i]));
    return texts;
}

// Formats with no decimals, as the result window shows the figures, so 16115.5 appears as 16116.
QString Shown(Real48 value) { return platform::FixedText(value, 10, 0); }

} // namespace

TEST(FirmModelTest, FiguresOfTheSets) {
    struct Case {
        const char* classes;
        int hours;
        int kitCost, salesVolume;
        std::array<int, 4> repairs;
        long double salesProfit, warrantyCost, firmProfit;
        const char *warrantyShown, *profitShown;
    };
    // Traced for "0000" at 8 h: a sales profit of 2360000 minus a warranty cost of 2196205 leaves
    // a firm profit of 163795. For "1111": 38291 − 16115.5 = 22175.5, shown as 22176.
    const Case cases[] = {
        {"0000", 8, 2000, 10000, {3623, 1819, 2363, 4507}, 2360000, 2196205, 163795, "2196205", "163795"},
        {"1111", 8, 3245, 100, {16, 6, 11, 26}, 38291, 16115.5L, 22175.5L, "16116", "22176"},
        {"0001", 8, 2200, 8410, {3047, 1529, 1987, 2177}, 2183236, 1804705, 378531, "1804705", "378531"},
        // One expected failure short of one is still a repair; the display's
        // half a dollar is shown rounded away from zero.
        {"1111", 1, 3245, 100, {16, 1, 1, 4}, 38291, 4500.5L, 33790.5L, "4501", "33791"},
        {"0000", 24, 2000, 10000, {3623, 4527, 5550, 8346}, 2360000, 4461480, -2101480, "4461480", "-2101480"},
        // Any class but 1 is standard.
        {"2090", 8, 2000, 10000, {3623, 1819, 2363, 4507}, 2360000, 2196205, 163795, "2196205", "163795"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.classes) + " at " + std::to_string(c.hours) + " h");
        FirmFields f;
        // The hours are passed as text, as they come from the hours field.
        ASSERT_EQ(CalcFirm(f, Classes(c.classes), QString::number(c.hours)), FirmOutcome::Computed);
        EXPECT_EQ(f.KitCost, Ext(c.kitCost));
        EXPECT_EQ(f.SalesVolume, Ext(c.salesVolume));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(f.PartRepairs[i], Ext(c.repairs[i])) << "part " << i;
        EXPECT_EQ(f.SalesProfit, Ext(c.salesProfit));
        EXPECT_EQ(f.WarrantyCost, Ext(c.warrantyCost));
        EXPECT_EQ(f.FirmProfit, Ext(c.firmProfit));
        EXPECT_EQ(Shown(f.WarrantyCost), c.warrantyShown);
        EXPECT_EQ(Shown(f.FirmProfit), c.profitShown);
    }
}

TEST(FirmModelTest, CostsAndRatesFollowTheClassOfEachPart) {
    // For each part, high holds the class-1 cost and standard holds the class-0 cost. With "1010",
    // parts 0 and 2 are high-class.
    const int standard[] = {600, 450, 550, 400}, high[] = {900, 810, 935, 600};
    const long double standardRate[] = {0.00005L, 0.000067L, 0.00009L, 0.0002L};
    const long double highRate[] = {0.00002L, 0.00002L, 0.00004L, 0.0001L};
    FirmFields f;
    ASSERT_EQ(CalcFirm(f, Classes("1010"), "8"), FirmOutcome::Computed);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const bool isHigh = i % 2 == 0;
        EXPECT_EQ(f.PartCost[i], Ext(isHigh ? high[i] : standard[i]));
        // The nearest six-byte reals: within half a unit of the 40th significant bit.
        const long double rate = isHigh ? highRate[i] : standardRate[i];
        // frexp writes r = m·2^e with m in [0.5, 1), so half a unit of the 40th significant bit is
        // 2^(e−41). For example, 0.00005 is about 0.8192·2^−14, which gives a tolerance of 2^−55.
        int exponent = 0;
        std::frexp(rate, &exponent);
        EXPECT_LE(std::fabs(f.PartFailRate[i].value().value() - rate), std::ldexp(1.0L, exponent - 41));
        EXPECT_EQ(f.PartFailRate[i], isHigh ? dorvik::HighFailRate(i) : dorvik::StandardFailRate(i));
    }
    // This test has no fixture, so it switches to the comma locale for the eight-decimal text and
    // restores the C locale by hand. The EXPECT on the line between lets the restore run even when
    // it fails.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    EXPECT_EQ(platform::FixedText(dorvik::StandardFailRate(0), 10, 8), "0,00005000");
    QLocale::setDefault(QLocale::c());
}

TEST(FirmModelTest, HoursMoveOnlyTheRepairsOfTheCustomersParts) {
    for (int hours = 1; hours <= 24; ++hours) {
        SCOPED_TRACE(hours);
        // For example, 8 hours gives 8·375 − 10 = 2990. The loop then checks that part 0's
        // repairs, the kit cost and the sales volume keep the same value at every hour.
        EXPECT_EQ(dorvik::OperatingTime(hours), Ext(hours * 375 - 10));
        FirmFields f;
        ASSERT_EQ(CalcFirm(f, Classes("0000"), QString::number(hours)), FirmOutcome::Computed);
        EXPECT_EQ(f.PartRepairs[0], Ext(3623));
        EXPECT_EQ(f.KitCost, Ext(2000));
        EXPECT_EQ(f.SalesVolume, Ext(10000));
    }
}

TEST(FirmModelTest, ARefusedInputLeavesTheStandardRatesAndTheRestAsBefore) {
    FirmFields before;
    ASSERT_EQ(CalcFirm(before, Classes("1111"), "8"), FirmOutcome::Computed);
    struct Case {
        std::array<QString, 4> classes;
        QString hours;
        bool zeroHours;  // else the conversion error
    };
    // "0" and "00" are zero hours. An empty class text, "8x" and an eleven-digit class text must
    // each throw ConvertError.
    const Case cases[] = {
        {Classes("1111"), "0", true},
        {Classes("1111"), "00", true},
        {{"1", "", "1", "1"}, "8", false},
        {Classes("1111"), "8x", false},
        {{"1", "1", "1", "99999999999"}, "8", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hours.toStdString());
        // Each case starts from a copy of the all-high-class result, so standard rates afterwards
        // show that they were reset, not merely kept.
        FirmFields f = before;
        if (c.zeroHours) EXPECT_EQ(CalcFirm(f, c.classes, c.hours), FirmOutcome::ZeroHours);
        else EXPECT_THROW(CalcFirm(f, c.classes, c.hours), platform::ConvertError);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(f.PartFailRate[i], dorvik::StandardFailRate(i));
            EXPECT_EQ(f.PartCost[i], before.PartCost[i]);
            EXPECT_EQ(f.PartRepairs[i], before.PartRepairs[i]);
        }
        EXPECT_EQ(f.KitCost, before.KitCost);
        EXPECT_EQ(f.SalesVolume, before.SalesVolume);
        EXPECT_EQ(f.SalesProfit, before.SalesProfit);
        EXPECT_EQ(f.WarrantyCost, before.WarrantyCost);
        EXPECT_EQ(f.FirmProfit, before.FirmProfit);
    }
}
