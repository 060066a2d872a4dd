/*
 * Drives the economic environment window (TForm20), which the fixture's main menu opens with
 * Button4 and runs modally. Each test queues its step with modal.Then before the click, so the
 * step runs inside that modal run; afterwards modal.Done must confirm that the step was consumed.
 * The checks cover the window's texts, style and default fields, how the default follows the
 * locale's decimal separator, and starting a game with Button1. When Button1 starts a game, the
 * three values are stored and the report window (Form21) opens while the environment is hidden.
 * Further checks cover the conversion error on a field that is no number, and leaving by Button2
 * or by a close event.
 */
#include "app_fixture.h"

#include "dorvik/forms/game_environment.h"
#include "dorvik/forms/main_menu.h"
#include "dorvik/forms/quarterly_report.h"
#include "platform/checked_edit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>

using namespace dorvik;

namespace {

// Builds on the comma-separator application fixture, so numbers show as "0,1".
class GameEnvironmentTest : public DorvikCommaAppTest {
protected:
    void SetUp() override {
        DorvikCommaAppTest::SetUp();
        // The menu must be visible so that its Button4 can open the environment and so that the
        // return test can see it hidden and shown again.
        Form01->MakeVisible();
    }
    // Opens the environment window from the main menu and runs the step in it.
    void InEnvironment(const std::function<void(TForm20*)>& step) {
        // The click only returns once the window closes, so the step has to be queued first; it
        // then runs while the window is open.
        modal.Then([step](platform::Form* window) { step(static_cast<TForm20*>(window)); });
        Form01->Button4->click();
        EXPECT_TRUE(modal.Done());
    }
};

} // namespace

TEST_F(GameEnvironmentTest, TextsFieldsAndDefaults) {
    InEnvironment([](TForm20* env) {
        EXPECT_EQ(env, Form20);
        EXPECT_EQ(env->windowTitle(), "ХАРАКТЕРИСТИКИ  ЭКОНОМИЧЕСКОЙ  СРЕДЫ");
        EXPECT_EQ(env->Styles(), platform::FixedSize | platform::NoMinimize | platform::NoMaximize);
        EXPECT_EQ(env->Label4->text(), "ПАРАМЕТРЫ,  ОПИСЫВАЮЩИЕ  ЭКОНОМИЧЕСКУЮ СРЕДУ");
        EXPECT_EQ(env->Label1->text(),
                  "Суммарная   доля   отчислений   с   прибыли предприятия   (налоги,  и  т.д.)  --  0.1,  0.2,  ...:");
        EXPECT_EQ(env->Label2->text(), "Процент  по  кредиту  в  квартал  --  10,  20, ...:");
        EXPECT_EQ(env->Label3->text(),
                  "Капитальные    вложения    в    развертывание серийного производства нового МП, тыс. дол.:");
        EXPECT_EQ(env->Button1->text(), "Деловая игра");
        EXPECT_EQ(env->Button2->text(), "Возврат в главное меню");
        EXPECT_EQ(env->Edit1->text(), "0,1");
        EXPECT_EQ(env->Edit2->text(), "10");
        EXPECT_EQ(env->Edit3->text(), "4000");
        EXPECT_EQ(env->focusWidget(), env->Edit1);
        for (platform::CheckedEdit* edit : {env->Edit1, env->Edit2, env->Edit3}) {
            EXPECT_EQ(edit->MaxLength(), platform::CheckedEdit::kNoMaximum);
            // The decimal filter: the separator of the system only, and once.
            edit->setText("12");
            edit->setFocus();
            edit->setCursorPosition(2);
            QTest::keyClicks(edit, ".,a-,5");
            EXPECT_EQ(edit->text(), "12,5");
        }
        env->Button2->click();
    });
}

TEST_F(GameEnvironmentTest, FirstFieldsDefaultFollowsTheSystemSeparator) {
    // Set before the window opens, so its defaults are built under the C locale's "." separator.
    QLocale::setDefault(QLocale::c());
    InEnvironment([](TForm20* env) {
        EXPECT_EQ(env->Edit1->text(), "0.1");
        env->Button2->click();
    });
}

TEST_F(GameEnvironmentTest, DefaultsStartAGameOverTheHiddenWindow) {
    struct Seen {
        bool environmentHidden = false, maximized = false;
        TForm21* report = nullptr;
    } seen;
    InEnvironment([&](TForm20* env) {
        // Queued inside the environment step because Button1 runs the report modally; the handler
        // records what is visible while the report is up. It then answers the exit question with
        // Ok and closes the report.
        modal.Then([&, this](platform::Form* report) {
            seen.environmentHidden = !Form20->isVisible();
            seen.maximized = report->windowState() & Qt::WindowMaximized;
            seen.report = Form21;
            EXPECT_EQ(report, Form21);
            dialogs.AnswerMessages({platform::MsgResult::Ok});
            report->Close();
        });
        env->Button1->click();
        // Compared through Real48, because the stored share carries Real48 precision and not the
        // exact long double 0.1.
        EXPECT_EQ(env->TaxShare.value().value(), platform::Real48(0.1).value().value());
        EXPECT_EQ(env->CreditRate, platform::Ext(10));
        EXPECT_EQ(env->NewMpInvest, platform::Ext(4000));
        // Leaving the game closes the environment window too.
        EXPECT_TRUE(env->ModalRunEnding());
    });
    EXPECT_NE(seen.report, nullptr);
    EXPECT_TRUE(seen.environmentHidden);
    EXPECT_TRUE(seen.maximized);
}

TEST_F(GameEnvironmentTest, AFieldThatIsNoNumberShowsTheConversionErrorAndStartsNoGame) {
    // The fields before the failing one are stored, the later ones not.
    struct Case {
        // A pointer to member selects which of the three edits gets the text "," in each case.
        platform::CheckedEdit* TForm20::*edit;
        long double taxShare, creditRate;
    };
    const Case cases[] = {
        {&TForm20::Edit1, 0, 0},
        {&TForm20::Edit2, platform::Real48(0.1).value().value(), 0},
        {&TForm20::Edit3, platform::Real48(0.1).value().value(), 10},
    };
    for (const Case& c : cases) {
        // Cleared per case, so the count of one error belongs to this case alone.
        dialogs.Clear();
        InEnvironment([&](TForm20* env) {
            (env->*c.edit)->setText(",");
            env->Button1->click();
            EXPECT_EQ(Form21, nullptr);
            EXPECT_TRUE(env->isVisible());
            // The fields are converted in order Edit1, Edit2, Edit3. For example, a failing Edit2
            // leaves TaxShare at 0.1 and CreditRate at 0. NewMpInvest is 0 in every case because
            // Edit3 is last.
            EXPECT_EQ(env->TaxShare.value().value(), c.taxShare);
            EXPECT_EQ(env->CreditRate.value().value(), c.creditRate);
            EXPECT_EQ(env->NewMpInvest.value().value(), 0.0L);
            env->Button2->click();
        });
        ASSERT_EQ(dialogs.Errors().size(), 1);
        // The error text quotes the text that failed to convert.
        EXPECT_TRUE(dialogs.Errors()[0].contains(","));
    }
}

TEST_F(GameEnvironmentTest, ReturnAndTheCloseBoxShowTheMainMenu) {
    const std::vector<std::function<void(TForm20*)>> leaves = {
        [](TForm20* env) { env->Button2->click(); },
        [](TForm20* env) {
            // A close event sent directly stands for the window's close box.
            QCloseEvent close;
            QApplication::sendEvent(env, &close);
        },
    };
    for (const auto& leave : leaves) {
        bool menuHidden = false;
        InEnvironment([&](TForm20* env) {
            // Read inside the step, while the environment is open, to show that the menu is hidden
            // for that time.
            menuHidden = !Form01->isVisible();
            leave(env);
        });
        EXPECT_TRUE(menuHidden);
        EXPECT_FALSE(Form20->isVisible());
        EXPECT_TRUE(Form01->isVisible());
    }
}
