/*
 * Checks the printed graph page built from the two processor schemes, and the report list's
 * preview and print paths for graph lines. Tests render pages through RenderGraphPage or the
 * list's buttons. They compare the captured pictures and captions with what the graph routines
 * draw on their own, and inspect the globals each render leaves behind: GraphType, WorkCpu and the
 * series. The recording printer collects previews and jobs, and can report no printer or refuse
 * jobs after a set count.
 */
#include "app_fixture.h"

#include "tivax/forms/graph_drawing.h"
#include "tivax/forms/graph_page.h"
#include "tivax/forms/loading.h"
#include "tivax/forms/report_list.h"
#include "tivax/forms/title_page.h"
#include "tivax/model/graph_series.h"
#include "support/recording_printer.h"

#include <QListWidget>
#include <QPushButton>

using namespace tivax;

namespace {

const QString kNoPrinter = QStringLiteral("Принтер не найден. Печать невозможна.");

class ReportGraphPageTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Scheme 1 keeps the new work's processor (ЭСЛ, 250); scheme 2 differs.
        SchemeRecs[1].Technology = 2;
        SchemeRecs[1].DeviceSize = 500;
        // Step 0 done adds the Lab 1 table and graph lines, so report codes 1 to 12 sit at rows 0
        // to 11 and LineOfCode(c) is c - 1.
        StepDone[0] = 1;
        // GraphType starts at 0, so any later value shows that a render happened.
        GraphType = 0;
    }

    // The picture the graph routines draw for a scheme on their own.
    static QImage DrawnAlone(const CpuRec& scheme) {
        // Overwrites the globals WorkCpu, the series and GraphBitmap, so a call changes what
        // GraphTitle() returns next; the first test relies on that order.
        WorkCpu = scheme;
        BuildProcessorSeries();
        DrawProcessorGraph(650, 450);
        // Copies only the 650 by 450 area that the page images are compared with.
        return GraphBitmap->copy(0, 0, 650, 450);
    }
    // Returns the list row that holds a report code, or -1 when no row has it.
    static int LineOfCode(int32_t code) {
        for (int n = 0; n < kReportCodeCount; ++n)
            if (ReportCodes[n] == code) return n;
        return -1;
    }
    static void Check(int32_t code) {
        // Ticks the row the way a user would, which is what printing reads.
        Form20->CheckListBox1->item(LineOfCode(code))->setCheckState(Qt::Checked);
    }

    testing_support::RecordingPrinter printer;
};

TEST_F(ReportGraphPageTest, DrawsBothSchemesEachUnderItsOwnTitle) {
    // Graph type 3 is drawn for both schemes; the pictures must differ because SetUp gave scheme 2
    // another technology and size.
    RenderGraphPage(3);
    const QImage first = Form22->QRImage1->Picture;
    const QImage second = Form22->QRImage2->Picture;
    EXPECT_EQ(first.size(), QSize(650, 450));
    EXPECT_EQ(second.size(), QSize(650, 450));
    EXPECT_NE(first, second);

    EXPECT_EQ(first, DrawnAlone(SchemeRecs[0]));
    // GraphTitle follows the WorkCpu just set by DrawnAlone, so each title check must come right
    // after its own drawing.
    EXPECT_EQ(GraphTitle(), QStringLiteral("ЭСЛ 250"));
    EXPECT_EQ(second, DrawnAlone(SchemeRecs[1]));
    EXPECT_EQ(GraphTitle(), QStringLiteral("КМОП 500"));
}

TEST_F(ReportGraphPageTest, LeavesTheGraphTypeAndSchemeTwosSweep) {
    // Nothing is restored after a page render: the globals keep the requested graph type and
    // scheme two, the last scheme drawn, with its series.
    RenderGraphPage(7);
    EXPECT_EQ(GraphType, 7);
    EXPECT_EQ(WorkCpu.Technology, 2);
    EXPECT_EQ(WorkCpu.DeviceSize, 500);
    EXPECT_EQ(WorkCpu.DefectCoef, 0.5);
    EXPECT_EQ(WorkCpu.MinFeature, 1.5);
    EXPECT_EQ(WorkCpu.DieArea, 1.0);
    EXPECT_EQ(MlrSeries[2][49].Technology, 2);
    EXPECT_EQ(AreaSeries[0].DeviceSize, 500);
    EXPECT_EQ(AreaSeries[9].ProcCost, WorkCpu.ProcCost);
}

TEST_F(ReportGraphPageTest, BandTitleNamesTheGraphOnThePage) {
    const QStringList titles = {
        QStringLiteral("Зависимость степени интеграции от МЛР"),
        QStringLiteral("Зависимость задержки на ЛЭ от МЛР"),
        QStringLiteral("Зависимость интенсивности отказов от МЛР"),
        QStringLiteral("Зависимость выхода годных кристаллов от МЛР"),
        QStringLiteral("Зависимость стоимости БИС от МЛР"),
        QStringLiteral("Зависимость частоты от МЛР"),
        QStringLiteral("Зависимость времени наработки от МЛР"),
        QStringLiteral("Зависимость стоимости процессора от МЛР"),
        QStringLiteral("Зависимость времени наработки от площади кристалла"),
        QStringLiteral("Зависимость стоимости процессора от площади кристалла"),
    };
    Form20->Show();
    // Code 3 + k is the line for graph type k, so the loop previews types 0 upward in the order of
    // titles; Button3 previews the one selected line, adding one preview per pass.
    for (int k = 0; k < kGraphTypeCount; ++k) {
        Form20->CheckListBox1->clearSelection();
        Form20->CheckListBox1->item(LineOfCode(3 + k))->setSelected(true);
        Form20->Button3->click();
        ASSERT_EQ(printer.previews.size(), static_cast<size_t>(k + 1));
        EXPECT_EQ(printer.previews.back().captions, QStringList{titles[k]}) << k;
        EXPECT_EQ(GraphType, k);
    }
}

TEST_F(ReportGraphPageTest, PrintsTheCheckedLinesInListOrderAsSeparateJobs) {
    Form20->Show();
    // Lines are checked out of order, plus code 2, the table line. Jobs come out in list order:
    // title page (code 1), graph type 2 (code 5), then graph type 9 (code 12), which is also the
    // final GraphType.
    Check(12);
    Check(1);
    Check(5);
    Check(2);  // no page
    // The selected line is not checked and must not be printed, since printing follows checks
    // only.
    Form20->CheckListBox1->item(LineOfCode(8))->setSelected(true);
    Form20->Button2->click();
    ASSERT_EQ(printer.jobs.size(), 3u);
    EXPECT_TRUE(printer.jobs[0].captions.contains(QStringLiteral("Технический университет")));
    EXPECT_EQ(printer.jobs[1].captions, QStringList{QStringLiteral("Зависимость интенсивности отказов от МЛР")});
    EXPECT_EQ(printer.jobs[1].title, QStringLiteral("Зависимость интенсивности отказов от МЛР"));
    EXPECT_EQ(printer.jobs[2].captions,
              QStringList{QStringLiteral("Зависимость стоимости процессора от площади кристалла")});
    EXPECT_NE(printer.jobs[1].image, printer.jobs[2].image);
    EXPECT_EQ(GraphType, 9);
    EXPECT_TRUE(printer.previews.empty());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ReportGraphPageTest, NoPrinterLeavesTheGraphStateAsItWas) {
    // The missing printer is found before any page is rendered, so GraphType, Lmin and the page
    // picture keep their earlier values.
    printer.hasPrinter = false;
    GraphType = 4;
    Form20->Show();
    Check(6);
    Check(9);
    Form20->Button2->click();
    EXPECT_EQ(dialogs.Messages(), QStringList{kNoPrinter});
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_EQ(GraphType, 4);
    EXPECT_EQ(Lmin, 0.0);
    EXPECT_TRUE(Form22->QRImage1->Picture.isNull());
}

TEST_F(ReportGraphPageTest, AJobThatCannotStartEndsThePressAtOnce) {
    // The first job (title page, code 1) is accepted and the second (code 5, graph type 2)
    // refused; a GraphType of 2 shows that line was rendered before its job was refused.
    printer.jobsBeforeFailure = 1;
    Form20->Show();
    Check(1);
    Check(5);
    Check(10);
    Form20->Button2->click();
    EXPECT_EQ(dialogs.Messages(), QStringList{kNoPrinter});
    EXPECT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.refusedJobs, 1);
    EXPECT_EQ(GraphType, 2);  // the line after the refused job was not rendered
}

} // namespace
