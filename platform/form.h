#pragma once
// A window of the programs: a top-level widget whose FormShow and FormClose run
// when the program shows or closes it (never on minimise and restore, which Qt's
// show and hide events also report), with the frame styles a window asks for
// (FormStyle), the hand-made modality and real modal runs.
#include "platform/modal_look.h"

#include <QPoint>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QAction;
class QLayout;

namespace platform {

struct ModalRun;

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

// How Form::FitToLayout sizes a window; left at their defaults, the client
// area takes the size the layout prefers and the window is centred on the screen.
struct Fit {
    int width = 0;                  // a client width of its own; 0 takes the layout's
    int leastWidth = 0;             // the client area no narrower than this
    bool least = false;             // the least size the layout allows, not the size it prefers
    QWidget* background = nullptr;  // a picture stretched over the client area, under every control
    bool centre = true;             // false leaves the placing to the window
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
    // FormClose runs and the window hides. Returns whether it closed. During a
    // modal run of the window it only marks the run for closing and returns
    // false; a close asked while the window is closing does nothing.
    bool Close();

    // Makes a hidden window visible: FormShow, the window appears, FormActivate.
    // A window already visible is only raised.
    void MakeVisible();

    // Shows the window application-modally and returns when its run has ended.
    // Every other visible window is disabled for the run. Hiding the window does
    // not end the run; a close asked during it is carried out once control is
    // back in the run's own loop (so after a nested run and the handler that
    // opened it have returned): FormCloseQuery may refuse, and the run goes on;
    // else FormClose runs once and the window hides. When the application is
    // leaving, the run ends at once, without FormCloseQuery and FormClose.
    void ShowModal();
    bool InModalRun() const { return run_ != nullptr; }
    // The number of the window's run going on (runs are numbered from 1 as they
    // start), 0 when none.
    quint64 ModalRunNumber() const;
    // Whether the run will end once control is back in its loop: a close is
    // marked, or the run was ended from outside.
    bool ModalRunEnding() const;
    // Ends the run at once, as the application's leaving does (no close query,
    // no FormClose; the window hides).
    void EndModalRun();
    // Whether any modal run is going on, and the window of the innermost one.
    static bool AnyModalRun();
    static Form* InnermostModal();

    // Sets the client area (the window without frame and caption bar).
    void SetClientSize(int width, int height);
    void CenterOnScreen();
    void CenterOn(const QWidget* other);
    // The client area as large as the layout wants it (see Fit). The size is
    // the layout's own, its margins included and a menu bar it holds left out;
    // where the layout wraps text, the height follows from the width.
    void FitToLayout(QLayout* layout, const Fit& fit = {});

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
    // Runs once each time the window is shown by the program, after it appeared.
    virtual void FormActivate() {}
    virtual bool FormCloseQuery() { return true; }
    virtual void FormClose() {}

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Disabled(Form* by);
    void Enabled(Form* by);
    void Appear();
    bool CloseNow();
    bool RunLoop(ModalRun& run);
    void EndRun(ModalRun& run, bool closed);

    unsigned styles_;
    QString helpFile_;
    QSet<Form*> disablers_;
    ModalLook modalLook_;
    QSet<Form*> disabled_;  // owners this window disabled, so it can forget them when destroyed
    bool dragging_ = false;
    QPoint dragOffset_;
    bool closing_ = false;          // inside FormCloseQuery or FormClose
    bool maximizeAgain_ = false;    // shown maximised without a maximise box, not yet asked again
    ModalRun* run_ = nullptr;       // the window's modal run, while it goes on
};

// Called from inside each modal run's loop once its window is shown and
// activated, and again when a refused close lets the run go on. Tests drive
// modal windows through it; an empty function removes it. Returns the hook
// it replaces.
std::function<void(Form*)> SetModalHook(std::function<void(Form*)> hook);

// Lets a child widget drag its borderless window by its body.
void DragWindowBy(QWidget* handle);

// Wires a button or menu action to a handler inside the guard. Before the
// handler acts, the spin edits of the window have their shown values clamped,
// as happens when the focus leaves a field for the button.
void OnClick(QAbstractButton* button, std::function<void()> handler);
void OnTriggered(QAction* action, std::function<void()> handler);
// Runs a handler of a window inside the guard after committing its spin edits.
void RunHandler(QWidget* window, const std::function<void()>& handler);

// A dialog-like window: its size fixed, no minimise or maximise box.
inline constexpr unsigned kDialogStyles = FixedSize | NoMinimize | NoMaximize;

} // namespace platform
