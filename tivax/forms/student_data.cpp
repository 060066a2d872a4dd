/*
 * Runs the student data dialog, which edits four values kept in Student(): the student, group and
 * teacher names, each limited to kNameLimit characters, and the variant in a spin box from 1 to
 * 10. FormShow centres the window on the main window, loads the fields and disables the main
 * window. FormClose enables the main window again, commits the spin box and writes all four fields
 * back, then marks the work as modified. There is no cancel path: OK, and Enter through
 * PressOnEnter, only close the window, and closing is what stores the edits.
 */
#include "tivax/forms/student_data.h"

#include "tivax/forms/loading.h"
#include "tivax/forms/main_window.h"
#include "tivax/forms/quick_hint.h"
#include "tivax/forms/window_parts.h"
#include "tivax/model/work_state.h"
#include "platform/default_button.h"
#include "platform/fonts.h"
#include "platform/limited_edit.h"
#include "platform/numeric.h"
#include "platform/spin_edit.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace tivax {

TForm9* Form9 = nullptr;

namespace {
constexpr int kWidth = 361;
constexpr int kHeight = 281;
constexpr int kNameLimit = 40;

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int w, int h) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, w, h);
    return label;
}
} // namespace

TForm9::TForm9()
    : platform::Form(QStringLiteral("Новая лабораторная работа"),
                     platform::FixedSize | platform::NoCloseBox | platform::StayOnTop | platform::NoMinimize) {
    // Header strip.
    const parts::HeaderStrip header = parts::MakeHeaderPictures(this, kWidth);
    Image1 = header.left;
    Image3 = header.middle;
    Image2 = header.right;
    Label2 = MakeLabel(this, QStringLiteral("Данные студента"), 16, 16, 200, 24);
    Label2->setFont(platform::MakeFont(QStringLiteral("Arial"), 12, true, true));
    parts::SetTextColour(Label2, Qt::white);

    // The four rows: bullet, caption, input.
    const int rowY[] = {72, 112, 152, 192};
    // Pointers to the member pointers let one loop both create each widget and store it in its
    // field.
    QLabel** bullets[] = {&Image4, &Image5, &Image6, &Image7};
    QLabel** captions[] = {&Label1, &Label3, &Label4, &Label5};
    const QString captionTexts[] = {QStringLiteral("Студент"), QStringLiteral("Группа"),
                                    QStringLiteral("Преподаватель"), QStringLiteral("Вариант")};
    for (int row = 0; row < 4; ++row) {
        *bullets[row] = MakeLabel(this, QString(), 10, rowY[row], 32, 32);
        *captions[row] = MakeLabel(this, captionTexts[row], 48, rowY[row] + 8, 108, 16);
    }
    // Only the first three rows get a text edit. The variant row gets the spin box below.
    platform::LimitedEdit** edits[] = {&Edit1, &Edit2, &Edit3};
    for (int row = 0; row < 3; ++row) {
        *edits[row] = new platform::LimitedEdit(kNameLimit, this);
        (*edits[row])->setGeometry(158, rowY[row] + 5, 193, 22);
    }
    RxSpinEdit1 = new platform::SpinEdit(platform::SpinEdit::Kind::Integer, this);
    RxSpinEdit1->SetRange(1, 10);
    RxSpinEdit1->SetIncrement(1);
    RxSpinEdit1->SetValue(1);
    RxSpinEdit1->setGeometry(158, rowY[3] + 5, 65, 22);

    Bevel1 = new QFrame(this);
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Bevel1->setGeometry(8, 234, kWidth - 16, 4);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setText(QStringLiteral("?"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 9, true));
    SpeedButton1->setGeometry(10, 246, 25, 25);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(kWidth - 91, 246, 81, 25);
    platform::PressOnEnter(this, Button1);
    platform::OnClick(Button1, [this] { Button1Click(); });
    platform::OnClick(SpeedButton1, [this] { SpeedButton1Click(); });

    // Setting the client size comes after all children are placed at fixed positions inside kWidth
    // x kHeight.
    SetClientSize(kWidth, kHeight);

    // At creation, the pictures of the loading window.
    if (Form3) {
        for (QLabel* bullet : {Image4, Image5, Image6, Image7}) bullet->setPixmap(Form3->ImageBlue);
    }
}

void TForm9::FormShow() {
    CenterOn(Form1);
    StudentLabels& s = Student();
    Edit1->setText(s.Get(StudentField::Student));
    Edit2->setText(s.Get(StudentField::Group));
    Edit3->setText(s.Get(StudentField::Prepod));
    // Passing false moves the caret to the start without selecting text.
    for (QLineEdit* edit : {Edit1, Edit2, Edit3}) edit->home(false);  // show the start of a long text
    // Disabled before the variant is read: a variant that is no number must not
    // leave the main window usable while this window is open.
    DisableOwner(Form1);
    RxSpinEdit1->SetValue(platform::StrToInt(s.Get(StudentField::Var)));
}

void TForm9::Button1Click() { Close(); }

// Hint 0 is the student data hint.
void TForm9::SpeedButton1Click() { ShowQuickHint(0); }

void TForm9::FormClose() {
    EnableOwner(Form1);
    // Closing leaves the field, which brings the variant into range.
    RxSpinEdit1->Commit();
    StudentLabels& s = Student();
    s.Set(StudentField::Student, Edit1->text());
    s.Set(StudentField::Group, Edit2->text());
    s.Set(StudentField::Prepod, Edit3->text());
    // This is read after Commit, so the stored text is the number the spin box holds once the
    // value is in range.
    s.Set(StudentField::Var, QString::number(RxSpinEdit1->AsInteger()));
    // This is set on every close, even when nothing was edited.
    WorkModified = true;
}

} // namespace tivax
