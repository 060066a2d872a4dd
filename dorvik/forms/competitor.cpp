/*
 * Builds the competitor window as a four-row grid of captions and right-aligned values, then holds
 * the constructor for three seconds. Each time the window shows, it reads the newest report
 * window's state and fills the values from the firm other than the current one.
 */
#include "dorvik/forms/competitor.h"

#include "dorvik/forms/quarterly_report.h"
#include "platform/clock.h"
#include "platform/fixed_text.h"
#include "platform/fonts.h"

#include <QGridLayout>
#include <QLabel>

namespace dorvik {

TFormInf* FormInf = nullptr;

TFormInf::TFormInf()
    : platform::Form(QStringLiteral("ИНФОРМАЦИЯ  О КОНКУРЕНТЕ"), platform::kDialogStyles) {
    QFont font = platform::MakeFont(QStringLiteral("MS Sans Serif"), 10, true);
    // The pixel size replaces whatever size MakeFont set, so the text is 13 pixels high at any
    // screen DPI.
    font.setPixelSize(13);
    setFont(font);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 14, 16, 14);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(10);
    // Puts a caption in column 0 of row `at` and an empty value label in column 1.
    auto row = [&](int at, QLabel*& caption, const QString& text, QLabel*& value) {
        caption = new QLabel(text, this);
        value = new QLabel(this);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Room for the widest text the window shows, the exponent form.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("-8,8888E+88")) + 4);
        grid->addWidget(caption, at, 0);
        grid->addWidget(value, at, 1);
    };
    row(0, Label1, QStringLiteral("Производительность  МП1"), Label3);
    row(1, Label2, QStringLiteral("Цена  продаж  в  долларах"), Label4);
    row(2, Label5, QStringLiteral("Производительность  МП2"), Label7);
    row(3, Label6, QStringLiteral("Цена  продаж  в  долларах"), Label8);
    FitToLayout(grid);

    // TFormInf's constructor, run at start-up, holds it here, so the splash stays up for these 3 s.
    platform::Wait(3000);
}

void TFormInf::ShowCompetitorOf(const GameState& state) {
    // When the current firm is 1 the competitor is firm 2; any other current firm gives firm 1.
    const FirmAccount& c = state.Account(state.CurrentFirm == 1 ? 2 : 1);
    Label3->setText(platform::FixedText(c.Mips1, 5, 1));
    // Prices are multiplied by 1000 to fit the dollar caption, so a stored 1.25 shows as 1250.
    Label4->setText(platform::FixedText(c.Price1 * 1000, 5, 1));
    Label7->setText(platform::FixedText(c.Mips2, 5, 1));
    Label8->setText(platform::FixedText(c.Price2 * 1000, 5, 1));
}

void TFormInf::FormShow() {
    // With no report window the labels keep whatever text they had.
    if (Form21) ShowCompetitorOf(*Form21);
}

} // namespace dorvik
