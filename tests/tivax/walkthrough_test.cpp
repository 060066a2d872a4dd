// A student's way through the assembled program: from the guide into each lab's
// windows and back, with the scripted dialogs answering every box.
#include "app_fixture.h"

#include "tivax/forms/computer_input.h"
#include "tivax/forms/computer_results.h"
#include "tivax/forms/firm_all_sets.h"
#include "tivax/forms/firm_chosen_set.h"
#include "tivax/forms/firm_input.h"
#include "tivax/forms/graph_table.h"
#include "tivax/forms/graph_window.h"
#include "tivax/forms/guide.h"
#include "tivax/forms/main_window.h"
#include "tivax/forms/memory_input.h"
#include "tivax/forms/memory_results.h"
#include "tivax/forms/processor_input.h"
#include "tivax/forms/processor_results.h"
#include "tivax/forms/quick_hint.h"
#include "tivax/forms/report_list.h"
#include "tivax/forms/student_data.h"
#include "tivax/forms/task.h"
#include "tivax/forms/text_window.h"
#include "tivax/model/work_state.h"
#include "platform/spin_edit.h"
#include "platform/string_grid.h"
#include "support/recording_printer.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

using namespace tivax;

namespace {

class WalkthroughTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Form1->Show();
        dialogs.Clear();
    }

    // The guide as the main window opens it, then a lab and one of its steps.
    static void Guide(int lab, int choice) {
        Form1->N12->trigger();
        ASSERT_TRUE(Form2->isVisible());
        Form2->SetItemIndex(lab);
        Form2->Button2->click();
        ASSERT_EQ(Form2->GuideStep, lab);
        Form2->SetItemIndex(choice);
        Form2->Button2->click();
    }

    // Saves what a student would see, for a look at the layout, and checks that
    // no one-line caption on it is cut off.
    static void Shot(QWidget* w, const char* name) {
        w->grab().save(QDir::temp().filePath(QStringLiteral("walk_%1.png").arg(QLatin1String(name))));
        for (QLabel* label : w->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(w) || label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText)
                continue;
            int needed = 0;
            for (const QString& line : label->text().split(QLatin1Char('\n')))
                needed = std::max(needed, label->fontMetrics().horizontalAdvance(line.trimmed()));
            EXPECT_LE(needed, label->contentsRect().width()) << name << ": " << label->text().toStdString();
        }
    }

    // Back at the main window nothing may stay disabled by a window that has gone.
    static void ExpectAllWindowsEnabled() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<platform::Form*>(w)) {
                EXPECT_TRUE(w->isEnabled()) << w->windowTitle().toStdString();
            }
    }

    static std::vector<bool> DoneIconsShown() {
        Form1->Timer1Timer();
        std::vector<bool> shown;
        for (QLabel* icon : Form1->DoneIcons) shown.push_back(!icon->isHidden());
        return shown;
    }
};

TEST_F(WalkthroughTest, Lab2FromTheGuideToTheComputer) {
    AutoGuide = true;

    // The processor before the task: refused, and the guide offers the task.
    Guide(2, 2);
    EXPECT_EQ(dialogs.Messages(), QStringList{QStringLiteral("Сначала выполните оценку характеристик задачи.")});
    EXPECT_EQ(LabStep, 3);
    EXPECT_FALSE(Form5->isVisible());
    ASSERT_TRUE(Form2->isVisible());
    EXPECT_EQ(Form2->GuideStep, 2);
    EXPECT_EQ(Form2->ItemIndex(), 1);
    EXPECT_FALSE(Form1->isEnabled());
    Shot(Form2, "guide_refused");

    // The task, from the guide as it came back.
    dialogs.Clear();
    Form2->Button2->click();
    ASSERT_TRUE(Form10->isVisible());
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(Form1->isEnabled());
    Shot(Form10, "task");
    Form10->Button2->click();
    EXPECT_EQ(dialogs.Messages(),
              QStringList{QStringLiteral("Длительность выполнения программы 50283 циклов выполнения команд программы.")});
    Form10->Button1->click();
    EXPECT_FALSE(Form10->isVisible());
    ASSERT_TRUE(Form2->isVisible());
    EXPECT_EQ(Form2->GuideStep, 0);

    // The lab-2 processor: the guide's default is now the processor.
    Form2->SetItemIndex(2);
    Form2->Button2->click();
    EXPECT_EQ(Form2->ItemIndex(), 2);
    Form2->Button2->click();
    ASSERT_TRUE(Form5->isVisible());
    EXPECT_FALSE(Form5->Lab1Mode());
    Shot(Form5, "processor_lab2");
    Form5->Button2->click();
    ASSERT_TRUE(Form6->isVisible());
    EXPECT_FALSE(Form5->isEnabled());
    EXPECT_FALSE(Form6->mhz->text().isEmpty());
    Shot(Form6, "processor_results_lab2");
    Form6->Button1->click();
    EXPECT_TRUE(Form5->isEnabled());
    Form5->Button3->click();
    ASSERT_TRUE(Form2->isVisible());

    // The memory: the guide now defaults to it.
    Form2->SetItemIndex(2);
    Form2->Button2->click();
    EXPECT_EQ(Form2->ItemIndex(), 3);
    Form2->Button2->click();
    ASSERT_TRUE(Form11->isVisible());
    Shot(Form11, "memory");
    Form11->Button2->click();
    ASSERT_TRUE(Form12->isVisible());
    EXPECT_FALSE(Form11->isEnabled());
    EXPECT_FALSE(Form12->Label2->text().isEmpty());
    Shot(Form12, "memory_results");
    Form12->Button1->click();
    EXPECT_TRUE(Form11->isEnabled());
    Form11->Button1->click();
    ASSERT_TRUE(Form2->isVisible());

    // The computer; its window only closes.
    Form2->SetItemIndex(2);
    Form2->Button2->click();
    EXPECT_EQ(Form2->ItemIndex(), 4);
    Form2->Button2->click();
    ASSERT_TRUE(Form13->isVisible());
    Shot(Form13, "computer");
    Form13->Button2->click();
    ASSERT_TRUE(Form14->isVisible());
    EXPECT_FALSE(Form13->isEnabled());
    EXPECT_FALSE(Form14->Label7->text().isEmpty());
    Shot(Form14, "computer_results");
    Form14->Button1->click();
    EXPECT_TRUE(Form13->isEnabled());
    Form13->Button1->click();
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_TRUE(Form1->isEnabled());

    EXPECT_EQ(dialogs.Errors(), QStringList{});
    EXPECT_EQ(DoneIconsShown(), (std::vector<bool>{false, false, true, true, true, true, false}));
    Shot(Form1, "main_lab2_done");
    ExpectAllWindowsEnabled();
}

TEST_F(WalkthroughTest, Lab1ProcessorGraphsAndReports) {
    AutoGuide = false;
    Guide(1, 1);
    ASSERT_TRUE(Form5->isVisible());
    EXPECT_TRUE(Form5->Lab1Mode());
    Shot(Form5, "processor_lab1");
    Form5->Button2->click();
    ASSERT_TRUE(Form6->isVisible());
    Shot(Form6, "processor_results_lab1");
    Form6->Button1->click();

    Form5->Button1->click();
    ASSERT_TRUE(Form7->isVisible());
    EXPECT_FALSE(Form5->isEnabled());
    Form7->GraphItems[3]->trigger();
    Shot(Form7, "graphs");
    Form7->N19->trigger();
    ASSERT_TRUE(Form8->isVisible());
    EXPECT_FALSE(Form7->isEnabled());
    Shot(Form8, "graph_table");
    {
        // The sampled values fit the table's narrow columns.
        const QFontMetrics metrics(Form8->StringGrid1->font());
        const int margin = 2 * (Form8->StringGrid1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        for (int row = 0; row < Form8->StringGrid1->RowCount(); ++row)
            for (int col = 0; col < Form8->StringGrid1->ColCount(); ++col) {
                const QString text = Form8->StringGrid1->Cell(col, row);
                EXPECT_LE(metrics.horizontalAdvance(text) + margin, Form8->StringGrid1->columnWidth(col))
                    << "row " << row << " col " << col << ": " << text.toStdString();
            }
    }
    Form8->Button1->click();
    EXPECT_TRUE(Form7->isEnabled());
    Form7->N15->trigger();
    EXPECT_TRUE(Form5->isEnabled());
    Form5->Button3->click();
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_EQ(DoneIconsShown(), (std::vector<bool>{true, false, false, false, false, false, false}));

    testing_support::RecordingPrinter printer;
    Form1->N18->trigger();
    ASSERT_TRUE(Form20->isVisible());
    EXPECT_FALSE(Form1->isEnabled());
    Shot(Form20, "report_list");
    ASSERT_GT(Form20->CheckListBox1->count(), 1);
    // Line 1 is the lab-1 table, which has no page; line 2 is the first graph.
    Form20->CheckListBox1->item(2)->setSelected(true);
    Form20->Button3->click();
    ASSERT_EQ(printer.previews.size(), 1u);
    printer.previews[0].image.save(QDir::temp().filePath(QStringLiteral("walk_preview.png")));
    Form20->SpeedButton1Click();
    Form20->Button2->click();
    ASSERT_EQ(printer.jobs.size(), static_cast<size_t>(Form20->CheckListBox1->count() - 1));
    EXPECT_EQ(printer.jobs[1].title, printer.previews[0].title);
    Form20->Button1->click();
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_EQ(dialogs.Errors(), QStringList{});
    ExpectAllWindowsEnabled();
}

TEST_F(WalkthroughTest, Lab3Firm) {
    AutoGuide = false;
    Guide(3, 1);
    ASSERT_TRUE(Form16->isVisible());
    EXPECT_FALSE(Form1->isEnabled());
    Shot(Form16, "firm");
    Form16->Button2->click();
    ASSERT_TRUE(Form18->isVisible());
    Shot(Form18, "firm_chosen");
    Form18->Button1->click();
    EXPECT_FALSE(Form18->isVisible());
    Form16->Button3->click();
    ASSERT_TRUE(Form17->isVisible());
    Shot(Form17, "firm_all");
    Form17->Button1->click();
    Form16->Button1->click();
    EXPECT_FALSE(Form16->isVisible());
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_EQ(dialogs.Errors(), QStringList{});
    EXPECT_EQ(DoneIconsShown(), (std::vector<bool>{false, false, false, false, false, false, true}));

    Guide(3, 0);
    EXPECT_FALSE(Form2->isVisible());
    ASSERT_TRUE(Form19->isVisible());
    Shot(Form19, "lab3_text");
    EXPECT_EQ(Form19->Memo1()->verticalScrollBar()->value(), 0);
    Form19->Button1->click();
    Guide(3, 1);
    Form16->SpeedButton1->click();
    ASSERT_TRUE(Form15->isVisible());
    Shot(Form15, "firm_hint");
    Form15->SpeedButton1->click();
    Form16->Button1->click();
    ExpectAllWindowsEnabled();
}

TEST_F(WalkthroughTest, SavedWorkComesBackAfterNew) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("walk.vx"));
    AutoGuide = false;
    Guide(1, 1);
    Form5->RxSpinEdit4->SetText(QStringLiteral("300"));
    Form5->Button2->click();
    Form6->Button1->click();
    Form5->Button3->click();
    Guide(2, 1);
    Form10->RxSpinEdit1->SetValue(7);
    Form10->Edit1->setText(QStringLiteral("n**2"));
    Form10->Button2->click();
    Form10->Button1->click();
    Form1->Set(StudentField::Student, QStringLiteral("Иванов"));

    dialogs.AnswerFiles({file});
    Form1->N9->trigger();
    EXPECT_FALSE(WorkModified);

    // New waits for the student data window; the student closes it, then leaves the guide.
    QTimer::singleShot(0, [] {
        Shot(Form9, "student_data");
        Form9->Close();
    });
    Form1->N6->trigger();
    ASSERT_TRUE(Form2->isVisible());
    Form2->Button1->click();
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_EQ(DoneIconsShown(), std::vector<bool>(kStepCount, false));

    dialogs.AnswerFiles({file});
    dialogs.AnswerMessages({platform::MsgResult::No});  // the fresh work counts as changed
    Form1->N7->trigger();
    EXPECT_EQ(Form1->sStudent->text(), QStringLiteral("Иванов"));
    EXPECT_EQ(DoneIconsShown(), (std::vector<bool>{true, false, true, false, false, false, false}));
    EXPECT_FALSE(Form2->isVisible());

    Guide(1, 1);
    EXPECT_EQ(Form5->RxSpinEdit4->Text(), QStringLiteral("300"));
    Form5->Button3->click();
    Guide(2, 1);
    EXPECT_EQ(Form10->RxSpinEdit1->Text(), QStringLiteral("7"));
    EXPECT_EQ(Form10->Edit1->text(), QStringLiteral("n**2"));
    Form10->Button1->click();
    EXPECT_EQ(dialogs.Errors(), QStringList{});
    ExpectAllWindowsEnabled();
}

} // namespace
