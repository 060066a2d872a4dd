/*
 * Maps an account's numbered values onto FirmAccount members through a table of member pointers,
 * and builds the two starting accounts. FirmIndex and ValueAt turn 1-based numbers into 0-based
 * indices and throw RuntimeError outside the range. Account, FirmFlags, FirmInitRows and
 * FirmNameTable all index through FirmIndex, so every firm lookup shares one range check.
 * CreateGame fills the state by number through Value(j).
 */
#include "dorvik/model/game_state.h"

#include "platform/errors.h"

namespace dorvik {

namespace {

using Member = Real48 FirmAccount::*;

// The account's values in their numbered order.
constexpr std::array<Member, kAccountValueCount> kValues = {
    &FirmAccount::Cost1,       &FirmAccount::Margin1,     &FirmAccount::Price1,      &FirmAccount::Mips1,
    &FirmAccount::Output1,     &FirmAccount::Advert1,     &FirmAccount::Research,    &FirmAccount::Invest1,
    &FirmAccount::Sales1,      &FirmAccount::Share1,      &FirmAccount::Stock1,      &FirmAccount::Capacity1,
    &FirmAccount::Revenue,     &FirmAccount::SalesCost,   &FirmAccount::GrossProfit, &FirmAccount::NetProfit,
    &FirmAccount::Taxes,       &FirmAccount::Cash,        &FirmAccount::FixedAssets, &FirmAccount::CreditLimit,
    &FirmAccount::Ratio2,      &FirmAccount::Advert2,     &FirmAccount::Invest2,     &FirmAccount::Output2,
    &FirmAccount::Cost2,       &FirmAccount::Margin2,     &FirmAccount::Price2,      &FirmAccount::Mips2,
    &FirmAccount::Stock2,      &FirmAccount::Capacity2,   &FirmAccount::ResearchSum, &FirmAccount::CreditTaken,
    &FirmAccount::ProductionCost, &FirmAccount::Spending, &FirmAccount::Deficit,     &FirmAccount::Mp2State,
    &FirmAccount::Quarter,     &FirmAccount::AdvEffect1,  &FirmAccount::AdvEffect2,  &FirmAccount::Ratio1,
    &FirmAccount::Share2,      &FirmAccount::Sales2,      &FirmAccount::DefectStep,  &FirmAccount::DefectLevel,
    &FirmAccount::Mlr1,        &FirmAccount::Mlr2,        &FirmAccount::InvestTotal, &FirmAccount::AdvertTotal,
};

// Firm 1 gives index 0 and firm 2 gives index 1; 0 or 3 throws, which is why Current() fails while
// CurrentFirm is 3.
int FirmIndex(int firm) {
    if (firm < 1 || firm > kFirmCount)
        throw platform::RuntimeError(QStringLiteral("Нет фирмы с номером %1").arg(firm));
    return firm - 1;
}

// Value(j) is only as right as kValues' order, which must follow the struct's declaration order: j
// = 1 gives Cost1 and j = 48 gives AdvertTotal.
Member ValueAt(int j) {
    if (j < 1 || j > kAccountValueCount)
        throw platform::RuntimeError(QStringLiteral("Нет показателя с номером %1").arg(j));
    return kValues[static_cast<size_t>(j - 1)];
}

const std::array<FirmAccount, kFirmCount>& InitRows() {
    // Built once, on the first call. Row 0 keeps the struct's defaults, which are firm 1's
    // account. Row 1 changes only Cost1, Price1 and Mips1.
    static const std::array<FirmAccount, kFirmCount> rows = [] {
        std::array<FirmAccount, kFirmCount> r{};
        r[1].Cost1 = 0.0665;
        r[1].Price1 = 0.1;
        r[1].Mips1 = 54;
        return r;
    }();
    return rows;
}

} // namespace

Real48& FirmAccount::Value(int j) { return this->*ValueAt(j); }
const Real48& FirmAccount::Value(int j) const { return this->*ValueAt(j); }

const FirmAccount& FirmInitRows::operator[](int firm) const {
    return InitRows()[static_cast<size_t>(FirmIndex(firm))];
}

QString FirmNameTable::operator[](int firm) const {
    // Index 0 gives INTEL, so index 1 is the only one that reaches AMD.
    return FirmIndex(firm) == 0 ? QStringLiteral("INTEL") : QStringLiteral("AMD");
}

// Resets whose turn it is and copies all 48 values of both starting rows, leaving no field of an
// earlier game behind.
void GameState::CreateGame() {
    CurrentFirm = 1;
    for (int firm = 1; firm <= kFirmCount; ++firm)
        for (int j = 1; j <= kAccountValueCount; ++j) Account(firm).Value(j) = FirmInitTable[firm].Value(j);
}

FirmAccount& GameState::Account(int firm) { return accounts_[static_cast<size_t>(FirmIndex(firm))]; }
const FirmAccount& GameState::Account(int firm) const {
    return accounts_[static_cast<size_t>(FirmIndex(firm))];
}

uint8_t& FirmFlags::operator[](int firm) { return flags_[static_cast<size_t>(FirmIndex(firm))]; }
uint8_t FirmFlags::operator[](int firm) const { return flags_[static_cast<size_t>(FirmIndex(firm))]; }

} // namespace dorvik
