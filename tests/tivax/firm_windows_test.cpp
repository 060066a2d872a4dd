/*
 * Drives the firm lab's input window (Form16) and its two result windows: Form18 for the chosen
 * set and Form17 listing every set in a grid. SetUp sets the step the guide would and opens
 * Form16, so each test starts with the input window shown and the main window disabled. The tests
 * check that every change in the input window is written to FirmRec, how values from a damaged
 * work file are read, that result windows already open are filled again, that the main window
 * comes back only after all three windows close, and what a failed calculation leaves.
 */
#include "app_fixture.h"

#include "tivax/forms/firm_all_sets.h"
#include "tivax/forms/firm_chosen_set.h"
#include "tivax/forms/firm_input.h"
#include "tivax/forms/guide.h"
#include "tivax/forms/main_window.h"
#include "platform/errors.h"
#include "platform/spin_edit.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

using namespace tivax;

namespace {

// Serves both as LabStep and as the index of the firm step in StepDone.
constexpr int kFirmStep = 6;

class FirmWindows : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        LabStep = kFirmStep;  // as the guide leaves it
        Form16->Show();
    }
    static void Choose(std::array<int, 4> classes) {
        // The button id in each group is the class itself, so 0 picks standard and 1 picks high
        // reliability.
        for (int i = 0; i < 4; ++i) Form16->RadioGroups[i].items->button(classes[i])->click();
    }
    static QStringList Texts(const auto& labels) {
        QStringList texts;
        for (const QLabel* l : labels) texts << l->text();
        return texts;
    }
};

TEST_F(FirmWindows, InputWindowShowsTheRecordAndWritesEveryChange) {
    EXPECT_TRUE(Form1->IsDisabledByModality());
    Choose({1, 0, 0, 1});
    Form16->RxSpinEdit1->SetText(QStringLiteral("24"));
    EXPECT_EQ(FirmRec.PartClass, (std::array<int32_t, 4>{1, 0, 0, 1}));
    EXPECT_EQ(FirmRec.HoursPerDay, 24);

    // What a damaged work file may bring is shown, and kept, as the model reads it,
    // also where the window already shows that value.
    Form16->RxSpinEdit1->SetText(QStringLiteral("1"));
    Form16->Close();
    FirmRec.PartClass = {1, 5, -1, 0};
    FirmRec.HoursPerDay = 0;
    Form16->Show();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Form16->RadioGroups[i].ItemIndex(), i == 0 ? 1 : 0) << i;
    EXPECT_EQ(Form16->RxSpinEdit1->Text(), QStringLiteral("1"));
    EXPECT_EQ(FirmRec.PartClass, (std::array<int32_t, 4>{1, 0, 0, 0}));
    EXPECT_EQ(FirmRec.HoursPerDay, 1);
}

TEST_F(FirmWindows, CalculateShowsTheChosenSet) {
    // Calculate opens the chosen-set window with the same default figures the model test gives,
    // failure rates written with six decimals.
    Form16->Button2->click();
    EXPECT_TRUE(Form18->isVisible());
    EXPECT_TRUE(StepDone[kFirmStep]);
    EXPECT_TRUE(WorkModified);
    EXPECT_EQ(Form18->Label37->text(), QStringLiteral("8"));
    EXPECT_EQ(Texts(Form18->TypeLabels), QStringList(4, QStringLiteral("Стандартное")));
    EXPECT_EQ(Texts(Form18->CostLabels), (QStringList{"600", "450", "550", "400"}));
    EXPECT_EQ(Texts(Form18->RateLabels), (QStringList{"0.000050", "0.000067", "0.000090", "0.000200"}));
    EXPECT_EQ(Texts(Form18->RepairLabels), (QStringList{"3622", "1818", "2363", "4507"}));
    EXPECT_EQ(Texts(Form18->TotalLabels), (QStringList{"2000", "10000", "2360000", "2195815", "164185"}));

    // Pressed again while the window is open, it shows the new figures.
    Form18->activateWindow();
    Form16->RxSpinEdit1->SetText(QStringLiteral("24"));
    Form16->Button2->click();
    EXPECT_EQ(Form18->Label37->text(), QStringLiteral("24"));
    EXPECT_EQ(Texts(Form18->RepairLabels), (QStringList{"3622", "4527", "5550", "8345"}));
    EXPECT_EQ(Form18->TotalLabels[4]->text(), QStringLiteral("-2101280"));
    Choose({1, 1, 1, 1});
    Form16->Button2->click();
    EXPECT_EQ(Texts(Form18->TypeLabels), QStringList(4, QStringLiteral("Высоконадежное")));
    EXPECT_EQ(Texts(Form18->RateLabels), (QStringList{"0.000020", "0.000020", "0.000040", "0.000100"}));
}

TEST_F(FirmWindows, MainWindowWaitsForTheInputAndEveryResultWindow) {
    Form16->Button2->click();
    Form16->Button3->click();
    // Refilling a result window that is already open adds no second disabler, so the set holds
    // just the three windows.
    Form16->Button2->click();  // a refill does not disable once more
    Form16->Button3->click();
    EXPECT_EQ(Form1->Disablers(), (QSet<platform::Form*>{Form16, Form17, Form18}));
    EXPECT_TRUE(Form16->isEnabled());

    // With both results closed, Form16 alone still keeps the main window disabled; after Form16
    // closes, the all-sets window reopened before it does so until it closes too.
    Form18->Button1->click();
    Form17->Button1->click();
    EXPECT_FALSE(Form1->isEnabled());
    EXPECT_TRUE(Form16->isVisible());
    Form16->Button3->click();
    Form16->Button1->click();
    EXPECT_FALSE(Form1->isEnabled());
    Form17->Button1->click();
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_FALSE(Form2->isVisible());  // closing the firm windows does not reopen the guide
}

TEST_F(FirmWindows, AllSetsFillTheGridAndKeepTheChosenSet) {
    Choose({1, 0, 0, 1});
    Form16->Button3->click();
    ASSERT_TRUE(Form17->isVisible());
    EXPECT_TRUE(StepDone[kFirmStep]);
    EXPECT_EQ(Form17->Label3->text(), QStringLiteral("8"));
    EXPECT_EQ(FirmRec.PartClass, (std::array<int32_t, 4>{1, 0, 0, 1}));
    // After the grid is filled, FirmRec holds the chosen set 10 again, with its profit of 567935
    // from the model test.
    EXPECT_EQ(FirmRec.FirmProfit, 567935);

    struct Cell { int column, row; const char* text; };
    // Each set takes a header row and four part rows, so set N starts at row 6*(N-1): set 10 at 54
    // and set 16 at 90. Column 6 names the totals and column 7 holds them.
    const Cell cells[] = {
        {0, 0, "Комплектация N1"}, {1, 0, "Тип"}, {2, 0, "Стоим."}, {3, 0, "Отказы"}, {4, 0, "Ремонт"},
        {0, 1, "Материнская плата"}, {0, 2, "Магнитный накопитель"}, {0, 3, "Цветной дисплей"},
        {0, 4, "Матричный принтер"},
        {1, 1, "0"}, {2, 1, "600"}, {3, 1, "0.000050"}, {3, 2, "0.000067"}, {3, 4, "0.000200"}, {4, 1, "3622"},
        {6, 0, "Стоимсть комплекта"}, {7, 0, "2000"}, {6, 1, "Объем продаж"}, {7, 1, "10000"},
        {6, 2, "Прибыль с продаж"}, {7, 2, "2360000"}, {6, 3, "Гарантийные затраты"}, {7, 3, "2195815"},
        {6, 4, "Выручка"}, {7, 4, "164185"},
        // set 10: motherboard and printer high
        {0, 54, "Комплектация N10"}, {1, 55, "1"}, {1, 56, "0"}, {1, 57, "0"}, {1, 58, "1"}, {2, 55, "900"},
        {7, 54, "2500"}, {7, 55, "6024"}, {7, 56, "1777080"}, {7, 57, "1209145"}, {7, 58, "567935"},
        // set 16: all high
        {0, 90, "Комплектация N16"}, {1, 94, "1"}, {2, 92, "810"}, {4, 94, "25"}, {7, 90, "3245"},
        {7, 91, "100"}, {7, 93, "15509"}, {7, 94, "22782"},
    };
    for (const Cell& c : cells)
        EXPECT_EQ(Form17->Cells(c.column, c.row), QString::fromUtf8(c.text)) << c.column << "," << c.row;
    // Column 5 stays empty, and every sixth row is a blank separator; 16 sets give 16*6-1 = 95
    // rows, with no blank after the last.
    for (int row = 0; row < 95; ++row) {
        EXPECT_TRUE(Form17->Cells(5, row).isEmpty()) << row;
        if (row % 6 == 5) {
            for (int column = 0; column < 8; ++column) EXPECT_TRUE(Form17->Cells(column, row).isEmpty()) << row;
        }
    }
    EXPECT_EQ(Form17->StringGrid1->rowCount(), 95);

    // Pressed again while the window is open, it lists the sets for the new hours.
    Form16->RxSpinEdit1->SetText(QStringLiteral("24"));
    Form16->Button3->click();
    EXPECT_EQ(Form17->Label3->text(), QStringLiteral("24"));
    EXPECT_EQ(Form17->Cells(7, 4), QStringLiteral("-2101280"));
    EXPECT_EQ(Form17->Cells(4, 2), QStringLiteral("4527"));
}

TEST_F(FirmWindows, AFailedCalculationLeavesTheStepAndTheChosenClasses) {
    // Hours below one reach the model only past the input window, from a damaged file.
    Choose({0, 1, 1, 0});
    // Hours of 0 are stored past the input window, as a damaged file would bring them.
    FirmRec.HoursPerDay = 0;
    Form16->Button2->click();
    // One error box; the chosen-set window stays closed and the step stays undone, though the work
    // is still marked modified.
    EXPECT_EQ(dialogs.Errors().size(), 1);
    EXPECT_FALSE(Form18->isVisible());
    EXPECT_FALSE(StepDone[kFirmStep]);
    EXPECT_TRUE(WorkModified);

    // Called directly, Fill passes the numeric error on instead of showing a box, and the chosen
    // classes are kept.
    EXPECT_THROW(Form17->Fill(), platform::MathError);
    EXPECT_EQ(FirmRec.PartClass, (std::array<int32_t, 4>{0, 1, 1, 0}));
    EXPECT_FALSE(StepDone[kFirmStep]);
}

TEST_F(FirmWindows, TaskButtonNeedsANumberInTheVariant) {
    // The task button reports a variant that is not a number, and its error text quotes what was
    // typed.
    Form1->sVar->setText(QStringLiteral("x"));
    Form16->Button4->click();
    ASSERT_EQ(dialogs.Errors().size(), 1);
    EXPECT_TRUE(dialogs.Errors()[0].contains(QStringLiteral("\"x\"")));
}

} // namespace
