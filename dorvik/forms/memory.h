#pragma once
// The memory step of lab 2: a store of V megawords of W bits with an access
// time of T ns, built from one of four chips; its cycle, cost and MTBF.
#include "platform/checked_edit.h"
#include "platform/form.h"
#include "platform/real48.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace platform {
class GradientBackground;
}

namespace dorvik {

class TForm08 : public platform::Form {
    Q_OBJECT
public:
    TForm08();

    void EditExit(platform::CheckedEdit* edit);
    void Button1Click();
    void Button2Click();

    // The results the computer step reads; 0 until a calculation completes.
    platform::Real48 MemCost;
    platform::Real48 MemMBytes;
    platform::Real48 MemCycle;

    platform::GradientBackground* Image1 = nullptr;
    QFrame *Bevel1 = nullptr, *Bevel2 = nullptr, *Bevel3 = nullptr, *Bevel4 = nullptr, *Bevel5 = nullptr,
           *Bevel6 = nullptr, *Bevel7 = nullptr, *Bevel8 = nullptr, *Bevel9 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
           *Label11 = nullptr, *Label12 = nullptr;
    platform::CheckedEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm08* Form08;

} // namespace dorvik
