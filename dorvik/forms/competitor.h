#pragma once
// The business game's competitor window: the other firm's processors, their
// performance and their prices. Created once at start-up.
#include "dorvik/model/game_state.h"
#include "platform/form.h"

class QLabel;

namespace dorvik {

class TFormInf : public platform::Form {
    Q_OBJECT
public:
    TFormInf();

    QLabel* Label1 = nullptr;  // captions
    QLabel* Label2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label3 = nullptr;  // the competitor's Mips1, Price1, Mips2 and Price2
    QLabel* Label4 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;

    // Fills the values from the firm that is not `state`'s current one.
    void ShowCompetitorOf(const GameState& state);

protected:
    void FormShow() override;
};

extern TFormInf* FormInf;

} // namespace dorvik
