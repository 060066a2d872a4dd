/*
 * Implements the program's windows: show and close paths that run the Form hooks, hand-made
 * modality, and nested modal runs. Each window counts its disablers; disabled_ lists the owners it
 * disabled. A run is a ModalRun on ShowModal's stack frame, pushed on a static stack so the
 * innermost is last. ShowModal disables the other visible windows and spins RunLoop until a marked
 * close is accepted, or the run is ended from outside or by the application's quit. EndRun then
 * re-enables the windows and gives their focus back. Helpers for dragging and for guarded handlers
 * follow.
 */
#include "platform/form.h"

#include "platform/default_button.h"
#include "platform/guard.h"
#include "platform/spin_edit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace platform {

// One modal run of a window: its loop, what it disabled, and how it is to end.
struct ModalRun {
    // Taken from a static counter in ShowModal, so the first run is 1.
    quint64 number = 0;
    Form* form = nullptr;          // null once the window was destroyed during the run
    QEventLoop loop;
    // A zero-interval single shot, restarted before each exec, so the hook runs from inside the
    // loop once it processes events.
    QTimer hookCall;
    // Set by Close, cleared by RunLoop before it tries CloseNow.
    bool closeMarked = false;
    bool ended = false;            // ended from outside (EndModalRun, destruction)
    bool leaving = false;          // the application is leaving
    struct Disabled {
        QPointer<Form> window;
        QPointer<QWidget> focus;   // its focused control, given back when the run ends
    };
    // QPointer entries let EndRun skip windows destroyed during the run.
    QList<Disabled> disabled;
    QPointer<QWidget> previousActive;
};

namespace {

// The pointers refer to ModalRun objects on ShowModal's frames. Each is popped before its frame
// returns, and nested runs return first, so back() is always the innermost run.
std::vector<ModalRun*>& Runs() {
    static std::vector<ModalRun*> runs;
    return runs;
}

std::function<void(Form*)>& Hook() {
    static std::function<void(Form*)> hook;
    return hook;
}

} // namespace

// The swap leaves the new hook installed and the old one in the parameter, which is returned.
std::function<void(Form*)> SetModalHook(std::function<void(Form*)> hook) {
    std::swap(Hook(), hook);
    return hook;
}

Form::Form(const QString& caption, unsigned styles) : QWidget(nullptr), styles_(styles) {
    InstallModalLookStyle();
    setWindowTitle(caption);
    Qt::WindowFlags flags = Qt::Window;
    if (styles & Borderless) {
        flags |= Qt::FramelessWindowHint;
    } else {
        // These hints apply only to framed windows, so Borderless ignores the box styles. A
        // FixedSize window gets no maximise box even without NoMaximize.
        flags |= Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowSystemMenuHint;
        if (!(styles & NoCloseBox)) flags |= Qt::WindowCloseButtonHint;
        if (!(styles & NoMinimize)) flags |= Qt::WindowMinimizeButtonHint;
        if (!(styles & NoMaximize) && !(styles & FixedSize)) flags |= Qt::WindowMaximizeButtonHint;
    }
    if (styles & StayOnTop) flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    // With this attribute off, closing a form never counts toward Qt's quit-on-last-window-closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    PressFocusedOnEnter(this);
}

Form::~Form() {
    if (run_) {
        // A null form tells ShowModal to skip EndRun on the destroyed window; exiting the loop
        // ends RunLoop with ended set.
        run_->form = nullptr;
        run_->ended = true;
        run_->loop.exit();
    }
    // Owners still disabled by this window must not wait for it forever.
    for (Form* owner : std::as_const(disabled_)) owner->Enabled(this);
    // Windows that disabled this one hold it in their disabled_. Dropping it there stops their
    // destructors from calling Enabled on this window after it is gone.
    for (Form* by : std::as_const(disablers_)) by->disabled_.remove(this);
}

void Form::Show() {
    // Read before FormShow, which may itself show the window. Only a window hidden at the start
    // goes through Appear and so gets FormActivate.
    const bool hidden = !isVisible();
    Guarded([this] { FormShow(); });
    if (hidden) {
        Appear();
    } else {
        show();
        raise();
        activateWindow();
    }
}

void Form::MakeVisible() {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    Guarded([this] { FormShow(); });
    Appear();
}

void Form::Appear() {
    // Armed before show(), only for a maximised window that has no maximise box; changeEvent
    // disarms it.
    maximizeAgain_ = (styles_ & NoMaximize) && (windowState() & Qt::WindowMaximized);
    show();
    raise();
    activateWindow();
    Guarded([this] { FormActivate(); });
}

bool Form::Close() {
    // Stops re-entry from FormCloseQuery or FormClose, and from EndRun's hide.
    if (closing_) return false;
    if (run_) {
        if (!run_->closeMarked) {
            run_->closeMarked = true;
            // Leaves the run's loop once control is back in it, after any nested loop.
            run_->loop.exit();
        }
        // Only the first mark exits the loop; further closes during the run return false.
        return false;
    }
    if (!CloseNow()) return false;
    hide();
    emit Closed();
    return true;
}

bool Form::CloseNow() {
    closing_ = true;
    // Stays false unless FormCloseQuery returns, so FormClose runs only after a query that
    // returned true.
    bool allowed = false;
    Guarded([&] { allowed = FormCloseQuery(); });
    if (allowed) Guarded([this] { FormClose(); });
    closing_ = false;
    return allowed;
}

void Form::ShowModal() {
    // One run per window at a time, because run_ would point to two frames.
    if (run_) throw RuntimeError(QStringLiteral("Окно \"%1\" уже показано модально").arg(windowTitle()));
    static quint64 runsStarted = 0;
    ModalRun run;
    run.number = ++runsStarted;
    run.form = this;
    run.previousActive = QApplication::activeWindow();
    run.hookCall.setSingleShot(true);
    run.hookCall.setInterval(0);
    // Both lambdas capture run by reference. Using &run.loop as context disconnects them when run
    // is destroyed at the end of ShowModal.
    QObject::connect(&run.hookCall, &QTimer::timeout, &run.loop, [&run] {
        const std::function<void(Form*)> hook = Hook();
        if (hook && run.form) hook(run.form);
    });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &run.loop, [&run] {
        run.leaving = true;
        run.loop.exit();
    });

    // The window of the run takes input even where an outer run disabled it.
    for (ModalRun* outer : Runs()) {
        // Goes backwards so removeAt does not skip entries. EnableOwner clears only that outer
        // run's disabler; other disablers keep this window disabled.
        for (qsizetype i = outer->disabled.size() - 1; i >= 0; --i) {
            if (outer->disabled[i].window != this) continue;
            outer->disabled.removeAt(i);
            if (outer->form) outer->form->EnableOwner(this);
        }
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* other = qobject_cast<Form*>(widget);
        if (!other || other == this || !other->isVisible()) continue;
        // A window the program disabled itself stays as it is.
        if (!other->isEnabled() && !other->IsDisabledByModality()) continue;
        // Windows already disabled by modality are taken too and get this run as another disabler.
        // Their focus widget is saved for EndRun.
        run.disabled.append({other, other->focusWidget()});
        DisableOwner(other);
    }
    Runs().push_back(&run);
    run_ = &run;

    MakeVisible();
    const bool closed = RunLoop(run);
    // The run popped here is this one, since nested runs pop before they return.
    Runs().pop_back();
    if (run.form) EndRun(run, closed);
}

bool Form::RunLoop(ModalRun& run) {
    for (;;) {
        // The loop is not entered again when a reason to stop is already pending, such as a close
        // marked before the first exec.
        if (!run.closeMarked && !run.ended && !run.leaving) {
            run.hookCall.start();
            run.loop.exec();
            run.hookCall.stop();
        }
        // A loop left without a close mark was left by the application's exit.
        if (run.ended || run.leaving || !run.closeMarked) return false;
        run.closeMarked = false;
        // A refused close goes round again: the hook timer restarts and the run continues.
        if (CloseNow()) return true;
    }
}

void Form::EndRun(ModalRun& run, bool closed) {
    // Closes asked during hide() or while windows are re-enabled do nothing.
    closing_ = true;
    hide();
    // Cleared before re-enabling, so code reacting to it sees the run as over.
    run_ = nullptr;
    for (const ModalRun::Disabled& d : std::as_const(run.disabled)) {
        if (!d.window) continue;
        EnableOwner(d.window);
        // Focus returns only to a control that is still visible and enabled, in a window that was
        // really enabled again.
        if (d.focus && d.window->isEnabled() && d.focus->isVisible() && d.focus->isEnabled()) d.focus->setFocus();
    }
    if (run.previousActive && run.previousActive->isVisible() && run.previousActive->isEnabled())
        run.previousActive->activateWindow();
    closing_ = false;
    // Runs ended by EndModalRun, destruction or the application's leaving hide the window without
    // emitting Closed.
    if (closed) emit Closed();
}

quint64 Form::ModalRunNumber() const { return run_ ? run_->number : 0; }

bool Form::ModalRunEnding() const {
    return run_ && (run_->closeMarked || run_->ended || run_->leaving);
}

void Form::EndModalRun() {
    // Idempotent: a second call, or a call with no run, does nothing.
    if (!run_ || run_->ended) return;
    run_->ended = true;
    run_->loop.exit();
}

bool Form::AnyModalRun() { return !Runs().empty(); }

// The innermost window can be null when it was destroyed during its run.
Form* Form::InnermostModal() { return Runs().empty() ? nullptr : Runs().back()->form; }

void Form::SetClientSize(int width, int height) {
    // setFixedSize keeps the user from resizing a FixedSize window.
    if (styles_ & FixedSize) setFixedSize(width, height);
    else resize(width, height);
}

void Form::CenterOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // Centres by the client size on the available area. A 400x300 window on a 1920x1040 area at
    // (0,0) moves to (759, 369), since QRect::center() is (959, 519).
    move(area.center() - QPoint(width() / 2, height() / 2));
}

void Form::CenterOn(const QWidget* other) {
    if (!other) return;
    const QRect r = other->frameGeometry();
    move(r.center() - QPoint(width() / 2, height() / 2));
}

void Form::DisableOwner(Form* owner) {
    if (!owner || owner == this) return;
    // The sets make repeats count once: one EnableOwner by the same window undoes any number of
    // DisableOwner calls.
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
    // An enable from a window that is not a disabler is ignored. The window comes back, and its
    // look is restored, only when its last disabler is gone.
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

void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Acts only on state changes from the window system, and only while armed by Appear.
    if (event->type() != QEvent::WindowStateChange || !event->spontaneous() || !maximizeAgain_) return;
    // A window manager still withdrawing the window from its last hiding, when
    // it is shown again, can take it back as a normal window: the window has no
    // maximise box to be restored by, so it is maximised again, once a showing.
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if (!(change->oldState() & Qt::WindowMaximized) || (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
        return;
    maximizeAgain_ = false;
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) setWindowState(windowState() | Qt::WindowMaximized);
    });
}

void Form::mousePressEvent(QMouseEvent* event) {
    if ((styles_ & DragByBody) && event->button() == Qt::LeftButton) {
        dragging_ = true;
        // The offset is kept from the frame's top-left corner, because move() places the frame.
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
            // Only the left button starts a drag. The press is consumed so the child does not act
            // on it; once a drag is on, moves are followed whatever buttons are held.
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

// The handle parents the filter, so the filter is deleted with it.
void DragWindowBy(QWidget* handle) { handle->installEventFilter(new DragFilter(handle)); }

void RunHandler(QWidget* window, const std::function<void()>& handler) {
    // Spin edits are committed before the handler reads them; a null window skips this step.
    if (window) CommitSpinEdits(window);
    Guarded(handler);
}

void OnClick(QAbstractButton* button, std::function<void()> handler) {
    // The button is the context, so the connection goes away with it; the window is looked up at
    // click time.
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [button, handler = std::move(handler)] { RunHandler(button->window(), handler); });
}

void OnTriggered(QAction* action, std::function<void()> handler) {
    // Unlike OnClick, this calls Guarded directly rather than RunHandler.
    QObject::connect(action, &QAction::triggered, action, [handler = std::move(handler)] {
        Guarded(handler);
    });
}

void Form::FitToLayout(QLayout* layout, const Fit& fit) {
    // Activated first so the minimum size and size hint reflect the current children.
    layout->activate();
    QSize size = fit.least ? layout->minimumSize() : layout->sizeHint();
    if (fit.width > 0) size.setWidth(fit.width);
    size.setWidth(std::max(size.width(), fit.leastWidth));
    // The height is computed from the final width, after the width override and the leastWidth
    // floor.
    if (layout->hasHeightForWidth()) size.setHeight(layout->heightForWidth(size.width()));
    SetClientSize(size.width(), size.height());
    if (fit.background) {
        // Placed after the resize so it covers the new client area; lower() keeps it under every
        // sibling.
        fit.background->setGeometry(rect());
        fit.background->lower();
    }
    // Centred last, so the new size is the one used.
    if (fit.centre) CenterOnScreen();
}

} // namespace platform
