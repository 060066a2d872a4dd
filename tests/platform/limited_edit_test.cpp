#include "platform/limited_edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Pastes the real selection where the platform has one; elsewhere (the
// offscreen platform) the text a selection would hold, through the same paste.
class SelectionEdit : public platform::LimitedEdit {
public:
    using LimitedEdit::LimitedEdit;
    QString selection;

protected:
    std::optional<QString> SelectionText() const override {
        if (QGuiApplication::clipboard()->supportsSelection()) return LimitedEdit::SelectionText();
        return selection;
    }
};

TEST(LimitedEditTest, MiddleButtonPasteOfTheSelectionKeepsTheLimit) {
    struct Case { int length; int after; };
    // Within the limit the selection is pasted; past it the paste is refused whole.
    for (const Case c : {Case{37, 40}, Case{38, 3}, Case{60, 3}}) {
        SelectionEdit edit(40);
        edit.setText(QStringLiteral("abc"));
        edit.show();  // the click may go through the window system
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
        const QString pasted(c.length, QChar(u'Ж'));
        edit.selection = pasted;
        if (QGuiApplication::clipboard()->supportsSelection())
            QGuiApplication::clipboard()->setText(pasted, QClipboard::Selection);
        QTest::mouseClick(&edit, Qt::MiddleButton);
        EXPECT_EQ(edit.text().size(), c.after) << c.length;
        EXPECT_TRUE(edit.text().startsWith(QStringLiteral("abc"))) << c.length;
    }
}

} // namespace
