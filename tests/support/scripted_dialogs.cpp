/*
 * Stands in for the program's dialogs. Each call appends a ShownDialog to shown, lets onShown
 * inspect it, then answers from its queue of answers, falling back to a fixed answer when the
 * queue is empty. Messages and Errors filter shown by kind.
 */
#include "support/scripted_dialogs.h"

namespace testing_support {

platform::MsgResult ScriptedDialogs::Message(const QString& title, const QString& text, platform::MsgIcon icon,
                                             platform::MsgButtons buttons) {
    shown.push_back({ShownDialog::Kind::Message, title, text, icon, buttons, {}, {}});
    // onShown runs before any answer is taken, so it can inspect the dialog or queue an answer for
    // it.
    if (onShown) onShown(shown.back());
    // An Ok-only box never takes a queued answer, so those answers stay for the next box with
    // choices.
    if (buttons == platform::MsgButtons::Ok) return platform::MsgResult::Ok;
    // With no answer queued, a Yes/No box answers No and any other box answers Cancel.
    if (messageAnswers.empty())
        return buttons == platform::MsgButtons::YesNo ? platform::MsgResult::No : platform::MsgResult::Cancel;
    const platform::MsgResult answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
}

void ScriptedDialogs::ErrorBox(const QString& text) {
    shown.push_back({ShownDialog::Kind::Error, QString(), text, platform::MsgIcon::Error, platform::MsgButtons::Ok, {}, {}});
    if (onShown) onShown(shown.back());
}

namespace {
// Each file dialog takes one answer; an empty name, like an empty queue, gives no file.
std::optional<QString> NextFile(std::deque<QString>& answers) {
    if (answers.empty()) return std::nullopt;
    const QString name = answers.front();
    answers.pop_front();
    if (name.isEmpty()) return std::nullopt;
    return name;
}
} // namespace

std::optional<QString> ScriptedDialogs::OpenFileName(const platform::FileDialogOptions& options) {
    shown.push_back({ShownDialog::Kind::Open, options.title, QString(), platform::MsgIcon::None,
                     platform::MsgButtons::Ok, options, {}});
    if (onShown) onShown(shown.back());
    return NextFile(fileAnswers);
}

std::optional<QString> ScriptedDialogs::SaveFileName(const platform::FileDialogOptions& options) {
    shown.push_back({ShownDialog::Kind::Save, options.title, QString(), platform::MsgIcon::None,
                     platform::MsgButtons::Ok, options, {}});
    if (onShown) onShown(shown.back());
    return NextFile(fileAnswers);
}

QString ScriptedDialogs::InputBox(const QString& caption, const QString& prompt, const QString& defaultText) {
    shown.push_back({ShownDialog::Kind::Input, caption, prompt, platform::MsgIcon::None, platform::MsgButtons::Ok,
                     {}, defaultText});
    if (onShown) onShown(shown.back());
    // An empty queue or a queued nullopt both return the default text.
    if (inputAnswers.empty()) return defaultText;
    const std::optional<QString> answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer.value_or(defaultText);
}

QStringList ScriptedDialogs::Messages() const {
    QStringList out;
    for (const ShownDialog& d : shown)
        if (d.kind == ShownDialog::Kind::Message) out << d.text;
    return out;
}

QStringList ScriptedDialogs::Errors() const {
    QStringList out;
    for (const ShownDialog& d : shown)
        if (d.kind == ShownDialog::Kind::Error) out << d.text;
    return out;
}

} // namespace testing_support
