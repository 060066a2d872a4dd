/*
 * Runs the guide dialog that leads the user to a lab step. It shows a gear picture, a prompt, a
 * column of radio choices, and OK and back-or-cancel buttons. SetGuideStep fills the dialog for
 * step 0 (choose a lab), steps 1..3 (the tasks of labs 1..3) or step 4 (new or saved work), and it
 * preselects a choice from StepDone. Button2Click acts on the checked choice: it either moves to
 * another guide step, or it closes the guide and opens help, a lab step's form or a main-window
 * command. FormCloseQuery refuses to close until CloseGuide sets GuideCanClose.
 */
#include "tivax/forms/guide.h"

#include "tivax/forms/computer_input.h"
#include "tivax/forms/firm_input.h"
#include "tivax/forms/loading.h"
#include "tivax/forms/main_window.h"
#include "tivax/forms/memory_input.h"
#include "tivax/forms/processor_input.h"
#include "tivax/forms/task.h"
#include "tivax/forms/text_window.h"
#include "tivax/model/work_state.h"
#include "platform/default_button.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tivax {

TForm2* Form2 = nullptr;

namespace {

constexpr int kWidth = 457;
constexpr int kHeight = 225;
constexpr int kStripWidth = 97;

// Lab steps, as in StepDone.
enum LabStepIndex { StepLab1Cpu = 0, StepLab1Game, StepLab2Task, StepLab2Cpu, StepLab2Memory, StepLab2Computer, StepLab3Firm };

bool Done(int step) { return StepDone[step] != 0; }

// Picks the choice a guide step opens on from the work done so far. In lab 1 it is the game once
// the processor step is done and the game is not. In lab 2 it is the item after the latest done
// step in the chain task, processor, memory, computer, where memory done or computer done both
// give computer. Step 4 opens on new work, and steps 0 and 3 open on item 1.
int DefaultChoice(int guideStep) {
    switch (guideStep) {
    case 1: return Done(StepLab1Cpu) && !Done(StepLab1Game) ? 2 : 1;
    case 2:
        if (Done(StepLab2Computer) || Done(StepLab2Memory)) return 4;
        if (Done(StepLab2Cpu)) return 3;
        if (Done(StepLab2Task)) return 2;
        return 1;
    case 4: return 0;
    default: return 1;
    }
}

// The picture on the left: a dark strip with gear wheels down it.
QPixmap GearStrip() {
    // The wheel pictures come from Form3; without Form3 the strip is only the gradient and the
    // gold edge line at its right.
    QPixmap strip(kStripWidth, kHeight);
    QPainter p(&strip);
    QLinearGradient fill(0, 0, kStripWidth, 0);
    fill.setColorAt(0.0, QColor(0x10, 0x26, 0x4d));
    fill.setColorAt(1.0, QColor(0x2a, 0x52, 0x94));
    p.fillRect(strip.rect(), fill);
    if (Form3) {
        const QPixmap* wheels[] = {&Form3->ImageBlue, &Form3->ImageGreen, &Form3->ImageBlue2,
                                   &Form3->ImageBlue3, &Form3->ImageGreen};
        const QPoint at[] = {{14, 14}, {44, 44}, {18, 84}, {48, 124}, {20, 170}};
        for (int k = 0; k < 5; ++k) p.drawPixmap(at[k], *wheels[k]);
    }
    p.fillRect(QRect(kStripWidth - 2, 0, 2, kHeight), QColor(0xc8, 0xa0, 0x3c));
    return strip;
}

} // namespace

// An item of -1 means preselect DefaultChoice; any other item is checked instead, and an item with
// no button leaves every choice unchecked through SetItemIndex. For an unknown step only
// GuideStep, the checked item and the OK text change, and the old prompt and choices stay.
void SetGuideStep(int step, int item) {
    TForm2* g = Form2;
    g->GuideStep = step;
    const QString chooseTask = QStringLiteral("Выберите задание:");
    const QString cancel = QStringLiteral("Отмена");
    const QString back = QStringLiteral("< Назад");
    bool known = true;
    switch (step) {
    case 0:
        g->Label1->setText(QStringLiteral("Выберите номер лабораторной работы:"));
        g->SetItems({QStringLiteral("Справка: Методические указания по курсу ЦЖ"),
                     QStringLiteral("Лабораторная работа N1"), QStringLiteral("Лабораторная работа N2"),
                     QStringLiteral("Лабораторная работа N3")});
        g->Button1->setText(cancel);
        break;
    case 1:
        g->Label1->setText(chooseTask);
        g->SetItems({QStringLiteral("Задание на лабораторную работу 1"),
                     QStringLiteral("Расчет характеристик процессора"), QStringLiteral("Деловая игра")});
        g->Button1->setText(back);
        break;
    case 2:
        g->Label1->setText(chooseTask);
        g->SetItems({QStringLiteral("Задание на лабораторную работу 2"),
                     QStringLiteral("Оценка характеристик задачи"), QStringLiteral("Расчет характеристик процессора"),
                     QStringLiteral("Расчет характеристик памяти"), QStringLiteral("Расчет характеристик компьютера")});
        g->Button1->setText(back);
        break;
    case 3:
        g->Label1->setText(chooseTask);
        g->SetItems({QStringLiteral("Задание на лабораторную работу 3"),
                     QStringLiteral("Моделирование деятельности компьютерной фирмы")});
        g->Button1->setText(back);
        break;
    case 4:
        g->Label1->setText(QStringLiteral("Выберите действие:"));
        g->SetItems({QStringLiteral("Начать новую работу"), QStringLiteral("Открыть сохраненную работу")});
        g->Button1->setText(cancel);
        break;
    default:
        known = false;
        break;
    }
    if (known) {
        // At the start nothing can be cancelled: a new work or a saved one is chosen.
        g->Button1->setEnabled(step != 4);
        if (item == -1) g->SetItemIndex(DefaultChoice(step));
    }
    if (item != -1) g->SetItemIndex(item);
    g->Button2->setText(QStringLiteral("OK"));
}

// LabStep is recorded before any check, so a refused step still leaves it set. Each lab-2 step
// after the task needs the step before it done. When it is not done, a message is shown and the
// guide reopens at step 2 with the missing step preselected; choices 1..3 are task, processor and
// memory.
void OpenLabStep(int step) {
    LabStep = step;
    // A lab-2 step whose predecessor is not done: say so and offer the predecessor.
    auto refuse = [](const QString& message, int choice) {
        platform::ShowMessage(message);
        Form2->Show();
        SetGuideStep(2, choice);
    };
    switch (step) {
    case StepLab1Cpu: Form5->Show(); break;
    case StepLab1Game: break;  // listed, but not part of this program
    case StepLab2Task: Form10->Show(); break;
    case StepLab2Cpu:
        if (Done(StepLab2Task)) Form5->Show();
        else refuse(QStringLiteral("Сначала выполните оценку характеристик задачи."), 1);
        break;
    case StepLab2Memory:
        if (Done(StepLab2Cpu)) Form11->Show();
        else refuse(QStringLiteral("Сначала выполните расчет характеристик процессора."), 2);
        break;
    case StepLab2Computer:
        if (Done(StepLab2Memory)) Form13->Show();
        else refuse(QStringLiteral("Сначала выполните расчет характеристик памяти."), 3);
        break;
    case StepLab3Firm: Form16->Show(); break;
    default: break;
    }
}

TForm2::TForm2()
    : platform::Form(QStringLiteral("Путеводитель"),
                     platform::FixedSize | platform::NoCloseBox | platform::StayOnTop | platform::NoMinimize) {
    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, kStripWidth, kHeight);
    Image1->setPixmap(GearStrip());

    const int left = kStripWidth + 12;
    Label1 = new QLabel(this);
    Label1->setGeometry(left, 10, kWidth - left - 10, 18);
    Label1->setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8, true));

    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setGeometry(left, 32, kWidth - left - 10, 126);
    auto* layout = new QVBoxLayout(RadioGroup1);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setSpacing(2);
    choices_ = new QButtonGroup(this);
    choices_->setExclusive(true);

    CheckBox1 = new QCheckBox(QStringLiteral("Загружать путеводитель автоматически"), this);
    CheckBox1->setGeometry(left, 164, kWidth - left - 10, 20);

    Button1 = new QPushButton(QStringLiteral("Отмена"), this);
    Button1->setGeometry(kWidth - 172, 192, 75, 25);
    Button2 = new QPushButton(QStringLiteral("OK"), this);
    Button2->setGeometry(kWidth - 87, 192, 75, 25);
    platform::PressOnEnter(this, Button2);
    platform::OnClick(Button1, [this] { Button1Click(); });
    platform::OnClick(Button2, [this] { Button2Click(); });

    SetClientSize(kWidth, kHeight);
}

void TForm2::SetItems(const QStringList& items) {
    QLayout* layout = RadioGroup1->layout();
    // Old choices are deleted with their layout items, including the stretch, which has no widget.
    // The new buttons then get ids 0..n-1 in list order, which are the ids that ItemIndex and
    // SetItemIndex use.
    while (QLayoutItem* old = layout->takeAt(0)) {
        delete old->widget();  // leaves the button group by itself
        delete old;
    }
    auto* column = static_cast<QVBoxLayout*>(layout);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], RadioGroup1);
        column->addWidget(b);
        choices_->addButton(b, i);
        b->show();  // children made after the window was shown stay hidden otherwise
    }
    // The stretch keeps the choices packed at the top of the box.
    column->addStretch();
}

int TForm2::ItemIndex() const { return choices_->checkedId(); }

// An index with no button, such as -1, leaves no choice checked, and ItemIndex then returns -1.
void TForm2::SetItemIndex(int index) {
    if (QAbstractButton* b = choices_->button(index)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group cannot uncheck its last button directly.
    choices_->setExclusive(false);
    for (QAbstractButton* b : choices_->buttons()) b->setChecked(false);
    choices_->setExclusive(true);
}

QStringList TForm2::Items() const {
    QStringList items;
    for (QAbstractButton* b : choices_->buttons()) items << b->text();
    return items;
}

// GuideCanClose is reset at every show, so each showing needs its own CloseGuide to end it.
void TForm2::FormShow() {
    DisableOwner(Form1);
    CenterOn(Form1);
    GuideCanClose = false;
    CheckBox1->setChecked(AutoGuide);
}

bool TForm2::FormCloseQuery() { return GuideCanClose; }

// The checkbox's state goes into AutoGuide only when the guide closes.
void TForm2::FormClose() {
    AutoGuide = CheckBox1->isChecked();
    EnableOwner(Form1);
}

void TForm2::CloseGuide() {
    GuideCanClose = true;
    Close();
}

// Back from a lab's task list returns to step 0; on steps 0 and 4 the button cancels and closes
// the guide.
void TForm2::Button1Click() {
    if (GuideStep >= 1 && GuideStep <= 3) {
        SetGuideStep(0, -1);
        return;
    }
    if (GuideStep == 0 || GuideStep == 4) CloseGuide();
}

// Choices map to lab steps by offset. In step 1, choices 1 and 2 open steps 0 and 1 (processor,
// game). In step 2, choices 1..4 open steps 2..5 (task to computer). Item 0 of steps 0..3 opens
// the matching help text. With no choice checked (c = -1) nothing happens. The guide is closed
// before the next window opens.
void TForm2::Button2Click() {
    const int c = ItemIndex();
    switch (GuideStep) {
    case 0:
        if (c == 0) {
            CloseGuide();
            ShowHelpText(0);
        } else if (c >= 1 && c <= 3) {
            SetGuideStep(c, -1);
        }
        break;
    case 1:
        if (c == 0) {
            CloseGuide();
            ShowHelpText(1);
        } else if (c == 1 || c == 2) {
            CloseGuide();
            OpenLabStep(c - 1);
        }
        break;
    case 2:
        if (c == 0) {
            CloseGuide();
            ShowHelpText(2);
        } else if (c >= 1 && c <= 4) {
            CloseGuide();
            OpenLabStep(c + 1);
        }
        break;
    case 3:
        if (c == 0) {
            CloseGuide();
            ShowHelpText(3);
        } else if (c == 1) {
            CloseGuide();
            OpenLabStep(StepLab3Firm);
        }
        break;
    case 4:
        if (c == 0) {
            CloseGuide();
            Form1->N6Click();
        } else if (c == 1) {
            CloseGuide();
            Form1->N7Click();
        }
        break;
    default: break;
    }
}

} // namespace tivax
