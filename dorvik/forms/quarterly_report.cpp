/*
 * Builds and fills a game's quarterly report. A production frame holds seven figures in two value
 * columns, and a finance frame holds ten figures in two blocks of five; the emblem sits at the top
 * right and a row of three buttons below, all centred in a grid. The constructor builds the
 * frames, then runs FormCreate, which calls CreateGame, and fits the window to the grid. FormShow
 * and FormActivate refill every value from Current(); activation also shows the left column only
 * while a second processor exists. Closing first asks LeaveGame, then closes the environment
 * window and shows the main menu.
 */
#include "dorvik/forms/quarterly_report.h"

#include "dorvik/forms/competitor.h"
#include "dorvik/forms/decision_blank.h"
#include "dorvik/forms/game_environment.h"
#include "dorvik/forms/game_look.h"
#include "dorvik/forms/main_menu.h"
#include "dorvik/forms/statistics.h"
#include "dorvik/model/game_turn.h"
#include "platform/button_row.h"
#include "platform/clickable_picture.h"
#include "platform/fixed_text.h"
#include "platform/fonts.h"
#include "platform/modal_look.h"
#include "platform/pending_updates.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace dorvik {

TForm21* Form21 = nullptr;

namespace {

// Also the least height of the grid's top row, so the frames start below the emblem.
constexpr int kEmblemSize = 72;

// Production figures get one decimal and money none; both pass 16 as the precision.
QString Production(platform::Ext value) { return platform::FixedText(value, 16, 1); }
QString Money(platform::Ext value) { return platform::FixedText(value, 16, 0); }

// The report looks the same whether it is the active window or not, and
// under a modal window as on its own (the look the modality would give
// it anyway), so becoming active repaints nothing and a modal window's
// opening and closing repaint it once each, for the enabled state alone.
// Its one control disabled on its own, Button3, has a palette of its own
// while it is disabled, so that it looks disabled.
QPalette OneLook(const QPalette& look) {
    return platform::WithActiveColours(look, {QPalette::Inactive, QPalette::Disabled});
}

// A framed cell holding one value, right-aligned, wide enough for the widest.
struct ValueCell {
    // The frame is what goes in a grid; the label is what gets the text.
    QFrame* frame;
    QLabel* value;
};

ValueCell MakeValueCell(QWidget* parent, int valueWidth) {
    QFrame* frame = GameFrame(parent);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(6, 3, 6, 3);
    QLabel* value = GameLabel(QString(), frame, true);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The fixed least width keeps the columns from shifting as the texts change from quarter to
    // quarter.
    value->setMinimumWidth(valueWidth);
    layout->addWidget(value);
    return {frame, value};
}

} // namespace

TForm21::TForm21() : platform::Form(QString(), platform::NoMinimize | platform::NoMaximize) {
    setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 10));
    // Set on the window, this palette reaches the child widgets, so they all keep the one look
    // whether active or not.
    setPalette(OneLook(palette()));
    SetBackdrop(this, QStringLiteral(":/dorvik/game_report.png"));

    QFont valueFont = font();
    valueFont.setBold(true);
    // Every value cell, headers included, shares this width, measured in the bold font plus 4
    // pixels, so the columns of both frames line up.
    const int valueWidth = QFontMetrics(valueFont).horizontalAdvance(kWidestValue) + 4;
    QFrame* upper = CreateProductionFrame(valueWidth);
    QFrame* lower = CreateFinanceFrame(valueWidth);
    // The emblem must exist before the grid below places it.
    CreateEmblem();
    QHBoxLayout* buttons = CreateButtonRow();

    // The report in the middle of the maximised window, the picture at its top right.
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(16, 12, 16, 16);
    outer->setHorizontalSpacing(12);
    outer->setVerticalSpacing(14);
    // Stretching columns 0 and 2 and rows 0 and 4 around the middle cells keeps the report
    // centred; column 2 also holds the emblem at its top right.
    outer->setColumnStretch(0, 1);
    outer->setColumnStretch(2, 1);
    outer->setRowStretch(0, 1);
    outer->setRowStretch(4, 1);
    outer->addWidget(RxGIFAnimator1, 0, 2, Qt::AlignRight | Qt::AlignTop);
    outer->addWidget(upper, 1, 1);
    outer->addWidget(lower, 2, 1);
    outer->addLayout(buttons, 3, 1);
    outer->setRowMinimumHeight(0, kEmblemSize);

    // FormCreate runs once all widgets exist, just before the window is fitted.
    FormCreate();
    FitToLayout(outer, {.least = true, .centre = false});
}

QFrame* TForm21::CreateProductionFrame(int valueWidth) {
    // One row per figure: "МП 1" on the left, the only processor or "МП 2" on the right.
    QFrame* upper = GameFrame(this);
    auto* upperGrid = new QGridLayout(upper);
    upperGrid->setContentsMargins(14, 10, 14, 12);
    upperGrid->setHorizontalSpacing(10);
    upperGrid->setVerticalSpacing(6);
    Label42 = GameLabel(QStringLiteral("ОТЧЕТ  О  СОСТОЯНИИ  ПРОИЗВОДСТВА  И  СБЫТА  МП"), upper, true);
    Label42->setAlignment(Qt::AlignCenter);
    // The title spans all three columns; row 1 holds the two processor headers.
    upperGrid->addWidget(Label42, 0, 0, 1, 3);
    Label46 = GameLabel(QStringLiteral("Тип микропроцессора:"), upper, true);
    upperGrid->addWidget(Label46, 1, 0);
    const ValueCell leftHeader = MakeValueCell(upper, valueWidth);
    Label44 = leftHeader.value;
    Label44->setText(QStringLiteral("МП 1"));
    Label44->setAlignment(Qt::AlignCenter);
    upperGrid->addWidget(leftHeader.frame, 1, 1);
    const ValueCell rightHeader = MakeValueCell(upper, valueWidth);
    Label45 = rightHeader.value;
    Label45->setAlignment(Qt::AlignCenter);
    upperGrid->addWidget(rightHeader.frame, 1, 2);
    // The header frame comes first, then one left frame per figure row: eight frames in all.
    QList<QFrame*> leftFrames = {leftHeader.frame};
    struct ProductionRow {
        QString caption;
        QLabel** captionLabel;
        QLabel** left;
        QLabel** right;
    };
    const ProductionRow rows[] = {
        {QStringLiteral("Производительность МП, MIPS:"), &Label1, &Label2, &Label35},
        {QStringLiteral("Себестоимость производства МП, д.:"), &Label3, &Label4, &Label36},
        {QStringLiteral("Цена продаж,  д.:"), &Label5, &Label6, &Label37},
        {QStringLiteral("Объем продаж, т. шт.:"), &Label7, &Label8, &Label38},
        {QStringLiteral("Доля рынка в процентах:"), &Label9, &Label10, &Label39},
        {QStringLiteral("Текущий размер запасов, т. шт.:"), &Label11, &Label12, &Label40},
        {QStringLiteral("Производственные мощности, т. шт.:"), &Label13, &Label14, &Label41},
    };
    // Figure rows start at grid row 2, under the title and the headers; the seven rows end at row
    // 8.
    int r = 2;
    for (const ProductionRow& row : rows) {
        *row.captionLabel = GameLabel(row.caption, upper);
        upperGrid->addWidget(*row.captionLabel, r, 0);
        const ValueCell left = MakeValueCell(upper, valueWidth);
        const ValueCell right = MakeValueCell(upper, valueWidth);
        *row.left = left.value;
        *row.right = right.value;
        leftFrames.append(left.frame);
        upperGrid->addWidget(left.frame, r, 1);
        upperGrid->addWidget(right.frame, r, 2);
        ++r;
    }
    upperGrid->setColumnStretch(0, 1);
    for (QFrame* frame : leftFrames) leftColumn_.append(frame);
    // leftColumn_ thus holds sixteen widgets, eight frames and their eight labels, which
    // FormActivate shows or hides together.
    for (QLabel* label : {Label44, Label2, Label4, Label6, Label8, Label10, Label12, Label14}) leftColumn_.append(label);
    return upper;
}

QFrame* TForm21::CreateFinanceFrame(int valueWidth) {
    // The financial report in two blocks of five rows.
    QFrame* lower = GameFrame(this);
    auto* lowerGrid = new QGridLayout(lower);
    lowerGrid->setContentsMargins(12, 10, 12, 12);
    lowerGrid->setHorizontalSpacing(8);
    lowerGrid->setVerticalSpacing(6);
    Label43 = GameLabel(QStringLiteral("ФИНАНСОВЫЙ  ОТЧЕТ"), lower, true);
    Label43->setAlignment(Qt::AlignCenter);
    lowerGrid->addWidget(Label43, 0, 0, 1, 5);
    struct MoneyRow {
        QString caption;
        QLabel** captionLabel;
        QLabel** value;
    };
    const MoneyRow money[] = {
        {QStringLiteral("Выручка от продаж, т. д.:"), &Label15, &Label16},
        {QStringLiteral("Расходы на сбыт, т. д.:"), &Label17, &Label18},
        {QStringLiteral("Прибыль (убытки), т. д.:"), &Label19, &Label20},
        {QStringLiteral("Расходы на рекламу, т. д.:"), &Label21, &Label22},
        {QStringLiteral("Налоги и платежи, т. д.:"), &Label23, &Label24},
        {QStringLiteral("Расходы на НИР, т. д.:"), &Label25, &Label26},
        {QStringLiteral("Капитальные вложения, т. д.:"), &Label27, &Label28},
        {QStringLiteral("Чистая прибыль (убытки), т. д.:"), &Label29, &Label30},
        {QStringLiteral("Денежные средства, т. д.:"), &Label31, &Label32},
        {QStringLiteral("Ст. основных фондов, т. д.:"), &Label33, &Label34},
    };
    for (int i = 0; i < 10; ++i) {
        // Values of i from 0 to 4 fill block 0 in columns 0 and 1, and 5 to 9 fill block 1 in
        // columns 3 and 4; for example, i = 7 gives block 1, row 3, caption in column 3, value in
        // column 4.
        const int block = i / 5;
        const int row = 1 + i % 5;
        *money[i].captionLabel = GameLabel(money[i].caption, lower);
        const ValueCell cell = MakeValueCell(lower, valueWidth);
        *money[i].value = cell.value;
        lowerGrid->addWidget(*money[i].captionLabel, row, block * 3);
        lowerGrid->addWidget(cell.frame, row, block * 3 + 1);
    }
    // Column 2 stays empty as a gap of at least 12 pixels between the blocks.
    lowerGrid->setColumnMinimumWidth(2, 12);
    lowerGrid->setColumnStretch(0, 1);
    lowerGrid->setColumnStretch(3, 1);
    return lower;
}

void TForm21::CreateEmblem() {
    RxGIFAnimator1 = new platform::ClickablePicture(this);
    RxGIFAnimator1->SetPicture(QPixmap(QStringLiteral(":/dorvik/emblem.png")));
    RxGIFAnimator1->setFixedSize(kEmblemSize, kEmblemSize);
    // A click on the emblem opens FormInf with ShowModal.
    RxGIFAnimator1->OnClick([this] { RxGIFAnimator1Click(); });
}

QHBoxLayout* TForm21::CreateButtonRow() {
    Button1 = new QPushButton(QStringLiteral("Маркетинговые решения на следующий квартал"), this);
    Button3 = new QPushButton(QStringLiteral("Статистика"), this);
    Button2 = new QPushButton(QStringLiteral("Выход из игры"), this);
    QHBoxLayout* buttons = platform::ButtonRow({Button1, Button3, Button2}, GameButtonRow(32));
    // Stays disabled until FillReport sees a quarter above 2.
    Button3->setEnabled(false);
    // Disabled at creation, with a palette of its own that shows it (OneLook).
    Button3->setPalette(platform::OwnPalette(Button3));
    platform::OnClick(Button1, [this] { Button1Click(); });
    platform::OnClick(Button2, [this] { Button2Click(); });
    platform::OnClick(Button3, [this] { Button3Click(); });
    return buttons;
}

void TForm21::FormCreate() { CreateGame(); }

void TForm21::FormShow() { FillReport(); }

void TForm21::FormActivate() {
    // With a second processor, the left column shows processor 1 and the right header reads МП 2.
    // With one, the left column is hidden and the right column, under МП 1, shows processor 1
    // alone.
    const bool two = Current().Mp2State > 0;
    for (QWidget* widget : std::as_const(leftColumn_)) widget->setVisible(two);
    Label45->setText(two ? QStringLiteral("МП 2") : QStringLiteral("МП 1"));
    // Refilling on each activation, not only on show, updates the figures whenever the report
    // becomes active again.
    FillReport();
    platform::DeliverPendingUpdates(this);
}

void TForm21::FillReport() {
    const FirmAccount& a = Current();
    // Enabling happens once, at quarter 3 or later; a default palette then replaces the one that
    // made it look disabled.
    if (a.Quarter > 2 && !Button3->isEnabled()) {
        Button3->setEnabled(true);
        Button3->setPalette(QPalette());
    }
    // The title names the current firm through FirmNames and gives the quarter with no decimals.
    setWindowTitle(QStringLiteral("Отчет фирмы ") + FirmNames[CurrentFirm] + QStringLiteral(" за ") +
                   platform::FixedText(a.Quarter, 4, 0) + QStringLiteral(" квартал"));
    Label2->setText(Production(a.Mips1));
    // Cost and price are scaled by 1000 before display, so a Cost1 of 0.25 shows as 250 with one
    // decimal.
    Label4->setText(Production(a.Cost1 * 1000));
    Label6->setText(Production(a.Price1 * 1000));
    Label8->setText(Production(a.Sales1));
    Label10->setText(Production(a.Share1));
    Label12->setText(Production(a.Stock1));
    Label14->setText(Production(a.Capacity1));

    Label16->setText(Money(a.Revenue));
    Label18->setText(Money(a.SalesCost));
    Label20->setText(Money(a.GrossProfit));
    Label22->setText(Money(a.AdvertTotal));
    Label24->setText(Money(a.Taxes));
    Label26->setText(Money(a.Research));
    Label28->setText(Money(a.InvestTotal));
    Label30->setText(Money(a.NetProfit));
    Label32->setText(Money(a.Cash));
    Label34->setText(Money(a.FixedAssets));

    const bool second = a.Mp2State > 0;
    // Without a second processor, the right column repeats processor 1's figures, the only ones
    // visible then.
    Label35->setText(Production(second ? a.Mips2 : a.Mips1));
    Label36->setText(Production((second ? a.Cost2 : a.Cost1) * 1000));
    Label37->setText(Production((second ? a.Price2 : a.Price1) * 1000));
    Label38->setText(Production(second ? a.Sales2 : a.Sales1));
    Label39->setText(Production(second ? a.Share2 : a.Share1));
    Label40->setText(Production(second ? a.Stock2 : a.Stock1));
    Label41->setText(Production(second ? a.Capacity2 : a.Capacity1));
}

void TForm21::Button1Click() {
    // The report hides before the decision blank is shown with ShowModal.
    hide();
    Form211->ShowModal();
}

void TForm21::Button2Click() { Close(); }

void TForm21::Button3Click() { FormGR->ShowModal(); }

void TForm21::RxGIFAnimator1Click() { FormInf->ShowModal(); }

bool TForm21::FormCloseQuery() {
    // LeaveGame decides whether the game may end and is given a step that clears the statistics
    // series; when it refuses, the window stays open.
    if (!LeaveGame(*Form211, [] { Form211->ClearSeries(); })) return false;
    // The environment window's run finishes its close once this window's run is over.
    if (Form20) Form20->Close();
    // The main menu comes back once the game is left.
    if (Form01) Form01->MakeVisible();
    return true;
}

} // namespace dorvik
