#include "platform/limited_edit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

namespace platform {

LimitedEdit::LimitedEdit(int maxLength, QWidget* parent) : QLineEdit(parent), maxLength_(maxLength) {}

std::optional<QString> LimitedEdit::Filtered(const QString& arriving, const QString&, int, int) const {
    return arriving;
}

std::optional<QString> LimitedEdit::Take(const QString& arriving, const QString& text, int at, int replaced) const {
    std::optional<QString> taken = Filtered(arriving, text, at, replaced);
    if (taken) {
        // QLineEdit cuts what goes past its own maximum: such a text is refused too.
        const qsizetype limit = std::min(maxLength_, maxLength());
        const qsizetype after = text.size() - replaced + taken->size();
        // Growing past the limit is refused; shortening a longer text is fine.
        if (after > limit && after > this->text().size()) taken.reset();
    }
    if (!taken) QApplication::beep();
    return taken;
}

int LimitedEdit::InsertionStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

int LimitedEdit::InsertionReplaced() const { return hasSelectedText() ? int(selectedText().size()) : 0; }

bool LimitedEdit::InsertArriving(const QString& arriving) {
    if (isReadOnly()) return false;
    const std::optional<QString> taken = Take(arriving, text(), InsertionStart(), InsertionReplaced());
    if (!taken) return false;
    insert(*taken);
    return true;
}

void LimitedEdit::PasteFrom(QClipboard::Mode mode) {
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    // As QLineEdit's paste: an empty clipboard still replaces the selection.
    if (!pasted.isEmpty() || hasSelectedText()) InsertArriving(pasted);
}

void LimitedEdit::Limited(const std::function<void()>& edit) {
    const QString before = text();
    const int cursor = cursorPosition();
    edit();
    const qsizetype after = text().size();
    if (after > maxLength_ && after > before.size()) {
        setText(before);
        setCursorPosition(cursor);
        QApplication::beep();
    }
}

void LimitedEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        // Ctrl+Shift+Insert pastes the selection where there is one, as in QLineEdit.
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               QGuiApplication::clipboard()->supportsSelection();
        if (!isReadOnly()) PasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    Limited([&] { QLineEdit::keyPressEvent(event); });
}

void LimitedEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    if (commit.isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Where the commit goes: over the selection, or over the span the input
    // method replaces around the cursor.
    QString text = this->text();
    int at = InsertionStart();
    int replaced = InsertionReplaced();
    if (event->replacementStart() != 0 || event->replacementLength() != 0) {
        text.remove(at, replaced);
        at = std::clamp(at + event->replacementStart(), 0, int(text.size()));
        text.remove(at, std::min(event->replacementLength(), int(text.size()) - at));
        replaced = 0;
    }
    const std::optional<QString> taken = Take(commit, text, at, replaced);
    // A refused commit leaves the text as it was; the composition goes on.
    QInputMethodEvent rest(event->preeditString(), event->attributes());
    if (taken) rest.setCommitString(*taken, event->replacementStart(), event->replacementLength());
    Limited([&] { QLineEdit::inputMethodEvent(&rest); });
    event->accept();
}

void LimitedEdit::dropEvent(QDropEvent* event) {
    const QString dropped = event->mimeData() != nullptr ? event->mimeData()->text() : QString();
    if (dropped.isNull() || isReadOnly()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QString text = this->text();
    int at = cursorPositionAt(event->position().toPoint());
    // Moved within the field, the text first leaves its old place.
    if (event->source() == this && event->dropAction() == Qt::MoveAction && hasSelectedText()) {
        const int start = selectionStart();
        const int length = int(selectedText().size());
        text.remove(start, length);
        if (at > start) at = std::max(start, at - length);
    }
    const std::optional<QString> taken = Take(dropped, text, at, 0);
    if (!taken) {
        event->ignore();  // the source keeps what it offered
        return;
    }
    if (*taken == dropped) {
        Limited([&] { QLineEdit::dropEvent(event); });
        return;
    }
    // The field takes other characters than those dropped: it sees them dropped.
    QMimeData data;
    data.setText(*taken);
    QDropEvent instead(event->position(), event->possibleActions(), &data, event->buttons(), event->modifiers());
    instead.setDropAction(event->dropAction());
    Limited([&] { QLineEdit::dropEvent(&instead); });
    event->setDropAction(instead.dropAction());
    event->setAccepted(instead.isAccepted());
}

void LimitedEdit::contextMenuEvent(QContextMenuEvent* event) {
    // QLineEdit only pops its menu up and returns; the menu's Paste runs
    // later, from the event loop. So the menu is built here and its Paste
    // brings the clipboard in through the field's own checks.
    QMenu* menu = createStandardContextMenu();
    if (menu == nullptr) return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        // QLineEdit connects its Paste by name; a later Qt may connect it by pointer.
        const bool paste = disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) ||
                           disconnect(action, &QAction::triggered, this, &QLineEdit::paste);
        if (paste)
            connect(action, &QAction::triggered, this, [this] { PasteFrom(QClipboard::Clipboard); });
    }
    menu->popup(event->globalPos());
    event->accept();
}

void LimitedEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !isReadOnly()) {
        if (const std::optional<QString> selection = SelectionText()) {
            // QLineEdit's own paste of the selection, here through the field's checks.
            deselect();
            InsertArriving(*selection);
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
