/*
 * Runs each of the New, Open and Close commands against each answer to the save-changes prompt. It
 * checks whether the command goes on, whether the work file is written, whether a save dialog
 * appears and whether one write error is reported. kCases pairs every command with every answer
 * and the expected outcome, and Name turns a case into the test's name. Scripted dialogs give the
 * prompt's answer and cancel any file dialog, and FailingFiles makes a write fail when asked.
 */
#include "app_fixture.h"

#include "tivax/forms/main_window.h"
#include "tivax/forms/student_data.h"
#include "tivax/model/work_file.h"
#include "support/failing_files.h"

#include <QAction>
#include <algorithm>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

using namespace tivax;
using platform::MsgResult;
using testing_support::FailingFiles;
using testing_support::FileOp;
using testing_support::ShownDialog;

namespace {

enum class Command { New, Open, Close };
enum class Answer {
    Unmodified,     // no prompt at all
    YesSaved,       // Yes, and the save to the work's file completes
    YesCancelled,   // Yes, no file name yet, the save dialog is cancelled
    YesWriteFails,  // Yes, and a write fails
    No,
    Cancel,
};

struct Case {
    Command command;
    Answer answer;
    // Whether the command should get past the prompt and carry out its own work.
    bool goesOn;
};

// Indexes the name arrays by enumerator value, so they must list names in the same order as
// Command and Answer.
std::string Name(const ::testing::TestParamInfo<Case>& info) {
    static const char* commands[] = {"New", "Open", "Close"};
    static const char* answers[] = {"Unmodified", "YesSaved", "YesCancelled", "YesWriteFails", "No", "Cancel"};
    return std::string(commands[int(info.param.command)]) + answers[int(info.param.answer)];
}

class SavePromptTest : public AppTest, public ::testing::WithParamInterface<Case> {};

// Runs the command as the menu does; tells whether it went on past the prompt.
bool RunCommand(Command command, const testing_support::ScriptedDialogs& dialogs) {
    switch (command) {
    case Command::New: {
        // New waits for the student data window; close it from inside the wait.
        QTimer::singleShot(0, Form9, [] {
            if (Form9->isVisible()) Form9->Close();
        });
        Form1->N6->trigger();
        // New counts as having gone on when it resets the main window's student caption to this
        // default, which the test changed beforehand.
        return Form1->sStudent->text() == QStringLiteral("Студентов Студент Студентович");
    }
    case Command::Open:
        Form1->N7->trigger();
        // Open counts as having gone on when the last dialog shown is the open-file dialog, which
        // the scripted empty answer then cancels.
        return !dialogs.shown.empty() && dialogs.shown.back().kind == ShownDialog::Kind::Open;
    case Command::Close:
        // Close reports for itself whether the window closed.
        return Form1->Close();
    }
    return false;
}

TEST_P(SavePromptTest, AnswerDecidesWhetherTheCommandGoesOn) {
    const Case c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // ProgramDir and the work file sit in a fresh temporary directory, so no earlier file exists.
    ProgramDir = dir.path() + QLatin1Char('/');
    const QString file = dir.filePath(QStringLiteral("work.vx"));
    // An empty name makes Yes ask for a file name, and that dialog is then cancelled.
    WorkFileName = c.answer == Answer::YesCancelled ? QString() : file;
    Form1->sStudent->setText(QStringLiteral("Другой"));
    // Only an unmodified work skips the prompt.
    WorkModified = c.answer != Answer::Unmodified;
    switch (c.answer) {
    case Answer::YesSaved:
    case Answer::YesCancelled:
    case Answer::YesWriteFails: dialogs.AnswerMessages({MsgResult::Yes}); break;
    case Answer::No: dialogs.AnswerMessages({MsgResult::No}); break;
    case Answer::Cancel: dialogs.AnswerMessages({MsgResult::Cancel}); break;
    case Answer::Unmodified: break;
    }
    dialogs.AnswerFiles({QString()});  // the save or open dialog, if any, is cancelled
    FailingFiles files;
    // Makes a file write fail during the save, so the Yes answer ends in exactly one error.
    if (c.answer == Answer::YesWriteFails) files.FailAt(FileOp::Write, 3);

    EXPECT_EQ(RunCommand(c.command, dialogs), c.goesOn);
    // Lets pending events run before the dialogs and files are inspected.
    ProcessEvents();

    const QStringList messages = dialogs.Messages();
    if (c.answer == Answer::Unmodified) {
        EXPECT_TRUE(messages.isEmpty());
    } else {
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_EQ(messages[0], QStringLiteral("Сохранить данные текущей лабораторной ?"));
        EXPECT_EQ(dialogs.shown[0].icon, platform::MsgIcon::Question);
        EXPECT_EQ(dialogs.shown[0].buttons, platform::MsgButtons::YesNoCancel);
    }
    // QFile::size is 0 for a file that does not exist, so every answer except a completed save
    // must leave the file empty or absent.
    EXPECT_EQ(QFile(file).size(), c.answer == Answer::YesSaved ? 21092 : 0);
    const bool askedForName = std::any_of(dialogs.shown.begin(), dialogs.shown.end(),
                                          [](const ShownDialog& d) { return d.kind == ShownDialog::Kind::Save; });
    // Only Yes with no file name shows a save dialog.
    EXPECT_EQ(askedForName, c.answer == Answer::YesCancelled);
    EXPECT_EQ(dialogs.Errors().size(), c.answer == Answer::YesWriteFails ? 1 : 0);
    // A command that did not go on leaves the work unsaved and unchanged.
    if (!c.goesOn) {
        EXPECT_TRUE(WorkModified);
        EXPECT_NE(Form1->sStudent->text(), QStringLiteral("Студентов Студент Студентович"));
    }
}

constexpr Case kCases[] = {
    {Command::New, Answer::Unmodified, true},      {Command::New, Answer::YesSaved, true},
    {Command::New, Answer::YesCancelled, false},   {Command::New, Answer::YesWriteFails, false},
    {Command::New, Answer::No, true},              {Command::New, Answer::Cancel, false},
    {Command::Open, Answer::Unmodified, true},     {Command::Open, Answer::YesSaved, true},
    {Command::Open, Answer::YesCancelled, false},  {Command::Open, Answer::YesWriteFails, false},
    {Command::Open, Answer::No, true},             {Command::Open, Answer::Cancel, false},
    {Command::Close, Answer::Unmodified, true},    {Command::Close, Answer::YesSaved, true},
    {Command::Close, Answer::YesCancelled, false}, {Command::Close, Answer::YesWriteFails, false},
    {Command::Close, Answer::No, true},            {Command::Close, Answer::Cancel, false},
};

INSTANTIATE_TEST_SUITE_P(Commands, SavePromptTest, ::testing::ValuesIn(kCases), Name);

} // namespace
