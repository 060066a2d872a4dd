#pragma once
// The task estimate window: number of inputs, complexity formula and
// data-structure class of the program; "Расчитать" shows its duration.
#include "tivax/forms/firm_common.h"
#include "tivax/forms/lab2_common.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace platform {
class SpinEdit;
}

namespace tivax {

class TForm10 : public LabWindow {
    Q_OBJECT
public:
    TForm10();

    void Button3Click();  // "Задание"
    void RxSpinEdit1Change();
    void Edit1Change();
    void RadioGroup1Click();
    void Button2Click();  // "Расчитать"
    void Button1Click();  // "Закрыть"

    QLabel *Image4 = nullptr, *Image5 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr;
    platform::SpinEdit* RxSpinEdit1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    RadioGroup RadioGroup1;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm10* Form10;

} // namespace tivax
