#pragma once
// A window of the programs: a top-level widget whose FormShow and FormClose run
// when the program shows or closes it (never on minimise and restore), with the
// window styles of the original and the hand-made modality.
#include "platform/modal_look.h"

#include <QPoint>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QAction;

namespace platform {

enum FormStyle : unsigned {
    StyleNone = 0,
    Borderless = 1u << 0,   // no caption bar and no frame
    FixedSize = 1u << 1,    // the user cannot resize it
    NoCloseBox = 1u << 2,   // no close box; close requests of the window manager are refused
    StayOnTop = 1u << 3,    // always on top
    DragByBody = 1u << 4,   // dragged by pressing anywhere on the window
    NoMaximize = 1u << 5,   // no maximize box
    NoMinimize = 1u << 6,   // no minimize box
};

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const QString& caption, unsigned styles = StyleNone);
    ~Form() override;

    // Shows the window as the program does: FormShow runs first (an error in it
    // is reported and the window is shown all the same), then the window appears.
    void Show();
    // Closes the window as the program does: FormCloseQuery may refuse; then
    // FormClose runs and the window hides. Returns whether it closed.
    bool Close();

    // Sets the client area (the window without frame and caption bar).
    void SetClientSize(int width, int height);
    void CenterOnScreen();
    void CenterOn(const QWidget* other);

    unsigned Styles() const { return styles_; }

    // The window's own help file, used by a help call made while it is active;
    // empty means the application's.
    void SetHelpFile(const QString& file) { helpFile_ = file; }
    const QString& HelpFile() const { return helpFile_; }

    // Hand-made modality. A window disables its owner when shown and enables
    // it when closed; the owner stays disabled while any window that disabled
    // it has not enabled it again, and ignores enables from other windows.
    void DisableOwner(Form* owner);
    void EnableOwner(Form* owner);
    bool IsDisabledByModality() const { return !disablers_.isEmpty(); }
    const QSet<Form*>& Disablers() const { return disablers_; }

signals:
    // Raised after the window was closed by Close().
    void Closed();

protected:
    virtual void FormShow() {}
    virtual bool FormCloseQuery() { return true; }
    virtual void FormClose() {}

    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Disabled(Form* by);
    void Enabled(Form* by);

    unsigned styles_;
    QString helpFile_;
    QSet<Form*> disablers_;
    ModalLook modalLook_;
    QSet<Form*> disabled_;  // owners this window disabled, so it can forget them when destroyed
    bool dragging_ = false;
    QPoint dragOffset_;
};

// Lets a child widget drag its borderless window by its body.
void DragWindowBy(QWidget* handle);

// Wires a button or menu action to a handler inside the guard. Before the
// handler acts, the spin edits of the window have their shown values clamped,
// as happens when the focus leaves a field for the button.
void OnClick(QAbstractButton* button, std::function<void()> handler);
void OnTriggered(QAction* action, std::function<void()> handler);
// Runs a handler of a window inside the guard after committing its spin edits.
void RunHandler(QWidget* window, const std::function<void()>& handler);

} // namespace platform
