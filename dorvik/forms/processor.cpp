/*
 * The processor input window: an editable technology list and four fields. Button2Click passes the
 * five texts to CalculateProcessor. The results go into this window's ProcessorFields part, which
 * later windows read through Form04. An unknown technology or no good crystals stops the run with
 * a message, and focus goes where the input must change. Otherwise this window hides and the
 * results window runs modally. On leaving, ShowOpener picks the main menu or the lab-2 menu
 * according to Form01's FromMainMenu.
 */
#include "dorvik/forms/processor.h"

#include "dorvik/forms/app.h"
#include "dorvik/forms/fields.h"
#include "dorvik/forms/lab2_look.h"
#include "dorvik/forms/lab2_menu.h"
#include "dorvik/forms/main_menu.h"
#include "dorvik/forms/processor_chip.h"
#include "dorvik/forms/processor_look.h"
#include "platform/dialogs.h"
#include "platform/gradient.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include <algorithm>

namespace dorvik {

TForm04* Form04 = nullptr;

namespace {
// Every field takes at most four characters.
constexpr int kFieldLength = 4;
const QString kNoGoodCrystals = QStringLiteral("Нет годных кристаллов с пластины!!!");

constexpr int kFieldRoom = 16;  // frame and air around the field's text
} // namespace

TForm04::TForm04()
    : platform::Form(QStringLiteral("ТЕХНОЛОГИЧЕСКИЕ  ХАРАКТЕРИСТИКИ  БИС"), platform::kDialogStyles) {
    QBoxLayout* outer = nullptr;
    Image1 = lab2::Background(this, outer);
    QBoxLayout* rows = nullptr;
    QFrame* inputs = lab2::Bevel(this, rows);
    outer->addWidget(inputs);

    Label1 = lab2::Caption(inputs, QStringLiteral("Укажите тип схемотехники:"));
    ComboBox1 = new QComboBox(inputs);
    ComboBox1->setEditable(true);
    // The typed text is what the calculation matches: no completion, no insert on Enter.
    ComboBox1->setCompleter(nullptr);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    for (const Technology& tech : TechnologyTable()) ComboBox1->addItem(tech.name.toString());
    ComboBox1->setEditText(QStringLiteral("ЭСЛ"));
    lab2::Row(rows, Label1, ComboBox1);

    // The sample "88" + separator + "88" gives every field one width: the sample's width plus 16
    // px.
    const QString widest = QStringLiteral("88") + QLocale().decimalPoint() + QStringLiteral("88");
    // Adds a caption, a fixed-width field with its key filter and exit check, and the row holding
    // both. It returns the field.
    const auto addField = [&](const QString& caption, QLabel*& label, platform::CheckedEdit::KeyFilter filter) {
        label = lab2::Caption(inputs, caption);
        auto* edit = new platform::CheckedEdit(kFieldLength, inputs);
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(widest) + kFieldRoom);
        WireField(edit, std::move(filter), [this](platform::CheckedEdit& e) { EditExit(e); });
        lab2::Row(rows, label, edit);
        return edit;
    };
    Edit1 = addField(QStringLiteral("Базовый    коэффициент    дефектности для    технологии  --  0,1...1,2   деф/см2: "),
                     Label2, DecimalFilter);
    Edit2 = addField(QStringLiteral("Минимальный  топологический  размер --  0,5...5 мкм:"), Label3, DecimalFilter);
    Edit3 = addField(QStringLiteral("Площадь кристалла БИС -- 0,01...1,0 см2: "), Label4, DecimalFilter);
    Edit4 = addField(QStringLiteral("Степень интеграции устройства  --  50, 100 тысяч ЭЛЭ:"), Label5, IntegerFilter);
    // The integration field starts at 250. The three decimal fields get their start text at the
    // end of the constructor.
    Edit4->setText(QStringLiteral("250"));
    // The list is as wide as its longest name needs in the edit, and no narrower than the fields.
    int longest = 0;
    for (const Technology& tech : TechnologyTable())
        longest = std::max(longest, ComboBox1->fontMetrics().horizontalAdvance(tech.name.toString()));
    QStyleOptionComboBox option;
    option.initFrom(ComboBox1);
    option.editable = true;
    const QSize fits = ComboBox1->style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                             QSize(longest + kFieldRoom, ComboBox1->height()), ComboBox1);
    ComboBox1->setFixedWidth(std::max({fits.width(), ComboBox1->sizeHint().width(), Edit1->width()}));

    Button2 = new QPushButton(QStringLiteral("Расчет"), this);
    Button1 = new QPushButton(QStringLiteral("Возврат в главное меню"), this);
    FinishWindow(this, outer, Image1, Button2, [this] { Button2Click(); }, Button1, [this] { Button1Click(); });

    // TForm04's constructor starts the three fields at one point zero, in the user's own separator.
    const QString one = QStringLiteral("1") + QLocale().decimalPoint() + QStringLiteral("0");
    Edit1->setText(one);
    Edit2->setText(one);
    Edit3->setText(one);
    Edit1->setFocus();
}

void TForm04::FormShow() { Edit1->setFocus(); }

// Unlike the memory window's fields, a field here is also checked for a zero value.
void TForm04::EditExit(platform::CheckedEdit& edit) { CheckEmptyOrZero(edit); }

void TForm04::Button2Click() {
    // The inputs are the four field texts in order, then the technology text as typed.
    const ProcessorInputs inputs{Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), ComboBox1->currentText()};
    switch (CalculateProcessor(*this, inputs)) {
    case ProcessorStop::UnknownTechnology:
        platform::ShowMessage(kInvalidValue.toString());
        // The technology is reset to the same text the constructor starts with.
        ComboBox1->setEditText(QStringLiteral("ЭСЛ"));
        ComboBox1->setFocus();
        return;
    case ProcessorStop::NoGoodCrystals:
        platform::ShowMessage(kNoGoodCrystals);
        // Focus returns to the first field, the defect coefficient.
        Edit1->setFocus();
        return;
    case ProcessorStop::None: break;
    }
    // This window's run goes on, hidden, under the results.
    hide();
    OpenNew(Form05);
    Form05->ShowModal();
}

void TForm04::ShowOpener() {
    // FromMainMenu at 1 means the lab was opened from the main menu. Otherwise the lab-2 menu, if
    // it exists, is shown. With neither window, nothing is shown.
    if (Form01 && Form01->FromMainMenu == 1) {
        Form01->MakeVisible();
    } else if (Form07) {
        Form07->MakeVisible();
    }
}

void TForm04::Button1Click() {
    ShowOpener();
    Close();
}

void TForm04::FormClose() { ShowOpener(); }

} // namespace dorvik
