#pragma once
// The memory results: the chosen chip kind's cycle, cost and MTBF, and a grid
// with all four kinds for comparison.
#include "tivax/forms/lab2_common.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace tivax {

// The chip kinds as the results name them.
extern const QStringList ChipNames;

class TForm12 : public LabWindow {
    Q_OBJECT
public:
    TForm12();

    QLabel *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;  // the values
    QTableWidget* StringGrid1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QPushButton* Button1 = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm12* Form12;

} // namespace tivax
