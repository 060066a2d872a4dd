/*
 * Draws the processor graph into the shared GraphBitmap and copies it to a painter.
 * DrawProcessorGraph frames the bitmap and writes the titles. It then sets GraphYMax and draws
 * axes, y ticks, x ticks and curves; the later steps read GraphYMax through the tick and point
 * functions. Area graphs draw one curve against chip area from 0 to 1. The other graphs draw
 * series against МЛР from Lmin to MlrTop. The point and tick functions map values onto the same
 * pixel grid.
 */
#include "tivax/forms/graph_drawing.h"

#include "tivax/forms/loading.h"
#include "tivax/model/format.h"
#include "tivax/model/graph_series.h"
#include "tivax/model/processor.h"
#include "tivax/model/work_state.h"
#include "platform/fonts.h"
#include "platform/numeric.h"

#include <QFontMetrics>
#include <QPainter>

#include <array>

namespace tivax {

using platform::Ext;
using platform::Round;
using platform::WrapMul;

namespace {

// One row per graph type: the y axis title, the decimals of its tick labels and a short readout
// name.
struct GraphKind {
    const char* axisTitle;
    int decimals;
    const char* readoutName;
};

const std::array<GraphKind, kGraphTypeCount> kGraphKinds{{
    {"Степень интеграции", 0, "Ст.инт."},
    {"Задержка", 1, "Зад."},
    {"Интенсивность отказов", 6, "Инт.отк."},
    {"Выход годных кристаллов", 2, "Вых.годн."},
    {"Стоимость БИС", 0, "Ст.БИС"},
    {"Частота", 0, "Частота"},
    {"Время наработки", 0, "Вр.нар."},
    {"Стоимость процессора", 0, "Ст.проц."},
    {"Время наработки", 2, "Вр.нар."},
    {"Стоимость", 2, "Ст.проц."},
}};

// .at throws std::out_of_range for a type outside the table instead of reading past it.
const GraphKind& Kind(int32_t t) { return kGraphKinds.at(static_cast<size_t>(t)); }

// Round((H - 50) - (v * (H - 100)) / top): a value's row, 0 at H - 50 and top at 50.
int32_t ValueRow(double v, double top, int height) {
    // Example: height 400, top 10 and v 5 give 350 - 5 * 300 / 10 = 200. Values above top land
    // above row 50.
    return Round(Ext(height - 50) - Ext(v) * Ext(height - 100) / Ext(top));
}

// The pen position and text placement of the drawing surface: lines run from
// the current position, and a text position is the text's top-left corner.
class Canvas {
public:
    explicit Canvas(QPainter& painter) : p_(painter) {}
    void MoveTo(int x, int y) { pos_ = QPoint(x, y); }
    void LineTo(int x, int y) {
        p_.drawLine(pos_, QPoint(x, y));
        pos_ = QPoint(x, y);
    }
    void SetFont(const QFont& font) { p_.setFont(font); }
    QPaintDevice* Device() const { return p_.device(); }
    int TextWidth(const QString& text) const { return p_.fontMetrics().horizontalAdvance(text); }
    // drawText takes a baseline, so the ascent is added to turn the top-left y into one.
    void TextOut(int x, int y, const QString& text) { p_.drawText(x, y + p_.fontMetrics().ascent(), text); }

private:
    QPainter& p_;
    QPoint pos_;
};

QFont GraphFont(int points, bool bold, bool underline = false) {
    QFont font = platform::MakeFont(QStringLiteral("MS Sans Serif"), points, bold);
    font.setUnderline(underline);
    return font;
}

// The x axis runs from (50, H-50) to (W-30, H-50), and the y axis from (60, H-40) up to (60, 40).
// Each ends in two 5-pixel strokes as an arrowhead, and the axes cross at (60, H-50).
void DrawAxes(Canvas& c, int w, int h) {
    c.MoveTo(50, h - 50);
    c.LineTo(w - 30, h - 50);
    c.LineTo(w - 35, h - 55);
    c.MoveTo(w - 30, h - 50);
    c.LineTo(w - 35, h - 45);

    c.MoveTo(60, h - 40);
    c.LineTo(60, 40);
    c.LineTo(55, 45);
    c.MoveTo(60, 40);
    c.LineTo(65, 45);
}

// The tick labels' face: the canvas's own, or its narrow companion of the
// same size where the labels of a graph would not fit otherwise.
QFont LabelFont(bool narrow) {
    return platform::MakeFont(narrow ? QStringLiteral("Arial Narrow") : QStringLiteral("MS Sans Serif"), 8);
}

// Left of the y ticks; the labels end a blank's width before it, and start
// clear of the frame.
constexpr int kYTickLeft = 55;
constexpr int kLabelsLeft = 2;

// A label's right end lies a blank's width left of x 55, and it fits when its left end stays at x
// 2 or more. With a 3-pixel blank, a 52-pixel label starts at 0 and forces the narrow face.
bool YLabelsFit(const QFontMetrics& m, const QStringList& labels) {
    for (const QString& label : labels)
        if (kYTickLeft - m.horizontalAdvance(QLatin1Char(' ')) - m.horizontalAdvance(label) < kLabelsLeft)
            return false;
    return true;
}

// Each x label starts 15 pixels left of its tick, its leading blanks included;
// the ink of one must end a blank's width before the next one's begins.
bool XLabelsFit(const QFontMetrics& m, const QList<int>& ticks, const QStringList& labels) {
    const int blank = m.horizontalAdvance(QLatin1Char(' '));
    for (int i = 0; i + 1 < labels.size(); ++i) {
        const QString& next = labels[i + 1];
        const int end = ticks[i] - 15 + m.horizontalAdvance(labels[i]);
        // The width of the next label's leading blanks, so the comparison uses where its ink
        // starts.
        const int start = ticks[i + 1] - 15 + m.horizontalAdvance(next.left(next.size() - next.trimmed().size()));
        if (end + blank > start) return false;
    }
    return true;
}

void DrawYTicks(Canvas& c, int h, int decimals) {
    QStringList labels;
    for (int i = 1; i <= 9; ++i) labels << YTickLabel(i, decimals).trimmed();
    // Fit is judged with the normal face on the bitmap's metrics. If any label fails, the narrow
    // face is used for all nine.
    c.SetFont(LabelFont(!YLabelsFit(QFontMetrics(LabelFont(false), c.Device()), labels)));
    const int end = kYTickLeft - c.TextWidth(QStringLiteral(" "));
    for (int i = 1; i <= 9; ++i) {
        const int32_t y = YTickRow(i, h);
        c.MoveTo(55, y);
        c.LineTo(62, y);
        const QString& label = labels[i - 1];
        // Right-aligned to end, with its top 8 pixels above the tick.
        c.TextOut(end - c.TextWidth(label), y - 8, label);
    }
}

void DrawXTicks(Canvas& c, int w, int h) {
    QList<int> ticks;
    QStringList labels;
    // Area graphs skip tick 0, which would sit on the y axis at x 60.
    for (int i = IsAreaGraph(GraphType) ? 1 : 0; i <= 9; ++i) {
        ticks << XTickColumn(i, w);
        labels << XTickLabel(i);
    }
    c.SetFont(LabelFont(!XLabelsFit(QFontMetrics(LabelFont(false), c.Device()), ticks, labels)));
    for (int n = 0; n < ticks.size(); ++n) {
        const int32_t x = ticks[n];
        c.MoveTo(x, h - 52);
        // The tick spans h-52 to h-45, crossing the axis at h-50.
        c.LineTo(x, h - 45);
        c.TextOut(x - 15, h - 40, labels[n]);
    }
}

void DrawCurves(Canvas& c, int w, int h) {
    // One polyline through all area points, each scaled by its own maximum in AreaPointY.
    if (IsAreaGraph(GraphType)) {
        c.MoveTo(AreaPointX(0, w), AreaPointY(0, h));
        for (int k = 0; k < kAreaPoints; ++k) c.LineTo(AreaPointX(k, w), AreaPointY(k, h));
        return;
    }
    for (int s = 0; s < kSeriesCount; ++s) {
        // Unless the type draws all series, only series 1 is drawn.
        if (!DrawsAllSeries(GraphType) && s != 1) continue;
        bool started = false;
        for (int i = 0; i < kSeriesPoints; ++i) {
            if (!started) {
                // Leading points without good crystals are skipped. Once a line has started, every
                // later point is joined, whatever its GoodCrystals.
                if (!MlrSeries[s][i].GoodCrystals) continue;
                started = true;
                c.MoveTo(SeriesPointX(i, w), SeriesPointY(s, i, h));
            }
            c.LineTo(SeriesPointX(i, w), SeriesPointY(s, i, h));
        }
    }
}

} // namespace

// Width 600 puts point 0 at 500 / 50 + 60 = 70 and point 49 at 50 * 500 / 50 + 60 = 560, which is
// W - 40.
int32_t SeriesPointX(int i, int width) { return Round(Ext(WrapMul(i + 1, width - 100)) / 50 + 60); }

int32_t SeriesPointY(int s, int i, int height) { return ValueRow(SeriesValue(s, i), GraphYMax, height); }

// The sweep's area fraction places the point: 0 at x 60 and 1 at W - 40.
int32_t AreaPointX(int k, int width) { return Round(Ext(width - 100) * SweepAreas.at(static_cast<size_t>(k)) + 60); }

// Scaled by SeriesMaximum(k), not by GraphYMax, so each area point uses its own top.
int32_t AreaPointY(int k, int height) { return ValueRow(SeriesValue(k, 0), SeriesMaximum(k), height); }

// Tick 9 lands at row 50, the row ValueRow gives for the maximum. Height 400 puts tick 1 at
// round(350 - 300 / 9) = 317.
int32_t YTickRow(int i, int height) { return Round(Ext(height - 50) - Ext(WrapMul(height - 100, i)) / 9); }

int32_t XTickColumn(int i, int width) {
    if (IsAreaGraph(GraphType)) return Round(Ext(WrapMul(width - 100, i)) / 9 + 60);
    // For series graphs, q is the x of point 0 less 60. Width 600 gives q 10, so the ticks run
    // from 70 to 70 + 490 = 560, matching SeriesPointX's first and last points.
    const int32_t q = Round(Ext(width - 100) / 50);
    return Round(Ext(q + 60) + Ext(WrapMul(width - 100 - q, i)) / 9);
}

// Depends on GraphYMax, which DrawProcessorGraph sets before drawing the ticks.
QString YTickLabel(int i, int decimals) { return FormatFixed(decimals, (Ext(i) * GraphYMax / 9).ToDouble()); }

QString XTickLabel(int i) {
    if (IsAreaGraph(GraphType)) return FormatFixed(2, (Ext(i) / 9).ToDouble());
    // Spans Lmin to MlrTop in nine equal steps.
    return FormatFixed(2, ((Ext(MlrTop) - Lmin) * i / 9 + Lmin).ToDouble());
}

QString GraphTitle() {
    // The technology and size of the first point of the first series.
    const CpuRec& swept = MlrSeries[0][0];
    return TechnologyName(swept.Technology) + QLatin1Char(' ') + QString::number(swept.DeviceSize);
}

QString XAxisTitle() { return IsAreaGraph(GraphType) ? QStringLiteral("Пл.кр") : QStringLiteral("МЛР"); }

// Right-aligned 10 pixels from the right edge, in the bold 8-point font the title is drawn in.
int32_t XAxisTitleLeft(int width) {
    // Measured as the bitmap draws it.
    const QFontMetrics m(GraphFont(8, true), GraphBitmap);
    return width - 10 - m.horizontalAdvance(XAxisTitle());
}

QString GraphAxisTitle(int32_t t) { return QString::fromUtf8(Kind(t).axisTitle); }
int GraphDecimals(int32_t t) { return Kind(t).decimals; }
QString GraphReadoutName(int32_t t) { return QString::fromUtf8(Kind(t).readoutName); }

void DrawProcessorGraph(int width, int height) {
    // The bitmap is made ready before the painter opens it.
    UseGraphBitmap();
    const GraphKind& kind = Kind(GraphType);
    QPainter painter(GraphBitmap);
    painter.setClipRect(0, 0, width, height);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    Canvas c(painter);

    // White fill with a black one-pixel border; width - 1 keeps the border inside the bitmap.
    painter.drawRect(0, 0, width - 1, height - 1);

    const QString title = GraphTitle();
    c.SetFont(GraphFont(12, true, true));
    c.TextOut(width - 10 - c.TextWidth(title), 5, title);

    c.SetFont(GraphFont(8, true));
    c.TextOut(5, 10, QString::fromUtf8(kind.axisTitle));
    c.TextOut(XAxisTitleLeft(width), height - 18, XAxisTitle());

    c.SetFont(GraphFont(8, false));
    DrawAxes(c, width, height);
    // Set before the ticks and curves, which read it through YTickLabel and SeriesPointY.
    GraphYMax = GraphMaximum();
    DrawYTicks(c, height, kind.decimals);
    DrawXTicks(c, width, height);
    DrawCurves(c, width, height);
}

void DrawEmptyGraph(int width, int height) {
    // A first sweep may fail before any graph made the bitmap.
    UseGraphBitmap();
    QPainter painter(GraphBitmap);
    painter.setClipRect(0, 0, width, height);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(0, 0, width - 1, height - 1);
}

void BlitGraph(QPainter& painter, int width, int height) {
    UseGraphBitmap();
    // Copies only the top-left width by height part of the bitmap.
    painter.drawImage(QPoint(0, 0), *GraphBitmap, QRect(0, 0, width, height));
}

} // namespace tivax
