#pragma once
// The graph data table: sampled points of the sweep the graphs window drew,
// thirteen characteristics per point.
#include "platform/form.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace platform {
class StringGrid;
}

namespace tivax {

struct CpuRec;

class TForm8 : public platform::Form {
    Q_OBJECT
public:
    static constexpr int kColumns = 13;
    static constexpr int kRows = 45;
    // Row of the area block's heading and first row of the area points.
    static constexpr int kAreaHeadingRow = 34;
    static constexpr int kFirstAreaRow = 35;

    TForm8();

    void Button1Click();
    void SpeedButton1Click();

    QLabel *Image1 = nullptr, *Image3 = nullptr, *Image2 = nullptr;
    QLabel* Label1 = nullptr;
    platform::StringGrid* StringGrid1 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QPushButton* Button1 = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void FillRow(int row, const CpuRec& r, bool areaRow);
};

extern TForm8* Form8;

// The MLR series point shown in sample j (0..9) of a series.
int SamplePoint(int j);

} // namespace tivax
