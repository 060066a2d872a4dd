/*
 * Checks start-up and the main menu Form01: the splash's wait while the start-up windows are
 * created, the menu's captions, tab order and styles, and that each button opens its lab modally
 * with the menu hidden and shows the menu again on return. It also covers the about box, the three
 * ways to end the program, the help topics, and clearing the global window pointers when the forms
 * are destroyed. Labs are left inside modal.Then callbacks, through Return. The start-up test
 * replaces the platform wait with a recorder to see what exists at that moment.
 */
#include "app_fixture.h"

#include "dorvik/forms/about.h"
#include "dorvik/forms/competitor.h"
#include "dorvik/forms/decision_blank.h"
#include "dorvik/forms/firm.h"
#include "dorvik/forms/game_environment.h"
#include "dorvik/forms/lab2_menu.h"
#include "dorvik/forms/main_menu.h"
#include "dorvik/forms/processor.h"
#include "dorvik/forms/statistics.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace dorvik;

namespace {

// Finds the splash by its window title among the top-level widgets and reports whether it is on
// screen.
bool SplashVisible() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == "FormZAS" && w->isVisible()) return true;
    return false;
}

// The same search without the visibility check, so a hidden splash still counts and false means it
// no longer exists.
bool SplashExists() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == "FormZAS") return true;
    return false;
}

// Leaves a lab by its return button where the test knows it (the game
// environment's); any other lab as its close box does.
void Return(platform::Form* window) {
    // qobject_cast gives null for any window that is not a TForm20, and such a window goes through
    // Close.
    if (auto* environment = qobject_cast<TForm20*>(window)) environment->Button2->click();
    else window->Close();
}

} // namespace

// The wait hook records the milliseconds and which start-up globals exist when each wait happens.
// It is reset to empty right after StartUp, so no later wait calls a recorder holding references
// to this test's locals. There is no fixture here, so the test destroys the forms itself.
TEST(StartUpTest, SplashWaitsWhileTheStartUpWindowsAreCreatedAndGoesBeforeTheMainMenu) {
    struct AtWait {
        int milliseconds;
        bool splashVisible, menu, blank, statistics, competitor;
    };
    std::vector<AtWait> seen;
    platform::SetWait([&](int ms) {
        seen.push_back({ms, SplashVisible(), Form01 != nullptr, Form211 != nullptr, FormGR != nullptr,
                        FormInf != nullptr});
    });
    StartUp();
    platform::SetWait({});
    // There is one wait, of 3000 ms, with the splash visible, and the splash is gone once StartUp
    // returns.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].milliseconds, 3000);
    EXPECT_TRUE(seen[0].splashVisible);
    // The wait is the competitor window's creation, the last of the four.
    EXPECT_TRUE(seen[0].menu && seen[0].blank && seen[0].statistics);
    EXPECT_FALSE(seen[0].competitor);
    EXPECT_NE(FormInf, nullptr);
    EXPECT_FALSE(SplashExists());
    EXPECT_EQ(platform::ApplicationTitle(), "ЦЖ  ЭВМ");
    EXPECT_EQ(platform::ApplicationHelpFile(), "L1.hlp");
    // Nothing is on screen until the message loop shows the main menu.
    EXPECT_FALSE(Form01->isVisible());
    DestroyAllForms();
}

using MainMenuTest = DorvikAppTest;

// At start FromMainMenu is 0, and the menu window is fixed-size with maximize off and minimize
// left on.
TEST_F(MainMenuTest, StartUpWindowsAndTheMainMenusSettings) {
    ASSERT_NE(Form01, nullptr);
    ASSERT_NE(Form211, nullptr);
    ASSERT_NE(FormGR, nullptr);
    ASSERT_NE(FormInf, nullptr);
    EXPECT_EQ(Form01->FromMainMenu, 0);
    EXPECT_EQ(Form01->HelpFile(), "l1.hlp");
    EXPECT_TRUE(Form01->Styles() & platform::FixedSize);
    EXPECT_TRUE(Form01->Styles() & platform::NoMaximize);
    EXPECT_FALSE(Form01->Styles() & platform::NoMinimize);
}

// Captions are compared exactly, and each button's next in the focus chain must be the next one
// listed.
TEST_F(MainMenuTest, CaptionsAndTabOrder) {
    EXPECT_EQ(Form01->windowTitle(), "ЛАБОРАТОРНЫЙ  КОМПЛЕКС  ПО  КУРСУ  ЦЖ");
    const std::vector<std::pair<QPushButton*, QString>> buttons = {
        {Form01->Button2, "Расчет характеристик процессора (МП)"},
        {Form01->Button3, "Расчет характеристик компьютера"},
        {Form01->Button4, "Деловая игра: маркетинговые решения в производстве МП"},
        {Form01->Button6, "Моделирование деятельности компьтерной фирмы"},
        {Form01->ExitProg, "ВЫХОД"},
    };
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i].first->text(), buttons[i].second);
        // Each caption fits its button whole, with air on both sides.
        const QFontMetrics metrics(buttons[i].first->font());
        // Requires 24 pixels of margin over the caption's rendered width.
        EXPECT_LE(metrics.horizontalAdvance(buttons[i].second) + 24, buttons[i].first->width());
        if (i + 1 < buttons.size()) {
            EXPECT_EQ(buttons[i].first->nextInFocusChain(), buttons[i + 1].first);
        }
    }
    EXPECT_EQ(Form01->N1->title(), "Задание");
    EXPECT_EQ(Form01->N11->text(), "Лабораторная работа №1");
    EXPECT_EQ(Form01->N21->text(), "Лабораторная работа №2");
    EXPECT_EQ(Form01->N31->text(), "Лабораторная работа №3");
    EXPECT_EQ(Form01->N2->text(), "Об авторах");
}

// Each case clicks a menu button. The callback, run while the lab is modal, records the window and
// whether the menu is hidden, then leaves. Afterwards the lab must be the window its global names
// and be hidden, and the menu must be visible and enabled.
TEST_F(MainMenuTest, EachButtonOpensANewWindowWithTheMainMenuHiddenAndItsReturnShowsTheMenuAgain) {
    struct Case {
        QPushButton* TForm01::*button;
        // A function rather than a pointer, so the global is read after the click has created the
        // lab window.
        std::function<platform::Form*()> global;
        QString caption;
    };
    const std::vector<Case> cases = {
        {&TForm01::Button2, [] { return Form04; }, "ТЕХНОЛОГИЧЕСКИЕ  ХАРАКТЕРИСТИКИ  БИС"},
        {&TForm01::Button3, [] { return Form07; }, "ВЫБЕРИТЕ   РЕЖИМ   РАБОТЫ"},
        {&TForm01::Button4, [] { return Form20; }, "ХАРАКТЕРИСТИКИ  ЭКОНОМИЧЕСКОЙ  СРЕДЫ"},
        {&TForm01::Button6, [] { return Form12; }, "МОДЕЛИРОВАНИЕ  ДЕЯТЕЛЬНОСТИ  ФИРМЫ"},
    };
    Form01->MakeVisible();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        platform::Form* opened = nullptr;
        bool menuHidden = false;
        modal.Then([&](platform::Form* window) {
            opened = window;
            menuHidden = !Form01->isVisible();
            Return(window);
        });
        (Form01->*c.button)->click();
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened, c.global());
        EXPECT_EQ(opened->windowTitle(), c.caption);
        EXPECT_TRUE(menuHidden);
        EXPECT_FALSE(opened->isVisible());
        EXPECT_TRUE(Form01->isVisible());
        EXPECT_TRUE(Form01->isEnabled());
    }
}

// Queues two Return callbacks for two visits. The first visit sets FromMainMenu to 1, and after
// the second visit the first window still exists while Form04 names a new one.
TEST_F(MainMenuTest, ProcessorLabFromTheMenuSetsFromMainMenuAndEachVisitIsANewInstance) {
    Form01->MakeVisible();
    modal.Then(Return).Then(Return);
    Form01->Button2->click();
    EXPECT_EQ(Form01->FromMainMenu, 1);
    QPointer<TForm04> first = Form04;
    Form01->Button2->click();
    ASSERT_FALSE(first.isNull());
    EXPECT_NE(Form04, first.data());
    // The close box leaves a lab as its return button does.
    modal.Then([](platform::Form* window) {
        QCloseEvent close;
        QApplication::sendEvent(window, &close);
    });
    Form01->Button2->click();
    EXPECT_TRUE(Form01->isVisible());
    EXPECT_FALSE(Form04->isVisible());
}

// The about box opens while the menu stays visible but disabled, and both OK and the close box end
// it and enable the menu again.
TEST_F(MainMenuTest, AboutBoxOpensOverTheVisibleMenuAndClosesByOkAndByItsCloseBox) {
    Form01->MakeVisible();
    const std::vector<std::function<void(TForm011*)>> closings = {
        [](TForm011* about) { about->Button1->click(); },
        [](TForm011* about) {
            QCloseEvent close;
            QApplication::sendEvent(about, &close);
        },
    };
    for (const auto& close : closings) {
        bool menuVisible = false, menuDisabled = false;
        platform::Form* opened = nullptr;
        modal.Then([&](platform::Form* window) {
            opened = window;
            menuVisible = Form01->isVisible();
            menuDisabled = !Form01->isEnabled();
            // The callback receives a platform::Form*, cast to TForm011 to reach its button.
            close(static_cast<TForm011*>(window));
        });
        Form01->N2->trigger();
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened, Form011);
        EXPECT_EQ(opened->windowTitle(), "Об авторах");
        EXPECT_EQ(Form011->Button1->text(), "&ОK");
        EXPECT_EQ(Form011->Label2->text(), "Авторы :");
        EXPECT_TRUE(menuVisible);
        EXPECT_TRUE(menuDisabled);
        EXPECT_FALSE(opened->isVisible());
        EXPECT_TRUE(Form01->isVisible());
        EXPECT_TRUE(Form01->isEnabled());
    }
}

// Each end runs inside the application's own loop, and exec returning 0 shows the end exited it.
// The guard exits with 99 after 5 seconds, so an end that does nothing fails instead of hanging.
// MakeVisible runs per end, since the previous end hid the menu.
TEST_F(MainMenuTest, ExitTheCloseBoxAndCloseFromCodeEndTheProgramAlike) {
    const std::vector<std::function<void()>> ends = {
        [] { Form01->ExitProg->click(); },
        [] {
            QCloseEvent close;
            QApplication::sendEvent(Form01, &close);
        },
        [] { Form01->Close(); },
    };
    for (const auto& end : ends) {
        Form01->MakeVisible();
        // The application's own loop, as in the program (an exit outside it
        // would stop every later loop of the test process).
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(5000);
        // The end runs on the first pass of the loop that exec starts.
        QTimer::singleShot(0, end);
        EXPECT_EQ(QCoreApplication::exec(), 0);
        EXPECT_FALSE(Form01->isVisible());
    }
}

// N11, N21 and N31 open help contexts 10, 11 and 12. Each must have a title, more than 200
// characters of text and a visible viewer, and no message may come up.
TEST_F(MainMenuTest, HelpItemsOpenTheirContextsOfTheHelpFile) {
    const std::vector<std::pair<QAction*, int>> items = {{Form01->N11, 10}, {Form01->N21, 11}, {Form01->N31, 12}};
    for (const auto& [item, context] : items) {
        item->trigger();
        const auto topic = platform::ShownHelpTopic();
        ASSERT_TRUE(topic.has_value()) << context;
        EXPECT_EQ(topic->context, context);
        EXPECT_FALSE(topic->title.isEmpty());
        EXPECT_GT(topic->text.size(), 200);
        ASSERT_NE(platform::HelpViewer(), nullptr);
        EXPECT_TRUE(platform::HelpViewer()->isVisible());
    }
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

// An unknown context and a missing file are each reported in a message naming the context or the
// file. The messages add up, so the second one is at index 1.
TEST_F(MainMenuTest, AMissingHelpFileOrTopicIsSaidInAMessage) {
    platform::HelpContext(Form01, 99);
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages()[0].contains("99"));
    Form01->SetHelpFile("absent.hlp");
    Form01->N11->trigger();
    ASSERT_EQ(dialogs.Messages().size(), 2);
    EXPECT_TRUE(dialogs.Messages()[1].contains("absent.hlp"));
}

// Button6 opens Form12 so it exists before DestroyAllForms, which must set each global it destroys
// back to null.
TEST_F(MainMenuTest, GlobalsAreClearedWhenTheWindowsGo) {
    modal.Then(Return);
    Form01->Button6->click();
    DestroyAllForms();
    EXPECT_EQ(Form01, nullptr);
    EXPECT_EQ(Form12, nullptr);
    EXPECT_EQ(FormInf, nullptr);
}
