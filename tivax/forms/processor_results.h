#pragma once
// The processor results window: shows WorkCpu, the record last computed.
#include "platform/form.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace tivax {

class TForm6 : public platform::Form {
    Q_OBJECT
public:
    TForm6();

    void Button1Click();

    QLabel *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Heading = nullptr;
    QGroupBox *InputsGroup = nullptr, *ResultsGroup = nullptr;
    // Value labels, in the order they are filled.
    QLabel *sxem = nullptr, *kdef = nullptr, *mlr = nullptr, *sq = nullptr, *intUstr = nullptr;
    QLabel *integrBis = nullptr, *power = nullptr, *zadle = nullptr, *godn = nullptr, *stBis = nullptr,
           *stLe = nullptr, *intOtk = nullptr, *countBis = nullptr, *countAlu = nullptr, *mhz = nullptr,
           *narOtk = nullptr, *stProc = nullptr;
    QPushButton* Button1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm6* Form6;

} // namespace tivax
