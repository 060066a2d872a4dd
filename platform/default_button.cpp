#include "platform/default_button.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace platform {

namespace {

class EnterPresses : public QObject {
public:
    EnterPresses(QWidget* window, QPushButton* button) : QObject(window), window_(window), button_(button) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = (key->key() == Qt::Key_Return && key->modifiers() == Qt::NoModifier) ||
                           (key->key() == Qt::Key_Enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier);
        if (!enter) return false;
        QPushButton* target = qobject_cast<QPushButton*>(window_->focusWidget());
        if (!target) target = button_;
        if (!target || !target->isVisible() || !target->isEnabled()) return false;
        target->click();
        return true;
    }

private:
    QWidget* window_;
    QPointer<QPushButton> button_;
};

} // namespace

void PressFocusedOnEnter(QWidget* window) { window->installEventFilter(new EnterPresses(window, nullptr)); }

void PressOnEnter(QWidget* window, QPushButton* button) {
    button->setDefault(true);
    window->installEventFilter(new EnterPresses(window, button));
}

} // namespace platform
