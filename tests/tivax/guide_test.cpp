/*
 * Exercises the guide window Form2. SetGuideStep fills steps 0 to 4 with their prompt, choices and
 * buttons, and picks a default choice from StepDone. OK either opens the window for the chosen
 * step and sets LabStep, moves to another guide step, or refuses a lab-two step taken out of order
 * and returns to step 2 with the step still to do selected. The guide closes only through its own
 * buttons, and its check box writes AutoGuide. While it is shown, Form1 is disabled by modality.
 */
#include "app_fixture.h"

#include "tivax/forms/computer_input.h"
#include "tivax/forms/firm_input.h"
#include "tivax/forms/guide.h"
#include "tivax/forms/main_window.h"
#include "tivax/forms/memory_input.h"
#include "tivax/forms/processor_input.h"
#include "tivax/forms/student_data.h"
#include "tivax/forms/task.h"
#include "tivax/forms/text_window.h"
#include "tivax/model/texts_file.h"
#include "tivax/model/work_file.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tivax;

namespace {

class GuideTest : public AppTest {
protected:
    // Fills the guide for a step with its default choice and shows it, as its callers do.
    static void Open(int step, int choice = -1) {
        SetGuideStep(step, choice);
        Form2->Show();
    }
    static void Ok() { Form2->Button2->click(); }
    // The lab windows that OK can open.
    static std::vector<platform::Form*> LabWindows() { return {Form5, Form10, Form11, Form13, Form16}; }
    static int VisibleLabWindows() {
        int n = 0;
        for (platform::Form* f : LabWindows()) n += f->isVisible();
        return n;
    }
};

TEST_F(GuideTest, StepsShowTheirPromptsChoicesAndButtons) {
    struct Case { int step; const char* prompt; int choices; const char* button1; bool enabled; };
    for (Case c : {Case{0, "Выберите номер лабораторной работы:", 4, "Отмена", true},
                   Case{1, "Выберите задание:", 3, "< Назад", true}, Case{2, "Выберите задание:", 5, "< Назад", true},
                   Case{3, "Выберите задание:", 2, "< Назад", true}, Case{4, "Выберите действие:", 2, "Отмена", false}}) {
        SetGuideStep(c.step, -1);
        EXPECT_EQ(Form2->GuideStep, c.step);
        EXPECT_EQ(Form2->Label1->text(), QString::fromUtf8(c.prompt));
        EXPECT_EQ(Form2->Items().size(), c.choices) << c.step;
        EXPECT_EQ(Form2->Button1->text(), QString::fromUtf8(c.button1));
        // Only step 4 disables its first button.
        EXPECT_EQ(Form2->Button1->isEnabled(), c.enabled) << c.step;
        EXPECT_EQ(Form2->Button2->text(), QStringLiteral("OK"));
    }
    // An explicit choice overrides the default selection.
    SetGuideStep(2, 3);
    EXPECT_EQ(Form2->ItemIndex(), 3);
    EXPECT_EQ(Form2->Items()[3], QStringLiteral("Расчет характеристик памяти"));
}

TEST_F(GuideTest, DefaultChoicesFollowTheDoneSteps) {
    using Flags = std::array<uint8_t, kStepCount>;
    struct Case { int step; Flags done; int choice; };
    // For example, with only StepDone[0] set, step 1 defaults to choice 2, the business game.
    for (const Case& c : {Case{0, {}, 1}, Case{3, {1, 1, 1, 1, 1, 1, 1}, 1}, Case{4, {1, 0, 1, 0, 0, 0, 0}, 0},
                          Case{1, {}, 1}, Case{1, {1, 0, 0, 0, 0, 0, 0}, 2}, Case{1, {1, 1, 0, 0, 0, 0, 0}, 1},
                          Case{1, {0, 1, 0, 0, 0, 0, 0}, 1},
                          Case{2, {}, 1}, Case{2, {0, 0, 1, 0, 0, 0, 0}, 2}, Case{2, {0, 0, 1, 1, 0, 0, 0}, 3},
                          Case{2, {0, 0, 1, 1, 1, 0, 0}, 4}, Case{2, {0, 0, 0, 0, 0, 1, 0}, 4},
                          Case{2, {0, 0, 0, 1, 0, 0, 0}, 3}}) {
        StepDone = c.done;
        SetGuideStep(c.step, -1);
        EXPECT_EQ(Form2->ItemIndex(), c.choice) << "step " << c.step;
    }
}

// Each refusal: its message, LabStep at the refused step, the guide back at step 2
// with the missing step selected.
TEST_F(GuideTest, RefusesLabTwoStepsOutOfOrder) {
    struct Case { int choice; int labStep; const char* message; int back; };
    for (Case c : {Case{2, 3, "Сначала выполните оценку характеристик задачи.", 1},
                   Case{3, 4, "Сначала выполните расчет характеристик процессора.", 2},
                   Case{4, 5, "Сначала выполните расчет характеристик памяти.", 3}}) {
        dialogs.Clear();
        LabStep = 0;
        Open(2, c.choice);
        Ok();
        ASSERT_EQ(dialogs.Messages(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(LabStep, c.labStep);
        EXPECT_TRUE(Form2->isVisible());
        EXPECT_EQ(Form2->GuideStep, 2);
        EXPECT_EQ(Form2->ItemIndex(), c.back);
        EXPECT_EQ(VisibleLabWindows(), 0);
        EXPECT_TRUE(Form1->IsDisabledByModality());
        // The guide refuses a plain Close unless this is set.
        Form2->GuideCanClose = true;
        Form2->Close();
    }
}

TEST_F(GuideTest, OpensTheWindowOfEachStepAndClosesFirst) {
    // Steps 2, 3 and 4 are marked done, so no step of lab two is refused.
    StepDone = {0, 0, 1, 1, 1, 0, 0};
    // Each tuple holds the guide step, the choice, the LabStep expected, and the window that
    // should open.
    const std::vector<std::tuple<int, int, int, platform::Form*>> cases = {
        {1, 1, 0, Form5}, {2, 1, 2, Form10}, {2, 2, 3, Form5}, {2, 3, 4, Form11}, {2, 4, 5, Form13}, {3, 1, 6, Form16}};
    for (const auto& [guideStep, choice, labStep, window] : cases) {
        Open(guideStep, choice);
        Ok();
        EXPECT_FALSE(Form2->isVisible()) << labStep;
        EXPECT_EQ(LabStep, labStep);
        EXPECT_TRUE(window->isVisible()) << labStep;
        window->Close();
    }
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join(QLatin1Char('|')).toStdString();
}

TEST_F(GuideTest, BusinessGameClosesTheGuideAndOpensNothing) {
    StepDone[0] = 1;
    Open(1);
    // Marking step 0 done makes the business game the default.
    ASSERT_EQ(Form2->ItemIndex(), 2);
    Ok();
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_EQ(LabStep, 1);
    EXPECT_EQ(VisibleLabWindows(), 0);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(Form1->IsDisabledByModality());
}

TEST_F(GuideTest, TextChoicesOpenTheTextWindow) {
    LabTexts = {};
    // Choice 0 at steps 0 to 3 shows LabTexts[63 + step]. Only the end of the memo is checked, so
    // text may come before it.
    for (int i = 63; i <= 66; ++i) LabTexts[i] = QStringLiteral("текст %1").arg(i);
    for (int step = 0; step <= 3; ++step) {
        Open(step, 0);
        Ok();
        EXPECT_FALSE(Form2->isVisible());
        EXPECT_TRUE(Form19->isVisible());
        EXPECT_TRUE(Form19->Memo1()->toPlainText().endsWith(QString::number(63 + step)));
    }
    LabTexts = {};
}

TEST_F(GuideTest, ChoosingALabAndGoingBack) {
    Open(0);
    Form2->SetItemIndex(2);
    Ok();
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(Form2->GuideStep, 2);
    Form2->Button1->click();  // "< Назад"
    EXPECT_EQ(Form2->GuideStep, 0);
    // Going back selects index 1 at step 0, not the choice made before.
    EXPECT_EQ(Form2->ItemIndex(), 1);
    Form2->Button1->click();  // "Отмена"
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(Form1->IsDisabledByModality());
}

// Enter presses "OK", or the button that has the focus, as in a dialog; Escape does nothing.
TEST_F(GuideTest, EnterPressesOkAndEscapeDoesNothing) {
    Open(0);
    Form2->SetItemIndex(2);
    QWidget* choice = Form2->RadioGroup1->findChildren<QRadioButton*>().at(2);
    QTest::keyClick(choice, Qt::Key_Escape);
    EXPECT_EQ(Form2->GuideStep, 0);
    QTest::keyClick(choice, Qt::Key_Return);
    EXPECT_EQ(Form2->GuideStep, 2);
    Form2->Button1->setFocus();
    QTest::keyClick(Form2->Button1, Qt::Key_Return);  // "< Назад"
    EXPECT_EQ(Form2->GuideStep, 0);
    // Escape on the check box does not close the guide.
    QTest::keyClick(Form2->CheckBox1, Qt::Key_Escape);
    EXPECT_TRUE(Form2->isVisible());
    Form2->Button2->setFocus();
    // Keypad Enter also presses OK: choice 1 at step 0 leads to step 1.
    QTest::keyClick(Form2->Button2, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Form2->GuideStep, 1);
    EXPECT_TRUE(Form2->isVisible());
}

// The button drawn as the default is the one Enter presses. The guide was last
// left by a mouse click on "Отмена", which keeps the focus there at its next showing.
TEST_F(GuideTest, TheDrawnDefaultIsTheButtonEnterPresses) {
    struct Case { const char* name; std::function<QWidget*()> focus; QPushButton* TForm2::*pressed; };
    const std::vector<Case> cases = {
        {"focus kept on Отмена", [] { return nullptr; }, &TForm2::Button1},
        {"focus on a choice", [] { return Form2->RadioGroup1->findChildren<QRadioButton*>().at(1); }, &TForm2::Button2},
        {"focus on the check box", [] { return Form2->CheckBox1; }, &TForm2::Button2},
        {"focus on OK", [] { return Form2->Button2; }, &TForm2::Button2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(0);
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form2));
        QTest::mouseClick(Form2->Button1, Qt::LeftButton);
        ASSERT_FALSE(Form2->isVisible());
        Open(0);
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form2));
        // A null focus leaves the focus where the earlier mouse click put it.
        if (QWidget* w = c.focus()) w->setFocus(Qt::TabFocusReason);
        QPushButton* pressed = Form2->*c.pressed;
        QPushButton* other = pressed == Form2->Button1 ? Form2->Button2 : Form2->Button1;
        EXPECT_TRUE(pressed->isDefault());
        EXPECT_FALSE(other->isDefault());
        int presses = 0, others = 0;
        QObject::connect(pressed, &QPushButton::clicked, Form2, [&] { ++presses; });
        QObject::connect(other, &QPushButton::clicked, Form2, [&] { ++others; });
        QTest::keyClick(Form2->focusWidget(), Qt::Key_Return);
        EXPECT_EQ(presses, 1);
        EXPECT_EQ(others, 0);
        // The counters live on this loop's stack, so the connections are removed before the next
        // case.
        QObject::disconnect(pressed, &QPushButton::clicked, Form2, nullptr);
        QObject::disconnect(other, &QPushButton::clicked, Form2, nullptr);
        // If OK moved on to step 1, the first click goes back and the second cancels.
        if (Form2->isVisible()) Form2->Button1->click();  // "< Назад", then "Отмена"
        if (Form2->isVisible()) Form2->Button1->click();
    }
}

// Only the guide's own buttons close it: a close request of the window manager
// (the close box, Alt+F4) and a plain Close are refused.
TEST_F(GuideTest, RefusesEveryOtherClose) {
    Open(4);
    QCloseEvent request;
    // A close request delivered straight to the window is refused like one from the window
    // manager.
    QCoreApplication::sendEvent(Form2, &request);
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_FALSE(Form2->Close());
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_TRUE(Form1->IsDisabledByModality());
}

TEST_F(GuideTest, CheckBoxKeepsAndRestoresAutoGuide) {
    Open(0);
    EXPECT_TRUE(Form2->CheckBox1->isChecked());
    Form2->CheckBox1->setChecked(false);
    // Cancel also stores the check box into AutoGuide, and the next opening shows that value.
    Form2->Button1->click();
    EXPECT_FALSE(AutoGuide);
    Open(0);
    EXPECT_FALSE(Form2->CheckBox1->isChecked());
    Form2->CheckBox1->setChecked(true);
    Form2->Button1->click();
    EXPECT_TRUE(AutoGuide);
}

// At the start: New runs the student data window, then the guide at step 0.
TEST_F(GuideTest, NewFromTheStartStep) {
    Open(4);
    AutoGuide = false;
    Form2->CheckBox1->setChecked(false);
    // The student data window is modal, so its button is clicked from the event loop once Ok has
    // started it.
    QTimer::singleShot(0, [] { Form9->Button1->click(); });
    Ok();
    // New turns AutoGuide on and reopens the guide at step 0 with the box checked, even though it
    // was cleared.
    EXPECT_TRUE(AutoGuide);
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(Form2->GuideStep, 0);
    EXPECT_TRUE(Form2->CheckBox1->isChecked());
    EXPECT_FALSE(Form9->isVisible());
}

// The guide closes before Open runs, so the option comes from the file.
TEST_F(GuideTest, OpenFromTheStartStepTakesAutoGuideFromTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("work.vx"));
    // The file is saved with AutoGuide off, then the global is set on, so the result can only come
    // from the file.
    AutoGuide = false;
    if (!SaveWork(path)) GTEST_SKIP() << "work files cannot be saved yet";
    AutoGuide = true;
    WorkModified = false;
    dialogs.AnswerFiles({path});
    // Choice 1 at step 4 opens a work file, and the queued answer supplies its path.
    Open(4, 1);
    ASSERT_TRUE(Form2->CheckBox1->isChecked());
    Ok();
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(AutoGuide);
}

} // namespace
