#pragma once
// The memory input window: size, word length, access time and chip kind of the
// main memory; "Расчитать" opens the results.
#include "tivax/forms/firm_common.h"
#include "tivax/forms/lab2_common.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace platform {
class SpinEdit;
}

namespace tivax {

class TForm11 : public LabWindow {
    Q_OBJECT
public:
    TForm11();

    void Button3Click();  // "Задание"
    void RxSpinEdit1Change();
    void RxSpinEdit2Change();
    void RxSpinEdit3Change();
    void RadioGroup1Click();
    void Button2Click();  // "Расчитать"
    void Button1Click();  // "Закрыть"

    QLabel *Image4 = nullptr, *Image5 = nullptr,
           *Image6 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    platform::SpinEdit *RxSpinEdit1 = nullptr, *RxSpinEdit2 = nullptr, *RxSpinEdit3 = nullptr;
    RadioGroup RadioGroup1;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr,
                *SpeedButton5 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm11* Form11;

} // namespace tivax
