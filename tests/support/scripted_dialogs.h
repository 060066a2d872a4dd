#pragma once
// A dialog seam for tests: records every box and dialog shown and answers as the
// test says. Installed for its lifetime.
#include "platform/dialogs.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace testing_support {

struct ShownDialog {
    enum class Kind { Message, Error, Open, Save, Input } kind;
    QString title;
    QString text;
    platform::MsgIcon icon = platform::MsgIcon::None;
    platform::MsgButtons buttons = platform::MsgButtons::Ok;
    platform::FileDialogOptions file;
    QString defaultText;  // of an input box, whose caption is the title and prompt the text
};

class ScriptedDialogs final : public platform::DialogSeam {
public:
    ScriptedDialogs() { platform::SetDialogs(this); }
    ~ScriptedDialogs() override { platform::SetDialogs(nullptr); }

    // Answers for message boxes with buttons other than OK, in order; when none
    // is left, Cancel (or No for Yes/No).
    void AnswerMessages(std::initializer_list<platform::MsgResult> answers) {
        messageAnswers.insert(messageAnswers.end(), answers);
    }
    // Answers for file dialogs in order: a file name, or an empty string for Cancel.
    void AnswerFiles(std::initializer_list<QString> names) {
        fileAnswers.insert(fileAnswers.end(), names);
    }
    // Answers for input boxes in order: the text typed, or nothing for Cancel;
    // when none is left, Cancel. Cancel gives the box's default text.
    void AnswerInputs(std::initializer_list<std::optional<QString>> texts) {
        inputAnswers.insert(inputAnswers.end(), texts);
    }

    platform::MsgResult Message(const QString& title, const QString& text, platform::MsgIcon icon,
                                platform::MsgButtons buttons) override;
    void ErrorBox(const QString& text) override;
    std::optional<QString> OpenFileName(const platform::FileDialogOptions& options) override;
    std::optional<QString> SaveFileName(const platform::FileDialogOptions& options) override;
    QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText) override;

    // Texts of the message boxes (OK and question boxes), in order.
    QStringList Messages() const;
    // Texts of the error boxes, in order.
    QStringList Errors() const;
    void Clear() { shown.clear(); }

    std::vector<ShownDialog> shown;
    // Called with each box or dialog as it is shown, before it is answered.
    std::function<void(const ShownDialog&)> onShown;
    std::deque<platform::MsgResult> messageAnswers;
    std::deque<QString> fileAnswers;
    std::deque<std::optional<QString>> inputAnswers;
};

} // namespace testing_support
