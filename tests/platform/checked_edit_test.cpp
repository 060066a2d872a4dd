/*
 * Tests for CheckedEdit, a line edit that passes every typed or committed character through a key
 * filter hook and runs an exit handler when the focus leaves it. The hook gets each character and
 * the text it would land in, and returns the character to enter, a replacement, or nothing to drop
 * it. Committed input-method text is checked character by character and taken whole or not at all.
 * An exit handler can refuse the move by showing a message and calling ReturnFocus, which puts the
 * focus back and swallows a click that caused the move. ScriptedDialogs records each message so
 * none of them blocks.
 */
#include "platform/checked_edit.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

using platform::CheckedEdit;

namespace {

// Sends raw press and release events with an explicit text, unlike QTest, which makes up the text
// itself. This lets a case copy what a given source sends, such as Ctrl+C carrying either "c" or
// "\x03".
void SendKey(QWidget* to, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(to, &release);
}

// A window with two checked fields and a button, active, the focus in the first
// field. The first field's exit refuses while `refuse` is set.
class CheckedEditTest : public ::testing::Test {
protected:
    // The first field is built with 4, which the maximum-length test shows to be its typing limit,
    // and the second with no argument has no limit.
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        first = new CheckedEdit(4);
        second = new CheckedEdit();
        button = new QPushButton(QStringLiteral("OK"));
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(button);
        // The handler counts every exit, refused or not. A refused exit records the message first
        // and then calls ReturnFocus, so each refused attempt costs one message.
        first->SetExitHandler([this] {
            ++firstExits;
            if (!refuse) return;
            platform::ShowMessage(QStringLiteral("refused"));
            first->ReturnFocus();
        });
        second->SetExitHandler([this] { ++secondExits; });
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        // The window must be active before setFocus can make hasFocus true, hence the wait before
        // focusing the first field.
        window.Show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        ASSERT_TRUE(first->hasFocus());
    }

    // Sends to whatever widget holds the focus at the time, so successive Tab presses follow the
    // focus as it moves.
    static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }

    // Declared before the window, so it is built first and still in place while the window and its
    // fields are destroyed.
    testing_support::ScriptedDialogs dialogs;
    platform::Form window{QStringLiteral("host")};
    CheckedEdit* first = nullptr;
    CheckedEdit* second = nullptr;
    QPushButton* button = nullptr;
    int firstExits = 0;
    int secondExits = 0;
    int clicks = 0;
    bool refuse = false;
};

// Printable keys reach the hook as their character, and Backspace, Return, keypad Enter and Esc as
// codes 8, 13, 13 and 27. Ctrl with a letter arrives as that letter's control code whether the
// event text is the letter or the control character. Delete, arrows, Home and F keys never reach
// the hook. The hook drops everything, so the text stays unchanged.
TEST_F(CheckedEditTest, HookSeesEachTypedCharacterWithControlKeysAsTheirCodes) {
    std::vector<char16_t> seen;
    first->SetKeyFilter([&](QChar typed, const QString&) -> std::optional<QChar> {
        seen.push_back(typed.unicode());
        return std::nullopt;
    });
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        std::optional<char16_t> typed;
    };
    const Case cases[] = {
        {Qt::Key_5, Qt::NoModifier, QStringLiteral("5"), u'5'},
        {0x0416, Qt::ShiftModifier, QStringLiteral("Ж"), u'Ж'},
        {Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"), 8},
        {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), 13},
        {Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"), 13},
        {Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), 27},
        {Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"), 3},      // as test tools send it
        {Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"), 3},   // as an X server does
        {Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("V"), 22},
        {Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"), std::nullopt},
        {Qt::Key_Left, Qt::NoModifier, QString(), std::nullopt},
        {Qt::Key_Home, Qt::NoModifier, QString(), std::nullopt},
        {Qt::Key_F1, Qt::NoModifier, QString(), std::nullopt},
    };
    // seen is cleared per case; the ASSERT stops the test at the first key whose call count is
    // wrong.
    for (const Case& c : cases) {
        seen.clear();
        SendKey(first, c.key, c.modifiers, c.text);
        if (c.typed) {
            ASSERT_EQ(seen.size(), 1u) << c.key;
            EXPECT_EQ(seen[0], *c.typed) << c.key;
        } else {
            EXPECT_TRUE(seen.empty()) << c.key;
        }
    }
    // Qt's own key clicks carry the letter's text with Ctrl held.
    seen.clear();
    // Z is the 26th letter, so Ctrl+Z must reach the hook as 26, just as C gives 3 and V gives 22.
    QTest::keyClick(first, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(seen, std::vector<char16_t>{26});
}

// Only '1' passes. "x1-" appends just the 1 to give "abc1", and Backspace (code 8) is dropped as
// well. Then Home and Delete remove 'a' ("bc1"), Right and Delete remove 'c' ("b1"), and End
// followed by 1 gives "b11". Delete and the arrows work because they never pass through the hook.
TEST_F(CheckedEditTest, DroppedCharactersLeaveTheTextWhileEditingKeysStillWork) {
    first->SetKeyFilter([](QChar typed, const QString&) -> std::optional<QChar> {
        if (typed == u'1') return typed;
        return std::nullopt;
    });
    first->setText(QStringLiteral("abc"));
    QTest::keyClicks(first, "x1-");
    EXPECT_EQ(first->text(), QStringLiteral("abc1"));
    QTest::keyClick(first, Qt::Key_Backspace);  // dropped too
    QTest::keyClick(first, Qt::Key_Home);
    QTest::keyClick(first, Qt::Key_Delete);
    QTest::keyClick(first, Qt::Key_Right);
    QTest::keyClick(first, Qt::Key_Delete);
    QTest::keyClick(first, Qt::Key_End);
    QTest::keyClick(first, Qt::Key_1);
    EXPECT_EQ(first->text(), QStringLiteral("b11"));
}

// The hook admits a "5" only while the text holds none, and enters "7" for an "x".
TEST_F(CheckedEditTest, ArrivingTextGoesThroughTheHookAsTypedAndIsTakenWholeOrNotAtAll) {
    std::vector<QString> seen;
    first->SetKeyFilter([&](QChar typed, const QString& text) -> std::optional<QChar> {
        seen.push_back(text);
        if (typed == u'x') return u'7';
        if (typed == u'5' && !text.contains(u'5')) return typed;
        return std::nullopt;
    });
    // Delivers text the way an input method commits it: several characters in one event.
    const auto commit = [&](const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(first, &event);
    };
    struct Case { QString arriving; QString after; };
    const Case cases[] = {
        {QStringLiteral("x5"), QStringLiteral("a75")},
        {QStringLiteral("55"), QStringLiteral("ab")},     // the second sees the first
        {QStringLiteral("5\b"), QStringLiteral("ab")},    // a control character
        {QStringLiteral("x5x7"), QStringLiteral("ab")},   // the last is refused
    };
    for (const Case& c : cases) {
        first->setText(QStringLiteral("ab"));
        // Selecting 'b' makes the first arriving character replace it. For "x5", 'x' becomes '7'
        // ("a7"), then '5' sees "a7" with no 5 and is taken, giving "a75". In "55" the second 5
        // sees the first and is refused, so neither stays.
        first->setSelection(1, 1);
        seen.clear();
        commit(c.arriving);
        EXPECT_EQ(first->text(), c.after) << c.arriving.toStdString();
    }
    // The first character sees the whole text, the next ones what it left.
    first->setText(QStringLiteral("ab"));
    first->setSelection(1, 1);
    seen.clear();
    commit(QStringLiteral("x5"));
    // The first character sees the text before its own edit, "ab" with 'b' still selected; the
    // second sees the result, "a7". The cursor ends after the last taken character, at 3.
    EXPECT_EQ(seen, (std::vector<QString>{QStringLiteral("ab"), QStringLiteral("a7")}));
    EXPECT_EQ(first->cursorPosition(), 3);
}

TEST_F(CheckedEditTest, TypingStopsAtTheMaximumLengthAndATextFromCodeIsKeptWhole) {
    // A filter that passes every character unchanged, so only the length limit can stop typing.
    first->SetKeyFilter([](QChar typed, const QString&) { return std::optional<QChar>(typed); });
    QTest::keyClicks(first, "12345");
    EXPECT_EQ(first->text(), QStringLiteral("1234"));
    first->setText(QStringLiteral("123456"));
    EXPECT_EQ(first->text(), QStringLiteral("123456"));
    const QString longText(1000, u'7');
    QTest::keyClicks(second, longText.toLatin1().constData());
    EXPECT_EQ(second->text(), longText);  // no maximum
}

// Each focus move counts one exit of the field left: Tab from the first, Backtab from the second,
// a click on the button, and setFocus from code. The click still reaches the button. With refuse
// unset, no message appears.
TEST_F(CheckedEditTest, ExitOncePerFocusMoveByTabBacktabMouseAndCode) {
    Key(Qt::Key_Tab);
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(firstExits, 1);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(first->hasFocus());
    EXPECT_EQ(secondExits, 1);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(button->hasFocus());
    EXPECT_EQ(firstExits, 2);
    EXPECT_EQ(clicks, 1);
    second->setFocus();
    button->setFocus();
    EXPECT_EQ(secondExits, 2);
    EXPECT_EQ(firstExits, 2);
    EXPECT_TRUE(dialogs.shown.empty());
}

// Losing and regaining activation is not an exit, and the focus stays in the first field. Closing
// the window by its close event hides it without running the exit handler of the second field,
// which holds the focus by then.
TEST_F(CheckedEditTest, NoExitWhenTheWindowLosesActivationOrIsClosedByItsCloseBox) {
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(first->hasFocus());
    EXPECT_EQ(firstExits, 0);
    Key(Qt::Key_Tab);  // still the field it was: leaving it now is an exit
    EXPECT_EQ(firstExits, 1);

    QCloseEvent closeBox;
    QApplication::sendEvent(&window, &closeBox);
    ASSERT_FALSE(window.isVisible());
    EXPECT_EQ(secondExits, 0);
}

// Each Tab runs the handler again, and each refusal shows the message again. The focus reached the
// second field only on the way back, and its handler did not run.
TEST_F(CheckedEditTest, RefusedTabKeepsTheFocusAndTheMessageComesBackAtEachExit) {
    refuse = true;
    Key(Qt::Key_Tab);
    EXPECT_TRUE(first->hasFocus());
    Key(Qt::Key_Tab);
    EXPECT_TRUE(first->hasFocus());
    EXPECT_EQ(dialogs.Messages(), QStringList({QStringLiteral("refused"), QStringLiteral("refused")}));
    EXPECT_EQ(secondExits, 0);  // the focus only passed through it
}

// For a click on either the button or the second field, the focus returns to the first field with
// one message per click. The button's clicked signal never fires, and the first field's exit
// handler runs once per click.
TEST_F(CheckedEditTest, RefusedClickIsLeftUndoneWithOneMessageOnly) {
    refuse = true;
    // Both elements are cast to QWidget* so the braced list deduces a single element type.
    for (QWidget* target : {static_cast<QWidget*>(button), static_cast<QWidget*>(second)}) {
        dialogs.Clear();
        QTest::mouseClick(target, Qt::LeftButton);
        EXPECT_TRUE(first->hasFocus()) << target->metaObject()->className();
        EXPECT_EQ(dialogs.Messages(), QStringList{QStringLiteral("refused")});
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(secondExits, 0);
    EXPECT_EQ(firstExits, 2);
}

// A real message box takes the activation from the window, and the user lets
// the button go while it is up: the click is still undone, and the next click
// acts, since nothing waits for a release that has passed.
TEST_F(CheckedEditTest, AfterARealMessageBoxTheNextClickActs) {
    refuse = true;
    QWidget box;
    // Runs as the message is shown. It imitates a real box that takes the activation while the
    // mouse release lands on the second field, then gives the activation back.
    dialogs.onShown = [&](const testing_support::ShownDialog&) {
        box.show();
        box.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        QTest::mouseRelease(second, Qt::LeftButton);
        box.hide();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    };
    // Only the press is sent here; the matching release is sent from inside onShown.
    QTest::mousePress(second, Qt::LeftButton);  // released while the box is up
    EXPECT_TRUE(first->hasFocus());
    EXPECT_EQ(dialogs.Messages().size(), 1);
    EXPECT_EQ(secondExits, 0);

    // With refusal off, a plain click on the button acts at once and adds no message, so no
    // earlier release is still being waited for.
    refuse = false;
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->hasFocus());
    EXPECT_EQ(dialogs.Messages().size(), 1);
}

} // namespace
