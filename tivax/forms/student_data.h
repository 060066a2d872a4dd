#pragma once
// The student data window: the student's name, group, teacher and variant,
// which live in the main window's labels.
#include "platform/form.h"

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace platform {
class LimitedEdit;
class SpinEdit;
} // namespace platform

namespace tivax {

class TForm9 : public platform::Form {
    Q_OBJECT
public:
    TForm9();

    void Button1Click();
    void SpeedButton1Click();

    QLabel *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Label2 = nullptr;
    QLabel *Image4 = nullptr, *Image5 = nullptr, *Image6 = nullptr, *Image7 = nullptr;
    QLabel *Label1 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    platform::LimitedEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    platform::SpinEdit* RxSpinEdit1 = nullptr;
    QFrame* Bevel1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QPushButton* Button1 = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm9* Form9;

} // namespace tivax
