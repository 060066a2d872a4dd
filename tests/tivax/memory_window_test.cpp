/*
 * Tests the memory input window (Form11) and the memory results window (Form12) of lab 2. Form11's
 * Button2 runs the calculation and opens Form12. Form12's grid lists all four chip kinds, and its
 * four labels show the kind chosen in the radio group. The fixture puts LabStep at 4 and the
 * defect coefficient at 1.0, so the figures match those of CalcMemory's own test.
 */
#include "app_fixture.h"

#include "tivax/forms/guide.h"
#include "tivax/forms/lab2_common.h"
#include "tivax/forms/main_window.h"
#include "tivax/forms/memory_input.h"
#include "tivax/forms/memory_results.h"
#include "platform/spin_edit.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

using namespace tivax;

namespace {

class MemoryWindowTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        LabStep = 4;
        Lab2Cpu.DefectCoef = 1.0;
    }

    // Reads rows 0 to 3 of one grid column: the kind's name, cycle, cost and MTBF.
    static QStringList Column(int column) {
        QStringList cells;
        for (int row = 0; row < 4; ++row) cells << Cell(Form12->StringGrid1, column, row);
        return cells;
    }
    static QStringList Values() {
        return {Form12->Label2->text(), Form12->Label3->text(), Form12->Label4->text(), Form12->Label5->text()};
    }
};

TEST_F(MemoryWindowTest, OpensWithTheStoredMemoryBroughtIntoRange) {
    // On opening, out-of-range values are clamped and written back: 3 words becomes 8, 1000 ns
    // becomes 500, and chip kind 9 becomes 3.
    MemRec = {3, 64, 1000, 9, 0, 0, 0};  // only a damaged file brings these
    Form11->Show();
    EXPECT_FALSE(Form1->isEnabled());
    EXPECT_EQ(Form11->RxSpinEdit1->Text(), QStringLiteral("8"));
    EXPECT_EQ(Form11->RxSpinEdit2->Text(), QStringLiteral("64"));
    EXPECT_EQ(Form11->RxSpinEdit3->Text(), QStringLiteral("500"));
    EXPECT_EQ(Form11->RadioGroup1.ItemIndex(), 3);
    EXPECT_EQ(MemRec.MemWords, 8);
    EXPECT_EQ(MemRec.WordBits, 64);
    EXPECT_EQ(MemRec.AccessNs, 500);
    EXPECT_EQ(MemRec.ChipKind, 3);
}

TEST_F(MemoryWindowTest, ResultsShowTheChosenKindAndAllFourKinds) {
    // Before any calculation, all four result labels read "0".
    EXPECT_EQ(Values(), QStringList(4, QStringLiteral("0")));
    Form11->Show();
    Form11->RadioGroup1.SetItemIndex(1);
    Form11->Button2->click();
    EXPECT_TRUE(WorkModified);
    EXPECT_TRUE(Form12->isVisible());
    EXPECT_FALSE(Form11->isEnabled());
    EXPECT_EQ(Column(0), (QStringList{QStringLiteral("БИС ЗУ для постр. накопителя"),
                                      QStringLiteral("Длит. цикла обращ. к ЗУ, нс"), QStringLiteral("Стоимость ЗУ, у.е"),
                                      QStringLiteral("Время нар. на отказ для ЗУ, ч")}));
    EXPECT_EQ(Column(1), (QStringList{QStringLiteral("1 Мбит"), "105", "1872", "1335"}));
    EXPECT_EQ(Column(2), (QStringList{QStringLiteral("4 Мбит"), "105", "919", "5338"}));
    EXPECT_EQ(Column(3), (QStringList{QStringLiteral("16 Мбит"), "105", "1514", "21348"}));
    EXPECT_EQ(Column(4), (QStringList{QStringLiteral("64 Мбит"), "105", "7844", "85348"}));
    EXPECT_EQ(Values(), (QStringList{QStringLiteral("4 Мбит"), "105", "919", "5338"}));
    EXPECT_EQ(MemRec.ChipKind, 1);
    EXPECT_EQ(MemRec.MemCost, 919);
    EXPECT_EQ(StepDone[4], 1);

    // Another kind changes only the labels.
    Form12->Button1->click();
    EXPECT_TRUE(Form11->isEnabled());
    Form11->RadioGroup1.SetItemIndex(3);
    Form11->Button2->click();
    EXPECT_EQ(Column(2), (QStringList{QStringLiteral("4 Мбит"), "105", "919", "5338"}));
    EXPECT_EQ(Values(), (QStringList{QStringLiteral("64 Мбит"), "105", "7844", "85348"}));
}

TEST_F(MemoryWindowTest, AFailedCalculationKeepsTheChoiceAndTheDoneFlag) {
    Form11->Show();
    Form11->RadioGroup1.SetItemIndex(2);
    // With the logarithm undefined, the calculation reports one error. The results window still
    // opens, its labels stay at "0" and step 4 is not marked done.
    Lab2Cpu.DefectCoef = -100;  // a damaged work file: the yield's logarithm has no value
    Form11->Button2->click();
    EXPECT_EQ(dialogs.Errors().size(), 1);
    EXPECT_TRUE(Form12->isVisible());
    EXPECT_EQ(MemRec.ChipKind, 2);
    EXPECT_EQ(Values(), QStringList(4, QStringLiteral("0")));
    EXPECT_EQ(StepDone[4], 0);

    Form12->Close();
    Lab2Cpu.DefectCoef = 1.0;
    Form11->Button2->click();
    EXPECT_EQ(StepDone[4], 1);
    Form12->Close();
    // A later failure keeps the done flag and the labels from the last successful run with kind 2.
    Lab2Cpu.DefectCoef = -100;
    Form11->Button2->click();
    EXPECT_EQ(dialogs.Errors().size(), 2);
    EXPECT_EQ(StepDone[4], 1);
    EXPECT_EQ(MemRec.ChipKind, 2);
    EXPECT_EQ(Values(), (QStringList{QStringLiteral("16 Мбит"), "105", "1514", "21348"}));
}

TEST_F(MemoryWindowTest, CloseReturnsToTheGuideOnlyFromTheInputWindow) {
    Form11->Show();
    Form11->Button2->click();
    // Closing the results window does not bring back the guide; only the input window's own close
    // button does.
    Form12->Button1->click();
    EXPECT_FALSE(Form2->isVisible());
    Form11->Button1->click();
    EXPECT_TRUE(Form2->isVisible());
}

} // namespace
