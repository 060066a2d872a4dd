/*
 * Drives the decision blank (TForm211) through the fixture's Play and Blank helpers and checks
 * what each press stores in the FirmAccount. Button1 takes the decisions, may ask for credit, and
 * on success passes the turn to the other firm; the quarter advances only after both firms have
 * pressed. Button2 returns to the report and stores nothing. The fixture's dialogs object answers
 * message and input boxes in the order they were queued and records what was shown, so each test
 * queues exactly the answers its path asks for. Opening the blank may itself offer a second
 * processor design or find the firm bankrupt.
 */
#include "game_fixture.h"

#include "platform/errors.h"

#include <QApplication>
#include <QCloseEvent>

using namespace dorvik;

using BlankTest = GameTest;

namespace {

using platform::MsgResult;

// Every value of an account, to compare one with another.
std::vector<long double> Values(const FirmAccount& a) {
    // Indices run from 1 to kAccountValueCount inclusive, read through Value(j), so two snapshots
    // line up value by value for an EXPECT_EQ on the whole account.
    std::vector<long double> values;
    for (int j = 1; j <= kAccountValueCount; ++j) values.push_back(a.Value(j).value().value());
    return values;
}

// The decisions a blank stores, of both processors.
std::vector<long double> Decisions(const FirmAccount& a) {
    std::vector<long double> values;
    // The order is the first processor's four decisions, then R&D, then the second processor's
    // four; tests only compare two vectors built the same way, so the order just has to stay
    // fixed.
    for (const Real48* v : {&a.Margin1, &a.Output1, &a.Invest1, &a.Advert1, &a.Research, &a.Margin2, &a.Output2,
                            &a.Invest2, &a.Advert2})
        values.push_back(v->value().value());
    return values;
}

// Any nonzero state gives the firm a second processor. The blank then shows these characteristics
// in its right column ("92" for Mips2, "115" for the cost) and moves the first processor's into
// the left column.
void GiveSecondProcessor(FirmAccount& a, int state) {
    a.Mp2State = state;
    a.Mips2 = 92.441;
    a.Cost2 = 0.114958;
    a.Mlr2 = 1;
}

} // namespace

TEST_F(BlankTest, WindowAndItsFixedTexts) {
    // Checks the blank as it stands before Play opens it: no close box, a fixed size, and the
    // starting values of ChartPoint, GameOver and both advertising levels.
    const auto& blank = Form211;
    EXPECT_EQ(blank->Styles(),
              platform::NoCloseBox | platform::FixedSize | platform::NoMinimize | platform::NoMaximize);
    EXPECT_EQ(blank->ChartPoint, 1);
    EXPECT_EQ(blank->GameOver[1], 0);
    EXPECT_EQ(blank->GameOver[2], 0);
    EXPECT_EQ(blank->AdvLevel1, 200);
    EXPECT_EQ(blank->AdvLevel2, 400);
    const std::vector<std::pair<QLabel*, QString>> texts = {
        {blank->Label46, "Тип микропроцессора:"},
        {blank->Label44, "МП 1"},
        {blank->Label3, "Процент прибыли к себестоимости,  %:"},
        {blank->Label4, "Объем производства, тыс. шт.:"},
        {blank->Label5, "Капитальные вложения, тыс. дол.:"},
        {blank->Label6, "Расходы на рекламу,тыс. дол.:"},
        {blank->Label7, "Расходы на НИР,тыс. дол.:"},
        {blank->Label2, "Характеристики  МП"},
        {blank->Label13, "Тип микропроцессора:"},
        {blank->Label14, "МП 1"},
        {blank->Label8, "Минимальный топологический размер, мкм.:"},
        {blank->Label10, "Производительность МП, MIPS:"},
        {blank->Label12, "Стоимость МП, дол.:"},
    };
    for (const auto& [label, text] : texts) EXPECT_EQ(label->text(), text);
    EXPECT_EQ(blank->Button1->text(), "Решения приняты");
    EXPECT_EQ(blank->Button2->text(), "Вернуться к финансовому отчету");
    // The margin fields, Edit1 and Edit6, take at most two characters, so a margin above 99 cannot
    // be typed; the other edits have no length limit.
    for (platform::CheckedEdit* edit : {blank->Edit1, blank->Edit6}) EXPECT_EQ(edit->MaxLength(), 2);
    for (platform::CheckedEdit* edit : {blank->Edit2, blank->Edit3, blank->Edit4, blank->Edit7, blank->Edit8,
                                        blank->Edit9, blank->Edit10})
        EXPECT_EQ(edit->MaxLength(), platform::CheckedEdit::kNoMaximum);
}

TEST_F(BlankTest, FirstBlanksAndThePassingOfTheTurn) {
    Play([this](TForm21* report) {
        Blank([](TForm211* blank) {
            // A new game's first blank is for quarter 2. With no second processor the left column
            // is hidden and the right one is headed "МП 1".
            EXPECT_EQ(blank->windowTitle(), "Бланк  маркетинговых  решений  фирмы INTEL на 2 квартал");
            for (QWidget* w : std::initializer_list<QWidget*>{blank->Edit1, blank->Edit2, blank->Edit3, blank->Edit4,
                                                              blank->Label44, blank->Label14, blank->Label16,
                                                              blank->Label17, blank->Label18})
                EXPECT_FALSE(w->isVisible());
            EXPECT_EQ(blank->Label45->text(), "МП 1");
            EXPECT_EQ(blank->Label15->text(), "МП 1");
            QStringList right;
            for (platform::CheckedEdit* edit : {blank->Edit6, blank->Edit7, blank->Edit8, blank->Edit9, blank->Edit10}) {
                EXPECT_TRUE(edit->isVisible());
                right << edit->text();
            }
            // The right column pre-fills with the defaults: margin 50, output 50, investment 100,
            // advertising 100 and R&D 200.
            EXPECT_EQ(right, QStringList({"50", "50", "100", "100", "200"}));
            EXPECT_EQ(blank->Label19->text(), "1,00");
            EXPECT_EQ(blank->Label9->text(), "58");
            EXPECT_EQ(blank->Label11->text(), "77");
            // CanCloseBlank stays 0 while the blank is open; pressing either button sets it to 1
            // (see OnlyItsButtonsCloseIt).
            EXPECT_EQ(blank->CanCloseBlank, 0);
            blank->Button1->click();
        });
        // Firm 1's press passes the turn to firm 2 without changing the quarter. Only after firm 2
        // presses does CurrentFirm return to 1 and both accounts show quarter 2.
        EXPECT_EQ(report->CurrentFirm, 2);
        Blank([](TForm211* blank) {
            EXPECT_EQ(blank->windowTitle(), "Бланк  маркетинговых  решений  фирмы AMD на 2 квартал");
            EXPECT_EQ(blank->Label9->text(), "54");
            EXPECT_EQ(blank->Label11->text(), "67");
            blank->Button1->click();
        });
        EXPECT_EQ(report->CurrentFirm, 1);
        EXPECT_EQ(report->Account(1).Quarter, platform::Ext(2));
        EXPECT_EQ(report->Account(2).Quarter, platform::Ext(2));
        EXPECT_EQ(report->windowTitle(), "Отчет фирмы INTEL за 2 квартал");
        Blank([](TForm211* blank) {
            EXPECT_EQ(blank->windowTitle(), "Бланк  маркетинговых  решений  фирмы INTEL на 3 квартал");
            blank->Button2->click();
        });
    });
}

TEST_F(BlankTest, AFractionalDecisionIsPreFilledRoundedAndStoredSo) {
    Play([this](TForm21* report) {
        // A margin of 0.5 is pre-filled as "1". Pressed unchanged, it is stored as 1, so the
        // account keeps the rounded value and not the fraction.
        report->Account(1).Margin1 = 0.5;
        Blank([](TForm211* blank) {
            EXPECT_EQ(blank->Edit6->text(), "1");
            blank->Button1->click();
        });
        EXPECT_EQ(report->Account(1).Margin1, platform::Ext(1));
    });
}

TEST_F(BlankTest, ColumnLayoutFollowsTheSecondProcessorsState) {
    struct Case {
        int state;
        bool left, rightThree;
        QString header;
    };
    // State 1 shows both columns in full. State 2 shows the left column but keeps only investment
    // (Edit8) and R&D (Edit10) on the right. State 0 is the one-processor layout, with the right
    // column headed "МП 1".
    const Case cases[] = {{1, true, true, "МП 2"}, {2, true, false, "МП 2"}, {0, false, true, "МП 1"}};
    Play([&](TForm21* report) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.state);
            // The same account serves every case and each opening reads Mp2State again. Button2
            // between the cases stores nothing, so only the state changes.
            GiveSecondProcessor(report->Account(1), c.state);
            Blank([&](TForm211* b) {
                for (QWidget* w : std::initializer_list<QWidget*>{b->Label14, b->Label16, b->Label17, b->Label18,
                                                                  b->Label44, b->Edit1, b->Edit2, b->Edit3, b->Edit4})
                    EXPECT_EQ(w->isVisible(), c.left);
                for (QWidget* w : std::initializer_list<QWidget*>{b->Edit6, b->Edit7, b->Edit9})
                    EXPECT_EQ(w->isVisible(), c.rightThree);
                EXPECT_TRUE(b->Edit8->isVisible());
                EXPECT_TRUE(b->Edit10->isVisible());
                EXPECT_EQ(b->Label15->text(), c.header);
                EXPECT_EQ(b->Label45->text(), c.header);
                EXPECT_EQ(b->Label9->text(), c.state ? "92" : "58");
                EXPECT_EQ(b->Label11->text(), c.state ? "115" : "77");
                // With a second processor, the left column takes over the first processor's
                // characteristics and its default margin of 50.
                if (c.state) {
                    EXPECT_EQ(b->Label17->text(), "58");
                    EXPECT_EQ(b->Label18->text(), "77");
                    EXPECT_EQ(b->Label16->text(), "1,00");
                    EXPECT_EQ(b->Edit1->text(), "50");
                }
                b->Button2->click();
            });
        }
    });
}

TEST_F(BlankTest, ADesignAcceptedAtTheOpeningShowsAtOnceAndReturningStoresNothing) {
    Play([this](TForm21* report) {
        // ResearchSum 1000 makes the opening offer a design. The queued answers accept the offer,
        // enter size "1,0" and acknowledge the message that follows.
        report->Account(1).ResearchSum = 1000;
        // The offer, the design box and the message after it.
        dialogs.AnswerMessages({MsgResult::Yes, MsgResult::Yes});
        dialogs.AnswerInputs({QString("1,0")});
        Blank([](TForm211* b) {
            // The accepted design switches the blank to the state-2 layout at once, and Edit8 is
            // pre-filled with 0 for the new processor.
            EXPECT_TRUE(b->Edit1->isVisible());
            EXPECT_FALSE(b->Edit6->isVisible());
            EXPECT_TRUE(b->Edit8->isVisible());
            EXPECT_EQ(b->Label45->text(), "МП 2");
            EXPECT_EQ(b->Edit8->text(), "0");
            EXPECT_EQ(b->Label9->text(), "92");
            Type(b->Edit1, "30");
            Type(b->Edit8, "1500");
            b->Button2->click();
        });
        // Button2 drops the typed 30 and 1500, yet Mp2State stays 2: the acceptance is stored by
        // the opening itself, not by a press.
        const FirmAccount& a = report->Account(1);
        EXPECT_EQ(a.Mp2State, platform::Ext(2));
        EXPECT_EQ(a.Margin1, platform::Ext(50));
        EXPECT_EQ(a.Invest2, platform::Ext(0));
        EXPECT_EQ(report->CurrentFirm, 1);
    });
}

TEST_F(BlankTest, BankruptcyBelowZeroOnlyAndThenTheTurnNeverPasses) {
    Play([this](TForm21* report) {
        FirmAccount& a = report->Account(1);
        // 2 x -2500 + 20000 / 4 is exactly 0, but even a turn of nothing but
        // the fixed 100 of production asks 2600 of credit against a limit of 2500.
        a.Cash = -2500;
        // The check runs when the blank opens, so GameOver[1] is already set before any press.
        // Button2 then reports the bankruptcy once.
        Blank([](TForm211* b) {
            EXPECT_EQ(b->GameOver[1], 1);
            b->Button2->click();
        });
        EXPECT_EQ(dialogs.Messages(), QStringList{"Ваша фирма банкрот. Игра окончена!"});
        dialogs.Clear();
        a.FixedAssets = 20400;  // a limit of 2600: that turn passes
        Blank([](TForm211* b) {
            EXPECT_EQ(b->GameOver[1], 0);
            b->Button2->click();
        });
        // With the limit 100 higher, GameOver[1] stays 0 and no message is shown.
        EXPECT_TRUE(dialogs.Messages().isEmpty());
        // The opening before leaves two columns.
        GiveSecondProcessor(a, 1);
        Blank([](TForm211* b) { b->Button2->click(); });
        a.Mp2State = 0;
        a.FixedAssets = 20000;
        a.Cash = -2501;
        a.ResearchSum = 1000;
        // The firm is now bankrupt and, with ResearchSum 1000, would also qualify for a design
        // offer. No answers are queued and the loop expects exactly one message, so a bankrupt
        // opening shows no offer.
        const std::vector<long double> before = Values(a);
        for (int opening = 0; opening < 2; ++opening) {
            dialogs.Clear();
            Blank([](TForm211* b) {
                EXPECT_EQ(b->GameOver[1], 1);
                // The two-column layout from the previous opening remains even though Mp2State is
                // 0: a bankrupt opening does not lay the columns out again.
                EXPECT_TRUE(b->Edit1->isVisible());
                EXPECT_EQ(b->Label45->text(), "МП 2");
                Type(b->Edit6, "10");
                // On a bankrupt blank, Button1 only shows the bankruptcy message with an Ok
                // button. The typed margin is not stored and the turn stays with firm 1, on both
                // passes of the loop.
                b->Button1->click();
            });
            ASSERT_EQ(dialogs.shown.size(), 1u);
            EXPECT_EQ(dialogs.shown[0].text, "Ваша фирма банкрот. Игра окончена!");
            EXPECT_EQ(dialogs.shown[0].buttons, platform::MsgButtons::Ok);
            EXPECT_EQ(Values(a), before);
            EXPECT_EQ(report->CurrentFirm, 1);
            EXPECT_TRUE(report->isVisible());
        }
    });
}

TEST_F(BlankTest, OnlyItsButtonsCloseIt) {
    Play([this](TForm21* report) {
        // Button2 is pressed first, then Button1, so a final CurrentFirm of 2 shows that only
        // Button1 passed the turn.
        const std::vector<QPushButton* TForm211::*> buttons = {&TForm211::Button2, &TForm211::Button1};
        for (auto button : buttons) {
            Blank([&](TForm211* b) {
                QCloseEvent close;
                // A window close event is refused: the blank stays up, its modal run does not end,
                // and the report stays hidden until a button is pressed.
                QApplication::sendEvent(b, &close);
                EXPECT_TRUE(b->isVisible());
                EXPECT_FALSE(b->ModalRunEnding());
                EXPECT_FALSE(report->isVisible());
                (b->*button)->click();
                EXPECT_EQ(b->CanCloseBlank, 1);
                EXPECT_TRUE(report->isVisible());
            });
            EXPECT_FALSE(Form211->isVisible());
        }
        EXPECT_EQ(report->CurrentFirm, 2);
    });
}

TEST_F(BlankTest, ARefusedCreditKeepsTheTurnAndASmallerSpendingCompletesIt) {
    Play([this](TForm21* report) {
        report->Account(1).Cash = 1000;
        // Firm 2's values are captured to show that a refused press touches nothing of the rival's
        // account.
        const std::vector<long double> rival = Values(report->Account(2));
        dialogs.AnswerMessages({MsgResult::No});
        Blank([&](TForm211* b) {
            Type(b->Edit9, "150");
            b->Button1->click();
            EXPECT_TRUE(b->isVisible());
            EXPECT_EQ(b->focusWidget(), b->Edit8);
            const FirmAccount& a = report->Account(1);
            EXPECT_EQ(report->CurrentFirm, 1);
            EXPECT_EQ(a.Advert1, platform::Ext(100));  // the refused press's 150 went back
            // Using the formula in the comment below, with the pre-filled output 50 and the typed
            // advertising 150: 50 x 77.5 x 1.15 + 100 + 150 + 200 + 100 = 5006.25. Against cash of
            // 1000 that leaves the 4006.25 deficit.
            EXPECT_EQ(a.Spending, platform::Real48(5006.25));
            EXPECT_EQ(a.Deficit, platform::Real48(4006.25));
            EXPECT_EQ(a.Cash, platform::Ext(1000));
            EXPECT_EQ(a.Quarter, platform::Ext(1));
            EXPECT_EQ(Values(report->Account(2)), rival);
            EXPECT_EQ(Form211->ChartPoint, 1);
            // 5 x 77.5 x 1.15 + 100 + 200 + 100 + 100 fits the cash.
            Type(b->Edit7, "5");
            Type(b->Edit9, "100");
            b->Button1->click();
        });
        // The second press fits the cash, so it asks no credit question and the turn passes.
        EXPECT_EQ(report->CurrentFirm, 2);
        EXPECT_EQ(report->Account(1).Output1, platform::Ext(5));
    });
}

TEST_F(BlankTest, LaunchInvestmentCollectsWhatIsTypedOnce) {
    struct Case {
        QString first, second;  // empty: the pre-filled text left as it is
        long double afterFirst, afterSecond;
    };
    // An empty second entry keeps Edit8's pre-filled text, here equal to the amount typed before,
    // and each press adds it again. 1500 becomes 1500 + 1500 = 3000, and 3000 becomes 6000.
    const Case cases[] = {{"1500", "1500", 1500, 3000}, {"1500", "", 1500, 3000}, {"3000", "", 3000, 6000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first.toStdString() + " " + c.second.toStdString());
        Play([&](TForm21* report) {
            FirmAccount& a = report->Account(1);
            GiveSecondProcessor(a, 2);
            // Cash of 1e6 keeps every press clear of the credit question.
            a.Cash = 1e6;
            for (const auto& [typed, expected] : {std::pair{c.first, c.afterFirst}, std::pair{c.second, c.afterSecond}}) {
                Blank([&](TForm211* b) {
                    if (!typed.isEmpty()) Type(b->Edit8, typed);
                    b->Button1->click();
                });
                EXPECT_EQ(a.Invest2.value().value(), expected);
                Confirm();
            }
        });
    }
}

TEST_F(BlankTest, ARefusedLaunchInvestmentIsNotCountedAgain) {
    Play([this](TForm21* report) {
        FirmAccount& a = report->Account(1);
        GiveSecondProcessor(a, 2);
        // Invest2 starts at 500, so the total shows how many times the typed 1500 was counted.
        a.Invest2 = 500;
        a.Cash = 5000;
        // Refused at the question, then left; refused again, then taken.
        dialogs.AnswerMessages({MsgResult::No});
        Blank([&](TForm211* b) {
            Type(b->Edit8, "1500");
            b->Button1->click();
            // The declined credit leaves Invest2 at 500, and Button2 then leaves the blank without
            // storing anything.
            EXPECT_EQ(a.Invest2, platform::Ext(500));
            b->Button2->click();
        });
        // On the second opening the first press is declined and the second accepted. That gives
        // 500 + 1500 = 2000: the 1500 is counted once, though Button1 was pressed twice.
        dialogs.AnswerMessages({MsgResult::No, MsgResult::Yes});
        Blank([&](TForm211* b) {
            Type(b->Edit8, "1500");
            b->Button1->click();
            EXPECT_EQ(a.Invest2, platform::Ext(500));
            b->Button1->click();
        });
        EXPECT_EQ(a.Invest2, platform::Ext(2000));
        EXPECT_EQ(report->CurrentFirm, 2);
    });
}

TEST_F(BlankTest, AFieldThatFailsStoresNothing) {
    // A lone separator and a 40-digit number both fail in the R&D field. Each must leave the
    // account untouched, even though a valid margin and output were typed first.
    const QString texts[] = {",", "1234567890123456789012345678901234567890"};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        dialogs.Clear();
        Play([&](TForm21* report) {
            const std::vector<long double> before = Values(report->Account(1));
            Blank([&](TForm211* b) {
                Type(b->Edit6, "40");
                Type(b->Edit7, "45");
                b->Edit10->setText(text);
                b->Button1->click();
                EXPECT_TRUE(b->isVisible());
                b->Button2->click();
            });
            EXPECT_EQ(Values(report->Account(1)), before);
            EXPECT_EQ(report->CurrentFirm, 1);
        });
        // Exactly one error message is expected per failing text; dialogs is cleared before each
        // case.
        EXPECT_EQ(dialogs.Errors().size(), 1);
    }
}

TEST_F(BlankTest, AFaultInTheInvestmentStepPutsTheAccountBack) {
    Play([this](TForm21* report) {
        FirmAccount& a = report->Account(1);
        // With these sizes, an investment of 1e37 drives the investment step into a math fault.
        // The error is shown once and the account is put back as it was before the press.
        a.Cash = 1e38;
        a.FixedAssets = 1.65e38;
        const std::vector<long double> before = Values(a);
        Blank([&](TForm211* b) {
            Type(b->Edit8, "1" + QString(37, '0'));
            b->Button1->click();
            EXPECT_TRUE(b->isVisible());
            b->Button2->click();
        });
        EXPECT_EQ(dialogs.Errors().size(), 1);
        EXPECT_EQ(Values(a), before);
        EXPECT_EQ(report->CurrentFirm, 1);
    });
}

TEST_F(BlankTest, AFaultInTheStatisticsStepPutsTheQuarterBack) {
    Play([this](TForm21* report) {
        // Firm 1's turn is passed here, so the blank below is firm 2's, the press that ends the
        // quarter and reaches the statistics step.
        Confirm();
        Form211->ChartPoint = 7;
        const std::vector<long double> first = Values(report->Account(1));
        const std::vector<long double> second = Values(report->Account(2));
        int calls = 0;
        // StatisticsStep can be replaced. This version counts its calls, checks that the quarter
        // has already advanced when it runs, and throws an overflow.
        Form211->StatisticsStep = [&] {
            ++calls;
            EXPECT_EQ(report->Account(1).Quarter, platform::Ext(2));
            throw platform::MathError(platform::MathError::Kind::Overflow);
        };
        Blank([&](TForm211* b) {
            b->Button1->click();
            EXPECT_TRUE(b->isVisible());
            b->Button2->click();
        });
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(dialogs.Errors().size(), 1);
        // Both accounts, ChartPoint and CurrentFirm are restored, so the quarter can be finished
        // again: once the hook is cleared, Confirm completes it.
        EXPECT_EQ(Values(report->Account(1)), first);
        EXPECT_EQ(Values(report->Account(2)), second);
        EXPECT_EQ(report->CurrentFirm, 2);
        EXPECT_EQ(Form211->ChartPoint, 7);
        Form211->StatisticsStep = nullptr;
        Confirm();
        EXPECT_EQ(report->CurrentFirm, 1);
        EXPECT_EQ(report->Account(2).Quarter, platform::Ext(2));
    });
}

TEST_F(BlankTest, ABankruptFirstOpeningShowsTheOneProcessorLayout) {
    Play([this](TForm21* report) {
        // Cash of -2501 is below the limit on the very first opening. The blank still shows the
        // one-processor layout and the default margin of 50.
        report->Account(1).Cash = -2501;
        Blank([](TForm211* b) {
            EXPECT_EQ(b->GameOver[1], 1);
            EXPECT_FALSE(b->Edit1->isVisible());
            EXPECT_FALSE(b->Label44->isVisible());
            EXPECT_EQ(b->Label45->text(), "МП 1");
            EXPECT_EQ(b->Edit6->text(), "50");
            b->Button2->click();
        });
    });
}

namespace {
const QString kBankrupt = QStringLiteral("Ваша фирма банкрот. Игра окончена!");
}

TEST_F(BlankTest, AFirmOnTheEdgePassesItsTurnOfNothingWithTheCredit) {
    Play([this](TForm21* report) {
        FirmAccount& a = report->Account(1);
        // Fixed assets of 20400 give the 2600 limit (see BankruptcyBelowZeroOnly). A turn of
        // nothing needs exactly that much: 100 of fixed production against cash of -2500 is a 2600
        // deficit, so the press passes with credit.
        a.Cash = -2500;
        a.FixedAssets = 20400;
        dialogs.AnswerMessages({MsgResult::Yes});
        Blank([](TForm211* b) {
            EXPECT_EQ(b->GameOver[1], 0);
            for (platform::CheckedEdit* edit : {b->Edit6, b->Edit7, b->Edit8, b->Edit9, b->Edit10}) Type(edit, "0");
            b->Button1->click();
        });
        EXPECT_EQ(dialogs.Messages(), QStringList{"Дефицит денежных средств: 2600,0$\r              Берете кредит?"});
        EXPECT_EQ(report->CurrentFirm, 2);
        EXPECT_EQ(a.Cash, platform::Ext(100));
    });
}

// Two games from their start in which the firm's decisions leave it where no
// press could pass the credit check: it is found bankrupt when it next opens
// its blank, and the turn goes no further.
TEST_F(BlankTest, AFirmWithNoTurnLeftIsBankruptAtItsNextOpening) {
    Play([this](TForm21* report) {
        // Nothing made, nothing advertised, 8550 of R&D on credit.
        dialogs.AnswerMessages({MsgResult::Yes});
        Blank([](TForm211* b) {
            Type(b->Edit7, "0");
            Type(b->Edit9, "0");
            Type(b->Edit10, "8550");
            b->Button1->click();
        });
        EXPECT_EQ(dialogs.Messages(), QStringList{"Дефицит денежных средств: 2250,0$\r              Берете кредит?"});
        Confirm();
        const FirmAccount& a = report->Account(1);
        // At the next opening, 100 of production against cash of -2475 needs 2575 of credit. That
        // is over the 2500 limit from these fixed assets, so the firm is bankrupt.
        EXPECT_EQ(a.Cash, platform::Ext(-2475));
        EXPECT_EQ(a.FixedAssets, platform::Ext(20000));
        dialogs.Clear();
        // Both buttons on the bankrupt blank show the message once each, and neither passes the
        // turn.
        for (auto button : {&TForm211::Button1, &TForm211::Button2}) {
            Blank([&](TForm211* b) {
                EXPECT_EQ(b->GameOver[1], 1);
                (b->*button)->click();
            });
            EXPECT_EQ(report->CurrentFirm, 1);
            EXPECT_EQ(report->Account(1).Quarter, platform::Ext(2));
        }
        EXPECT_EQ(dialogs.Messages(), (QStringList{kBankrupt, kBankrupt}));
    });
}

TEST_F(BlankTest, AFirmWhoseLaunchInvestmentLeavesNoTurnIsBankruptAtItsNextOpening) {
    Play([this](TForm21* report) {
        Blank([](TForm211* b) {
            Type(b->Edit10, "900");
            b->Button1->click();
        });
        Confirm();
        // The offer, the size 1,0, the design's parameters, the launch message, the credit.
        dialogs.AnswerMessages({MsgResult::Yes, MsgResult::Yes, MsgResult::Yes});
        dialogs.AnswerInputs({QString("1,0")});
        Blank([](TForm211* b) {
            Type(b->Edit8, "3000");
            Type(b->Edit10, "4494");
            b->Button1->click();
            // The press passed: its modal run is ending after the credit was taken.
            EXPECT_TRUE(b->ModalRunEnding());
        });
        // Every queued answer was used, so each expected dialog did appear.
        EXPECT_TRUE(dialogs.messageAnswers.empty());
        Confirm();
        const FirmAccount& a = report->Account(1);
        EXPECT_EQ(a.Mp2State, platform::Ext(2));
        EXPECT_EQ(a.Invest2, platform::Ext(3000));
        dialogs.Clear();
        Blank([](TForm211* b) {
            EXPECT_EQ(b->GameOver[1], 1);
            b->Button1->click();
        });
        EXPECT_EQ(dialogs.Messages(), QStringList{kBankrupt});
        EXPECT_EQ(report->CurrentFirm, 1);
        // The quarter stays at 3 because firm 1's bankrupt press does not pass the turn.
        EXPECT_EQ(a.Quarter, platform::Ext(3));
    });
}

TEST_F(BlankTest, ARefusedPressLeavesTheReportAndTheNextOpeningAsAccepted) {
    struct Case {
        const char* name;
        int state;
        std::initializer_list<MsgResult> answers;  // to the credit question and what follows
    };
    // "declined" answers No to the credit question. "over the limit", with a second processor and
    // Capacity2 30, answers Yes, and the press is still refused.
    const Case cases[] = {{"declined", 0, {MsgResult::No}}, {"over the limit", 1, {MsgResult::Yes}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play([&](TForm21* report) {
            Confirm();
            Confirm();
            FirmAccount& a = report->Account(1);
            if (c.state) {
                GiveSecondProcessor(a, c.state);
                a.Capacity2 = 30;
            }
            const QStringList finance = Finance(report);
            const std::vector<long double> decisions = Decisions(a);
            dialogs.AnswerMessages(c.answers);
            Blank([&](TForm211* b) {
                // Only visible fields are typed, so the same loop fits both layouts; advertising
                // of 90000 forces a deficit.
                for (platform::CheckedEdit* edit : {b->Edit1, b->Edit2, b->Edit3, b->Edit4, b->Edit6, b->Edit7})
                    if (edit->isVisible()) Type(edit, "1");
                Type(b->Edit8, "0");
                Type(b->Edit9, "90000");
                Type(b->Edit10, "0");
                b->Button1->click();
                EXPECT_TRUE(b->isVisible());
                b->Button2->click();
            });
            EXPECT_TRUE(dialogs.messageAnswers.empty());
            // Neither the report's finance text nor the stored decisions change after the refused
            // press.
            EXPECT_EQ(Finance(report), finance);
            EXPECT_EQ(Decisions(a), decisions);
            Blank([&](TForm211* b) {
                QStringList shown;
                for (platform::CheckedEdit* edit : {b->Edit1, b->Edit2, b->Edit3, b->Edit4, b->Edit6, b->Edit7,
                                                    b->Edit8, b->Edit9, b->Edit10})
                    if (edit->isVisible()) shown << edit->text();
                // The next opening pre-fills the same values it would have shown before; nothing
                // typed into the refused blank was kept.
                EXPECT_EQ(shown, c.state ? QStringList({"50", "50", "100", "100", "0", "0", "0", "0", "200"})
                                         : QStringList({"50", "50", "100", "100", "200"}));
                b->Button2->click();
            });
        });
    }
}

// A press that does not pass leaves the focus where it was, unless the credit
// check refused the spending or failed inside: then it is on the investment.
TEST_F(BlankTest, APressThatDoesNotPassMovesTheFocusOnlyAfterTheCreditCheck) {
    using Field = platform::CheckedEdit* TForm211::*;
    // LastTyped keeps focus in the last field typed, Button means a mouse click moved focus to
    // Button1, and Investment means Edit8.
    enum class Focus { LastTyped, Button, Investment };
    struct Case {
        const char* name;
        std::function<void(FirmAccount&)> account;
        std::initializer_list<MsgResult> answers;
        std::vector<std::pair<Field, QString>> typed;  // in this order
        bool byMouse;  // a click, which gives the button the focus before it presses
        Focus focus;
        bool error;
    };
    // Leaves the account as the game opened it.
    const auto asOpened = [](FirmAccount&) {};
    // A 38-digit number, that is, 1e37.
    const QString huge = "1" + QString(37, '0');
    const Case cases[] = {
        {"a lone separator in R&D", asOpened, {}, {{&TForm211::Edit10, ","}}, false, Focus::LastTyped, true},
        {"a lone separator in the output", asOpened, {}, {{&TForm211::Edit7, ","}}, false, Focus::LastTyped, true},
        {"a lone separator, clicked", asOpened, {}, {{&TForm211::Edit10, ","}}, true, Focus::Button, true},
        {"a declined credit", [](FirmAccount& a) { a.Cash = 1000; }, {MsgResult::No}, {{&TForm211::Edit9, "150"}},
         false, Focus::Investment, false},
        {"a fault in the credit check", [](FirmAccount& a) { a.Capacity1 = 1e38; }, {}, {{&TForm211::Edit7, huge}},
         false, Focus::Investment, true},
        {"a fault in the investment step",
         [](FirmAccount& a) {
             // These sizes make the investment step fail after the credit check has passed. The
             // focus therefore stays on Edit10, the last field typed, not on Edit8, which holds
             // the huge value.
             a.Cash = 1e38;
             a.FixedAssets = 1.65e38;
         },
         {}, {{&TForm211::Edit8, huge}, {&TForm211::Edit10, "200"}}, false, Focus::LastTyped, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.Clear();
        Play([&](TForm21* report) {
            c.account(report->Account(1));
            dialogs.AnswerMessages(c.answers);
            Blank([&](TForm211* b) {
                for (const auto& [field, text] : c.typed) Type(b->*field, text);
                if (c.byMouse) QTest::mouseClick(b->Button1, Qt::LeftButton);
                else b->Button1->click();
                EXPECT_TRUE(b->isVisible());
                QWidget* expected = c.focus == Focus::Investment ? b->Edit8
                                    : c.focus == Focus::Button   ? static_cast<QWidget*>(b->Button1)
                                                                 : b->*c.typed.back().first;
                // Where the focus ends up tells which step stopped the press.
                EXPECT_EQ(b->focusWidget(), expected);
                b->Button2->click();
            });
            EXPECT_EQ(report->CurrentFirm, 1);
        });
        // A declined credit is no error; every fault and every failing field shows exactly one
        // error.
        EXPECT_EQ(dialogs.Errors().size(), c.error ? 1 : 0);
    }
}
