/*
 * Helpers that deliver text to a QLineEdit as the window system would: through the edit's own
 * context menu, a drag and drop, an input method commit, or one key event carrying text. Each
 * sends real Qt events to the widget, so the edit's own handlers, and any filtering in them, run
 * as they do for a user.
 */
#include "support/arriving_text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace testing_support {

bool ChooseFromContextMenu(QLineEdit* edit, const QString& entry) {
    const QPoint at = edit->rect().center();
    // The event is sent synchronously, and the code below expects the menu to be open and visible
    // once it returns.
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &click);
    QMenu* menu = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w); m != nullptr && m->isVisible()) menu = m;
    EXPECT_NE(menu, nullptr) << "no context menu open";
    if (menu == nullptr) return false;
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith(entry)) chosen = action;
    EXPECT_TRUE(chosen != nullptr && chosen->isEnabled()) << "no " << entry.toStdString() << " in the menu";
    if (chosen == nullptr || !chosen->isEnabled()) {
        // Closing the menu keeps it from staying open into later tests.
        menu->close();
        return false;
    }
    // The field's menu deletes itself once closed, possibly inside the click.
    const QPointer<QMenu> open = menu;
    // A mouse click on the entry's rectangle triggers the action the way a user would.
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(chosen).center());
    // The QPointer lets this check run even if the menu has already deleted itself.
    EXPECT_TRUE(open.isNull() || !open->isVisible());
    return true;
}

bool PasteFromContextMenu(QLineEdit* edit, const QString& text) {
    // This replaces whatever text the clipboard held before.
    QGuiApplication::clipboard()->setText(text);
    return ChooseFromContextMenu(edit, QStringLiteral("&Paste"));
}

void Drop(QLineEdit* edit, const QString& text) {
    QMimeData data;
    data.setText(text);
    // Two pixels in from the right end, at mid-height, so the drop lands at the end of the edit's
    // text.
    const QPointF end(edit->width() - 2, edit->height() / 2.0);
    // The drag-enter is sent before the drop, as in a real drag.
    QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drop);
}

// Start 0 and length 0 replace nothing, so the text is inserted at the cursor.
void CommitInputMethod(QLineEdit* edit, const QString& text) { CommitInputMethodOver(edit, text, 0, 0); }

void CommitInputMethodOver(QLineEdit* edit, const QString& text, int start, int length) {
    QInputMethodEvent commit;
    commit.setCommitString(text, start, length);
    QApplication::sendEvent(edit, &commit);
}

void PressCarrying(QLineEdit* edit, const QString& text) {
    // Key_unknown means only the carried text matters; a Click sends both the press and the
    // release.
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text, Qt::NoModifier);
}

} // namespace testing_support
