/*
 * Carries one press of the decision blank through storing, the credit check, Counter and, after
 * firm 2, Sale. At each stage where it stops it undoes what that stage needs undone. The cell
 * tables, chosen by Mp2State, decide which edit feeds which account value. StoreDecisions,
 * PutBackDecisions and Bankrupt all walk that same table, so the bankruptcy test's cheapest turn
 * stores exactly the set a press would store. PlayTurn keeps a copy of the whole state to undo
 * faults after the credit check, and uses OpenTurn's account to undo refusals.
 */
#include "dorvik/model/game_turn.h"

#include "dorvik/model/game_model.h"
#include "platform/dialogs.h"
#include "platform/numeric.h"

#include <vector>

namespace dorvik {

namespace {

using E = DecisionEdit;
using U = DecisionUse;
using A = FirmAccount;

// One processor: the right column.
constexpr DecisionCell kOneProcessor[] = {
    {E::Edit6, &A::Margin1, U::Holds}, {E::Edit7, &A::Output1, U::Holds}, {E::Edit8, &A::Invest1, U::Holds},
    {E::Edit9, &A::Advert1, U::Holds}, {E::Edit10, &A::Research, U::Holds},
};
// Two processors: the first on the left, the second on the right.
constexpr DecisionCell kTwoProcessors[] = {
    {E::Edit1, &A::Margin1, U::Holds}, {E::Edit2, &A::Output1, U::Holds}, {E::Edit3, &A::Invest1, U::Holds},
    {E::Edit4, &A::Advert1, U::Holds}, {E::Edit6, &A::Margin2, U::Holds}, {E::Edit7, &A::Output2, U::Holds},
    {E::Edit8, &A::Invest2, U::Holds}, {E::Edit9, &A::Advert2, U::Holds}, {E::Edit10, &A::Research, U::Holds},
};
// The second processor designed: the right column only collects its launch
// investment (and R&D); its other edits are hidden.
constexpr DecisionCell kDesigned[] = {
    {E::Edit1, &A::Margin1, U::Holds}, {E::Edit2, &A::Output1, U::Holds}, {E::Edit3, &A::Invest1, U::Holds},
    {E::Edit4, &A::Advert1, U::Holds}, {E::Edit8, &A::Invest2, U::Adds},  {E::Edit10, &A::Research, U::Holds},
    {E::Edit6, &A::Margin2, U::Shows}, {E::Edit7, &A::Output2, U::Shows}, {E::Edit9, &A::Advert2, U::Shows},
};

} // namespace

// Mp2State 2 gives the designed table. Any other positive value, such as 1, gives two processors.
// Zero or a negative value gives one processor.
std::span<const DecisionCell> DecisionCells(const FirmAccount& account) {
    if (account.Mp2State == 2) return kDesigned;
    if (account.Mp2State > 0) return kTwoProcessors;
    return kOneProcessor;
}

void StoreDecisions(FirmAccount& account, const ReadDecision& read, const FirmAccount& atOpening) {
    struct Stored {
        Real48 FirmAccount::*value;
        Real48 number;
    };
    // The numbers are gathered first and converted to Real48 as they enter the list. A read or
    // conversion that throws partway therefore leaves the account untouched.
    std::vector<Stored> stored;
    for (const DecisionCell& cell : DecisionCells(account)) {
        if (cell.use == U::Holds) stored.push_back({cell.value, read(cell.edit)});
        // The total builds on the opening value, not the current one. With Invest2 at 100 at the
        // opening and 50 typed, two presses both store 150.
        if (cell.use == U::Adds) stored.push_back({cell.value, atOpening.*cell.value + read(cell.edit)});
    }
    for (const Stored& s : stored) account.*s.value = s.number;
}

void PutBackDecisions(FirmAccount& account, const FirmAccount& atOpening) {
    for (const DecisionCell& cell : DecisionCells(account))
        if (cell.use != U::Shows) account.*cell.value = atOpening.*cell.value;
}

bool Bankrupt(const FirmAccount& account) {
    // A sum of exactly 0 is still solvent by this first test.
    if (account.Cash * 2.0L + account.FixedAssets * 0.25L < 0) return true;
    // The cheapest turn, held as the credit check would hold it.
    FirmAccount cheapest = account;
    // Every read gives 0. Because atOpening is the account itself, a running total stays as it
    // stands.
    StoreDecisions(cheapest, [](DecisionEdit) { return platform::Ext(0); }, account);
    PlanSpending(cheapest);
    // Spending equal to cash needs no credit and counts as solvent.
    if (cheapest.Spending <= cheapest.Cash) return false;
    cheapest.Deficit = cheapest.Spending - cheapest.Cash;
    cheapest.CreditLimit = CreditLimitOf(cheapest);
    const Real48 room = cheapest.CreditLimit - cheapest.Deficit;
    // Room of exactly 0, where the credit just covers the deficit, is not bankrupt.
    return room < 0;
}

std::optional<FirmAccount> OpenTurn(GameState& state, const GameEnvironment& environment, GameValues& values) {
    // Both firms' flags are cleared, so GameOver marks only the latest opening's verdict.
    values.GameOver.Clear();
    const int firm = state.CurrentFirm;
    if (Bankrupt(state.Current())) {
        platform::ShowMessage(QStringLiteral("Ваша фирма банкрот. Игра окончена!"));
        values.GameOver[firm] = 1;
        return std::nullopt;
    }
    // CreateCPU may change the account, so the account returned is taken after it. That is the
    // account a refused press goes back to.
    CreateCPU(state, environment, values);
    return state.Current();
}

TurnOutcome PlayTurn(GameState& state, const GameEnvironment& environment, GameValues& values,
                     const ReadDecision& read, const FirmAccount& atOpening,
                     const std::function<void()>& statistics) {
    // A full copy of the state, taken before anything is stored, so that the Undone path can
    // restore both accounts and CurrentFirm.
    const GameState before = state;
    FirmAccount& a = state.Current();
    try {
        StoreDecisions(a, read, atOpening);
    } catch (const platform::RuntimeError&) {
        // The failed store left the account unchanged, so there is nothing to put back.
        return {TurnResult::NotStored, std::current_exception()};
    }
    try {
        Credit(state, values);
    } catch (const platform::RuntimeError&) {
        PutBackDecisions(a, atOpening);
        return {TurnResult::Refused, std::current_exception()};
    }
    if (values.CreditOk == 0) {
        PutBackDecisions(a, atOpening);
        return {TurnResult::Refused, nullptr};
    }
    try {
        Counter(state, values);
        // After Sale, Character leaves CurrentFirm at 3, so it is set back to 1 here for the next
        // quarter.
        if (state.CurrentFirm == 1) {
            state.CurrentFirm = 2;
        } else {
            Sale(state, environment, statistics);
            state.CurrentFirm = 1;
        }
    } catch (const platform::RuntimeError&) {
        state = before;
        return {TurnResult::Undone, std::current_exception()};
    }
    return {TurnResult::Passed, nullptr};
}

// Round32 raises MathError for a sum beyond 32 bits. Cash is not rounded: it is converted to
// double as held.
std::array<double, 8> QuarterPoints(const GameState& state) {
    const FirmAccount& a = state.Account(1);
    const FirmAccount& b = state.Account(2);
    // In this order, so the first value that does not fit is the one reported.
    return {
        static_cast<double>(platform::Round32(a.Sales1 + a.Sales2)),
        static_cast<double>(platform::Round32(b.Sales1 + b.Sales2)),
        static_cast<double>(platform::Round32(a.NetProfit)),
        static_cast<double>(platform::Round32(b.NetProfit)),
        static_cast<double>(platform::Round32(a.Share1 + a.Share2)),
        static_cast<double>(platform::Round32(b.Share1 + b.Share2)),
        platform::Ext(a.Cash).ToDouble(),
        platform::Ext(b.Cash).ToDouble(),
    };
}

// Cancel returns before anything changes.
bool LeaveGame(GameValues& values, const std::function<void()>& clearStatistics) {
    if (platform::MessageDlg(QStringLiteral("Вы уверены, что хотите выйти?"), platform::MsgIcon::Question,
                             platform::MsgButtons::OkCancel) != platform::MsgResult::Ok)
        return false;
    // With an empty clearStatistics, only the point label is reset.
    if (clearStatistics) clearStatistics();
    values.ChartPoint = 1;
    return true;
}

} // namespace dorvik
