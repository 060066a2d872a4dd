/*
 * Builds the window that shows the firm's overall results, copied from Form12's fields each time
 * it is shown. "Новый расчет" just closes it; its close handler then closes the hidden components
 * window and shows the input window again. The main menu button sets toMainMenu_ before closing
 * everything. That handler then skips bringing back the input window it has just closed.
 */
#include "dorvik/forms/firm_results.h"

#include "dorvik/forms/firm.h"
#include "dorvik/forms/firm_components.h"
#include "dorvik/forms/firm_look.h"
#include "dorvik/forms/main_menu.h"
#include "platform/fixed_text.h"
#include "platform/gradient.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace dorvik {

TForm131* Form131 = nullptr;

namespace {
constexpr int kPrecision = 10;
} // namespace

TForm131::TForm131()
    : platform::Form(QStringLiteral("РЕЗУЛЬТАТЫ  МОДЕЛИРОВАНИЯ  ДЕЯТЕЛЬНОСТИ  ФИРМЫ"), platform::kDialogStyles) {
    Image1 = FirmBackground(this);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(22, 16, 22, 18);
    layout->setHorizontalSpacing(18);
    layout->setVerticalSpacing(9);

    Label27 = FirmText(this, QStringLiteral("РЕЗУЛЬТАТЫ  МОДЕЛИРОВАНИЯ  ДЕЯТЕЛЬНОСТИ  ФИРМЫ"), true, Qt::AlignCenter);
    layout->addWidget(Label27, 0, 0, 1, 2);
    layout->addWidget(FirmRule(this), 1, 0, 1, 2);

    const QString captions[] = {QStringLiteral("Стоимость выбранного комплекта ПЭВМ, долларов:"),
                                QStringLiteral("Объем продаж данных ПЭВМ, штук:"),
                                QStringLiteral("Прибыль по результатам продаж, долларов:"),
                                QStringLiteral("Затраты на гарантийное обслуживание ПЭВМ, долларов"),
                                QStringLiteral("Прибыль по результатам деятельности фирмы, долларов:")};
    // Captions and values are paired by index: odd label numbers for captions, even ones for
    // figures.
    QLabel** captionLabels[] = {&Label17, &Label19, &Label21, &Label23, &Label25};
    QLabel** values[] = {&Label18, &Label20, &Label22, &Label24, &Label26};
    for (int i = 0; i < 5; ++i) {
        *captionLabels[i] = FirmText(this, captions[i]);
        // The firm's profit runs into the millions, either side of zero.
        *values[i] = FirmValue(this, Qt::AlignRight, QStringLiteral("-00000000"));
        layout->addWidget(*captionLabels[i], 2 + i, 0);
        layout->addWidget(*values[i], 2 + i, 1);
    }

    Button1 = new QPushButton(QStringLiteral("Новый расчет"), this);
    Button2 = new QPushButton(QStringLiteral("Возврат в главное меню"), this);
    QHBoxLayout* buttons = platform::ButtonRow({Button1, Button2}, kFirmButtonRow);
    layout->addItem(new QSpacerItem(0, 10), 7, 0);
    layout->addLayout(buttons, 8, 0, 1, 2);
    platform::OnClick(Button1, [this] { Button1Click(); });
    platform::OnClick(Button2, [this] { Button2Click(); });

    FitToLayout(layout, {.background = Image1});
}

void TForm131::FormShow() {
    // Form12 must exist here. The five figures are read in the order of the rows built above.
    const std::pair<QLabel*, platform::Real48> shown[] = {
        {Label18, Form12->KitCost},      {Label20, Form12->SalesVolume},  {Label22, Form12->SalesProfit},
        {Label24, Form12->WarrantyCost}, {Label26, Form12->FirmProfit},
    };
    // Whole numbers: no decimals are asked for.
    for (const auto& [label, value] : shown) label->setText(platform::FixedText(value, kPrecision, 0));
}

// The close box leads back to the input window as this button does.
void TForm131::Button1Click() { Close(); }

// Form13 stays hidden while this window shows, so it is closed from here on either way out.
void TForm131::FormClose() {
    if (Form13) Form13->Close();
    // Not on the way to the main menu, which closes the input window too.
    if (!toMainMenu_ && Form12) Form12->MakeVisible();
}

void TForm131::Button2Click() {
    // Set before the closes below, so FormClose skips reshowing Form12.
    toMainMenu_ = true;
    if (Form13) Form13->Close();
    // Closing Form12 ends the firm lab; its own close handler also shows the main menu.
    if (Form12) Form12->Close();
    if (Form01) Form01->MakeVisible();
    Close();
}

} // namespace dorvik
