/*
 * The memory step of lab 2. It has three integer fields and an editable chip list in one frame,
 * three value labels in a second frame, and two buttons. Button1Click reads the fields and matches
 * the typed chip name through FindMemoryChip. It takes the processor window's DefectCoef, runs
 * CalcMemory and shows three results. It keeps cycle, cost and size for the computer step, and
 * only then sets the lab-2 menu's MemoryDone. Closing the window shows the lab-2 menu again.
 */
#include "dorvik/forms/memory.h"

#include "dorvik/forms/fields.h"
#include "dorvik/forms/lab2_look.h"
#include "dorvik/forms/lab2_menu.h"
#include "dorvik/forms/processor.h"
#include "dorvik/model/memory.h"
#include "platform/dialogs.h"
#include "platform/fixed_text.h"
#include "platform/gradient.h"
#include "platform/numeric.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace dorvik {

TForm08* Form08 = nullptr;

namespace {
// The text the list's edit gets back, together with index 0, after a chip name that matches
// nothing.
const QString kFirstChip = QStringLiteral("1 Мбит");
constexpr int kChipListWidth = 110;

// One line in a frame of its own: the caption, then the control the factory
// makes inside the frame.
template <class Make>
QFrame* Line(QWidget* parent, QLabel*& caption, const QString& text, Make make) {
    // The frame comes with its own vertical layout. Its margins are then made tighter than Bevel's
    // 10 and 8 px, so each line stays compact.
    QBoxLayout* inner = nullptr;
    QFrame* bevel = lab2::Bevel(parent, inner);
    inner->setContentsMargins(8, 4, 8, 4);
    caption = lab2::Caption(bevel, text);
    // The factory is called with the frame as parent, so the control sits inside this line's
    // frame. Line also returns the caption through the reference.
    lab2::Row(inner, caption, make(bevel));
    return bevel;
}
} // namespace

TForm08::TForm08()
    : platform::Form(QStringLiteral("РАСЧЕТ  ХАРАКТЕРИСТИК  ПАМЯТИ"), platform::kDialogStyles) {
    QBoxLayout* outer = nullptr;
    Image1 = lab2::Background(this, outer);

    QBoxLayout* inputs = nullptr;
    Bevel1 = lab2::Bevel(this, inputs);
    Label12 = lab2::Heading(Bevel1, QStringLiteral("ИСХОДНЫЕ  ДАННЫЕ"));
    inputs->addWidget(Label12);
    // Returns a factory that writes the new field into the referenced member, Edit1, Edit2 or
    // Edit3, at the moment Line calls it. The member outlives construction, so the captured
    // reference stays valid.
    const auto edit = [](platform::CheckedEdit*& field, int maxLength, const QString& text) {
        return [&field, maxLength, text](QWidget* parent) {
            return field = lab2::Field(parent, maxLength, text);
        };
    };
    Bevel2 = Line(Bevel1, Label1, QStringLiteral("Укажите объем ЗУ в словах, Мслов - 16, 32, ...:"),
                  edit(Edit1, 4, QStringLiteral("8")));
    Bevel3 = Line(Bevel1, Label2, QStringLiteral("Укажите размер слова ЗУ в битах -16, 32, ...80:"),
                  edit(Edit2, 2, QStringLiteral("32")));
    Bevel4 = Line(Bevel1, Label3, QStringLiteral("Укажите   время   выборки   для   ЗУ,   нс:"),
                  edit(Edit3, 3, QStringLiteral("70")));
    // The three Line calls above have filled Edit1 to Edit3, so the fields can be wired only here.
    // Keys are limited to digits, and leaving a field checks it for emptiness.
    for (platform::CheckedEdit* e : {Edit1, Edit2, Edit3})
        WireField(e, IntegerFilter, [this](platform::CheckedEdit& field) { EditExit(&field); });

    Bevel5 = Line(Bevel1, Label4, QStringLiteral("Укажите БИС ЗУ для  построения  накопителя:"), [this](QWidget* parent) {
        ComboBox1 = new QComboBox(parent);
        ComboBox1->setEditable(true);
        // The text as typed is what "Расчет" matches: no completion, no new items.
        ComboBox1->setCompleter(nullptr);
        ComboBox1->setInsertPolicy(QComboBox::NoInsert);
        // The list shows the chip table's names in table order, with the first one selected.
        for (const MemoryChip& chip : MemoryChipTable()) ComboBox1->addItem(QString::fromUtf16(chip.name));
        ComboBox1->setCurrentIndex(0);
        ComboBox1->setFixedWidth(kChipListWidth);
        return ComboBox1;
    });
    for (QFrame* bevel : {Bevel2, Bevel3, Bevel4, Bevel5}) inputs->addWidget(bevel);
    outer->addWidget(Bevel1);

    QBoxLayout* results = nullptr;
    Bevel6 = lab2::Bevel(this, results);
    Label11 = lab2::Heading(Bevel6, QStringLiteral("РЕЗУЛЬТАТЫ  РАСЧЕТОВ"));
    results->addWidget(Label11);
    // Same pattern as `edit`. Each value label is sized for a 16-digit value in exponent form.
    const auto value = [](QLabel*& label) {
        return [&label](QWidget* parent) { return label = lab2::ValueLabel(parent, lab2::WidestValue(16)); };
    };
    Bevel7 = Line(Bevel6, Label5, QStringLiteral("Длительность  обращения  к  ЗУ,  нс:"), value(Label6));
    Bevel8 = Line(Bevel6, Label7, QStringLiteral("Стоимость  ЗУ,    условных   едениц:"), value(Label8));
    Bevel9 = Line(Bevel6, Label9, QStringLiteral("Время наработки на отказ ЗУ, часов:"), value(Label10));
    for (QFrame* bevel : {Bevel7, Bevel8, Bevel9}) results->addWidget(bevel);
    outer->addWidget(Bevel6);

    Button1 = new QPushButton(QStringLiteral("Расчет"), this);
    Button2 = new QPushButton(QStringLiteral("Возврат в главное меню"), this);
    outer->addLayout(platform::ButtonRow({Button1, Button2}, lab2::kButtonRow));
    platform::OnClick(Button1, [this] { Button1Click(); });
    platform::OnClick(Button2, [this] { Button2Click(); });

    FitToLayout(outer, {.background = Image1});
    Edit1->setFocus();
}

void TForm08::EditExit(platform::CheckedEdit* edit) { CheckEmpty(*edit); }

void TForm08::Button1Click() {
    MemoryInputs in;
    in.V = platform::StrToInt(Edit1->text());
    in.W = platform::StrToInt(Edit2->text());
    in.T = platform::StrToInt(Edit3->text());
    // A negative index means the typed name matches no chip. The window then reports it, restores
    // the first chip and returns before any calculation, so MemoryDone stays 0.
    in.chip = FindMemoryChip(ComboBox1->currentText());
    if (in.chip < 0) {
        platform::ShowMessage(kInvalidValue.toString());
        ComboBox1->setCurrentIndex(0);
        ComboBox1->setEditText(kFirstChip);
        ComboBox1->setFocus();
        return;
    }
    // Without a processor window, `in.D` keeps the value MemoryInputs starts with.
    if (Form04) in.D = Form04->DefectCoef;
    const MemoryResults r = CalcMemory(in);
    // MemMBytes is kept for the computer step even though no label shows it.
    MemMBytes = r.MemMBytes;
    MemCycle = r.MemCycle;
    MemCost = r.MemCost;
    Label6->setText(platform::FixedText(r.MemCycle, 16, 0));
    Label8->setText(platform::FixedText(r.MemCost, 16, 0));
    Label10->setText(platform::FixedText(r.Mtbf, 16, 0));
    Edit1->setFocus();
    // Last: the computer step opens only on a calculation that ran to its end.
    if (Form07) Form07->MemoryDone = 1;
}

// The return button only closes. FormClose shows the lab-2 menu, which OpenStep hid.
void TForm08::Button2Click() { Close(); }

void TForm08::FormShow() { Edit1->setFocus(); }

void TForm08::FormClose() {
    if (Form07) Form07->MakeVisible();
}

} // namespace dorvik
