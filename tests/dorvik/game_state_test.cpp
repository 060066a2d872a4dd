#include "model/game_state.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

using dorvik::FirmAccount;
using dorvik::FirmInitTable;
using dorvik::GameState;

namespace {


TEST(FirmAccount, ValuesInTheirOrderWithTheStartingFigures) {
    const struct {
        int j;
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

} // namespace
