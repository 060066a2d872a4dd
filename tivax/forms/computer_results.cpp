/*
 * Shows the computer step's results. Seven captioned value rows hold the results for the chosen
 * cache. A grid repeats the calculation for each pair drawn from GridCacheKB and GridCacheNs.
 * FormShow overwrites PcRec's cache size and time for each grid row and runs CalcComputer. It then
 * recomputes with the chosen values, fills the value labels and marks the lab step done. The
 * window disables Form13, which opens it, while it is shown, and re-enables it on close.
 */
#include "tivax/forms/computer_results.h"

#include "tivax/forms/computer_input.h"
#include "tivax/forms/firm_common.h"
#include "tivax/forms/lab2_common.h"
#include "tivax/forms/main_window.h"
#include "tivax/forms/quick_hint.h"
#include "tivax/model/computer.h"
#include "tivax/model/format.h"
#include "tivax/model/work_state.h"
#include "platform/fonts.h"
#include "platform/string_grid.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace tivax {

TForm14* Form14 = nullptr;

namespace {
constexpr int kWidth = 600;
constexpr int kHeight = 520;
constexpr int kColumns = 7;
// The rows are the heading row plus data rows 1 to 12, placed by the row formula in FormShow.
constexpr int kRows = 13;

const QStringList& GridHeads() {
    static const QStringList heads = {QStringLiteral("Кэш-память"),   QStringLiteral("Вр.выборки"),
                                      QStringLiteral("Обр. к ВЗУ"),   QStringLiteral("Длит.задан."),
                                      QStringLiteral("Произв.комп."), QStringLiteral("Ст.комп."),
                                      QStringLiteral("Ст.вычисл.")};
    return heads;
}

// Each column as wide as its widest text; the grid takes the window's width before it scrolls.
void FitGrid(QTableWidget* grid) {
    platform::FitColumns(grid, QList<int>(kColumns, 69));
    // 600 minus 32 gives 568 pixels, leaving a 16-pixel margin on each side of the grid, which
    // sits at x = 16.
    platform::FitGridToColumns(grid, kWidth - 32);
}
} // namespace

TForm14::TForm14()
    : LabWindow(QStringLiteral("Расчет характеристик компьютера"), kWidth, kHeight, QStringLiteral("Результаты")) {

    MakeResultRows(this,
                   {{&Label2, &Label7, QStringLiteral("Объем кэш-памяти процессора, кбайт")},
                    {&Label3, &Label8, QStringLiteral("Время выборки из кэш-памяти, нс")},
                    {&Label4, &Label9, QStringLiteral("Число обращений в ВЗУ при вып.задания")},
                    {&Label5, &Label10, QStringLiteral("Длительность выполнения задания, мс")},
                    {&Label6, &Label11, QStringLiteral("Производительность компьютера, MIPS")},
                    {&Label14, &Label12, QStringLiteral("Стоимость компьютера, усл.ед.")},
                    {&Label15, &Label13, QStringLiteral("Стоимость вычислений, усл.ед. / MIPS")}},
                   66, 22, 300);

    Label16 = new QLabel(QStringLiteral("Расчет для разных видов кэш-памяти"), this);
    Label16->setGeometry(16, 226, 300, 20);
    Label16->setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8, true));
    StringGrid1 = MakeStringGrid(this, kColumns, kRows, 1, 16);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGrid1->move(16, 250);
    FitGrid(StringGrid1);

    SpeedButton1 = MakeHintButton(this, 16, kHeight - 40);
    Button1 = new QPushButton(QStringLiteral("Закрыть"), this);
    Button1->setGeometry(kWidth - 108, kHeight - 42, 96, 27);
    platform::OnClick(SpeedButton1, [] { ShowQuickHint(27); });
    platform::OnClick(Button1, [this] { Close(); });
}

void TForm14::FormShow() {
    // Form13 is disabled as the owner, but the window is centred on the main window.
    DisableOwner(Form13);
    CenterOn(Form1);
    for (int c = 0; c < kColumns; ++c) SetCell(StringGrid1, c, 0, GridHeads()[c]);
    {
        // The loop overwrites PcRec.CacheKB and CacheNs for every grid row. The CalcComputer after
        // this block relies on them holding the chosen values again once the block ends.
        const KeepValue keepSize(PcRec.CacheKB);
        const KeepValue keepTime(PcRec.CacheNs);
        for (int i = 0; i < static_cast<int>(GridCacheKB.size()); ++i)
            for (int j = 0; j < static_cast<int>(GridCacheNs.size()); ++j) {
                PcRec.CacheKB = GridCacheKB[i];
                PcRec.CacheNs = GridCacheNs[j];
                CalcComputer();
                // The sizes run along blocks of four rows, one block per access time: i = 2 and j
                // = 1 give row 4 + 2 + 1 = 7. Row 0 stays for the headings.
                const int row = 4 * j + i + 1;
                const QString cells[] = {QString::number(PcRec.CacheKB), QString::number(PcRec.CacheNs),
                                         QString::number(PcRec.ExtAccesses), FormatFixed(2, PcRec.TaskMs),
                                         FormatFixed(2, PcRec.Mips),        QString::number(PcRec.PcCost),
                                         QString::number(PcRec.CostPerMips)};
                for (int c = 0; c < kColumns; ++c) SetCell(StringGrid1, c, row, cells[c]);
            }
    }
    // The columns are fitted again now that the cells hold text, since each width follows its
    // widest entry.
    FitGrid(StringGrid1);
    // PcRec holds the chosen cache's results, which the work file stores.
    CalcComputer();
    Label7->setText(QString::number(PcRec.CacheKB));
    Label8->setText(QString::number(PcRec.CacheNs));
    Label9->setText(QString::number(PcRec.ExtAccesses));
    Label10->setText(FormatFixed(2, PcRec.TaskMs));
    Label11->setText(FormatFixed(2, PcRec.Mips));
    Label12->setText(QString::number(PcRec.PcCost));
    Label13->setText(QString::number(PcRec.CostPerMips));
    // Only a completed calculation makes the step done.
    MarkLabStepDone();
}

void TForm14::FormClose() { EnableOwner(Form13); }

} // namespace tivax
