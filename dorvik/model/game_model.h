#pragma once
// The business game's quarter: the steps the decision blank runs on the game
// state. They keep nothing of their own: everything they read and write is in
// the state, the environment and the game-wide values they are handed, and
// they talk to the player only through the dialog seam.
//
// The turn of game_turn.h runs them: CreateCPU at the blank's opening; on
// "Решения приняты", with the decisions stored, Credit, and when it passes
// Counter, and after firm 2's turn Sale with the blank's statistics step.
#include "dorvik/model/game_state.h"

#include <functional>

namespace dorvik {

// The credit check's production cost and spending of the decisions the
// account holds, stored in ProductionCost and Spending.
void PlanSpending(FirmAccount& account);
// The largest credit the account can get: its cash and a quarter of its fixed assets.
platform::Ext CreditLimitOf(const FirmAccount& account);

// Capacity and credit check of the current firm's decisions: CreditOk 1 when
// the quarter's spending is covered, by cash or by a credit the player takes.
void Credit(GameState& state, GameValues& values);

// The decisions that take effect at once on the current firm's account:
// R&D sum, capacities, advertising effects, fixed assets, cost of sales, prices.
void Counter(GameState& state, const GameValues& values);

// The quarter's market of both firms, then Character, then statistics (the
// blank's statistics step, called once the accounts are closed).
void Sale(GameState& state, const GameEnvironment& environment, const std::function<void()>& statistics);

// Closes the quarter's accounts of firm 1 and then firm 2, which may switch to
// their second processor; returns with CurrentFirm 3.
void Character(GameState& state, const GameEnvironment& environment);

// Offers the current firm a new processor design once its R&D sum allows one,
// and runs the design dialog when the player agrees.
void CreateCPU(GameState& state, const GameEnvironment& environment, GameValues& values);

} // namespace dorvik
