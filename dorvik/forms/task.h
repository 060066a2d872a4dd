#pragma once
// The task estimate of lab 2: the number of inputs N, the complexity formula
// and the data structure's class give the program's duration in cycles.
#include "dorvik/model/task_estimate.h"
#include "platform/checked_edit.h"
#include "platform/form.h"
#include "platform/real48.h"

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace platform {
class GradientBackground;
}

namespace dorvik {

// The state of the task windows' formula parser (its N, the formula's value and
// text), one for the program and shared by every task window; the program starts
// them at 0 and empty.
extern TaskParserState Unit14;

class TForm14 : public platform::Form {
    Q_OBJECT
public:
    TForm14();

    void Edit1Exit();
    // Parses the formula into Unit14.ComplexityValue; false after a refusal.
    bool Edit2Exit();
    void Button1Click();
    void Button2Click();
    // Tells the student the field's value is refused and gives it the focus.
    void Alarm(platform::CheckedEdit* field);

    platform::Real48 DataCoef;
    platform::Real48 TaskCycles;

    platform::GradientBackground* Image1 = nullptr;
    QFrame *Bevel1 = nullptr, *Bevel2 = nullptr, *Bevel3 = nullptr, *Bevel4 = nullptr, *Bevel5 = nullptr,
           *Bevel6 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr;
    platform::CheckedEdit *Edit1 = nullptr, *Edit2 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    // The window's frames, top to bottom; each fills its members and the last
    // three return their frame.
    void CreateFields();
    QFrame* CreateStructureFrame();
    QFrame* CreateResultsFrame();
    QFrame* CreateButtonFrame();
};

extern TForm14* Form14;

} // namespace dorvik
