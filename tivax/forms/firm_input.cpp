/*
 * Builds the input window where the four component classes and the customer's daily hours are
 * chosen, and keeps FirmRec in step with them. Each radio or spin change writes FirmRec at once,
 * and FormShow copies FirmRec into the controls and back. "Расчет" computes the chosen set and
 * shows it in Form18. The all-sets button opens Form17, which computes all sets itself. The main
 * window stays disabled between FormShow and FormClose.
 */
#include "tivax/forms/firm_input.h"

#include "tivax/forms/firm_all_sets.h"
#include "tivax/forms/firm_chosen_set.h"
#include "tivax/forms/main_window.h"
#include "tivax/forms/quick_hint.h"
#include "tivax/model/firm.h"
#include "tivax/model/work_state.h"
#include "platform/fonts.h"
#include "platform/numeric.h"
#include "platform/spin_edit.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace tivax {

TForm16* Form16 = nullptr;

namespace {
constexpr int kWidth = 540;
constexpr int kHeight = 370;
} // namespace

TForm16::TForm16()
    : platform::Form(QStringLiteral("Моделирование деятельности компьютерной фирмы"),
                     platform::StayOnTop | platform::NoCloseBox | platform::FixedSize | platform::NoMinimize) {
    setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8));
    SetClientSize(kWidth, kHeight);

    // At creation, the header pictures of the loading window.
    const HeaderStrip header = MakeHeaderStrip(this, kWidth, QStringLiteral("Ввод исходных данных"));
    Image1 = header.left;
    Image2 = header.middle;
    Image3 = header.right;
    Label1 = header.title;

    const QStringList classes = {ReliabilityNames[0], ReliabilityNames[1]};
    const std::array<QString, 4> captions = {QStringLiteral("Материнская плата"), QStringLiteral("Магнитные накопители"),
                                             QStringLiteral("Цветной дисплей"), QStringLiteral("Матричный принтер")};
    // Two groups per row, each (540 - 24) / 2 = 258 wide, so group i sits at x 8 or 274 and y 66
    // or 140; the fourth is at (274, 140).
    const int groupW = (kWidth - 24) / 2;
    for (int i = 0; i < 4; ++i) {
        RadioGroups[i] = MakeRadioGroup(this, captions[i], classes, 8 + (groupW + 8) * (i % 2), 66 + 74 * (i / 2),
                                        groupW, 66);
        RadioGroups[i].box->setObjectName(QStringLiteral("RadioGroup%1").arg(i + 1));
        // Connected after MakeRadioGroup has checked item 0, so that first check never reaches
        // RadioGroupClick. idToggled also fires for the button turned off, and only the one turned
        // on runs the handler.
        connect(RadioGroups[i].items, &QButtonGroup::idToggled, this, [this, i](int, bool checked) {
            if (checked) platform::RunHandler(this, [this, i] { RadioGroupClick(i); });
        });
    }

    Label2 = new QLabel(QStringLiteral("Аппаратура у заказчика работает (среднее количество часов в день)"), this);
    Label2->setGeometry(12, 214, 390, 36);
    Label2->setWordWrap(true);
    RxSpinEdit1 = new platform::SpinEdit(platform::SpinEdit::Kind::Integer, this);
    // The same 1 to 24 range that FormShow relies on when it reads the hours back.
    RxSpinEdit1->SetRange(1, 24);
    RxSpinEdit1->SetIncrement(1);
    RxSpinEdit1->SetDecimals(0);
    RxSpinEdit1->SetValue(8);
    RxSpinEdit1->setGeometry(420, 219, 60, 24);
    SpeedButton1 = MakeHintButton(this, 486, 220);
    connect(RxSpinEdit1, &platform::SpinEdit::Change, this,
            [this] { platform::RunHandler(nullptr, [this] { RxSpinEdit1Change(); }); });

    Button2 = new QPushButton(QStringLiteral("Расчет"), this);
    Button2->setGeometry(12, 262, 290, 27);
    SpeedButton2 = MakeHintButton(this, 308, 264);
    Button3 = new QPushButton(QStringLiteral("Расчитать для всех видов комплектации"), this);
    Button3->setGeometry(12, 296, 290, 27);
    SpeedButton3 = MakeHintButton(this, 308, 298);
    Button4 = new QPushButton(QStringLiteral("Задание"), this);
    Button4->setGeometry(kWidth - 102, 262, 90, 27);
    Button1 = new QPushButton(QStringLiteral("Закрыть"), this);
    Button1->setGeometry(kWidth - 102, kHeight - 40, 90, 27);

    platform::OnClick(Button2, [this] { Button2Click(); });
    platform::OnClick(Button3, [this] { Button3Click(); });
    platform::OnClick(Button4, [this] { Button4Click(); });
    platform::OnClick(Button1, [this] { Button1Click(); });
    platform::OnClick(SpeedButton1, [this] { SpeedButton1Click(); });
    platform::OnClick(SpeedButton2, [this] { SpeedButton2Click(); });
    platform::OnClick(SpeedButton3, [this] { SpeedButton3Click(); });
    CenterOnScreen();
}

void TForm16::FormShow() {
    DisableOwner(Form1);
    // The window shows what FirmRec holds, and FirmRec then holds what the
    // window shows: a class other than 1 is standard, the hours are brought
    // into 1 to 24, whatever a work file brought.
    for (int i = 0; i < 4; ++i) {
        // Checking a button that is already checked raises no toggle, so the next line writes
        // FirmRec itself. A stored class of 5 leaves button 0 checked and becomes 0.
        RadioGroups[i].SetItemIndex(FirmRec.PartClass[i] == 1 ? 1 : 0);
        FirmRec.PartClass[i] = RadioGroups[i].ItemIndex();
    }
    RxSpinEdit1->SetValue(FirmRec.HoursPerDay);
    FirmRec.HoursPerDay = RxSpinEdit1->AsInteger();
}

void TForm16::FormClose() { EnableOwner(Form1); }

// part is the group's index, 0 to 3, captured when the signal was connected.
void TForm16::RadioGroupClick(int part) { FirmRec.PartClass[part] = RadioGroups[part].ItemIndex(); }

void TForm16::RxSpinEdit1Change() { FirmRec.HoursPerDay = RxSpinEdit1->AsInteger(); }

void TForm16::Button2Click() {
    WorkModified = true;
    // Computed before showing, since Form18's Fill only copies FirmRec.
    CalcFirm();
    MarkLabStepDone();
    // ShowLatest refills Form18 if it is already open, so a new calculation reaches it.
    Form18->ShowLatest();
}

void TForm16::Button3Click() {
    WorkModified = true;
    // The window computes the sets and marks the step done when it has.
    Form17->ShowLatest();
}

void TForm16::Button4Click() {
    // The task hint follows from the student's Var field read as an integer plus 52, so variant 3
    // opens hint 55.
    ShowQuickHint(platform::WrapAdd(platform::StrToInt(Student().Get(StudentField::Var)), 52));
}

void TForm16::Button1Click() { Close(); }

void TForm16::SpeedButton1Click() { ShowQuickHint(28); }
void TForm16::SpeedButton2Click() { ShowQuickHint(29); }
void TForm16::SpeedButton3Click() { ShowQuickHint(30); }

} // namespace tivax
