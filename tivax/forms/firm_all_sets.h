#pragma once
// The firm, all component sets window: computes and lists the sixteen sets.
#include "tivax/forms/firm_common.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace tivax {

class TForm17 : public FirmResultsForm {
    Q_OBJECT
public:
    TForm17();

    // Computes every set into the grid, then the chosen set again into FirmRec,
    // and marks the step done.
    void Fill() override;
    void SpeedButton1Click();
    void Button1Click();

    // The text of a grid cell, by column and row.
    QString Cells(int column, int row) const;

    QLabel *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Label1 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QPushButton* Button1 = nullptr;

private:
    void SetCell(int column, int row, const QString& text);
};

extern TForm17* Form17;

} // namespace tivax
