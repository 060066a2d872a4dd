#include "platform/form.h"

#include "platform/guard.h"
#include "platform/spin_edit.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace platform {

Form::Form(const QString& caption, unsigned styles) : QWidget(nullptr), styles_(styles) {
    InstallModalLookStyle();
    setWindowTitle(caption);
    Qt::WindowFlags flags = Qt::Window;
    if (styles & Borderless) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowSystemMenuHint;
        if (!(styles & NoCloseBox)) flags |= Qt::WindowCloseButtonHint;
        if (!(styles & NoMinimize)) flags |= Qt::WindowMinimizeButtonHint;
        if (!(styles & NoMaximize) && !(styles & FixedSize)) flags |= Qt::WindowMaximizeButtonHint;
    }
    if (styles & StayOnTop) flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setAttribute(Qt::WA_QuitOnClose, false);
}

Form::~Form() {
    // Owners still disabled by this window must not wait for it forever.
    for (Form* owner : std::as_const(disabled_)) owner->Enabled(this);
}

void Form::Show() {
    Guarded([this] { FormShow(); });
    show();
    raise();
    activateWindow();
}

bool Form::Close() {
    bool allowed = false;
    Guarded([&] { allowed = FormCloseQuery(); });
    if (!allowed) return false;
    Guarded([this] { FormClose(); });
    hide();
    emit Closed();
    return true;
}

void Form::SetClientSize(int width, int height) {
    if (styles_ & FixedSize) setFixedSize(width, height);
    else resize(width, height);
}

void Form::CenterOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}

void Form::CenterOn(const QWidget* other) {
    if (!other) return;
    const QRect r = other->frameGeometry();
    move(r.center() - QPoint(width() / 2, height() / 2));
}

void Form::DisableOwner(Form* owner) {
    if (!owner || owner == this) return;
    disabled_.insert(owner);
    owner->Disabled(this);
}

void Form::EnableOwner(Form* owner) {
    if (!owner || owner == this) return;
    disabled_.remove(owner);
    owner->Enabled(this);
}

void Form::Disabled(Form* by) {
    disablers_.insert(by);
    modalLook_.Apply(this);
    setEnabled(false);
}

void Form::Enabled(Form* by) {
    if (!disablers_.remove(by)) return;
    if (disablers_.isEmpty()) {
        setEnabled(true);
        modalLook_.Restore(this);
    }
}

void Form::closeEvent(QCloseEvent* event) {
    // Requests from the window manager (close box, Alt+F4) reach this window even
    // when it is disabled; the program's own Close() never comes through here.
    event->ignore();
    if ((styles_ & NoCloseBox) || IsDisabledByModality() || !isEnabled()) return;
    Close();
}

void Form::mousePressEvent(QMouseEvent* event) {
    if ((styles_ & DragByBody) && event->button() == Qt::LeftButton) {
        dragging_ = true;
        dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void Form::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) {
        move(event->globalPosition().toPoint() - dragOffset_);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void Form::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_ && event->button() == Qt::LeftButton) {
        dragging_ = false;
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

namespace {
// Mouse presses on a child widget are passed on to the window's drag.
class DragFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        QWidget* window = widget->window();
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() != Qt::LeftButton) return false;
            dragging_ = true;
            offset_ = e->globalPosition().toPoint() - window->frameGeometry().topLeft();
            return true;
        }
        case QEvent::MouseMove:
            if (!dragging_) return false;
            window->move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - offset_);
            return true;
        case QEvent::MouseButtonRelease:
            if (!dragging_) return false;
            dragging_ = false;
            return true;
        default:
            return false;
        }
    }

private:
    bool dragging_ = false;
    QPoint offset_;
};
} // namespace

void DragWindowBy(QWidget* handle) { handle->installEventFilter(new DragFilter(handle)); }

void RunHandler(QWidget* window, const std::function<void()>& handler) {
    if (window) CommitSpinEdits(window);
    Guarded(handler);
}

void OnClick(QAbstractButton* button, std::function<void()> handler) {
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [button, handler = std::move(handler)] { RunHandler(button->window(), handler); });
}

void OnTriggered(QAction* action, std::function<void()> handler) {
    QObject::connect(action, &QAction::triggered, action, [handler = std::move(handler)] {
        Guarded(handler);
    });
}

} // namespace platform
