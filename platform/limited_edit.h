#pragma once
// A single-line edit whose length limit holds for every way the user brings
// text in: typing, the context menu's Paste, the paste keys, the middle-button
// paste of the X11 selection, a drop and an input method. Text that would make
// the field longer than the limit is refused whole, with a beep, before the
// field takes any of it, so the field stays as it was, its undo history
// included. A drop the field takes gives it the focus, as a click does. A text
// set from code is kept whole, past the limit, where QLineEdit's own maxLength
// would cut it: the windows show stored texts as they were saved.
#include <QClipboard>
#include <QLineEdit>

#include <optional>

class QMenu;

namespace platform {

class LimitedEdit : public QLineEdit {
    Q_OBJECT
public:
    // "No maximum": the longest text a single-line edit takes anyway.
    static constexpr int kNoMaximum = 32767;

    explicit LimitedEdit(int maxLength, QWidget* parent = nullptr);

    int MaxLength() const { return maxLength_; }

    // The field's standard context menu, deleted once closed, whose Paste
    // brings the clipboard in through the field's checks.
    QMenu* CreateCheckedContextMenu();

protected:
    // Brings text in as the user's paste does: at the cursor, over the
    // selection, all of it or nothing. Returns whether it was taken.
    bool InsertArriving(const QString& arriving);

    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The text of the selection that a middle-button click pastes; none where
    // the platform has no selection.
    virtual std::optional<QString> SelectionText() const;

    // What the field would take of `arriving`, put at `at` into `text` in place
    // of its `replaced` characters: here the text itself; a field with a key
    // filter puts it through the filter. None refuses it.
    virtual std::optional<QString> Filtered(const QString& arriving, const QString& text, int at,
                                            int replaced) const;
    // The text the field takes of `arriving` in that place, or none when the
    // filter or the length limit refuses it; a refusal beeps.
    std::optional<QString> Take(const QString& arriving, const QString& text, int at, int replaced) const;

private:
    // Whether a text of `length` characters is past the limit for a user edit;
    // a field holding a longer text from code may still shrink.
    bool TooLong(qsizetype length) const;
    // Gives the field the focus for a drop it takes; false when the field
    // being left refused to let the focus go.
    bool FocusForDrop();
    void PasteFrom(QClipboard::Mode mode);
    // Where the user's insertion goes: the selection, or the cursor.
    int InsertionStart() const;
    int InsertionReplaced() const;

    int maxLength_;
};

} // namespace platform
