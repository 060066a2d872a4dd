/*
 * Renders the report's graph page: for graph type k, each of the two lab-1 schemes is loaded into
 * WorkCpu, its sweep is built, and it is drawn through DrawProcessorGraph at a fixed 650 x 450
 * size into one of the page's two images. TForm22 only lays out the page, with a title band and
 * two image slots one above the other, and RenderGraphPage fills them. The order matters because
 * the scheme, the sweep and GraphBitmap are shared state, and each DrawScheme overwrites what the
 * one before it left.
 */
#include "tivax/forms/graph_page.h"

#include "tivax/forms/graph_drawing.h"
#include "tivax/forms/loading.h"
#include "tivax/model/work_state.h"
#include "platform/fonts.h"

namespace tivax {

TForm22* Form22 = nullptr;

const std::array<QString, kGraphTypeCount> GraphPageTitles = {
    QStringLiteral("Зависимость степени интеграции от МЛР"),
    QStringLiteral("Зависимость задержки на ЛЭ от МЛР"),
    QStringLiteral("Зависимость интенсивности отказов от МЛР"),
    QStringLiteral("Зависимость выхода годных кристаллов от МЛР"),
    QStringLiteral("Зависимость стоимости БИС от МЛР"),
    QStringLiteral("Зависимость частоты от МЛР"),
    QStringLiteral("Зависимость времени наработки от МЛР"),
    QStringLiteral("Зависимость стоимости процессора от МЛР"),
    QStringLiteral("Зависимость времени наработки от площади кристалла"),
    QStringLiteral("Зависимость стоимости процессора от площади кристалла"),
};

namespace {

// The pictures are 650 x 450 pixels, 172.0 x 119.1 mm on paper.
constexpr int kPictureWidth = 650;
constexpr int kPictureHeight = 450;

// Each step feeds the next through shared state: the sweep reads WorkCpu and the drawing reads the
// sweep. If GraphBitmap does not exist after drawing, the image keeps its previous picture.
void DrawScheme(const CpuRec& scheme, platform::ReportImage& image) {
    WorkCpu = scheme;
    BuildProcessorSeries();
    DrawProcessorGraph(kPictureWidth, kPictureHeight);
    if (!GraphBitmap) return;
    image.Picture = GraphBitmap->copy(0, 0, kPictureWidth, kPictureHeight);
}

} // namespace

TForm22::TForm22() : platform::Form(QString()) {
    QuickRep1.Title = GraphPageTitles[0];
    QuickRep1.Margins = QMarginsF(17, 10, 10, 17);
    const QRectF band = QuickRep1.AddBand(183.1, 10.6);
    QRLabel3 = QuickRep1.AddLabel(GraphPageTitles[0], QRectF(band.left() + 6.3, band.top() + 4.2, 0, 0),
                                  platform::MakeFont(QStringLiteral("Arial"), 10, true));
    QRLabel3->AutoSize = true;
    QRImage1 = QuickRep1.AddImage(QRectF(22.5, 25.4, 172.0, 119.1));
    QRImage2 = QuickRep1.AddImage(QRectF(22.5, 151.0, 172.0, 119.1));
}

void RenderGraphPage(int32_t k) {
    // GraphType is set even when k is out of range, so the drawing below still uses it; only the
    // titles are guarded by the range check.
    GraphType = k;
    // The page, and its print job, name the graph it shows.
    if (k >= 0 && k < kGraphTypeCount) {
        Form22->QRLabel3->Caption = GraphPageTitles[k];
        Form22->QuickRep1.Title = GraphPageTitles[k];
    }
    DrawScheme(SchemeRecs[0], *Form22->QRImage1);
    DrawScheme(SchemeRecs[1], *Form22->QRImage2);
}

} // namespace tivax
