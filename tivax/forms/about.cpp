#include "tivax/forms/about.h"

#include "tivax/forms/loading.h"
#include "tivax/forms/main_window.h"
#include "tivax/forms/window_parts.h"
#include "platform/clock.h"
#include "platform/fonts.h"
#include "platform/pictures.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tivax {

TForm4* Form4 = nullptr;

namespace {
// Months counted as year * 12 + month: the last two credit lines are shown up to
// June and up to December 2003.
constexpr int kLastLineUntil = 24043;
constexpr int kThirdLineUntil = 24049;

QLabel* MakeCredit(QWidget* parent, const QString& text, int y, bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(20, y, 220, 16);
    label->setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8, bold));
    parts::SetTextColour(label, QColor(0x1d, 0x3b, 0x6e));
    return label;
}
} // namespace

TForm4::TForm4() : platform::Form(QStringLiteral("О программе"), platform::Borderless | platform::StayOnTop) {
    SetClientSize(401, 201);
    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, 401, 201);
    PutPictureCaptions(this);
    Label1 = MakeCredit(this, QStringLiteral("Разработчики:"), 70, true);
    Label2 = MakeCredit(this, QStringLiteral("Наставнов У.У."), 88);
    Label5 = MakeCredit(this, QStringLiteral("Регистров Б.Л."), 104);
    Label3 = MakeCredit(this, QStringLiteral("Тактова Е.В."), 120);
    Label4 = MakeCredit(this, QStringLiteral("Шинников Д.А."), 136);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    // The foot's right half carries the institution's name and emblem.
    Button1->setGeometry(16, 166, 56, 22);
    platform::OnClick(Button1, [this] { Button1Click(); });
    // At creation, the loading window's picture as the background, decoded when the
    // box is first shown (the loading window lets its own copy go at the hand-over).
    platform::SetPictureWhenShown(Image1, QStringLiteral(":/images/loading.png"));
}

void TForm4::FormShow() {
    DisableOwner(Form1);
    CenterOn(Form1);
    const QDate today = platform::Now().date();
    const int months = today.year() * 12 + today.month();
    Label4->setVisible(months < kLastLineUntil);
    Label3->setVisible(months < kThirdLineUntil);
}

void TForm4::Button1Click() { Close(); }

void TForm4::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        platform::RunHandler(this, [this] { Close(); });
        return;
    }
    platform::Form::keyReleaseEvent(event);
}

void TForm4::FormClose() { EnableOwner(Form1); }

} // namespace tivax
