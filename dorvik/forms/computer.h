#pragma once
// The computer step of lab 2: a cache and, if the task uses it, external
// storage, over the processor, memory and task of the earlier steps.
#include "dorvik/model/computer.h"
#include "platform/checked_edit.h"
#include "platform/form.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace platform {
class GradientBackground;
}

namespace dorvik {

// The results (PcCost, CostPerMips, ExtAccesses, Mips, TaskMs) are the
// window's own fields, which the results window shows.
class TForm10 : public platform::Form, public ComputerResults {
    Q_OBJECT
public:
    TForm10();

    void CheckBox1Click();
    void CheckBox2Click();
    void EditExit(platform::CheckedEdit* edit);
    void Button1Click();
    void Button2Click();

    platform::GradientBackground* Image1 = nullptr;
    QFrame *Bevel1 = nullptr, *Bevel2 = nullptr, *Bevel3 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
           *Label11 = nullptr;
    platform::CheckedEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr,
                          *Edit5 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    // The processor cycle, memory cycle and memory size of the earlier steps.
    void ShowEarlierSteps();
};

extern TForm10* Form10;

} // namespace dorvik
