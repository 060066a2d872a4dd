/*
 * The lab-2 step menu: a column of four step buttons and a return button. Each step button first
 * checks the done flags of the steps before it. It shows the same refusal if any is 0, and
 * otherwise hides the menu and runs the step's window modally. The processor and memory steps
 * clear their own flag as they open. Their flag then turns 1 again only through their new window,
 * so the steps after them wait for a fresh calculation. Leaving this menu, by button or by close
 * box, makes the main menu visible again.
 */
#include "dorvik/forms/lab2_menu.h"

#include "dorvik/forms/app.h"
#include "dorvik/forms/computer.h"
#include "dorvik/forms/main_menu.h"
#include "dorvik/forms/memory.h"
#include "dorvik/forms/processor.h"
#include "dorvik/forms/task.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/help.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace dorvik {

TForm07* Form07 = nullptr;

namespace {
constexpr int kButtonHeight = 33;
constexpr int kLeastButtonWidth = 320;
constexpr int kCaptionRoom = 40;
// One text for all three refused steps.
const QString kStepRefused = QStringLiteral("Не произведен предыдущий расчет!");

// Hides the menu and runs the step's new window modally.
template <class F>
void OpenStep(TForm07* menu, F*& global) {
    // The step's window brings the menu back when it closes; the memory window does so in its
    // FormClose.
    menu->hide();
    OpenNew(global)->ShowModal();
}
} // namespace

TForm07::TForm07()
    : platform::Form(QStringLiteral("ВЫБЕРИТЕ   РЕЖИМ   РАБОТЫ"), platform::kDialogStyles) {
    setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 9, true));
    SetHelpFile(QStringLiteral("l1.hlp"));

    MainMenu1 = new QMenuBar(this);
    N110 = MainMenu1->addMenu(QStringLiteral("Задание"));
    N21 = N110->addAction(QStringLiteral("Лабораторная работа №2"));
    platform::OnTriggered(N21, [this] { N21Click(); });

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(MainMenu1);
    layout->setContentsMargins(16, 14, 16, 16);
    layout->setSpacing(10);
    // Adds a button under the previous ones and wires it to the member function given, so each
    // button calls its own handler on `this`.
    const auto add = [&](const QString& caption, void (TForm07::*handler)()) {
        auto* button = new QPushButton(caption, this);
        button->setMinimumHeight(kButtonHeight);
        layout->addWidget(button);
        platform::OnClick(button, [this, handler] { (this->*handler)(); });
        return button;
    };
    Button1 = add(QStringLiteral("Оценка характеристик задачи"), &TForm07::Button1Click);
    Button2 = add(QStringLiteral("Расчет характеристик процессора"), &TForm07::Button2Click);
    Button3 = add(QStringLiteral("Расчет характеристик памяти"), &TForm07::Button3Click);
    Button4 = add(QStringLiteral("Расчет характеристик компьютера"), &TForm07::Button4Click);
    layout->addSpacing(6);
    Button5 = add(QStringLiteral("Возврат в главное меню"), &TForm07::Button5Click);
    // All five buttons get one width: the widest caption plus 40 px, but never under 320. For
    // example, a caption 300 px wide makes every button 340 px.
    int widest = kLeastButtonWidth;
    for (QPushButton* button : {Button1, Button2, Button3, Button4, Button5})
        widest = std::max(widest, button->fontMetrics().horizontalAdvance(button->text()) + kCaptionRoom);
    for (QPushButton* button : {Button1, Button2, Button3, Button4, Button5}) button->setMinimumWidth(widest);

    FitToLayout(layout);
}

// The task step is the first choice, so focus starts on it.
void TForm07::FormShow() { Button1->setFocus(); }

void TForm07::Button1Click() { OpenStep(this, Form14); }

void TForm07::Button2Click() {
    if (TaskDone == 0) {
        platform::ShowMessage(kStepRefused);
        return;
    }
    // With FromMainMenu at 0, the processor window returns to this menu rather than the main menu.
    if (Form01) Form01->FromMainMenu = 0;
    // Only a calculation of the window opened now counts for the next steps.
    CpuDone = 0;
    OpenStep(this, Form04);
}

void TForm07::Button3Click() {
    if (CpuDone == 0) {
        platform::ShowMessage(kStepRefused);
        return;
    }
    // Memory's Button1Click sets this back to 1 only as its last step.
    MemoryDone = 0;
    OpenStep(this, Form08);
}

void TForm07::Button4Click() {
    // The computer step needs both the processor and the memory results.
    if (CpuDone == 0 || MemoryDone == 0) {
        platform::ShowMessage(kStepRefused);
        return;
    }
    OpenStep(this, Form10);
}

void TForm07::Button5Click() {
    if (Form01) Form01->MakeVisible();
    Close();
}

void TForm07::FormClose() {
    // The close box takes the same way back to the main menu as the return button.
    if (Form01) Form01->MakeVisible();
}

// Opens the lab-2 topic of the help file set in the constructor.
void TForm07::N21Click() { platform::HelpContext(this, 11); }

} // namespace dorvik
