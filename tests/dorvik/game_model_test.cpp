#include "model/game_model.h"
#include "platform/errors.h"
#include "support/scripted_dialogs.h"

#include <QLocale>
#include <gtest/gtest.h>

using dorvik::FirmAccount;
using dorvik::GameEnvironment;
using dorvik::GameState;
using dorvik::GameValues;
using platform::MsgResult;
using platform::Real48;
using testing_support::ScriptedDialogs;

namespace {

// A new game in the default environment, dialogs scripted, comma separator.
class GameModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        env.TaxShare = 0.1L;
        env.CreditRate = 10;
        env.NewMpInvest = 4000;
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    FirmAccount& Firm(int firm) { return state.Account(firm); }

    // The current firm's turn after its decisions are stored: Credit, and on
    // success Counter; true when the turn passed.
    bool Decide() {
        dorvik::Credit(state, values);
        if (!values.CreditOk) return false;
        dorvik::Counter(state, values);
        return true;
    }
    // Both firms decide as stored, then the quarter closes.
    void PlayQuarter() {
        state.CurrentFirm = 1;
        ASSERT_TRUE(Decide());
        state.CurrentFirm = 2;
        ASSERT_TRUE(Decide());
        dorvik::Sale(state, env, [this] { ++statisticsCalls; });
        state.CurrentFirm = 1;
    }

    ScriptedDialogs dialogs;
    GameState state;
    GameEnvironment env;
    GameValues values;
    int statisticsCalls = 0;
};

double D(const Real48& v) { return static_cast<double>(v.value().value()); }

TEST_F(GameModelTest, FirstQuarterOnTheDefaults) {
    state.CurrentFirm = 1;
    ASSERT_TRUE(Decide());
    EXPECT_NEAR(D(Firm(1).ProductionCost), 4556.25, 1e-6);
    EXPECT_NEAR(D(Firm(1).Spending), 4956.25, 1e-6);
    EXPECT_NEAR(D(Firm(1).ResearchSum), 300, 1e-9);
    EXPECT_NEAR(D(Firm(1).AdvEffect1), 0.01, 1e-12);
    EXPECT_NEAR(D(Firm(1).Price1), 0.11625, 1e-12);
    state.CurrentFirm = 2;
    ASSERT_TRUE(Decide());
    EXPECT_NEAR(D(Firm(2).ProductionCost), 3923.75, 1e-6);
    EXPECT_NEAR(D(Firm(2).Spending), 4323.75, 1e-6);
    EXPECT_NEAR(D(Firm(2).Price1), 0.09975, 1e-12);
    dorvik::Sale(state, env, [this] { ++statisticsCalls; });
    EXPECT_EQ(statisticsCalls, 1);
    EXPECT_EQ(state.CurrentFirm, 3);
    EXPECT_NEAR(D(Firm(1).Ratio1), 498.9247, 5e-5);
    EXPECT_NEAR(D(Firm(2).Ratio1), 541.3534, 5e-5);
    EXPECT_NEAR(D(Firm(1).Share1), 48.0015, 5e-5);
    EXPECT_NEAR(D(Firm(1).Sales1), 48.0015, 5e-5);
    EXPECT_NEAR(D(Firm(1).Stock1), 1.9985, 5e-5);
    EXPECT_NEAR(D(Firm(1).Revenue), 5580.17, 5e-3);
    EXPECT_NEAR(D(Firm(1).GrossProfit), 1023.92, 5e-3);
    EXPECT_NEAR(D(Firm(1).Taxes), 558.02, 5e-3);
    EXPECT_NEAR(D(Firm(1).NetProfit), 65.91, 5e-3);
    EXPECT_NEAR(D(Firm(1).Cash), 6565.91, 5e-3);
    EXPECT_NEAR(D(Firm(2).Share1), 51.9985, 5e-5);
    EXPECT_NEAR(D(Firm(2).Sales1), 50, 1e-9);
    EXPECT_NEAR(D(Firm(2).Stock1), 0, 1e-9);
    EXPECT_NEAR(D(Firm(2).Revenue), 4987.5, 5e-3);
    EXPECT_NEAR(D(Firm(2).GrossProfit), 1063.75, 5e-3);
    EXPECT_NEAR(D(Firm(2).Taxes), 498.75, 5e-3);
    EXPECT_NEAR(D(Firm(2).NetProfit), 165, 5e-3);
    EXPECT_NEAR(D(Firm(2).Cash), 6665, 5e-3);
    EXPECT_EQ(Firm(1).Quarter, 2);
    EXPECT_EQ(Firm(2).Quarter, 2);
    EXPECT_TRUE(dialogs.shown.empty());
}

} // namespace
