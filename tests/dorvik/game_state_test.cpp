/*
 * Checks the two firms' starting accounts, how a new game is built from them, and the bounds on
 * firm numbers and account indices. FirmAccount exposes its fields both by name and by a one-based
 * index through Value(j). GameState holds one account per firm and a CurrentFirm number that
 * Current() resolves to an account. CreateGame copies the table into both accounts and selects
 * firm one, and out-of-range firms or indices throw platform::RuntimeError.
 */
#include "dorvik/model/game_state.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

using dorvik::FirmAccount;
using dorvik::FirmInitTable;
using dorvik::GameState;

namespace {


TEST(FirmAccount, ValuesInTheirOrderWithTheStartingFigures) {
    const struct {
        int j;
        // Pointer to the field that index j must alias, so the address check below proves Value(j)
        // returns that member itself rather than a copy.
        platform::Real48 FirmAccount::*member;
        long double firm1;
        long double firm2;
    } cases[] = {
        {1, &FirmAccount::Cost1, 0.0775L, 0.0665L},   {3, &FirmAccount::Price1, 0.12L, 0.1L},
        {4, &FirmAccount::Mips1, 58, 54},             {12, &FirmAccount::Capacity1, 60, 60},
        {18, &FirmAccount::Cash, 6500, 6500},         {19, &FirmAccount::FixedAssets, 20000, 20000},
        {31, &FirmAccount::ResearchSum, 100, 100},    {36, &FirmAccount::Mp2State, 0, 0},
        {37, &FirmAccount::Quarter, 1, 1},            {43, &FirmAccount::DefectStep, 4, 4},
        {44, &FirmAccount::DefectLevel, 4, 4},        {45, &FirmAccount::Mlr1, 1, 1},
        {47, &FirmAccount::InvestTotal, 100, 100},    {48, &FirmAccount::AdvertTotal, 100, 100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(&FirmInitTable[1].Value(c.j), &(FirmInitTable[1].*c.member)) << c.j;
        EXPECT_EQ(FirmInitTable[1].Value(c.j), platform::Real48(c.firm1)) << c.j;
        EXPECT_EQ(FirmInitTable[2].Value(c.j), platform::Real48(c.firm2)) << c.j;
    }
}

TEST(FirmAccount, FirmsStartApartOnlyInCostPriceAndPerformance) {
    int differing = 0;
    for (int j = 1; j <= dorvik::kAccountValueCount; ++j)
        if (FirmInitTable[1].Value(j) != FirmInitTable[2].Value(j)) ++differing;
    // Indices 1, 3 and 4 are the only cases whose two firms differ (0.0775 against 0.0665, 0.12
    // against 0.1, 58 against 54), so no other indexed value may differ.
    EXPECT_EQ(differing, 3);
    // Stored as six-byte reals: the starting costs carry their rounding.
    EXPECT_NEAR(static_cast<double>(FirmInitTable[1].Cost1.value().value()), 0.07749999999998636, 5e-18);
    EXPECT_NEAR(static_cast<double>(FirmInitTable[2].Cost1.value().value()), 0.0665000000000191, 5e-17);
    // Index 0 and -1 fall below the one-based range and 49 past its end.
    for (int j : {0, 49, -1}) EXPECT_THROW(FirmInitTable[1].Value(j), platform::RuntimeError) << j;
}

TEST(GameState, ANewGameStartsFromTheTableWithFirmOne) {
    GameState state;
    // The state is dirtied first, so the checks below show that CreateGame overwrites every value
    // and resets CurrentFirm, rather than only that a fresh state matches the table.
    state.CurrentFirm = 3;
    state.Account(1).Cash = -1;
    state.Account(2).Quarter = 7;
    state.CreateGame();
    EXPECT_EQ(state.CurrentFirm, 1);
    for (int firm : {1, 2})
        for (int j = 1; j <= dorvik::kAccountValueCount; ++j)
            EXPECT_EQ(state.Account(firm).Value(j), FirmInitTable[firm].Value(j)) << firm << " " << j;
    EXPECT_EQ(&state.Current(), &state.Account(1));
    state.CurrentFirm = 2;
    EXPECT_EQ(&state.Current(), &state.Account(2));
}

TEST(GameState, OnlyFirmsOneAndTwoHaveAnAccountAndAName) {
    GameState state;
    const GameState& view = state;
    // The const overload, reached through view, and the two firm-indexed tables reject the same
    // firm numbers.
    for (int firm : {0, 3, -1, 256}) {
        EXPECT_THROW(state.Account(firm), platform::RuntimeError) << firm;
        EXPECT_THROW(view.Account(firm), platform::RuntimeError) << firm;
        EXPECT_THROW(FirmInitTable[firm], platform::RuntimeError) << firm;
        EXPECT_THROW(dorvik::FirmNames[firm], platform::RuntimeError) << firm;
    }
    state.CurrentFirm = 3;  // while the quarter's accounting has just run
    EXPECT_THROW(state.Current(), platform::RuntimeError);
    EXPECT_EQ(dorvik::FirmNames[1], QStringLiteral("INTEL"));
    EXPECT_EQ(dorvik::FirmNames[2], QStringLiteral("AMD"));
}

TEST(GameValues, TheBlanksStartingValues) {
    dorvik::GameValues values;
    EXPECT_EQ(values.AdvLevel1, 200);
    EXPECT_EQ(values.AdvLevel2, 400);
    EXPECT_EQ(values.ChartPoint, 1);
    EXPECT_EQ(values.GameOver[1], 0);
    values.GameOver[2] = 1;
    EXPECT_EQ(values.GameOver[2], 1);
    EXPECT_EQ(values.GameOver[1], 0);
    // GameOver is indexed by firm like the accounts, so 3 throws, and Clear zeroes both entries.
    EXPECT_THROW(values.GameOver[3], platform::RuntimeError);
    values.GameOver.Clear();
    EXPECT_EQ(values.GameOver[2], 0);
}

} // namespace
