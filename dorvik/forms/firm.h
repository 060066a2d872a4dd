#pragma once
// The firm lab's input window: the reliability class of each component and the
// customer's hours a day; "Расчет" runs the firm model into the window's own
// fields, which the result windows read through Form12.
#include "dorvik/model/firm.h"
#include "platform/form.h"

#include <cstdint>

class QLabel;
class QPushButton;

namespace platform {
class CheckedEdit;
class GradientBackground;
} // namespace platform

namespace dorvik {

// Set while the hours field holds a value it refused; "Расчет" does nothing
// then. One for every instance of the window.
extern uint8_t HoursRejected;

class TForm12 : public platform::Form, public FirmFields {
    Q_OBJECT
public:
    TForm12();

    void EditExit(platform::CheckedEdit* edit);
    void Edit5Exit();
    void Button1Click();
    void Button2Click();

    platform::GradientBackground* Image1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr;
    platform::CheckedEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr,
                          *Edit5 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm12* Form12;

} // namespace dorvik
