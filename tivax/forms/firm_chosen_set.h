#pragma once
// The firm, chosen set window: the results of the set the student chose.
#include "tivax/forms/firm_common.h"

#include <array>

class QLabel;
class QPushButton;
class QToolButton;

namespace tivax {

// The texts of the reliability classes, indexed by the class.
extern const std::array<QString, 2> ReliabilityNames;
// The text of a class; a value other than 1 counts as standard, as in the model.
const QString& ReliabilityName(int32_t partClass);

class TForm18 : public FirmResultsForm {
    Q_OBJECT
public:
    TForm18();

    void Fill() override;
    void SpeedButton1Click();
    void Button1Click();

    QLabel *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Label1 = nullptr;
    QLabel *Label36 = nullptr, *Label37 = nullptr, *Label38 = nullptr;
    QLabel *Label23 = nullptr, *Label24 = nullptr, *Label25 = nullptr, *Label30 = nullptr;
    std::array<QLabel*, 4> RowHeads{};      // Label26 ... Label29
    std::array<QLabel*, 4> TypeLabels{};    // Label2 ... Label5
    std::array<QLabel*, 4> CostLabels{};    // Label6 ... Label9
    std::array<QLabel*, 4> RateLabels{};    // Label10 ... Label13
    std::array<QLabel*, 4> RepairLabels{};  // Label14 ... Label17
    std::array<QLabel*, 5> TotalCaptions{}; // Label31 ... Label35
    std::array<QLabel*, 5> TotalLabels{};   // Label18 ... Label22
    QToolButton* SpeedButton1 = nullptr;
    QPushButton* Button1 = nullptr;
};

extern TForm18* Form18;

} // namespace tivax
