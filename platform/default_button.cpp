#include "platform/default_button.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

bool IsReturnOrEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

bool PressesOnEnter(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Return && key->modifiers() == Qt::NoModifier) ||
           (key->key() == Qt::Key_Enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier);
}

// One per window: presses the button on Enter and keeps the default frame on it.
class EnterPresses : public QObject {
    Q_OBJECT
public:
    explicit EnterPresses(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

    void Name(QPushButton* button) {
        if (button_) button_->removeEventFilter(this);
        button_ = button;
        // Its being hidden or disabled moves the frame as it stops Enter.
        button->installEventFilter(this);
        ShowDefault();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (watched == window_) return Press(static_cast<QKeyEvent*>(event));
            if (IsReturnOrEnter(static_cast<QKeyEvent*>(event))) {
                // The named button, a default button all along, still clicks itself
                // on Enter with a modifier; a button drawn as the default only for
                // its focus leaves every Enter to the window, as before.
                if (watched == button_ && !PressesOnEnter(static_cast<QKeyEvent*>(event))) return false;
                event->ignore();
                return true;
            }
            return false;
        case QEvent::Show:
            if (watched == window_) {
                Watch();
                ShowDefault();
            }
            return false;
        case QEvent::EnabledChange:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            if (watched == button_) ShowDefault();
            return false;
        default:
            return false;
        }
    }

private:
    // The window's focus moving, also while it is inactive or hidden (a focused
    // button disabled or hidden hands the focus on); a popup's focus is its own.
    void Watch() {
        QWindow* handle = window_->windowHandle();
        if (!handle || handle == handle_) return;
        handle_ = handle;
        connect(handle, &QWindow::focusObjectChanged, this, [this] { ShowDefault(); });
    }

    // The button Enter presses: the focused push button, else the named one.
    QPushButton* Target() const {
        QPushButton* target = qobject_cast<QPushButton*>(window_->focusWidget());
        return target ? target : button_.data();
    }

    bool Press(QKeyEvent* key) {
        if (!PressesOnEnter(key)) return false;
        QPushButton* target = Target();
        if (!target || !target->isVisible() || !target->isEnabled()) return false;
        target->click();
        return true;
    }

    void ShowDefault() {
        QPushButton* target = Target();
        // As it will stand once the window is up and enabled.
        if (target && (!target->isVisibleTo(window_) || !target->isEnabledTo(window_))) target = nullptr;
        for (QPushButton* b : window_->findChildren<QPushButton*>()) {
            if (b->window() != window_) continue;  // a box of its own keeps its default
            if (b == target) b->installEventFilter(this);
            b->setDefault(b == target);
        }
    }

    QWidget* window_;
    QPointer<QPushButton> button_;
    QPointer<QWindow> handle_;
};

EnterPresses* EnterPressesOf(QWidget* window) {
    auto* presses = window->findChild<EnterPresses*>(QString(), Qt::FindDirectChildrenOnly);
    return presses ? presses : new EnterPresses(window);
}

} // namespace

void PressFocusedOnEnter(QWidget* window) { EnterPressesOf(window); }

void PressOnEnter(QWidget* window, QPushButton* button) { EnterPressesOf(window)->Name(button); }

} // namespace platform

#include "default_button.moc"
