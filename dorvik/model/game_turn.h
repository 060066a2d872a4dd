#pragma once
// The turn of the firm whose decision blank is open, from the blank's opening
// to the quarter's statistics, and the end of a game. The blank reads and
// fills its edits by the table of decision cells, lays out its columns and
// keeps the focus; everything else of a turn is here, on the game state, with
// the steps of game_model.h. Dialogs go through the dialog seam.
//
// One turn in the blank:
// - opening: OpenTurn; when it finds the firm bankrupt the blank stays as it
//   was, otherwise it gives the account as the opening leaves it, the one a
//   refused press puts the decisions back to;
// - each press of "Решения приняты" (unless the firm is bankrupt): PlayTurn,
//   reading the edits the state stores; its result says which stage ended the
//   press: Passed closes the blank, every other keeps it open for new
//   decisions.
#include "dorvik/model/game_state.h"

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <span>

namespace dorvik {

// The blank's decision edits: the left column (the first processor while the
// firm has two) and the right column (the only processor, or the second).
enum class DecisionEdit : uint8_t { Edit1, Edit2, Edit3, Edit4, Edit6, Edit7, Edit8, Edit9, Edit10 };
inline constexpr int kDecisionEditCount = 9;

// How an edit serves its account value in a state.
enum class DecisionUse : uint8_t {
    Holds,  // filled with the value; a press stores the typed number in it
    Adds,   // filled with the running total; a press adds the typed number to it
    Shows,  // filled only: the edit is hidden in this state and never stored
};

struct DecisionCell {
    DecisionEdit edit;
    Real48 FirmAccount::*value;
    DecisionUse use;
};

// The cells of the account's state (Mp2State 2 designed, above 0 two
// processors, else one), in the order a press stores them.
std::span<const DecisionCell> DecisionCells(const FirmAccount& account);

// The number of a press in one of the blank's edits: its text converted.
using ReadDecision = std::function<platform::Ext(DecisionEdit)>;

// Stores a press's decisions: the edits the state stores are read in the
// table's order, and each number is rounded as it will be held before any goes
// into the account, so one that fails leaves the account as it was. A running
// total adds to its value at the opening, so a refused press adds nothing to it.
void StoreDecisions(FirmAccount& account, const ReadDecision& read, const FirmAccount& atOpening);
// Every decision back at its value at the opening.
void PutBackDecisions(FirmAccount& account, const FirmAccount& atOpening);

// The firm cannot go on: 2 x Cash + FixedAssets / 4 below 0, or its cheapest
// turn (every decision 0, a running total as it stands) needs more credit than
// it can get, so that no press could pass the credit check. Shows nothing and
// changes nothing.
bool Bankrupt(const FirmAccount& account);

// The blank's opening for the current firm: GameOver cleared, then the
// bankruptcy test, which shows "Ваша фирма банкрот. Игра окончена!", sets the
// firm's GameOver and gives nothing; otherwise the offer of a new design
// (CreateCPU), and the account as it then stands: what the turn puts the
// decisions back to.
std::optional<FirmAccount> OpenTurn(GameState& state, const GameEnvironment& environment, GameValues& values);

// The stage that ended a press.
enum class TurnResult {
    Passed,     // the turn passed
    NotStored,  // a decision could not be read or held (error set): nothing stored, nothing run
    Refused,    // the credit check refused the decisions, or failed inside (error set): they went back
    Undone,     // a fault after the credit check (error set): the whole state as before the press
};

struct TurnOutcome {
    TurnResult result;
    std::exception_ptr error;  // the run-time error that ended the press, for the error box
};

// A press of "Решения приняты" for the current firm: its decisions stored,
// then the credit check; when that refuses (or fails), every decision goes back
// to its value at the opening. Otherwise the investment step, and the turn
// passes to firm 2, or after firm 2 the quarter closes (Sale, with the
// statistics step) and firm 1 is next. A fault after the credit check puts the
// whole state back as it was before the press. A run-time error is given back
// in the outcome, not thrown.
TurnOutcome PlayTurn(GameState& state, const GameEnvironment& environment, GameValues& values,
                     const ReadDecision& read, const FirmAccount& atOpening,
                     const std::function<void()>& statistics);

// The eight values of one quarter's statistics, Series1 to Series8: sales of
// firm 1 and 2, net profit of firm 1 and 2, market share of firm 1 and 2 (each
// rounded half to even into 32 bits, MathError beyond), then the cash of firm
// 1 and 2 as held. All are computed before any is used.
std::array<double, 8> QuarterPoints(const GameState& state);

// Leaving a game: asks "Вы уверены, что хотите выйти?" (OK and Cancel); on OK
// empties the statistics (clearStatistics) and labels the next game's first
// point 1, and gives true. False when the player stays: nothing changes.
bool LeaveGame(GameValues& values, const std::function<void()>& clearStatistics);

} // namespace dorvik
