/*
 * Shows the newest computer window's results on five lines and offers two ways out. "Новый расчет"
 * only closes this window, and FormClose then shows the computer window again. The menu button
 * closes both windows and shows the step menu. toStepMenu_, set before any close, tells FormClose
 * which way the window is leaving.
 */
#include "dorvik/forms/computer_results.h"

#include "dorvik/forms/computer.h"
#include "dorvik/forms/lab2_look.h"
#include "dorvik/forms/lab2_menu.h"
#include "platform/fixed_text.h"
#include "platform/gradient.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace dorvik {

TForm11* Form11 = nullptr;

TForm11::TForm11()
    : platform::Form(QStringLiteral("РЕЗУЛЬТАТЫ  РАСЧЕТА"), platform::kDialogStyles) {
    QBoxLayout* outer = nullptr;
    Image1 = lab2::Background(this, outer);

    QBoxLayout* lines = nullptr;
    Bevel1 = lab2::Bevel(this, lines);
    const auto line = [&](QLabel*& caption, const QString& text, QLabel*& value) {
        caption = lab2::Caption(Bevel1, text);
        // Each value label is wide enough for a 10-character value.
        value = lab2::ValueLabel(Bevel1, lab2::WidestValue(10));
        lab2::Row(lines, caption, value);
    };
    line(Label1, QStringLiteral("Число обращений к ВЗУ при выполнении задания:"), Label2);
    line(Label3, QStringLiteral("Длительность  выполнения  задания,   мс:"), Label4);
    line(Label5, QStringLiteral("Производительность   компьютера,   MIPS:"), Label6);
    line(Label7, QStringLiteral("Стоимость компьютера, условных единиц:"), Label8);
    line(Label9, QStringLiteral("Стоимость    вычислений,    усл. ед. / MIPS:"), Label10);
    outer->addWidget(Bevel1);

    Button1 = new QPushButton(QStringLiteral("Новый расчет"), this);
    Button2 = new QPushButton(QStringLiteral("Возврат в главное меню"), this);
    outer->addLayout(platform::ButtonRow({Button1, Button2}, lab2::kButtonRow));
    platform::OnClick(Button1, [this] { Button1Click(); });
    platform::OnClick(Button2, [this] { Button2Click(); });

    FitToLayout(outer, {.background = Image1});
}

void TForm11::FormShow() {
    // With no computer window the labels keep whatever they held.
    if (!Form10) return;
    Label2->setText(platform::FixedText(Form10->ExtAccesses, 10, 0));
    // Time and MIPS are shown with two decimals; the access count and the costs are whole numbers.
    Label4->setText(platform::FixedText(Form10->TaskMs, 10, 2));
    Label6->setText(platform::FixedText(Form10->Mips, 10, 2));
    Label8->setText(platform::FixedText(Form10->PcCost, 10, 0));
    Label10->setText(platform::FixedText(Form10->CostPerMips, 10, 0));
}

// Back to the computer window with its inputs as typed.
void TForm11::Button1Click() { Close(); }

void TForm11::Button2Click() {
    // Set before the closes, because Close runs FormClose, which reads this flag.
    toStepMenu_ = true;
    if (Form10) Form10->Close();
    if (Form07) Form07->MakeVisible();
    Close();
}

// Unless leaving for the step menu (the first button or the title-bar close), the computer window
// is shown again.
void TForm11::FormClose() {
    // Leaving for the step menu: the computer window closes, not shows.
    if (!toStepMenu_ && Form10) Form10->MakeVisible();
}

} // namespace dorvik
