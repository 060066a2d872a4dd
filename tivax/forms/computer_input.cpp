/*
 * Edits the computer step's inputs in PcRec: the cache size and access time, whether the task uses
 * external storage, and its access time, size and known access count. The constructor lays out the
 * fields, then wires each spin edit to a handler that copies one field into PcRec. It also wires
 * the six hint buttons to hints 21 to 26. FormShow loads PcRec into the controls with loading_
 * set, writes the clamped values back, and shows the earlier steps' results. The two check boxes
 * govern which storage controls are enabled. Calculating marks the work modified and opens Form14.
 */
#include "tivax/forms/computer_input.h"

#include "tivax/forms/computer_results.h"
#include "tivax/forms/firm_common.h"
#include "tivax/forms/lab2_common.h"
#include "tivax/forms/main_window.h"
#include "tivax/forms/quick_hint.h"
#include "tivax/model/computer.h"
#include "tivax/model/work_state.h"
#include "platform/fonts.h"
#include "platform/spin_edit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>

#include <limits>

namespace tivax {

TForm13* Form13 = nullptr;

namespace {
constexpr int kWidth = 540;
constexpr int kHeight = 470;
// The largest int32_t, used as the upper bound of the storage time and size fields.
constexpr double kMaxInt = std::numeric_limits<int32_t>::max();
} // namespace

namespace {

// The storage time and size rows follow CheckBox1. Unchecking storage also unchecks CheckBox2 and
// runs its handler, so PcRec.AccessesKnown follows the box. CheckBox2 is usable only with storage,
// and the access count row follows CheckBox2.
void UpdateStorageControlsOf(TForm13* f) {
    const bool storage = f->CheckBox1->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(f->Label10), static_cast<QWidget*>(f->RxSpinEdit3),
                       static_cast<QWidget*>(f->SpeedButton3), static_cast<QWidget*>(f->Label11),
                       static_cast<QWidget*>(f->RxSpinEdit4), static_cast<QWidget*>(f->SpeedButton4)})
        w->setEnabled(storage);
    // CheckBox2Click calls back into this function, but it then finds CheckBox2 unchecked, so the
    // recursion stops after one level. While loading_ is set, that handler returns at once and
    // PcRec.AccessesKnown keeps its stored value.
    if (!storage && f->CheckBox2->isChecked()) {
        f->CheckBox2->setChecked(false);
        f->CheckBox2Click();
    }
    f->CheckBox2->setEnabled(storage);
    // CheckBox2 is read only after the step above may have cleared it, so losing storage also
    // disables the access count row.
    const bool known = f->CheckBox2->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(f->Label12), static_cast<QWidget*>(f->RxSpinEdit5),
                       static_cast<QWidget*>(f->SpeedButton5)})
        w->setEnabled(known);
}

} // namespace

// Acts on the global Form13, which must already be created.
void UpdateStorageControls() { UpdateStorageControlsOf(Form13); }

TForm13::TForm13()
    : LabWindow(QStringLiteral("Расчет характеристик компьютера"), kWidth, kHeight, QStringLiteral("Ввод исходных данных")) {

    const QFont bold = platform::MakeFont(QStringLiteral("MS Sans Serif"), 8, true);
    const int labelX = 48, editX = 400, hintX = 488;
    // Each call makes a 20-pixel-high label at the given place and width.
    auto line = [this](const QString& text, int x, int y, int w) {
        auto* label = new QLabel(text, this);
        label->setGeometry(x, y, w, 20);
        return label;
    };

    // The results of the earlier steps.
    Label3 = line(QStringLiteral("Длительность цикла процессора, нс"), 16, 66, 370);
    Label4 = line(QStringLiteral("0"), editX, 66, 120);
    Label5 = line(QStringLiteral("Длительность цикла обращения к основной памяти, нс"), 16, 88, 370);
    Label7 = line(QStringLiteral("0"), editX, 88, 120);
    Label6 = line(QStringLiteral("Объем основной оперативной памяти, Мбайт"), 16, 110, 370);
    Label8 = line(QStringLiteral("0"), editX, 110, 120);
    // The values from earlier steps are bold, to set them apart from their captions.
    for (QLabel* value : {Label4, Label7, Label8}) value->setFont(bold);

    Image4 = MakeBullet(this, 8, 142);
    Label2 = line(QStringLiteral("Объем кэш памяти процессора, кбайт"), labelX, 146, 340);
    RxSpinEdit1 = MakeIntSpinEdit(this, 0, 8192, 8, 16, editX, 144);
    SpeedButton1 = MakeHintButton(this, hintX, 145);
    Label9 = line(QStringLiteral("Время выборки из кэш-памяти, нс"), labelX, 178, 340);
    RxSpinEdit2 = MakeIntSpinEdit(this, 0, 100, 10, 20, editX, 176);
    SpeedButton2 = MakeHintButton(this, hintX, 177);

    Image5 = MakeBullet(this, 8, 212);
    CheckBox1 = new QCheckBox(QStringLiteral("Использует ли программа ВЗУ?"), this);
    CheckBox1->setGeometry(labelX, 216, 400, 22);
    // A storage time or size below 1 would give a negative duration or no result.
    Label10 = line(QStringLiteral("Длительность цикла обращения к ВЗУ, мс"), labelX + 16, 248, 324);
    RxSpinEdit3 = MakeIntSpinEdit(this, 1, kMaxInt, 5, 15, editX, 246);
    SpeedButton3 = MakeHintButton(this, hintX, 247);
    Label11 = line(QStringLiteral("Объем ВЗУ, Мбайт"), labelX + 16, 280, 324);
    RxSpinEdit4 = MakeIntSpinEdit(this, 1, kMaxInt, 50, 500, editX, 278);
    SpeedButton4 = MakeHintButton(this, hintX, 279);

    Image6 = MakeBullet(this, 8, 314);
    CheckBox2 = new QCheckBox(QStringLiteral("Можно ли указать число обращений к ВЗУ при выполнении задания?"), this);
    CheckBox2->setGeometry(labelX, 318, 480, 22);
    Label12 = line(QStringLiteral("Укажите число обращений к ВЗУ"), labelX + 16, 350, 324);
    // The known number of storage accesses is limited to the range 1 to 50.
    RxSpinEdit5 = MakeIntSpinEdit(this, 1, 50, 1, 1, editX, 348);
    SpeedButton5 = MakeHintButton(this, hintX, 349);

    const InputButtons buttons = MakeInputButtons(this, kWidth, kHeight);
    Button2 = buttons.calculate;
    SpeedButton6 = buttons.calculateHint;
    Button3 = buttons.task;
    Button1 = buttons.close;

    QWidget* const order[] = {Button3,   RxSpinEdit1, RxSpinEdit2, CheckBox1, RxSpinEdit3, RxSpinEdit4,
                              CheckBox2, RxSpinEdit5, Button2,     Button1};
    // Each pass links one widget to the next: ten widgets give nine links, from the task button
    // through to the close button.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    // Each pair holds a spin edit and a pointer to its member handler. The Change signal invokes
    // that handler through this->*handler, inside RunHandler with no owning form.
    for (auto [edit, handler] : {std::pair{RxSpinEdit1, &TForm13::RxSpinEdit1Change},
                                 std::pair{RxSpinEdit2, &TForm13::RxSpinEdit2Change},
                                 std::pair{RxSpinEdit3, &TForm13::RxSpinEdit3Change},
                                 std::pair{RxSpinEdit4, &TForm13::RxSpinEdit4Change},
                                 std::pair{RxSpinEdit5, &TForm13::RxSpinEdit5Change}})
        connect(edit, &platform::SpinEdit::Change, this,
                [this, handler] { platform::RunHandler(nullptr, [this, handler] { (this->*handler)(); }); });
    platform::OnClick(CheckBox1, [this] { CheckBox1Click(); });
    platform::OnClick(CheckBox2, [this] { CheckBox2Click(); });
    platform::OnClick(Button3, [this] { Button3Click(); });
    platform::OnClick(Button2, [this] { Button2Click(); });
    platform::OnClick(Button1, [this] { Button1Click(); });
    QToolButton* const hints[] = {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6};
    // i is captured by value, so each button keeps its own hint; for example, SpeedButton6, at i =
    // 5, shows hint 26.
    for (int i = 0; i < 6; ++i) platform::OnClick(hints[i], [i] { ShowQuickHint(21 + i); });
    // Both boxes start unchecked here, so the storage rows and CheckBox2 start disabled.
    UpdateStorageControlsOf(this);
}

void TForm13::FormShow() {
    DisableOwner(Form1);
    CenterOn(Form1);
    {
        // The stored inputs are shown as they are: no handler writes PcRec
        // while the fields and check boxes are set.
        loading_ = true;
        // The guard clears loading_ on every exit from the block, so the handlers are never left
        // disabled.
        const auto done = qScopeGuard([this] { loading_ = false; });
        RxSpinEdit1->SetValue(PcRec.CacheKB);
        RxSpinEdit2->SetValue(PcRec.CacheNs);
        CheckBox1->setChecked(PcRec.UsesExtStorage);
        RxSpinEdit3->SetValue(PcRec.ExtAccessMs);
        RxSpinEdit4->SetValue(PcRec.ExtSizeMB);
        CheckBox2->setChecked(PcRec.AccessesKnown);
        RxSpinEdit5->SetValue(PcRec.GivenAccesses);
        // This runs with loading_ still set, so any check box handler it reaches returns without
        // writing PcRec.
        UpdateStorageControlsOf(this);
    }
    // A stored value outside a field's range takes the bound the field shows.
    PcRec.CacheKB = RxSpinEdit1->AsInteger();
    PcRec.CacheNs = RxSpinEdit2->AsInteger();
    PcRec.ExtAccessMs = RxSpinEdit3->AsInteger();
    PcRec.ExtSizeMB = RxSpinEdit4->AsInteger();
    PcRec.GivenAccesses = RxSpinEdit5->AsInteger();

    // These three labels are read-only results computed by the earlier steps; this window does not
    // change them.
    Label4->setText(QString::number(ProcessorCycleNs()));
    Label7->setText(QString::number(MemRec.MemCycle));
    Label8->setText(QString::number(MemoryMegabytes()));
}

void TForm13::FormClose() { EnableOwner(Form1); }

void TForm13::Button3Click() { ShowLab2Variant(); }

void TForm13::RxSpinEdit1Change() {
    // Each change handler copies one field into PcRec, except while FormShow is loading the
    // controls.
    if (!loading_) PcRec.CacheKB = RxSpinEdit1->AsInteger();
}
void TForm13::RxSpinEdit2Change() {
    if (!loading_) PcRec.CacheNs = RxSpinEdit2->AsInteger();
}
void TForm13::RxSpinEdit3Change() {
    if (!loading_) PcRec.ExtAccessMs = RxSpinEdit3->AsInteger();
}
void TForm13::RxSpinEdit4Change() {
    if (!loading_) PcRec.ExtSizeMB = RxSpinEdit4->AsInteger();
}
void TForm13::RxSpinEdit5Change() {
    if (!loading_) PcRec.GivenAccesses = RxSpinEdit5->AsInteger();
}

void TForm13::CheckBox1Click() {
    if (loading_) return;
    // The controls are updated first, since this may clear CheckBox2 and its flag before
    // UsesExtStorage is stored.
    UpdateStorageControlsOf(this);
    PcRec.UsesExtStorage = CheckBox1->isChecked();
    // The three storage fields are copied into PcRec again, so PcRec matches what the fields show
    // whichever way the box went.
    RxSpinEdit3Change();
    RxSpinEdit4Change();
    RxSpinEdit5Change();
}

void TForm13::CheckBox2Click() {
    if (loading_) return;
    UpdateStorageControlsOf(this);
    PcRec.AccessesKnown = CheckBox2->isChecked();
    RxSpinEdit5Change();
}

void TForm13::Button2Click() {
    // The work counts as modified as soon as a calculation is asked for, before the results window
    // computes anything.
    WorkModified = true;
    // The results window calculates, and marks the step done once it has.
    Form14->Show();
}

void TForm13::Button1Click() { Close(); }

} // namespace tivax
