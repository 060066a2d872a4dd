#include "platform/checked_edit.h"

#include "platform/guard.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include <optional>

namespace platform {

namespace {

// The field whose exit handler runs, and whether a mouse press moved the focus.
// While a handler runs, the focus moves of its refusal (to a message box and
// back, or through the control the focus was moving to) raise no other exit.
CheckedEdit* exitingEdit = nullptr;
bool exitByMouse = false;

// The text a key press types, or none.
std::optional<QString> TypedText(const QKeyEvent& event) {
    const int key = event.key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return std::nullopt;
    // Test tools send Ctrl+C with the text "c", an X server with "\x03".
    if ((event.modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(char16_t(key - Qt::Key_A + 1)));
    switch (key) {
    case Qt::Key_Backspace: return QString(QChar(char16_t(8)));
    case Qt::Key_Return:
    case Qt::Key_Enter: return QString(QChar(char16_t(13)));
    case Qt::Key_Escape: return QString(QChar(char16_t(27)));
    default: break;
    }
    const QString text = event.text();
    if (text.isEmpty()) return std::nullopt;
    // Arrows, Home, End, Delete and the other special keys type nothing, unless
    // their event carries text that QLineEdit would insert.
    if (key >= Qt::Key_Escape && key != Qt::Key_unknown && !text.front().isPrint()) return std::nullopt;
    return text;
}

bool IsExitReason(Qt::FocusReason reason) {
    switch (reason) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason: return true;
    default: return false;  // the window's activation, a popup, the menu bar
    }
}

// Eats the mouse press whose focus move was refused, before it reaches the
// control under the mouse, and its release when the button is still held.
class PressSwallower : public QObject {
public:
    // Owned by the application, so a release that never comes leaks nothing.
    explicit PressSwallower(bool withRelease) : QObject(qApp), withRelease_(withRelease) {
        qApp->installEventFilter(this);
        // The press is delivered right after the exit handler returns; a filter
        // still waiting once control is back in the event loop would eat the
        // next click.
        if (!withRelease_) deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) {
            // The window-level events keep Qt's own state right and pass. A
            // release reaches a widget, if at all, while the window handles it:
            // after that nothing is left to swallow.
            if (event->type() == QEvent::MouseButtonRelease) deleteLater();
            return false;
        }
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (pressEaten_) return false;
            pressEaten_ = true;
            break;
        case QEvent::MouseButtonRelease:
            if (!withRelease_) return false;
            withRelease_ = false;
            deleteLater();
            break;
        default: return false;
        }
        event->accept();
        return true;
    }

private:
    bool withRelease_;
    bool pressEaten_ = false;
};

} // namespace

CheckedEdit::CheckedEdit(int maxLength, QWidget* parent) : LimitedEdit(maxLength, parent) {}

std::optional<QChar> CheckedEdit::Entered(QChar typed, const QString& text) const {
    if (!keyFilter_) return typed;
    std::optional<QChar> entered;
    Guarded([&] { entered = keyFilter_(typed, text); });
    return entered;
}

std::optional<QString> CheckedEdit::Filtered(const QString& arriving, const QString& text, int at,
                                             int replaced) const {
    if (!keyFilter_) return arriving;
    // Each character as if typed in turn: the first over the replaced span,
    // each seeing the text that the ones before it left.
    QString now = text;
    QString taken;
    for (const QChar c : arriving) {
        // Not even the backspace that a filter admits as a key has a place in
        // arriving text.
        if (c.category() == QChar::Other_Control) return std::nullopt;
        const std::optional<QChar> entered = Entered(c, now);
        if (!entered) return std::nullopt;
        now.replace(at, replaced, *entered);
        ++at;
        replaced = 0;
        taken += *entered;
    }
    return taken;
}

void CheckedEdit::keyPressEvent(QKeyEvent* event) {
    const std::optional<QString> typed = keyFilter_ ? TypedText(*event) : std::nullopt;
    if (!typed) {
        LimitedEdit::keyPressEvent(event);
        return;
    }
    if (typed->size() > 1) {
        // Several characters in one press (a compose sequence, a tool): all of them or none.
        event->accept();
        InsertArriving(*typed);
        return;
    }
    const QChar c = typed->front();
    const std::optional<QChar> entered = Entered(c, text());
    if (!entered) {
        event->accept();  // dropped: neither the field nor its window sees the key
        return;
    }
    if (*entered == c) {
        LimitedEdit::keyPressEvent(event);
        return;
    }
    // Another character in its place: the field sees that one typed.
    QKeyEvent instead(event->type(), event->key(), event->modifiers(), QString(*entered), event->isAutoRepeat(),
                      event->count());
    LimitedEdit::keyPressEvent(&instead);
    event->setAccepted(instead.isAccepted());
}

void CheckedEdit::focusInEvent(QFocusEvent* event) {
    LimitedEdit::focusInEvent(event);
    if (exitingEdit == nullptr || exitingEdit == this) entered_ = true;
}

void CheckedEdit::focusOutEvent(QFocusEvent* event) {
    LimitedEdit::focusOutEvent(event);
    if (!entered_ || exitingEdit != nullptr || !IsExitReason(event->reason())) return;
    entered_ = false;
    // A field hidden or disabled while it had the focus is not left by the user.
    if (!exitHandler_ || !isVisible() || !isEnabled()) return;

    struct Exiting {
        explicit Exiting(CheckedEdit* edit, bool byMouse) {
            exitingEdit = edit;
            exitByMouse = byMouse;
        }
        ~Exiting() {
            exitingEdit = nullptr;
            exitByMouse = false;
        }
    } exiting(this, event->reason() == Qt::MouseFocusReason);
    const std::function<void()> handler = exitHandler_;  // the handler may replace itself
    Guarded(handler);
}

void CheckedEdit::ReturnFocus() {
    if (exitingEdit == this && exitByMouse) {
        new PressSwallower(QGuiApplication::mouseButtons() != Qt::NoButton);
        exitByMouse = false;  // one press to swallow, whatever the handler does next
    }
    // A closed message box may leave no window active (no window manager gives
    // the activation back): the field is only usable once its window is.
    if (isVisible() && !window()->isActiveWindow()) window()->activateWindow();
    setFocus(Qt::OtherFocusReason);
}

} // namespace platform
