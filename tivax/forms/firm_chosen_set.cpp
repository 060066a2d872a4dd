/*
 * Builds the window that shows the figures of the chosen set and fills its labels from FirmRec.
 * The constructor lays out a boxed table with one row per component: its class name, cost, failure
 * figure and repairs. Five totals sit below the table. Fill only copies values and never calls
 * CalcFirm, so the caller computes first, as the input window's "Расчет" does before ShowLatest.
 * ReliabilityNames also supplies the radio items of the input window.
 */
#include "tivax/forms/firm_chosen_set.h"

#include "tivax/forms/quick_hint.h"
#include "tivax/model/format.h"
#include "tivax/model/work_state.h"
#include "platform/fonts.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace tivax {

TForm18* Form18 = nullptr;

// Index 0 is the standard class and 1 the high-reliability one. The input window's radio buttons
// use the same order, so a button's id equals the class value.
const std::array<QString, 2> ReliabilityNames = {QStringLiteral("Стандартное"), QStringLiteral("Высоконадежное")};

// Any value other than 1 maps to index 0, which also keeps the array access in range: 0, -1 or 7
// all give "Стандартное".
const QString& ReliabilityName(int32_t partClass) { return ReliabilityNames[partClass == 1 ? 1 : 0]; }

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 390;

// Gives each label an object name matching its field, a fixed height of 18 and left alignment
// unless another alignment is passed.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y, int w,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(x, y, w, 18);
    label->setAlignment(align);
    return label;
}

} // namespace

TForm18::TForm18()
    : FirmResultsForm(QStringLiteral("Моделирование деятельности компьютерной фирмы")) {
    setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8));
    SetClientSize(kWidth, kHeight);

    // At creation, the header pictures of the loading window.
    const HeaderStrip header = MakeHeaderStrip(this, kWidth, QStringLiteral("Результаты"));
    Image1 = header.left;
    Image2 = header.middle;
    Image3 = header.right;
    Label1 = header.title;

    Label36 = MakeLabel(this, QStringLiteral("Label36"), QStringLiteral("Среднее время работы аппаратуры в день"), 16,
                        68, 250);
    Label37 = MakeLabel(this, QStringLiteral("Label37"), QString(), 270, 68, 24, Qt::AlignRight | Qt::AlignVCenter);
    Label38 = MakeLabel(this, QStringLiteral("Label38"), QStringLiteral("часов."), 300, 68, 60);

    // The table of the four components.
    const QFont bold = platform::MakeFont(QStringLiteral("MS Sans Serif"), 8, true);
    // Shared x positions keep each column's heading above its four values.
    const int typeX = 190, costX = 300, rateX = 390, repairX = 520;
    const int headY = 98, firstRowY = 122, rowStep = 22;
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    // The box runs from y 92 to 212. Its top is 98 - 6, and its height is 122 + 4 * 22 - 98 + 8 =
    // 120, enclosing the headings and the last row, which starts at 188.
    frame->setGeometry(8, headY - 6, kWidth - 16, firstRowY + 4 * rowStep - headY + 8);
    Label23 = MakeLabel(this, QStringLiteral("Label23"), QStringLiteral("Тип"), typeX, headY, 110);
    Label24 = MakeLabel(this, QStringLiteral("Label24"), QStringLiteral("Стоимость"), costX - 10, headY, 80,
                        Qt::AlignRight | Qt::AlignVCenter);
    Label25 = MakeLabel(this, QStringLiteral("Label25"), QStringLiteral("Наработка на отказ"), rateX, headY, 126);
    Label30 = MakeLabel(this, QStringLiteral("Label30"), QStringLiteral("Ремонт"), repairX, headY, 60,
                        Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* head : {Label23, Label24, Label25, Label30}) head->setFont(bold);
    const std::array<QString, 4> rowNames = {QStringLiteral("Материнская плата"), QStringLiteral("Магнитные накопители"),
                                             QStringLiteral("Цветной дисплей"), QStringLiteral("Матричный принтер")};
    // Row i sits at 122 + 22 * i. Its labels get the names Label26+i, Label2+i, Label6+i,
    // Label10+i and Label14+i, matching the header's comments.
    for (int i = 0; i < 4; ++i) {
        const int y = firstRowY + rowStep * i;
        RowHeads[i] = MakeLabel(this, QStringLiteral("Label%1").arg(26 + i), rowNames[i], 16, y, 170);
        RowHeads[i]->setFont(bold);
        TypeLabels[i] = MakeLabel(this, QStringLiteral("Label%1").arg(2 + i), QString(), typeX, y, 110);
        CostLabels[i] = MakeLabel(this, QStringLiteral("Label%1").arg(6 + i), QString(), costX, y, 70,
                                  Qt::AlignRight | Qt::AlignVCenter);
        RateLabels[i] = MakeLabel(this, QStringLiteral("Label%1").arg(10 + i), QString(), rateX, y, 100,
                                  Qt::AlignRight | Qt::AlignVCenter);
        RepairLabels[i] = MakeLabel(this, QStringLiteral("Label%1").arg(14 + i), QString(), repairX, y, 60,
                                    Qt::AlignRight | Qt::AlignVCenter);
    }

    // The figures of the firm.
    const std::array<QString, 5> totals = {
        QStringLiteral("Стоимость выбранного комплекта ПЭВМ, у.е."), QStringLiteral("Объем продаж данных ПЭВМ, штук"),
        QStringLiteral("Прибыль по результатам продаж, у.е."),
        QStringLiteral("Затраты на гарантийное обслуживание ПЭВМ, у.е."),
        QStringLiteral("Прибыль по результатам деятельности, у.е.")};
    // The totals start 22 pixels below the table's last row step: 122 + 88 + 22 = 232. They then
    // follow every 24 pixels, so the fifth is at 328 and ends at 346, above the buttons at 352.
    const int totalsY = firstRowY + 4 * rowStep + 22;
    for (int k = 0; k < 5; ++k) {
        const int y = totalsY + 24 * k;
        TotalCaptions[k] = MakeLabel(this, QStringLiteral("Label%1").arg(31 + k), totals[k], 16, y, 330);
        TotalLabels[k] = MakeLabel(this, QStringLiteral("Label%1").arg(18 + k), QString(), 400, y, 90,
                                   Qt::AlignRight | Qt::AlignVCenter);
        TotalLabels[k]->setFont(bold);
    }

    SpeedButton1 = MakeHintButton(this, 16, kHeight - 36);
    Button1 = new QPushButton(QStringLiteral("Закрыть"), this);
    Button1->setGeometry(kWidth - 100, kHeight - 38, 85, 25);
    platform::OnClick(SpeedButton1, [this] { SpeedButton1Click(); });
    platform::OnClick(Button1, [this] { Button1Click(); });
    CenterOnScreen();
}

// Called from FormShow and from ShowLatest. It reads whatever FirmRec last received from CalcFirm.
void TForm18::Fill() {
    const FirmRecord& f = FirmRec;
    Label37->setText(QString::number(f.HoursPerDay));
    for (int i = 0; i < 4; ++i) {
        // The all-sets grid shows the class number, but this column shows the class's text.
        TypeLabels[i]->setText(ReliabilityName(f.PartClass[i]));
        CostLabels[i]->setText(QString::number(f.PartCost[i]));
        // Six decimals, as in the all-sets grid, so both windows show the same failure figure.
        RateLabels[i]->setText(FormatFixed(6, f.PartFailRate[i]));
        RepairLabels[i]->setText(QString::number(f.PartRepairs[i]));
    }
    // Same order as the captions built in the constructor.
    const std::array<int32_t, 5> totals = {f.KitCost, f.SalesVolume, f.SalesProfit, f.WarrantyCost, f.FirmProfit};
    for (int k = 0; k < 5; ++k) TotalLabels[k]->setText(QString::number(totals[k]));
}

void TForm18::SpeedButton1Click() { ShowQuickHint(32); }
void TForm18::Button1Click() { Close(); }

} // namespace tivax
