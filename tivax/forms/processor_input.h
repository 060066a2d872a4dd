#pragma once
// The processor input window: lab 1 with its two circuit schemes, or lab 2 with
// its single processor record, depending on the lab step the guide set.
#include "tivax/model/work_state.h"
#include "platform/form.h"

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace platform {
class SpinEdit;
}

namespace tivax {

class TForm5 : public platform::Form {
    Q_OBJECT
public:
    TForm5();

    // The record the window edits and computes right now.
    CpuRec& TargetRecord() const;
    bool Lab1Mode() const;

    void RadioButton1Click();
    void RadioButton2Click();
    void ComboBox1Change();
    void RxSpinEdit1Change();
    void RxSpinEdit2Change();
    void RxSpinEdit3Change();
    void RxSpinEdit4Change();
    void Button1Click();  // graphs
    void Button2Click();  // calculate
    void Button3Click();  // close
    void Button4Click();  // variant task

    QLabel *Image6 = nullptr, *Image7 = nullptr, *Image8 = nullptr, *Heading = nullptr;
    std::array<QLabel*, 5> Bullets{};  // Image1 .. Image5
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    platform::SpinEdit *RxSpinEdit1 = nullptr, *RxSpinEdit2 = nullptr, *RxSpinEdit3 = nullptr,
                       *RxSpinEdit4 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr,
                *SpeedButton4 = nullptr, *SpeedButton5 = nullptr, *SpeedButton6 = nullptr,
                *SpeedButton7 = nullptr, *SpeedButton8 = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    // Shows a record in the controls and writes the shown values back into the
    // target record.
    void LoadRecord(const CpuRec& record);
};

extern TForm5* Form5;

} // namespace tivax
