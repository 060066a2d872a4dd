/*
 * Builds the business game's decision blank. It has a frame of decision edits in two processor
 * columns, a frame of processor characteristics in the same columns, and a row of two buttons. On
 * activation the blank asks OpenTurn for the opening account and keeps it in atOpening_, then lays
 * out its columns by the second processor's state and fills the edits from the current firm's
 * account. "Решения приняты" hands the typed numbers to PlayTurn. The blank closes only when the
 * turn passes or GameOver is set for the firm, because FormCloseQuery refuses until a button sets
 * CanCloseBlank to 1. The quarter's steps and the statistics calls forward to the model and to the
 * statistics window.
 */
#include "dorvik/forms/decision_blank.h"

#include "dorvik/forms/fields.h"
#include "dorvik/forms/game_environment.h"
#include "dorvik/forms/game_look.h"
#include "dorvik/forms/quarterly_report.h"
#include "dorvik/forms/statistics.h"
#include "dorvik/model/game_model.h"
#include "dorvik/model/game_turn.h"
#include "platform/button_row.h"
#include "platform/checked_edit.h"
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
#include <exception>

namespace dorvik {

TForm211* Form211 = nullptr;

namespace {

// The least width of the window; the layout may make it wider.
constexpr int kWidth = 760;

// Whole numbers are 16 wide with no decimals; sizes are 4 wide with two decimals.
QString Whole(platform::Ext value) { return platform::FixedText(value, 16, 0); }
QString Size(platform::Ext value) { return platform::FixedText(value, 4, 2); }

void SetShown(std::initializer_list<QWidget*> widgets, bool shown) {
    for (QWidget* widget : widgets) widget->setVisible(shown);
}

} // namespace

TForm211::TForm211() : platform::Form(QStringLiteral("Бланк  маркетинговых  решений"), platform::NoCloseBox | platform::kDialogStyles) {
    setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 10));
    SetBackdrop(this, QStringLiteral(":/dorvik/decision_blank.png"));
    // Wide enough for the widest value text, plus 16 pixels of padding.
    const int fieldWidth = fontMetrics().horizontalAdvance(kWidestValue) + 16;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 16);
    layout->setSpacing(12);
    layout->addWidget(CreateDecisionFrame(fieldWidth));
    layout->addWidget(CreateCharacteristicsFrame(fieldWidth));
    layout->addLayout(CreateButtonRow());
    SetTabOrder();

    // Sets the game values before the first layout and fit.
    FormCreate();
    // Until a first opening lays it out (a bankrupt firm's does not), the
    // blank has one processor's layout.
    LayOut(0);
    // The fit keeps the window at least 760 wide.
    FitToLayout(layout, {.leastWidth = kWidth, .least = true});
}

QFrame* TForm211::CreateDecisionFrame(int fieldWidth) {
    // "МП 1" on the left, the only processor or "МП 2" on the right.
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
    // Every decision edit takes decimal input only and is checked for emptiness when left.
    const auto field = [&](int maxLength) {
        auto* edit = new platform::CheckedEdit(maxLength, upper);
        edit->setFixedWidth(fieldWidth);
        edit->setAlignment(Qt::AlignRight);
        WireField(edit, DecimalFilter, [](platform::CheckedEdit& e) { CheckEmpty(e); });
        return edit;
    };
    // Only the two profit-percent edits are limited, to 2 characters.
    constexpr int kAny = platform::CheckedEdit::kNoMaximum;
    Edit1 = field(2);
    Edit2 = field(kAny);
    Edit3 = field(kAny);
    Edit4 = field(kAny);
    Edit6 = field(2);
    Edit7 = field(kAny);
    Edit8 = field(kAny);
    Edit9 = field(kAny);
    Edit10 = field(kAny);
    const struct {
        QLabel* caption;
        platform::CheckedEdit* left;
        platform::CheckedEdit* right;
    } rows[] = {{Label3, Edit1, Edit6}, {Label4, Edit2, Edit7}, {Label5, Edit3, Edit8}, {Label6, Edit4, Edit9},
                {Label7, nullptr, Edit10}};
    // Row 0 holds the processor headings.
    int r = 1;
    for (const auto& row : rows) {
        upperGrid->addWidget(row.caption, r, 0);
        if (row.left) upperGrid->addWidget(row.left, r, 1);
        upperGrid->addWidget(row.right, r, 2);
        ++r;
    }
    upperGrid->setColumnStretch(0, 1);
    // Column 1 keeps its width even when LayOut hides every widget in it.
    upperGrid->setColumnMinimumWidth(1, fieldWidth);
    return upper;
}

QFrame* TForm211::CreateCharacteristicsFrame(int fieldWidth) {
    // The processors' characteristics in the decision frame's two columns.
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
    // Bold and right-aligned, and at least as wide as the upper frame's edits, so the two frames'
    // columns line up.
    const auto value = [&] {
        QLabel* label = GameLabel(QString(), lower, true);
        label->setMinimumWidth(std::max(fieldWidth, label->fontMetrics().horizontalAdvance(kWidestValue) + 8));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    };
    // Labels 16, 17 and 18 form the left (first processor) column; labels 19, 9 and 11 form the
    // right one.
    Label16 = value();
    Label19 = value();
    Label17 = value();
    Label9 = value();
    Label18 = value();
    Label11 = value();
    const struct {
        QLabel *caption, *left, *right;
    } characteristics[] = {
        {Label13, Label14, Label15}, {Label8, Label16, Label19}, {Label10, Label17, Label9}, {Label12, Label18, Label11}};
    int r = 1;
    for (const auto& row : characteristics) {
        lowerGrid->addWidget(row.caption, r, 0);
        lowerGrid->addWidget(row.left, r, 1);
        lowerGrid->addWidget(row.right, r, 2);
        ++r;
    }
    lowerGrid->setColumnStretch(0, 1);
    lowerGrid->setColumnMinimumWidth(1, fieldWidth);
    lowerGrid->setColumnMinimumWidth(2, fieldWidth);
    return lower;
}

QHBoxLayout* TForm211::CreateButtonRow() {
    Button1 = new QPushButton(QStringLiteral("Решения приняты"), this);
    Button2 = new QPushButton(QStringLiteral("Вернуться к финансовому отчету"), this);
    platform::OnClick(Button1, [this] { Button1Click(); });
    platform::OnClick(Button2, [this] { Button2Click(); });
    return platform::ButtonRow({Button1, Button2}, GameButtonRow(32));
}

void TForm211::SetTabOrder() {
    // Row by row through the left column, then the right, then the buttons.
    const QList<QWidget*> order = {Edit1, Edit2, Edit3, Edit4, Edit6, Edit7, Edit8, Edit9, Edit10, Button1, Button2};
    // Chains each pair: Edit1 to Edit2, Edit2 to Edit3, and so on to Button2.
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void TForm211::LayOut(const Real48& state) {
    // State 0 hides the left column. State 1 shows both columns with every edit. State 2 shows
    // both columns but hides the right profit, volume and advertising edits, leaving investment
    // (Edit8) and research (Edit10).
    const bool two = state > 0;
    SetShown({Label14, Label16, Label17, Label18, Label44, Edit1, Edit2, Edit3, Edit4}, two);
    Label15->setText(two ? QStringLiteral("МП 2") : QStringLiteral("МП 1"));
    // The upper frame's right heading copies the lower one's.
    Label45->setText(Label15->text());
    SetShown({Edit6, Edit7, Edit9}, state != 2);
}

void TForm211::FormCreate() {
    // The values that outlive a game: ChartPoint starts at 1, GameOver is cleared and the two
    // advertising levels are set to 200 and 400.
    ChartPoint = 1;
    GameOver.Clear();
    AdvLevel1 = 200;
    AdvLevel2 = 400;
}

void TForm211::FormShow() { FillBlank(); }

void TForm211::FillBlank() {
    // Form21 is dereferenced unchecked, so a report window must already exist.
    const int f = Form21->CurrentFirm;
    const FirmAccount& a = Form21->Account(f);
    // The title names the next quarter: an account at quarter 3 gives "на 4 квартал", with the
    // number padded to width 4.
    setWindowTitle(QStringLiteral("Бланк  маркетинговых  решений  фирмы ") + FirmNames[f] + QStringLiteral(" на ") +
                   platform::FixedText(a.Quarter + 1, 4, 0) + QStringLiteral(" квартал"));
    // Closing is refused until a button sets this back to 1.
    CanCloseBlank = 0;
    // The right column shows the second processor when its state is above 0, else the first; the
    // left column always shows the first.
    const bool second = a.Mp2State > 0;
    Label15->setText(second ? QStringLiteral("МП 2") : QStringLiteral("МП 1"));
    Label19->setText(Size(second ? a.Mlr2 : a.Mlr1));
    Label9->setText(Whole(second ? a.Mips2 : a.Mips1));
    // The cost is multiplied by 1000 for display, so a stored 0.35 shows as 350.
    Label11->setText(Whole((second ? a.Cost2 : a.Cost1) * 1000));
    // Each decision cell pairs an edit with a member of the account; every edit is filled from its
    // member.
    for (const DecisionCell& cell : DecisionCells(a)) Edit(cell.edit)->setText(Whole(a.*cell.value));
    Label17->setText(Whole(a.Mips1));
    Label18->setText(Whole(a.Cost1 * 1000));
    Label16->setText(Size(a.Mlr1));
}

void TForm211::FormActivate() {
    // Nothing of an earlier opening is kept, should this one end in an error.
    atOpening_.reset();
    atOpening_ = OpenTurn(*Form21, *Form20, *this);
    // A bankrupt firm's blank keeps its filling and its previous layout.
    if (!atOpening_) return;
    // The layout follows the state the opening left in the current account.
    LayOut(Form21->Current().Mp2State);
    FillBlank();
}

void TForm211::Button1Click() {
    const int f = Form21->CurrentFirm;
    // A firm that is out of the game plays no turn; the press just closes the blank.
    if (!GameOver[f]) {
        // Reads an edit's text as a floating-point number.
        const auto typed = [this](DecisionEdit edit) { return platform::StrToFloat(Edit(edit)->text()); };
        // An opening that ended in an error gave no account; the one a press
        // finds holds the same decisions, since a press that does not pass
        // leaves them as it found them.
        const TurnOutcome turn =
            PlayTurn(*Form21, *Form20, *this, typed, atOpening_.value_or(Form21->Current()), Statistics());
        // Once the credit check has refused the spending (or failed), the
        // player starts again at the investment; otherwise the focus stays.
        if (turn.result == TurnResult::Refused) Edit8->setFocus();
        // Rethrown only after the focus has moved, so the error surfaces with the blank ready for
        // a new try.
        if (turn.error) std::rethrow_exception(turn.error);
        // The blank stays open for new decisions.
        if (turn.result != TurnResult::Passed) return;
    }
    // Lets FormCloseQuery accept the Close below.
    CanCloseBlank = 1;
    Form21->MakeVisible();
    Close();
}

platform::CheckedEdit* TForm211::Edit(DecisionEdit edit) const {
    // The array order follows the DecisionEdit values, so an edit's index is its enumerator value;
    // the fifth one, index 4, is Edit6.
    const std::array<platform::CheckedEdit*, kDecisionEditCount> edits = {Edit1, Edit2, Edit3, Edit4, Edit6,
                                                                           Edit7, Edit8, Edit9, Edit10};
    return edits[static_cast<size_t>(edit)];
}

void TForm211::Button2Click() {
    // Returns to the report without playing the turn.
    CanCloseBlank = 1;
    Form21->MakeVisible();
    Close();
}

// The blank closes only once a button has set CanCloseBlank to 1.
bool TForm211::FormCloseQuery() { return CanCloseBlank == 1; }

// Each step forwards to the model's function of the same name, on the newest report window's
// state.
void TForm211::Credit() { dorvik::Credit(*Form21, *this); }
void TForm211::Counter() { dorvik::Counter(*Form21, *this); }
void TForm211::Character() { dorvik::Character(*Form21, *Form20); }
void TForm211::CreateCPU() { dorvik::CreateCPU(*Form21, *Form20, *this); }

std::function<void()> TForm211::Statistics() {
    // StatisticsStep when one is set; otherwise a call of GR on this blank.
    return StatisticsStep ? StatisticsStep : std::function<void()>([this] { GR(); });
}

void TForm211::Sale() { dorvik::Sale(*Form21, *Form20, Statistics()); }

// The statistics window's series.
void TForm211::GR() {
    // Every value first, so one that does not fit adds no point and leaves ChartPoint.
    const std::array<double, 8> points = QuarterPoints(*Form21);
    // ChartPoint is the position of the point being added; it moves on by one only after
    // AddQuarter, so 1 becomes 2.
    const int32_t next = platform::CheckedAdd32(ChartPoint, 1);
    FormGR->AddQuarter(points, ChartPoint);
    ChartPoint = next;
}
// Forwards to the statistics window, which clears its series.
void TForm211::ClearSeries() { FormGR->ClearSeries(); }

} // namespace dorvik
