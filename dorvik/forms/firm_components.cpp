/*
 * Builds the first results window of the firm lab: a table of each component's cost and failure
 * rate, then the number of each component sent for repair. The figures are not set at
 * construction; FormShow fills them from Form12's arrays each time the window appears. The window
 * has no close box, so it is left only through its buttons. One button hides it and opens Form131;
 * the other closes it and the input window and returns to the main menu.
 */
#include "dorvik/forms/firm_components.h"

#include "dorvik/forms/app.h"
#include "dorvik/forms/firm.h"
#include "dorvik/forms/firm_look.h"
#include "dorvik/forms/firm_results.h"
#include "dorvik/forms/main_menu.h"
#include "platform/fixed_text.h"
#include "platform/gradient.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace dorvik {

TForm13* Form13 = nullptr;

namespace {
// Digit counts passed to FixedText. Rates keep eight decimals, the same count as the "0,00000000"
// template that sizes their labels.
constexpr int kPrecision = 10;
constexpr int kRateDecimals = 8;
} // namespace

TForm13::TForm13()
    : platform::Form(QStringLiteral("РЕЗУЛЬТАТЫ  РАСЧЕТА"), platform::NoCloseBox | platform::kDialogStyles) {
    Image1 = FirmBackground(this);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(22, 16, 22, 18);
    layout->setHorizontalSpacing(18);
    layout->setVerticalSpacing(7);

    Label4 = FirmText(this, QStringLiteral("ХАРАКТЕР  КОМПЛЕКТА  ПЭВМ"), true, Qt::AlignCenter);
    layout->addWidget(Label4, 0, 0, 1, 3);
    Label1 = FirmText(this, QStringLiteral("Устройство"), true);
    Label2 = FirmText(this, QStringLiteral("Стоимость, дол"), true, Qt::AlignCenter);
    Label3 = FirmText(this, QStringLiteral("Инт. отк., 1/ч"), true, Qt::AlignCenter);
    layout->addWidget(Label1, 1, 0);
    layout->addWidget(Label2, 1, 1);
    layout->addWidget(Label3, 1, 2);
    layout->addWidget(FirmRule(this), 2, 0, 1, 3);

    const QString rowHeads[] = {QStringLiteral("Системная плата"), QStringLiteral("Блок магнитных накопителей"),
                                QStringLiteral("Цветной дисплей"), QStringLiteral("Матричный принтер")};
    // Heads and costs take alternate label numbers and rates take their own run, so row i pairs
    // heads[i], costs[i] and rates[i].
    QLabel** heads[] = {&Label5, &Label7, &Label9, &Label11};
    QLabel** costs[] = {&Label6, &Label8, &Label10, &Label12};
    QLabel** rates[] = {&Label13, &Label14, &Label15, &Label16};
    for (int i = 0; i < 4; ++i) {
        *heads[i] = FirmText(this, rowHeads[i]);
        *costs[i] = FirmValue(this, Qt::AlignHCenter, QStringLiteral("0000"));
        *rates[i] = FirmValue(this, Qt::AlignHCenter, QStringLiteral("0,00000000"));
        layout->addWidget(*heads[i], 3 + i, 0);
        layout->addWidget(*costs[i], 3 + i, 1);
        layout->addWidget(*rates[i], 3 + i, 2);
    }
    layout->addItem(new QSpacerItem(0, 10), 7, 0);

    Label28 = FirmText(this, QStringLiteral("ЧИСЛО  РЕМОНТИРУЕМЫХ  УСТРОЙСТВ  ОТДЕЛЬНЫХ  ТИПОВ"), true, Qt::AlignCenter);
    layout->addWidget(Label28, 8, 0, 1, 3);
    layout->addWidget(FirmRule(this), 9, 0, 1, 3);
    const QString captions[] = {QStringLiteral("Системных плат:"), QStringLiteral("Блоков магнитных накопителей:"),
                                QStringLiteral("Цветных дисплеев:"), QStringLiteral("Матричных принтеров:")};
    QLabel** repairCaptions[] = {&Label29, &Label31, &Label33, &Label35};
    QLabel** repairs[] = {&Label30, &Label32, &Label34, &Label36};
    for (int i = 0; i < 4; ++i) {
        *repairCaptions[i] = FirmText(this, captions[i]);
        // Never more repairs than computers sold.
        *repairs[i] = FirmValue(this, Qt::AlignRight, QStringLiteral("00000"));
        // The caption spans the first two columns, so the repair figure sits under the rate
        // column.
        layout->addWidget(*repairCaptions[i], 10 + i, 0, 1, 2);
        layout->addWidget(*repairs[i], 10 + i, 2);
    }

    Button1 = new QPushButton(QStringLiteral("Результаты деятельности фирмы"), this);
    Button2 = new QPushButton(QStringLiteral("Возврат в главное меню"), this);
    QHBoxLayout* buttons = platform::ButtonRow({Button1, Button2}, kFirmButtonRow);
    layout->addItem(new QSpacerItem(0, 10), 14, 0);
    layout->addLayout(buttons, 15, 0, 1, 3);
    platform::OnClick(Button1, [this] { Button1Click(); });
    platform::OnClick(Button2, [this] { Button2Click(); });

    FitToLayout(layout, {.background = Image1});
}

void TForm13::FormShow() {
    QLabel* costs[] = {Label6, Label8, Label10, Label12};
    QLabel* rates[] = {Label13, Label14, Label15, Label16};
    QLabel* repairs[] = {Label30, Label32, Label34, Label36};
    // Reads Form12, so Form12 must exist when this window shows. kFirmPartCount must not exceed
    // the four labels in each array.
    for (int i = 0; i < kFirmPartCount; ++i) {
        costs[i]->setText(platform::FixedText(Form12->PartCost[i], kPrecision, 0));
        rates[i]->setText(platform::FixedText(Form12->PartFailRate[i], kPrecision, kRateDecimals));
        repairs[i]->setText(platform::FixedText(Form12->PartRepairs[i], kPrecision, 0));
    }
}

void TForm13::Button1Click() {
    // Hidden, not closed: Form131's close handler closes it later.
    hide();
    OpenNew(Form131)->ShowModal();
}

void TForm13::Button2Click() {
    // Closing the input window first ends the whole firm lab before the menu returns.
    if (Form12) Form12->Close();
    if (Form01) Form01->MakeVisible();
    Close();
}

} // namespace dorvik
