/*
 * Covers the report list window: the lines and codes it shows for the finished steps, how it locks
 * the main window, marking, and what preview (Button3) and print (Button2) do in selected,
 * checked, pageless and failing cases. Show rebuilds the list and ReportCodes from StepDone, so
 * ReportCodes[n] is the code of row n. Preview acts on the selected row and print on every checked
 * row. SetUp fixes the clock so the title page's year caption is known, and TearDown passes an
 * empty function to restore the normal clock before the base fixture tears down.
 */
#include "app_fixture.h"

#include "tivax/forms/main_window.h"
#include "tivax/forms/report_list.h"
#include "tivax/forms/title_page.h"
#include "platform/clock.h"
#include "support/recording_printer.h"

#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

using namespace tivax;

namespace {

const QString kNoPrinter = QStringLiteral("Принтер не найден. Печать невозможна.");

class ReportListTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        platform::SetClock([] { return QDateTime(QDate(2031, 9, 1), QTime(10, 0)); });
    }
    void TearDown() override {
        platform::SetClock({});
        AppTest::TearDown();
    }

    QStringList Lines() const {
        QStringList out;
        for (int n = 0; n < Form20->CheckListBox1->count(); ++n) out << Form20->CheckListBox1->item(n)->text();
        return out;
    }
    void Check(int n) { Form20->CheckListBox1->item(n)->setCheckState(Qt::Checked); }
    void Select(int n) { Form20->CheckListBox1->item(n)->setSelected(true); }
    int LineOfCode(int32_t code) const {
        for (int n = 0; n < kReportCodeCount; ++n)
            if (ReportCodes[n] == code) return n;
        return -1;
    }

    testing_support::RecordingPrinter printer;
};

// The eleven lines that step 0 adds after the title page, in row order, taking codes 2 to 12.
const QStringList kLab1Lines = {
    QStringLiteral("Лаб.1 - Таблица расчетов"),
    QStringLiteral("Лаб.1 - график Степень интеграции от МЛР"),
    QStringLiteral("Лаб.1 - график Задержка на ЛЭ от МЛР"),
    QStringLiteral("Лаб.1 - график Интенсивность отказов от МЛР"),
    QStringLiteral("Лаб.1 - график Выход годных кристаллов от МЛР"),
    QStringLiteral("Лаб.1 - график Стоимость БИС от МЛР"),
    QStringLiteral("Лаб.1 - график Частота от МЛР"),
    QStringLiteral("Лаб.1 - график Время наработки от МЛР"),
    QStringLiteral("Лаб.1 - график Стоимость процессора от МЛР"),
    QStringLiteral("Лаб.1 - график Время наработки от площади кристалла"),
    QStringLiteral("Лаб.1 - график Стоимость процессора от площади кристалла"),
};

TEST_F(ReportListTest, LinesAndCodesFollowTheDoneSteps) {
    // Each case gives StepDone, the expected row texts and the codes of those rows; ReportCodes
    // entries past the last row must be zero.
    struct Case {
        std::array<uint8_t, kStepCount> done;
        QStringList lines;
        std::vector<int32_t> codes;
    };
    const QString title = QStringLiteral("Титульный лист");
    // With no step done, only the title page (code 1) is listed. With step 0 clear, every Lab 1
    // table and graph line is dropped even when all other steps are done. The last three lines
    // keep codes 13 to 15 in both cases where they appear, although steps 2 to 4 differ.
    const std::vector<Case> cases = {
        {{0, 0, 0, 0, 0, 0, 0}, {title}, {1}},
        {{1, 0, 0, 0, 0, 0, 0}, QStringList{title} + kLab1Lines, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {{0, 1, 1, 1, 1, 1, 1},
         {title, QStringLiteral("Лаб.1 - деловая игра"), QStringLiteral("Лаб.2 - Таблицы расчетов"),
          QStringLiteral("Лаб.3 - Деятельность компьютерной фирмы")},
         {1, 13, 14, 15}},
        {{1, 1, 0, 0, 0, 1, 1},
         QStringList{title} + kLab1Lines +
             QStringList{QStringLiteral("Лаб.1 - деловая игра"), QStringLiteral("Лаб.2 - Таблицы расчетов"),
                         QStringLiteral("Лаб.3 - Деятельность компьютерной фирмы")},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    };
    for (const Case& c : cases) {
        // The previous show's lines and checks must not survive.
        if (Form20->CheckListBox1->count() > 0) Form20->SpeedButton1Click();
        // Filling with 99 first proves that Show writes every entry, zeroing the unused ones,
        // rather than keeping old values.
        ReportCodes.fill(99);
        StepDone = c.done;
        Form20->Show();
        EXPECT_EQ(Lines(), c.lines);
        std::array<int32_t, kReportCodeCount> codes{};
        std::copy(c.codes.begin(), c.codes.end(), codes.begin());
        EXPECT_EQ(ReportCodes, codes);
        // SpeedButton1Click marked every row of the previous show, so finding every row unchecked
        // proves Show clears marks.
        for (int n = 0; n < Form20->CheckListBox1->count(); ++n)
            EXPECT_EQ(Form20->CheckListBox1->item(n)->checkState(), Qt::Unchecked) << n;
        EXPECT_TRUE(Form20->CheckListBox1->selectedItems().isEmpty());
        Form20->Close();
    }
}

TEST_F(ReportListTest, DisablesTheMainWindowWhileOpen) {
    Form1->Show();
    // Opening the list disables the main window. The list has no close button and no stay-on-top
    // flag, so Button1 is the way back; it hides the list and enables the main window again.
    Form20->Show();
    EXPECT_FALSE(Form1->isEnabled());
    EXPECT_FALSE(Form20->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(Form20->windowFlags() & Qt::WindowCloseButtonHint);
    Form20->Button1->click();
    EXPECT_FALSE(Form20->isVisible());
    EXPECT_TRUE(Form1->isEnabled());
}

TEST_F(ReportListTest, MarkAllAndClearAll) {
    StepDone[0] = 1;
    Form20->Show();
    // SpeedButton1 marks every row and SpeedButton2 clears every row; step 0 gives twelve rows to
    // cover.
    Form20->SpeedButton1->click();
    for (int n = 0; n < Form20->CheckListBox1->count(); ++n)
        EXPECT_EQ(Form20->CheckListBox1->item(n)->checkState(), Qt::Checked) << n;
    Form20->SpeedButton2->click();
    for (int n = 0; n < Form20->CheckListBox1->count(); ++n)
        EXPECT_EQ(Form20->CheckListBox1->item(n)->checkState(), Qt::Unchecked) << n;
}

TEST_F(ReportListTest, LinesWithoutAPageProduceNothing) {
    StepDone = {1, 1, 0, 0, 0, 1, 1};
    Form20->Show();
    // Code 2 is the Lab 1 table and 13 to 15 are the later labs; none of them has a printed page,
    // so neither preview nor print produces anything.
    for (int32_t code : {2, 13, 14, 15}) {
        const int n = LineOfCode(code);
        ASSERT_GE(n, 0) << code;
        Check(n);
        Form20->CheckListBox1->clearSelection();
        Select(n);
        Form20->Button3->click();
    }
    // Even with a printer present, printing these lines makes no job.
    Form20->Button2->click();
    printer.hasPrinter = false;  // nothing to print, so no printer is asked for
    Form20->Button2->click();
    EXPECT_TRUE(printer.previews.empty());
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ReportListTest, PreviewNeedsASelectedLineNotJustTheFocusItem) {
    Form20->Show();
    // NoUpdate makes row 0 current without selecting it, and preview must ignore it.
    Form20->CheckListBox1->setCurrentItem(Form20->CheckListBox1->item(0), QItemSelectionModel::NoUpdate);
    Form20->Button3->click();
    EXPECT_TRUE(printer.previews.empty());

    // Once selected, row 0 (the title page) previews, and a preview never starts a job.
    Select(0);
    Form20->Button3->click();
    ASSERT_EQ(printer.previews.size(), 1u);
    EXPECT_TRUE(printer.previews[0].captions.contains(QStringLiteral("Город, 2031")));
    EXPECT_TRUE(printer.jobs.empty());
}

TEST_F(ReportListTest, TitlePageTakesTheMainWindowsCaptionsAtEachPreview) {
    // The Student() values are set directly, not saved; the title page copies them and the clock's
    // year into its captions at preview time.
    Student().Set(StudentField::Student, QStringLiteral("Иванов Иван Иванович"));
    Student().Set(StudentField::Group, QStringLiteral("ВТ-31"));
    Student().Set(StudentField::Prepod, QStringLiteral("Петров П.П."));
    Student().Set(StudentField::Var, QStringLiteral("7"));
    Form20->Show();
    Select(0);
    Form20->Button3->click();
    EXPECT_EQ(Form21->QRvar->Caption, QStringLiteral("7"));
    EXPECT_EQ(Form21->QRgroup->Caption, QStringLiteral("ВТ-31"));
    EXPECT_EQ(Form21->QRstudent->Caption, QStringLiteral("Иванов Иван Иванович"));
    EXPECT_EQ(Form21->QRprepod->Caption, QStringLiteral("Петров П.П."));
    EXPECT_EQ(Form21->QRyear->Caption, QStringLiteral("Город, 2031"));
    EXPECT_EQ(Form21->QRLabel1->Caption, QStringLiteral("Технический университет"));
    EXPECT_EQ(Form21->QRLabel3->Caption,
              QStringLiteral("Лабораторные работы по дисциплине \"Цифровые ЭВМ и их жизненный цикл\""));

    // Unsaved changes and a new year reach the next page.
    Student().Set(StudentField::Var, QStringLiteral("8"));
    platform::SetClock([] { return QDateTime(QDate(2032, 1, 10), QTime(9, 0)); });
    // The same row stays selected, so this second click previews the title page again, built from
    // the new values.
    Form20->Button3->click();
    ASSERT_EQ(printer.previews.size(), 2u);
    EXPECT_TRUE(printer.previews[1].captions.contains(QStringLiteral("8")));
    EXPECT_TRUE(printer.previews[1].captions.contains(QStringLiteral("Город, 2032")));
}

TEST_F(ReportListTest, PrintingWithNothingCheckedPrintsNothing) {
    StepDone[0] = 1;
    Form20->Show();
    // A selected but unchecked row is not printed, and no message is shown.
    Select(0);
    Form20->Button2->click();
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ReportListTest, NoPrinterIsReportedOnce) {
    printer.hasPrinter = false;
    Form20->Show();
    // With no printer one message is shown and printing ends; the empty year caption shows the
    // printer check comes before the title page is filled.
    Check(0);
    Form20->Button2->click();
    EXPECT_EQ(dialogs.Messages(), QStringList{kNoPrinter});
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(Form21->QRyear->Caption.isEmpty());  // nothing was rendered
}

TEST_F(ReportListTest, AJobThatCannotStartIsReportedAndEndsThePress) {
    // Zero jobs before failure means the first job is refused; printing stops there with one
    // refusal and the no-printer message, and no job is recorded.
    printer.jobsBeforeFailure = 0;
    StepDone = {0, 1, 0, 0, 0, 0, 0};
    Form20->Show();
    Form20->SpeedButton1Click();
    Form20->Button2->click();
    EXPECT_EQ(dialogs.Messages(), QStringList{kNoPrinter});
    EXPECT_EQ(printer.refusedJobs, 1);
    EXPECT_TRUE(printer.jobs.empty());
}

} // namespace
