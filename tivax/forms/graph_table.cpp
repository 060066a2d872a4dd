/*
 * Fills the graph data table window. When it is shown, it samples ten points of each MLR series
 * and every point of the area series into a 13-column grid, one row per point. Row 0 holds the
 * column codes п1..п13, which the legend labels under the grid explain. FillRow formats one CpuRec
 * into a row; its last column holds clock per cost for MLR rows and the die area for area rows.
 * While shown, the window disables Form7, the graphs window, and it enables Form7 again on close.
 */
#include "tivax/forms/graph_table.h"

#include "tivax/forms/graph_window.h"
#include "tivax/forms/loading.h"
#include "tivax/forms/quick_hint.h"
#include "tivax/forms/window_parts.h"
#include "tivax/model/format.h"
#include "tivax/model/work_state.h"
#include "platform/fonts.h"
#include "platform/numeric.h"
#include "platform/string_grid.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace tivax {

TForm8* Form8 = nullptr;

namespace {
// The least widths of the columns; each grows to its widest text at every fill.
const QList<int> kColumnWidths = {32, 33, 33, 49, 55, 50, 60, 25, 25, 52, 53, 53, 56};
} // namespace

// Spreads ten samples from point 0 to point 49 of a series as j * 49 / 9 rounded, taking both
// ends: j = 0 gives 0, j = 1 gives 5.44, which rounds to 5, and j = 9 gives 49.
int SamplePoint(int j) { return platform::Round(platform::Ext(platform::WrapMul(j, 49)) / 9); }

TForm8::TForm8()
    : platform::Form(QStringLiteral("Результаты расчетов для графиков"),
                     platform::StayOnTop | platform::NoCloseBox | platform::FixedSize | platform::NoMinimize |
                         platform::NoMaximize) {
    SetClientSize(625, 513);
    setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8));

    const parts::HeaderStrip header = parts::MakeHeaderPictures(this, 625);
    Image1 = header.left;
    Image3 = header.middle;
    Image2 = header.right;
    Label1 = new QLabel(QStringLiteral("Результаты расчетов для графиков"), this);
    QFont titleFont = platform::MakeFont(QStringLiteral("Arial"), 12, true, true);
    titleFont.setPixelSize(16);
    Label1->setFont(titleFont);
    parts::SetTextColour(Label1, Qt::white);
    Label1->setGeometry(16, 18, 400, 22);

    StringGrid1 = new platform::StringGrid(kColumns, kRows, 1, this);
    StringGrid1->setGeometry(8, 64, 609, 345);
    StringGrid1->SetDefaultRowHeight(15);
    platform::FitColumns(StringGrid1, kColumnWidths);
    // A narrow face keeps most of the table in view; the window's own one would need twice the scrolling.
    QFont cells(QStringLiteral("Liberation Sans Narrow"));
    cells.setPixelSize(10);
    StringGrid1->setFont(cells);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Columns that have grown past the grid's width are reached by scrolling.
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    Label2 = new QLabel(QStringList{
        QStringLiteral("п1 - Коэф.дефектности, деф/мм2"),
        QStringLiteral("п2 - МЛР, мкм"),
        QStringLiteral("п3 - Степень интеграции БИС, тыс.ЭЛЭ"),
        QStringLiteral("п4 - Задержка на ЛЭ, нс"),
        QStringLiteral("п5 - Выход годных"),
        QStringLiteral("п6 - Стоимость БИС, у.е"),
        QStringLiteral("п7 - Интенсивность отказов, 1/ч"),
    }.join(QLatin1Char('\n')), this);
    Label2->setGeometry(8, 414, 290, 96);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3 = new QLabel(QStringList{
        QStringLiteral("п8 - Число БИС, шт"),
        QStringLiteral("п9 - Число АЛУ, шт"),
        QStringLiteral("п10 - Рабочая частота, МГц"),
        QStringLiteral("п11 - Время наработки на отказ, ч"),
        QStringLiteral("п12 - Стоимость процессора, у.е"),
        QStringLiteral("п13 - Стоимость ед.быстродействия, у.е"),
    }.join(QLatin1Char('\n')), this);
    Label3->setGeometry(300, 414, 270, 84);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setText(QStringLiteral("?"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8, true));
    SpeedButton1->setGeometry(592, 414, 25, 25);
    Button1 = new QPushButton(QStringLiteral("Закрыть"), this);
    Button1->setGeometry(542, 480, 75, 25);
    platform::OnClick(Button1, [this] { Button1Click(); });
    platform::OnClick(SpeedButton1, [this] { SpeedButton1Click(); });

    CenterOnScreen();
}

// Column 4 shows НЕТ instead of a yield when the record has no good crystals. Column 12 depends on
// the row kind: area rows show DieArea with 3 decimals, and MLR rows show ClockMHz / ProcCost with
// 6 decimals, computed in extended precision, so 100 MHz at cost 4000 gives 0.025000.
void TForm8::FillRow(int row, const CpuRec& r, bool areaRow) {
    auto set = [&](int col, const QString& text) { StringGrid1->SetCell(col, row, text); };
    set(0, FormatFixed(2, r.DefectCoef));
    set(1, FormatFixed(2, r.MinFeature));
    set(2, QString::number(r.ChipGates));
    set(3, FormatFixed(6, r.GateDelay));
    set(4, r.GoodCrystals ? FormatFixed(6, r.Yield) : QStringLiteral("НЕТ"));
    set(5, FormatFixed(2, r.ChipCost));
    set(6, FormatFixed(7, r.ChipFailRate));
    set(7, QString::number(r.ChipCount));
    set(8, QString::number(r.AluCount));
    set(9, FormatFixed(4, r.ClockMHz));
    set(10, FormatFixed(2, r.ProcMTBF));
    set(11, FormatFixed(2, r.ProcCost));
    set(12, areaRow ? FormatFixed(3, r.DieArea)
                    : FormatFixed(6, (platform::Ext(r.ClockMHz) / platform::Ext(r.ProcCost)).ToDouble()));
}

// The table is refilled from MlrSeries and AreaSeries at every show, so it shows the sweep that
// was built last. Series s takes rows 11s+1 .. 11s+10, one row per sample, so series 0 fills rows
// 1..10 and series 1 fills rows 12..21, with one row left between the blocks. The area points
// start at kFirstAreaRow, under the heading written into column 12 of row kAreaHeadingRow.
void TForm8::FormShow() {
    // Input to Form7 stays disabled until FormClose enables it again.
    DisableOwner(Form7);
    for (int s = 0; s < kSeriesCount; ++s)
        for (int j = 0; j < 10; ++j) FillRow(11 * s + 1 + j, MlrSeries[s][SamplePoint(j)], false);
    StringGrid1->SetCell(12, kAreaHeadingRow, QStringLiteral("Пл.кр."));
    for (int k = 0; k < kAreaPoints; ++k) FillRow(kFirstAreaRow + k, AreaSeries[k], true);
    for (int c = 0; c < kColumns; ++c) StringGrid1->SetCell(c, 0, QStringLiteral("п") + QString::number(c + 1));
    platform::FitColumns(StringGrid1, kColumnWidths);
}

void TForm8::FormClose() { EnableOwner(Form7); }

void TForm8::Button1Click() { Close(); }

void TForm8::SpeedButton1Click() { ShowQuickHint(10); }

} // namespace tivax
