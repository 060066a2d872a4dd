#pragma once
// The business game's decision blank: the one window, made at start-up and
// used by every game, where the firm whose turn it is sets its decisions for
// the next quarter. It fills its edits from the firm's account, lays out its
// columns by the second processor's state and, after a press that does not
// pass the turn, puts the focus where the player goes on. The turn itself (the
// opening's bankruptcy test and design offer; on "Решения приняты" the store,
// the credit check, the investment step and the quarter's close) is in
// model/game_turn, which the blank calls with its edits' numbers. It keeps the
// values that outlive a game (its GameValues) and works on the state of the
// newest report window, Form21.
#include "dorvik/model/game_state.h"
#include "dorvik/model/game_turn.h"
#include "platform/form.h"

#include <functional>
#include <optional>

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace platform {
class CheckedEdit;
}

namespace dorvik {

class TForm211 : public platform::Form, public GameValues {
    Q_OBJECT
public:
    TForm211();

    void Button1Click();
    void Button2Click();

    // The quarter's steps on the newest game's state (model/game_model.h); the
    // turn itself (model/game_turn.h) runs them.
    void Credit();
    void Counter();
    void Sale();
    void Character();
    void CreateCPU();

    // The statistics of the game: one point on each series after a quarter
    // (all eight worked out before any is added), and the clearing of all
    // eight series when a game is left.
    void GR();
    void ClearSeries();
    // The statistics step Sale is handed; GR unless it is replaced here.
    std::function<void()> StatisticsStep;

    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr,
           *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr,
           *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr,
           *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr, *Label44 = nullptr, *Label45 = nullptr,
           *Label46 = nullptr;
    platform::CheckedEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit6 = nullptr,
                          *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormCloseQuery() override;

private:
    // The constructor's parts, one for each frame it builds.
    QFrame* CreateDecisionFrame(int fieldWidth);
    QFrame* CreateCharacteristicsFrame(int fieldWidth);
    QHBoxLayout* CreateButtonRow();
    void SetTabOrder();

    void FormCreate();
    void FillBlank();
    // The columns for the second processor's state, read as the table of
    // decision cells reads it: 2 designed, above 0 in production, else none.
    void LayOut(const Real48& state);
    platform::CheckedEdit* Edit(DecisionEdit edit) const;
    std::function<void()> Statistics();

    // The current account as the opening left it: what a refused press puts
    // the decisions back to. None while the firm is bankrupt.
    std::optional<FirmAccount> atOpening_;
};

extern TForm211* Form211;

} // namespace dorvik
