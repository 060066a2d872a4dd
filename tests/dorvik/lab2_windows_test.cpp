/*
 * Drives the second lab's memory, computer and results windows through button clicks, check boxes
 * and close events. It checks their labels, the Real48 results they store, the MemoryDone flag on
 * the step menu Form07, focus, and which windows are visible after each way out. Windows shown
 * modally are handled by callbacks queued with modal.Then, which receive each modal window in
 * turn, and dialogs records the messages and errors that come up. The fixture first opens a
 * processor window holding the processor step's default results, since the memory window reads its
 * defect coefficient. Computer runs the task and memory steps with their defaults before opening
 * the computer window.
 */
#include "lab2_fixture.h"

#include "dorvik/forms/computer.h"
#include "dorvik/forms/computer_results.h"
#include "dorvik/forms/lab2_menu.h"
#include "dorvik/forms/memory.h"
#include "dorvik/forms/processor.h"
#include "dorvik/forms/task.h"
#include "platform/fixed_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace dorvik;
using platform::Ext;
using platform::Real48;

namespace {

// Sends a close event straight to the window, as its close box does.
void CloseBox(QWidget* window) {
    QCloseEvent close;
    QApplication::sendEvent(window, &close);
}

// The memory and computer steps, with a processor window holding the
// processor step's default results.
class Lab2WindowsTest : public Lab2Test {
protected:
    void SetUp() override {
        Lab2Test::SetUp();
        // Opens a processor window and gives it the fields a default processor calculation leaves;
        // a DefectCoef of 1 matches the memory figures of the model tests.
        OpenNew(Form04);
        Form04->DefectCoef = 1;
        Form04->CycleNsCopy = 1;
        Form04->ProcCostCopy = Real48(Ext(1838.9493L));
        Form04->AluCount = 1;
    }
    // Each call opens the memory window through OpenNew and returns Form08, so each case works on
    // the window it gets back.
    static TForm08* Memory() {
        OpenNew(Form08);
        return Form08;
    }
    // The task and memory steps with their defaults, then a new computer window.
    static TForm10* Computer() {
        // Button1 of the task and memory windows runs their calculations with the texts they open
        // with, leaving the results the computer window reads.
        Task()->Button1->click();
        Memory()->Button1->click();
        OpenNew(Form10);
        return Form10;
    }
};

// Counts the times a widget is shown.
struct ShowCounter : QObject {
    // Filters the widget's events; returning false lets each Show event go on to the widget after
    // it is counted.
    explicit ShowCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) ++count;
        return false;
    }
    int count = 0;
};

// Returns the five result labels in the order accesses, task time, MIPS, cost and cost per MIPS,
// which is the order the cases list them.
QStringList Values(TForm11* results) {
    return {results->Label2->text(), results->Label4->text(), results->Label6->text(), results->Label8->text(),
            results->Label10->text()};
}

} // namespace

// ---- memory

TEST_F(Lab2WindowsTest, MemoryFourChipsShownAndStored) {
    struct Case {
        const char* chip;
        const char *cost, *mtbf;
    };
    const Case cases[] = {{"1 Мбит", "1872", "1332"},
                          {"4 Мбит", "919", "5322"},
                          {"16 Мбит", "1514", "21225"},
                          {"64 Мбит", "7844", "84235"}};
    // Opens a new memory window per chip and clears MemoryDone first, so the test sees the
    // calculation set it.
    for (const Case& c : cases) {
        TForm08* memory = Memory();
        EXPECT_EQ(memory->windowTitle(), "РАСЧЕТ  ХАРАКТЕРИСТИК  ПАМЯТИ");
        Form07->MemoryDone = 0;
        memory->ComboBox1->setEditText(QString::fromUtf8(c.chip));
        // Button1 shows the cycle, cost and Mtbf in Label6, Label8 and Label10, stores the results
        // for later steps and returns focus to Edit1, with no dialog coming up.
        memory->Button1->click();
        EXPECT_EQ(memory->Label6->text(), "105");
        EXPECT_EQ(memory->Label8->text(), c.cost);
        EXPECT_EQ(memory->Label10->text(), c.mtbf);
        EXPECT_EQ(memory->MemCycle, Real48(105));
        EXPECT_EQ(memory->MemMBytes, Real48(32));
        EXPECT_EQ(platform::FixedText(memory->MemCost, 16, 0), c.cost);
        EXPECT_EQ(Form07->MemoryDone, 1);
        EXPECT_EQ(memory->focusWidget(), memory->Edit1);
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

// The fixture's processor window had DefectCoef 1; this newer one has 0. The cost of 1738.68, the
// model's figure for a coefficient of 0, shows the memory window reads the newer one.
TEST_F(Lab2WindowsTest, MemoryReadsTheDefectCoefficientOfTheNewestProcessorWindow) {
    OpenNew(Form04);  // a new processor window, its fields 0
    TForm08* memory = Memory();
    memory->Button1->click();
    EXPECT_NEAR(memory->MemCost.value().value(), 1738.68L, 0.005L);
    EXPECT_EQ(memory->Label8->text(), "1739");
}

// A misnamed chip is refused with kRefusal, the chip text is reset to "1 Мбит" and focus goes to
// the combo box, while V 0 or W 0 ends in one numeric error. Either way the stored results stay 0,
// the cost label stays empty, and MemoryDone keeps the value it had, tried for both 0 and 1.
TEST_F(Lab2WindowsTest, AStoppedMemoryCalculationStoresNothingAndLeavesTheFlag) {
    struct Case {
        const char *v, *w, *chip;
        bool refusal;  // else the numeric error
    };
    const Case cases[] = {
        {"8", "32", "1 мбит", true},
        {"8", "32", "1  Мбит", true},
        {"0", "32", "1 Мбит", false},
        {"8", "0", "1 Мбит", false},
    };
    for (uint8_t before : {0, 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.chip);
            // Cleared per case so each case's dialogs are counted alone.
            dialogs.Clear();
            Form07->MemoryDone = before;
            TForm08* memory = Memory();
            memory->Edit1->setText(c.v);
            memory->Edit2->setText(c.w);
            memory->ComboBox1->setEditText(QString::fromUtf8(c.chip));
            memory->Button1->click();
            if (c.refusal) {
                EXPECT_EQ(dialogs.Messages(), QStringList{kRefusal});
                EXPECT_EQ(memory->ComboBox1->currentText(), "1 Мбит");
                EXPECT_EQ(memory->focusWidget(), memory->ComboBox1);
            } else {
                EXPECT_EQ(dialogs.Errors().size(), 1);
            }
            EXPECT_EQ(memory->MemCost, Real48(0));
            EXPECT_EQ(memory->MemMBytes, Real48(0));
            EXPECT_EQ(memory->MemCycle, Real48(0));
            EXPECT_EQ(memory->Label8->text(), "");
            EXPECT_EQ(Form07->MemoryDone, before);
        }
    }
}

// Button2 and the close box both hide the memory window and show the step menu. Form07 is hidden
// first, so its being visible afterwards comes from the memory window.
TEST_F(Lab2WindowsTest, MemoryReturnsToTheStepMenu) {
    for (auto leave : {std::function<void(TForm08*)>([](TForm08* m) { m->Button2->click(); }),
                       std::function<void(TForm08*)>([](TForm08* m) { CloseBox(m); })}) {
        Form07->hide();
        TForm08* memory = Memory();
        // The callback runs while the memory window is modal and leaves it, after which ShowModal
        // returns.
        modal.Then([&](platform::Form*) { leave(memory); });
        memory->ShowModal();
        EXPECT_FALSE(memory->isVisible());
        EXPECT_TRUE(Form07->isVisible());
    }
}

// ---- computer

TEST_F(Lab2WindowsTest, ComputerResultsWithoutStorageWithComputedAndWithGivenAccesses) {
    struct Case {
        bool storage, given;
        QStringList shown;
    };
    const Case cases[] = {
        {false, false, {"0", "10,70", "7,29", "3761", "516"}},
        {true, false, {"5", "82,07", "0,95", "4109", "4322"}},
        {true, true, {"1", "25,70", "3,04", "4109", "1354"}},
    };
    // One computer window serves all three cases. Each click opens Form11 modally with the
    // computer window hidden, and the callback records the texts before Form11's Button1 returns
    // to the computer window.
    TForm10* computer = Computer();
    EXPECT_EQ(computer->windowTitle(), "РАСЧЕТ  ХАРАКТЕРИСТИК  КОМПЬЮТЕРА");
    for (const Case& c : cases) {
        computer->CheckBox1->setChecked(c.storage);
        computer->CheckBox2->setChecked(c.given);
        QStringList shown;
        bool computerHidden = false;
        modal.Then([&](platform::Form* window) {
            EXPECT_EQ(window, Form11);
            EXPECT_EQ(window->windowTitle(), "РЕЗУЛЬТАТЫ  РАСЧЕТА");
            shown = Values(Form11);
            computerHidden = !computer->isVisible();
            Form11->Button1->click();
        });
        computer->Button1->click();
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(computerHidden);
        // The stored TaskMs renders to the same text the results window showed.
        EXPECT_EQ(platform::FixedText(computer->TaskMs, 10, 2), c.shown[1]);
    }
    // After the last case, which uses given accesses, the stored accesses are exactly 1.
    EXPECT_NEAR(computer->ExtAccesses.value().value(), 1, 0);
    EXPECT_TRUE(dialogs.shown.empty());
}

// Show fills Label2, Label4 and Label6 from the earlier steps (105 is the memory cycle and 32 its
// size) and puts focus on CheckBox1. After MemCycle changes to 7.5, MakeVisible fills Label4 again
// and it shows "8", so the labels are read at each showing, not once.
TEST_F(Lab2WindowsTest, ComputerShowsTheEarlierStepsEachTimeItIsShown) {
    TForm10* computer = Computer();
    computer->Show();
    EXPECT_EQ(computer->Label2->text(), "1");
    EXPECT_EQ(computer->Label4->text(), "105");
    EXPECT_EQ(computer->Label6->text(), "32");
    EXPECT_EQ(computer->focusWidget(), computer->CheckBox1);
    computer->hide();
    Form08->MemCycle = Real48(Ext(7.5L));
    computer->MakeVisible();
    EXPECT_EQ(computer->Label4->text(), "8");
}

// isVisibleTo checks visibility within the window whether or not it is on screen. The storage
// fields Edit3 to Edit5 are hidden while their captions stay visible. CheckBox2 cannot be checked
// without CheckBox1, and clearing CheckBox1 clears CheckBox2 and hides all three fields; the typed
// texts survive and reappear.
TEST_F(Lab2WindowsTest, CheckBoxesShowTheStorageFieldsAndKeepTheirTexts) {
    TForm10* computer = Computer();
    const auto shown = [computer](QWidget* w) { return w->isVisibleTo(computer); };
    EXPECT_FALSE(shown(computer->Edit3) || shown(computer->Edit4) || shown(computer->Edit5));
    for (QLabel* caption : {computer->Label9, computer->Label10, computer->Label11}) EXPECT_TRUE(shown(caption));
    // The second box cannot be set alone.
    computer->CheckBox2->click();
    EXPECT_FALSE(computer->CheckBox2->isChecked());
    EXPECT_FALSE(shown(computer->Edit5));
    computer->CheckBox1->click();
    EXPECT_TRUE(shown(computer->Edit3) && shown(computer->Edit4));
    EXPECT_FALSE(shown(computer->Edit5));
    computer->CheckBox2->click();
    EXPECT_TRUE(shown(computer->Edit5));
    computer->Edit3->setText("7");
    computer->Edit5->setText("3");
    computer->CheckBox1->click();
    EXPECT_FALSE(computer->CheckBox2->isChecked());
    EXPECT_FALSE(shown(computer->Edit3) || shown(computer->Edit4) || shown(computer->Edit5));
    for (QLabel* caption : {computer->Label9, computer->Label10, computer->Label11}) EXPECT_TRUE(shown(caption));
    computer->CheckBox1->click();
    computer->CheckBox2->click();
    EXPECT_EQ(computer->Edit3->text(), "7");
    EXPECT_EQ(computer->Edit5->text(), "3");
    EXPECT_TRUE(shown(computer->Edit5));
}

// A first calculation leaves nonzero results, so the later resets to 0 can be seen. Edit4 is
// hidden with storage off yet is still read: "5x" gives one error and every result goes back to 0.
TEST_F(Lab2WindowsTest, ComputerFaultsLeaveNoResultsWindow) {
    TForm10* computer = Computer();
    modal.Then([](platform::Form*) { Form11->Button1->click(); });
    computer->Button1->click();
    TForm11* results = Form11;
    ASSERT_NE(computer->PcCost, Real48(0));

    // A pasted text in a hidden field: every result back to 0.
    computer->Edit4->setText("5x");
    computer->Button1->click();
    EXPECT_EQ(dialogs.Errors().size(), 1);
    for (Real48 field : {computer->PcCost, computer->CostPerMips, computer->ExtAccesses, computer->Mips,
                         computer->TaskMs})
        EXPECT_EQ(field, Real48(0));
    computer->Edit4->setText("500");

    // A new task window left without a calculation: its results are 0.
    OpenNew(Form14);
    dialogs.Clear();
    // The computer reads the new task window's Ops of 0: this gives one error and Mips 0, and
    // Form11 stays the window the first calculation used.
    computer->Button1->click();
    EXPECT_EQ(dialogs.Errors().size(), 1);
    EXPECT_EQ(computer->Mips, Real48(0));
    EXPECT_EQ(Form11, results);
}

// In both loops the first callback runs while the computer window is modal. Its Button1 click
// opens the results window modally, and the second callback, run inside that click, leaves it.
// Back in the first callback, the computer window is visible with Edit1 as typed, and its Button2
// returns to the step menu.
TEST_F(Lab2WindowsTest, ResultsWindowWaysOut) {
    // "Новый расчет" and the close box: back in the computer window as typed.
    for (auto leave : {std::function<void()>([] { Form11->Button1->click(); }),
                       std::function<void()>([] { CloseBox(Form11); })}) {
        TForm10* computer = Computer();
        computer->Edit1->setText("32");
        Form07->hide();
        modal
            .Then([&](platform::Form*) {
                computer->Button1->click();
                EXPECT_TRUE(computer->isVisible());
                EXPECT_FALSE(Form11->isVisible());
                EXPECT_EQ(computer->Edit1->text(), "32");
                computer->Button2->click();
            })
            .Then([&](platform::Form*) { leave(); });
        computer->ShowModal();
        EXPECT_FALSE(computer->isVisible());
        EXPECT_TRUE(Form07->isVisible());
    }
    // "Возврат в главное меню": both windows end and the step menu alone is
    // shown; the computer window is not shown again on the way.
    TForm10* computer = Computer();
    Form07->hide();
    // Counts shows from here on. The count of 1 is the ShowModal below, so Form11's Button2 ends
    // both windows without showing the computer window again.
    ShowCounter shows(computer);
    modal.Then([&](platform::Form*) { computer->Button1->click(); }).Then([&](platform::Form*) {
        Form11->Button2->click();
    });
    computer->ShowModal();
    EXPECT_FALSE(computer->isVisible());
    EXPECT_FALSE(Form11->isVisible());
    EXPECT_TRUE(Form07->isVisible());
    EXPECT_EQ(shows.count, 1);
}
