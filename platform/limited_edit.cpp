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

namespace {

// The text QLineEdit inserts for a key press: what the key carries when it is
// input (printable, a format character, a private-use character), unless Ctrl
// (without Alt) is held.
std::optional<QString> InsertedText(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty()) return std::nullopt;
    const QChar c = text.front();
    if (c.category() == QChar::Other_Format) return text;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return std::nullopt;
    const bool pair = c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate();
    if (c.isPrint() || c.category() == QChar::Other_PrivateUse || pair) return text;
    return std::nullopt;
}

// The Paste of a line edit's standard context menu: the action Qt names
// "edit-paste"; a Qt that names none (before 6.5) gives it its own text.
QAction* PasteAction(const QMenu& menu) {
    const QList<QAction*> actions = menu.actions();
    for (QAction* action : actions)
        if (action->objectName() == u"edit-paste") return action;
    for (QAction* action : actions)
        if (action->objectName().isEmpty() && action->text().startsWith(QLineEdit::tr("&Paste"))) return action;
    return nullptr;
}

} // namespace

LimitedEdit::LimitedEdit(int maxLength, QWidget* parent) : QLineEdit(parent), maxLength_(maxLength) {}

std::optional<QString> LimitedEdit::Filtered(const QString& arriving, const QString&, int, int) const {
    return arriving;
}

bool LimitedEdit::TooLong(qsizetype length) const {
    // QLineEdit cuts what goes past its own maximum: such a text is refused too.
    const qsizetype limit = std::min(maxLength_, maxLength());
    return length > limit && length > text().size();
}

std::optional<QString> LimitedEdit::Take(const QString& arriving, const QString& text, int at, int replaced) const {
    std::optional<QString> taken = Filtered(arriving, text, at, replaced);
    if (taken && TooLong(text.size() - replaced + taken->size())) taken.reset();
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
    // A key past the limit is refused before QLineEdit sees it: taken back
    // afterwards, it would take the undo history with it.
    const std::optional<QString> typed = InsertedText(*event);
    if (typed && !isReadOnly() && TooLong(text().size() - InsertionReplaced() + typed->size())) {
        QApplication::beep();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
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
    QLineEdit::inputMethodEvent(&rest);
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
    // Refused, by the field or by the one that had the focus: the source keeps what it offered.
    if (!taken || !FocusForDrop()) {
        event->ignore();
        return;
    }
    if (*taken == dropped) {
        QLineEdit::dropEvent(event);
        return;
    }
    // The field takes other characters than those dropped: it sees them dropped.
    QMimeData data;
    data.setText(*taken);
    QDropEvent instead(event->position(), event->possibleActions(), &data, event->buttons(), event->modifiers());
    instead.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&instead);
    event->setDropAction(instead.dropAction());
    event->setAccepted(instead.isAccepted());
}

bool LimitedEdit::FocusForDrop() {
    if (hasFocus()) return true;
    // As a click: the field that had the focus is left, and its check may keep
    // the focus there. No mouse press follows to be swallowed.
    if (window()->isActiveWindow()) {
        setFocus(Qt::OtherFocusReason);
        return hasFocus();
    }
    // Dropped from another program: the field has the focus once its window is active.
    window()->activateWindow();
    setFocus(Qt::OtherFocusReason);
    return true;
}

QMenu* LimitedEdit::CreateCheckedContextMenu() {
    QMenu* menu = createStandardContextMenu();
    if (menu == nullptr) return nullptr;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* paste = PasteAction(*menu)) {
        disconnect(paste, nullptr, this, nullptr);
        connect(paste, &QAction::triggered, this, [this] { PasteFrom(QClipboard::Clipboard); });
    }
    return menu;
}

void LimitedEdit::contextMenuEvent(QContextMenuEvent* event) {
    // QLineEdit only pops its menu up and returns; the menu's Paste runs
    // later, from the event loop. So the menu is built here and its Paste
    // brings the clipboard in through the field's own checks.
    QMenu* menu = CreateCheckedContextMenu();
    if (menu == nullptr) return;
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
