#pragma once
// The main window: menus, speed buttons, the student panel and the lab-step status.
#include "tivax/model/work_state.h"
#include "platform/form.h"

#include <array>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QTimer;
class QToolButton;

namespace tivax {

class TForm1 : public platform::Form, public StudentLabels {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    // StudentLabels over sStudent, sGroup, sPrepod and sVar.
    QString Get(StudentField field) const override;
    void Set(StudentField field, const QString& text) override;

    // The save prompt; returns whether the asking command goes on.
    bool SavePrompt();

    void Timer1Timer();
    void N6Click();   // New
    void N7Click();   // Open
    void N8Click();   // Save
    void N9Click();   // Save as
    void N4Click();   // Exit
    void N13Click();  // student data
    void N12Click();  // guide
    void N18Click();  // report list
    void N3Click();   // about box

    QMenuBar* MainMenu1 = nullptr;
    QMenu* N1 = nullptr;
    QMenu* N11 = nullptr;
    QMenu* N2 = nullptr;
    QAction *N6 = nullptr, *N7 = nullptr, *N8 = nullptr, *N9 = nullptr, *N4 = nullptr;
    QAction *N13 = nullptr, *N12 = nullptr, *N18 = nullptr;
    QAction *N17 = nullptr, *N15 = nullptr, *N21 = nullptr, *N31 = nullptr, *N3 = nullptr;

    QLabel *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr, *Label1 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr,
                *SpeedButton4 = nullptr, *SpeedButton5 = nullptr, *SpeedButton6 = nullptr,
                *SpeedButton7 = nullptr;
    QFrame *Shape1 = nullptr, *Shape2 = nullptr;
    QLabel *Label13 = nullptr, *Label17 = nullptr, *Label14 = nullptr, *Label15 = nullptr,
           *Label16 = nullptr, *Label20 = nullptr;
    QLabel *sStudent = nullptr, *sGroup = nullptr, *sPrepod = nullptr, *sVar = nullptr;
    QLabel *Label12 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    // Status rows in step order: the icon of a step not done, the icon of a done
    // step (lab1p1 / lab1p1d ... lab3p1 / lab3p1d) and the caption (Label5 ... Label11).
    std::array<QLabel*, kStepCount> StepIcons{};
    std::array<QLabel*, kStepCount> DoneIcons{};
    std::array<QLabel*, kStepCount> StepCaptions{};
    QTimer* Timer1 = nullptr;

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose() override;

private:
    QWidget* client_ = nullptr;
};

extern TForm1* Form1;

} // namespace tivax
