#include "app_fixture.h"

#include "forms/statistics.h"
#include "platform/errors.h"

#include <array>

using namespace dorvik;
using platform::ChartSeries;

namespace {

struct SeriesLook {
    const char* name;
    platform::Chart* TFormGR::*chart;
    ChartSeries* TFormGR::*series;
    const char* title;
    QColor colour;
};

} // namespace

TEST(QuarterPointsTest, RoundsSalesProfitAndSharesHalfToEvenAndKeepsTheCash) {
    GameState state;
    FirmAccount& a = state.Account(1);
    FirmAccount& b = state.Account(2);
    a.Sales1 = 30.25;
    a.Sales2 = 20.25;  // 50.5
    b.Sales1 = 51.5;
    b.Sales2 = 0;
    a.NetProfit = -1108.5;
    b.NetProfit = -442.5;
    a.Share1 = 48.5;
    a.Share2 = 0;
    b.Share1 = 49.5;
    b.Share2 = 2;
    a.Cash = 6565.91;
    b.Cash = -450.5;
    const std::array<double, 8> points = QuarterPoints(state);
    const std::array<double, 8> expected = {50, 52, -1108, -442, 48, 52, platform::Ext(Real48(6565.91)).ToDouble(), -450.5};
    EXPECT_EQ(points, expected);
    EXPECT_NE(points[6], 6566);
}

TEST(QuarterPointsTest, AValueBeyondThirtyTwoBitsIsAnInvalidOperation) {
    GameState state;
    state.Account(2).NetProfit = 2147483647.5;  // rounds to 2^31
    try {
        QuarterPoints(state);
        FAIL() << "no error";
    } catch (const platform::MathError& e) {
        EXPECT_EQ(e.kind(), platform::MathError::Kind::Invalid);
    }
    state.Account(2).NetProfit = -2147483648.0;
    EXPECT_EQ(QuarterPoints(state)[3], -2147483648.0);
}

using StatisticsWindowTest = DorvikAppTest;

TEST_F(StatisticsWindowTest, FourChartsWithTheirSeries) {
    ASSERT_NE(FormGR, nullptr);
    EXPECT_EQ(FormGR->windowTitle(), QString::fromUtf8("C\u0422\u0410\u0422\u0418\u0421\u0422\u0418\u041a\u0410"));
    EXPECT_EQ(FormGR->windowTitle().at(0), QChar('C'));  // the Latin letter
    EXPECT_EQ(FormGR->Styles(), platform::FixedSize | platform::NoMinimize | platform::NoMaximize);
    const QColor blue(0, 0, 255), lime(0, 255, 0), green(0, 255, 64);
    const SeriesLook looks[] = {
        {"Series1", &TFormGR::Chart1, &TFormGR::Series1, "INTEL", blue},
        {"Series2", &TFormGR::Chart1, &TFormGR::Series2, "AMD", lime},
        {"Series3", &TFormGR::Chart4, &TFormGR::Series3, "INTEL", blue},
        {"Series4", &TFormGR::Chart4, &TFormGR::Series4, "AMD", lime},
        {"Series5", &TFormGR::Chart2, &TFormGR::Series5, "INTEL", blue},
        {"Series6", &TFormGR::Chart2, &TFormGR::Series6, "AMD", lime},
        {"Series7", &TFormGR::Chart3, &TFormGR::Series7, "INTEL", blue},
        {"Series8", &TFormGR::Chart3, &TFormGR::Series8, "AMD", green},
    };
    for (const SeriesLook& look : looks) {
        SCOPED_TRACE(look.name);
        platform::Chart* chart = FormGR->*look.chart;
        ChartSeries* series = FormGR->*look.series;
        EXPECT_EQ(series->Title(), look.title);
        EXPECT_EQ(series->Color(), look.colour);
        bool inChart = false;
        for (int i = 0; i < chart->SeriesCount(); ++i) inChart |= chart->Series(i) == series;
        EXPECT_TRUE(inChart);
    }
    EXPECT_EQ(FormGR->Chart1->Title(), "Объем продаж");
    EXPECT_EQ(FormGR->Chart2->Title(), "Доля рынка");
    EXPECT_EQ(FormGR->Chart3->Title(), "Денежные средства");
    EXPECT_EQ(FormGR->Chart4->Title(), "Чистая прибыль");
    EXPECT_EQ(FormGR->Chart1->Kind(), platform::ChartKind::Bar);
    EXPECT_EQ(FormGR->Chart2->Kind(), platform::ChartKind::Bar);
    EXPECT_EQ(FormGR->Chart3->Kind(), platform::ChartKind::Line);
    EXPECT_EQ(FormGR->Chart4->Kind(), platform::ChartKind::Line);
    // The four charts in a 2 x 2 grid: sales and profit above, share and cash below.
    const auto at = [](platform::Chart* c) { return c->geometry().center(); };
    EXPECT_LT(at(FormGR->Chart1).x(), at(FormGR->Chart4).x());
    EXPECT_LT(at(FormGR->Chart1).y(), at(FormGR->Chart2).y());
    EXPECT_LT(at(FormGR->Chart2).x(), at(FormGR->Chart3).x());
    EXPECT_LT(at(FormGR->Chart4).y(), at(FormGR->Chart3).y());
}

TEST_F(StatisticsWindowTest, QuartersAppendLabelledPointsAndThePutBackDropsOnlyLaterOnes) {
    const std::array<double, 8> q1 = {48, 50, 66, 165, 48, 52, 6565.91, 6665};
    const std::array<double, 8> q2 = {50, 50, -1108, -442, 50, 50, 5458.35, 6222.54};
    FormGR->AddQuarter(q1, 1);
    FormGR->MarkCounts();
    FormGR->AddQuarter(q2, 2);
    const auto all = FormGR->AllSeries();
    for (size_t i = 0; i < all.size(); ++i) {
        ASSERT_EQ(all[i]->Count(), 2);
        EXPECT_EQ(all[i]->Point(0).x, 0);
        EXPECT_EQ(all[i]->Point(0).label, "1");
        EXPECT_EQ(all[i]->Point(0).value, q1[i]);
        EXPECT_EQ(all[i]->Point(1).x, 1);
        EXPECT_EQ(all[i]->Point(1).label, "2");
        EXPECT_EQ(all[i]->Point(1).value, q2[i]);
        EXPECT_EQ(all[i]->Point(1).color, all[i]->Color());
    }
    FormGR->PutBackToMark();
    EXPECT_EQ(FormGR->PointCounts(), (std::array<int, 8>{1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(FormGR->Series8->Point(0).value, 6665);
    FormGR->ClearSeries();
    EXPECT_EQ(FormGR->PointCounts(), (std::array<int, 8>{}));
}
