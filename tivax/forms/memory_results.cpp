/*
 * Builds the memory results window. On show it fills a comparison grid by computing MemRec once
 * for each chip kind, then computes the student's chosen kind again, so that both the value labels
 * and MemRec hold that kind's results. The input window Form11 stays disabled while this window is
 * shown. Every show ends by marking the lab step done.
 */
#include "tivax/forms/memory_results.h"

#include "tivax/forms/firm_common.h"
#include "tivax/forms/lab2_common.h"
#include "tivax/forms/memory_input.h"
#include "tivax/forms/quick_hint.h"
#include "tivax/model/memory.h"
#include "tivax/model/work_state.h"
#include "platform/fonts.h"
#include "platform/string_grid.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

namespace tivax {

TForm12* Form12 = nullptr;

// Indexed by chip kind, in the same order as the input window's radio items. Used both for the
// grid's column headers and for the chosen-kind label.
const QStringList ChipNames = {QStringLiteral("1 Мбит"), QStringLiteral("4 Мбит"), QStringLiteral("16 Мбит"),
                               QStringLiteral("64 Мбит")};

namespace {
// Wide enough for the dearest memory the ranges allow, so its grid needs no scrolling.
constexpr int kWidth = 490;
constexpr int kHeight = 330;
// Starting widths: one caption column and four chip-kind columns.
const QList<int> kColumnWidths = {194, 48, 48, 48, 48};

// Each column as wide as its widest text; the grid takes the window's width before it scrolls.
void FitGrid(QTableWidget* grid) {
    platform::FitColumns(grid, kColumnWidths);
    // The grid is placed at x 16, so 490 - 32 = 458 pixels keeps a 16-pixel margin on both sides.
    platform::FitGridToColumns(grid, kWidth - 32);
}
} // namespace

TForm12::TForm12()
    : LabWindow(QStringLiteral("Расчет характеристик памяти"), kWidth, kHeight, QStringLiteral("Результаты")) {

    // Each entry pairs a caption label with the value label that FormShow fills.
    MakeResultRows(this,
                   {{&Label6, &Label2, QStringLiteral("БИС ЗУ для построения накопителя")},
                    {&Label7, &Label3, QStringLiteral("Длительность цикла обращения к ЗУ, нс")},
                    {&Label8, &Label4, QStringLiteral("Стоимость ЗУ, усл.ед.")},
                    {&Label9, &Label5, QStringLiteral("Время наработки на отказ для ЗУ,ч")}},
                   68, 24, 270);

    Label10 = new QLabel(QStringLiteral("Расчет для разных видов БИС ЗУ"), this);
    Label10->setGeometry(16, 170, 300, 20);
    Label10->setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8, true));
    // Five columns, one for the row titles and one per chip kind, by four rows, one per
    // characteristic.
    StringGrid1 = MakeStringGrid(this, 5, 4, 0, 18);
    StringGrid1->move(16, 194);
    FitGrid(StringGrid1);

    SpeedButton1 = MakeHintButton(this, 16, kHeight - 40);
    Button1 = new QPushButton(QStringLiteral("Закрыть"), this);
    Button1->setGeometry(kWidth - 108, kHeight - 42, 96, 27);
    platform::OnClick(SpeedButton1, [] { ShowQuickHint(20); });
    platform::OnClick(Button1, [this] { Close(); });
}

void TForm12::FormShow() {
    DisableOwner(Form11);
    const QString titles[] = {QStringLiteral("БИС ЗУ для постр. накопителя"), QStringLiteral("Длит. цикла обращ. к ЗУ, нс"),
                              QStringLiteral("Стоимость ЗУ, у.е"), QStringLiteral("Время нар. на отказ для ЗУ, ч")};
    // Column 0 holds the row titles; columns 1 to 4 take the per-kind results.
    for (int row = 0; row < 4; ++row) SetCell(StringGrid1, 0, row, titles[row]);
    {
        // The guard holds the student's chosen kind while the loop below overwrites
        // MemRec.ChipKind with every kind in turn.
        const KeepValue keep(MemRec.ChipKind);
        // Kind k fills column k + 1. For example, k = 2 writes "16 Мбит" and its cycle, cost and
        // MTBF into column 3.
        for (int k = 0; k < kChipKinds; ++k) {
            MemRec.ChipKind = k;
            CalcMemory();
            SetCell(StringGrid1, k + 1, 0, ChipNames[k]);
            SetCell(StringGrid1, k + 1, 1, QString::number(MemRec.MemCycle));
            SetCell(StringGrid1, k + 1, 2, QString::number(MemRec.MemCost));
            SetCell(StringGrid1, k + 1, 3, QString::number(MemRec.MemMTBF));
        }
    }
    // The columns are fitted again because the new texts can be wider than the starting widths.
    FitGrid(StringGrid1);
    // MemRec holds the chosen kind's results, which the computer reads.
    CalcMemory();
    // The clamp keeps the ChipNames index valid even if MemRec holds an out-of-range kind.
    Label2->setText(ChipNames[std::clamp(MemRec.ChipKind, 0, kChipKinds - 1)]);
    Label3->setText(QString::number(MemRec.MemCycle));
    Label4->setText(QString::number(MemRec.MemCost));
    Label5->setText(QString::number(MemRec.MemMTBF));
    // Only a completed calculation makes the step done.
    MarkLabStepDone();
}

void TForm12::FormClose() { EnableOwner(Form11); }

} // namespace tivax
