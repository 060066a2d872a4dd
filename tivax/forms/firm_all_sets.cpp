/*
 * Builds the window that lists all sixteen component sets, and fills it by running the firm
 * calculation once per set. Fill writes FirmRec.PartClass for each combination, calls CalcFirm and
 * copies the results from FirmRec into a block of six grid rows. A KeepPartClass guard then puts
 * the chosen classes back, and one more CalcFirm leaves FirmRec holding the chosen set's results.
 * Cells and SetCell take the column before the row, while the QTableWidget calls they wrap take
 * the row first.
 */
#include "tivax/forms/firm_all_sets.h"

#include "tivax/forms/quick_hint.h"
#include "tivax/model/firm.h"
#include "tivax/model/format.h"
#include "tivax/model/work_state.h"
#include "platform/fonts.h"
#include "platform/string_grid.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <array>

namespace tivax {

// The input window's "Расчитать для всех видов комплектации" button opens this window through this
// pointer.
TForm17* Form17 = nullptr;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 470;
constexpr int kColumns = 8;
// Sixteen blocks of six rows would need 96 rows. The last block, set 16 at row 90, ends at row 94
// without its empty row, so 95 rows hold every set.
constexpr int kRows = 95;
constexpr int kRowsPerSet = 6;  // heading, four components, one empty row
// The least widths of the columns; column 5 is a narrow spacer between the
// components and the set's figures.
const QList<int> kColumnWidths = {165, 34, 50, 72, 56, 12, 145, 70};

// Puts the chosen classes back when it goes out of scope, also when a
// calculation of the loop fails.
class KeepPartClass {
public:
    // Copies the four classes at construction, and the destructor writes them back. After the loop
    // FirmRec.PartClass is what it was before, whichever combination ran last.
    KeepPartClass() : saved_(FirmRec.PartClass) {}
    ~KeepPartClass() { FirmRec.PartClass = saved_; }
    // Copying is disabled so that the one saved array is restored exactly once.
    KeepPartClass(const KeepPartClass&) = delete;
    KeepPartClass& operator=(const KeepPartClass&) = delete;

private:
    std::array<int32_t, 4> saved_;
};

} // namespace

TForm17::TForm17() : FirmResultsForm(QStringLiteral("Моделирование деятельности компьютерной фирмы")) {
    setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8));
    SetClientSize(kWidth, kHeight);

    // At creation, the header pictures of the loading window.
    const HeaderStrip header = MakeHeaderStrip(this, kWidth, QStringLiteral("Результаты"));
    Image1 = header.left;
    Image2 = header.middle;
    Image3 = header.right;
    Label1 = header.title;

    Label2 = new QLabel(QStringLiteral("Среднее время работы аппаратуры в день"), this);
    Label2->setGeometry(16, 66, 250, 18);
    Label3 = new QLabel(this);
    Label3->setGeometry(270, 66, 24, 18);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label4 = new QLabel(QStringLiteral("часов."), this);
    Label4->setGeometry(300, 66, 60, 18);

    // The row and column counts are fixed here; Fill only writes items into these cells and never
    // adds rows.
    StringGrid1 = new QTableWidget(kRows, kColumns, this);
    StringGrid1->setGeometry(8, 90, kWidth - 16, kHeight - 90 - 48);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setMinimumSectionSize(14);
    StringGrid1->verticalHeader()->setDefaultSectionSize(14);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Columns that have grown past the grid's width are reached by scrolling.
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    StringGrid1->setWordWrap(false);
    platform::FitColumns(StringGrid1, kColumnWidths);

    SpeedButton1 = MakeHintButton(this, 16, kHeight - 36);
    Button1 = new QPushButton(QStringLiteral("Закрыть"), this);
    Button1->setGeometry(kWidth - 100, kHeight - 38, 85, 25);
    platform::OnClick(SpeedButton1, [this] { SpeedButton1Click(); });
    platform::OnClick(Button1, [this] { Button1Click(); });
    CenterOnScreen();
}

// Returns an empty string for a cell Fill has not written, such as the spacer column 5 or each
// set's sixth row.
QString TForm17::Cells(int column, int row) const {
    const QTableWidgetItem* item = StringGrid1->item(row, column);
    return item ? item->text() : QString();
}

// Creates the item on the first write and only changes its text afterwards, so a repeated Fill
// reuses the same items.
void TForm17::SetCell(int column, int row, const QString& text) {
    if (QTableWidgetItem* item = StringGrid1->item(row, column)) item->setText(text);
    else StringGrid1->setItem(row, column, new QTableWidgetItem(text));
}

void TForm17::Fill() {
    Label3->setText(QString::number(FirmRec.HoursPerDay));
    {
        // The guard lives only in this block, so the classes are restored before the final
        // CalcFirm below.
        const KeepPartClass keep;
        const std::array<QString, 4> parts = {QStringLiteral("Материнская плата"),
                                              QStringLiteral("Магнитный накопитель"), QStringLiteral("Цветной дисплей"),
                                              QStringLiteral("Матричный принтер")};
        for (int b = 0; b <= 1; ++b)
            for (int s = 0; s <= 1; ++s)
                for (int d = 0; d <= 1; ++d)
                    for (int p = 0; p <= 1; ++p) {
                        FirmRec.PartClass = {b, s, d, p};
                        // CalcFirm reads the classes just written and leaves this set's figures in
                        // FirmRec, which f then reads.
                        CalcFirm();
                        const FirmRecord& f = FirmRec;
                        // The set number is the four classes read as a binary number, motherboard
                        // highest. For example b=1, s=0, d=1, p=1 gives c = 8 + 2 + 1 = 11, shown
                        // as "Комплектация N12" in rows 66 to 70.
                        const int c = 8 * b + 4 * s + 2 * d + p;
                        const int r = kRowsPerSet * c;
                        SetCell(0, r, QStringLiteral("Комплектация N%1").arg(c + 1));
                        SetCell(1, r, QStringLiteral("Тип"));
                        SetCell(2, r, QStringLiteral("Стоим."));
                        SetCell(3, r, QStringLiteral("Отказы"));
                        SetCell(4, r, QStringLiteral("Ремонт"));
                        // The components take the four rows under the heading row; row r + 5 stays
                        // empty as the gap to the next set.
                        for (int i = 0; i < kFirmPartCount; ++i) {
                            SetCell(0, r + 1 + i, parts[i]);
                            SetCell(1, r + 1 + i, QString::number(f.PartClass[i]));
                            SetCell(2, r + 1 + i, QString::number(f.PartCost[i]));
                            SetCell(3, r + 1 + i, FormatFixed(6, f.PartFailRate[i]));
                            SetCell(4, r + 1 + i, QString::number(f.PartRepairs[i]));
                        }
                        const std::array<std::pair<QString, int32_t>, 5> totals = {{
                            {QStringLiteral("Стоимсть комплекта"), f.KitCost},
                            {QStringLiteral("Объем продаж"), f.SalesVolume},
                            {QStringLiteral("Прибыль с продаж"), f.SalesProfit},
                            {QStringLiteral("Гарантийные затраты"), f.WarrantyCost},
                            {QStringLiteral("Выручка"), f.FirmProfit},
                        }};
                        // The five figures go in columns 6 and 7 of the heading row and the four
                        // rows below it, beside the components.
                        for (int k = 0; k < 5; ++k) {
                            SetCell(6, r + k, totals[k].first);
                            SetCell(7, r + k, QString::number(totals[k].second));
                        }
                    }
    }
    // Run again once the grid holds every text.
    platform::FitColumns(StringGrid1, kColumnWidths);
    // FirmRec again holds the chosen set, as after "Расчет".
    CalcFirm();
    // Reached only when every CalcFirm call has returned, so a failing calculation leaves the step
    // unmarked.
    MarkLabStepDone();
}

void TForm17::SpeedButton1Click() { ShowQuickHint(31); }
void TForm17::Button1Click() { Close(); }

} // namespace tivax
