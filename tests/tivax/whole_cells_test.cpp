// Every figure of the result grids shows whole, with the values at the ends of
// the windows' ranges and the lab-1 variant tasks.
#include "app_fixture.h"

#include "tivax/forms/computer_input.h"
#include "tivax/forms/computer_results.h"
#include "tivax/forms/firm_all_sets.h"
#include "tivax/forms/firm_chosen_set.h"
#include "tivax/forms/firm_input.h"
#include "tivax/forms/graph_table.h"
#include "tivax/forms/graph_window.h"
#include "tivax/forms/lab2_common.h"
#include "tivax/forms/memory_input.h"
#include "tivax/forms/memory_results.h"
#include "tivax/forms/processor_input.h"
#include "tivax/model/memory.h"
#include "tivax/model/processor.h"
#include "tivax/model/task.h"
#include "platform/string_grid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>

using namespace tivax;

namespace {

// Checks every text of a grid against the room its cell gives it as the grid
// draws it: the column less the grid line and the style's text margins; the
// header row's texts against the header's margins. Columns that pass the
// grid's width are reached with its horizontal scroll bar.
void ExpectWholeCells(const QTableWidget* grid) {
    const QFontMetrics m(grid->font());
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    const int headerMargin = grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid);
    for (int c = 0; c < grid->columnCount(); ++c) {
        const int room = grid->columnWidth(c) - (grid->showGrid() ? 1 : 0) - 2 * margin;
        for (int r = 0; r < grid->rowCount(); ++r) {
            if (const QTableWidgetItem* item = grid->item(r, c)) {
                EXPECT_LE(m.horizontalAdvance(item->text()), room)
                    << "column " << c << " row " << r << ": " << item->text().toStdString();
            }
        }
        const QTableWidgetItem* head = grid->horizontalHeaderItem(c);
        if (head && !grid->horizontalHeader()->isHidden()) {
            EXPECT_LE(QFontMetrics(grid->horizontalHeader()->font()).horizontalAdvance(head->text()),
                      grid->columnWidth(c) - 2 * headerMargin)
                << "heading " << c;
        }
    }
    if (grid->horizontalHeader()->length() > grid->viewport()->width()) {
        EXPECT_NE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_GT(grid->horizontalScrollBar()->maximum(), 0);
    }
    EXPECT_TRUE(grid->parentWidget()->rect().contains(grid->geometry()));
}

bool Holds(const QTableWidget* grid, const QString& text) {
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            if (const QTableWidgetItem* item = grid->item(r, c); item && item->text().trimmed() == text) return true;
    return false;
}

class WholeCells : public AppTest {};

struct GraphTableCase {
    int32_t technology;
    double area;
    int32_t deviceSize;
    QStringList figures;  // texts the table must hold, whole
};

TEST_F(WholeCells, GraphTableOfTheLabOneSchemes) {
    const GraphTableCase cases[] = {
        {2, 0.5, 250, {QStringLiteral("5625000")}},                // variant 1, scheme 2: rows 1, 12, 23
        {4, 1.0, 250, {QStringLiteral("14563377.67")}},            // GaAs at 1 cm2
        {4, 0.2, 150, {QStringLiteral("36510069.10")}},            // variant 6, scheme 1
        {0, 0.01, 1000, {QStringLiteral("11629")}},                // ЭСЛ at the smallest area
    };
    for (const GraphTableCase& c : cases) {
        SCOPED_TRACE(c.figures.join(QLatin1Char(' ')).toStdString());
        LabStep = 0;
        SchemeRecs[1] = SchemeRecs[0];
        SchemeRecs[1].Technology = c.technology;
        SchemeRecs[1].DieArea = c.area;
        SchemeRecs[1].DeviceSize = c.deviceSize;
        Form5->Show();
        Form5->RadioButton2->setChecked(true);
        Form5->Button1->click();
        Form7->N19->trigger();
        ASSERT_TRUE(Form8->isVisible());
        const platform::StringGrid* grid = Form8->StringGrid1;
        for (const QString& figure : c.figures) EXPECT_TRUE(Holds(grid, figure)) << figure.toStdString();
        if (c.technology == 2) {
            for (int row : {1, 12, 23}) EXPECT_EQ(grid->Cell(2, row), QStringLiteral("5625000"));
        }
        ExpectWholeCells(grid);
        Form8->Close();
        Form7->Close();
        Form5->Close();
    }
    EXPECT_TRUE(dialogs.Errors().isEmpty());
}

TEST_F(WholeCells, MemoryAtTheEndsOfItsRanges) {
    Lab2Cpu.DefectCoef = 5.0;
    MemRec.MemWords = 10000;
    MemRec.WordBits = 80;
    MemRec.AccessNs = 500;
    LabStep = 4;
    Form11->Show();
    Form11->Button2->click();
    ASSERT_TRUE(Form12->isVisible());
    EXPECT_EQ(Cell(Form12->StringGrid1, 1, 2), QStringLiteral("7149970"));
    EXPECT_EQ(Cell(Form12->StringGrid1, 4, 2), QStringLiteral("452846110"));
    ExpectWholeCells(Form12->StringGrid1);
    EXPECT_LE(Form12->StringGrid1->geometry().bottom(), Form12->Button1->geometry().top());
}

TEST_F(WholeCells, ComputerWithTheLargestMemory) {
    CalcTask();
    CalcProcessor();
    Lab2Cpu = WorkCpu;
    // The dearest memory: the largest size and word of 64-Mbit chips at the highest defect coefficient.
    Lab2Cpu.DefectCoef = 5.0;
    MemRec = {10000, 80, 500, 3, 0, 0, 0};
    CalcMemory();
    LabStep = 5;
    Form13->Show();
    Form13->Button2->click();
    ASSERT_TRUE(Form14->isVisible());
    EXPECT_EQ(Cell(Form14->StringGrid1, 5, 12), QStringLiteral("452848049"));
    EXPECT_EQ(Cell(Form14->StringGrid1, 6, 9), QStringLiteral("489319720"));
    ExpectWholeCells(Form14->StringGrid1);
    EXPECT_LE(Form14->StringGrid1->geometry().bottom(), Form14->Button1->geometry().top());
}

TEST_F(WholeCells, FirmWindowsAllDayLong) {
    FirmRec.HoursPerDay = 24;
    LabStep = 6;
    Form16->Show();
    Form16->Button3->click();
    ASSERT_TRUE(Form17->isVisible());
    EXPECT_TRUE(Holds(Form17->StringGrid1, QStringLiteral("-2101280")));
    ExpectWholeCells(Form17->StringGrid1);

    Form16->Button2->click();
    ASSERT_TRUE(Form18->isVisible());
    EXPECT_EQ(Form18->TotalLabels[4]->text(), QStringLiteral("-2101280"));
    for (const QLabel* label : Form18->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->pixmap().isNull()) continue;
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->contentsRect().width())
            << label->text().toStdString();
    }
}

} // namespace
