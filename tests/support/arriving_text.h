#pragma once
// The ways a user brings text into a line edit other than by typing it key by
// key: each acts as the window system delivers it.
#include <QClipboard>
#include <QGuiApplication>
#include <QString>
#include <QTest>

#include <optional>

class QLineEdit;

namespace testing_support {

// Right-clicks the edit and clicks the entry of the context menu it opened
// whose text starts with `entry` ("&Paste", "&Undo"). Returns false (with a
// test failure) when no menu came up or it had no such entry enabled.
bool ChooseFromContextMenu(QLineEdit* edit, const QString& entry);
// Puts `text` on the clipboard and pastes it from the context menu.
bool PasteFromContextMenu(QLineEdit* edit, const QString& text);
// Drops `text` from another application at the end of the edit's text.
void Drop(QLineEdit* edit, const QString& text);
// An input method commits `text`.
void CommitInputMethod(QLineEdit* edit, const QString& text);
// An input method commits `text` in place of the `length` characters from
// `start` on, counted from the cursor.
void CommitInputMethodOver(QLineEdit* edit, const QString& text, int start, int length);
// One key press whose event carries `text` (a compose sequence, a tool).
void PressCarrying(QLineEdit* edit, const QString& text);

// A field whose middle-button paste takes the real selection where the
// platform has one; elsewhere (the offscreen platform) the text a selection
// would hold, through the same paste.
template <class Edit>
class WithSelection : public Edit {
public:
    using Edit::Edit;

    // Middle-clicks the field with `text` as the selection.
    void PasteSelection(const QString& text) {
        selection_ = text;
        if (QGuiApplication::clipboard()->supportsSelection())
            QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(this, Qt::MiddleButton);
    }

protected:
    std::optional<QString> SelectionText() const override {
        if (QGuiApplication::clipboard()->supportsSelection()) return Edit::SelectionText();
        return selection_;
    }

private:
    QString selection_;
};

} // namespace testing_support
