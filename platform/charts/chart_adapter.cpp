/*
 * Keeps each series' points in a plain vector and treats the Qt Charts objects as a cache redrawn
 * from them. AddPoint, Truncate, SetActive and AddSeries end in MarkStale, which notes the chart
 * as stale and posts one queued Refresh; Refresh copies line points into their QLineSeries and
 * lays out both axes. The accessors that read what is drawn call Refresh first, so they see the
 * current layout. For bars each series lists an empty QBarSeries only for its legend entry and the
 * axes, and drawForeground paints the bars and value marks from BarRects at the positions first_
 * selects, which PanBy, dragging and the wheel move.
 */
#include "platform/charts/chart_adapter.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QValueAxis>
#include <QWheelEvent>
#include <QLocale>
#include <QPainter>
#include <QShowEvent>

#include <cmath>

#include <algorithm>
#include <limits>

namespace platform {

namespace {

// Bars lit from the left, so neighbouring bars of one colour still read apart.
QBrush BarBrush(QColor color) {
    // From x 0 to 1 in ObjectBoundingMode the gradient spans each bar's own width, whatever its
    // size.
    QLinearGradient gradient(0, 0, 1, 0);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, color.lighter(170));
    gradient.setColorAt(1, color.darker(130));
    return QBrush(gradient);
}

// A "nice" value range over [lo, hi] and its tick count, as Qt's value axis
// rounds one, but always from five ticks, so the axis depends on the points
// alone and not on the order in which they came.
struct NiceRange {
    double min;
    double max;
    int ticks;
};

// Rounds x to 1, 2, 5 or 10 times its power of ten: up to the next of these when ceiling, else to
// the nearest by the 1.5, 3 and 7 thresholds. x = 23 gives z = 10, q = 2.3, so 50 with ceiling and
// 20 without. x must be positive; UpdateValueAxis always widens its range so that hi > lo.
double NiceNumber(double x, bool ceiling) {
    const double z = std::pow(10.0, std::floor(std::log10(x)));
    const double q = x / z;
    double n;
    if (ceiling) n = q <= 1.0 ? 1 : q <= 2.0 ? 2 : q <= 5.0 ? 5 : 10;
    else n = q < 1.5 ? 1 : q < 3.0 ? 2 : q < 7.0 ? 5 : 10;
    return n * z;
}

// Example: lo = -0.5, hi = 10.5 give range NiceNumber(11, true) = 20, step NiceNumber(5, false) =
// 5, first floor(-0.1) = -1, last ceil(2.1) = 3, so the axis runs from -5 to 15 with 5 ticks. With
// lo = 0 the same step gives 0 to 15 and 4 ticks.
NiceRange Nice(double lo, double hi) {
    constexpr int kTicks = 5;
    const double range = NiceNumber(hi - lo, true);
    const double step = NiceNumber(range / (kTicks - 1), false);
    const double first = std::floor(lo / step);
    const double last = std::ceil(hi / step);
    return {first * step, last * step, static_cast<int>(last - first) + 1};
}

} // namespace

// A bar set gets no values here: it supplies the legend marker's title and brush, while the chart
// paints the bars. A line series starts empty and is filled by Refresh.
ChartSeries::ChartSeries(Chart* chart, const QString& title, QColor color)
    : chart_(chart), title_(title), color_(color) {
    if (chart->Kind() == ChartKind::Bar) {
        auto* bars = new QBarSeries();
        auto* set = new QBarSet(title);
        set->setBrush(BarBrush(color));
        set->setPen(QPen(color.darker(160)));
        bars->append(set);
        view_ = bars;
    } else {
        auto* line = new QLineSeries();
        line->setName(title);
        line->setPen(QPen(color, 2));
        line->setPointsVisible(false);
        line->setPointLabelsVisible(false);
        view_ = line;
    }
}

// Chart's destructor removes each view from the QChart first, so the view is deleted here only.
ChartSeries::~ChartSeries() { delete view_; }

void ChartSeries::AddPoint(double value, const QString& label, QColor color) {
    // x is the point count before the push, so points sit at 0, 1, 2 and so on, and Truncate keeps
    // that order unbroken.
    points_.push_back({static_cast<double>(points_.size()), value, label, color});
    Changed();
}

void ChartSeries::Clear() { Truncate(0); }

void ChartSeries::Truncate(int count) {
    // Nothing is marked stale when no point is dropped; a negative count is clamped to 0 and drops
    // every point.
    if (count >= Count()) return;
    points_.resize(static_cast<size_t>(std::max(count, 0)));
    Changed();
}

// Relist hides or shows the view and its legend marker; MarkStale follows because both axes are
// worked out from active series only.
void ChartSeries::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    chart_->Relist();
    chart_->MarkStale();
}

// Refreshing first makes a line view hold every point added so far.
QAbstractSeries* ChartSeries::View() const {
    chart_->Refresh();
    return view_;
}

void ChartSeries::Changed() { chart_->SeriesChanged(this); }

Chart::Chart(ChartKind kind, const QString& title, QWidget* parent)
    : QChartView(parent), kind_(kind), axisX_(new QCategoryAxis()), axisY_(new QValueAxis()) {
    QChart* c = chart();
    c->setTitle(title);
    c->setTitleBrush(Qt::black);
    c->setBackgroundRoundness(0);
    c->setBackgroundPen(Qt::NoPen);
    c->setDropShadowEnabled(false);
    // Axis numbers in the system's separator, without thousands groups.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    c->setLocale(locale);
    c->setLocalizeNumbers(true);
    c->legend()->setAlignment(Qt::AlignBottom);
    c->legend()->setShowToolTips(false);
    c->legend()->setLabelColor(Qt::black);
    setFrameShape(QFrame::NoFrame);
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::NoRubberBand);

    axisX_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(axisX_), static_cast<QAbstractAxis*>(axisY_)}) {
        axis->setGridLineVisible(false);
        axis->setMinorGridLineVisible(false);
        axis->setLabelsBrush(Qt::black);
    }
    c->addAxis(axisX_, Qt::AlignBottom);
    c->addAxis(axisY_, Qt::AlignLeft);
    // A resize changes the room per point, so a line chart's label step is checked again; a chart
    // already stale skips the check, since its Refresh recomputes the step anyway.
    connect(c, &QChart::plotAreaChanged, this, [this] {
        viewport()->update();
        // A line chart's labels follow the room the plot leaves them.
        if (kind_ == ChartKind::Line && !stale_ && WorkOutLabelStep() != labelStep_) MarkStale();
    });
    // Lays out the empty axes: a bar chart shows -0.5 to 7.5, a line chart 0 to 1 across and -1 to
    // 1 up.
    UpdateAxes();
}

Chart::~Chart() {
    // The chart deletes what it lists; the series delete their own views.
    for (auto& s : series_)
        if (chart()->series().contains(s->view_)) chart()->removeSeries(s->view_);
}

QString Chart::Title() const { return chart()->title(); }

// Relist lists the new view and attaches both axes to it; MarkStale makes room for it in the axes.
ChartSeries* Chart::AddSeries(const QString& title, QColor color) {
    series_.push_back(std::unique_ptr<ChartSeries>(new ChartSeries(this, title, color)));
    Relist();
    MarkStale();
    return series_.back().get();
}

// Inactive series keep their markers, hidden, so markers are filtered by their series' visibility.
QStringList Chart::LegendTitles() const {
    Refresh();
    QStringList titles;
    for (QLegendMarker* marker : chart()->legend()->markers())
        if (marker->series()->isVisible()) titles << marker->label();
    return titles;
}

// A bar chart reports the positions first_ selects, e.g. first_ = 3 gives 3 to 10; a line chart
// reports its axis range, 0 to the last index.
double Chart::FirstShown() const {
    Refresh();
    return kind_ == ChartKind::Bar ? first_ : axisX_->min();
}

double Chart::LastShown() const {
    Refresh();
    return kind_ == ChartKind::Bar ? first_ + BarPositions - 1 : axisX_->max();
}

double Chart::ValueMin() const {
    Refresh();
    return axisY_->min();
}

double Chart::ValueMax() const {
    Refresh();
    return axisY_->max();
}

int Chart::LabelStep() const {
    Refresh();
    return kind_ == ChartKind::Line ? labelStep_ : 1;
}

QStringList Chart::AxisLabels() const {
    Refresh();
    QStringList shown;
    for (const QString& label : axisX_->categoriesLabels()) {
        const double x = axisX_->endValue(label);
        if (x >= axisX_->min() && x <= axisX_->max()) shown << label;
    }
    return shown;
}

// The first shown position is kept between 0 and the count of the longest active series minus
// eight: with 12 points, first_ = 3 panned by 2.5 stops at 4; with 8 points or fewer nothing pans.
// Drags leave fractional positions.
void Chart::PanBy(double positions) {
    if (kind_ != ChartKind::Bar) return;
    const double last = std::max(0, PointsShownMost() - BarPositions);
    const double first = std::clamp(first_ + positions, 0.0, last);
    if (first == first_) return;
    first_ = first;
    MarkStale();
    // Panning follows the hand at once.
    Refresh();
}

void Chart::SetBackColor(QColor color) {
    chart()->setBackgroundBrush(color);
    setBackgroundBrush(color);
}

void Chart::SetWalls(QColor bottom, QColor left) {
    axisX_->setLinePen(QPen(bottom, 6));
    axisY_->setLinePen(QPen(left, 6));
}

void Chart::SetTitleFont(const QFont& font) { chart()->setTitleFont(font); }

// Only a bar chart takes a left press as the start of a drag, noting its x.
void Chart::mousePressEvent(QMouseEvent* event) {
    if (Pannable() && event->button() == Qt::LeftButton) {
        dragging_ = true;
        dragX_ = event->position().x();
        event->accept();
        return;
    }
    QChartView::mousePressEvent(event);
}

void Chart::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) {
        const double x = event->position().x();
        const double perPosition = PixelsPerPosition();
        // Moving the mouse left pans right: at 40 pixels per position, 20 pixels left pans by 0.5.
        // A zero scale skips the pan.
        if (perPosition > 0) PanBy((dragX_ - x) / perPosition);
        dragX_ = x;
        event->accept();
        return;
    }
    QChartView::mouseMoveEvent(event);
}

void Chart::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_ && event->button() == Qt::LeftButton) {
        dragging_ = false;
        event->accept();
        return;
    }
    QChartView::mouseReleaseEvent(event);
}

// A line chart ignores the wheel, so the event goes on to its parent.
void Chart::wheelEvent(QWheelEvent* event) {
    if (!Pannable()) {
        event->ignore();
        return;
    }
    const QPoint delta = event->angleDelta();
    const int steps = delta.x() != 0 ? delta.x() : delta.y();
    // Each notch of 120 pans one position; the horizontal delta wins when present, and turning the
    // wheel up pans toward the first point.
    PanBy(-steps / 120.0);
    event->accept();
}

// A truncation can leave first_ beyond the new limit: first_ = 6 with 10 points cut to 9 becomes
// 1.
void Chart::SeriesChanged(ChartSeries* series) {
    series->viewStale_ = true;
    first_ = std::clamp(first_, 0.0, static_cast<double>(std::max(0, PointsShownMost() - BarPositions)));
    MarkStale();
}

// Repeated calls before the event loop is back post one Refresh, guarded by posted_; a hidden
// chart posts nothing and waits for showEvent.
void Chart::MarkStale() {
    stale_ = true;
    viewport()->update();
    if (!isVisible() || posted_) return;
    posted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            posted_ = false;
            // A chart hidden meanwhile waits for its showing.
            if (isVisible()) Refresh();
        },
        Qt::QueuedConnection);
}

// Const because it changes only the drawn cache, through the mutable flags.
void Chart::Refresh() const {
    if (!stale_) return;
    stale_ = false;
    for (const auto& s : series_) {
        if (!s->viewStale_) continue;
        s->viewStale_ = false;
        // Bar views hold no points, so only their stale mark is cleared.
        if (kind_ != ChartKind::Line) continue;
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(s->points_.size()));
        for (const SeriesPoint& p : s->points_) points << QPointF(p.x, p.value);
        // replace swaps in the whole list at once rather than growing the series point by point.
        static_cast<QLineSeries*>(s->view_)->replace(points);
    }
    UpdateAxes();
}

void Chart::showEvent(QShowEvent* event) {
    // Laid out before the first paint, so a hidden chart never shows stale axes.
    Refresh();
    QChartView::showEvent(event);
}

// A view is listed and attached to the axes only the first time it is seen.
void Chart::Relist() {
    // Every series stays listed in its place; an inactive one is hidden with
    // its legend entry, which costs Qt no new items for its points.
    QChart* c = chart();
    for (auto& s : series_) {
        if (!c->series().contains(s->view_)) {
            c->addSeries(s->view_);
            s->view_->attachAxis(axisX_);
            s->view_->attachAxis(axisY_);
        }
        if (s->view_->isVisible() != s->active_) s->view_->setVisible(s->active_);
        for (QLegendMarker* marker : c->legend()->markers(s->view_))
            if (marker->isVisible() != s->active_) marker->setVisible(s->active_);
    }
    viewport()->update();
}

// Inactive series do not count, so a hidden long series neither widens the axes nor the pan range.
int Chart::PointsShownMost() const {
    int most = 0;
    for (const auto& s : series_)
        if (s->active_) most = std::max(most, s->Count());
    return most;
}

void Chart::UpdateAxes() const {
    UpdateBottomAxis();
    UpdateValueAxis();
    viewport()->update();
}

// Example: a plot 400 pixels wide with 11 points leaves 40 per point; a widest label of 50 plus
// two average characters of 7 needs 64, and ceil(1.6) = 2 labels every second point.
int Chart::WorkOutLabelStep() const {
    const int count = PointsShownMost();
    if (kind_ != ChartKind::Line || count < 2) return 1;
    // Before its first showing the plot has no size yet; the view's width is near it.
    double plot = chart()->plotArea().width();
    // Falls back to 80 percent of the view's width while the plot has no size yet.
    if (plot <= 0) plot = width() * 0.8;
    const double perPoint = plot / (count - 1);
    if (perPoint <= 0) return 1;
    const QFontMetricsF metrics(axisX_->labelsFont());
    double widest = 0;
    for (const auto& s : series_)
        if (s->active_)
            for (const SeriesPoint& p : s->points_) widest = std::max(widest, metrics.horizontalAdvance(p.label));
    // Two character widths between neighbours keep them apart.
    const double needed = widest + 2 * metrics.averageCharWidth();
    // The small subtraction keeps a ratio of exactly 2 from rounding up to 3 through floating
    // error.
    return std::max(1, static_cast<int>(std::ceil(needed / perPoint - 1e-9)));
}

void Chart::UpdateBottomAxis() const {
    // Bottom labels from the longest series drawn: the series of one chart are
    // filled together, so their labels agree.
    const ChartSeries* longest = nullptr;
    for (const auto& s : series_)
        if (s->active_ && (!longest || s->Count() > longest->Count())) longest = s.get();
    double min, max;
    // A bar chart shows position p from p - 0.5 to p + 0.5, so eight positions from first_ span
    // exactly eight units.
    if (kind_ == ChartKind::Bar) {
        min = first_ - 0.5;
        max = first_ + BarPositions - 0.5;
    } else {
        min = 0;
        max = std::max(1, PointsShownMost() - 1);
        labelStep_ = WorkOutLabelStep();
    }
    if (axisX_->min() != min || axisX_->max() != max) axisX_->setRange(min, max);
    // The start value follows min, so the first category begins at the axis' left end.
    if (axisX_->startValue() != min) axisX_->setStartValue(min);

    // Only the labels of points in sight (Qt draws a label panned out at the
    // axis' end), each label once.
    QList<QPair<QString, double>> wanted;
    QStringList seen;
    if (longest) {
        const int step = kind_ == ChartKind::Line ? labelStep_ : 1;
        for (const SeriesPoint& p : longest->points_) {
            const int index = static_cast<int>(p.x);
            // A label already taken keeps its first position; later points with the same label are
            // skipped.
            if (p.x < min || p.x > max || p.label.isEmpty() || index % step != 0 || seen.contains(p.label)) continue;
            seen << p.label;
            wanted.append({p.label, p.x});
        }
    }
    // The labels kept where they stay, the rest removed and appended: the axis
    // takes labels only in order of their positions.
    const QStringList have = axisX_->categoriesLabels();
    // Example: labels A, B, C on the axis and A, B, D, E wanted keep two, remove C from the end
    // backwards and append D and E.
    qsizetype same = 0;
    while (same < have.size() && same < wanted.size() && have[same] == wanted[same].first &&
           axisX_->endValue(have[same]) == wanted[same].second)
        ++same;
    for (qsizetype i = have.size() - 1; i >= same; --i) axisX_->remove(have[i]);
    for (qsizetype i = same; i < wanted.size(); ++i) axisX_->append(wanted[i].first, wanted[i].second);
}

void Chart::UpdateValueAxis() const {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    for (const auto& s : series_) {
        if (!s->active_) continue;
        for (const SeriesPoint& p : s->points_) {
            lo = std::min(lo, p.value);
            hi = std::max(hi, p.value);
        }
    }
    // With no active point the range starts from zero.
    if (lo > hi) lo = hi = 0;
    if (kind_ == ChartKind::Bar) {
        // Bars stand on zero, and their marks need room beyond the longest bar.
        lo = std::min(lo, 0.0);
        hi = std::max(hi, 0.0);
        // Values 0 to 10 give room 1.5 and a range 0 to 11.5; values -4 to 0 leave the top at 0
        // and lower the bottom to -4.6.
        const double room = (hi - lo > 0 ? hi - lo : 1) * 0.15;
        if (hi > 0 || lo == 0) hi += room;
        if (lo < 0) lo -= room;
    } else {
        // A flat line of 5 gets room 1, so 4 to 6, which Nice keeps with 5 ticks of 0.5 and two
        // decimals.
        const double room = hi > lo ? (hi - lo) * 0.05 : std::max(1.0, std::abs(hi) * 0.05);
        lo -= room;
        hi += room;
    }
    const NiceRange nice = Nice(lo, hi);
    const double tick = (nice.max - nice.min) / std::max(1, nice.ticks - 1);
    // Whole numbers when a tick spans at least 1, two decimals below that.
    const QString format = tick >= 1 ? QStringLiteral("%.0f") : QStringLiteral("%.2f");
    if (axisY_->labelFormat() != format) axisY_->setLabelFormat(format);
    if (axisY_->tickCount() != nice.ticks) axisY_->setTickCount(nice.ticks);
    if (axisY_->min() != nice.min || axisY_->max() != nice.max) axisY_->setRange(nice.min, nice.max);
}

// A bar chart's span is always eight units; 320 pixels of plot give 40 per position. A zero span
// gives 0, which stops a drag.
double Chart::PixelsPerPosition() const {
    Refresh();
    const double span = axisX_->max() - axisX_->min();
    return span > 0 ? chart()->plotArea().width() / span : 0;
}

// Any active view maps here, since every view is attached to the same two axes.
QList<QRectF> Chart::BarRects(const ChartSeries* series) const {
    Refresh();
    QList<QRectF> rects;
    QAbstractSeries* listed = ListedSeries();
    if (kind_ != ChartKind::Bar || !listed) return rects;
    for (const SeriesPoint& p : series->points_) {
        const QPointF end = chart()->mapToPosition(QPointF(p.x, p.value), listed);
        const QPointF base = chart()->mapToPosition(QPointF(p.x, 0), listed);
        // Each bar is BarPixels wide, centred on its point's x, from its value to zero; normalized
        // keeps a negative bar's height positive. Bars of one point from several series land at
        // the same x.
        rects << QRectF(QPointF(end.x() - BarPixels / 2.0, end.y()), QPointF(end.x() + BarPixels / 2.0, base.y()))
                     .normalized();
    }
    return rects;
}

QAbstractSeries* Chart::ListedSeries() const {
    for (const auto& s : series_)
        if (s->active_) return s->view_;
    return nullptr;
}

// Bars are painted over the base chart, after it has drawn.
void Chart::drawForeground(QPainter* painter, const QRectF& rect) {
    QChartView::drawForeground(painter, rect);
    if (kind_ != ChartKind::Bar || !ListedSeries()) return;
    QChart* c = chart();
    painter->save();
    // The painter works in scene coordinates here; the bars stay inside the plot area.
    const QRectF plot = c->mapRectToScene(c->plotArea());
    painter->setClipRect(plot);
    painter->setRenderHint(QPainter::Antialiasing, false);
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QFontMetrics metrics(c->axes().first()->labelsFont());
    painter->setFont(c->axes().first()->labelsFont());
    for (const auto& s : series_) {
        if (!s->active_) continue;
        const QList<QRectF> rects = BarRects(s.get());
        for (int i = 0; i < rects.size(); ++i) {
            const QRectF bar = c->mapRectToScene(rects[i]);
            // Rects come one per point in order, so the index i finds the point in points_.
            const SeriesPoint& p = s->points_[static_cast<size_t>(i)];
            painter->setPen(QPen(p.color.darker(160)));
            painter->setBrush(BarBrush(p.color));
            painter->drawRect(bar);
            // The value mark over the bar's end.
            const QString mark = locale.toString(p.value, 'g', 15);
            // A mark sits 3 pixels above a non-negative bar's top, or 3 pixels below a negative
            // bar's bottom, with descent and ascent keeping its glyphs clear of the bar.
            const double y = p.value >= 0 ? bar.top() - 3 - metrics.descent() : bar.bottom() + 3 + metrics.ascent();
            painter->setPen(Qt::black);
            painter->drawText(QPointF(bar.center().x() - metrics.horizontalAdvance(mark) / 2.0, y), mark);
        }
    }
    painter->restore();
}

} // namespace platform
