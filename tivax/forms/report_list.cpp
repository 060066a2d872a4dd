/*
 * The print dialog lists the report pages that the finished lab steps allow. Each list row is
 * paired by index with a code in ReportCodes. FormShow rebuilds the list and the codes together
 * and disables the main window until FormClose enables it again. Preview uses the one selected
 * row, and Print walks the checked rows. Both go through MakePage, which fills the title page or
 * renders one graph and returns the page held by Form21 or Form22. For codes 2, 13, 14 and 15
 * MakePage returns nothing, so those lines are listed but give no page here.
 */
#include "tivax/forms/report_list.h"

#include "tivax/forms/graph_page.h"
#include "tivax/forms/loading.h"
#include "tivax/forms/main_window.h"
#include "tivax/forms/title_page.h"
#include "tivax/forms/window_parts.h"
#include "tivax/model/work_state.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/print_seam.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace tivax {

TForm20* Form20 = nullptr;
// Indexed by list row. Zero-initialised, and 0 marks a row with no line.
std::array<int32_t, kReportCodeCount> ReportCodes{};

const std::array<QString, kGraphTypeCount> GraphTitles = {
    QStringLiteral("Степень интеграции от МЛР"),
    QStringLiteral("Задержка на ЛЭ от МЛР"),
    QStringLiteral("Интенсивность отказов от МЛР"),
    QStringLiteral("Выход годных кристаллов от МЛР"),
    QStringLiteral("Стоимость БИС от МЛР"),
    QStringLiteral("Частота от МЛР"),
    QStringLiteral("Время наработки от МЛР"),
    QStringLiteral("Стоимость процессора от МЛР"),
    QStringLiteral("Время наработки от площади кристалла"),
    QStringLiteral("Стоимость процессора от площади кристалла"),
};

namespace {

// Code 1 is the title page and code 2 is the calculation table. Codes from kFirstGraphCode on are
// graphs, with graph type = code - 3. For example, code 5 renders graph type 2.
constexpr int32_t kTitleCode = 1;
constexpr int32_t kFirstGraphCode = 3;

bool IsGraphCode(int32_t code) { return code >= kFirstGraphCode && code < kFirstGraphCode + kGraphTypeCount; }
bool ProducesPage(int32_t code) { return code == kTitleCode || IsGraphCode(code); }

// Fills the page of a report code and gives it, or nothing for codes without a page.
const platform::ReportPage* MakePage(int32_t code) {
    if (code == kTitleCode) {
        FillTitlePage();
        return &Form21->QuickRep1;
    }
    if (IsGraphCode(code)) {
        RenderGraphPage(code - kFirstGraphCode);
        return &Form22->QuickRep1;
    }
    return nullptr;
}

void ShowNoPrinter() { platform::ShowMessage(QStringLiteral("Принтер не найден. Печать невозможна.")); }

} // namespace

TForm20::TForm20()
    : platform::Form(QStringLiteral("Печать отчетов"), platform::NoCloseBox | platform::kDialogStyles) {
    SetClientSize(441, 361);

    // At creation, the header strip from the loading window's pictures.
    const parts::HeaderStrip header = parts::MakeHeaderPictures(this, 441);
    Image1 = header.left;
    Image2 = header.middle;
    Image3 = header.right;
    Label2 = new QLabel(QStringLiteral("Печать отчетов"), this);
    QFont headerFont = platform::MakeFont(QStringLiteral("Arial"), 12, true, true);
    // The pixel size replaces the point size given to MakeFont, so the header text is 16 px high
    // at any screen resolution.
    headerFont.setPixelSize(16);
    Label2->setFont(headerFont);
    parts::SetTextColour(Label2, Qt::white);
    Label2->setGeometry(16, 8, 300, 24);

    Label1 = new QLabel(QStringLiteral("Выберите, что следует распечатать из уже готовых отчетов"), this);
    Label1->setGeometry(8, 61, 425, 16);

    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setGeometry(8, 80, 425, 241);
    CheckListBox1->setSelectionMode(QAbstractItemView::SingleSelection);

    Button3 = new QPushButton(QStringLiteral("Просмотр"), this);
    Button3->setGeometry(8, 329, 75, 25);
    Button2 = new QPushButton(QStringLiteral("Печать"), this);
    Button2->setGeometry(89, 329, 75, 25);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setText(QStringLiteral("Отметить все"));
    SpeedButton1->setGeometry(172, 329, 90, 25);
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setText(QStringLiteral("Снять все"));
    SpeedButton2->setGeometry(266, 329, 80, 25);
    // These buttons take no focus, so the tab chain set below skips them.
    for (QToolButton* flat : {SpeedButton1, SpeedButton2}) {
        flat->setAutoRaise(true);
        flat->setFocusPolicy(Qt::NoFocus);
    }
    Button1 = new QPushButton(QStringLiteral("Закрыть"), this);
    Button1->setGeometry(358, 329, 75, 25);
    setTabOrder(CheckListBox1, Button3);
    setTabOrder(Button3, Button2);
    setTabOrder(Button2, Button1);

    platform::OnClick(Button1, [this] { Button1Click(); });
    platform::OnClick(Button2, [this] { Button2Click(); });
    platform::OnClick(Button3, [this] { Button3Click(); });
    platform::OnClick(SpeedButton1, [this] { SpeedButton1Click(); });
    platform::OnClick(SpeedButton2, [this] { SpeedButton2Click(); });
}

void TForm20::AddLine(const QString& text, int32_t code) {
    // The code goes into the slot of the row about to be added, because count() is read before the
    // item exists. The list must stay under kReportCodeCount lines.
    ReportCodes[CheckListBox1->count()] = code;
    auto* item = new QListWidgetItem(text, CheckListBox1);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

void TForm20::FormShow() {
    DisableOwner(Form1);
    // Clearing the list and the codes together keeps row n paired with ReportCodes[n]. Slots past
    // the new lines read as 0, and ProducesPage rejects 0.
    CheckListBox1->clear();
    ReportCodes.fill(0);
    AddLine(QStringLiteral("Титульный лист"), kTitleCode);
    if (StepDone[0]) {
        AddLine(QStringLiteral("Лаб.1 - Таблица расчетов"), 2);
        for (int k = 0; k < kGraphTypeCount; ++k)
            AddLine(QStringLiteral("Лаб.1 - график ") + GraphTitles[k], kFirstGraphCode + k);
    }
    if (StepDone[1]) AddLine(QStringLiteral("Лаб.1 - деловая игра"), 13);
    if (StepDone[5]) AddLine(QStringLiteral("Лаб.2 - Таблицы расчетов"), 14);
    if (StepDone[6]) AddLine(QStringLiteral("Лаб.3 - Деятельность компьютерной фирмы"), 15);
    // No line starts out current or selected, so Preview does nothing until the student clicks a
    // line.
    CheckListBox1->setCurrentItem(nullptr);
    CheckListBox1->clearSelection();
}

void TForm20::FormClose() { EnableOwner(Form1); }

void TForm20::Button1Click() { Close(); }

void TForm20::SetAllChecked(bool checked) {
    for (int n = 0; n < CheckListBox1->count(); ++n)
        CheckListBox1->item(n)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TForm20::SpeedButton1Click() { SetAllChecked(true); }
void TForm20::SpeedButton2Click() { SetAllChecked(false); }

void TForm20::Button3Click() {
    // Only a line the student picked: the list gets a current item merely from the focus.
    const QList<QListWidgetItem*> selected = CheckListBox1->selectedItems();
    if (selected.isEmpty()) return;
    const int row = CheckListBox1->row(selected.constFirst());
    // This keeps the row inside the codes array.
    if (row < 0 || row >= kReportCodeCount) return;
    if (const platform::ReportPage* page = MakePage(ReportCodes[row])) platform::Printing().Preview(*page);
}

void TForm20::Button2Click() {
    // Capped so that every row read has a slot in ReportCodes.
    const int lines = std::min(CheckListBox1->count(), kReportCodeCount);
    auto checked = [this](int n) { return CheckListBox1->item(n)->checkState() == Qt::Checked; };
    bool anyPage = false;
    // This first pass only asks whether any checked line gives a page. If, say, only the
    // calculation table (code 2) is checked, nothing happens and even the printer is not asked
    // about.
    for (int n = 0; n < lines && !anyPage; ++n) anyPage = checked(n) && ProducesPage(ReportCodes[n]);
    if (!anyPage) return;
    // Without a printer nothing is rendered, so the graph state stays as it was.
    if (!platform::Printing().HasPrinter()) {
        ShowNoPrinter();
        return;
    }
    // Pages are made and printed in list order. The first failed Print shows the message and skips
    // every later line.
    for (int n = 0; n < lines; ++n) {
        if (!checked(n)) continue;
        const platform::ReportPage* page = MakePage(ReportCodes[n]);
        if (!page) continue;
        if (!platform::Printing().Print(*page)) {
            ShowNoPrinter();
            return;
        }
    }
}

} // namespace tivax
