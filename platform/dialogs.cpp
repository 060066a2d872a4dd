/*
 * Implements the dialog seam over Qt, and the shortcut functions each reach it through Dialogs(),
 * which returns the installed seam or the real QtDialogs object. Message builds a QMessageBox with
 * its own button captions, maps the clicked button back to a MsgResult, and gives any other close
 * the answer of its escape button. The file dialogs use Qt's widget dialog instead of the platform
 * one, and saving asks again until the chosen folder exists. InputBox widens its box through
 * FitCaption and CaptionWidth so the caption fits before the box is shown.
 */
#include "platform/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace platform {

namespace {

// Empty until SetApplicationTitle is called; ErrorBox, ShowMessage and a box with no icon are
// captioned with it.
QString g_title;

QMessageBox::Icon ToQt(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    }
    // Reached only for a value outside the named members, since the switch covers each of them.
    return QMessageBox::NoIcon;
}

QString DefaultTitle(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Warning: return QStringLiteral("Предупреждение");
    case MsgIcon::Error: return QStringLiteral("Ошибка");
    case MsgIcon::Information: return QStringLiteral("Информация");
    case MsgIcon::Question: return QStringLiteral("Подтверждение");
    case MsgIcon::None: break;
    }
    // A box with no icon takes the application title.
    return ApplicationTitle();
}

// Widens the box to what its caption and prompt need, within the screen: a
// window manager elides a caption that its frame has no room for, and the box
// by itself is only as wide as its prompt and field.
void FitCaption(QInputDialog& dialog) {
    dialog.minimumSizeHint();  // makes the box's layout
    auto* label = dialog.findChild<QLabel*>();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!label || !dialog.layout() || !screen) return;
    const QMargins margins = dialog.layout()->contentsMargins();
    const int sides = margins.left() + margins.right();
    // The frame's borders take a little of the screen's width too.
    const int room = screen->availableGeometry().width() - 16;
    // A prompt wider than the room wraps, so the label alone cannot push the box past the screen.
    if (label->sizeHint().width() + sides > room) label->setWordWrap(true);
    // The larger of the caption's width and the box's own hint, capped at the room. For example, a
    // caption of 420, a hint of 300 and a room of 1904 give 420.
    const int wanted = std::min(std::max(CaptionWidth(dialog.windowTitle()), dialog.minimumSizeHint().width()), room);
    // The margins are subtracted because the layout adds them back around the label, which brings
    // the box to the wanted width.
    label->setMinimumWidth(wanted - sides);
}

class QtDialogs final : public DialogSeam {
public:
    MsgResult Message(const QString& title, const QString& text, MsgIcon icon,
                      MsgButtons buttons) override {
        // An empty title picks one by icon, and carriage returns in the text become line feeds.
        QMessageBox box(ToQt(icon), title.isEmpty() ? DefaultTitle(icon) : title, DisplayedLines(text));
        // A message can quote what a file held (a conversion error), never markup.
        box.setTextFormat(Qt::PlainText);
        QAbstractButton* ok = nullptr;
        QAbstractButton* yes = nullptr;
        QAbstractButton* no = nullptr;
        QAbstractButton* cancel = nullptr;
        switch (buttons) {
        case MsgButtons::Ok:
            ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            box.setEscapeButton(ok);
            break;
        case MsgButtons::YesNo:
            yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
            no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
            box.setEscapeButton(no);
            break;
        case MsgButtons::YesNoCancel:
            yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
            no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
            cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
            box.setEscapeButton(cancel);
            break;
        case MsgButtons::OkCancel:
            ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
            box.setEscapeButton(cancel);
            break;
        }
        // Each button set has OK or Yes, and addButton with a text creates push buttons, so the
        // cast yields a button.
        box.setDefaultButton(qobject_cast<QPushButton*>(ok ? ok : yes));
        // The box has no parent, so this keeps it above the programs' windows.
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.exec();
        QAbstractButton* clicked = box.clickedButton();
        // Each test also checks that the pointer is set, since the unused buttons stay null and a
        // null clicked button would match them.
        if (clicked == yes && yes) return MsgResult::Yes;
        if (clicked == no && no) return MsgResult::No;
        if (clicked == ok && ok) return MsgResult::Ok;
        // Anything else, such as Cancel clicked or a close without a button, maps to the set's
        // escape answer: No, Ok or Cancel.
        return buttons == MsgButtons::YesNo ? MsgResult::No
               : buttons == MsgButtons::Ok  ? MsgResult::Ok
                                            : MsgResult::Cancel;
    }

    void ErrorBox(const QString& text) override {
        Message(ApplicationTitle(), text, MsgIcon::Error, MsgButtons::Ok);
    }

    std::optional<QString> OpenFileName(const FileDialogOptions& o) override {
        QFileDialog dialog(nullptr, o.title, o.startPath, o.filter);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(o.defaultSuffix);
        // Preselects the start file, so its name shows in the name field.
        if (!o.startPath.isEmpty()) dialog.selectFile(o.startPath);
        // A rejected dialog, or one that returns no file, gives nothing.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }

    std::optional<QString> SaveFileName(const FileDialogOptions& o) override {
        QFileDialog dialog(nullptr, o.title, o.startPath, o.filter);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(o.defaultSuffix);
        // Overwrite confirmation is shown only when the options ask for it.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !o.overwritePrompt);
        if (!o.startPath.isEmpty()) dialog.selectFile(o.startPath);
        // Loops until the user cancels or picks a file in an existing folder, and each refusal
        // shows a warning and reopens the same dialog object.
        for (;;) {
            if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
            const QString file = dialog.selectedFiles().constFirst();
            // The dialog takes a typed name in a folder that does not exist; ask again.
            const QDir folder = QFileInfo(file).absoluteDir();
            if (folder.exists()) return file;
            Message(o.title, QStringLiteral("Папка %1 не найдена. Выберите существующую папку.")
                                 .arg(QDir::toNativeSeparators(folder.path())),
                    MsgIcon::Warning, MsgButtons::Ok);
        }
    }

    QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText) override {
        // The standard OK and Cancel buttons, captioned by Qt's own translation.
        QInputDialog dialog;
        dialog.setWindowTitle(caption);
        dialog.setLabelText(DisplayedLines(prompt));
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setTextValue(defaultText);
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
        FitCaption(dialog);
        // Cancel, Esc or the close box return the default text unchanged.
        if (dialog.exec() != QDialog::Accepted) return defaultText;
        return dialog.textValue();
    }
};

QtDialogs g_real;
DialogSeam* g_seam = nullptr;

} // namespace

int CaptionWidth(const QString& caption) {
    // The bold application font approximates the title bar's font.
    QFont font = QApplication::font();
    font.setBold(true);
    // With a title bar of 20 pixels and a caption 300 pixels wide, the result is 300 + 5 × 20 =
    // 400.
    const int bar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // The frame's icon and its three buttons, each about a title bar square,
    // and the room the title keeps on its sides.
    return QFontMetrics(font).horizontalAdvance(caption) + 5 * bar;
}

QString DisplayedLines(const QString& text) {
    QString lines = text;
    // CRLF is replaced first, so each pair becomes one line feed instead of two.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

// The installed pointer is used as is, so the seam must stay alive until SetDialogs(nullptr)
// removes it.
DialogSeam& Dialogs() { return g_seam ? *g_seam : g_real; }
void SetDialogs(DialogSeam* seam) { g_seam = seam; }

void SetApplicationTitle(const QString& title) { g_title = title; }
QString ApplicationTitle() { return g_title; }

void ShowMessage(const QString& text) {
    // The title is passed explicitly, because MsgIcon::None would also fall back to it.
    Dialogs().Message(ApplicationTitle(), text, MsgIcon::None, MsgButtons::Ok);
}

MsgResult MessageDlg(const QString& text, MsgIcon icon, MsgButtons buttons) {
    // An empty title lets Message choose one from the icon.
    return Dialogs().Message(QString(), text, icon, buttons);
}

void ShowError(const QString& text) { Dialogs().ErrorBox(text); }

QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText) {
    return Dialogs().InputBox(caption, prompt, defaultText);
}

} // namespace platform
