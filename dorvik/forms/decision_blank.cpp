#include "forms/decision_blank.h"

#include "forms/fields.h"
#include "forms/game_environment.h"
#include "forms/game_look.h"
#include "forms/quarterly_report.h"
#include "forms/statistics.h"
#include "model/game_model.h"
#include "platform/checked_edit.h"
#include "platform/dialogs.h"
#include "platform/fixed_text.h"
#include "platform/fonts.h"
#include "platform/numeric.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <vector>

namespace dorvik {

TForm211* Form211 = nullptr;

namespace {

constexpr int kWidth = 760;

QString Whole(platform::Ext value) { return platform::FixedText(value, 16, 0); }
QString Size(platform::Ext value) { return platform::FixedText(value, 4, 2); }

// The widest text a field or value must show whole: the 6-byte real's largest
// order in exponent form.
const QString kWidestValue = QStringLiteral("-8,888888888888888E+38");

void SetShown(std::initializer_list<QWidget*> widgets, bool shown) {
    for (QWidget* widget : widgets) widget->setVisible(shown);
}

} // namespace

TForm211::TForm211()
    : platform::Form(QStringLiteral("Бланк  маркетинговых  решений"),
                     platform::NoCloseBox | platform::FixedSize | platform::NoMinimize | platform::NoMaximize) {
    setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 10));
    SetBackdrop(this, QStringLiteral(":/dorvik/decision_blank.png"));
    const int fieldWidth = fontMetrics().horizontalAdvance(kWidestValue) + 16;
    const auto field = [&](QWidget* parent, int maxLength) {
        auto* edit = new platform::CheckedEdit(maxLength, parent);
        edit->setFixedWidth(fieldWidth);
        edit->setAlignment(Qt::AlignRight);
        WireField(edit, DecimalFilter, [](platform::CheckedEdit& e) { CheckEmpty(e); });
        return edit;
    };
    const auto value = [&](QWidget* parent) {
        QLabel* label = GameLabel(QString(), parent, true);
        label->setMinimumWidth(std::max(fieldWidth, label->fontMetrics().horizontalAdvance(kWidestValue) + 8));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    };

    // Upper frame: the decisions, "МП 1" on the left, the only processor or "МП 2" on the right.
    QFrame* upper = GameFrame(this);
    auto* upperGrid = new QGridLayout(upper);
    upperGrid->setContentsMargins(14, 10, 14, 12);
    upperGrid->setHorizontalSpacing(12);
    upperGrid->setVerticalSpacing(6);
    Label46 = GameLabel(QStringLiteral("Тип микропроцессора:"), upper, true);
    Label44 = GameLabel(QStringLiteral("МП 1"), upper, true);
    Label45 = GameLabel(QString(), upper, true);
    Label44->setAlignment(Qt::AlignCenter);
    Label45->setAlignment(Qt::AlignCenter);
    upperGrid->addWidget(Label46, 0, 0);
    upperGrid->addWidget(Label44, 0, 1);
    upperGrid->addWidget(Label45, 0, 2);
    Label3 = GameLabel(QStringLiteral("Процент прибыли к себестоимости,  %:"), upper);
    Label4 = GameLabel(QStringLiteral("Объем производства, тыс. шт.:"), upper);
    Label5 = GameLabel(QStringLiteral("Капитальные вложения, тыс. дол.:"), upper);
    Label6 = GameLabel(QStringLiteral("Расходы на рекламу,тыс. дол.:"), upper);
    Label7 = GameLabel(QStringLiteral("Расходы на НИР,тыс. дол.:"), upper);
    Edit1 = field(upper, 2);
    Edit2 = field(upper, platform::CheckedEdit::kNoMaximum);
    Edit3 = field(upper, platform::CheckedEdit::kNoMaximum);
    Edit4 = field(upper, platform::CheckedEdit::kNoMaximum);
    Edit6 = field(upper, 2);
    Edit7 = field(upper, platform::CheckedEdit::kNoMaximum);
    Edit8 = field(upper, platform::CheckedEdit::kNoMaximum);
    Edit9 = field(upper, platform::CheckedEdit::kNoMaximum);
    Edit10 = field(upper, platform::CheckedEdit::kNoMaximum);
    const struct {
        QLabel* caption;
        platform::CheckedEdit* left;
        platform::CheckedEdit* right;
    } rows[] = {{Label3, Edit1, Edit6}, {Label4, Edit2, Edit7}, {Label5, Edit3, Edit8}, {Label6, Edit4, Edit9},
                {Label7, nullptr, Edit10}};
    int r = 1;
    for (const auto& row : rows) {
        upperGrid->addWidget(row.caption, r, 0);
        if (row.left) upperGrid->addWidget(row.left, r, 1);
        upperGrid->addWidget(row.right, r, 2);
        ++r;
    }
    upperGrid->setColumnStretch(0, 1);
    upperGrid->setColumnMinimumWidth(1, fieldWidth);

    // Lower frame: the processors' characteristics in the same two columns.
    QFrame* lower = GameFrame(this);
    auto* lowerGrid = new QGridLayout(lower);
    lowerGrid->setContentsMargins(14, 10, 14, 12);
    lowerGrid->setHorizontalSpacing(12);
    lowerGrid->setVerticalSpacing(6);
    Label2 = GameLabel(QStringLiteral("Характеристики  МП"), lower, true);
    Label2->setAlignment(Qt::AlignCenter);
    lowerGrid->addWidget(Label2, 0, 0, 1, 3);
    Label13 = GameLabel(QStringLiteral("Тип микропроцессора:"), lower, true);
    Label14 = GameLabel(QStringLiteral("МП 1"), lower, true);
    Label15 = GameLabel(QString(), lower, true);
    Label14->setAlignment(Qt::AlignCenter);
    Label15->setAlignment(Qt::AlignCenter);
    Label8 = GameLabel(QStringLiteral("Минимальный топологический размер, мкм.:"), lower);
    Label10 = GameLabel(QStringLiteral("Производительность МП, MIPS:"), lower);
    Label12 = GameLabel(QStringLiteral("Стоимость МП, дол.:"), lower);
    Label16 = value(lower);
    Label19 = value(lower);
    Label17 = value(lower);
    Label9 = value(lower);
    Label18 = value(lower);
    Label11 = value(lower);
    const struct {
        QLabel *caption, *left, *right;
    } characteristics[] = {
        {Label13, Label14, Label15}, {Label8, Label16, Label19}, {Label10, Label17, Label9}, {Label12, Label18, Label11}};
    r = 1;
    for (const auto& row : characteristics) {
        lowerGrid->addWidget(row.caption, r, 0);
        lowerGrid->addWidget(row.left, r, 1);
        lowerGrid->addWidget(row.right, r, 2);
        ++r;
    }
    lowerGrid->setColumnStretch(0, 1);
    lowerGrid->setColumnMinimumWidth(1, fieldWidth);
    lowerGrid->setColumnMinimumWidth(2, fieldWidth);

    Button1 = new QPushButton(QStringLiteral("Решения приняты"), this);
    Button2 = new QPushButton(QStringLiteral("Вернуться к финансовому отчету"), this);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(16);
    for (QPushButton* button : {Button1, Button2}) {
        button->setMinimumHeight(32);
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 40);
        buttons->addWidget(button);
    }
    platform::OnClick(Button1, [this] { Button1Click(); });
    platform::OnClick(Button2, [this] { Button2Click(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 16);
    layout->setSpacing(12);
    layout->addWidget(upper);
    layout->addWidget(lower);
    layout->addLayout(buttons);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, Edit4);
    setTabOrder(Edit4, Edit6);
    setTabOrder(Edit6, Edit7);
    setTabOrder(Edit7, Edit8);
    setTabOrder(Edit8, Edit9);
    setTabOrder(Edit9, Edit10);
    setTabOrder(Edit10, Button1);
    setTabOrder(Button1, Button2);

    FormCreate();
    // Until a first opening lays it out (a bankrupt firm's does not), the
    // blank has one processor's layout.
    LayOut(0);
    layout->activate();
    SetClientSize(std::max(kWidth, layout->minimumSize().width()), layout->minimumSize().height());
    CenterOnScreen();
}

void TForm211::LayOut(int state) {
    const bool two = state != 0;
    SetShown({Label14, Label16, Label17, Label18, Label44, Edit1, Edit2, Edit3, Edit4}, two);
    Label15->setText(two ? QStringLiteral("МП 2") : QStringLiteral("МП 1"));
    Label45->setText(Label15->text());
    SetShown({Edit6, Edit7, Edit9}, state != 2);
}

void TForm211::FormCreate() {
    ChartPoint = 1;
    GameOver.Clear();
    AdvLevel1 = 200;
    AdvLevel2 = 400;
}

void TForm211::FormShow() {
    invest2AtOpening_ = Form21->Current().Invest2;
    FillBlank();
}

void TForm211::FillBlank() {
    const int f = Form21->CurrentFirm;
    const FirmAccount& a = Form21->Account(f);
    setWindowTitle(QStringLiteral("Бланк  маркетинговых  решений  фирмы ") + FirmNames[f] + QStringLiteral(" на ") +
                   platform::FixedText(a.Quarter + 1, 4, 0) + QStringLiteral(" квартал"));
    CanCloseBlank = 0;
    if (a.Mp2State == 0) {
        Label15->setText(QStringLiteral("МП 1"));
        Label19->setText(Size(a.Mlr1));
        Label9->setText(Whole(a.Mips1));
        Label11->setText(Whole(a.Cost1 * 1000));
        Edit6->setText(Whole(a.Margin1));
        Edit7->setText(Whole(a.Output1));
        Edit8->setText(Whole(a.Invest1));
        Edit9->setText(Whole(a.Advert1));
        Edit10->setText(Whole(a.Research));
    }
    if (a.Mp2State > 0) {
        Label15->setText(QStringLiteral("МП 2"));
        Label19->setText(Size(a.Mlr2));
        Label9->setText(Whole(a.Mips2));
        Label11->setText(Whole(a.Cost2 * 1000));
        Edit1->setText(Whole(a.Margin1));
        Edit2->setText(Whole(a.Output1));
        Edit3->setText(Whole(a.Invest1));
        Edit4->setText(Whole(a.Advert1));
        Edit6->setText(Whole(a.Margin2));
        Edit7->setText(Whole(a.Output2));
        Edit8->setText(Whole(a.Invest2));
        Edit9->setText(Whole(a.Advert2));
        Edit10->setText(Whole(a.Research));
    }
    Label17->setText(Whole(a.Mips1));
    Label18->setText(Whole(a.Cost1 * 1000));
    Label16->setText(Size(a.Mlr1));
}

void TForm211::FormActivate() {
    GameOver.Clear();
    const int f = Form21->CurrentFirm;
    const FirmAccount& a = Form21->Account(f);
    // A sum of exactly 0 is still solvent.
    if (a.Cash * 2.0 + a.FixedAssets * 0.25 < 0) {
        platform::ShowMessage(QStringLiteral("Ваша фирма банкрот. Игра окончена!"));
        GameOver[f] = 1;
        return;
    }
    CreateCPU();
    if (a.Mp2State == 0) LayOut(0);
    if (a.Mp2State == 1) LayOut(1);
    if (a.Mp2State == 2) LayOut(2);
    FillBlank();
}

void TForm211::Button1Click() {
    const int f = Form21->CurrentFirm;
    if (!GameOver[f] && !TakeTurn(f)) return;
    CanCloseBlank = 1;
    Form21->MakeVisible();
    Close();
}

bool TForm211::TakeTurn(int firm) {
    FirmAccount& a = Form21->Account(firm);
    const bool designed = a.Mp2State == 2;

    // Every field is converted, and rounded as it will be stored, before any
    // goes into the account: a field that fails leaves the account as it was.
    struct Decision {
        Real48 FirmAccount::*field;
        Real48 value;
    };
    std::vector<Decision> decisions;
    const auto typed = [&](platform::CheckedEdit* edit, Real48 FirmAccount::*field) {
        decisions.push_back({field, Real48(platform::StrToFloat(edit->text()))});
    };
    if (a.Mp2State > 0) {
        typed(Edit1, &FirmAccount::Margin1);
        typed(Edit2, &FirmAccount::Output1);
        typed(Edit3, &FirmAccount::Invest1);
        typed(Edit4, &FirmAccount::Advert1);
    }
    if (designed) {
        // The launch investment collects; a refused try adds nothing to it.
        decisions.push_back({&FirmAccount::Invest2, Real48(invest2AtOpening_ + platform::StrToFloat(Edit8->text()))});
    } else if (a.Mp2State > 0) {
        typed(Edit6, &FirmAccount::Margin2);
        typed(Edit7, &FirmAccount::Output2);
        typed(Edit8, &FirmAccount::Invest2);
        typed(Edit9, &FirmAccount::Advert2);
    } else {
        typed(Edit6, &FirmAccount::Margin1);
        typed(Edit7, &FirmAccount::Output1);
        typed(Edit8, &FirmAccount::Invest1);
        typed(Edit9, &FirmAccount::Advert1);
    }
    typed(Edit10, &FirmAccount::Research);

    // What a fault after the credit check puts back.
    const GameState before = *Form21;

    for (const Decision& d : decisions) a.*d.field = d.value;
    const auto refused = [&] {
        if (designed) a.Invest2 = invest2AtOpening_;
        Edit8->setFocus();
    };
    try {
        Credit();
    } catch (const platform::RuntimeError&) {
        refused();
        throw;
    }
    if (CreditOk == 0) {
        refused();
        return false;
    }
    try {
        Counter();
        if (firm == 1) {
            Form21->CurrentFirm = 2;
        } else {
            Sale();
            Form21->CurrentFirm = 1;
        }
    } catch (const platform::RuntimeError&) {
        // GR appends its points only once all of them are known, so the
        // statistics need no putting back.
        static_cast<GameState&>(*Form21) = before;
        throw;
    }
    return true;
}

void TForm211::Button2Click() {
    CanCloseBlank = 1;
    Form21->MakeVisible();
    Close();
}

bool TForm211::FormCloseQuery() { return CanCloseBlank == 1; }

void TForm211::Credit() { dorvik::Credit(*Form21, *this); }
void TForm211::Counter() { dorvik::Counter(*Form21, *this); }
void TForm211::Character() { dorvik::Character(*Form21, *Form20); }
void TForm211::CreateCPU() { dorvik::CreateCPU(*Form21, *Form20, *this); }

void TForm211::Sale() {
    dorvik::Sale(*Form21, *Form20, StatisticsStep ? StatisticsStep : std::function<void()>([this] { GR(); }));
}

// The statistics window's series.
void TForm211::GR() {
    // Every value first, so one that does not fit adds no point and leaves ChartPoint.
    const std::array<double, 8> points = QuarterPoints(*Form21);
    const int32_t next = platform::CheckedAdd32(ChartPoint, 1);
    FormGR->AddQuarter(points, ChartPoint);
    ChartPoint = next;
}
void TForm211::ClearSeries() { FormGR->ClearSeries(); }

} // namespace dorvik
