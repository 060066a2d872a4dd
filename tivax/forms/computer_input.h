#pragma once
// The computer input window: the processor's cache and the task's external
// storage, beside the results of the earlier lab-2 steps; "Расчитать" opens
// the results.
#include "tivax/forms/lab2_common.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace platform {
class SpinEdit;
}

namespace tivax {

class TForm13 : public LabWindow {
    Q_OBJECT
public:
    TForm13();

    void Button3Click();  // "Задание"
    void RxSpinEdit1Change();
    void RxSpinEdit2Change();
    void RxSpinEdit3Change();
    void RxSpinEdit4Change();
    void RxSpinEdit5Change();
    void CheckBox1Click();
    void CheckBox2Click();
    void Button2Click();  // "Расчитать"
    void Button1Click();  // "Закрыть"

    QLabel *Image4 = nullptr, *Image5 = nullptr,
           *Image6 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
           *Label11 = nullptr, *Label12 = nullptr;
    platform::SpinEdit *RxSpinEdit1 = nullptr, *RxSpinEdit2 = nullptr, *RxSpinEdit3 = nullptr,
                       *RxSpinEdit4 = nullptr, *RxSpinEdit5 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr,
                *SpeedButton5 = nullptr, *SpeedButton6 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    // Set while FormShow loads the controls: their handlers then leave PcRec alone.
    bool loading_ = false;
};

extern TForm13* Form13;

// Enables the storage controls of Form13 by its two check boxes.
void UpdateStorageControls();

} // namespace tivax
