#pragma once
// An input field that keeps unusable characters out and checks its value when
// it is left: a length limit, a key filter that sees each typed character and
// may drop it or enter another one in its place, and an exit event raised when
// the focus leaves the field for another control of its window. Text that
// arrives whole (pasted, dropped, committed by an input method, or several
// characters in one key press) is taken only when every character, in turn,
// passes the filter as if typed; else it is refused whole with a beep, so no
// way of bringing text in gets round the filter. A check on the exit may give
// the focus back (ReturnFocus); the click that moved the focus away then does
// not act.
#include "platform/limited_edit.h"

#include <functional>
#include <optional>

namespace platform {

class CheckedEdit : public LimitedEdit {
    Q_OBJECT
public:
    // Sees each typed character (Backspace as 8, Enter as 13, Escape as 27,
    // Ctrl with a letter as that letter's control character) and the field's
    // whole text before it, selection included; returns the character the
    // field takes for it, or none to drop it.
    using KeyFilter = std::function<std::optional<QChar>(QChar typed, const QString& text)>;

    explicit CheckedEdit(int maxLength = kNoMaximum, QWidget* parent = nullptr);

    void SetKeyFilter(KeyFilter filter) { keyFilter_ = std::move(filter); }
    // Runs inside the handler guard each time the field is left.
    void SetExitHandler(std::function<void()> handler) { exitHandler_ = std::move(handler); }

    // Puts the focus back on the field. Inside the exit handler of a focus move
    // made by a mouse press, that press (and its release, while the button is
    // still held) is swallowed, so the click does not act.
    void ReturnFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    std::optional<QString> Filtered(const QString& arriving, const QString& text, int at,
                                    int replaced) const override;

private:
    std::optional<QChar> Entered(QChar typed, const QString& text) const;

    KeyFilter keyFilter_;
    std::function<void()> exitHandler_;
    // Set by the field's own focus-in, cleared by its exit: a focus that only
    // passed through on its way back to a refusing field raises no exit.
    bool entered_ = false;
};

} // namespace platform
