#pragma once
// The business game's data: the two firm accounts with the current firm, the
// environment of a game and the values that outlive a game. No widget code.
//
// How the windows hold it:
// - the environment window keeps a GameEnvironment, set from its three edits
//   when a game starts, before the report window is created;
// - each report window keeps a GameState (created with the window, so a new
//   game starts from FirmInitTable); the newest report window is the game's;
// - the decision blank keeps one GameValues for the whole run of the program
//   (its ChartPoint and GameOver outlive a game) and hands the state, the
//   environment and these values to the steps of game_model.h.
#include "platform/real48.h"

#include <QString>
#include <array>
#include <cstdint>

namespace dorvik {

using platform::Real48;

inline constexpr int kFirmCount = 2;
inline constexpr int kAccountValueCount = 48;

// One firm's account: 48 values in this order (Value(j) counts from 1).
// Money in thousand dollars, volumes in thousand pieces per quarter, costs and
// prices in thousand dollars per piece; flags and counters are reals too.
// The initial values are firm 1's starting account.
struct FirmAccount {
    Real48 Cost1 = 0.0775;
    Real48 Margin1 = 50;
    Real48 Price1 = 0.12;
    Real48 Mips1 = 58;
    Real48 Output1 = 50;
    Real48 Advert1 = 100;
    Real48 Research = 200;
    Real48 Invest1 = 100;
    Real48 Sales1 = 50;
    Real48 Share1 = 50;
    Real48 Stock1 = 0;
    Real48 Capacity1 = 60;
    Real48 Revenue = 6000;
    Real48 SalesCost = 4300;
    Real48 GrossProfit = 1700;
    Real48 NetProfit = 1090;
    Real48 Taxes = 510;
    Real48 Cash = 6500;
    Real48 FixedAssets = 20000;
    Real48 CreditLimit = 0;
    Real48 Ratio2 = 0;
    Real48 Advert2 = 0;
    Real48 Invest2 = 0;
    Real48 Output2 = 0;
    Real48 Cost2 = 0;
    Real48 Margin2 = 0;
    Real48 Price2 = 0;
    Real48 Mips2 = 0;
    Real48 Stock2 = 0;
    Real48 Capacity2 = 0;
    Real48 ResearchSum = 100;
    Real48 CreditTaken = 0;
    Real48 ProductionCost = 0;
    Real48 Spending = 0;
    Real48 Deficit = 0;
    Real48 Mp2State = 0;  // 0 no second processor, 2 designed, 1 in production
    Real48 Quarter = 1;
    Real48 AdvEffect1 = 0;
    Real48 AdvEffect2 = 0;
    Real48 Ratio1 = 0;
    Real48 Share2 = 0;
    Real48 Sales2 = 0;
    Real48 DefectStep = 4;
    Real48 DefectLevel = 4;
    Real48 Mlr1 = 1;
    Real48 Mlr2 = 0;
    Real48 InvestTotal = 100;
    Real48 AdvertTotal = 100;

    // Value j, 1 to 48, in the order above; any other j raises RuntimeError.
    Real48& Value(int j);
    const Real48& Value(int j) const;
};

// The starting accounts, indexed by firm 1 or 2 (RuntimeError otherwise). The
// rows differ only in Cost1, Price1 and Mips1.
struct FirmInitRows {
    const FirmAccount& operator[](int firm) const;
};
inline constexpr FirmInitRows FirmInitTable{};

// "INTEL" and "AMD", indexed by firm 1 or 2 (RuntimeError otherwise).
struct FirmNameTable {
    QString operator[](int firm) const;
};
inline constexpr FirmNameTable FirmNames{};

// The state of one game: whose turn it is and both accounts, firm 1 first.
class GameState {
public:
    // A new game: CurrentFirm 1 and both accounts from FirmInitTable.
    GameState() { CreateGame(); }
    void CreateGame();

    // 1 or 2 between turns; the quarter's accounting steps it through 1 and 2
    // and leaves 3 until the blank sets it back to 1.
    uint8_t CurrentFirm = 1;

    // The account of firm 1 or 2; any other number raises RuntimeError.
    FirmAccount& Account(int firm);
    const FirmAccount& Account(int firm) const;
    // The account of CurrentFirm (RuntimeError while it is 3).
    FirmAccount& Current() { return Account(CurrentFirm); }
    const FirmAccount& Current() const { return Account(CurrentFirm); }

private:
    std::array<FirmAccount, kFirmCount> accounts_;
};

// The economic environment, read once when a game starts and fixed for it.
struct GameEnvironment {
    Real48 TaxShare;     // share of revenue paid as taxes (0.1 = 10 %)
    Real48 NewMpInvest;  // investment that launches a designed second processor
    Real48 CreditRate;   // credit interest per quarter, per cent
};

// One unsigned byte per firm, indexed by firm 1 or 2 (RuntimeError otherwise).
class FirmFlags {
public:
    uint8_t& operator[](int firm);
    uint8_t operator[](int firm) const;
    void Clear() { flags_ = {}; }

private:
    std::array<uint8_t, kFirmCount> flags_{};
};

// The values of the decision blank that serve every game; the initial values
// are those of the blank's creation.
struct GameValues {
    FirmFlags GameOver;         // the firm was found bankrupt at the last activation
    uint8_t CreditOk = 0;       // the last credit check covered the spending
    uint8_t CanCloseBlank = 0;  // the blank may close
    int32_t AdvLevel1 = 200;    // advertising thresholds, thousand dollars
    int32_t AdvLevel2 = 400;
    Real48 NewMlr;              // the size typed last for a new design, micrometres
    int32_t ChartPoint = 1;     // label of the next statistics point
};

} // namespace dorvik
