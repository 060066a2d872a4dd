/*
 * Tests the game's model functions directly on a GameState, GameEnvironment and GameValues:
 * Credit, Bankrupt, Counter, Sale, Character, CreateCPU, OpenTurn and PlayTurn. ScriptedDialogs
 * answers the message and input boxes from queued answers and records each shown dialog, so texts,
 * buttons and their order can be checked. GameModelTest sets the Russian locale, which gives the
 * comma in every expected figure, and the default environment of tax share 0.1, credit rate 10 and
 * launch investment 4000. Its Turn helper feeds typed numbers to PlayTurn in the blank's field
 * order. Figures are checked exactly as Real48, through Two at two decimals, or with EXPECT_NEAR
 * via D. The last test plays five quarters of both firms and checks every dialog.
 */
#include "dorvik/model/game_model.h"
#include "dorvik/model/game_turn.h"
#include "platform/errors.h"
#include "platform/fixed_text.h"
#include "support/scripted_dialogs.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <exception>
#include <map>
#include <vector>

using dorvik::FirmAccount;
using dorvik::GameEnvironment;
using dorvik::GameState;
using dorvik::GameValues;
using platform::MsgButtons;
using platform::MsgResult;
using platform::Real48;
using testing_support::ScriptedDialogs;
using testing_support::ShownDialog;

namespace {

// Expected dialog texts, compared verbatim with what ScriptedDialogs recorded; "\r" is the line
// break these texts use.
const QString kCapacity = QStringLiteral("Объем производства МП превышает производственные мощности. Уменьшите объем.");
const QString kOffer = QStringLiteral("В НИР фирмы разработана новая технология. Будете делать новый МП?");
const QString kRefused = QStringLiteral("Неверное значение!!!");
const QString kNoDies = QStringLiteral("Нет годных кристаллов с пластины! Смените МЛР.");
constexpr MsgResult Yes = MsgResult::Yes;
constexpr MsgResult No = MsgResult::No;

// The deficit is passed already formatted with one decimal, as the question shows it: a deficit of
// 6000 appears as "6000,0", and 10356.25 appears as "10356,3".
QString CreditQuestion(const char* deficit) {
    return QStringLiteral("Дефицит денежных средств: ") + QString::fromUtf8(deficit) +
           QStringLiteral("$\r              Берете кредит?");
}
// The limit and the excess are passed without decimals, e.g. "6000" and "1" for a deficit of 6001
// against a limit of 6000.
QString LimitMessage(const char* limit, const char* excess) {
    return QStringLiteral("                  Максимальный кредит: ") + QString::fromUtf8(limit) +
           QStringLiteral("$\r      Дефицит превышает возможный кредит на: ") + QString::fromUtf8(excess) +
           QStringLiteral("$\rЧтобы не обанкротиться уменьшите расходы на эту сумму.");
}
QString DesignQuestion(const char* mips, const char* cost) {
    return QStringLiteral("Производительность МП, MIPS:  ") + QString::fromUtf8(mips) +
           QStringLiteral("\rСтоимость  процессора,  дол.:     ") + QString::fromUtf8(cost) +
           QStringLiteral("\r\rУстраивают ли Вас параметры МП?");
}
QString SwitchQuestion(const char* firm) {
    return QStringLiteral("Фирма ") + QString::fromUtf8(firm) + QStringLiteral(" отказывается от выпуска МП 1-ого типа?");
}

// A figure as the game's texts round it, to two decimals.
std::string Two(const Real48& v) { return platform::FixedText(v, 16, 2).toStdString(); }
// Converts to double for EXPECT_NEAR and for printing failing values.
double D(const Real48& v) { return static_cast<double>(v.value().value()); }

// A new game in the default environment, dialogs scripted, comma separator.
// The helpers do what the decision blank does around the steps.
class GameModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The Russian locale gives the comma separator that all expected texts and input answers
        // use.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        env.TaxShare = 0.1L;
        env.CreditRate = 10;
        env.NewMpInvest = 4000;
    }
    // Restores the C locale so the comma does not leak into other tests.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Firm takes the firm's number, 1 or 2; Current follows state.CurrentFirm, which moves between
    // the firms as turns pass.
    FirmAccount& Firm(int firm) { return state.Account(firm); }
    FirmAccount& Current() { return state.Current(); }

    // A press of "Решения приняты" through the game's turn, with the numbers
    // typed into the edits the firm's state stores, in the blank's order:
    // margin, output, investment, advertising (left column, then right in
    // state 1), R&D; in state 2 the left column, the launch investment, R&D.
    // False when the credit check refused it; an error that ended it is thrown.
    bool Turn(const std::vector<long double>& typed) {
        std::map<dorvik::DecisionEdit, long double> edits;
        size_t i = 0;
        // Cells whose use is Shows are displayed only and take no number; the others take the
        // typed numbers in cell order.
        for (const dorvik::DecisionCell& cell : dorvik::DecisionCells(Current()))
            if (cell.use != dorvik::DecisionUse::Shows && i < typed.size()) edits[cell.edit] = typed[i++];
        // Catches a list with too many numbers. A shorter list passes this check but leaves cells
        // without a number, and edits.at throws if PlayTurn reads one of them.
        EXPECT_EQ(edits.size(), typed.size());
        const auto read = [&](dorvik::DecisionEdit edit) { return platform::Ext(edits.at(edit)); };
        // A copy of the account before the turn, passed to PlayTurn as the opening state of the
        // blank.
        const FirmAccount atOpening = Current();
        const dorvik::TurnOutcome turn =
            dorvik::PlayTurn(state, env, values, read, atOpening, [this] { ++statisticsCalls; });
        // An error that ended the turn is rethrown so that the test fails on it instead of reading
        // a half-played turn.
        if (turn.error) std::rethrow_exception(turn.error);
        return turn.result == dorvik::TurnResult::Passed;
    }
    // The press with the decisions the account holds, as the blank is pre-filled.
    bool Confirm() {
        std::vector<long double> held;
        for (const dorvik::DecisionCell& cell : dorvik::DecisionCells(Current()))
            if (cell.use != dorvik::DecisionUse::Shows) held.push_back((Current().*cell.value).value().value());
        return Turn(held);
    }
    // The blank's opening: true unless the firm is bankrupt.
    bool Open() { return dorvik::OpenTurn(state, env, values).has_value(); }
    // Runs the new-processor offer and, if it is accepted, the design dialogs, all answered from
    // the scripted queues.
    void Design() { dorvik::CreateCPU(state, env, values); }

    ScriptedDialogs dialogs;
    GameState state;
    GameEnvironment env;
    GameValues values;
    // Incremented by the statistics callback that Turn passes to PlayTurn.
    int statisticsCalls = 0;
};

// ---- Credit ----

// A firm whose spending is 100 of production plus its R&D.
class CreditTest : public GameModelTest {
protected:
    void SetUp() override {
        GameModelTest::SetUp();
        FirmAccount& a = Current();
        // With output, advertising and investment at zero, spending is the fixed 100 plus
        // Research, so Spend(7000) sets Research to 6900.
        a.Output1 = 0, a.Advert1 = 0, a.Invest1 = 0;
        a.Cash = 1000;
        a.FixedAssets = 20000;
        // Marker values that show whether Credit rewrote Deficit and CreditLimit.
        a.Deficit = 77;
        // The limit Credit computes here is a quarter of the fixed assets plus the cash: 20000 / 4
        // + 1000 = 6000.
        a.CreditLimit = 88;
    }
    void Spend(long double spending) { Current().Research = spending - 100; }
};

TEST_F(CreditTest, CapacityCheckIsStrictAndARefusalChangesNothing) {
    FirmAccount& a = Current();
    a.Cash = 100000;
    // The check is strict, so output equal to capacity passes; 60.5 fails, and a failure leaves
    // every account value as it was.
    a.Output1 = 60;  // equal to Capacity1
    dorvik::Credit(state, values);
    EXPECT_EQ(values.CreditOk, 1);
    EXPECT_TRUE(dialogs.shown.empty());

    a.Output1 = 60.5L;
    const FirmAccount before = a;
    dorvik::Credit(state, values);
    EXPECT_EQ(values.CreditOk, 0);
    ASSERT_EQ(dialogs.Messages(), QStringList{kCapacity});
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::Ok);
    // Account values are numbered from 1 to kAccountValueCount, which lets the whole account be
    // compared.
    for (int j = 1; j <= dorvik::kAccountValueCount; ++j) EXPECT_EQ(a.Value(j), before.Value(j)) << j;

    dialogs.Clear();
    a.Output1 = 0;
    // Capacity2 is 0 here, so any second-processor output fails the same check.
    a.Output2 = 0.5L;  // Capacity2 0
    dorvik::Credit(state, values);
    EXPECT_EQ(dialogs.Messages(), QStringList{kCapacity});
}

// When spending is no more than the cash, no question is asked and CreditTaken is cleared. Deficit
// and CreditLimit keep their old values 77 and 88.
TEST_F(CreditTest, SpendingEqualToCashNeedsNoCredit) {
    Spend(1000);
    Current().CreditTaken = 1;
    dorvik::Credit(state, values);
    EXPECT_EQ(values.CreditOk, 1);
    EXPECT_EQ(Current().Spending, 1000);
    EXPECT_EQ(Current().CreditTaken, 0);
    EXPECT_EQ(Current().Deficit, 77);
    EXPECT_EQ(Current().CreditLimit, 88);
    EXPECT_EQ(Current().Cash, 1000);
    EXPECT_TRUE(dialogs.shown.empty());
}

// Deficit 7000 − 1000 = 6000 equals the limit 20000 / 4 + 1000 = 6000, so a Yes grants it and the
// cash rises to 7000.
TEST_F(CreditTest, ADeficitUpToTheLimitIsGrantedOnYes) {
    Spend(7000);
    dialogs.AnswerMessages({Yes});
    dorvik::Credit(state, values);
    ASSERT_EQ(dialogs.Messages(), QStringList{CreditQuestion("6000,0")});
    EXPECT_EQ(dialogs.shown[0].icon, platform::MsgIcon::Question);
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(values.CreditOk, 1);
    EXPECT_EQ(Current().Deficit, 6000);
    EXPECT_EQ(Current().CreditLimit, 6000);
    EXPECT_EQ(Current().CreditTaken, 1);
    EXPECT_EQ(Current().Cash, 7000);
}

// The deficit is written before the question, but the limit is left at 88, so it is only computed
// after a Yes.
TEST_F(CreditTest, ADeclinedCreditLeavesCashAndNoCreditTaken) {
    Spend(7000);
    Current().CreditTaken = 1;
    dialogs.AnswerMessages({No});
    dorvik::Credit(state, values);
    EXPECT_EQ(values.CreditOk, 0);
    EXPECT_EQ(Current().CreditTaken, 0);
    EXPECT_EQ(Current().Cash, 1000);
    EXPECT_EQ(Current().Deficit, 6000);  // what the attempt wrote stays
    EXPECT_EQ(Current().CreditLimit, 88);
    EXPECT_EQ(Current().Spending, 7000);
}

// Deficit 6001 against limit 6000 gives an excess of 1. The refusal comes after the Yes, leaves
// the cash alone and keeps CreditTaken at 1.
TEST_F(CreditTest, ADeficitOverTheLimitIsRefusedWithTheExcess) {
    Spend(7001);
    dialogs.AnswerMessages({Yes});
    dorvik::Credit(state, values);
    ASSERT_EQ(dialogs.Messages(), (QStringList{CreditQuestion("6001,0"), LimitMessage("6000", "1")}));
    EXPECT_EQ(dialogs.shown[1].buttons, MsgButtons::Ok);
    EXPECT_EQ(values.CreditOk, 0);
    EXPECT_EQ(Current().CreditTaken, 1);
    EXPECT_EQ(Current().CreditLimit, 6000);
    EXPECT_EQ(Current().Cash, 1000);
}

// ---- Bankruptcy ----

TEST_F(GameModelTest, BankruptWhenEvenTheCheapestTurnNeedsMoreThanTheCreditLimit) {
    // The cheapest turn spends the fixed 100 of production, in state 2 with the
    // running launch investment: cash -2500 leaves a deficit of 2600 (3600),
    // which a quarter of the fixed assets must cover with the cash.
    const struct {
        int state;
        long double cash, fixedAssets, invest2;
        bool bankrupt;
    } cases[] = {
        {0, -2500, 20400, 0, false},      // room exactly 0
        {0, -2500, 20399.6L, 0, true},    // room -0.1
        {0, -2500, 20000, 0, true},       // 2 x cash + assets / 4 is exactly 0, room -100
        {0, 100, 0, 0, false},            // the cash pays the cheapest turn
        {0, 100, -404, 0, false},         // it pays it exactly, where a credit would have room -1
        {0, 40, 0, 0, true},              // 2 x cash + assets / 4 is 80, room -20
        {1, -2500, 20400, 5000, false},   // the second processor's investment is a decision
        {2, -2500, 24400, 1000, false},   // room exactly 0 with the running total
        {2, -2500, 24399.6L, 1000, true}, // room -0.1
        {2, -2500, 20400, 1000, true},    // solvent in state 0, not with the running total
        {0, -2600, 20800, 0, true},       // the first test: 2 x cash + assets / 4 below 0
    };
    // Worked case: cash −2500 with the fixed 100 gives a deficit of 2600, and assets 20400 give a
    // limit of 20400 / 4 − 2500 = 2600, so the room is 0. In general the room is assets / 4 + 2 ×
    // cash − 100, with Invest2 added to the 100 in state 2.
    for (const auto& c : cases) {
        FirmAccount& a = Current();
        a.Mp2State = c.state, a.Cash = c.cash, a.FixedAssets = c.fixedAssets, a.Invest2 = c.invest2;
        // Zeroed so that the cheapest turn holds only the fixed 100, plus Invest2 in state 2.
        a.Output2 = 0, a.Advert2 = 0;
        const FirmAccount before = a;
        EXPECT_EQ(dorvik::Bankrupt(a), c.bankrupt)
            << c.state << " " << static_cast<double>(c.cash) << " " << static_cast<double>(c.fixedAssets);
        // Bankrupt only reads the account; every value must stay unchanged.
        for (int j = 1; j <= dorvik::kAccountValueCount; ++j) EXPECT_EQ(a.Value(j), before.Value(j)) << j;
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

// ---- Counter ----

TEST_F(GameModelTest, AdvertisingEffectsByThreshold) {
    const struct {
        long double spending;
        double effect;
    } cases[] = {{100, 0.01}, {200, 0.02}, {300, 0.05}, {400, 0.08}, {600, 0.1}, {0, 0.1}};
    for (const auto& c : cases) {
        Current().Advert1 = c.spending;
        Current().Advert2 = c.spending;
        dorvik::Counter(state, values);
        EXPECT_NEAR(D(Current().AdvEffect1), c.effect, 1e-11) << static_cast<double>(c.spending);
        EXPECT_NEAR(D(Current().AdvEffect2), c.effect, 1e-11) << static_cast<double>(c.spending);
    }
    Current().Advert1 = 300;
    dorvik::Counter(state, values);
    Current().Advert1 = 0;
    dorvik::Counter(state, values);
    EXPECT_NEAR(D(Current().AdvEffect1), 0.05, 1e-11);
}

TEST_F(GameModelTest, CapacitiesShrinkWithoutInvestmentDownToZero) {
    FirmAccount& a = Current();
    a.Invest1 = 0;
    a.Capacity1 = 12;
    // Without investment, Capacity1 falls by 5 a quarter, 12, 7, 2, and stops at 0 instead of
    // going negative.
    const double expected[] = {7, 2, 0, 0};
    for (double e : expected) {
        dorvik::Counter(state, values);
        EXPECT_EQ(D(a.Capacity1), e);
    }

    a.Mp2State = 1;
    a.Capacity2 = 3;
    a.Invest2 = 0;
    dorvik::Counter(state, values);
    EXPECT_EQ(a.Capacity2, 0);  // not -2
    a.Output1 = 0;
    a.Output2 = 0;
    // Zero output against zero capacity passes, because the capacity check is strict.
    dorvik::Credit(state, values);
    EXPECT_EQ(values.CreditOk, 1);
    EXPECT_TRUE(dialogs.shown.empty());

    a.Mp2State = 2;
    a.Capacity2 = 30;
    // In state 2 Counter leaves Capacity2 at 0 whatever it held; the designed processor has no
    // capacity yet.
    dorvik::Counter(state, values);
    EXPECT_EQ(a.Capacity2, 0);
}

TEST_F(GameModelTest, FixedAssetsByState) {
    const struct {
        int state;
        long double invest1, invest2;
        double assets;
    } cases[] = {
        {2, 300, 2500, 22500},  // the whole launch investment, not the first processor's
        {0, 300, 2500, 20200},
        {1, 300, 2500, 22600},
        {1, 50, 0, 19850},
    };
    // From 20000, state 0 ends 100 below 20000 + 300. State 1 counts both investments and ends 200
    // below 22800, the same 200 as 20050 to 19850. State 2 counts only the 2500 launch investment.
    for (const auto& c : cases) {
        FirmAccount& a = Current();
        a.FixedAssets = 20000;
        a.Mp2State = c.state;
        a.Invest1 = c.invest1;
        a.Invest2 = c.invest2;
        dorvik::Counter(state, values);
        EXPECT_EQ(D(a.FixedAssets), c.assets) << c.state << " " << static_cast<double>(c.invest1);
    }
}

// ---- Sale and Character ----

TEST_F(GameModelTest, FirstQuarterOnTheDefaults) {
    ASSERT_TRUE(Confirm());
    // Firm 1's figures right after its own turn; no sale has run yet, because that waits for firm
    // 2's turn.
    EXPECT_EQ(D(Firm(1).ProductionCost), 4556.25);
    EXPECT_EQ(D(Firm(1).Spending), 4956.25);
    EXPECT_EQ(Firm(1).ResearchSum, 300);
    EXPECT_EQ(Firm(1).Capacity1, 60);
    EXPECT_EQ(Firm(1).FixedAssets, 20000);
    EXPECT_NEAR(D(Firm(1).AdvEffect1), 0.01, 1e-12);
    EXPECT_NEAR(D(Firm(1).Price1), 0.11625, 1e-12);
    ASSERT_TRUE(Confirm());
    EXPECT_EQ(D(Firm(2).ProductionCost), 3923.75);
    EXPECT_EQ(D(Firm(2).Spending), 4323.75);
    EXPECT_NEAR(D(Firm(2).Price1), 0.09975, 1e-12);
    // Sale and its statistics callback run once both firms have played.
    EXPECT_EQ(statisticsCalls, 1);
    EXPECT_NEAR(D(Firm(1).Ratio1), 498.9247, 5e-5);
    EXPECT_NEAR(D(Firm(2).Ratio1), 541.3534, 5e-5);
    EXPECT_NEAR(D(Firm(1).Share1), 48.0015, 5e-5);
    // Firm 1 makes 50 and wins a share of 48.0015, so it sells that and keeps 1.9985 in stock.
    // Firm 2's share of 51.9985 is capped at its 50, which shows as "50,00" sold and "0,00" in
    // stock.
    EXPECT_NEAR(D(Firm(1).Sales1), 48.0015, 5e-5);
    EXPECT_NEAR(D(Firm(1).Stock1), 1.9985, 5e-5);
    EXPECT_NEAR(D(Firm(2).Share1), 51.9985, 5e-5);
    const struct {
        int firm;
        const char *sales, *stock, *revenue, *gross, *taxes, *net, *cash;
    } cases[] = {
        {1, "48,00", "2,00", "5580,17", "1023,92", "558,02", "65,91", "6565,91"},
        {2, "50,00", "0,00", "4987,50", "1063,75", "498,75", "165,00", "6665,00"},
    };
    for (const auto& c : cases) {
        const FirmAccount& a = Firm(c.firm);
        EXPECT_EQ(Two(a.Sales1), c.sales) << c.firm;
        EXPECT_EQ(Two(a.Stock1), c.stock) << c.firm;
        EXPECT_EQ(Two(a.Revenue), c.revenue) << c.firm;
        EXPECT_EQ(Two(a.GrossProfit), c.gross) << c.firm;
        EXPECT_EQ(Two(a.Taxes), c.taxes) << c.firm;
        EXPECT_EQ(Two(a.NetProfit), c.net) << c.firm;
        EXPECT_EQ(Two(a.Cash), c.cash) << c.firm;
        EXPECT_EQ(a.Quarter, 2);
        EXPECT_EQ(a.InvestTotal, 100);
        EXPECT_EQ(a.AdvertTotal, 100);
    }
    // After both turns and the sale, the turn is back with firm 1.
    EXPECT_EQ(state.CurrentFirm, 1);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(GameModelTest, SaleWorksOnBothFirmsAndLeavesTheCurrentFirmAtThree) {
    state.CurrentFirm = 3;
    int seenFirm = 0;
    // With CurrentFirm 3, Sale still settles both firms, and the callback sees the firm number
    // unchanged.
    dorvik::Sale(state, env, [&] { seenFirm = state.CurrentFirm; });
    EXPECT_EQ(seenFirm, 3);
    EXPECT_EQ(state.CurrentFirm, 3);
    EXPECT_EQ(Firm(1).Quarter, 2);
    EXPECT_EQ(Firm(2).Quarter, 2);
    // A null callback is accepted and simply skips the statistics step.
    dorvik::Sale(state, env, nullptr);  // no statistics step
    EXPECT_EQ(Firm(2).Quarter, 3);
}

TEST_F(GameModelTest, SecondProcessorSalesCappedByItsOwnOutputAndStock) {
    // Firm 1's second processor in production; its advertising alone wins 30 %.
    FirmAccount& a = Firm(1);
    a.Mp2State = 1;
    a.Output2 = 10;
    a.Stock2 = 5;
    a.AdvEffect2 = 0.3L;
    a.Mips2 = 0;
    a.Price2 = 1;
    dorvik::Sale(state, env, nullptr);
    // The 30 % share asks for more than the 10 made plus 5 in stock, so sales stop at 15 and the
    // stock is emptied.
    EXPECT_NEAR(D(a.Share2), 30, 1e-9);
    EXPECT_EQ(a.Sales2, 15);
    EXPECT_EQ(a.Stock2, 0);
    // Firm 2 has no second processor: its share is its advertising effect alone.
    Firm(2).AdvEffect2 = 0.04L;
    dorvik::Sale(state, env, nullptr);
    // Firm 2 makes nothing of this processor, so its 4 % share sells nothing.
    EXPECT_NEAR(D(Firm(2).Share2), 4, 1e-9);
    EXPECT_EQ(Firm(2).Sales2, 0);
    // In state 2 the ratio is not renewed.
    Firm(2).Mp2State = 2;
    Firm(2).Mips2 = 90;
    Firm(2).Price2 = 0.1L;
    dorvik::Sale(state, env, nullptr);
    // The ratio is not recomputed in state 2, so it stays 0 despite the Mips2 and Price2 set.
    EXPECT_EQ(Firm(2).Ratio2, 0);
}

TEST_F(GameModelTest, ACreditIsRepaidWithOneQuarterOfInterest) {
    FirmAccount& a = Firm(1);
    a.CreditTaken = 1;
    a.Deficit = 6000;
    a.Sales1 = 0;
    a.Output1 = 0;
    dorvik::Character(state, env);
    // With no sales, the taxes are exactly the repayment 6000 × (1 + 10 / 100) = 6600.
    EXPECT_EQ(a.Taxes, 6600);
    Firm(2).Deficit = 6000;  // no credit taken: not repaid
    // Firm 2 took no credit and pays only the tax share of its revenue.
    EXPECT_EQ(Firm(2).Taxes, Real48(env.TaxShare * Firm(2).Revenue));
}

TEST_F(GameModelTest, AShareBelowZeroSellsNothing) {
    // Firm 1 advertises 12000 in the first quarter, on credit.
    state.CurrentFirm = 1;
    Firm(1).Advert1 = 12000;
    dialogs.AnswerMessages({Yes});
    // Spending of 4556.25 + 400 + 11900 extra advertising leaves a deficit of 10356.25, shown
    // rounded as "10356,3".
    ASSERT_TRUE(Confirm());
    EXPECT_EQ(dialogs.Messages(), QStringList{CreditQuestion("10356,3")});
    EXPECT_EQ(D(Firm(1).Deficit), 10356.25);
    ASSERT_TRUE(Confirm());
    // The share passes 100, and sales are capped at the 50 made.
    EXPECT_EQ(Two(Firm(1).Share1), "112,01");
    EXPECT_EQ(Firm(1).Sales1, 50);
    // Firm 2's share falls below zero and is kept at 0. It sells nothing, keeps all 50 in stock,
    // and its cash is 6500 − 4323.75 = 2176.25.
    EXPECT_EQ(Firm(2).Share1, 0);
    EXPECT_EQ(Firm(2).Sales1, 0);
    EXPECT_EQ(Firm(2).Stock1, 50);
    EXPECT_EQ(Firm(2).Revenue, 0);
    EXPECT_EQ(Two(Firm(2).Cash), "2176,25");
}

// A firm with its first processor sold out and nothing more made, its second
// in production: the switch question comes at the quarter's end.
class SwitchTest : public GameModelTest {
protected:
    void SetUp() override {
        GameModelTest::SetUp();
        // Firm 1's first processor has nothing left to sell and its second is in production (state
        // 1). This is the case in which Character asks the switch question.
        FirmAccount& a = Firm(1);
        a.Output1 = 0, a.Stock1 = 0, a.Sales1 = 0;
        a.Mp2State = 1;
        a.Cost2 = 0.115L, a.Margin2 = 40, a.Price2 = 0.161L, a.Mips2 = 92.441L;
        a.Output2 = 20, a.Sales2 = 18, a.Stock2 = 0, a.Capacity2 = 30;
        a.Advert2 = 200, a.Invest2 = 300, a.Share2 = 18, a.Ratio2 = 574;
        a.Mlr2 = 1, a.AdvEffect2 = 0.02L;
        a.Ratio1 = 498, a.AdvEffect1 = 0.01L;
        a.SalesCost = 2500;
    }
};

TEST_F(SwitchTest, YesMovesTheSecondProcessorIntoTheFirstsPlace) {
    dialogs.AnswerMessages({Yes});
    const FirmAccount before = Firm(1);
    dorvik::Character(state, env);
    ASSERT_EQ(dialogs.Messages(), QStringList{SwitchQuestion("INTEL")});
    const FirmAccount& a = Firm(1);
    EXPECT_EQ(a.Cost1, before.Cost2);
    EXPECT_EQ(a.Margin1, before.Margin2);
    EXPECT_EQ(a.Price1, before.Price2);
    EXPECT_EQ(a.Mips1, before.Mips2);
    EXPECT_EQ(a.Output1, before.Output2);
    EXPECT_EQ(a.Sales1, before.Sales2);
    // The second processor's stock after the sale, 20 made − 18 sold = 2, comes with the switch.
    EXPECT_EQ(a.Stock1, 2);  // the second processor's stock at the quarter's end
    EXPECT_EQ(a.Capacity1, before.Capacity2);
    EXPECT_EQ(a.Share1, before.Share2);
    EXPECT_EQ(a.Mlr1, before.Mlr2);
    for (const Real48* cleared : {&a.Cost2, &a.Margin2, &a.Price2, &a.Mips2, &a.Output2, &a.Sales2, &a.Stock2,
                                  &a.Capacity2, &a.Advert2, &a.Invest2, &a.Share2, &a.Ratio2, &a.Mp2State, &a.Mlr2,
                                  &a.AdvEffect2})
        EXPECT_EQ(*cleared, 0);
    EXPECT_EQ(a.Advert1, before.Advert1);
    EXPECT_EQ(a.Invest1, before.Invest1);
    EXPECT_EQ(a.Ratio1, before.Ratio1);
    EXPECT_EQ(a.AdvEffect1, before.AdvEffect1);
    // The quarter's spending on the second processor is still paid.
    const Real48 revenue = (Real48(40) * 0.01L + 1) * (before.Sales2 * before.Cost2) * 1000;
    EXPECT_EQ(a.Revenue, revenue);
    const Real48 gross = revenue - Real48(2500);
    const Real48 taxes = env.TaxShare * Real48(revenue);
    // The second processor's 300 investment and 200 advertising are still deducted in the quarter
    // of the switch. InvestTotal becomes 100 + 300 and AdvertTotal becomes 100 + 200.
    EXPECT_EQ(a.NetProfit, Real48(gross - taxes - Real48(200) - Real48(100) - 300 - Real48(100) - 200));
    EXPECT_EQ(a.InvestTotal, 400);
    EXPECT_EQ(a.AdvertTotal, 300);
    EXPECT_EQ(a.Cash, Real48(before.Cash + a.NetProfit));
}

TEST_F(SwitchTest, NoChangesNothingAndIsAskedAgainNextQuarter) {
    dialogs.AnswerMessages({No, No});
    dorvik::Character(state, env);
    EXPECT_EQ(Firm(1).Mp2State, 1);
    // The first processor keeps its default cost 0.0775, and the second keeps its design.
    EXPECT_EQ(Firm(1).Cost1, Real48(0.0775L));
    EXPECT_EQ(Firm(1).Mips2, Real48(92.441L));
    EXPECT_EQ(Firm(1).InvestTotal, 400);
    Firm(1).Sales2 = 0;  // nothing of the first processor made or sold again
    dorvik::Character(state, env);
    // The question comes again in the next quarter for as long as the conditions hold.
    EXPECT_EQ(dialogs.Messages(), (QStringList{SwitchQuestion("INTEL"), SwitchQuestion("INTEL")}));
    EXPECT_EQ(Firm(1).Mp2State, 1);
    EXPECT_EQ(Firm(1).Cost2, Real48(0.115L));
}

TEST_F(SwitchTest, FirmOnesQuestionComesBeforeFirmTwosAccountIsTouched) {
    const FirmAccount firm2 = Firm(2);
    Firm(2).Output1 = 0, Firm(2).Sales1 = 0, Firm(2).Stock1 = 0, Firm(2).Mp2State = 1;
    std::vector<int> askedWithFirm2Quarter;
    // The handler records firm 2's quarter at each question, to show the order of questions and
    // settlement.
    dialogs.onShown = [&](const ShownDialog&) { askedWithFirm2Quarter.push_back(static_cast<int>(D(Firm(2).Quarter))); };
    dialogs.AnswerMessages({No, No});
    dorvik::Character(state, env);
    EXPECT_EQ(dialogs.Messages(), (QStringList{SwitchQuestion("INTEL"), SwitchQuestion("AMD")}));
    // Both questions come while firm 2 is still in quarter 1, before its account is settled; firm
    // 1's name comes first, then firm 2's.
    EXPECT_EQ(askedWithFirm2Quarter, (std::vector<int>{1, 1}));
    EXPECT_EQ(firm2.Quarter, 1);
    EXPECT_EQ(Firm(2).Quarter, 2);
}

TEST_F(SwitchTest, FromADesignedProcessorAfterItsInvestmentWasPaid) {
    FirmAccount& a = Firm(1);
    // A switch from state 2 carries a capacity of 0 to the first processor. The 2500 already
    // invested is still paid, which makes InvestTotal 2600.
    a.Mp2State = 2, a.Capacity2 = 0, a.Output2 = 0, a.Sales2 = 0, a.Share2 = 0, a.Ratio2 = 0;
    a.Advert2 = 0, a.Invest2 = 2500;
    dialogs.AnswerMessages({Yes});
    const Real48 cashBefore = a.Cash;
    dorvik::Character(state, env);
    EXPECT_EQ(a.Cost1, Real48(0.115L));
    EXPECT_EQ(a.Mips1, Real48(92.441L));
    EXPECT_EQ(a.Capacity1, 0);
    EXPECT_EQ(a.Mp2State, 0);
    EXPECT_EQ(a.Invest2, 0);
    EXPECT_EQ(a.InvestTotal, 2600);
    EXPECT_EQ(a.NetProfit, Real48(a.GrossProfit - a.Taxes - Real48(200) - Real48(100) - 2500 - Real48(100)));
    EXPECT_EQ(a.Cash, Real48(cashBefore + a.NetProfit));
}

TEST_F(SwitchTest, LaunchAndSwitchInOneCall) {
    FirmAccount& a = Firm(1);
    // An Invest2 equal to the environment's 4000 launches production in the same call. Capacity2
    // is 30 by the time the question is asked, and the switch carries it to Capacity1.
    a.Mp2State = 2, a.Capacity2 = 0, a.Invest2 = 4000, a.Output2 = 0, a.Sales2 = 0;
    std::vector<double> capacityWhenAsked;
    dialogs.onShown = [&](const ShownDialog&) { capacityWhenAsked.push_back(D(a.Capacity2)); };
    dialogs.AnswerMessages({Yes});
    dorvik::Character(state, env);
    EXPECT_EQ(capacityWhenAsked, std::vector<double>{30});
    EXPECT_EQ(a.Capacity1, 30);
    EXPECT_EQ(a.Mp2State, 0);
}

TEST_F(GameModelTest, NoSwitchQuestionWhileTheFirstProcessorSellsOrHasNoSuccessor) {
    Firm(1).Output1 = 0, Firm(1).Sales1 = 0, Firm(1).Stock1 = 0;  // but Mp2State 0
    // Firm 1 has no second processor, and firm 2 still has stock, so neither gets the question.
    Firm(2).Output1 = 0, Firm(2).Sales1 = 0, Firm(2).Stock1 = 1, Firm(2).Mp2State = 1;  // stock left
    dorvik::Character(state, env);
    EXPECT_TRUE(dialogs.shown.empty());
}

// ---- CreateCPU ----

TEST_F(GameModelTest, TheOfferNeedsAThousandOfResearchAndNoProcessorInProduction) {
    const struct {
        long double researchSum;
        int mp2State;
        bool offered;
    } cases[] = {{999, 0, false}, {1000, 0, true}, {5000, 1, false}, {1000, 2, true}};
    for (const auto& c : cases) {
        dialogs.Clear();
        Current().ResearchSum = c.researchSum;
        Current().Mp2State = c.mp2State;
        Design();  // declined: unanswered
        EXPECT_EQ(dialogs.Messages(), c.offered ? QStringList{kOffer} : QStringList{}) << c.mp2State;
        EXPECT_EQ(Current().ResearchSum, c.researchSum);
        EXPECT_EQ(Current().DefectStep, 4);
        EXPECT_EQ(Current().DefectLevel, 4);
        EXPECT_EQ(Current().Mp2State, c.mp2State);
    }
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::YesNo);
}

TEST_F(GameModelTest, TheFirstDesignAtTheDefaultSize) {
    Current().ResearchSum = 1000;
    dialogs.AnswerMessages({Yes, Yes});
    Design();
    // Four dialogs in order: the offer, the size input defaulting to "1,0", the design question,
    // and the notice of the 4000 launch investment taken from the environment.
    ASSERT_EQ(dialogs.shown.size(), 4u);
    const ShownDialog& input = dialogs.shown[1];
    EXPECT_EQ(input.kind, ShownDialog::Kind::Input);
    EXPECT_EQ(input.title, QStringLiteral("Создание нового МП."));
    EXPECT_EQ(input.text, QStringLiteral("Введите МЛР:"));
    EXPECT_EQ(input.defaultText, QStringLiteral("1,0"));
    EXPECT_EQ(dialogs.Messages(),
              (QStringList{kOffer, DesignQuestion("92,44", "115,0"),
                           QStringLiteral("Для выпуска МП 2-ого типа необходимы единовременные\r            капитальные "
                                          "вложения в размере: 4000,0$")}));
    EXPECT_EQ(dialogs.shown[2].buttons, MsgButtons::YesNo);
    EXPECT_EQ(dialogs.shown[3].buttons, MsgButtons::Ok);
    const FirmAccount& a = Current();
    EXPECT_NEAR(D(a.Cost2), 0.114958, 5e-7);
    EXPECT_NEAR(D(a.Mips2), 92.441, 5e-4);
    EXPECT_EQ(a.Mp2State, 2);
    EXPECT_EQ(a.Mlr2, 1);
    EXPECT_EQ(values.NewMlr, 1);
    // Accepting a design lowers DefectStep and DefectLevel from 4 to 2 and uses up the 1000 of
    // research.
    EXPECT_EQ(a.DefectStep, 2);
    EXPECT_EQ(a.DefectLevel, 2);
    EXPECT_EQ(a.ResearchSum, 0);
}

TEST_F(GameModelTest, YieldLimitsAndTheSizeRange) {
    const struct {
        long double defectLevel;  // before the design's step
        const char* size;
        bool usable;
    } cases[] = {
        {4, "0,77", true}, {4, "0,769", false}, {2, "0,545", true}, {2, "0,544", false}, {4, "5", true},
    };
    for (const auto& c : cases) {
        dialogs.Clear();
        FirmAccount& a = Current();
        a.ResearchSum = 1000, a.Mp2State = 0, a.DefectStep = c.defectLevel, a.DefectLevel = c.defectLevel;
        // Unusable: the box again, where Cancel designs at 1,0.
        dialogs.AnswerMessages({Yes, Yes});
        dialogs.AnswerInputs({QString::fromUtf8(c.size)});
        Design();
        const QStringList messages = dialogs.Messages();
        ASSERT_GE(messages.size(), 2) << c.size;
        EXPECT_EQ(messages[1] == kNoDies, !c.usable) << c.size;
        EXPECT_EQ(a.Mlr2, c.usable ? Real48(QString::fromUtf8(c.size).replace(',', '.').toDouble()) : Real48(1))
            << c.size;
    }
    // The largest size: 12 chips a processor.
    EXPECT_EQ(dialogs.Messages()[1], DesignQuestion("19,96", "88,4"));
    EXPECT_EQ(Two(Real48(Current().Cost2 * 1000)), "88,39");
    EXPECT_EQ(Two(Current().Mips2), "19,96");
}

TEST_F(GameModelTest, NoSizeTypedOrAWrongOneAsksAgainWithoutAnErrorBox) {
    Current().ResearchSum = 1000;
    dialogs.AnswerMessages({Yes, Yes});
    const QString wrong[] = {"", "abc", "0", "-1", "nan", "inf", "5,01", "1,0,0",
                             "123456789012345678901234567890123456789012345678901"};
    for (const QString& text : wrong) dialogs.AnswerInputs({text});
    // A cancelled input falls back to the default size of 1.
    dialogs.AnswerInputs({std::nullopt});  // Cancel: the default size
    Design();
    QStringList expected{kOffer};
    for (int i = 0; i < static_cast<int>(std::size(wrong)); ++i) expected << kRefused;
    EXPECT_EQ(dialogs.Messages().mid(0, expected.size()), expected);
    EXPECT_TRUE(dialogs.Errors().isEmpty());
    EXPECT_EQ(Current().Mlr2, 1);
    EXPECT_EQ(Current().ResearchSum, 0);
}

TEST_F(GameModelTest, ASizeTooSmallForTheArithmeticIsUnusableAndChargedOnce) {
    Current().ResearchSum = 1000;
    dialogs.AnswerMessages({Yes, Yes});
    // A size this small fails the yield check like any other unusable size and raises no error.
    // The next size designs, and research and the defect step are charged only once.
    dialogs.AnswerInputs({QStringLiteral("0,00000000000000000001"), QStringLiteral("1,0")});
    Design();
    ASSERT_GE(dialogs.Messages().size(), 3);
    EXPECT_EQ(dialogs.Messages()[1], kNoDies);
    EXPECT_EQ(dialogs.Messages()[2], DesignQuestion("92,44", "115,0"));
    EXPECT_TRUE(dialogs.Errors().isEmpty());
    EXPECT_EQ(Current().ResearchSum, 0);
    EXPECT_EQ(Current().DefectLevel, 2);
    EXPECT_EQ(Current().Mp2State, 2);
}

TEST_F(GameModelTest, ADeclinedDesignAsksForAnotherSize) {
    Current().ResearchSum = 1000;
    // A No to the design question asks for another size, here 5 then 1,0, and the defect level
    // still drops only once.
    dialogs.AnswerMessages({Yes, No, Yes});
    dialogs.AnswerInputs({QStringLiteral("5"), QStringLiteral("1,0")});
    Design();
    EXPECT_EQ(dialogs.Messages().mid(1, 2), (QStringList{DesignQuestion("19,96", "88,4"), DesignQuestion("92,44", "115,0")}));
    EXPECT_EQ(Current().Mlr2, 1);
    EXPECT_EQ(Current().DefectLevel, 2);  // one step for the whole dialog
}

TEST_F(GameModelTest, ADesignedFirmDesignsAgainAndKeepsItsInvestment) {
    FirmAccount& a = Current();
    a.ResearchSum = 2500, a.Mp2State = 2, a.Invest2 = 1500, a.Mips2 = 50, a.Cost2 = 0.2L, a.Mlr2 = 2;
    dialogs.AnswerMessages({Yes, Yes});
    Design();
    // Only 1000 of the 2500 research is used up. The running launch investment and state 2 are
    // kept, and the new design replaces the old one.
    EXPECT_EQ(a.ResearchSum, 1500);
    EXPECT_EQ(a.Invest2, 1500);
    EXPECT_EQ(a.Mp2State, 2);
    EXPECT_EQ(a.Mlr2, 1);
    EXPECT_NEAR(D(a.Mips2), 92.441, 5e-4);
    dialogs.Clear();
    Design();
    // 1500 of research remains, so the offer comes again.
    EXPECT_EQ(dialogs.Messages(), QStringList{kOffer});
}

// ---- A whole game ----

TEST_F(GameModelTest, FiveQuartersOfAScriptedGame) {
    // The turn of the current firm: the blank's activation offers a design,
    // then the decisions are confirmed; every dialog the turn shows is checked.
    auto turn = [&](std::vector<long double> decisions, std::initializer_list<MsgResult> answers,
                    const QStringList& messages) {
        // Each turn clears the dialogs, opens the blank, plays the decisions, and checks both the
        // shown messages and that every scripted answer was used.
        dialogs.Clear();
        dialogs.AnswerMessages(answers);
        EXPECT_TRUE(Open());
        const bool passed = Turn(decisions);
        EXPECT_EQ(dialogs.Messages(), messages);
        EXPECT_TRUE(dialogs.messageAnswers.empty());
        return passed;
    };

    // Quarter 2: both on the defaults.
    ASSERT_TRUE(turn({50, 50, 100, 100, 200}, {}, {}));
    ASSERT_TRUE(turn({50, 50, 100, 100, 200}, {}, {}));
    EXPECT_EQ(Two(Firm(1).Share1), "48,00");
    EXPECT_EQ(Two(Firm(2).Share1), "52,00");
    EXPECT_EQ(Two(Firm(1).Stock1), "2,00");
    EXPECT_EQ(Two(Firm(2).Stock1), "0,00");
    EXPECT_EQ(Two(Firm(1).NetProfit), "65,91");
    EXPECT_EQ(Two(Firm(2).NetProfit), "165,00");

    // Quarter 3.
    ASSERT_TRUE(turn({50, 60, 300, 300, 300}, {}, {}));
    ASSERT_TRUE(turn({50, 50, 100, 100, 800}, {}, {}));
    // The capacities seen fit a change of (Invest1 − 100) / 20 a quarter: 300 takes 60 to 70, 2000
    // takes it to 165, and 0 gives −5.
    EXPECT_EQ(Firm(1).Capacity1, 70);
    EXPECT_EQ(Two(Firm(1).Cash), "5458,35");
    EXPECT_EQ(Two(Firm(2).Cash), "6222,54");
    EXPECT_EQ(Firm(1).InvestTotal, 300);
    EXPECT_EQ(Firm(1).AdvertTotal, 300);

    // Quarter 4: firm 1 on credit, firm 2 designs its second processor.
    ASSERT_TRUE(turn({50, 60, 2000, 0, 300}, {Yes}, {CreditQuestion("2289,2")}));
    EXPECT_EQ(Two(Firm(1).Deficit), "2289,15");
    EXPECT_EQ(Firm(1).Capacity1, 165);
    EXPECT_NEAR(D(Firm(1).AdvEffect1), 0.05, 1e-11);
    // Firm 2's inputs: 0,7 yields no dies, 0,8 is designed and then declined, and 1,0 is accepted.
    // The answers run: Yes to the offer, No and Yes to the two designs, and Yes to the credit.
    dialogs.AnswerInputs({QStringLiteral("0,7"), QStringLiteral("0,8"), QStringLiteral("1,0")});
    ASSERT_TRUE(turn({50, 50, 100, 100, 2500, 200}, {Yes, No, Yes, Yes},
                     {kOffer, kNoDies, DesignQuestion("109,86", "295,5"), DesignQuestion("92,44", "115,0"),
                      QStringLiteral("Для выпуска МП 2-ого типа необходимы единовременные\r            капитальные "
                                     "вложения в размере: 4000,0$"),
                      CreditQuestion("601,2")}));
    EXPECT_EQ(Two(Firm(1).Cash), "2721,87");
    EXPECT_EQ(Two(Firm(2).Cash), "3819,97");
    EXPECT_EQ(Firm(2).InvestTotal, 2600);

    // Quarter 5: firm 2's first try is over its credit limit.
    ASSERT_TRUE(turn({50, 60, 100, 200, 300}, {Yes}, {CreditQuestion("3325,6")}));
    // Firm 2, now in state 2 with six decisions, puts 9000 into launch investment. Its deficit of
    // 11903.8 exceeds the limit of 9445 by 2459, so the turn is refused and firm 2 stays current
    // in quarter 4.
    EXPECT_FALSE(turn({50, 50, 100, 9000, 0, 200}, {Yes}, {CreditQuestion("11903,8"), LimitMessage("9445", "2459")}));
    EXPECT_EQ(state.CurrentFirm, 2);
    EXPECT_EQ(Firm(2).Quarter, 4);
    dialogs.Clear();
    dialogs.AnswerMessages({Yes});
    // The retry calls Turn without opening the blank again. The 1500 brings Invest2 to 2500 + 1500
    // = 4000, which launches the processor: state 1 with capacity 30.
    ASSERT_TRUE(Turn({50, 50, 100, 100, 1500, 200}));
    EXPECT_EQ(dialogs.Messages(), QStringList{CreditQuestion("4503,8")});
    EXPECT_EQ(Firm(2).Invest2, 4000);
    EXPECT_EQ(Firm(2).Mp2State, 1);
    EXPECT_EQ(Firm(2).Capacity2, 30);
    EXPECT_EQ(Two(Firm(2).Cash), "-450,50");
    EXPECT_EQ(Two(Firm(1).Cash), "1418,41");

    // Quarter 6: firm 1 declines its offer; firm 2 makes both processors.
    ASSERT_TRUE(turn({50, 60, 100, 100, 300}, {No, Yes}, {kOffer, CreditQuestion("4529,1")}));
    EXPECT_EQ(Firm(1).ResearchSum, 1500);
    // In state 1 firm 2 has nine decisions: the left column, the right column's four, and R&D.
    ASSERT_TRUE(turn({50, 20, 100, 0, 40, 20, 100, 100, 100}, {Yes}, {CreditQuestion("5124,0")}));
    EXPECT_NEAR(D(Firm(2).AdvEffect1), 0.01, 1e-12);
    EXPECT_EQ(Two(Firm(2).Share1), "33,52");
    EXPECT_EQ(Two(Firm(2).Share2), "35,51");
    EXPECT_EQ(Firm(2).Sales1, 20);
    EXPECT_EQ(Firm(2).Sales2, 20);
    EXPECT_EQ(platform::FixedText(Firm(2).Price2, 6, 6), QStringLiteral("0,160942"));
    EXPECT_EQ(Firm(2).InvestTotal, 200);
    EXPECT_EQ(Firm(2).AdvertTotal, 100);
    EXPECT_EQ(Two(Firm(1).Cash), "-1741,47");
    EXPECT_EQ(Two(Firm(2).Cash), "-943,99");
    EXPECT_EQ(Firm(1).Quarter, 6);
    EXPECT_EQ(Firm(2).Quarter, 6);
    // One statistics call per completed round of both firms: quarters 2 to 6 make five.
    EXPECT_EQ(statisticsCalls, 5);
}

} // namespace
