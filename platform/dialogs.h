#pragma once
// One seam for every message box, file dialog and the application's error box.
// The real seam shows Qt dialogs; tests install a scripted one.
#include <QString>
#include <optional>

class QWidget;

namespace platform {

enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgButtons { Ok, YesNo, YesNoCancel, OkCancel };
enum class MsgResult { Ok, Yes, No, Cancel };

struct FileDialogOptions {
    QString title;
    QString filter;          // Qt form: "Name (*.ext);;All files (*)"
    QString defaultSuffix;   // without the dot
    QString startPath;       // folder + file name shown at the start
    bool overwritePrompt = false;
};

class DialogSeam {
public:
    virtual ~DialogSeam() = default;
    // Esc answers Cancel when there is a Cancel button, otherwise No or OK. A
    // carriage return in the text, alone or before a line feed, breaks the line.
    virtual MsgResult Message(const QString& title, const QString& text, MsgIcon icon,
                              MsgButtons buttons) = 0;
    // The application's error box for a run-time error.
    virtual void ErrorBox(const QString& text) = 0;
    // An existing file to open, or nothing when cancelled.
    virtual std::optional<QString> OpenFileName(const FileDialogOptions& options) = 0;
    // A file name in an existing folder to save to, or nothing when cancelled.
    virtual std::optional<QString> SaveFileName(const FileDialogOptions& options) = 0;
    // A line of text typed into a box with OK and Cancel under the prompt; the
    // text starts as the default, and Cancel (or Esc, or the close box) gives it back.
    virtual QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText) = 0;
};

// The seam in use; the real one unless a test installed another.
DialogSeam& Dialogs();
// Installs a seam (nullptr restores the real one). The caller keeps ownership.
void SetDialogs(DialogSeam* seam);

// The application title, used as the caption of plain message boxes.
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// The text as a box shows it: a carriage return, alone or before a line feed,
// becomes one line feed.
QString DisplayedLines(const QString& text);

// The width a window's frame needs to show the caption whole: the caption in a
// bold title font beside the frame's icon and buttons.
int CaptionWidth(const QString& caption);

// Shortcuts over the seam.
void ShowMessage(const QString& text);  // OK box with the application title
MsgResult MessageDlg(const QString& text, MsgIcon icon, MsgButtons buttons);
void ShowError(const QString& text);
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText);

} // namespace platform
