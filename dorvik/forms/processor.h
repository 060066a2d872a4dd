#pragma once
// The processor lab's input window, for lab 1 from the main menu and for the
// processor step of lab 2. Its public fields hold the last calculation; the
// result windows, the memory and the computer windows read them through Form04.
#include "dorvik/model/processor.h"
#include "platform/checked_edit.h"
#include "platform/form.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace platform {
class GradientBackground;
}

namespace dorvik {

class TForm04 : public platform::Form, public ProcessorFields {
    Q_OBJECT
public:
    TForm04();

    void Button1Click();
    void Button2Click();
    void EditExit(platform::CheckedEdit& edit);

    QComboBox* ComboBox1 = nullptr;
    platform::CheckedEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;
    platform::GradientBackground* Image1 = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    // Shows the menu the lab was opened from.
    void ShowOpener();
};

extern TForm04* Form04;

} // namespace dorvik
