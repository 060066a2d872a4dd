/*
 * Tests platform::Chart, a chart widget holding named, coloured series whose points sit at
 * consecutive x positions, each with a value, a label and a colour. A series can be truncated,
 * cleared, or made inactive; an inactive series is hidden from drawing and from the legend without
 * losing its points. A bar chart shows a window of Chart::BarPositions positions, draws its own
 * bars, and pans by method call, drag or wheel. A line chart shows every point and does not pan.
 * Both kinds compute a rounded value axis from their active series, and a hidden chart puts off
 * its layout until it is shown.
 */
#include "platform/charts/chart_adapter.h"

#include <QBarSeries>
#include <QBarSet>
#include <QLineSeries>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTest>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using platform::Chart;
using platform::ChartKind;
using platform::ChartSeries;

namespace {

// The points the chart draws: bars it draws itself, lines through Qt's series.
int DrawnCount(const Chart& chart, const ChartSeries* s) {
    // Bars are counted from BarRects and lines from the QLineSeries behind the series' View, so
    // the count reflects what each kind actually draws.
    if (chart.Kind() == ChartKind::Bar) return static_cast<int>(chart.BarRects(s).size());
    return static_cast<int>(static_cast<QLineSeries*>(s->View())->count());
}

// Labels run from 1 to count, the way quarter numbers would.
void Fill(ChartSeries* s, int count, double value = 10) {
    for (int i = 0; i < count; ++i) s->AddPoint(value, QString::number(i + 1), s->Color());
}

} // namespace

class ChartKinds : public ::testing::TestWithParam<ChartKind> {};

// x is always the point's index within its series. Truncate(n) keeps the first n points: 3 and 7
// both leave three, 1 leaves one, and -1 empties the series. After a truncate or Clear, the next
// point takes the freed position, so the first point after Clear gets x 0.
TEST_P(ChartKinds, PointsGoToTheNextPositionAndTruncateDropsOnlyThoseBeyond) {
    Chart chart(GetParam(), "t");
    ChartSeries* s = chart.AddSeries("A", Qt::blue);
    s->AddPoint(48, "1", Qt::blue);
    s->AddPoint(-1108.5, "2", Qt::red);
    s->AddPoint(6565.91, "3", Qt::blue);
    ASSERT_EQ(s->Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s->Point(i).x, i);
    EXPECT_EQ(s->Point(1).value, -1108.5);
    EXPECT_EQ(s->Point(1).label, "2");
    EXPECT_EQ(s->Point(1).color, QColor(Qt::red));
    EXPECT_EQ(DrawnCount(chart, s), 3);

    s->Truncate(3);
    s->Truncate(7);
    EXPECT_EQ(s->Count(), 3);
    s->Truncate(1);
    ASSERT_EQ(s->Count(), 1);
    EXPECT_EQ(s->Point(0).label, "1");
    s->AddPoint(50, "9", Qt::blue);
    EXPECT_EQ(s->Point(1).x, 1);
    EXPECT_EQ(DrawnCount(chart, s), 2);
    s->Truncate(-1);
    EXPECT_EQ(s->Count(), 0);
    s->AddPoint(5, "1", Qt::blue);
    s->Clear();
    EXPECT_EQ(s->Count(), 0);
    EXPECT_EQ(DrawnCount(chart, s), 0);
    s->AddPoint(5, "1", Qt::blue);
    EXPECT_EQ(s->Point(0).x, 0);
}

// Turning a series off hides its view and drops it from the legend, while it keeps taking points.
// Turning it back on returns INTEL to first place, ahead of AMD.
TEST_P(ChartKinds, AnInactiveSeriesIsNeitherDrawnNorListedAndComesBackInItsPlace) {
    Chart chart(GetParam(), "t");
    ChartSeries* a = chart.AddSeries("INTEL", Qt::blue);
    ChartSeries* b = chart.AddSeries("AMD", Qt::green);
    Fill(a, 2);
    Fill(b, 2);
    EXPECT_EQ(chart.LegendTitles(), QStringList({"INTEL", "AMD"}));

    a->SetActive(false);
    EXPECT_FALSE(a->Active());
    EXPECT_EQ(chart.LegendTitles(), QStringList({"AMD"}));
    EXPECT_FALSE(a->View()->isVisible());
    // Points still reach an inactive series.
    a->AddPoint(3, "3", Qt::blue);
    EXPECT_EQ(DrawnCount(chart, a), 3);

    a->SetActive(true);
    EXPECT_EQ(chart.LegendTitles(), QStringList({"INTEL", "AMD"}));
    EXPECT_TRUE(a->View()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(BarAndLine, ChartKinds, ::testing::Values(ChartKind::Bar, ChartKind::Line));

// The first shown position stays between 0 and the point count minus eight. With 5 points, a pan
// of 2 stays at 0. With 10 points, a pan of 5 stops at 2 and a pan of -10 stops at 0. Truncating
// to 9 points pulls a view at 2 back to 1.
TEST(BarChartTest, ShowsPositionsZeroToSevenAndPansWithinThePoints) {
    Chart chart(ChartKind::Bar, "Bars");
    ChartSeries* s = chart.AddSeries("A", Qt::blue);
    EXPECT_EQ(chart.FirstShown(), 0);
    EXPECT_EQ(chart.LastShown(), 7);

    Fill(s, 5);
    chart.PanBy(2);  // nothing beyond the points to show
    EXPECT_EQ(chart.FirstShown(), 0);

    s->Clear();
    Fill(s, 10);
    EXPECT_EQ(chart.FirstShown(), 0);
    EXPECT_EQ(chart.LastShown(), 7);
    EXPECT_EQ(chart.AxisLabels(), QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
    chart.PanBy(5);
    EXPECT_EQ(chart.FirstShown(), 2);
    EXPECT_EQ(chart.LastShown(), 9);
    EXPECT_EQ(chart.AxisLabels().last(), "10");
    chart.PanBy(-10);
    EXPECT_EQ(chart.FirstShown(), 0);

    chart.PanBy(2);
    s->Truncate(9);  // the view follows the points back
    EXPECT_EQ(chart.FirstShown(), 1);
}

// The two series' bars at each position overlap exactly and both rise from the plot's bottom. The
// shorter bar (48 against 50) has the larger top y, in both sizes tried. One step is the plot
// width divided by BarPositions, and each position is centred in its step.
TEST(BarChartTest, BarsOfOnePointShareTheirPlaceAndAreTwentyPixelsWide) {
    Chart chart(ChartKind::Bar, "Bars");
    ChartSeries* a = chart.AddSeries("A", Qt::blue);
    ChartSeries* b = chart.AddSeries("B", Qt::green);
    Fill(a, 12, 48);
    Fill(b, 12, 50);
    for (const QSize size : {QSize(480, 320), QSize(700, 400)}) {
        chart.resize(size);
        chart.show();
        QCoreApplication::processEvents();
        const QRectF plot = chart.chart()->plotArea();
        const QList<QRectF> barsA = chart.BarRects(a);
        const QList<QRectF> barsB = chart.BarRects(b);
        ASSERT_EQ(barsA.size(), 12);
        for (int i = 0; i < 12; ++i) {
            EXPECT_NEAR(barsA[i].width(), 20.0, 1e-9);
            // Same place, both standing on the axis: neither beside nor on top of the other.
            EXPECT_NEAR(barsA[i].left(), barsB[i].left(), 1e-9);
            EXPECT_NEAR(barsA[i].bottom(), plot.bottom(), 0.5);
            EXPECT_NEAR(barsB[i].bottom(), plot.bottom(), 0.5);
            EXPECT_GT(barsA[i].top(), barsB[i].top());
        }
        // Position 0 sits half a step in from the left, position 7 half a step from the right.
        const double step = plot.width() / Chart::BarPositions;
        EXPECT_NEAR(barsA[0].center().x(), plot.left() + step / 2, 0.5);
        EXPECT_NEAR(barsA[7].center().x(), plot.right() - step / 2, 0.5);
    }
    // The marks need room above the highest bar.
    EXPECT_GT(chart.ValueMax(), 50);
    // Zero stays the axis minimum when no value is negative.
    EXPECT_EQ(chart.ValueMin(), 0);
}

// A drag three steps to the left pans by three positions. One wheel notch of 120 units upward pans
// one position back.
TEST(BarChartTest, DraggingAndTheWheelPan) {
    Chart chart(ChartKind::Bar, "Bars");
    Fill(chart.AddSeries("A", Qt::blue), 12);
    chart.resize(600, 400);
    chart.show();
    QCoreApplication::processEvents();
    const double step = chart.chart()->plotArea().width() / Chart::BarPositions;
    const QPoint start = chart.chart()->plotArea().center().toPoint();
    // Dragging to the left brings later positions into view.
    const QPoint end = start - QPoint(qRound(3 * step), 0);
    QWidget* viewport = chart.viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(viewport, end);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, end);
    EXPECT_NEAR(chart.FirstShown(), 3, 0.05);

    QWheelEvent wheel(QPointF(start), chart.mapToGlobal(QPointF(start)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &wheel);
    EXPECT_NEAR(chart.FirstShown(), 2, 0.05);
}

// A line chart's x axis spans every point, and PanBy has no effect. Its value axis covers the
// values of all active series. So b's 20000 counts only while b is active, and truncating a to
// three points drops -7689 from the range while keeping -5026 inside it.
TEST(LineChartTest, BothAxesCoverEveryPointAndItDoesNotPan) {
    Chart chart(ChartKind::Line, "Lines");
    ChartSeries* a = chart.AddSeries("A", Qt::blue);
    ChartSeries* b = chart.AddSeries("B", Qt::green);
    const double values[] = {66, -1108, -5026, -4629, -7689, 6565.91, 1, 2, 3, 4, 5, 6};
    for (double v : values) a->AddPoint(v, "x", Qt::blue);
    b->AddPoint(20000, "x", Qt::green);
    EXPECT_EQ(chart.FirstShown(), 0);
    EXPECT_EQ(chart.LastShown(), 11);
    EXPECT_LE(chart.ValueMin(), -7689);
    EXPECT_GE(chart.ValueMax(), 20000);
    chart.PanBy(3);
    EXPECT_EQ(chart.FirstShown(), 0);

    // Only the series drawn count.
    b->SetActive(false);
    EXPECT_LT(chart.ValueMax(), 20000);
    EXPECT_GE(chart.ValueMax(), 6565.91);
    a->Truncate(3);
    EXPECT_EQ(chart.LastShown(), 2);
    EXPECT_GT(chart.ValueMin(), -7689);
    EXPECT_LE(chart.ValueMin(), -5026);
}

namespace {

// What a chart's axes show, read through its own accessors.
struct Axes {
    double first, last, min, max;
    QStringList labels;
    bool operator==(const Axes&) const = default;
};

// Reads every axis property through Chart's accessors, so two charts can be compared with the
// defaulted equality.
Axes AxesOf(const Chart& chart) {
    return {chart.FirstShown(), chart.LastShown(), chart.ValueMin(), chart.ValueMax(), chart.AxisLabels()};
}

QValueAxis* ValueAxisOf(const Chart& chart) {
    // Takes the first vertical axis, which these tests treat as the chart's QValueAxis.
    return static_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).first());
}

// One quarter's points to each of two series, as the game adds them.
void AddQuarter(ChartSeries* a, ChartSeries* b, int quarter) {
    // Series a cycles between 40 and 68. Series b climbs by 90 each quarter, from -210 at quarter
    // 1 to 2400 at quarter 30.
    a->AddPoint(40 + 7 * (quarter % 5), QString::number(quarter), a->Color());
    b->AddPoint(-300 + 90 * quarter, QString::number(quarter), b->Color());
}

} // namespace

// Two charts receive the same 30 quarters, one shown and one hidden. The hidden chart's value axis
// stays where it started until the chart is shown. After it is shown and events run, its axes,
// drawn point count and pixels all match the visible chart, with series B turned off in both.
TEST_P(ChartKinds, AHiddenChartLaysOutOnlyWhenShownAndThenShowsWhatAVisibleOneShows) {
    Chart visible(GetParam(), "t");
    Chart hidden(GetParam(), "t");
    ChartSeries* va = visible.AddSeries("A", Qt::blue);
    ChartSeries* vb = visible.AddSeries("B", Qt::green);
    ChartSeries* ha = hidden.AddSeries("A", Qt::blue);
    ChartSeries* hb = hidden.AddSeries("B", Qt::green);
    visible.resize(480, 340);
    hidden.resize(480, 340);
    visible.show();
    QCoreApplication::processEvents();
    const double untouched = ValueAxisOf(hidden)->max();
    for (int quarter = 1; quarter <= 30; ++quarter) {
        AddQuarter(va, vb, quarter);
        AddQuarter(ha, hb, quarter);
        QCoreApplication::processEvents();
    }
    // The visible chart followed each quarter once the loop was back; the hidden one only noted it.
    EXPECT_GT(ValueAxisOf(visible)->max(), 2000);
    EXPECT_EQ(ValueAxisOf(hidden)->max(), untouched);
    hb->SetActive(false);
    vb->SetActive(false);
    QCoreApplication::processEvents();
    hidden.show();
    // show alone, before any event runs, already brings the axis up to date.
    EXPECT_GT(ValueAxisOf(hidden)->max(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(AxesOf(hidden), AxesOf(visible));
    EXPECT_EQ(DrawnCount(hidden, ha), 30);
    EXPECT_EQ(hidden.grab().toImage(), visible.grab().toImage());
}

// Runs with 8, 50 and 200 points at a quarter of the statistics window's size. The bottom axis
// labels every LabelStep-th point starting from 1, and the labels drawn on screen are exactly
// these. Each is whole, inside the chart, and separated from its neighbours by more than an
// average character width. With 8 points there is room for every label.
TEST(LineChartTest, BottomLabelsAreWholeAndApartAtAnyNumberOfPoints) {
    for (const int count : {8, 50, 200}) {
        SCOPED_TRACE(count);
        Chart chart(ChartKind::Line, "Lines");
        ChartSeries* s = chart.AddSeries("A", Qt::blue);
        Fill(s, count);
        chart.resize(496, 356);  // a quarter of the statistics window
        chart.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(chart.LastShown(), count - 1);
        const int step = chart.LabelStep();
        if (count == 8) {
            EXPECT_EQ(step, 1);
        }
        QStringList expected;
        // Expected labels are positions 0, step, 2 × step and so on, shown as one-based numbers.
        for (int i = 0; i < count; i += step) expected << QString::number(i + 1);
        EXPECT_EQ(chart.AxisLabels(), expected);

        // The labels as drawn, under the plot, left to right.
        const QRectF plot = chart.chart()->plotArea();
        const QFontMetricsF metrics(chart.chart()->axes(Qt::Horizontal).first()->labelsFont());
        QList<QPair<double, QString>> drawn;
        const QRectF view = chart.chart()->mapRectToScene(QRectF(QPointF(0, 0), chart.chart()->size()));
        // A text item counts as a bottom label only when it is visible, non-empty, outside the
        // legend, and within three font heights below the plot.
        for (QGraphicsItem* item : chart.scene()->items()) {
            auto* text = dynamic_cast<QGraphicsTextItem*>(item);
            if (!text || !text->isVisible() || text->toPlainText().isEmpty()) continue;
            if (chart.chart()->legend()->isAncestorOf(text)) continue;
            const QRectF box = text->sceneBoundingRect();
            if (box.top() < chart.chart()->mapToScene(plot.bottomLeft()).y()) continue;
            if (box.top() > chart.chart()->mapToScene(plot.bottomLeft()).y() + 3 * metrics.height()) continue;
            const QString label = text->toPlainText();
            const double width = metrics.horizontalAdvance(label);
            // Whole: the text as given, inside the chart, as wide as the font draws it.
            EXPECT_TRUE(expected.contains(label)) << label.toStdString();
            EXPECT_GE(box.width() + 0.5, width) << label.toStdString();
            EXPECT_GE(box.left(), view.left());
            EXPECT_LE(box.right(), view.right());
            const double centre = box.center().x();
            drawn.append({centre, label});
            EXPECT_LE(width, box.width() + 0.5);
        }
        std::sort(drawn.begin(), drawn.end());
        ASSERT_EQ(drawn.size(), expected.size());
        for (qsizetype i = 1; i < drawn.size(); ++i) {
            // Apart: the gap between neighbours' texts is left clear.
            const double right = drawn[i - 1].first + metrics.horizontalAdvance(drawn[i - 1].second) / 2;
            const double left = drawn[i].first - metrics.horizontalAdvance(drawn[i].second) / 2;
            EXPECT_GT(left - right, metrics.averageCharWidth()) << drawn[i].second.toStdString();
        }
        // The least step that fits: one less would crowd them.
        if (step > 1) {
            // One step less would place labels (step - 1) point spacings apart. That spacing must
            // be less than the widest label, the point count itself, plus two average characters.
            const double perPoint = plot.width() / (count - 1);
            EXPECT_LT((step - 1) * perPoint, metrics.horizontalAdvance(QString::number(count)) + 2 * metrics.averageCharWidth());
        }
    }
}

TEST(ValueAxisTest, RangeAndTicksForFixedPoints) {
    // Bars stand on zero with 15 % of the span added beyond them for their
    // marks; lines get 5 % on each side (a flat line 5 % of its value, at
    // least 1). The range is then rounded out as from five ticks: a nice span,
    // a nice step of a quarter of it, and the ends on whole steps. (A span
    // rounded so gives the same step for six or seven ticks as for five.)
    struct Case {
        ChartKind kind;
        std::vector<std::vector<double>> series;
        double min, max;
        int ticks;
    };
    // Tick counts follow from the step: 940 to 1060 with 7 ticks means a step of 20, and 0 to 150
    // with 4 ticks a step of 50. For the flat line at 5, 5 % is only 0.25, so the minimum of 1
    // applies and gives 4 to 6. A single line point of 1000 gets 50 on each side, 950 to 1050,
    // which rounding widens to 940 to 1060.
    const Case cases[] = {
        {ChartKind::Bar, {}, 0, 0.15, 4},
        {ChartKind::Bar, {{48}, {50}}, 0, 60, 4},
        {ChartKind::Bar, {{100}}, 0, 150, 4},
        {ChartKind::Bar, {{60}}, 0, 80, 5},
        {ChartKind::Bar, {{80}}, 0, 100, 6},
        {ChartKind::Bar, {{-1108.5, 48, 6565.91}}, -4000, 8000, 7},
        {ChartKind::Bar, {{-30, -10}}, -40, 0, 5},
        {ChartKind::Line, {}, -1, 1, 5},
        {ChartKind::Line, {{5, 5}}, 4, 6, 5},
        {ChartKind::Line, {{1000}}, 940, 1060, 7},
        {ChartKind::Line, {{0, 96}}, -50, 150, 5},  // 100.8 at the top is beyond 100
        {ChartKind::Line, {{66, -1108, -5026, -4629, -7689, 6565.91, 1, 2, 3, 4, 5, 6}}, -10000, 10000, 5},
    };
    for (const Case& c : cases) {
        Chart chart(c.kind, "t");
        std::string points;
        // Each inner vector becomes its own series, so a case can test several series together.
        for (const std::vector<double>& values : c.series) {
            ChartSeries* s = chart.AddSeries("S", Qt::blue);
            for (double v : values) {
                s->AddPoint(v, "x", Qt::blue);
                points += std::to_string(v) + " ";
            }
            points += "| ";
        }
        // The trace lists each series' values, separated by '|', so failing cases can be told
        // apart.
        SCOPED_TRACE((c.kind == ChartKind::Bar ? "bars " : "lines ") + points);
        EXPECT_DOUBLE_EQ(chart.ValueMin(), c.min);
        EXPECT_DOUBLE_EQ(chart.ValueMax(), c.max);
        EXPECT_EQ(ValueAxisOf(chart)->tickCount(), c.ticks);
    }
}
