/*
 * The program's main window: four buttons that open the labs and an exit button, with a menu of
 * the labs' help topics and an about box. Each lab button opens its window through OpenNew, hides
 * this window and runs the lab window modally. The lab windows make this window visible again when
 * they close. Only the processor lab is marked through FromMainMenu, because the same window also
 * serves as the processor step of the lab-2 menu. Closing this window ends the program.
 */
#include "dorvik/forms/main_menu.h"

#include "dorvik/forms/about.h"
#include "dorvik/forms/app.h"
#include "dorvik/forms/firm.h"
#include "dorvik/forms/game_environment.h"
#include "dorvik/forms/lab2_menu.h"
#include "dorvik/forms/processor.h"
#include "platform/fonts.h"
#include "platform/help.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace dorvik {

TForm01* Form01 = nullptr;

namespace {
constexpr int kButtonHeight = 33;
constexpr int kLeastButtonWidth = 380;
constexpr int kCaptionRoom = 40;  // the button's frame and some air on both sides
} // namespace

TForm01::TForm01()
    : platform::Form(QStringLiteral("ЛАБОРАТОРНЫЙ  КОМПЛЕКС  ПО  КУРСУ  ЦЖ"),
                     platform::FixedSize | platform::NoMaximize) {
    setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 9, true));
    SetHelpFile(QStringLiteral("l1.hlp"));

    MainMenu1 = new QMenuBar(this);
    N1 = MainMenu1->addMenu(QStringLiteral("Задание"));
    N11 = N1->addAction(QStringLiteral("Лабораторная работа №1"));
    N21 = N1->addAction(QStringLiteral("Лабораторная работа №2"));
    N31 = N1->addAction(QStringLiteral("Лабораторная работа №3"));
    N2 = MainMenu1->addAction(QStringLiteral("Об авторах"));
    platform::OnTriggered(N11, [this] { N11Click(); });
    platform::OnTriggered(N21, [this] { N21Click(); });
    platform::OnTriggered(N31, [this] { N31Click(); });
    platform::OnTriggered(N2, [this] { N2Click(); });

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(MainMenu1);
    layout->setContentsMargins(16, 14, 16, 16);
    layout->setSpacing(10);
    // Each button gets the 33 px height and the 380 px least width, then joins the column. Its
    // click calls the handler given as a member pointer.
    const auto add = [&](const QString& caption, void (TForm01::*handler)()) {
        auto* button = new QPushButton(caption, this);
        button->setMinimumHeight(kButtonHeight);
        button->setMinimumWidth(kLeastButtonWidth);
        layout->addWidget(button);
        platform::OnClick(button, [this, handler] { (this->*handler)(); });
        return button;
    };
    Button2 = add(QStringLiteral("Расчет характеристик процессора (МП)"), &TForm01::Button2Click);
    Button3 = add(QStringLiteral("Расчет характеристик компьютера"), &TForm01::Button3Click);
    Button4 = add(QStringLiteral("Деловая игра: маркетинговые решения в производстве МП"), &TForm01::Button4Click);
    Button6 = add(QStringLiteral("Моделирование деятельности компьтерной фирмы"), &TForm01::Button6Click);
    layout->addSpacing(6);
    ExitProg = add(QStringLiteral("ВЫХОД"), &TForm01::ExitProgClick);
    // After all captions exist, every button is widened to the widest caption plus 40 px, so the
    // column stays even.
    int widest = kLeastButtonWidth;
    for (QPushButton* button : {Button2, Button3, Button4, Button6, ExitProg})
        widest = std::max(widest, button->fontMetrics().horizontalAdvance(button->text()) + kCaptionRoom);
    for (QPushButton* button : {Button2, Button3, Button4, Button6, ExitProg}) button->setMinimumWidth(widest);
    // The tab order follows the buttons from top to bottom, ending at the exit button.
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Button4);
    setTabOrder(Button4, Button6);
    setTabOrder(Button6, ExitProg);

    FitToLayout(layout);
}

void TForm01::Button2Click() {
    OpenNew(Form04);
    // The processor window reads this flag when it closes, to choose which menu to show. The lab-2
    // menu sets it back to 0 before it opens the same window.
    FromMainMenu = 1;
    hide();
    Form04->ShowModal();
}

// The lab-2 step menu; from it, the processor, memory and computer windows open in turn.
void TForm01::Button3Click() {
    OpenNew(Form07);
    hide();
    Form07->ShowModal();
}

void TForm01::Button4Click() {
    OpenNew(Form20);
    hide();
    Form20->ShowModal();
}

void TForm01::Button6Click() {
    OpenNew(Form12);
    hide();
    Form12->ShowModal();
}

void TForm01::ExitProgClick() { Close(); }

void TForm01::N11Click() { platform::HelpContext(this, 10); }
void TForm01::N21Click() { platform::HelpContext(this, 11); }
void TForm01::N31Click() { platform::HelpContext(this, 12); }

// The about box runs modally over the main menu, which stays shown.
void TForm01::N2Click() {
    OpenNew(Form011);
    Form011->ShowModal();
}

// The main window's close ends the program. exit(), not quit(): quit() would
// first ask every window to close, and windows with a close query refuse.
void TForm01::FormClose() { QCoreApplication::exit(0); }

} // namespace dorvik
