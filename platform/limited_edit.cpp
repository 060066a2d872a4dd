#include "platform/limited_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMouseEvent>

namespace platform {

LimitedEdit::LimitedEdit(int maxLength, QWidget* parent) : QLineEdit(parent), maxLength_(maxLength) {}

void LimitedEdit::Limited(const std::function<void()>& edit) {
    const QString before = text();
    const int cursor = cursorPosition();
    edit();
    // Growing past the limit is refused; shortening a longer text is fine.
    const qsizetype after = text().size();
    if (after > maxLength_ && after > before.size()) {
        setText(before);
        setCursorPosition(cursor);
        QApplication::beep();
    }
}

void LimitedEdit::keyPressEvent(QKeyEvent* event) {
    Limited([&] { QLineEdit::keyPressEvent(event); });
}

void LimitedEdit::inputMethodEvent(QInputMethodEvent* event) {
    Limited([&] { QLineEdit::inputMethodEvent(event); });
}

void LimitedEdit::dropEvent(QDropEvent* event) {
    Limited([&] { QLineEdit::dropEvent(event); });
}

void LimitedEdit::contextMenuEvent(QContextMenuEvent* event) {
    // The menu's Paste runs while the menu is open, inside this call.
    Limited([&] { QLineEdit::contextMenuEvent(event); });
}

void LimitedEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !isReadOnly()) {
        if (const std::optional<QString> selection = SelectionText()) {
            // QLineEdit's own paste of the selection, here within the limit.
            Limited([&] {
                deselect();
                insert(*selection);
            });
            event->accept();
            return;
        }
    }
    QLineEdit::mouseReleaseEvent(event);
}

std::optional<QString> LimitedEdit::SelectionText() const {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection()) return std::nullopt;
    return clipboard->text(QClipboard::Selection);
}

} // namespace platform
