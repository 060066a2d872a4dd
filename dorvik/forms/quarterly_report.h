#pragma once
// The business game's quarterly report: the hub of a game. Each game has its
// own report window, which holds the game's state; the newest one is Form21.
// It shows the current firm's production and financial report for the quarter
// last computed, and opens the decision blank, the statistics and the
// competitor windows.
#include "dorvik/model/game_state.h"
#include "platform/form.h"

#include <QList>

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace platform {
class ClickablePicture;
}

namespace dorvik {

class TForm21 : public platform::Form, public GameState {
    Q_OBJECT
public:
    TForm21();

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void RxGIFAnimator1Click();

    // Headers and captions.
    QLabel *Label42 = nullptr, *Label43 = nullptr, *Label44 = nullptr, *Label45 = nullptr, *Label46 = nullptr;
    QLabel *Label1 = nullptr, *Label3 = nullptr, *Label5 = nullptr, *Label7 = nullptr, *Label9 = nullptr,
           *Label11 = nullptr, *Label13 = nullptr;
    // Production values, left ("МП 1") and right column.
    QLabel *Label2 = nullptr, *Label4 = nullptr, *Label6 = nullptr, *Label8 = nullptr, *Label10 = nullptr,
           *Label12 = nullptr, *Label14 = nullptr;
    QLabel *Label35 = nullptr, *Label36 = nullptr, *Label37 = nullptr, *Label38 = nullptr, *Label39 = nullptr,
           *Label40 = nullptr, *Label41 = nullptr;
    // Financial captions and values.
    QLabel *Label15 = nullptr, *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr,
           *Label20 = nullptr, *Label21 = nullptr, *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr,
           *Label25 = nullptr, *Label26 = nullptr, *Label27 = nullptr, *Label28 = nullptr, *Label29 = nullptr,
           *Label30 = nullptr, *Label31 = nullptr, *Label32 = nullptr, *Label33 = nullptr, *Label34 = nullptr;
    // The game's emblem: a still picture whose click opens the competitor window.
    platform::ClickablePicture* RxGIFAnimator1 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;

    // The left value column with its header: the labels and their frames.
    const QList<QWidget*>& LeftColumn() const { return leftColumn_; }

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormCloseQuery() override;

private:
    QFrame* CreateProductionFrame(int valueWidth);
    QFrame* CreateFinanceFrame(int valueWidth);
    void CreateEmblem();
    QHBoxLayout* CreateButtonRow();
    void FormCreate();
    void FillReport();

    QList<QWidget*> leftColumn_;
};

extern TForm21* Form21;

} // namespace dorvik
