/*
 * Tests Form10, the task window of lab step 2, which edits the shared TaskRec and calculates the
 * program duration from it. Showing it brings a stored input count and structure class into range
 * and disables the main window, and each later edit goes straight into TaskRec. Button2 runs the
 * calculation and reports the duration or the errors through the scripted dialogs, updating
 * StepDone[2] and WorkModified. The fixture sets LabStep to 2 after the base setup.
 */
#include "app_fixture.h"

#include "tivax/forms/guide.h"
#include "tivax/forms/main_window.h"
#include "tivax/forms/computer_input.h"
#include "tivax/forms/memory_input.h"
#include "tivax/forms/task.h"
#include "platform/spin_edit.h"

#include <QLineEdit>
#include <QPushButton>

using namespace tivax;

namespace {

const QString kEvalError = QStringLiteral("Ошибка вычисления. Измените сложность алгоритма обработки.");

// The text of the box that reports the cycle count.
QString ResultMessage(int cycles) {
    return QStringLiteral("Длительность выполнения программы %1 циклов выполнения команд программы.").arg(cycles);
}

class TaskWindowTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Set after the base setup so the base setup does not overwrite it.
        LabStep = 2;
    }
};

TEST_F(TaskWindowTest, OpensWithTheStoredTaskBroughtIntoRange) {
    TaskRec.InputCount = 20000;  // only a damaged file brings these
    TaskRec.StructClass = 7;
    TaskRec.ComplexityText = QStringLiteral("n**2");
    Form10->Show();
    EXPECT_FALSE(Form1->isEnabled());
    // 20000 is cut to the upper bound 10000 and class 7 to 2, both in the window and back in
    // TaskRec.
    EXPECT_EQ(Form10->RxSpinEdit1->Text(), QStringLiteral("10000"));
    EXPECT_EQ(Form10->Edit1->text(), QStringLiteral("n**2"));
    EXPECT_EQ(Form10->RadioGroup1.ItemIndex(), 2);
    EXPECT_EQ(TaskRec.InputCount, 10000);
    EXPECT_EQ(TaskRec.StructClass, 2);

    Form10->Edit1->setText(QString(300, QLatin1Char('n')));
    // The complexity text reaches TaskRec cut to 255 characters.
    EXPECT_EQ(TaskRec.ComplexityText.size(), 255);
    Form10->RxSpinEdit1->SetValue(7);
    EXPECT_EQ(TaskRec.InputCount, 7);
}

TEST_F(TaskWindowTest, CalculateShowsTheDurationAndMarksTheStepDone) {
    Form10->Show();
    Form10->Button2->click();
    // 50283 cycles from the task of a new work; 0.004 is the coefficient of class 0.
    EXPECT_EQ(dialogs.Messages(), QStringList{ResultMessage(50283)});
    EXPECT_EQ(StepDone[2], 1);
    EXPECT_TRUE(WorkModified);
    EXPECT_EQ(TaskRec.DataCoef, 0.004);
}

TEST_F(TaskWindowTest, AnEvaluationErrorCountsAsCompletedWithZero) {
    Form10->Show();
    Form10->Edit1->setText(QStringLiteral("10*n**5"));
    Form10->Button2->click();
    // The evaluation error box comes first, then the result box with 0 cycles, and the step still
    // counts as done.
    EXPECT_EQ(dialogs.Messages(), (QStringList{kEvalError, ResultMessage(0)}));
    EXPECT_EQ(TaskRec.TaskCycles, 0);
    EXPECT_EQ(StepDone[2], 1);
}

TEST_F(TaskWindowTest, ANumericErrorLeavesTheDoneFlagAsItWas) {
    Form10->Show();
    // Zero inputs make the calculation divide by zero: an error box instead of a result, StepDone
    // untouched, WorkModified set all the same.
    Form10->RxSpinEdit1->SetValue(0);
    Form10->Button2->click();
    EXPECT_EQ(dialogs.Errors().size(), 1);
    EXPECT_TRUE(dialogs.Messages().isEmpty());
    EXPECT_EQ(StepDone[2], 0);  // a step not done stays not done
    EXPECT_TRUE(WorkModified);

    Form10->RxSpinEdit1->SetValue(1);
    Form10->Button2->click();
    EXPECT_EQ(dialogs.Messages(), QStringList{ResultMessage(241)});
    EXPECT_EQ(StepDone[2], 1);

    Form10->RxSpinEdit1->SetValue(0);
    Form10->Button2->click();
    EXPECT_EQ(dialogs.Errors().size(), 2);
    EXPECT_EQ(StepDone[2], 1);  // a step done before stays done
    // The failed run keeps the 241 cycles of the earlier run.
    EXPECT_EQ(TaskRec.TaskCycles, 241);
}

TEST_F(TaskWindowTest, CloseReturnsToTheGuideOnlyWhenItLoadsAutomatically) {
    for (bool autoGuide : {false, true}) {
        AutoGuide = autoGuide;
        Form10->Show();
        Form10->Button1->click();
        EXPECT_FALSE(Form10->isVisible());
        // With AutoGuide, the guide window Form2 comes back and keeps the main window disabled;
        // without it, the main window is enabled again.
        EXPECT_EQ(Form2->isVisible(), autoGuide);
        EXPECT_EQ(Form1->isEnabled(), !autoGuide);
        // Closes the guide so the next pass starts from the same state.
        Form2->Close();
    }
}

TEST_F(TaskWindowTest, TaskButtonsNeedAVariantNumber) {
    // The lab-2 input windows share the variant task.
    for (QPushButton* task : {Form10->Button3, Form11->Button3, Form13->Button3}) {
        dialogs.Clear();
        // The variant is set through the student record; a variant that is no number gives one
        // error box per click.
        Student().Set(StudentField::Var, QStringLiteral("3"));
        task->click();
        EXPECT_TRUE(dialogs.Errors().isEmpty());
        Student().Set(StudentField::Var, QStringLiteral("три"));
        task->click();
        EXPECT_EQ(dialogs.Errors().size(), 1);
    }
}

} // namespace
