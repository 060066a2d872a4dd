/*
 * Drives the computer window (Form13) and its results window (Form14) through the program's real
 * forms. The starting state has the task, the lab-2 processor and the memory computed with their
 * defaults. The tests cover how opening shows and clamps the stored PcRec, how the two check boxes
 * enable the storage controls and write PcRec, the results grid of twelve standard caches beside
 * the chosen one, and what a failed calculation leaves behind. Lab2Cpu is a copy taken after
 * CalcProcessor, so a later change to WorkCpu needs CalcProcessor and the copy again, as the last
 * test does.
 */
#include "app_fixture.h"

#include "tivax/forms/computer_input.h"
#include "tivax/forms/computer_results.h"
#include "tivax/forms/guide.h"
#include "tivax/forms/lab2_common.h"
#include "tivax/forms/main_window.h"
#include "tivax/model/memory.h"
#include "tivax/model/processor.h"
#include "tivax/model/task.h"
#include "platform/spin_edit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

using namespace tivax;

namespace {

class ComputerWindowTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The task, the lab-2 processor and the memory with their defaults.
        CalcTask();
        CalcProcessor();
        // Lab 2 reads the processor from Lab2Cpu, not from WorkCpu.
        Lab2Cpu = WorkCpu;
        CalcMemory();
        // The steps before the computer count as done, and the computer step at index 5 starts
        // undone so a test can see Calculate set it.
        StepDone = {0, 0, 1, 1, 1, 0, 0};
        LabStep = 5;
    }

    static QStringList Row(int row) {
        QStringList cells;
        // Trimmed, so that the padding of formatted figures does not enter the comparison.
        for (int c = 0; c < 7; ++c) cells << Cell(Form14->StringGrid1, c, row).trimmed();
        return cells;
    }
    static QStringList Values() {
        QStringList v;
        // The seven result labels, in the order of the grid's columns, so a list can be compared
        // directly with a grid row.
        for (QLabel* l : {Form14->Label7, Form14->Label8, Form14->Label9, Form14->Label10, Form14->Label11,
                          Form14->Label12, Form14->Label13})
            v << l->text().trimmed();
        return v;
    }
    static QList<bool> Enabled() {
        QList<bool> e;
        TForm13* f = Form13;
        // The first five controls follow CheckBox1 and the last three follow CheckBox2, as the
        // check box test shows.
        for (QWidget* w : {static_cast<QWidget*>(f->RxSpinEdit3), static_cast<QWidget*>(f->RxSpinEdit4),
                           static_cast<QWidget*>(f->Label10), static_cast<QWidget*>(f->SpeedButton4),
                           static_cast<QWidget*>(f->CheckBox2), static_cast<QWidget*>(f->RxSpinEdit5),
                           static_cast<QWidget*>(f->Label12), static_cast<QWidget*>(f->SpeedButton5)})
            e << w->isEnabled();
        return e;
    }
};

TEST_F(ComputerWindowTest, OpeningShowsTheStoredInputsAndChangesNone) {
    Form13->Show();
    // 3, 105 and 32 match the processor cycle in ns, the memory cycle and the megabytes that the
    // model test gets from the same defaults.
    EXPECT_EQ(Form13->Label4->text(), QStringLiteral("3"));
    EXPECT_EQ(Form13->Label7->text(), QStringLiteral("105"));
    EXPECT_EQ(Form13->Label8->text(), QStringLiteral("32"));
    Form13->CheckBox1->click();
    Form13->CheckBox2->click();
    // The boxes are toggled and the window closed first, so the second Show has to reread PcRec
    // rather than keep what the window last showed.
    Form13->Button1->click();
    EXPECT_FALSE(Form2->isVisible());  // the computer window opens no guide

    // As from a work file: the storage off, its values other than shown,
    // the accesses marked known all the same.
    PcRec.CacheKB = 64;
    PcRec.CacheNs = 30;
    PcRec.UsesExtStorage = false;
    PcRec.ExtAccessMs = 25;
    PcRec.ExtSizeMB = 1000;
    PcRec.AccessesKnown = true;
    PcRec.GivenAccesses = 7;
    // All of these values lie inside the edits' ranges, so Show must leave PcRec exactly as it is,
    // the known-accesses flag included, even though CheckBox2 is shown unchecked.
    const PcRecord stored = PcRec;
    Form13->Show();
    EXPECT_EQ(PcRec, stored);
    EXPECT_FALSE(Form13->CheckBox1->isChecked());
    EXPECT_FALSE(Form13->CheckBox2->isChecked());
    const platform::SpinEdit* edits[] = {Form13->RxSpinEdit1, Form13->RxSpinEdit2, Form13->RxSpinEdit3,
                                         Form13->RxSpinEdit4, Form13->RxSpinEdit5};
    const char* shown[] = {"64", "30", "25", "1000", "7"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(edits[i]->Text(), QString::fromLatin1(shown[i])) << i;
    // With storage off, all eight controls are disabled, whatever AccessesKnown holds.
    EXPECT_EQ(Enabled(), QList<bool>(8, false));
}

TEST_F(ComputerWindowTest, AStoredValueOutsideARangeTakesTheNearestBound) {
    EXPECT_EQ(Form13->RxSpinEdit3->MinValue(), 1);
    EXPECT_EQ(Form13->RxSpinEdit3->MaxValue(), 2147483647);
    EXPECT_EQ(Form13->RxSpinEdit4->MinValue(), 1);
    EXPECT_EQ(Form13->RxSpinEdit4->MaxValue(), 2147483647);
    PcRec.CacheKB = 9000;
    PcRec.CacheNs = -4;
    PcRec.ExtAccessMs = 0;
    PcRec.ExtSizeMB = -500;
    PcRec.GivenAccesses = 51;
    // Show clamps each value and writes it back into PcRec: 9000 becomes 8192, -4 becomes 0, 0 and
    // -500 become 1, and 51 becomes 50.
    Form13->Show();
    EXPECT_EQ(PcRec.CacheKB, 8192);
    EXPECT_EQ(PcRec.CacheNs, 0);
    EXPECT_EQ(PcRec.ExtAccessMs, 1);
    EXPECT_EQ(PcRec.ExtSizeMB, 1);
    EXPECT_EQ(PcRec.GivenAccesses, 50);
    EXPECT_EQ(Form13->RxSpinEdit4->Text(), QStringLiteral("1"));
}

TEST_F(ComputerWindowTest, CheckBoxesEnableTheStorageControlsAndKeepTheirValues) {
    Form13->Show();
    EXPECT_EQ(Enabled(), QList<bool>(8, false));
    Form13->CheckBox1->click();
    EXPECT_EQ(Enabled(), (QList<bool>{true, true, true, true, true, false, false, false}));
    EXPECT_TRUE(PcRec.UsesExtStorage);
    Form13->CheckBox2->click();
    EXPECT_EQ(Enabled(), QList<bool>(8, true));
    EXPECT_TRUE(PcRec.AccessesKnown);
    Form13->RxSpinEdit3->SetValue(35);
    Form13->RxSpinEdit5->SetValue(9);
    EXPECT_EQ(PcRec.ExtAccessMs, 35);
    EXPECT_EQ(PcRec.GivenAccesses, 9);

    // Unchecking storage also unchecks CheckBox2 and clears both flags, while the edits' values
    // stay in PcRec and show again once storage is rechecked.
    Form13->CheckBox1->click();
    EXPECT_FALSE(Form13->CheckBox2->isChecked());
    EXPECT_EQ(Enabled(), QList<bool>(8, false));
    EXPECT_FALSE(PcRec.UsesExtStorage);
    EXPECT_FALSE(PcRec.AccessesKnown);
    EXPECT_EQ(PcRec.ExtAccessMs, 35);

    Form13->CheckBox1->click();
    EXPECT_EQ(Form13->RxSpinEdit3->Text(), QStringLiteral("35"));
    EXPECT_EQ(Form13->RxSpinEdit5->Text(), QStringLiteral("9"));
    EXPECT_EQ(PcRec.ExtAccessMs, 35);
    EXPECT_EQ(PcRec.GivenAccesses, 9);
}

TEST_F(ComputerWindowTest, ResultsShowTheChosenCacheAndTwelveStandardOnes) {
    // Before any calculation every result label reads 0.
    EXPECT_EQ(Values(), QStringList(7, QStringLiteral("0")));
    Form1->Show();
    Form13->Show();
    // Calculate marks the work modified, opens the results centred on the main window to within 2
    // pixels, and keeps Form13 disabled while the results are open.
    Form13->Button2->click();
    EXPECT_TRUE(WorkModified);
    EXPECT_TRUE(Form14->isVisible());
    EXPECT_FALSE(Form13->isEnabled());
    EXPECT_LE((Form14->frameGeometry().center() - Form1->frameGeometry().center()).manhattanLength(), 2);
    EXPECT_EQ(Row(0), (QStringList{QStringLiteral("Кэш-память"), QStringLiteral("Вр.выборки"),
                                   QStringLiteral("Обр. к ВЗУ"), QStringLiteral("Длит.задан."),
                                   QStringLiteral("Произв.комп."), QStringLiteral("Ст.комп."),
                                   QStringLiteral("Ст.вычисл.")}));
    // Four cache sizes for each of three access times; the row for 16 at 20 equals the chosen
    // default, the same figures the model test gets without storage.
    const char* rows[12][7] = {
        {"4", "10", "0", "8.53", "5.90", "3723", "631"},   {"8", "10", "0", "7.33", "6.86", "3736", "545"},
        {"16", "10", "0", "6.14", "8.19", "3761", "459"},  {"32", "10", "0", "5.01", "10.04", "3811", "380"},
        {"4", "20", "0", "9.35", "5.38", "3723", "692"},   {"8", "20", "0", "8.28", "6.07", "3736", "615"},
        {"16", "20", "0", "7.21", "6.97", "3761", "540"},  {"32", "20", "0", "6.20", "8.11", "3811", "470"},
        {"4", "30", "0", "10.18", "4.94", "3723", "753"},  {"8", "30", "0", "9.23", "5.45", "3736", "686"},
        {"16", "30", "0", "8.29", "6.07", "3761", "620"},  {"32", "30", "0", "7.40", "6.80", "3811", "561"},
    };
    for (int r = 0; r < 12; ++r) {
        QStringList expected;
        for (const char* cell : rows[r]) expected << QString::fromLatin1(cell);
        EXPECT_EQ(Row(r + 1), expected) << "row " << r + 1;
    }
    EXPECT_EQ(Values(), (QStringList{"16", "20", "0", "7.21", "6.97", "3761", "540"}));
    EXPECT_EQ(PcRec.CacheKB, 16);
    EXPECT_EQ(PcRec.CacheNs, 20);
    EXPECT_EQ(StepDone[5], 1);
    // Closing the results enables the input window again.
    Form14->Button1->click();
    EXPECT_TRUE(Form13->isEnabled());
}

TEST_F(ComputerWindowTest, AFailedCalculationKeepsTheCacheAndTheDoneFlag) {
    // A task that could not be evaluated has no cycles, so no MIPS.
    TaskRec.ComplexityText = QStringLiteral("n*");
    CalcTask();
    // Only boxes shown from here on are counted.
    dialogs.Clear();
    Form13->Show();
    Form13->RxSpinEdit1->SetValue(64);
    // The error is reported and the results window still opens, but its labels stay at zero, the
    // chosen 64 KB cache is kept and the step stays undone.
    Form13->Button2->click();
    EXPECT_EQ(dialogs.Errors().size(), 1);
    EXPECT_TRUE(Form14->isVisible());
    EXPECT_EQ(PcRec.CacheKB, 64);
    EXPECT_EQ(PcRec.CacheNs, 20);
    EXPECT_EQ(Values(), QStringList(7, QStringLiteral("0")));
    EXPECT_EQ(StepDone[5], 0);

    Form14->Close();
    TaskRec.ComplexityText = QStringLiteral("10*n");
    CalcTask();
    // Once the task is valid, the same window calculates again, marks the step done and shows the
    // 64 KB cache.
    Form13->Button2->click();
    EXPECT_EQ(StepDone[5], 1);
    EXPECT_EQ(Values()[0], QStringLiteral("64"));
    Form14->Close();

    // The extreme lab-2 processor: its cost no longer fits in 32 bits.
    WorkCpu.Technology = 4;  // GaAs
    WorkCpu.DefectCoef = 5;
    WorkCpu.MinFeature = 0.1;
    WorkCpu.DeviceSize = 250;
    CalcProcessor();
    Lab2Cpu = WorkCpu;
    CalcMemory();
    const QStringList before = Values();
    // The second error leaves the earlier figures on screen and does not undo the step already
    // done.
    Form13->Button2->click();
    EXPECT_EQ(dialogs.Errors().size(), 2);
    EXPECT_EQ(Values(), before);
    EXPECT_EQ(StepDone[5], 1);
    EXPECT_EQ(PcRec.CacheKB, 64);
}

} // namespace
