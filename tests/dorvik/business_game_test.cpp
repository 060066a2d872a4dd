// Six quarters of a game typed into the windows, with every credit question
// answered Yes.
#include "game_fixture.h"

#include "dorvik/forms/statistics.h"

#include <array>

using namespace dorvik;

namespace {

using platform::MsgResult;
using Field = platform::CheckedEdit* TForm211::*;

// The five fields typed when a firm has one processor; kDesigned is typed in the quarter a firm
// designs its second processor, and kTwoProcessors once it has both.
const std::vector<Field> kOneProcessor = {&TForm211::Edit6, &TForm211::Edit7, &TForm211::Edit8, &TForm211::Edit9,
                                          &TForm211::Edit10};
const std::vector<Field> kDesigned = {&TForm211::Edit1, &TForm211::Edit2, &TForm211::Edit3, &TForm211::Edit4,
                                      &TForm211::Edit8, &TForm211::Edit10};
const std::vector<Field> kTwoProcessors = {&TForm211::Edit1, &TForm211::Edit2, &TForm211::Edit3, &TForm211::Edit4,
                                           &TForm211::Edit6, &TForm211::Edit7, &TForm211::Edit8, &TForm211::Edit9,
                                           &TForm211::Edit10};

class BusinessGameTest : public GameTest {
protected:
    // Types the decisions into the fields and confirms; the blank closes.
    void Decide(const std::vector<Field>& fields, const QStringList& values) {
        Blank([&](TForm211* blank) {
            // Each field needs exactly one value.
            EXPECT_EQ(fields.size(), size_t(values.size()));
            for (size_t i = 0; i < fields.size(); ++i) {
                // A hidden field would mean the blank shows a different layout than the list
                // assumes; the index names the field.
                EXPECT_TRUE((blank->*fields[i])->isVisible()) << i;
                Type(blank->*fields[i], values[int(i)]);
            }
            blank->Button1->click();
            // The click must end the blank's modal run; otherwise the script would wait on a
            // window that stays open.
            EXPECT_TRUE(blank->ModalRunEnding()) << "the blank stayed open";
        });
    }
    // After the n-th computed quarter each statistics series holds n points, the
    // last labelled n; the cash keeps its fractions.
    static void ExpectStatistics(int n, const std::array<double, 8>& values) {
        // Failures are tagged with the quarter, since all six quarters share this helper.
        SCOPED_TRACE(n);
        const auto series = FormGR->AllSeries();
        for (size_t i = 0; i < series.size(); ++i) {
            // ASSERT returns from the helper, so Point(n - 1) is never read from a series that is
            // too short.
            ASSERT_EQ(series[i]->Count(), n) << "Series" << i + 1;
            const platform::SeriesPoint& p = series[i]->Point(n - 1);
            EXPECT_EQ(p.label, QString::number(n));
            // x counts from zero, so the n-th point sits at n - 1, while its label reads n.
            EXPECT_EQ(p.x, n - 1);
            // The first six series are whole numbers and compared exactly; the last two hold cash
            // such as 6565.91, so they are compared to within half a cent.
            if (i < 6) EXPECT_EQ(p.value, values[i]) << "Series" << i + 1;
            else EXPECT_NEAR(p.value, values[i], 0.005) << "Series" << i + 1;
        }
    }
    // Each recorded message is searched for the fragment, because a message holds more text than
    // the amount tested.
    bool Asked(const QString& part) const {
        for (const QString& text : dialogs.Messages())
            if (text.contains(part)) return true;
        return false;
    }
};

} // namespace

TEST_F(BusinessGameTest, SixQuartersThroughTheWindows) {
    // Each firm confirms once per quarter. The report's title names the firm to decide next and
    // the quarter it decides, so after both firms' first quarter it names firm 1 and quarter 2.
    Play([this](TForm21* report) {
        // Quarter 1: both firms keep the defaults.
        Confirm();
        Confirm();
        ExpectStatistics(1, {48, 50, 66, 165, 48, 52, 6565.91, 6665.00});
        EXPECT_EQ(report->windowTitle(), "Отчет фирмы INTEL за 2 квартал");
        // Figures are shown with one decimal and a comma, as in the comma locale.
        EXPECT_EQ(Right(report), QStringList({"58,0", "77,5", "116,3", "48,0", "48,0", "2,0", "60,0"}));
        EXPECT_EQ(Finance(report),
                  QStringList({"5580", "4556", "1024", "100", "558", "200", "100", "66", "6566", "20000"}));
        // Button3 stays disabled in the first two reports and is enabled from firm 1's
        // third-quarter report on.
        EXPECT_FALSE(report->Button3->isEnabled());

        // Quarter 2.
        Decide(kOneProcessor, {"50", "60", "300", "300", "300"});
        EXPECT_EQ(report->windowTitle(), "Отчет фирмы AMD за 2 квартал");
        // CurrentFirm alternates between 1 and 2 with each confirmed decision.
        EXPECT_EQ(report->CurrentFirm, 2);
        EXPECT_EQ(Right(report), QStringList({"54,0", "66,5", "99,8", "50,0", "52,0", "0,0", "60,0"}));
        EXPECT_EQ(Finance(report),
                  QStringList({"4988", "3924", "1064", "100", "499", "200", "100", "165", "6665", "20000"}));
        EXPECT_FALSE(report->Button3->isEnabled());
        Decide(kOneProcessor, {"50", "50", "100", "100", "800"});
        ExpectStatistics(2, {50, 50, -1108, -442, 50, 50, 5458.35, 6222.54});
        EXPECT_EQ(report->windowTitle(), "Отчет фирмы INTEL за 3 квартал");
        EXPECT_EQ(report->CurrentFirm, 1);
        EXPECT_EQ(report->Label22->text(), "300");
        EXPECT_EQ(report->Label28->text(), "300");
        EXPECT_TRUE(report->Button3->isEnabled());

        // Quarter 3: firm 1 takes a credit, firm 2 designs "МП 2" at its opening.
        dialogs.AnswerMessages({MsgResult::Yes});
        Decide(kOneProcessor, {"50", "60", "2000", "0", "300"});
        EXPECT_TRUE(Asked("Дефицит денежных средств: 2289,2$"));
        EXPECT_EQ(report->windowTitle(), "Отчет фирмы AMD за 3 квартал");
        // Answers are taken in the order the questions come. The check after the blank closes
        // shows that all three inputs were taken.
        dialogs.AnswerMessages({MsgResult::Yes, MsgResult::No, MsgResult::Yes, MsgResult::Yes});
        dialogs.AnswerInputs({QString("0,7"), QString("0,8"), QString("1,0")});
        Decide(kDesigned, {"50", "50", "100", "100", "2500", "200"});
        EXPECT_TRUE(Asked("601,2$"));
        EXPECT_TRUE(dialogs.inputAnswers.empty());
        ExpectStatistics(3, {50, 50, -5026, -3004, 50, 50, 2721.87, 3819.97});
        EXPECT_EQ(report->windowTitle(), "Отчет фирмы INTEL за 4 квартал");

        dialogs.AnswerMessages({MsgResult::Yes});
        Decide(kOneProcessor, {"50", "60", "100", "200", "300"});
        EXPECT_TRUE(Asked("3325,6$"));
        EXPECT_EQ(report->windowTitle(), "Отчет фирмы AMD за 4 квартал");
        // After the design, Label45 shows the second processor's name.
        EXPECT_EQ(report->Label45->text(), "МП 2");
        EXPECT_EQ(Right(report), QStringList({"92,4", "115,0", "115,0", "0,0", "0,0", "0,0", "0,0"}));
        EXPECT_EQ(Finance(report),
                  QStringList({"4979", "3924", "1055", "100", "1159", "200", "2600", "-3004", "3820", "22500"}));

        // Quarter 4: firm 2's first try is beyond its credit; the retry counts the typed 1500 once.
        dialogs.Clear();
        dialogs.AnswerMessages({MsgResult::Yes, MsgResult::Yes});
        // Blank is driven by hand because the first click must leave the blank open.
        Blank([&](TForm211* blank) {
            const QStringList tried = {"50", "50", "100", "9000", "1500", "200"};
            for (size_t i = 0; i < kDesigned.size(); ++i) Type(blank->*kDesigned[i], tried[int(i)]);
            blank->Button1->click();
            // The 9000 in Edit4 is beyond the credit, so the blank stays open and the amounts
            // appear in messages.
            EXPECT_TRUE(blank->isVisible());
            EXPECT_TRUE(Asked("13403,8$"));
            EXPECT_TRUE(Asked("9445$"));
            EXPECT_TRUE(Asked("3959$"));
            // Only Edit4 is lowered; the 1500 typed before stays in its field for the retry.
            Type(blank->Edit4, "100");
            blank->Button1->click();
        });
        EXPECT_TRUE(Asked("4503,8$"));
        ExpectStatistics(4, {49, 50, -4629, -8774, 49, 51, 1418.41, -450.50});
        // 4000 is the 2500 typed in quarter 3 plus this quarter's 1500, counted once although the
        // blank was confirmed twice.
        EXPECT_EQ(report->Account(2).Invest2, platform::Ext(4000));
        EXPECT_EQ(report->windowTitle(), "Отчет фирмы INTEL за 5 квартал");
        EXPECT_EQ(report->Account(2).Mp2State, platform::Ext(1));

        // Quarter 5: firm 1 declines a design; firm 2 decides for both processors.
        dialogs.AnswerMessages({MsgResult::No, MsgResult::Yes});
        Decide(kOneProcessor, {"50", "60", "100", "100", "300"});
        EXPECT_TRUE(Asked("4529,1$"));
        EXPECT_EQ(report->Account(1).ResearchSum, platform::Ext(1500));
        dialogs.AnswerMessages({MsgResult::Yes});
        // Nine values for the nine fields of kTwoProcessors.
        Decide(kTwoProcessors, {"50", "20", "100", "0", "40", "20", "100", "100", "100"});
        EXPECT_TRUE(Asked("5124,0$"));
        ExpectStatistics(5, {31, 40, -7689, -5618, 31, 69, -1741.47, -943.99});
        EXPECT_EQ(report->windowTitle(), "Отчет фирмы INTEL за 6 квартал");

        // Quarter 6: firm 1 spends only what a credit covers, to show firm 2's report.
        dialogs.AnswerMessages({MsgResult::No, MsgResult::Yes});
        // With nothing spent but 50, firm 1's quarter passes and the report turns to firm 2.
        Decide(kOneProcessor, {"50", "0", "0", "0", "0"});
        EXPECT_EQ(report->windowTitle(), "Отчет фирмы AMD за 6 квартал");
        EXPECT_EQ(Left(report).mid(0, 1), QStringList({"54,0"}));
        EXPECT_EQ(Right(report), QStringList({"92,4", "115,0", "160,9", "20,0", "35,5", "0,0", "30,0"}));
        EXPECT_EQ(Finance(report),
                  QStringList({"5214", "4274", "940", "100", "6158", "100", "200", "-5618", "-944", "26500"}));
        // Both firms have reached quarter 6, since each decided the same number of times.
        EXPECT_EQ(report->Account(1).Quarter, platform::Ext(6));
        EXPECT_EQ(report->Account(2).Quarter, platform::Ext(6));
    });
}
