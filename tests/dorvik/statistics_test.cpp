/*
 * Checks the dorvik statistics window from three sides: how QuarterPoints turns two firms'
 * accounts into eight chart values, how TFormGR builds its four charts late and appends one
 * labelled point per series each quarter, and how the window behaves during a played game. The
 * game tests drive a whole session through the fixture's Play, Confirm and Blank helpers. They
 * answer modal windows and messages ahead of time through modal.Then and dialogs. The tests rely
 * on one order of eight series: INTEL then AMD for sales, profit, share and cash. Index i of
 * QuarterPoints, AllSeries and PointCounts therefore refers to the same series.
 */
#include "game_fixture.h"

#include "dorvik/forms/statistics.h"
#include "dorvik/model/game_turn.h"
#include "platform/errors.h"

#include <QApplication>
#include <QCloseEvent>
#include <QImage>

#include <array>
#include <vector>

using namespace dorvik;
using platform::ChartSeries;

namespace {

// One row of expected look for a series. Member pointers let a single table reach the chart and
// series fields of any TFormGR, so the same loop checks every row.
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
    // Cash passes through unrounded. It arrives as the value a Real48 holds for 6565.91, widened
    // back to double, not as the double literal itself.
    const std::array<double, 8> expected = {50, 52, -1108, -442, 48, 52, platform::Ext(Real48(6565.91)).ToDouble(), -450.5};
    EXPECT_EQ(points, expected);
    // Shows that cash is not rounded like the other six values.
    EXPECT_NE(points[6], 6566);
}

// 2147483647.5 lies exactly halfway, so half-to-even rounding gives 2147483648. That is one past
// the largest 32-bit int, and QuarterPoints reports it as a MathError of kind Invalid.
TEST(QuarterPointsTest, AValueBeyondThirtyTwoBitsIsAnInvalidOperation) {
    GameState state;
    state.Account(2).NetProfit = 2147483647.5;  // rounds to 2^31
    try {
        QuarterPoints(state);
        FAIL() << "no error";
    } catch (const platform::MathError& e) {
        EXPECT_EQ(e.kind(), platform::MathError::Kind::Invalid);
    }
    // The lowest 32-bit value, -2^31, still fits and comes through exactly.
    state.Account(2).NetProfit = -2147483648.0;
    EXPECT_EQ(QuarterPoints(state)[3], -2147483648.0);
}

using StatisticsWindowTest = DorvikAppTest;

// Checks the window's fixed frame and that no chart exists before MakeCharts. After MakeCharts it
// checks the title, colour and chart of all eight series, plus each chart's title, kind and place.
// AMD's cash series uses green (0, 255, 64), not the lime of the other three charts.
TEST_F(StatisticsWindowTest, FourChartsWithTheirSeries) {
    ASSERT_NE(FormGR, nullptr);
    EXPECT_EQ(FormGR->windowTitle(), QString::fromUtf8("C\u0422\u0410\u0422\u0418\u0421\u0422\u0418\u041a\u0410"));
    EXPECT_EQ(FormGR->windowTitle().at(0), QChar('C'));  // the Latin letter
    EXPECT_EQ(FormGR->Styles(), platform::FixedSize | platform::NoMinimize | platform::NoMaximize);
    // The charts wait until they are needed.
    EXPECT_FALSE(FormGR->ChartsMade());
    EXPECT_EQ(FormGR->findChildren<platform::Chart*>().size(), 0);
    FormGR->MakeCharts();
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
        // Member pointers applied to FormGR pick out this row's chart and series.
        platform::Chart* chart = FormGR->*look.chart;
        ChartSeries* series = FormGR->*look.series;
        EXPECT_EQ(series->Title(), look.title);
        EXPECT_EQ(series->Color(), look.colour);
        bool inChart = false;
        // A series counts as belonging to its chart only if one of the chart's own series slots
        // holds that very object.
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

// Each AddQuarter call appends q[i] to series i at the next x position and labels it with the
// quarter number as text. The first call also builds the charts. x counts from 0 while labels
// follow the given quarter, so quarter 2 lands at x 1 with label "2". ClearSeries then empties all
// eight series.
TEST_F(StatisticsWindowTest, QuartersAppendLabelledPoints) {
    const std::array<double, 8> q1 = {48, 50, 66, 165, 48, 52, 6565.91, 6665};
    const std::array<double, 8> q2 = {50, 50, -1108, -442, 50, 50, 5458.35, 6222.54};
    FormGR->AddQuarter(q1, 1);
    EXPECT_TRUE(FormGR->ChartsMade());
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
        // Points added by AddQuarter take their series' own colour.
        EXPECT_EQ(all[i]->Point(1).color, all[i]->Color());
    }
    FormGR->ClearSeries();
    EXPECT_EQ(FormGR->PointCounts(), (std::array<int, 8>{}));
}

namespace {

class StatisticsGameTest : public GameTest {
protected:
    // Every value of an account, to compare one with another.
    static std::vector<long double> Values(const FirmAccount& a) {
        std::vector<long double> values;
        // Reads values 1 to kAccountValueCount through Value(j). Two snapshots therefore compare
        // every value of the account, not only the ones a test names.
        for (int j = 1; j <= kAccountValueCount; ++j) values.push_back(a.Value(j).value().value());
        return values;
    }
};

// What the statistics window shows at one moment: which of the eight series are active, and each
// chart's legend titles joined with '+'.
struct Shown {
    std::array<bool, 8> active{};
    QStringList legends;
};

// Reads FormGR's series in AllSeries order and its charts from Chart1 to Chart4, the same order
// the expectations list them in.
Shown WhatTheWindowShows() {
    Shown shown;
    const auto all = FormGR->AllSeries();
    for (size_t i = 0; i < all.size(); ++i) shown.active[i] = all[i]->Active();
    for (platform::Chart* chart : {FormGR->Chart1, FormGR->Chart2, FormGR->Chart3, FormGR->Chart4})
        shown.legends << chart->LegendTitles().join('+');
    return shown;
}

} // namespace

// While Button3Click holds the statistics window open, only the current firm's four series stay
// active, and each legend names just that firm. Firm 1 owns the even indices and firm 2 the odd
// ones. Whether the window closes through Close or through a close event, every series is active
// again afterwards and each legend lists both firms.
TEST_F(StatisticsGameTest, WhileOpenEachChartShowsOnlyThePlayersOwnSeries) {
    Play([this](TForm21* report) {
        Confirm();
        Confirm();
        struct Case {
            int firm;
            std::array<bool, 8> active;
            QString legend;
            bool byCloseBox;
        };
        const Case cases[] = {
            {1, {true, false, true, false, true, false, true, false}, "INTEL", false},
            {2, {false, true, false, true, false, true, false, true}, "AMD", true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.firm);
            // Advances to the wanted firm's turn if the report is not already on it.
            if (report->CurrentFirm != c.firm) Confirm();
            ASSERT_EQ(report->CurrentFirm, c.firm);
            Shown during;
            // The callback runs once the modal statistics window opens, so it sees the window
            // while it is still shown.
            modal.Then([&](platform::Form* window) {
                EXPECT_EQ(window, FormGR);
                during = WhatTheWindowShows();
                if (c.byCloseBox) {
                    QCloseEvent close;
                    QApplication::sendEvent(window, &close);
                } else {
                    window->Close();
                }
            });
            report->Button3Click();
            EXPECT_EQ(during.active, c.active);
            EXPECT_EQ(during.legends, QStringList(4, c.legend));
            // Read after Button3Click returns, when the window has already closed.
            const Shown after = WhatTheWindowShows();
            EXPECT_EQ(after.active, (std::array<bool, 8>{true, true, true, true, true, true, true, true}));
            EXPECT_EQ(after.legends, QStringList(4, "INTEL+AMD"));
        }
    });
}

// Four confirmations give two quarters, so each series holds two points. Leaving the game is tried
// twice. When the message is answered Cancel, the points stay and ChartPoint already names quarter
// 3. When it is answered Ok, the game ends with every series empty and ChartPoint back at 1. The
// next game's first quarter then gets label "1" at x 0 again.
TEST_F(StatisticsGameTest, LeavingTheGameEmptiesTheSeriesAndTheNextGameStartsAtOne) {
    Play([this](TForm21* report) {
        for (int turn = 0; turn < 4; ++turn) Confirm();
        EXPECT_EQ(FormGR->PointCounts(), (std::array<int, 8>{2, 2, 2, 2, 2, 2, 2, 2}));
        dialogs.AnswerMessages({platform::MsgResult::Cancel});
        modal.Then([this](platform::Form* again) {
            EXPECT_EQ(FormGR->PointCounts(), (std::array<int, 8>{2, 2, 2, 2, 2, 2, 2, 2}));
            EXPECT_EQ(Form211->ChartPoint, 3);
            dialogs.AnswerMessages({platform::MsgResult::Ok});
            static_cast<TForm21*>(again)->Button2->click();
        });
        report->Button2->click();
    });
    EXPECT_EQ(FormGR->PointCounts(), (std::array<int, 8>{}));
    EXPECT_EQ(Form211->ChartPoint, 1);
    Play([this](TForm21*) {
        Confirm();
        Confirm();
        for (ChartSeries* s : FormGR->AllSeries()) {
            ASSERT_EQ(s->Count(), 1);
            EXPECT_EQ(s->Point(0).label, "1");
            EXPECT_EQ(s->Point(0).x, 0);
        }
    });
}

// A quarter whose QuarterPoints throws must leave everything as it was. Firm 1 gets enough cash to
// spend 3e9 on research, which pushes its net profit past the 32-bit range. When firm 2 confirms,
// the error is reported and the blank stays open. No point is added, ChartPoint stays 2, both
// accounts are unchanged and the turn is still firm 2's. Repeating the attempt shows the same
// failure recurs after the put-back; Button2 then leaves the blank.
TEST_F(StatisticsGameTest, AQuarterWithAValueBeyondThirtyTwoBitsAddsNoPoint) {
    Play([this](TForm21* report) {
        Confirm();
        Confirm();
        // Firm 1's research makes its net profit about -3e9.
        report->Account(1).Cash = 1e10;
        Blank([](TForm211* blank) {
            Type(blank->Edit10, "3000000000");
            blank->Button1->click();
        });
        ASSERT_EQ(report->CurrentFirm, 2);
        // Snapshots taken before firm 2's attempts, to prove that a failed quarter puts every
        // value back.
        const std::vector<long double> first = Values(report->Account(1));
        const std::vector<long double> second = Values(report->Account(2));
        const std::array<int, 8> counts = FormGR->PointCounts();
        Blank([&](TForm211* blank) {
            for (int attempt = 1; attempt <= 2; ++attempt) {
                SCOPED_TRACE(attempt);
                blank->Button1->click();
                EXPECT_TRUE(blank->isVisible());
                EXPECT_FALSE(blank->ModalRunEnding());
                ASSERT_EQ(dialogs.Errors().size(), size_t(attempt));
                EXPECT_EQ(dialogs.Errors().back(), platform::MathError(platform::MathError::Kind::Invalid).Message());
                EXPECT_EQ(FormGR->PointCounts(), counts);
                EXPECT_EQ(Form211->ChartPoint, 2);
                EXPECT_EQ(Values(report->Account(1)), first);
                EXPECT_EQ(Values(report->Account(2)), second);
                EXPECT_EQ(report->CurrentFirm, 2);
            }
            blank->Button2->click();
        });
        // The step itself appends nothing before every value is known, put-back or not.
        report->Account(2).NetProfit = 3e9;
        // Calling the step directly with an out-of-range profit throws before anything is appended
        // to a series.
        EXPECT_THROW(Form211->GR(), platform::MathError);
        EXPECT_EQ(FormGR->PointCounts(), counts);
        EXPECT_EQ(Form211->ChartPoint, 2);
    });
}

// The charts are built only when a full quarter of two confirmations is added. After one
// confirmation none exist; after the second, each series holds one point labelled "1".
TEST_F(StatisticsGameTest, TheChartsAreMadeWithTheFirstQuarterAndHoldItsPoints) {
    EXPECT_FALSE(FormGR->ChartsMade());
    Play([this](TForm21*) {
        Confirm();
        EXPECT_FALSE(FormGR->ChartsMade());  // nothing to chart yet
        Confirm();
        ASSERT_TRUE(FormGR->ChartsMade());
        for (ChartSeries* s : FormGR->AllSeries()) ASSERT_EQ(s->Count(), 1);
        EXPECT_EQ(FormGR->Series1->Point(0).label, "1");
    });
}

// A window first opened after twelve quarters, whose charts collected points while hidden, must
// match a reference window in axes and in pixels. The reference is shown from the start and laid
// out after every quarter. It receives FormGR's own points, with the quarter labels parsed back
// into numbers, so any difference can come only from when layout happened.
TEST_F(StatisticsGameTest, AfterAGameTheWindowLooksAsChartsLaidOutAtEveryPointWould) {
    // The same points given to a window shown throughout, laid out after each quarter.
    TFormGR reference;
    Play([&](TForm21* report) {
        // Two confirmations per quarter for twelve quarters, which ends back on firm 1's turn.
        for (int turn = 0; turn < 2 * 12; ++turn) Confirm();
        ASSERT_EQ(report->CurrentFirm, 1);
        QImage shown;
        struct AxisValues {
            double first, last, min, max;
            QStringList labels;
            bool operator==(const AxisValues&) const = default;
        };
        std::vector<AxisValues> axes;
        const auto axesOf = [](TFormGR* window) {
            std::vector<AxisValues> values;
            for (platform::Chart* c : {window->Chart1, window->Chart2, window->Chart3, window->Chart4})
                values.push_back({c->FirstShown(), c->LastShown(), c->ValueMin(), c->ValueMax(), c->AxisLabels()});
            return values;
        };
        modal.Then([&](platform::Form* window) {
            // Events are processed before the grab, so the picture is taken after the window has
            // laid itself out.
            ProcessEvents();
            shown = window->grab().toImage();
            axes = axesOf(FormGR);
            window->Close();
        });
        report->Button3Click();

        reference.Show();
        ProcessEvents();
        const auto all = FormGR->AllSeries();
        // Feeds the reference one quarter at a time and runs events after each, as a window shown
        // throughout would experience.
        for (int i = 0; i < all[0]->Count(); ++i) {
            std::array<double, 8> values{};
            for (size_t j = 0; j < all.size(); ++j) values[j] = all[j]->Point(i).value;
            reference.AddQuarter(values, all[0]->Point(i).label.toInt());
            ProcessEvents();
        }
        EXPECT_EQ(axesOf(&reference), axes);
        EXPECT_EQ(reference.grab().toImage(), shown);
        reference.Close();
    });
}
