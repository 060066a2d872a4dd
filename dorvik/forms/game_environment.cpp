/*
 * Builds the business game's environment window: three framed rows, each with a caption and a
 * decimal field that refuses being left empty, with defaults for all three. "Деловая игра"
 * converts the texts into the GameEnvironment fields that the game reads through Form20. It then
 * hides this window and runs the quarterly report window maximised and modal. Returning to the
 * main menu, by button or close box, shows Form01 again.
 */
#include "dorvik/forms/game_environment.h"

#include "dorvik/forms/app.h"
#include "dorvik/forms/fields.h"
#include "dorvik/forms/game_look.h"
#include "dorvik/forms/main_menu.h"
#include "dorvik/forms/quarterly_report.h"
#include "platform/button_row.h"
#include "platform/checked_edit.h"
#include "platform/fonts.h"
#include "platform/numeric.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QGuiApplication>
#include <QVBoxLayout>

namespace dorvik {

TForm20* Form20 = nullptr;

namespace {
constexpr int kWidth = 640;
constexpr int kEditWidth = 110;
} // namespace

TForm20::TForm20()
    : platform::Form(QStringLiteral("ХАРАКТЕРИСТИКИ  ЭКОНОМИЧЕСКОЙ  СРЕДЫ"), platform::kDialogStyles) {
    setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 10));
    // The backdrop picture lies under the controls and follows the window's size.
    SetBackdrop(this, QStringLiteral(":/dorvik/game_environment.png"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 18);
    layout->setSpacing(12);
    Label4 = GameLabel(QStringLiteral("ПАРАМЕТРЫ,  ОПИСЫВАЮЩИЕ  ЭКОНОМИЧЕСКУЮ СРЕДУ"), this, true);
    Label4->setAlignment(Qt::AlignCenter);
    layout->addWidget(Label4);

    // Each row gets its own sunken frame. The caption takes the spare width and wraps, while the
    // edit keeps a fixed width.
    const auto row = [&](const QString& caption, QLabel*& label, platform::CheckedEdit*& edit) {
        QFrame* frame = GameFrame(this);
        auto* rowLayout = new QHBoxLayout(frame);
        rowLayout->setContentsMargins(10, 8, 10, 8);
        rowLayout->setSpacing(12);
        label = GameLabel(caption, frame, false, true);
        edit = new platform::CheckedEdit(platform::CheckedEdit::kNoMaximum, frame);
        edit->setFixedWidth(kEditWidth);
        // All three fields take the decimal filter, so the whole-number defaults below can also be
        // given fractions.
        WireField(edit, DecimalFilter, [](platform::CheckedEdit& e) { CheckEmpty(e); });
        rowLayout->addWidget(label, 1);
        rowLayout->addWidget(edit, 0, Qt::AlignVCenter);
        layout->addWidget(frame);
    };
    row(QStringLiteral("Суммарная   доля   отчислений   с   прибыли предприятия   (налоги,  и  т.д.)  --  0.1,  0.2,  ...:"),
        Label1, Edit1);
    row(QStringLiteral("Процент  по  кредиту  в  квартал  --  10,  20, ...:"), Label2, Edit2);
    row(QStringLiteral("Капитальные    вложения    в    развертывание серийного производства нового МП, тыс. дол.:"),
        Label3, Edit3);
    // Edit1's default is set in FormCreate, since it depends on the locale.
    Edit2->setText(QStringLiteral("10"));
    Edit3->setText(QStringLiteral("4000"));

    Button1 = new QPushButton(QStringLiteral("Деловая игра"), this);
    Button2 = new QPushButton(QStringLiteral("Возврат в главное меню"), this);
    layout->addSpacing(4);
    layout->addLayout(platform::ButtonRow({Button1, Button2}, GameButtonRow(30)));
    platform::OnClick(Button1, [this] { Button1Click(); });
    platform::OnClick(Button2, [this] { Button2Click(); });
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, Button1);
    setTabOrder(Button1, Button2);

    // Called only after every row exists, since it writes into Edit1.
    FormCreate();
    FitToLayout(layout, {.width = kWidth});
}

// Built with the locale's separator, the one DecimalFilter lets in, so under a comma locale the
// default reads "0,1".
void TForm20::FormCreate() { Edit1->setText(QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("1")); }

void TForm20::FormShow() { Edit1->setFocus(); }

void TForm20::Button1Click() {
    // The three texts are converted only when a game starts, so edits made after a game take
    // effect on the next one.
    TaxShare = platform::StrToFloat(Edit1->text());
    CreditRate = platform::StrToFloat(Edit2->text());
    NewMpInvest = platform::StrToFloat(Edit3->text());
    Edit1->setFocus();
    // Hidden, it stays the window the main menu's modal run waits for.
    hide();
    OpenNew(Form21);
    // A window manager may refuse to maximise a window without a maximise box:
    // the report takes the screen's working area itself as well.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) Form21->setGeometry(screen->availableGeometry());
    Form21->setWindowState(Qt::WindowMaximized);
    Form21->ShowModal();
}

void TForm20::Button2Click() {
    if (Form01) Form01->MakeVisible();
    Close();
}

void TForm20::FormClose() {
    if (Form01) Form01->MakeVisible();
    // Asked while closing: the window's own close is already under way.
    Close();
}

} // namespace dorvik
