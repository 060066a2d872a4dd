#include "tivax/forms/graph_drawing.h"
#include "tivax/forms/loading.h"
#include "tivax/model/format.h"
#include "tivax/model/graph_series.h"
#include "tivax/model/work_state.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace tivax;

namespace {

constexpr int W = 609;
constexpr int H = 415;

// Draws on a bitmap of its own, as the loading window would make it.
class GraphDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorkState();
        GraphType = 0;
        bitmap_ = std::make_unique<QImage>(1600, 1200, QImage::Format_RGB32);
        bitmap_->setDotsPerMeterX(3780);
        bitmap_->setDotsPerMeterY(3780);
        bitmap_->fill(Qt::red);
        saved_ = GraphBitmap;
        GraphBitmap = bitmap_.get();
    }
    void TearDown() override {
        GraphBitmap = saved_;
        ResetWorkState();
        GraphType = 0;
    }
    static void Sweep(double area = 1.0) {
        SetCpuDefaults();
        WorkCpu.DieArea = area;
        BuildProcessorSeries();
    }
    static void Draw(int type, int w = W, int h = H) {
        GraphType = type;
        DrawProcessorGraph(w, h);
    }
    QRgb At(int x, int y) const { return bitmap_->pixel(x, y); }
    bool Black(int x, int y) const { return At(x, y) == qRgb(0, 0, 0); }
    bool White(int x, int y) const { return At(x, y) == qRgb(255, 255, 255); }
    // Whether any pixel of the rectangle is not white.
    bool Marked(int x0, int y0, int x1, int y1) const {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (!White(x, y)) return true;
        return false;
    }

    std::unique_ptr<QImage> bitmap_;
    QImage* saved_ = nullptr;
};

TEST_F(GraphDrawingTest, WhiteDrawingWithAFrameOnItsOuterEdgeAndNothingOutside) {
    Sweep();
    Draw(0);
    for (int x : {0, 1, 300, W - 2, W - 1}) {
        EXPECT_TRUE(Black(x, 0)) << x;
        EXPECT_TRUE(Black(x, H - 1)) << x;
    }
    for (int y : {0, 1, 200, H - 2, H - 1}) {
        EXPECT_TRUE(Black(0, y)) << y;
        EXPECT_TRUE(Black(W - 1, y)) << y;
    }
    EXPECT_TRUE(White(1, 1));
    EXPECT_TRUE(White(W - 2, H - 2));
    EXPECT_EQ(At(W, 100), qRgb(255, 0, 0));
    EXPECT_EQ(At(100, H), qRgb(255, 0, 0));
}

TEST_F(GraphDrawingTest, AxesWithArrowHeads) {
    Sweep();
    Draw(0);
    for (int x : {50, 51, 300, W - 31}) EXPECT_TRUE(Black(x, H - 50)) << x;
    EXPECT_TRUE(White(49, H - 50));
    EXPECT_TRUE(Black(W - 32, H - 52));  // upper stroke of the right arrow head
    EXPECT_TRUE(Black(W - 32, H - 48));  // lower stroke
    for (int y : {H - 41, 200, 41}) EXPECT_TRUE(Black(60, y)) << y;
    EXPECT_TRUE(White(60, H - 39));
    EXPECT_TRUE(Black(58, 42));  // left stroke of the upper arrow head
    EXPECT_TRUE(Black(62, 42));  // right stroke
}

TEST_F(GraphDrawingTest, TicksAtTheDesignSize) {
    Sweep();
    const int yTicks[] = {330, 295, 260, 225, 190, 155, 120, 85, 50};
    const int mlrTicks[] = {70, 125, 181, 236, 292, 347, 403, 458, 514, 569};
    const int areaTicks[] = {117, 173, 230, 286, 343, 399, 456, 512, 569};

    Draw(3);
    for (int i = 1; i <= 9; ++i) {
        const int y = yTicks[i - 1];
        EXPECT_EQ(YTickRow(i, H), y);
        EXPECT_TRUE(Black(56, y) && Black(61, y)) << y;
        EXPECT_TRUE(White(56, y - 1) && White(56, y + 1)) << y;
    }
    for (int i = 0; i <= 9; ++i) {
        const int x = mlrTicks[i];
        EXPECT_EQ(XTickColumn(i, W), x);
        EXPECT_TRUE(Black(x, H - 47) && Black(x, H - 52)) << x;
        EXPECT_TRUE(White(x - 1, H - 47) && White(x + 1, H - 47)) << x;
    }
    EXPECT_EQ(XTickLabel(0), QStringLiteral("  0.35"));
    EXPECT_EQ(XTickLabel(9), QStringLiteral("  3.00"));

    Draw(8);
    for (int i = 1; i <= 9; ++i) {
        const int x = areaTicks[i - 1];
        EXPECT_EQ(XTickColumn(i, W), x);
        EXPECT_TRUE(Black(x, H - 47)) << x;
    }
    EXPECT_FALSE(Marked(70, H - 47, 70, H - 47));  // no tick at 0
    EXPECT_EQ(XTickLabel(1), QStringLiteral("  0.11"));
    EXPECT_EQ(XTickLabel(9), QStringLiteral("  1.00"));
}

TEST_F(GraphDrawingTest, PointColumnsAtTheDesignSize) {
    EXPECT_EQ(SeriesPointX(0, W), 70);
    EXPECT_EQ(SeriesPointX(49, W), 569);
    const int area[] = {65, 73, 85, 98, 111, 162, 264, 365, 467, 569};
    for (int k = 0; k < kAreaPoints; ++k) EXPECT_EQ(AreaPointX(k, W), area[k]) << k;
}

TEST_F(GraphDrawingTest, CurvesStartAtTheFirstPointWithGoodCrystals) {
    Sweep();
    Draw(3);  // yield: three curves, starting at points 0, 2 and 13
    EXPECT_GT(GraphYMax, 0);
    for (auto [s, i] : {std::pair{0, 0}, {1, 2}, {2, 13}, {2, 49}})
        EXPECT_TRUE(Black(SeriesPointX(i, W), SeriesPointY(s, i, H))) << s << " " << i;

    Draw(0);  // one curve, series 1, from point 2 (the top of the axis) on
    EXPECT_EQ(SeriesPointY(1, 2, H), 50);
    EXPECT_TRUE(Black(SeriesPointX(2, W), 50));
    EXPECT_FALSE(Marked(66, 41, SeriesPointX(2, W) - 1, H - 53));
    // Away from the line ends: a column between points 20 and 21 crosses the curve.
    const int x20 = SeriesPointX(20, W), x21 = SeriesPointX(21, W);
    const int y20 = SeriesPointY(1, 20, H), y21 = SeriesPointY(1, 21, H);
    ASSERT_GT(x21 - x20, 2);
    EXPECT_TRUE(Marked((x20 + x21) / 2, std::min(y20, y21), (x20 + x21) / 2, std::max(y20, y21)));
}

TEST_F(GraphDrawingTest, AreaCurveGoesThroughEveryPointWhateverItsFlag) {
    Sweep();
    for (auto& r : AreaSeries) r.GoodCrystals = false;
    Draw(9);
    double top = 0;
    for (const auto& r : AreaSeries) top = std::max(top, r.ProcCost);
    EXPECT_EQ(GraphYMax, top);
    for (int k = 0; k < kAreaPoints; ++k) EXPECT_TRUE(Black(AreaPointX(k, W), AreaPointY(k, H))) << k;
    EXPECT_EQ(AreaPointY(0, H), 50);  // the dearest processor, on the smallest crystal
}

TEST_F(GraphDrawingTest, NoGoodCrystalsInTheSeriesThatDefinesTheMaximum) {
    // A crystal so large that series 1 (D 1.0) has no good crystals while series 0 has.
    Sweep(7.5);
    Draw(0);
    EXPECT_EQ(GraphYMax, 0);
    EXPECT_EQ(YTickLabel(9, GraphDecimals(0)), QStringLiteral("     0"));
    EXPECT_EQ(YTickLabel(5, GraphDecimals(2)), QStringLiteral("0.000000"));
    EXPECT_FALSE(Marked(66, 41, W - 36, H - 53));

    Draw(3);
    EXPECT_GT(GraphYMax, 0);
    EXPECT_TRUE(Marked(66, 41, W - 36, H - 53));
}

TEST_F(GraphDrawingTest, TitleNamesTheSweptScheme) {
    SetCpuDefaults();
    WorkCpu.Technology = 4;
    WorkCpu.DeviceSize = 730;
    BuildProcessorSeries();
    EXPECT_EQ(GraphTitle(), QStringLiteral("GaAs 730"));
}

struct LabelCase {
    int32_t technology;
    double area;
    int32_t deviceSize;
    int32_t type;
    int w, h;
    QString widest;  // the top label
};

// The labels of the widest values: y labels end at least a narrow blank before
// their ticks and clear of the frame; x labels keep apart from each other.
TEST_F(GraphDrawingTest, AxisLabelsClearTheTicksAndEachOther) {
    const LabelCase cases[] = {
        {2, 0.5, 250, 0, W, H, QStringLiteral("2277893")},        // gate counts of 7 digits
        {2, 0.5, 250, 2, W, H, QStringLiteral("0.000073")},       // failure rates with six decimals
        {2, 1.0, 50, 8, 376, 236, QStringLiteral("127720.69")},   // the widest, at the smallest paint box
        {0, 1.0, 1000, 9, 650, 450, QStringLiteral("109379.70")}, // as on the graph page
        {4, 0.2, 50, 2, 650, 450, QStringLiteral("0.000075")},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.widest.toStdString());
        SetCpuDefaults();
        WorkCpu.Technology = c.technology;
        WorkCpu.DieArea = c.area;
        WorkCpu.DeviceSize = c.deviceSize;
        BuildProcessorSeries();
        Draw(c.type, c.w, c.h);
        EXPECT_EQ(YTickLabel(9, GraphDecimals(c.type)).trimmed().toStdString(), c.widest.toStdString());
        for (int i = 1; i <= 9; ++i) {
            const int y = YTickRow(i, c.h);
            EXPECT_TRUE(Black(55, y)) << i;  // the tick where it was
            EXPECT_FALSE(Marked(53, y - 8, 54, y + 6)) << i;
            EXPECT_FALSE(Marked(1, y - 8, 1, y + 6)) << i;
            EXPECT_TRUE(Marked(2, y - 8, 52, y + 6)) << i;
        }
        // Between two neighbouring x ticks a column free of ink parts their labels.
        const int first = IsAreaGraph(c.type) ? 1 : 0;
        for (int i = first; i < 9; ++i) {
            bool parted = false;
            for (int x = XTickColumn(i, c.w) + 1; x < XTickColumn(i + 1, c.w) && !parted; ++x)
                parted = !Marked(x, c.h - 40, x, c.h - 26);
            EXPECT_TRUE(parted) << i;
        }
    }
}

TEST_F(GraphDrawingTest, LargestPaintBoxFitsTheBitmap) {
    Sweep();
    Draw(7, 1576, 1136);
    EXPECT_TRUE(Black(1575, 1135));
    EXPECT_TRUE(Black(SeriesPointX(49, 1576), SeriesPointY(0, 49, 1136)));
    EXPECT_EQ(At(1576, 0), qRgb(255, 0, 0));
}

} // namespace
