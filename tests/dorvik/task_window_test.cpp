/*
 * Checks the second lab's task window TForm14. It covers the defaults, the cycle count and data
 * coefficient that Button1 computes, how refused input is handled, and the return to the step menu
 * Form07. Results are read from the window itself, from the shared Unit14 record and from Form07's
 * TaskDone flag.
 */
#include "lab2_fixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace dorvik;
using platform::Real48;

using TaskWindowTest = Lab2Test;

// With N and the formula at their defaults, the cycle count is 78020 in every pass. Only the
// chosen radio button changes DataCoef, and each button doubles it: 0.004, 0.008, 0.016. Every
// pass first checks that the window from Task() starts with RadioButton1 checked and nothing
// computed.
TEST_F(TaskWindowTest, TaskDefaultsAndTheThreeCoefficients) {
    struct Case {
        QRadioButton* TForm14::*button;
        long double coef;
    };
    const Case cases[] = {{&TForm14::RadioButton1, 0.004L}, {&TForm14::RadioButton2, 0.008L},
                          {&TForm14::RadioButton3, 0.016L}};
    for (const Case& c : cases) {
        TForm14* task = Task();
        EXPECT_EQ(task->windowTitle(), "ОЦЕНКА   ПРОГРАММНОГО ОБЕСПЕЧЕНИЯ");
        EXPECT_TRUE(task->RadioButton1->isChecked());
        EXPECT_EQ(task->Label4->text(), "");
        EXPECT_EQ(task->TaskCycles, Real48(0));
        EXPECT_EQ(task->DataCoef, Real48(0));
        (task->*c.button)->setChecked(true);
        task->Button1->click();
        EXPECT_EQ(task->Label4->text(), "78020");
        EXPECT_EQ(task->TaskCycles, Real48(78020));
        EXPECT_NEAR(task->DataCoef.value().value(), c.coef, 1e-12L);
        EXPECT_EQ(Unit14.ComplexityValue, 400);
        EXPECT_EQ(Form07->TaskDone, 1);
        EXPECT_EQ(task->focusWidget(), task->Edit1);
    }
    // None of the passes raised a message.
    EXPECT_TRUE(dialogs.shown.empty());
}

// Button1 takes N from this window's own field, not from the value another window left in Unit14,
// and then writes that N back.
TEST_F(TaskWindowTest, ANewTaskWindowComputesWithItsOwnN) {
    Unit14.InputCount = 47;  // left by another window's field
    TForm14* task = Task();
    task->Button1->click();
    EXPECT_EQ(task->Label4->text(), "78020");
    EXPECT_EQ(Unit14.InputCount, 40);
}

// Each formula is refused after a first calculation has succeeded. The refusal message is shown,
// focus moves to the formula field and the earlier results stay, yet the newly typed N is still
// stored in Unit14.
TEST_F(TaskWindowTest, ARefusedFormulaEndsTheCalculationWithTheNewNKept) {
    struct Case {
        const char* n;
        const char* formula;
    };
    const Case cases[] = {{"10", "N*3"}, {"47", "10*N**5"}, {"40", "2**N"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        dialogs.Clear();
        TForm14* task = Task();
        task->Button1->click();
        task->Edit1->setText(c.n);
        task->Edit2->setText(c.formula);
        task->RadioButton2->setChecked(true);
        task->Button1->click();
        EXPECT_EQ(dialogs.Messages(), QStringList{kRefusal});
        EXPECT_EQ(task->focusWidget(), task->Edit2);
        EXPECT_EQ(task->Label4->text(), "78020");
        EXPECT_EQ(task->TaskCycles, Real48(78020));
        EXPECT_EQ(task->DataCoef, DataCoefOf(0));
        EXPECT_EQ(Unit14.ComplexityValue, 400);
        EXPECT_EQ(Unit14.InputCount, QString(c.n).toInt());
        EXPECT_EQ(Form07->TaskDone, 1);
    }
}

// Leaving the N field empty, or at zero however it is written, raises the refusal, keeps the
// stored 40 and returns focus to the field. A leading zero on its own is accepted, so "08" stores
// 8.
TEST_F(TaskWindowTest, TheNFieldRefusesEmptyAndZeroAndStoresTheRest) {
    TForm14* task = Task();
    Unit14.InputCount = 40;
    for (const char* text : {"0", "", "000"}) {
        dialogs.Clear();
        task->Edit1->setText(text);
        task->Edit1Exit();
        EXPECT_EQ(dialogs.Messages(), QStringList{kRefusal}) << text;
        EXPECT_EQ(Unit14.InputCount, 40) << text;
        EXPECT_EQ(task->focusWidget(), task->Edit1);
    }
    dialogs.Clear();
    task->Edit1->setText("08");
    task->Edit1Exit();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(Unit14.InputCount, 8);
}

// Both Button2 and the window's close box hide the task window and bring the step menu back. The
// menu is hidden first so that its return can be seen.
TEST_F(TaskWindowTest, TaskReturnsToTheStepMenuByItsButtonAndItsCloseBox) {
    for (auto leave : {std::function<void(TForm14*)>([](TForm14* t) { t->Button2->click(); }),
                       std::function<void(TForm14*)>([](TForm14* t) {
                           QCloseEvent close;
                           QApplication::sendEvent(t, &close);
                       })}) {
        Form07->hide();
        TForm14* task = Task();
        modal.Then([&](platform::Form*) { leave(task); });
        task->ShowModal();
        EXPECT_FALSE(task->isVisible());
        EXPECT_TRUE(Form07->isVisible());
    }
}

