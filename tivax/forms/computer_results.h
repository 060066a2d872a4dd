#pragma once
// The computer results: the chosen cache's figures, and a grid with twelve
// standard caches for comparison.
#include "tivax/forms/lab2_common.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace tivax {

class TForm14 : public LabWindow {
    Q_OBJECT
public:
    TForm14();

    // Captions Label2 to Label6, Label14, Label15; values Label7 to Label13.
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr,
           *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr;
    QLabel *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr,
           *Label12 = nullptr, *Label13 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QPushButton* Button1 = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm14* Form14;

} // namespace tivax
