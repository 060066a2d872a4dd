/*
 * Checks every window's push buttons from the keyboard. Focusing a shown, enabled button makes it
 * the window's only default; Return and keypad Enter click it once, while Escape and Ctrl+Return
 * do not. The first test cuts the buttons' handlers so no press closes the window, then presses
 * Return in each visible CheckedEdit and expects no click and unchanged text. The second test
 * keeps the real handlers and uses the fixture's modal.Then callbacks to act inside the step menu
 * and the about box while they run modally.
 */
#include "app_fixture.h"

#include "dorvik/forms/about.h"
#include "dorvik/forms/computer.h"
#include "dorvik/forms/computer_results.h"
#include "dorvik/forms/decision_blank.h"
#include "dorvik/forms/firm.h"
#include "dorvik/forms/firm_components.h"
#include "dorvik/forms/firm_results.h"
#include "dorvik/forms/game_environment.h"
#include "dorvik/forms/lab2_menu.h"
#include "dorvik/forms/main_menu.h"
#include "dorvik/forms/memory.h"
#include "dorvik/forms/processor.h"
#include "dorvik/forms/processor_chip.h"
#include "dorvik/forms/processor_results.h"
#include "dorvik/forms/quarterly_report.h"
#include "dorvik/forms/task.h"
#include "platform/checked_edit.h"

#include <QPushButton>
#include <QtTest/QTest>

using namespace dorvik;

namespace {

using EnterKeyTest = DorvikAppTest;

struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Whether this key is expected to click the focused button exactly once.
    bool presses;
};

const std::vector<Key> kKeys = {
    {"Return", Qt::Key_Return, Qt::NoModifier, true},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true},
    {"Escape", Qt::Key_Escape, Qt::NoModifier, false},
    {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, false},
};

// Counts the clicks of every push button of the window in place of its
// handlers, so that each button can be pressed without leaving the window.
std::map<QPushButton*, int> CountClicks(QWidget* window) {
    std::map<QPushButton*, int> clicks;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        clicks[button] = 0;
        // A null receiver and slot remove every connection to clicked, so a press can be counted
        // without running any of the window's actions.
        QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
    }
    return clicks;
}

// The buttons of the window drawn as its default.
std::vector<QPushButton*> Defaults(QWidget* window) {
    std::vector<QPushButton*> defaults;
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->isDefault()) defaults.push_back(button);
    return defaults;
}

} // namespace

// Enter presses the focused button, which is drawn as the default; with the
// focus in a field there is no default to press.
TEST_F(EnterKeyTest, EnterPressesTheFocusedButtonOfEveryWindowAndEscapeNone) {
    struct Window {
        const char* name;
        std::function<platform::Form*()> open;
    };
    const std::vector<Window> windows = {
        {"main menu", [] { return Form01; }},
        {"about box", [] { return OpenNew(Form011); }},
        {"processor lab", [] { return OpenNew(Form04); }},
        {"processor chip", [] { return OpenNew(Form05); }},
        {"processor results", [] { return OpenNew(Form06); }},
        {"step menu", [] { return OpenNew(Form07); }},
        {"task", [] { return OpenNew(Form14); }},
        {"memory", [] { return OpenNew(Form08); }},
        {"computer", [] { return OpenNew(Form10); }},
        {"computer results", [] { return OpenNew(Form11); }},
        {"firm lab", [] { return OpenNew(Form12); }},
        {"firm components", [] { return OpenNew(Form13); }},
        {"firm results", [] { return OpenNew(Form131); }},
        {"game environment", [] { return OpenNew(Form20); }},
        {"quarterly report", [] { return OpenNew(Form21); }},
        {"decision blank", [] { return Form211; }},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        // Returns the form to test, opening a fresh one through OpenNew for all but the main menu
        // and the blank.
        platform::Form* window = w.open();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        std::map<QPushButton*, int> clicks = CountClicks(window);
        int shown = 0;
        for (auto& [button, count] : clicks) {
            // Hidden or disabled buttons cannot take focus or be pressed, so they are skipped but
            // kept in the map at zero clicks.
            if (!button->isVisible() || !button->isEnabled()) continue;
            ++shown;
            // The init-capture binds count by reference; a structured binding cannot be captured
            // directly before C++20.
            QObject::connect(button, &QAbstractButton::clicked, [&count = count] { ++count; });
            for (const Key& k : kKeys) {
                SCOPED_TRACE(k.name);
                SCOPED_TRACE(button->text().toStdString());
                // Moved as a window's activation moves it, so that a field's exit
                // check (not under test here) keeps out of the way.
                button->setFocus(Qt::ActiveWindowFocusReason);
                ASSERT_EQ(window->focusWidget(), button);
                // Focus alone must make this button the default, with no other button of the
                // window drawn so.
                EXPECT_EQ(Defaults(window), std::vector<QPushButton*>{button});
                count = 0;
                QTest::keyClick(button, k.key, k.modifiers);
                EXPECT_EQ(count, k.presses ? 1 : 0);
                EXPECT_TRUE(window->isVisible());
            }
        }
        // Every window must have at least one button the loop could press.
        EXPECT_GT(shown, 0);
        // Enter in a field stays the field's: it presses no button.
        for (platform::CheckedEdit* field : window->findChildren<platform::CheckedEdit*>()) {
            if (!field->isVisible()) continue;
            for (auto& [button, count] : clicks) count = 0;
            field->setFocus(Qt::ActiveWindowFocusReason);
            // With the focus in a field, no button of the window is the default.
            EXPECT_TRUE(Defaults(window).empty());
            const QString text = field->text();
            QTest::keyClick(field, Qt::Key_Return);
            EXPECT_EQ(field->text(), text);
            for (auto& [button, count] : clicks) EXPECT_EQ(count, 0) << button->text().toStdString();
        }
        window->hide();
    }
}

// With the real handlers: Enter does what a click does.
TEST_F(EnterKeyTest, EnterOnAButtonRunsItsHandler) {
    Form01->MakeVisible();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form01));
    bool stepMenu = false, aboutClosed = false;
    modal.Then([&](platform::Form* window) {
        auto* menu = qobject_cast<TForm07*>(window);
        // stepMenu is true only if the step menu opened while the main menu was hidden.
        stepMenu = menu != nullptr && !Form01->isVisible();
        if (!menu) return;
        menu->Button5->setFocus();
        QTest::keyClick(menu->Button5, Qt::Key_Return);  // "Возврат в главное меню"
    });
    Form01->Button3->setFocus();
    QTest::keyClick(Form01->Button3, Qt::Key_Return);
    EXPECT_TRUE(stepMenu);
    EXPECT_TRUE(Form01->isVisible());

    modal.Then([&](platform::Form* window) {
        auto* about = qobject_cast<TForm011*>(window);
        if (!about) return;
        about->Button1->setFocus();
        QTest::keyClick(about->Button1, Qt::Key_Enter, Qt::KeypadModifier);
        // Read inside the callback, where the about box's modal run should already be ending.
        aboutClosed = about->ModalRunEnding();
    });
    // The menu action N2 opens the about box modally, which runs the callback queued above.
    Form01->N2->trigger();
    EXPECT_TRUE(aboutClosed);
    EXPECT_FALSE(Form011->isVisible());
    // Every queued callback has run.
    EXPECT_TRUE(modal.Done());
}
