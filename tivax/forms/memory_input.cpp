/*
 * Builds the memory input window, where three spin edits and a chip-kind radio group write
 * straight into MemRec whenever the student changes them. On show it disables the main window,
 * loads MemRec into the controls and runs every change handler once, so MemRec matches what is
 * displayed. "Расчитать" marks the work modified and shows Form12, which computes from MemRec.
 * "Закрыть" closes the window, which re-enables the main window, and then returns to the guide.
 */
#include "tivax/forms/memory_input.h"

#include "tivax/forms/lab2_common.h"
#include "tivax/forms/main_window.h"
#include "tivax/forms/memory_results.h"
#include "tivax/forms/quick_hint.h"
#include "tivax/model/memory.h"
#include "tivax/model/work_state.h"
#include "platform/fonts.h"
#include "platform/spin_edit.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace tivax {

// Starts null; the results window disables and re-enables the window behind this pointer as its
// owner.
TForm11* Form11 = nullptr;

namespace {
constexpr int kWidth = 480;
constexpr int kHeight = 340;
} // namespace

TForm11::TForm11()
    : LabWindow(QStringLiteral("Расчет характеристик памяти"), kWidth, kHeight, QStringLiteral("Ввод исходных данных")) {

    // Every input row uses these three columns: caption, control and hint button. The rows sit 36
    // pixels apart, starting at y 70.
    const int labelX = 48, editX = 352, hintX = 440;
    Image4 = MakeBullet(this, 8, 66);
    Label2 = new QLabel(QStringLiteral("Объем ЗУ в словах, Мслов (8, 16 ...)"), this);
    Label2->setGeometry(labelX, 70, 290, 24);
    RxSpinEdit1 = MakeIntSpinEdit(this, 8, 10000, 8, 8, editX, 70);
    SpeedButton1 = MakeHintButton(this, hintX, 71);

    Image5 = MakeBullet(this, 8, 102);
    Label3 = new QLabel(QStringLiteral("Размер слова ЗУ в битах (16, 32 ... 80)"), this);
    Label3->setGeometry(labelX, 106, 290, 24);
    RxSpinEdit2 = MakeIntSpinEdit(this, 16, 80, 16, 32, editX, 106);
    SpeedButton2 = MakeHintButton(this, hintX, 107);

    Image6 = MakeBullet(this, 8, 138);
    Label4 = new QLabel(QStringLiteral("Время выборки, нс"), this);
    Label4->setGeometry(labelX, 142, 290, 24);
    RxSpinEdit3 = MakeIntSpinEdit(this, 5, 500, 10, 70, editX, 142);
    SpeedButton3 = MakeHintButton(this, hintX, 143);

    // The width is editX + 80 - labelX = 352 + 80 - 48 = 384, so the group runs from x 48 to 432
    // and stops just left of the hint column at 440.
    RadioGroup1 = MakeRadioGroup(this, QStringLiteral("БИС ЗУ для построения накопителя"),
                                 {QStringLiteral("1 Мбит"), QStringLiteral("4 Мбит"), QStringLiteral("16 Мбит"),
                                  QStringLiteral("64 Мбит")},
                                 labelX, 180, editX + 80 - labelX, 108);
    SpeedButton4 = MakeHintButton(this, hintX, 186);

    const InputButtons buttons = MakeInputButtons(this, kWidth, kHeight);
    Button2 = buttons.calculate;
    SpeedButton5 = buttons.calculateHint;
    Button3 = buttons.task;
    Button1 = buttons.close;

    // Tab order runs from the task button through the three spin edits to the first chip-kind
    // button.
    setTabOrder(Button3, RxSpinEdit1);
    setTabOrder(RxSpinEdit1, RxSpinEdit2);
    setTabOrder(RxSpinEdit2, RxSpinEdit3);
    setTabOrder(RxSpinEdit3, RadioGroup1.items->buttons().first());

    // Each spin edit's Change signal runs its handler through RunHandler with a null owner; each
    // handler only copies that control's value into MemRec.
    for (auto [edit, handler] : {std::pair{RxSpinEdit1, &TForm11::RxSpinEdit1Change},
                                 std::pair{RxSpinEdit2, &TForm11::RxSpinEdit2Change},
                                 std::pair{RxSpinEdit3, &TForm11::RxSpinEdit3Change}})
        connect(edit, &platform::SpinEdit::Change, this,
                [this, handler] { platform::RunHandler(nullptr, [this, handler] { (this->*handler)(); }); });
    // idToggled fires for the button being unchecked as well as the one being checked; reacting
    // only to the checked one runs the handler once per choice.
    connect(RadioGroup1.items, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) platform::RunHandler(this, [this] { RadioGroup1Click(); });
    });
    platform::OnClick(Button3, [this] { Button3Click(); });
    platform::OnClick(Button2, [this] { Button2Click(); });
    platform::OnClick(Button1, [this] { Button1Click(); });
    platform::OnClick(SpeedButton1, [] { ShowQuickHint(15); });
    platform::OnClick(SpeedButton2, [] { ShowQuickHint(16); });
    platform::OnClick(SpeedButton3, [] { ShowQuickHint(17); });
    platform::OnClick(SpeedButton4, [] { ShowQuickHint(18); });
    platform::OnClick(SpeedButton5, [] { ShowQuickHint(19); });
}

void TForm11::FormShow() {
    // The main window stays disabled until FormClose re-enables it.
    DisableOwner(Form1);
    RxSpinEdit1->SetValue(MemRec.MemWords);
    RxSpinEdit2->SetValue(MemRec.WordBits);
    RxSpinEdit3->SetValue(MemRec.AccessNs);
    // The clamp stops an out-of-range stored kind from selecting nothing: a stored 9 selects
    // kChipKinds - 1 and -2 selects 0. RadioGroup1Click below then writes the clamped index back
    // into MemRec.
    RadioGroup1.SetItemIndex(std::clamp(MemRec.ChipKind, 0, kChipKinds - 1));
    // MemRec holds what the window shows, also where a field already showed
    // the value it was brought to and raised no change.
    RxSpinEdit1Change();
    RxSpinEdit2Change();
    RxSpinEdit3Change();
    RadioGroup1Click();
}

void TForm11::FormClose() { EnableOwner(Form1); }

void TForm11::Button3Click() { ShowLab2Variant(); }

// These handlers take the control's current value as it stands; the spin edit's range is the only
// limit applied.
void TForm11::RxSpinEdit1Change() { MemRec.MemWords = RxSpinEdit1->AsInteger(); }
void TForm11::RxSpinEdit2Change() { MemRec.WordBits = RxSpinEdit2->AsInteger(); }
void TForm11::RxSpinEdit3Change() { MemRec.AccessNs = RxSpinEdit3->AsInteger(); }
void TForm11::RadioGroup1Click() { MemRec.ChipKind = RadioGroup1.ItemIndex(); }

void TForm11::Button2Click() {
    // The work counts as modified on every calculation, even if nothing changed.
    WorkModified = true;
    // The results window calculates, and marks the step done once it has.
    Form12->Show();
}

// The window is closed before the guide is brought back.
void TForm11::Button1Click() {
    Close();
    ReturnToGuide();
}

} // namespace tivax
