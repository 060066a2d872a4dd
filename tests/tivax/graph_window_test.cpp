/*
 * Drives the graph window Form7, its table Form8 and the input window Form5 through the
 * application fixture. The checks cover the pixels of GraphBitmap and of the grabbed paint box,
 * window sizes, menu actions, the readouts under the mouse, and the table cells. Each Show of
 * Form7 builds a fresh sweep from the chosen scheme. Choosing a graph from the menu only sets
 * GraphType and redraws. The GraphType global is kept between showings, so the fixture resets it.
 */
#include "app_fixture.h"

#include "tivax/forms/graph_drawing.h"
#include "tivax/forms/graph_table.h"
#include "tivax/forms/graph_window.h"
#include "tivax/forms/loading.h"
#include "tivax/forms/processor_input.h"
#include "tivax/forms/quick_hint.h"
#include "tivax/model/format.h"
#include "tivax/model/graph_series.h"
#include "tivax/model/texts_file.h"
#include "platform/string_grid.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QPushButton>
#include <QRadioButton>

using namespace tivax;

namespace {

class GraphWindow : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        GraphType = 0;
    }
    void TearDown() override {
        AppTest::TearDown();
        GraphType = 0;
    }
    static QSize Box() { return Form7->PaintBox1->size(); }
    // At reads the off-screen bitmap; Screen grabs the widget. Comparing the two shows that the
    // bitmap reached the screen.
    static QRgb At(int x, int y) { return GraphBitmap->pixel(x, y); }
    // The paint box as it shows on screen.
    static QImage Screen() { return Form7->PaintBox1->grab().toImage(); }
    // The rectangle is inclusive on both ends; any pixel that is not pure white counts as ink.
    static bool InkIn(const QImage& image, QRect r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
        return false;
    }
};

TEST_F(GraphWindow, OpensOnTheDefaultSchemeAtTheDesignSize) {
    Form5->Show();
    Form7->Show();
    ProcessEvents();
    // Form5 stays disabled while the graph window is open.
    EXPECT_TRUE(Form5->IsDisabledByModality());
    EXPECT_EQ(Box(), QSize(609, 415));
    EXPECT_EQ(Lmin, 0.35000000000000225);
    // The bottom-right pixel of the 609×415 design size is black, as part of the frame drawn round
    // the graph area.
    EXPECT_EQ(At(608, 414), qRgb(0, 0, 0));
    EXPECT_EQ(Screen().pixel(608, 414), qRgb(0, 0, 0));
    EXPECT_TRUE(dialogs.Errors().isEmpty());

    // Triggering N15 hides Form7, which enables Form5 again.
    Form7->N15->trigger();
    EXPECT_FALSE(Form7->isVisible());
    EXPECT_FALSE(Form5->IsDisabledByModality());
}

TEST_F(GraphWindow, PaintBoxFollowsTheWindowWithinItsLimits) {
    Form7->Show();
    ProcessEvents();
    // Menu and margins keep a fixed size, so adding them to a box size gives the window size.
    const QSize frame = Form7->size() - Box();  // menu and margins
    // One size fits inside the limits, one is raised to the smallest box of 376×236, and one is
    // lowered to the largest of 1576×1136.
    for (auto [box, shown] : {std::pair{QSize(800, 600), QSize(800, 600)}, {QSize(100, 100), QSize(376, 236)},
                              {QSize(3000, 3000), QSize(1576, 1136)}}) {
        Form7->resize(box + frame);
        ProcessEvents();
        EXPECT_EQ(Box(), shown);
        // The box sits 8 pixels from the left, and its top is 8 pixels above the frame height.
        EXPECT_EQ(Form7->PaintBox1->pos(), QPoint(8, frame.height() - 8));
        // Drawn again at the new size.
        EXPECT_EQ(At(shown.width() - 1, shown.height() / 2), qRgb(0, 0, 0));
        EXPECT_EQ(At(shown.width() - 2, shown.height() / 2), qRgb(255, 255, 255));
    }
}

TEST_F(GraphWindow, ResizeBeforeTheFirstShowDrawsNothing) {
    // Red marks a bitmap that no drawing has touched.
    UseGraphBitmap()->fill(Qt::red);
    Form7->FormResize();
    // A resize before the window has been shown leaves the bitmap as it was.
    EXPECT_EQ(At(0, 0), qRgb(255, 0, 0));
    Form7->Show();
    EXPECT_EQ(At(0, 0), qRgb(0, 0, 0));
}

TEST_F(GraphWindow, MenuChoosesTheGraphWithoutANewSweep) {
    Form7->Show();
    for (int type = 0; type < kGraphTypeCount; ++type) {
        // A sentinel that only a rebuilt sweep would overwrite, so it shows whether the menu
        // choice swept again.
        MlrSeries[0][0].ChipCount = -1;  // a rebuilt sweep would overwrite it
        Form7->GraphItems[type]->trigger();
        EXPECT_EQ(GraphType, type);
        EXPECT_EQ(MlrSeries[0][0].ChipCount, -1);
    }
    EXPECT_EQ(Form7->GraphItems[9]->text(), QStringLiteral("Стоимость от площади кристалла"));
    // GraphType is kept when the window is opened again, and the sweep is rebuilt.
    Form7->Close();
    Form7->Show();
    EXPECT_EQ(GraphType, 9);
    EXPECT_NE(MlrSeries[0][0].ChipCount, -1);
}

TEST_F(GraphWindow, SchemesAtTheEndsOfTheSearchShowEveryGraphAndTheTable) {
    // These areas are the two ends of the size search: one keeps its smallest size, and at the
    // other the model overflows first.
    for (double area : {0.01, 0.15}) {
        SchemeRecs[0].DieArea = area;
        Form7->Show();
        for (QAction* item : Form7->GraphItems) item->trigger();
        Form7->N19->trigger();
        EXPECT_TRUE(Form8->isVisible());
        Form8->Close();
        Form7->Close();
        // Any error dialog from a sweep, a graph or the table fails the case.
        EXPECT_TRUE(dialogs.Errors().isEmpty()) << area << dialogs.Errors().join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(GraphWindow, AFailedSweepShowsTheEmptyGraphAreaUntilTheNextSweep) {
    Form7->Show();  // another scheme's graph in the bitmap
    Form7->Close();
    // This technology makes the sweep throw a RuntimeError, which the window reports in one error
    // dialog.
    SchemeRecs[0].Technology = 7;  // only a damaged work file gives this
    Form7->Show();
    ProcessEvents();
    EXPECT_EQ(dialogs.Errors().size(), 1);
    EXPECT_TRUE(Form7->isVisible());
    // Empty means black corners of the frame and no ink inside it.
    const auto empty = [] {
        const QImage shot = Screen();
        return shot.pixel(0, 0) == qRgb(0, 0, 0) && shot.pixel(shot.width() - 1, shot.height() - 1) == qRgb(0, 0, 0) &&
               !InkIn(shot, QRect(1, 1, shot.width() - 2, shot.height() - 2));
    };
    EXPECT_TRUE(empty());
    // Neither a resize, a menu redraw nor a mouse move draws anything until a sweep succeeds.
    Form7->resize(Form7->size() + QSize(40, 30));
    ProcessEvents();
    EXPECT_TRUE(empty());
    Form7->N5->trigger();
    Form7->PaintBox1MouseMove(300, 100);
    EXPECT_TRUE(Form7->ValueReadout().isEmpty());
    EXPECT_TRUE(empty());

    Form7->Close();
    SchemeRecs[0].Technology = 0;
    Form7->Show();
    // With a valid technology, the next Show sweeps again and draws.
    EXPECT_FALSE(empty());
}

TEST_F(GraphWindow, SweepsTheSchemeChosenInTheInputWindowAndNamesItsTechnology) {
    SchemeRecs[1].Technology = 2;
    SchemeRecs[1].DeviceSize = 400;
    LabStep = 0;
    Form5->Show();
    // The second radio button selects SchemeRecs[1], and Button1 opens the graph window on it.
    Form5->RadioButton2->setChecked(true);
    Form5->Button1->click();
    EXPECT_TRUE(Form7->isVisible());
    EXPECT_EQ(MlrSeries[0][0].Technology, 2);
    EXPECT_EQ(MlrSeries[0][0].DeviceSize, 400);
    // The title is built from the technology and device size of the sweep itself.
    EXPECT_EQ(GraphTitle(), QStringLiteral("КМОП 400"));
    Form7->Close();

    // Back on scheme 1, the technology box shows its technology; a sweep of scheme 2,
    // as a report page makes, still names scheme 2's own.
    Form5->RadioButton1->setChecked(true);
    // The combo box now shows scheme 1, yet the title still follows the WorkCpu of the last sweep.
    ASSERT_EQ(Form5->ComboBox1->currentText(), QStringLiteral("ЭСЛ"));
    WorkCpu = SchemeRecs[1];
    BuildProcessorSeries();
    EXPECT_EQ(GraphTitle(), QStringLiteral("КМОП 400"));
}

TEST_F(GraphWindow, ReadoutKeepsItsTextOutOfRangeAndIsClearedOnRedraw) {
    Form7->Show();
    const int h = Box().height();
    Form7->PaintBox1MouseMove(70, 50);  // tick 0, top of the axis
    // Tick 0 is the smallest size, and the top of the axis reads the graph's largest value.
    EXPECT_EQ(Form7->SizeReadout(), QStringLiteral("МЛР =  0.35    "));
    EXPECT_EQ(Form7->ValueReadout(), QStringLiteral("Ст.инт. = ") + FormatFixed(8, GraphYMax) + QStringLiteral(";    "));
    Form7->PaintBox1MouseMove(569, h - 50);
    EXPECT_EQ(Form7->SizeReadout(), QStringLiteral("МЛР =  3.00    "));
    EXPECT_EQ(Form7->ValueReadout(), QStringLiteral("Ст.инт. = 0.00000000;    "));
    // The readouts are drawn into a strip along the bottom-left of the box.
    EXPECT_TRUE(InkIn(Screen(), QRect(10, h - 15, 40, 10)));

    // Left of point 0 and below the axis: nothing new.
    Form7->PaintBox1MouseMove(20, h - 10);
    EXPECT_EQ(Form7->SizeReadout(), QStringLiteral("МЛР =  3.00    "));
    EXPECT_EQ(Form7->ValueReadout(), QStringLiteral("Ст.инт. = 0.00000000;    "));

    Form7->N12->trigger();  // a redraw wipes the readouts
    EXPECT_TRUE(Form7->SizeReadout().isEmpty());
    EXPECT_TRUE(Form7->ValueReadout().isEmpty());
    EXPECT_FALSE(InkIn(Screen(), QRect(10, h - 15, 40, 10)));

    Form7->PaintBox1MouseMove(60 + (Box().width() - 100) / 2, 50);
    // The readout now names the die area, so the graph shown after this redraw is one over the
    // area.
    EXPECT_EQ(Form7->SizeReadout(), QStringLiteral("Пл.Кр. =  0.50    "));
    EXPECT_TRUE(Form7->ValueReadout().startsWith(QStringLiteral("Вр.нар. = ")));
    // A resize redraws the graph, which clears the readouts.
    Form7->resize(Form7->size() + QSize(20, 20));
    ProcessEvents();
    EXPECT_TRUE(Form7->SizeReadout().isEmpty());
}

struct ReadoutCase {
    int32_t type;
    int boxWidth;
    // The widest values give the longest readout that still has to fit.
    bool widest;  // every quantity of the sweep a 16-digit value
};

// The readouts at the top of the axis, where the value is the graph's largest.
TEST_F(GraphWindow, ReadoutsStayWholeAndApartOnOneLine) {
    // The cases mix graph types with the smallest, design and largest box widths.
    const ReadoutCase cases[] = {{3, 609, false}, {0, 609, true}, {7, 376, true}, {2, 376, true},
                                 {8, 609, true},  {9, 376, true}, {9, 1576, true}};
    Form7->Show();
    ProcessEvents();
    const QSize frame = Form7->size() - Box();
    for (const ReadoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " width " << c.boxWidth);
        Form7->resize(QSize(c.boxWidth, 415) + frame);
        ProcessEvents();
        // Every point gets the same value, so the top of each axis reads 99999999.something.
        if (c.widest) {
            for (auto& series : MlrSeries)
                for (CpuRec& r : series) {
                    r.ChipGates = 99999999;
                    r.GateDelay = r.ChipFailRate = r.Yield = r.ChipCost = r.ClockMHz = r.ProcMTBF = r.ProcCost =
                        99999999.5;
                    r.GoodCrystals = true;
                }
            for (CpuRec& r : AreaSeries) r.ProcMTBF = r.ProcCost = 99999999.5;
        }
        Form7->SelectGraph(c.type);
        Form7->PaintBox1MouseMove(60 + (Box().width() - 100) / 2, 50);
        const QString value = Form7->ValueReadout().trimmed();
        const QString size = Form7->SizeReadout().trimmed();
        ASSERT_FALSE(value.isEmpty());
        ASSERT_FALSE(size.isEmpty());
        if (c.widest) {
            EXPECT_TRUE(value.contains(QStringLiteral("= 99999999."))) << value.toStdString();
        }

        const TForm7::ReadoutPlace place = Form7->ReadoutPlacement();
        const QFontMetrics m(place.font, Form7->PaintBox1);
        EXPECT_EQ(place.font.family(), Form7->font().family());
        const int valueEnd = place.valueX + m.horizontalAdvance(value);
        // The size readout starts at x 170 unless a long value readout pushes it to the right.
        EXPECT_GE(place.sizeX, 170);
        if (!c.widest) {
            EXPECT_EQ(place.sizeX, 170);
        }
        // At least 3 pixels separate the end of the value from the size readout.
        EXPECT_GE(place.sizeX, valueEnd + 3);
        // The size readout ends inside the box, clear of the 1-pixel border.
        EXPECT_LE(place.sizeX + m.horizontalAdvance(size), Box().width() - 2);
        // Both readouts lie in the bottom 15 pixels, above the bottom border.
        EXPECT_GE(place.top, Box().height() - 15);
        EXPECT_LE(place.top + m.height(), Box().height() - 1);

        // On screen: blank between the two, and the size readout's first letter drawn.
        const QImage shot = Screen();
        EXPECT_FALSE(InkIn(shot, QRect(valueEnd + 1, place.top, place.sizeX - valueEnd - 1, m.height())));
        EXPECT_TRUE(InkIn(shot, QRect(place.sizeX, place.top, m.horizontalAdvance(size.left(1)), m.height())));
    }
}

class GraphTable : public GraphWindow {
protected:
    // Cell takes the column first and then the row.
    static QString Cell(int c, int r) { return Form8->StringGrid1->Cell(c, r); }
};

TEST_F(GraphTable, ShowsTheSamplesOfTheSweep) {
    Form7->Show();
    Form7->N19->trigger();
    // The table is modal over the graph window.
    EXPECT_TRUE(Form7->IsDisabledByModality());
    EXPECT_EQ(Form8->StringGrid1->RowCount(), 45);
    EXPECT_EQ(Form8->StringGrid1->ColCount(), 13);

    const int samples[] = {0, 5, 11, 16, 22, 27, 33, 38, 44, 49};
    // The indices match j·49/9 rounded to the nearest whole number; for example, j = 2 gives
    // 10.89, which rounds to 11.
    for (int j = 0; j < 10; ++j) EXPECT_EQ(SamplePoint(j), samples[j]);
    // Rows 1–10 hold series 0, 12–21 series 1 and 23–32 series 2. Rows 35–44 hold the area points,
    // and rows 11, 22, 33 and 34 separate the blocks.
    EXPECT_EQ(Cell(1, 1), QStringLiteral("  0.35"));
    EXPECT_EQ(Cell(1, 10), QStringLiteral("  3.00"));
    EXPECT_EQ(Cell(1, 32), QStringLiteral("  3.00"));
    EXPECT_EQ(Cell(0, 12), QStringLiteral("  1.00"));
    EXPECT_EQ(Cell(2, 1), QString::number(MlrSeries[0][0].ChipGates));
    // Row 5 is sample 4, which is point 22.
    EXPECT_EQ(Cell(3, 5), FormatFixed(6, MlrSeries[0][22].GateDelay));

    // Series 1 has no good crystals at point 0 and series 2 none up to point 12.
    EXPECT_EQ(Cell(4, 12), QStringLiteral("НЕТ"));
    EXPECT_EQ(Cell(11, 12), FormatFixed(2, MlrSeries[1][0].ProcCost));
    EXPECT_EQ(Cell(4, 13), FormatFixed(6, MlrSeries[1][5].Yield));
    // Row 25 is sample 2, point 11, which lies before series 2's first good point 13; row 26 is
    // point 16.
    EXPECT_EQ(Cell(4, 25), QStringLiteral("НЕТ"));
    EXPECT_EQ(Cell(4, 26), FormatFixed(6, MlrSeries[2][16].Yield));

    const CpuRec& p = MlrSeries[2][33];
    // The ratio is computed in long double before it is rounded to double. Row 29 is series 2's
    // sample 6, which is point 33.
    EXPECT_EQ(Cell(12, 29), FormatFixed(6, static_cast<double>(static_cast<long double>(p.ClockMHz) / p.ProcCost)));
    EXPECT_EQ(Cell(12, 34), QStringLiteral("Пл.кр."));
    // In the area block, column 12 holds the die area and columns 0 and 1 hold the fixed D 0.5 and
    // size 1.5.
    EXPECT_EQ(Cell(12, 35), QStringLiteral(" 0.010"));
    EXPECT_EQ(Cell(12, 44), QStringLiteral(" 1.000"));
    for (int r = 35; r <= 44; ++r) {
        EXPECT_EQ(Cell(0, r), QStringLiteral("  0.50"));
        EXPECT_EQ(Cell(1, r), QStringLiteral("  1.50"));
    }
    for (int c = 0; c < 13; ++c) {
        EXPECT_EQ(Cell(c, 0), QStringLiteral("п") + QString::number(c + 1));
        for (int r : {11, 22, 33}) EXPECT_TRUE(Cell(c, r).isEmpty()) << c << " " << r;
        if (c < 12) {
            EXPECT_TRUE(Cell(c, 34).isEmpty()) << c;
        }
    }
    LabTexts[10] = QStringLiteral("Подсказка к таблице");
    // The hint button shows LabTexts[10] in Form15.
    Form8->SpeedButton1->click();
    EXPECT_EQ(Form15->Memo1()->toPlainText(), QStringLiteral("Подсказка к таблице"));
    LabTexts = {};

    Form8->Button1->click();
    EXPECT_FALSE(Form8->isVisible());
    EXPECT_FALSE(Form7->IsDisabledByModality());
}

TEST_F(GraphTable, SecondOpeningRewritesTheCellsForTheNewSweep) {
    Form7->Show();
    Form7->N19Click();
    Form8->Close();
    Form7->Close();
    // Area 0.01 moves Lmin down to 0.05, and series 1 now has good crystals at point 0.
    SchemeRecs[0].DieArea = 0.01;
    Form7->Show();
    Form7->N19Click();
    EXPECT_EQ(Cell(1, 1), FormatFixed(2, Lmin));
    EXPECT_EQ(Cell(1, 1), QStringLiteral("  0.05"));
    EXPECT_EQ(Cell(4, 12), FormatFixed(6, MlrSeries[1][0].Yield));
    // Separator cells stay blank after a second fill of the table.
    EXPECT_TRUE(Cell(0, 11).isEmpty());
    EXPECT_TRUE(Cell(5, 34).isEmpty());
}

} // namespace
