/*
 * Tests the quarterly report window of the two-firm game: fixed texts, one or two processor
 * columns, turns that alternate between the firms, number formats, repainting, the windows it
 * opens, and leaving the game. Each test runs inside Play, which hands over the report. Confirm
 * and Blank act through the blank of marketing decisions, and Right, Left and Finance read the
 * report's value columns. Steps queued on modal answer the windows the report runs modally, and
 * dialogs records and answers message boxes.
 */
#include "game_fixture.h"

#include "dorvik/forms/competitor.h"
#include "dorvik/forms/statistics.h"
#include "platform/clickable_picture.h"
#include "support/whole_paints.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPaintEvent>
#include <QPointer>

using namespace dorvik;

using ReportTest = GameTest;

// Checks the window's styles and maximized state, each fixed caption's text and visibility, the
// three buttons, and that the emblem has a picture.
TEST_F(ReportTest, WindowAndItsFixedTexts) {
    Play([](TForm21* report) {
        EXPECT_EQ(report, Form21);
        EXPECT_EQ(report->Styles(), platform::NoMinimize | platform::NoMaximize);
        EXPECT_TRUE(report->windowState() & Qt::WindowMaximized);
        const std::vector<std::pair<QLabel*, QString>> texts = {
            {report->Label42, "ОТЧЕТ  О  СОСТОЯНИИ  ПРОИЗВОДСТВА  И  СБЫТА  МП"},
            {report->Label46, "Тип микропроцессора:"},
            {report->Label1, "Производительность МП, MIPS:"},
            {report->Label3, "Себестоимость производства МП, д.:"},
            {report->Label5, "Цена продаж,  д.:"},
            {report->Label7, "Объем продаж, т. шт.:"},
            {report->Label9, "Доля рынка в процентах:"},
            {report->Label11, "Текущий размер запасов, т. шт.:"},
            {report->Label13, "Производственные мощности, т. шт.:"},
            {report->Label43, "ФИНАНСОВЫЙ  ОТЧЕТ"},
            {report->Label15, "Выручка от продаж, т. д.:"},
            {report->Label17, "Расходы на сбыт, т. д.:"},
            {report->Label19, "Прибыль (убытки), т. д.:"},
            {report->Label21, "Расходы на рекламу, т. д.:"},
            {report->Label23, "Налоги и платежи, т. д.:"},
            {report->Label25, "Расходы на НИР, т. д.:"},
            {report->Label27, "Капитальные вложения, т. д.:"},
            {report->Label29, "Чистая прибыль (убытки), т. д.:"},
            {report->Label31, "Денежные средства, т. д.:"},
            {report->Label33, "Ст. основных фондов, т. д.:"},
        };
        for (const auto& [label, text] : texts) {
            EXPECT_EQ(label->text(), text);
            EXPECT_TRUE(label->isVisible()) << text.toStdString();
        }
        EXPECT_EQ(report->Button1->text(), "Маркетинговые решения на следующий квартал");
        EXPECT_EQ(report->Button3->text(), "Статистика");
        EXPECT_EQ(report->Button2->text(), "Выход из игры");
        EXPECT_FALSE(report->RxGIFAnimator1->pixmap().isNull());
    });
}

// With one processor the left column is hidden and the right one is headed "МП 1". Both firms
// start with the same financial values, and Statistics stays disabled in the first quarter.
TEST_F(ReportTest, FirstReportsShowOneColumnHeadedMp1) {
    Play([this](TForm21* report) {
        EXPECT_EQ(report->windowTitle(), "Отчет фирмы INTEL за 1 квартал");
        for (QWidget* widget : report->LeftColumn()) EXPECT_TRUE(widget->isHidden());
        EXPECT_TRUE(report->Label45->isVisible());
        EXPECT_EQ(report->Label45->text(), "МП 1");
        EXPECT_EQ(Right(report), QStringList({"58,0", "77,5", "120,0", "50,0", "50,0", "0,0", "60,0"}));
        EXPECT_EQ(Finance(report),
                  QStringList({"6000", "4300", "1700", "100", "510", "200", "100", "1090", "6500", "20000"}));
        EXPECT_FALSE(report->Button3->isEnabled());
        // One Confirm passes the turn to the second firm in the same quarter, and the report stays
        // shown.
        Confirm();
        EXPECT_TRUE(report->isVisible());
        EXPECT_EQ(report->windowTitle(), "Отчет фирмы AMD за 1 квартал");
        EXPECT_EQ(Right(report), QStringList({"54,0", "66,5", "100,0", "50,0", "50,0", "0,0", "60,0"}));
        EXPECT_EQ(Finance(report),
                  QStringList({"6000", "4300", "1700", "100", "510", "200", "100", "1090", "6500", "20000"}));
    });
}

// Four turns run firm 1 and firm 2 through quarters 1 and 2 with Statistics disabled; it is
// enabled from firm 1's third-quarter report on and stays enabled for firm 2.
TEST_F(ReportTest, StatisticsOpensFromFirmOnesReportForQuarterThree) {
    Play([this](TForm21* report) {
        for (int turn = 0; turn < 4; ++turn) {
            EXPECT_FALSE(report->Button3->isEnabled()) << report->windowTitle().toStdString();
            Confirm();
        }
        EXPECT_EQ(report->windowTitle(), "Отчет фирмы INTEL за 3 квартал");
        EXPECT_TRUE(report->Button3->isEnabled());
        Confirm();
        EXPECT_TRUE(report->Button3->isEnabled());
    });
}

TEST_F(ReportTest, TwoProcessorsShowBothColumns) {
    Play([this](TForm21* report) {
        FirmAccount& a = report->Account(1);
        a.Mp2State = 2;
        a.Mips2 = 92.441;
        a.Cost2 = 0.114958;
        a.Price2 = 0.2;
        a.Capacity2 = 30;
        // Back from the blank, the report is laid out and filled again.
        Blank([](TForm211* blank) { blank->Button2->click(); });
        for (QWidget* widget : report->LeftColumn()) EXPECT_FALSE(widget->isHidden());
        EXPECT_EQ(report->Label44->text(), "МП 1");
        EXPECT_EQ(report->Label45->text(), "МП 2");
        EXPECT_EQ(Left(report), QStringList({"58,0", "77,5", "120,0", "50,0", "50,0", "0,0", "60,0"}));
        EXPECT_EQ(Right(report), QStringList({"92,4", "115,0", "200,0", "0,0", "0,0", "0,0", "30,0"}));
        // With the second processor cleared, the left column hides again and the right column
        // shows the first processor.
        a.Mp2State = 0;
        Blank([](TForm211* blank) { blank->Button2->click(); });
        for (QWidget* widget : report->LeftColumn()) EXPECT_TRUE(widget->isHidden());
        EXPECT_EQ(report->Label45->text(), "МП 1");
    });
}

// Values too wide for fixed form must switch to exponent form and still fit their labels.
TEST_F(ReportTest, WideValuesShowWholeInExponentForm) {
    Play([this](TForm21* report) {
        FirmAccount& a = report->Account(1);
        a.Mp2State = 1;
        a.Cash = 1e17;
        for (platform::Real48* value : {&a.Mips1, &a.Cost1, &a.Price1, &a.Sales1, &a.Mips2, &a.Revenue, &a.Taxes,
                                        &a.NetProfit, &a.FixedAssets})
            *value = -1.2345678901234567e37L;
        a.Capacity2 = 1234567890123456.0L;
        Blank([](TForm211* blank) { blank->Button2->click(); });
        // Lets queued events run before the labels are read.
        QApplication::processEvents();
        EXPECT_EQ(report->Label32->text(), "1E+17");
        // 16 significant digits; the 6-byte real holds about 12 of them.
        EXPECT_TRUE(report->Label30->text().startsWith("-1,234567890123")) << report->Label30->text().toStdString();
        EXPECT_TRUE(report->Label30->text().endsWith("E+37"));
        // Cost1 of -1.2345678901234567e37 shows with exponent 40, matching the scaling by 1000.
        EXPECT_TRUE(report->Label4->text().endsWith("E+40"));
        // Capacity2 of 1234567890123456 gives a text of exactly 18 characters.
        EXPECT_EQ(report->Label41->text().size(), 18);
        for (QLabel* label : {report->Label2, report->Label4, report->Label6, report->Label35, report->Label41,
                              report->Label16, report->Label30, report->Label32, report->Label34}) {
            const QFontMetrics metrics(label->font());
            EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width())
                << label->text().toStdString();
        }
    });
}

using testing_support::WholePaints;

// Each way back to the report, whether by deciding or by leaving the blank unchanged, must repaint
// the whole report exactly once: none would leave stale values, and more than one shows as
// flicker.
TEST_F(ReportTest, IsPaintedWholeOnceEachTimeTheBlankReturns) {
    Play([this](TForm21* report) {
        const auto back = [this] { Blank([](TForm211* blank) { blank->Button2->click(); }); };
        const std::vector<std::pair<std::string, std::function<void()>>> returns = {
            {"firm 1 decides", [this] { Confirm(); }},
            {"firm 2 decides and the quarter is computed", [this] { Confirm(); }},
            {"back without deciding", back},
            {"back, the left column shown", [&] {
                 report->Account(1).Mp2State = 2;
                 back();
             }},
            {"back, the left column hidden", [&] {
                 report->Account(1).Mp2State = 0;
                 back();
             }},
        };
        // Runs the event loop ten times so that deferred repaints happen before the count is read.
        const auto settle = [] {
            for (int i = 0; i < 10; ++i) QApplication::processEvents();
        };
        settle();
        WholePaints paints(report);
        for (const auto& [what, returnToReport] : returns) {
            // The count is reset before each return, so each check counts only that return's
            // paints.
            paints.count = 0;
            returnToReport();
            settle();
            EXPECT_EQ(paints.count, 1) << what;
        }
    });
}

// Statistics and the emblem each open a modal window; while it runs the report must stay visible
// but disabled, and closing it must enable the report again without filling its labels.
TEST_F(ReportTest, StatisticsAndCompetitorOpenOverTheVisibleDisabledReport) {
    Play([this](TForm21* report) {
        // Enabled by hand, since in the first quarter the button starts disabled.
        report->Button3->setEnabled(true);
        const std::vector<std::pair<std::function<void()>, std::function<platform::Form*()>>> opens = {
            {[report] { report->Button3->click(); }, [] { return FormGR; }},
            {[report] { report->RxGIFAnimator1->Click(); }, [] { return FormInf; }},
        };
        for (const auto& [open, window] : opens) {
            platform::Form* opened = nullptr;
            bool reportVisible = false, reportDisabled = false;
            modal.Then([&](platform::Form* w) {
                opened = w;
                reportVisible = report->isVisible();
                reportDisabled = !report->isEnabled();
                // Closing the window does not fill the report again.
                report->Account(1).Cash = 1;
                w->Close();
            });
            open();
            EXPECT_EQ(opened, window());
            EXPECT_TRUE(reportVisible);
            EXPECT_TRUE(reportDisabled);
            EXPECT_TRUE(report->isEnabled());
            EXPECT_EQ(report->Label32->text(), "6500");
            // Restores the cash, so the second opening starts from the same account.
            report->Account(1).Cash = 6500;
        }
    });
}

// A real mouse click on the emblem must open the competitor window, and modal.Done checks that no
// queued step was left unserved.
TEST_F(ReportTest, TheEmblemOpensTheCompetitorWindowOnAClick) {
    Play([this](TForm21* report) {
        // Lets pending events run before the click is sent.
        QApplication::processEvents();
        bool opened = false;
        modal.Then([&](platform::Form* w) {
            opened = w == FormInf;
            w->Close();
        });
        QTest::mouseClick(report->RxGIFAnimator1, Qt::LeftButton);
        EXPECT_TRUE(opened);
        EXPECT_TRUE(modal.Done());
    });
}

// Two turns bring the game to quarter 2 with one chart point in every series. Cancelling the exit
// question must keep the report, the chart and the turn as they were; the same question from the
// close box, answered Ok, must end the game.
TEST_F(ReportTest, CancelledExitChangesNothingAndOkLeavesTheGame) {
    QPointer<TForm21> left;
    Play([&](TForm21* report) {
        left = report;
        Confirm();
        Confirm();
        for (platform::ChartSeries* series : FormGR->AllSeries()) EXPECT_EQ(series->Count(), 1);
        Form211->ChartPoint = 5;
        dialogs.AnswerMessages({platform::MsgResult::Cancel});
        // After the cancel, the report's modal run goes on, and this step is handed the report
        // itself.
        modal.Then([&, report](platform::Form* again) {
            EXPECT_EQ(again, report);
            EXPECT_TRUE(report->isVisible());
            EXPECT_EQ(Form211->ChartPoint, 5);
            for (platform::ChartSeries* series : FormGR->AllSeries()) EXPECT_EQ(series->Count(), 1);
            EXPECT_EQ(report->CurrentFirm, 1);
            EXPECT_EQ(report->Account(1).Quarter, platform::Ext(2));
            EXPECT_FALSE(Form20->isVisible());
            EXPECT_FALSE(Form20->ModalRunEnding());
            EXPECT_FALSE(Form01->isVisible());
            // The close box asks the same question.
            dialogs.AnswerMessages({platform::MsgResult::Ok});
            QCloseEvent close;
            QApplication::sendEvent(report, &close);
        });
        report->Button2->click();
    });
    // Exactly two questions: one from the exit button and one from the close box.
    ASSERT_EQ(dialogs.Messages().size(), 2);
    for (const auto& shown : dialogs.shown) {
        EXPECT_EQ(shown.text, "Вы уверены, что хотите выйти?");
        EXPECT_EQ(shown.icon, platform::MsgIcon::Question);
        EXPECT_EQ(shown.buttons, platform::MsgButtons::OkCancel);
    }
    // Leaving the game resets the chart point to 1, empties every series, and shows the main menu,
    // while the report window is hidden but still alive.
    EXPECT_EQ(Form211->ChartPoint, 1);
    for (platform::ChartSeries* series : FormGR->AllSeries()) EXPECT_EQ(series->Count(), 0);
    EXPECT_FALSE(Form20->isVisible());
    EXPECT_FALSE(Form20->InModalRun());
    EXPECT_TRUE(Form01->isVisible());
    ASSERT_FALSE(left.isNull());
    EXPECT_FALSE(left->isVisible());
}

// A second game must get a new report and environment window with the initial tax share and the
// initial values of both firms' accounts, whatever the first game changed.
TEST_F(ReportTest, ASecondGameStartsAfresh) {
    QPointer<TForm21> first;
    QPointer<TForm20> firstEnvironment;
    Play([&](TForm21* report) {
        first = report;
        firstEnvironment = Form20;
        Form20->Edit1->setText("0,3");
        // Three turns from firm 1 leave the first game's report at firm 2.
        for (int turn = 0; turn < 3; ++turn) Confirm();
    });
    Play([&](TForm21* report) {
        // The second game's report and environment window are compared with the first game's
        // pointers, which are still alive, so they must be different objects.
        EXPECT_NE(report, first.data());
        EXPECT_NE(Form20, firstEnvironment.data());
        EXPECT_EQ(Form20->TaxShare, platform::Real48(0.1));
        EXPECT_EQ(report->CurrentFirm, 1);
        // Values are numbered from 1 to kAccountValueCount and compared one by one with the
        // initial table; the stream names the firm and value that differ.
        for (int firm = 1; firm <= 2; ++firm)
            for (int j = 1; j <= kAccountValueCount; ++j)
                EXPECT_EQ(report->Account(firm).Value(j), FirmInitTable[firm].Value(j)) << firm << " " << j;
        EXPECT_EQ(report->windowTitle(), "Отчет фирмы INTEL за 1 квартал");
        Blank([](TForm211* blank) {
            EXPECT_EQ(blank->windowTitle(), "Бланк  маркетинговых  решений  фирмы INTEL на 2 квартал");
            blank->Button1->click();
        });
        EXPECT_EQ(report->CurrentFirm, 2);
        EXPECT_EQ(first->CurrentFirm, 2);
    });
}
