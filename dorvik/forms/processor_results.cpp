/*
 * Shows four inputs and three results of the processor window's newest calculation in two titled
 * groups, filled from Form04 each time the window is shown. Button2 goes back to the processor
 * window for another run. Button1 closes the processor window and returns to the main menu or,
 * when the lab-2 menu started the run, to Form07. Both buttons close the chip window.
 */
#include "dorvik/forms/processor_results.h"

#include "dorvik/forms/lab2_look.h"
#include "dorvik/forms/processor_look.h"
#include "dorvik/forms/lab2_menu.h"
#include "dorvik/forms/main_menu.h"
#include "dorvik/forms/processor.h"
#include "dorvik/forms/processor_chip.h"
#include "platform/gradient.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dorvik {

TForm06* Form06 = nullptr;

namespace {
// Two is the most decimals any row here shows, so every value label gets the width of a
// two-decimal text.
constexpr int kMostDecimals = 2;

// With no Form01, the run is taken as not started from the lab-2 menu.
bool FromLab2() { return Form01 && Form01->FromMainMenu == 0; }
} // namespace

TForm06::TForm06()
    : platform::Form(QStringLiteral("ХАРАКТЕРИСТИКИ  ПРОЦЕССОРА"), platform::kDialogStyles) {
    QBoxLayout* outer = nullptr;
    Image1 = lab2::Background(this, outer);
    // Each group is a titled box with its own row layout, handed back through rows, added to the
    // outer layout in call order: inputs above results.
    const auto group = [&](const QString& title, QBoxLayout*& rows) {
        auto* box = new QGroupBox(title, this);
        rows = new QVBoxLayout(box);
        rows->setContentsMargins(10, 8, 10, 8);
        rows->setSpacing(6);
        outer->addWidget(box);
        return box;
    };
    QBoxLayout *inputRows = nullptr, *resultRows = nullptr;
    GroupBox1 = group(QStringLiteral("ИСХОДНЫЕ ДАННЫЕ К РАСЧЕТУ"), inputRows);
    GroupBox2 = group(QStringLiteral("ХАРАКТЕРИСТИКИ ПРОЦЕССОРА"), resultRows);
    const struct {
        const char16_t* caption;
        QLabel** value;
    } table[] = {
        {u"Объем процессора, в тысячах ЛЭ:", &Label2},
        {u"Тип схемотехники БИС:", &Label4},
        {u"Топологический размер, мкм:", &Label6},
        {u"Степень интеграции БИС, ЛЭ:", &Label8},
        {u"Рабочая частота процессора, МГц:", &Label10},
        {u"Время наработки на отказ,  часов:", &Label12},
        {u"Стоимость  процессора,  усл.  ед.:", &Label14},
    };
    for (size_t i = 0; i < std::size(table); ++i) {
        // Table rows 0 to 3 are the inputs in GroupBox1, rows 4 to 6 the results in GroupBox2.
        const bool input = i < 4;
        *table[i].value = ResultRow(input ? inputRows : resultRows, input ? GroupBox1 : GroupBox2,
                                    QString::fromUtf16(table[i].caption), kMostDecimals, Captions[i]);
    }

    Button2 = new QPushButton(QStringLiteral("Новый расчет"), this);
    Button1 = new QPushButton(QStringLiteral("Возврат в главное меню"), this);
    FinishWindow(this, outer, Image1, Button2, [this] { Button2Click(); }, Button1, [this] { Button1Click(); });
}

void TForm06::FormShow() {
    const TForm04& f = *Form04;
    Label2->setText(ResultText(f.DeviceSize, 0));
    Label4->setText(f.ComboBox1->currentText());
    Label6->setText(ResultText(f.MinFeature, 2));
    Label8->setText(ResultText(f.ChipGates, 0));
    Label10->setText(ResultText(f.ClockMHz, 2));
    Label12->setText(ResultText(f.ProcMTBF, 2));
    Label14->setText(ResultText(f.ProcCost, 2));
}

// Each way out closes this window and the chip results under it; the
// processor window's run takes the student back to its inputs or, once it is
// closed too, to the menu.
void TForm06::Button2Click() {
    if (FromLab2() && Form07) Form07->CpuDone = 1;
    Form04->MakeVisible();
    if (Form05) Form05->Close();
    Close();
}

void TForm06::Button1Click() {
    Form04->Close();
    if (Form05) Form05->Close();
    // A main-menu run shows the menu again; a lab-2 run shows Form07 and marks its processor step
    // done, as Button2 also does.
    if (!FromLab2()) {
        if (Form01) Form01->MakeVisible();
    } else if (Form07) {
        Form07->MakeVisible();
        Form07->CpuDone = 1;
    }
    Close();
}

void TForm06::FormClose() {
    Form04->MakeVisible();
    if (Form05) Form05->Close();
}

} // namespace dorvik
