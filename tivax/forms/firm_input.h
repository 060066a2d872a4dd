#pragma once
// The firm input window: the reliability class of each component and the
// customer's working hours.
#include "tivax/forms/firm_common.h"

#include <array>

class QLabel;
class QPushButton;
class QToolButton;

namespace platform {
class SpinEdit;
}

namespace tivax {

class TForm16 : public platform::Form {
    Q_OBJECT
public:
    TForm16();

    void RadioGroupClick(int part);  // RadioGroup1Click ... RadioGroup4Click
    void RxSpinEdit1Change();
    void Button2Click();   // "Расчет"
    void Button3Click();   // "Расчитать для всех видов комплектации"
    void Button4Click();   // "Задание"
    void Button1Click();   // "Закрыть"
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();

    QLabel *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Label1 = nullptr, *Label2 = nullptr;
    std::array<RadioGroup, 4> RadioGroups{};  // RadioGroup1 ... RadioGroup4
    platform::SpinEdit* RxSpinEdit1 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm16* Form16;

} // namespace tivax
