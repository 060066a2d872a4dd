/*
 * Builds the firm lab's input window: four one-character class fields, one per component, and a
 * daily hours field, each with a key filter and an exit check. Leaving the hours field sets or
 * clears HoursRejected, and FormShow clears it. "Расчет" does nothing while the flag is set.
 * Otherwise the button runs CalcFirm, which fills this window's FirmFields, then hides the window
 * and opens Form13, whose figures are read back through Form12.
 */
#include "dorvik/forms/firm.h"

#include "dorvik/forms/app.h"
#include "dorvik/forms/fields.h"
#include "dorvik/forms/firm_components.h"
#include "dorvik/forms/firm_look.h"
#include "dorvik/forms/main_menu.h"
#include "platform/checked_edit.h"
#include "platform/dialogs.h"
#include "platform/gradient.h"
#include "platform/numeric.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace dorvik {

TForm12* Form12 = nullptr;
uint8_t HoursRejected = 0;

namespace {
// Hours a day run from 0 to 24 inclusive, so 25 is refused.
constexpr int kMostHours = 24;
constexpr int kEditRoom = 22;  // the field's frame and margins around its widest text
} // namespace

TForm12::TForm12()
    : platform::Form(QStringLiteral("МОДЕЛИРОВАНИЕ  ДЕЯТЕЛЬНОСТИ  ФИРМЫ"), platform::kDialogStyles) {
    Image1 = FirmBackground(this);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(22, 18, 22, 18);
    layout->setHorizontalSpacing(12);
    layout->setVerticalSpacing(8);

    Label1 = FirmText(this, QStringLiteral("Укажите тип устройства, используемого в ПЭВМ"), true, Qt::AlignCenter);
    Label2 = FirmText(this, QStringLiteral("0 -- стандартное, 1 -- высоконадежное"), false, Qt::AlignCenter);
    layout->addWidget(Label1, 0, 0, 1, 2);
    layout->addWidget(Label2, 1, 0, 1, 2);
    layout->addItem(new QSpacerItem(0, 6), 2, 0);

    const QString captions[] = {QStringLiteral("Системная (материнская) плата:"),
                                QStringLiteral("Блок  магнитных   накопителей:"),
                                QStringLiteral("Цветной дисплей:"), QStringLiteral("Матричный принтер:")};
    QLabel** labels[] = {&Label3, &Label4, &Label5, &Label6};
    platform::CheckedEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4};
    for (int i = 0; i < 4; ++i) {
        *labels[i] = FirmText(this, captions[i]);
        // Built with 1 where the unbounded fields pass kNoMaximum. Together with ClassFilter, the
        // field holds a single '0' or '1'.
        auto* edit = new platform::CheckedEdit(1, this);
        edit->setText(QStringLiteral("0"));
        // The exit check only refuses an empty field, since the filter already keeps out anything
        // but '0' and '1'.
        WireField(edit, ClassFilter, [this](platform::CheckedEdit& e) { EditExit(&e); });
        *edits[i] = edit;
        layout->addWidget(*labels[i], 3 + i, 0);
        layout->addWidget(edit, 3 + i, 1);
    }
    layout->addItem(new QSpacerItem(0, 6), 7, 0);

    Label7 = FirmText(this, QStringLiteral("Укажите сколько часов в день в среднем работает ПЭВМ у заказчика:"));
    Edit5 = new platform::CheckedEdit(2, this);
    Edit5->setText(QStringLiteral("8"));
    WireField(Edit5, IntegerFilter, [this](platform::CheckedEdit&) { Edit5Exit(); });
    layout->addWidget(Label7, 8, 0);
    layout->addWidget(Edit5, 8, 1);

    // All five fields get one width, wide enough for two digits (the longest hours value), so the
    // class fields line up with the hours field.
    const int editWidth = QFontMetrics(Edit5->font()).horizontalAdvance(QStringLiteral("00")) + kEditRoom;
    for (platform::CheckedEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5}) {
        edit->setFixedWidth(editWidth);
        edit->setAlignment(Qt::AlignCenter);
    }

    Button1 = new QPushButton(QStringLiteral("Расчет"), this);
    Button2 = new QPushButton(QStringLiteral("Возврат в главное меню"), this);
    QHBoxLayout* buttons = platform::ButtonRow({Button1, Button2}, kFirmButtonRow);
    layout->addItem(new QSpacerItem(0, 8), 9, 0);
    layout->addLayout(buttons, 10, 0, 1, 2);
    platform::OnClick(Button1, [this] { Button1Click(); });
    platform::OnClick(Button2, [this] { Button2Click(); });

    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, Edit4);
    setTabOrder(Edit4, Edit5);
    setTabOrder(Edit5, Button1);
    setTabOrder(Button1, Button2);

    FitToLayout(layout, {.background = Image1});
}

void TForm12::FormShow() {
    // Cleared on each showing, so a refusal left from an earlier visit does not block the button.
    HoursRejected = 0;
    Edit1->setFocus();
}

void TForm12::EditExit(platform::CheckedEdit* edit) { CheckEmpty(*edit); }

// Empty text, or a number outside 0..24, is refused and sets the flag. For example, "25" is
// refused, while "8" or "0" clears the flag.
void TForm12::Edit5Exit() {
    if (!Edit5->text().isEmpty()) {
        // A text that is no number ends the check here, with the flag as it was.
        const int32_t hours = platform::StrToInt(Edit5->text());
        if (hours >= 0 && hours <= kMostHours) {
            HoursRejected = 0;
            return;
        }
    }
    RefuseValue(*Edit5);
    HoursRejected = 1;
}

void TForm12::Button1Click() {
    // No message here: the refusal was already shown when the field was left.
    if (HoursRejected) return;
    const FirmOutcome outcome =
        CalcFirm(*this, {Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text()}, Edit5->text());
    // Zero hours passes the field check but the model refuses it. The window answers as a refused
    // field does and puts the focus on the hours.
    if (outcome == FirmOutcome::ZeroHours) {
        platform::ShowMessage(kInvalidValue.toString());
        Edit5->setFocus();
        return;
    }
    Edit1->setFocus();
    // Hidden rather than closed: the results windows read its fields through Form12 and bring it
    // back for a new calculation.
    hide();
    OpenNew(Form13)->ShowModal();
}

void TForm12::Button2Click() {
    if (Form01) Form01->MakeVisible();
    Close();
}

void TForm12::FormClose() {
    if (Form01) Form01->MakeVisible();
}

} // namespace dorvik
