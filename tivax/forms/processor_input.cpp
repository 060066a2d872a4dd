/*
 * Builds the processor input window, which edits one CpuRec chosen by the lab step. In lab 1
 * (LabStep 0) it edits one of the two SchemeRecs, picked by the radio buttons; at any other step
 * it edits Lab2Cpu. Every change handler writes its control's value into TargetRecord. LoadRecord
 * pushes a record into the controls and then runs the handlers, so the record matches the display.
 * Calculating copies the target into WorkCpu, runs CalcProcessor, copies the results back, updates
 * StepDone and shows Form6, which reads WorkCpu. The scheme choice, the graphs button and their
 * hints are enabled only in lab 1.
 */
#include "tivax/forms/processor_input.h"

#include "tivax/forms/graph_window.h"
#include "tivax/forms/loading.h"
#include "tivax/forms/main_window.h"
#include "tivax/forms/processor_results.h"
#include "tivax/forms/quick_hint.h"
#include "tivax/forms/window_parts.h"
#include "tivax/model/processor.h"
#include "platform/guard.h"
#include "platform/numeric.h"
#include "platform/spin_edit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace tivax {

// The results window reads this window's technology list through this pointer.
TForm5* Form5 = nullptr;

namespace {

constexpr int kClientWidth = 500;
constexpr int kClientHeight = 372;
using parts::MakeHintButton;

// Every edit sits at x 320 and is 120 wide. Float edits show two decimals and integer edits use
// the default.
platform::SpinEdit* MakeSpinEdit(QWidget* parent, platform::SpinEdit::Kind kind, double min, double max,
                                 double increment, double value, int y) {
    auto* edit = new platform::SpinEdit(kind, parent);
    edit->SetRange(min, max);
    edit->SetIncrement(increment);
    if (kind == platform::SpinEdit::Kind::Float) edit->SetDecimals(2);
    edit->SetValue(value);
    edit->setGeometry(320, y, 120, 22);
    return edit;
}

} // namespace

TForm5::TForm5()
    : platform::Form(QStringLiteral("Расчет характеристик процессора"),
                     platform::StayOnTop | platform::NoCloseBox | platform::FixedSize | platform::NoMinimize) {
    // At creation the header strip takes the loading window's pictures.
    const parts::HeaderStrip header = parts::MakeHeaderStrip(this, kClientWidth, QStringLiteral("Ввод исходных данных"));
    Image6 = header.left;
    Image7 = header.middle;
    Image8 = header.right;
    Heading = header.title;

    RadioButton1 = new QRadioButton(QStringLiteral("Схемотехника 1"), this);
    RadioButton1->setGeometry(40, 68, 140, 20);
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("Схемотехника 2"), this);
    RadioButton2->setGeometry(190, 68, 140, 20);
    SpeedButton6 = MakeHintButton(this, 458, 67);

    // One row per input: bullet, two-line label, control, hint button.
    const QStringList captions = {
        QStringLiteral("Тип схемотехники"),
        QStringLiteral("Базовый коэффициент дефектности\nдля технологии (0,1..5) деф/мм2"),
        QStringLiteral("Минимальный литографический размер \n(0,5 - 5) мкм"),
        QStringLiteral("Площадь кристалла БИС\n(0,01..1) см2"),
        QStringLiteral("Степень интеграции устройства \n(50..1000) ЭЛЭ"),
    };
    // Row 0, at y 100, holds the technology combo. Rows 1 to 4, at y 140, 180, 220 and 260, hold
    // the four spin edits.
    constexpr int kFirstRow = 100, kRowStep = 40;
    std::array<QToolButton**, 5> hints = {&SpeedButton1, &SpeedButton2, &SpeedButton3, &SpeedButton4, &SpeedButton5};
    // The bullets get no picture here; it is set further down, only if the loading window exists.
    for (int i = 0; i < 5; ++i) {
        const int y = kFirstRow + i * kRowStep;
        Bullets[i] = new QLabel(this);
        Bullets[i]->setGeometry(14, y + 3, 16, 16);
        Bullets[i]->setScaledContents(true);
        auto* caption = new QLabel(captions[i], this);
        caption->setGeometry(40, y - 6, 275, 34);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        *hints[i] = MakeHintButton(this, 458, y);
    }

    // Editable, with no completer and no insertion, so typed text never adds an item.
    // ComboBox1Change maps the typed text back to a list index.
    ComboBox1 = new QComboBox(this);
    ComboBox1->setEditable(true);
    ComboBox1->setCompleter(nullptr);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems(TechnologyNames());
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setGeometry(320, kFirstRow, 120, 22);

    using Kind = platform::SpinEdit::Kind;
    // The three float edits start at 1; for RxSpinEdit3 that is the top of its 0.01 to 1 range.
    // The integer edit starts at 250.
    RxSpinEdit1 = MakeSpinEdit(this, Kind::Float, 0.1, 5, 0.1, 1, kFirstRow + kRowStep);
    RxSpinEdit2 = MakeSpinEdit(this, Kind::Float, 0.1, 5, 0.1, 1, kFirstRow + 2 * kRowStep);
    RxSpinEdit3 = MakeSpinEdit(this, Kind::Float, 0.01, 1, 0.05, 1, kFirstRow + 3 * kRowStep);
    RxSpinEdit4 = MakeSpinEdit(this, Kind::Integer, 50, 1000, 10, 250, kFirstRow + 4 * kRowStep);

    Button2 = new QPushButton(QStringLiteral("Расчет текущего процессора"), this);
    Button2->setGeometry(40, 304, 250, 26);
    SpeedButton7 = MakeHintButton(this, 296, 306);
    Button1 = new QPushButton(QStringLiteral("Построить графики зависимостей"), this);
    Button1->setGeometry(40, 338, 250, 26);
    SpeedButton8 = MakeHintButton(this, 296, 340);
    Button4 = new QPushButton(QStringLiteral("Задание"), this);
    Button4->setGeometry(330, 304, 150, 26);
    Button3 = new QPushButton(QStringLiteral("Закрыть"), this);
    Button3->setGeometry(330, 338, 150, 26);

    SetClientSize(kClientWidth, kClientHeight);
    CenterOnScreen();

    // At creation, the bullet picture of the loading window.
    if (Form3)
        for (QLabel* bullet : Bullets) bullet->setPixmap(Form3->ImageBlue);

    // Handlers. A radio button takes the focus when clicked, so the spin edits
    // are committed first; the change handlers run while the student types.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) platform::RunHandler(this, [this] { RadioButton1Click(); });
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) platform::RunHandler(this, [this] { RadioButton2Click(); });
    });
    // Only the student's edits and choices run the change handler, not texts set here.
    connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this] { platform::Guarded([this] { ComboBox1Change(); }); });
    connect(ComboBox1, &QComboBox::activated, this, [this] { platform::Guarded([this] { ComboBox1Change(); }); });
    for (auto [edit, handler] : std::initializer_list<std::pair<platform::SpinEdit*, void (TForm5::*)()>>{
             {RxSpinEdit1, &TForm5::RxSpinEdit1Change}, {RxSpinEdit2, &TForm5::RxSpinEdit2Change},
             {RxSpinEdit3, &TForm5::RxSpinEdit3Change}, {RxSpinEdit4, &TForm5::RxSpinEdit4Change}})
        connect(edit, &platform::SpinEdit::Change, this,
                [this, handler] { platform::Guarded([this, handler] { (this->*handler)(); }); });
    platform::OnClick(Button1, [this] { Button1Click(); });
    platform::OnClick(Button2, [this] { Button2Click(); });
    platform::OnClick(Button3, [this] { Button3Click(); });
    platform::OnClick(Button4, [this] { Button4Click(); });
    // Hint 1 belongs to the scheme choice, hints 2 to 6 to the five input rows, 7 to calculation
    // and 8 to the graphs.
    for (auto [button, index] : std::initializer_list<std::pair<QToolButton*, int>>{
             {SpeedButton6, 1}, {SpeedButton1, 2}, {SpeedButton2, 3}, {SpeedButton3, 4},
             {SpeedButton4, 5}, {SpeedButton5, 6}, {SpeedButton7, 7}, {SpeedButton8, 8}})
        platform::OnClick(button, [index] { ShowQuickHint(index); });
}

// Lab 1 is LabStep 0 only; every other step edits Lab2Cpu.
bool TForm5::Lab1Mode() const { return LabStep == 0; }

// Returns a reference into the shared records, so callers write through it. In lab 1, RadioButton2
// being checked picks SchemeRecs[1]; otherwise SchemeRecs[0] is picked.
CpuRec& TForm5::TargetRecord() const {
    if (!Lab1Mode()) return Lab2Cpu;
    return RadioButton2->isChecked() ? SchemeRecs[1] : SchemeRecs[0];
}

void TForm5::LoadRecord(const CpuRec& record) {
    // The copy keeps the values read on entry, even though the change handlers run by SetValue
    // write into the target record, which can be this same object.
    const CpuRec r = record;
    // A technology outside the list shows no name.
    if (r.Technology >= 0 && r.Technology < ComboBox1->count()) ComboBox1->setCurrentIndex(r.Technology);
    ComboBox1->setEditText(ComboBox1->itemText(r.Technology));
    RxSpinEdit1->SetValue(r.DefectCoef);
    RxSpinEdit2->SetValue(r.MinFeature);
    RxSpinEdit3->SetValue(r.DieArea);
    RxSpinEdit4->SetValue(r.DeviceSize);
    // The record holds what the window shows, also where a field already showed
    // the value it was brought to and raised no change (a damaged record's 0 or NaN).
    RxSpinEdit1Change();
    RxSpinEdit2Change();
    RxSpinEdit3Change();
    RxSpinEdit4Change();
}

void TForm5::FormShow() {
    DisableOwner(Form1);
    {
        // Signals are blocked so that checking the button does not run RadioButton1Click through
        // the handler. The explicit call below then runs it exactly once, even when the button was
        // already checked and no toggle would fire.
        const QSignalBlocker quiet(RadioButton1);
        RadioButton1->setChecked(true);
    }
    RadioButton1Click();
    const bool lab1 = Lab1Mode();
    // In lab 2, the scheme choice, the graphs button and their hints are disabled.
    for (QWidget* control : std::initializer_list<QWidget*>{RadioButton1, RadioButton2, Button1, SpeedButton6, SpeedButton8})
        control->setEnabled(lab1);
    // Only step 3 reloads Lab2Cpu. At the other lab-2 steps the controls keep what they last
    // showed.
    if (LabStep == 3) LoadRecord(Lab2Cpu);
}

void TForm5::FormClose() { EnableOwner(Form1); }

void TForm5::RadioButton1Click() {
    if (Lab1Mode()) LoadRecord(SchemeRecs[0]);
}

void TForm5::RadioButton2Click() {
    if (Lab1Mode()) LoadRecord(SchemeRecs[1]);
}

void TForm5::ComboBox1Change() {
    const QString text = ComboBox1->currentText();
    // The first item equal to the text, ignoring case, is chosen. Text matching no item, including
    // a half-typed name, resets the combo and the record to item 0.
    int index = -1;
    for (int i = 0; i < ComboBox1->count() && index < 0; ++i)
        if (ComboBox1->itemText(i).compare(text, Qt::CaseInsensitive) == 0) index = i;
    if (index < 0) {
        index = 0;
        ComboBox1->setCurrentIndex(0);
        ComboBox1->setEditText(ComboBox1->itemText(0));
    }
    TargetRecord().Technology = index;
}

// Each handler writes into whichever record TargetRecord picks at the moment of the change.
void TForm5::RxSpinEdit1Change() { TargetRecord().DefectCoef = RxSpinEdit1->Value(); }
void TForm5::RxSpinEdit2Change() { TargetRecord().MinFeature = RxSpinEdit2->Value(); }
void TForm5::RxSpinEdit3Change() { TargetRecord().DieArea = RxSpinEdit3->Value(); }
void TForm5::RxSpinEdit4Change() { TargetRecord().DeviceSize = RxSpinEdit4->AsInteger(); }

void TForm5::Button2Click() {
    // The target is copied into WorkCpu, computed there, and copied back, so the target keeps the
    // results and Form6 can show WorkCpu.
    WorkModified = true;
    WorkCpu = TargetRecord();
    CalcProcessor();
    TargetRecord() = WorkCpu;
    if (Lab1Mode()) {
        // Lab 1 marks step 0 done. Lab 2 marks step 3 done and clears steps 4 and 5.
        StepDone[0] = 1;
    } else {
        // The memory and computer of lab 2 rest on this processor and must be done again.
        StepDone[3] = 1;
        StepDone[4] = 0;
        StepDone[5] = 0;
    }
    Form6->Show();
}

void TForm5::Button1Click() {
    WorkModified = true;
    // Opening the graphs also counts as finishing step 0.
    StepDone[0] = 1;
    Form7->Show();
}

void TForm5::Button3Click() {
    Close();
    // With AutoGuide set, the guide is reopened through the main window's handler.
    if (AutoGuide) Form1->N12Click();
}

void TForm5::Button4Click() {
    // The task hint is the variant plus 32 in lab 1, or plus 42 otherwise. For example, variant 5
    // in lab 1 shows hint 37.
    const int32_t variant = platform::StrToInt(Student().Get(StudentField::Var));
    ShowQuickHint(platform::WrapAdd(variant, Lab1Mode() ? 32 : 42));
}

} // namespace tivax
