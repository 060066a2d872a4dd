/*
 * Statistics window of the business game: four charts (sales, net profit, market share and cash),
 * each with one series per firm. Charts and series are made on first need, so ClearSeries,
 * PointCounts and FormClose return early until then, while AllSeries and ShowOnlyFirm make them.
 * AddQuarter adds one point to each of the eight series. Showing the window leaves only the
 * current firm's series active; closing it makes all of them active again.
 */
#include "dorvik/forms/statistics.h"

#include "dorvik/forms/quarterly_report.h"
#include "platform/fonts.h"
#include "platform/numeric.h"

#include <QGridLayout>

namespace dorvik {

TFormGR* FormGR = nullptr;

namespace {

// Firm 1 is the same blue in every chart; firm 2 is lime, except in the cash chart, which uses
// kGreen.
const QColor kFirm1Colour(0, 0, 255);
const QColor kLime(0, 255, 0);
const QColor kGreen(0, 255, 64);

platform::Chart* MakeChart(platform::ChartKind kind, const QString& title, QWidget* parent) {
    auto* chart = new platform::Chart(kind, title, parent);
    chart->SetBackColor(QColor(0, 255, 255));
    chart->SetWalls(QColor(255, 255, 0), QColor(255, 255, 128));
    QFont font = platform::MakeFont(QStringLiteral("Arial"), 10, true);
    // The pixel size replaces the 10-point size the font was made with.
    font.setPixelSize(20);
    chart->SetTitleFont(font);
    return chart;
}

} // namespace

TFormGR::TFormGR()
    : platform::Form(QStringLiteral("CТАТИСТИКА"), platform::kDialogStyles) {
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(4, 4, 4, 4);
    grid_->setSpacing(4);
    SetClientSize(1000, 720);
    CenterOnScreen();
}

void TFormGR::MakeCharts() {
    if (ChartsMade()) return;
    using platform::ChartKind;
    Chart1 = MakeChart(ChartKind::Bar, QStringLiteral("Объем продаж"), this);
    Chart4 = MakeChart(ChartKind::Line, QStringLiteral("Чистая прибыль"), this);
    Chart2 = MakeChart(ChartKind::Bar, QStringLiteral("Доля рынка"), this);
    Chart3 = MakeChart(ChartKind::Line, QStringLiteral("Денежные средства"), this);
    // Firm indices 1 and 2 name the two firms; each chart's first series is firm 1 and its second
    // firm 2.
    const QString firm1 = FirmNames[1];
    const QString firm2 = FirmNames[2];
    Series1 = Chart1->AddSeries(firm1, kFirm1Colour);
    Series2 = Chart1->AddSeries(firm2, kLime);
    Series3 = Chart4->AddSeries(firm1, kFirm1Colour);
    Series4 = Chart4->AddSeries(firm2, kLime);
    Series5 = Chart2->AddSeries(firm1, kFirm1Colour);
    Series6 = Chart2->AddSeries(firm2, kLime);
    Series7 = Chart3->AddSeries(firm1, kFirm1Colour);
    Series8 = Chart3->AddSeries(firm2, kGreen);
    // Sales top left, net profit top right, market share bottom left, cash bottom right.
    grid_->addWidget(Chart1, 0, 0);
    grid_->addWidget(Chart4, 0, 1);
    grid_->addWidget(Chart2, 1, 0);
    grid_->addWidget(Chart3, 1, 1);
    grid_->activate();
}

std::array<platform::ChartSeries*, 8> TFormGR::AllSeries() {
    MakeCharts();
    return {Series1, Series2, Series3, Series4, Series5, Series6, Series7, Series8};
}

void TFormGR::AddQuarter(const std::array<double, 8>& values, int32_t label) {
    const QString text = QString::number(label);
    const auto series = AllSeries();
    // values[i] goes to series i, so values[2] is firm 1's net profit and values[7] firm 2's cash;
    // every point is labelled with the quarter number and drawn in its series' colour.
    for (size_t i = 0; i < series.size(); ++i) series[i]->AddPoint(values[i], text, series[i]->Color());
}

void TFormGR::ClearSeries() {
    if (!ChartsMade()) return;
    for (platform::ChartSeries* s : {Series1, Series3, Series5, Series7, Series2, Series4, Series6, Series8}) s->Clear();
}

std::array<int, 8> TFormGR::PointCounts() const {
    std::array<int, 8> counts{};
    // Being const, this never makes the charts; before they exist, all eight counts are 0.
    if (!ChartsMade()) return counts;
    const std::array<platform::ChartSeries*, 8> series = {Series1, Series2, Series3, Series4,
                                                          Series5, Series6, Series7, Series8};
    for (size_t i = 0; i < series.size(); ++i) counts[i] = series[i]->Count();
    return counts;
}

void TFormGR::ShowOnlyFirm(int currentFirm) {
    MakeCharts();
    // Any firm other than 2, including 0 and 1, counts as firm 1.
    const bool firm1 = currentFirm != 2;
    for (platform::ChartSeries* s : {Series1, Series3, Series5, Series7}) s->SetActive(firm1);
    for (platform::ChartSeries* s : {Series2, Series4, Series6, Series8}) s->SetActive(!firm1);
}

// With no report window, firm 1 is shown.
void TFormGR::FormShow() { ShowOnlyFirm(Form21 ? Form21->CurrentFirm : 1); }

void TFormGR::FormClose() {
    if (!ChartsMade()) return;
    for (platform::ChartSeries* s : AllSeries()) s->SetActive(true);
}

} // namespace dorvik
