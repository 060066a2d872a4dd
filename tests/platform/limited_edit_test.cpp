#include "platform/limited_edit.h"
#include "support/arriving_text.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using SelectionEdit = testing_support::WithSelection<platform::LimitedEdit>;

TEST(LimitedEditTest, MiddleButtonPasteOfTheSelectionKeepsTheLimit) {
    struct Case { int length; int after; };
    // Within the limit the selection is pasted; past it the paste is refused whole.
    for (const Case c : {Case{37, 40}, Case{38, 3}, Case{60, 3}}) {
        SelectionEdit edit(40);
        edit.setText(QStringLiteral("abc"));
        edit.show();  // the click may go through the window system
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
        edit.PasteSelection(QString(c.length, QChar(u'Ж')));
        EXPECT_EQ(edit.text().size(), c.after) << c.length;
        EXPECT_TRUE(edit.text().startsWith(QStringLiteral("abc"))) << c.length;
    }
}

// The context menu's Paste and Shift+Insert keep the limit, and so does the
// longest text a line edit holds at all: past it the text is refused, not cut.
TEST(LimitedEditTest, PastedTextPastTheLimitIsRefusedWhole) {
    struct Case { int limit; int before; int pasted; int after; };
    const Case cases[] = {
        {40, 3, 37, 40}, {40, 3, 38, 3}, {40, 0, 60, 0}, {32767, 0, 32767, 32767}, {32767, 1, 40000, 1},
    };
    for (const bool byMenu : {true, false}) {
        for (const Case& c : cases) {
            platform::LimitedEdit edit(c.limit);
            edit.setText(QString(c.before, u'a'));
            edit.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
            const QString pasted(c.pasted, u'Ж');
            if (byMenu) {
                ASSERT_TRUE(testing_support::PasteFromContextMenu(&edit, pasted));
            } else {
                QGuiApplication::clipboard()->setText(pasted);
                QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
            }
            EXPECT_EQ(edit.text().size(), c.after) << c.limit << " " << c.pasted << " by menu " << byMenu;
        }
    }
}

// A key past the limit changes nothing, the history included: undo and redo go
// on from where they were.
TEST(LimitedEditTest, AKeyPastTheLimitLeavesTheTextCursorAndHistory) {
    platform::LimitedEdit edit(4);
    edit.setText(QStringLiteral("abc"));
    edit.end(false);
    QTest::keyClick(&edit, Qt::Key_D);
    edit.setCursorPosition(2);
    QTest::keyClick(&edit, Qt::Key_E);
    EXPECT_EQ(edit.text(), QStringLiteral("abcd"));
    EXPECT_EQ(edit.cursorPosition(), 2);
    edit.undo();
    EXPECT_EQ(edit.text(), QStringLiteral("abc"));

    // At the limit again by undoing a deletion, with its redo waiting.
    edit.setText(QStringLiteral("abcd"));
    edit.end(false);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    edit.undo();
    ASSERT_EQ(edit.text(), QStringLiteral("abcd"));
    QTest::keyClick(&edit, Qt::Key_E);
    EXPECT_EQ(edit.text(), QStringLiteral("abcd"));
    edit.redo();
    EXPECT_EQ(edit.text(), QStringLiteral("abc"));
}

} // namespace
