/*
 * Runs the task estimate window, which edits TaskRec: the number of inputs, the complexity formula
 * text and the data-structure class. Each field's change handler writes straight into TaskRec, so
 * TaskRec follows whatever the window shows. FormShow loads TaskRec into the fields and then calls
 * all three handlers. The calculate button runs CalcTask on TaskRec, marks the lab step done and
 * reports TaskRec.TaskCycles. The "?" buttons open quick hints 11 to 14, and Close returns to the
 * guide.
 */
#include "tivax/forms/task.h"

#include "tivax/forms/lab2_common.h"
#include "tivax/forms/main_window.h"
#include "tivax/forms/quick_hint.h"
#include "tivax/model/task.h"
#include "tivax/model/work_state.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/spin_edit.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace tivax {

TForm10* Form10 = nullptr;

namespace {
constexpr int kWidth = 520;
constexpr int kHeight = 340;
} // namespace

TForm10::TForm10()
    : LabWindow(QStringLiteral("Оценка характеристик задачи"), kWidth, kHeight, QStringLiteral("Ввод исходных данных")) {

    // The formula edit and the radio group reach to editX + 80 = 472, just left of the hint column
    // at 480.
    const int editX = 392, hintX = 480;
    Image4 = MakeBullet(this, 8, 68);
    Label2 = new QLabel(QStringLiteral("Число независимых входных N для \nпрограммного обеспечения"), this);
    Label2->setGeometry(48, 68, 330, 32);
    RxSpinEdit1 = MakeIntSpinEdit(this, 0, 10000, 1, 40, editX, 72);
    SpeedButton1 = MakeHintButton(this, hintX, 73);

    Image5 = MakeBullet(this, 8, 112);
    Label3 = new QLabel(QStringLiteral("Сложность алгоритма обработки данных объема N\nПример: 10*n**5; 2*n; n**2"), this);
    Label3->setGeometry(48, 112, 330, 32);
    Edit1 = new QLineEdit(QStringLiteral("10*n"), this);
    Edit1->setGeometry(48, 148, editX + 80 - 48, 24);
    SpeedButton2 = MakeHintButton(this, hintX, 149);

    RadioGroup1 = MakeRadioGroup(this, QStringLiteral("Сложность структуры данных"),
                                 {QStringLiteral("Низкая сложность - используются обычные переменные"),
                                  QStringLiteral("Средняя сложность - структура подобная реляционной базе данных"),
                                  QStringLiteral("Высокая сложность - иерархическая структура базы данных")},
                                 8, 184, editX + 80 - 8, 90);
    SpeedButton3 = MakeHintButton(this, hintX, 190);

    // The shared bottom row of buttons: calculate with its hint, task, and close.
    const InputButtons buttons = MakeInputButtons(this, kWidth, kHeight);
    Button2 = buttons.calculate;
    SpeedButton4 = buttons.calculateHint;
    Button3 = buttons.task;
    Button1 = buttons.close;

    // Tab order runs from "Задание" through the three inputs to the first radio button.
    setTabOrder(Button3, RxSpinEdit1);
    setTabOrder(RxSpinEdit1, Edit1);
    setTabOrder(Edit1, RadioGroup1.items->buttons().first());

    connect(RxSpinEdit1, &platform::SpinEdit::Change, this,
            [this] { platform::RunHandler(nullptr, [this] { RxSpinEdit1Change(); }); });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { platform::RunHandler(nullptr, [this] { Edit1Change(); }); });
    // idToggled fires for the button being unchecked and also for the one being checked. Acting
    // only on checked == true stores the new index once.
    connect(RadioGroup1.items, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) platform::RunHandler(this, [this] { RadioGroup1Click(); });
    });
    platform::OnClick(Button3, [this] { Button3Click(); });
    platform::OnClick(Button2, [this] { Button2Click(); });
    platform::OnClick(Button1, [this] { Button1Click(); });
    platform::OnClick(SpeedButton1, [] { ShowQuickHint(11); });
    platform::OnClick(SpeedButton2, [] { ShowQuickHint(12); });
    platform::OnClick(SpeedButton3, [] { ShowQuickHint(13); });
    platform::OnClick(SpeedButton4, [] { ShowQuickHint(14); });
}

void TForm10::FormShow() {
    DisableOwner(Form1);
    RxSpinEdit1->SetValue(TaskRec.InputCount);
    Edit1->setText(TaskRec.ComplexityText);
    // The value is clamped to the three items. A stored 7 shows item 2, and RadioGroup1Click below
    // then writes 2 back into TaskRec.
    RadioGroup1.SetItemIndex(std::clamp(TaskRec.StructClass, 0, 2));
    // TaskRec holds what the window shows, also where a field already showed
    // the value it was brought to and raised no change.
    RxSpinEdit1Change();
    Edit1Change();
    RadioGroup1Click();
}

void TForm10::FormClose() { EnableOwner(Form1); }

void TForm10::Button3Click() { ShowLab2Variant(); }

void TForm10::RxSpinEdit1Change() { TaskRec.InputCount = RxSpinEdit1->AsInteger(); }

// At most 255 characters reach TaskRec, even when the edit holds more.
void TForm10::Edit1Change() { TaskRec.ComplexityText = Edit1->text().left(255); }

void TForm10::RadioGroup1Click() { TaskRec.StructClass = RadioGroup1.ItemIndex(); }

void TForm10::Button2Click() {
    // The work counts as modified even if the calculation is then not completed.
    WorkModified = true;
    CalcTask();
    // Only a completed calculation makes the step done.
    MarkLabStepDone();
    platform::ShowMessage(QStringLiteral("Длительность выполнения программы ") + QString::number(TaskRec.TaskCycles) +
                          QStringLiteral(" циклов выполнения команд программы."));
}

void TForm10::Button1Click() {
    // The window is closed before control goes back to the guide.
    Close();
    ReturnToGuide();
}

} // namespace tivax
