#pragma once
// The turn of the firm whose decision blank is open: which account value each
// decision edit of the blank holds, by the state of the firm's second
// processor, and the tests the blank runs around the quarter's steps of
// game_model.h.
#include "model/game_state.h"

#include <array>
#include <cstdint>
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

// The numbers a press read from the edits, by DecisionEdit; only the edits
// that the state stores are read.
using TypedDecisions = std::array<platform::Ext, kDecisionEditCount>;

// Stores a press's decisions: each is rounded as it will be held before any
// goes into the account, so one that does not fit leaves the account as it
// was. A running total adds to its value at the opening, so a refused press
// adds nothing to it.
void StoreDecisions(FirmAccount& account, const TypedDecisions& typed, const FirmAccount& atOpening);
// Every decision back at its value at the opening.
void PutBackDecisions(FirmAccount& account, const FirmAccount& atOpening);

// The firm cannot go on: 2 x Cash + FixedAssets / 4 below 0, or its cheapest
// turn (every decision 0, a running total as it stands) needs more credit than
// it can get, so that no press could pass the credit check. Shows nothing and
// changes nothing.
bool Bankrupt(const FirmAccount& account);

} // namespace dorvik
