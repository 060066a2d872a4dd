/*
 * Drives the main window's file actions through a full round trip with queued dialog answers. The
 * first action, given a file from the file dialog, writes the work there. A second action rewrites
 * the same file without any dialog. After the work is replaced, a third action answers the message
 * prompt, picks the file, and loads it. The test then checks that the student fields,
 * WorkFileName, WorkModified and the done icons all come back from that file.
 */
#include "app_fixture.h"

#include "tivax/forms/guide.h"
#include "tivax/forms/main_window.h"
#include "tivax/model/work_file.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

using namespace tivax;
using platform::MsgResult;
using testing_support::ShownDialog;

namespace {

using WorkFileWindowTest = AppTest;

TEST_F(WorkFileWindowTest, SaveAsThenOpenShowsTheSavedWorkInTheMainWindow) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ProgramDir = dir.path() + QLatin1Char('/');
    const QString file = dir.filePath(QStringLiteral("lab.vx"));
    Form1->sStudent->setText(QStringLiteral("Сидоров Сидор"));
    Form1->sVar->setText(QStringLiteral("4"));
    // Steps 0 and 2 are marked done and step 1 is not; the icon checks at the end expect exactly
    // this pattern back from the file.
    StepDone = {1, 0, 1, 0, 0, 0, 0};
    WorkModified = true;

    dialogs.AnswerFiles({file});
    Form1->N9->trigger();
    EXPECT_EQ(WorkFileName, file);
    EXPECT_FALSE(WorkModified);
    ASSERT_EQ(QFile(file).size(), 21092);

    // Save writes silently to the same file.
    Form1->sGroup->setText(QStringLiteral("ВМ-2-05"));
    WorkModified = true;
    Form1->N8->trigger();
    // The count still holds only the file dialog from the first action, so the second action asked
    // for nothing.
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_FALSE(WorkModified);

    // Another work, then Open: the prompt is answered No.
    Form1->sStudent->setText(QStringLiteral("Другой"));
    Form1->sGroup->setText(QString());
    Form1->sVar->setText(QStringLiteral("1"));
    StepDone = {};
    // WorkModified is set and WorkFileName cleared so that the opening action meets unsaved,
    // unnamed work and shows the prompt queued below.
    WorkModified = true;
    WorkFileName.clear();
    dialogs.AnswerMessages({MsgResult::No});
    dialogs.AnswerFiles({file});
    Form1->N7->trigger();
    EXPECT_EQ(Form1->sStudent->text(), QStringLiteral("Сидоров Сидор"));
    EXPECT_EQ(Form1->sGroup->text(), QStringLiteral("ВМ-2-05"));
    EXPECT_EQ(Form1->sVar->text(), QStringLiteral("4"));
    EXPECT_EQ(WorkFileName, file);
    EXPECT_FALSE(WorkModified);
    // The timer's handler is called by hand, so the done icons are refreshed from the loaded
    // StepDone without running the message loop.
    Form1->Timer1Timer();
    EXPECT_FALSE(Form1->DoneIcons[0]->isHidden());
    EXPECT_TRUE(Form1->DoneIcons[1]->isHidden());
    EXPECT_FALSE(Form1->DoneIcons[2]->isHidden());
    EXPECT_FALSE(Form2->isVisible());
}

} // namespace
