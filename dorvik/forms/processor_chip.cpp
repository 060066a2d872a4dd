/*
 * Shows what one chip of the processor window's newest calculation comes to, in nine caption and
 * value rows on the lab-2 background. The constructor lays the rows out once. FormActivate copies
 * the nine figures from Form04 into the value labels each time the window becomes active, so a new
 * calculation shows without rebuilding anything. Button1 hides this window and opens the processor
 * results window with ShowModal; Button2 and closing bring the processor window back.
 */
#include "dorvik/forms/processor_chip.h"

#include "dorvik/forms/app.h"
#include "dorvik/forms/lab2_look.h"
#include "dorvik/forms/processor_look.h"
#include "dorvik/forms/processor.h"
#include "dorvik/forms/processor_results.h"
#include "platform/gradient.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dorvik {

TForm05* Form05 = nullptr;

namespace {
// Every row's value label is sized for a text with this many decimals, so one width fits all nine
// values.
constexpr int kMostDecimals = 8;  // the yield and the failure rate
} // namespace

TForm05::TForm05()
    : platform::Form(QStringLiteral("РАСЧЕТНЫЕ  ХАРАКТЕРИСТИКИ  БИС"), platform::kDialogStyles) {
    QBoxLayout* outer = nullptr;
    Image1 = lab2::Background(this, outer);
    QBoxLayout* rows = nullptr;
    QFrame* values = lab2::Bevel(this, rows);
    outer->addWidget(values);
    // Row i of this table also takes Captions[i], so its order fixes which caption sits beside
    // which value and the order of Captions.
    const struct {
        const char16_t* caption;
        QLabel** value;
    } table[] = {
        {u"Степень интеграции БИС:", &Label2},
        {u"Рассеиваемая кристаллическая мощность, ВТ:", &Label4},
        {u"Задержка на логическом элементе, нс:", &Label6},
        {u"Выход годных кристаллов:", &Label8},
        {u"Стоимость БИС, условные единицы (у.е.):", &Label10},
        {u"Стоимость одного логического элемента (у.е.):", &Label12},
        {u"Интесивность отказов БИС, 1/час:", &Label14},
        {u"Число БИС в устройстве, штук:", &Label16},
        {u"Число отдельных АЛУ в устройстве, штук:", &Label18},
    };
    for (size_t i = 0; i < std::size(table); ++i)
        *table[i].value = ResultRow(rows, values, QString::fromUtf16(table[i].caption), kMostDecimals, Captions[i]);

    Button1 = new QPushButton(QStringLiteral("Характеристики процессора"), this);
    Button2 = new QPushButton(QStringLiteral("Новый расчет"), this);
    FinishWindow(this, outer, Image1, Button1, [this] { Button1Click(); }, Button2, [this] { Button2Click(); });
}

void TForm05::FormActivate() {
    // Form04 must exist before this window activates; each field keeps its own count of decimals.
    const TForm04& f = *Form04;
    Label2->setText(ResultText(f.ChipGates, 0));
    Label4->setText(ResultText(f.ChipPower, 2));
    Label6->setText(ResultText(f.GateDelay, 2));
    Label8->setText(ResultText(f.Yield, 8));
    Label10->setText(ResultText(f.ChipCost, 2));
    Label12->setText(ResultText(f.GateCost, 4));
    Label14->setText(ResultText(f.ChipFailRate, 8));
    Label16->setText(ResultText(f.ChipCount, 0));
    Label18->setText(ResultText(f.AluCount, 0));
}

void TForm05::Button1Click() {
    hide();
    OpenNew(Form06);
    Form06->ShowModal();
}

void TForm05::Button2Click() {
    Form04->MakeVisible();
    Close();
}

void TForm05::FormClose() { Form04->MakeVisible(); }

} // namespace dorvik
