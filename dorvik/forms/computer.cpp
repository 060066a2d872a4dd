/*
 * Builds the computer step of lab 2. It has two check boxes (whether the task uses external
 * storage and whether the number of accesses is known), the earlier steps' processor and memory
 * values, and five integer fields. Calculating gathers the fields and whatever the processor,
 * memory and task windows hold into ComputerInputs, and CalcComputer writes the window's own
 * ComputerResults base. The window then hides itself and opens a new results window modally.
 * Closing it shows the step menu again.
 */
#include "dorvik/forms/computer.h"

#include "dorvik/forms/app.h"
#include "dorvik/forms/computer_results.h"
#include "dorvik/forms/fields.h"
#include "dorvik/forms/lab2_look.h"
#include "dorvik/forms/lab2_menu.h"
#include "dorvik/forms/memory.h"
#include "dorvik/forms/processor.h"
#include "dorvik/forms/task.h"
#include "platform/fixed_text.h"
#include "platform/gradient.h"
#include "platform/numeric.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace dorvik {

TForm10* Form10 = nullptr;

namespace {
// Wraps lab2::Field so every field here keeps its place when hidden.
platform::CheckedEdit* Field(QWidget* parent, int maxLength, const QString& text) {
    platform::CheckedEdit* field = lab2::Field(parent, maxLength, text);
    // A hidden field keeps its place, so the lines do not move when it shows.
    QSizePolicy policy = field->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    field->setSizePolicy(policy);
    return field;
}
} // namespace

TForm10::TForm10()
    : platform::Form(QStringLiteral("РАСЧЕТ  ХАРАКТЕРИСТИК  КОМПЬЮТЕРА"), platform::kDialogStyles) {
    QBoxLayout* outer = nullptr;
    Image1 = lab2::Background(this, outer);

    QBoxLayout* boxes = nullptr;
    Bevel1 = lab2::Bevel(this, boxes);
    CheckBox1 = new QCheckBox(QStringLiteral("Использует ли программа ВЗУ?"), Bevel1);
    CheckBox2 = new QCheckBox(QStringLiteral("Можно ли указать число обращений к ВЗУ при выполнении программы?"), Bevel1);
    boxes->addWidget(CheckBox1);
    boxes->addWidget(CheckBox2);
    outer->addWidget(Bevel1);
    // Toggled, not clicked: unchecking the second box from the first one's
    // handler runs the second one's handler too.
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { platform::RunHandler(this, [this] { CheckBox1Click(); }); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { platform::RunHandler(this, [this] { CheckBox2Click(); }); });

    QBoxLayout* earlier = nullptr;
    Bevel2 = lab2::Bevel(this, earlier);
    // A read-only line: caption and a right value label sized for a 16-character value.
    const auto valueLine = [&](QLabel*& caption, const QString& text, QLabel*& value) {
        caption = lab2::Caption(Bevel2, text);
        value = lab2::ValueLabel(Bevel2, lab2::WidestValue(16));
        lab2::Row(earlier, caption, value);
    };
    valueLine(Label1, QStringLiteral("Длительность цикла процессора, нс:"), Label2);
    valueLine(Label3, QStringLiteral("Длительность цикла обращения к ОП, нс:"), Label4);
    valueLine(Label5, QStringLiteral("Объем основной оперативной памяти, Мбайт:"), Label6);
    outer->addWidget(Bevel2);

    QBoxLayout* fields = nullptr;
    Bevel3 = lab2::Bevel(this, fields);
    // An editable line: integer input only, checked for an empty or zero value when the field is
    // left.
    const auto fieldLine = [&](QLabel*& caption, const QString& text, platform::CheckedEdit*& edit, int maxLength,
                               const QString& initial) {
        caption = lab2::Caption(Bevel3, text);
        edit = Field(Bevel3, maxLength, initial);
        lab2::Row(fields, caption, edit);
        WireField(edit, IntegerFilter, [this](platform::CheckedEdit& field) { EditExit(&field); });
    };
    // The maximum lengths limit the digits, for example 3 for the cache size (at most 999); the
    // last argument is the starting text.
    fieldLine(Label7, QStringLiteral("Объем кэш-памяти процессора, Кбайт:"), Edit1, 3, QStringLiteral("16"));
    fieldLine(Label8, QStringLiteral("Время выборки из кэш-памяти, нс:"), Edit2, 2, QStringLiteral("20"));
    fieldLine(Label9, QStringLiteral("Длительность цикла обращения к ВЗУ, мс:"), Edit3, 3, QStringLiteral("15"));
    fieldLine(Label10, QStringLiteral("Объем ВЗУ, Мбайт:"), Edit4, 6, QStringLiteral("500"));
    fieldLine(Label11, QStringLiteral("Число обращений к ВЗУ:"), Edit5, 2, QStringLiteral("1"));
    outer->addWidget(Bevel3);

    Button1 = new QPushButton(QStringLiteral("Расчет"), this);
    Button2 = new QPushButton(QStringLiteral("Возврат в главное меню"), this);
    outer->addLayout(platform::ButtonRow({Button1, Button2}, lab2::kButtonRow));
    platform::OnClick(Button1, [this] { Button1Click(); });
    platform::OnClick(Button2, [this] { Button2Click(); });

    // The storage fields are hidden after the fit and keep their size, so the window is sized for
    // all five lines.
    FitToLayout(outer, {.background = Image1});
    // The storage fields show only once their boxes are ticked.
    Edit3->hide();
    Edit4->hide();
    Edit5->hide();
}

// Shows or hides the storage cycle and size fields to match the first box.
void TForm10::CheckBox1Click() {
    const bool storage = CheckBox1->isChecked();
    Edit3->setVisible(storage);
    Edit4->setVisible(storage);
    // Unticking the second box fires its own toggled handler, which hides the access-count field.
    if (!storage) CheckBox2->setChecked(false);
}

void TForm10::CheckBox2Click() {
    // The number of accesses is known only of a task that uses storage.
    if (!CheckBox1->isChecked()) CheckBox2->setChecked(false);
    Edit5->setVisible(CheckBox2->isChecked());
}

// Runs when a field is left; it rejects an empty or zero value.
void TForm10::EditExit(platform::CheckedEdit* edit) { CheckEmptyOrZero(*edit); }

void TForm10::ShowEarlierSteps() {
    // A default Real48, shown when a window of an earlier step has not been opened.
    const platform::Real48 none;
    Label2->setText(platform::FixedText(Form04 ? Form04->CycleNsCopy : none, 16, 0));
    Label4->setText(platform::FixedText(Form08 ? Form08->MemCycle : none, 16, 0));
    Label6->setText(platform::FixedText(Form08 ? Form08->MemMBytes : none, 16, 0));
}

void TForm10::Button1Click() {
    // Resets the inherited results first, so every press starts from default results.
    static_cast<ComputerResults&>(*this) = ComputerResults();
    ComputerInputs in;
    // Every field in order, the hidden ones too.
    in.K = platform::StrToInt(Edit1->text());
    in.tc = platform::StrToInt(Edit2->text());
    in.te = platform::StrToInt(Edit3->text());
    in.Ve = platform::StrToInt(Edit4->text());
    in.Nv = platform::StrToInt(Edit5->text());
    in.usesStorage = CheckBox1->isChecked();
    in.accessesGiven = CheckBox2->isChecked();
    // The earlier steps' values are read only from windows that exist; otherwise ComputerInputs
    // keeps its defaults.
    if (Form04) {
        in.tp = Form04->CycleNsCopy;
        in.Cproc = Form04->ProcCostCopy;
        in.Nalu = Form04->AluCount;
    }
    if (Form08) {
        in.Cm = Form08->MemCost;
        in.Vm = Form08->MemMBytes;
        in.tm = Form08->MemCycle;
    }
    if (Form14) {
        in.Ops = Form14->TaskCycles;
        in.Kds = Form14->DataCoef;
    }
    CalcComputer(in, *this);
    // Refreshes the earlier steps' values in case those windows changed since this window last
    // showed.
    ShowEarlierSteps();
    // The focus is set while the window is still visible, so it is on the first field when the
    // window comes back.
    Edit1->setFocus();
    hide();
    // A new results window every time; earlier ones stay kept, and Form11 now names the new one.
    OpenNew(Form11);
    Form11->ShowModal();
}

// Closing runs FormClose, which brings back the step menu.
void TForm10::Button2Click() { Close(); }

void TForm10::FormShow() {
    ShowEarlierSteps();
    CheckBox1->setFocus();
}

// Shows the step menu again, if one exists.
void TForm10::FormClose() {
    if (Form07) Form07->MakeVisible();
}

} // namespace dorvik
