#pragma once
// Bar and line charts over Qt Charts. A series keeps its points here (the
// value, a label and a colour, at x = the point's index), so callers and tests
// read them without drawing; the chart redraws from them.
//
// Every chart has a title, a legend listing its active series by title, a
// bottom axis labelled with the points' labels, no grid lines, no frame and no
// zoom. A bar chart shows eight point positions at a time (from the first point
// to 7 until it is panned), with 20-pixel bars: the bars of one point share its
// x position and a mark over each bar gives its value; dragging or the mouse
// wheel pans it sideways. A line chart draws plain lines and scales both axes
// to its points, so it always shows all of them; its bottom axis labels every
// k-th point from the first, k the least that keeps the labels whole and apart.
//
// Laying out a chart's axes is costly (Qt measures every label), so changes
// only note that the axes must be worked out again: a shown chart does it
// once the event loop is back, a hidden one when it is shown, and either at
// once when something reads what it draws. Points added one after another,
// a clearing and a change of the active series thus cost one layout.
#include <QChartView>
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QAbstractSeries;
class QCategoryAxis;
class QValueAxis;

namespace platform {

enum class ChartKind { Bar, Line };

struct SeriesPoint {
    double x;
    double value;
    QString label;
    QColor color;
};

class Chart;

class ChartSeries {
public:
    ~ChartSeries();
    ChartSeries(const ChartSeries&) = delete;
    ChartSeries& operator=(const ChartSeries&) = delete;

    const QString& Title() const { return title_; }
    QColor Color() const { return color_; }

    // Appends a point at the next x position (the number of points held before).
    void AddPoint(double value, const QString& label, QColor color);
    void Clear();
    int Count() const { return static_cast<int>(points_.size()); }
    const SeriesPoint& Point(int index) const { return points_.at(static_cast<size_t>(index)); }
    // Keeps the first `count` points and drops the rest; a count at or beyond
    // Count() keeps all, one below 0 drops all.
    void Truncate(int count);

    // An inactive series is neither drawn nor listed in the legend.
    bool Active() const { return active_; }
    void SetActive(bool active);

    // The series the chart lists: a line series with the points, or for bars an
    // empty bar series that carries the legend entry and the axes (the chart
    // draws the bars itself, since Qt lays the bars of several series side by
    // side). Brought up to date first.
    QAbstractSeries* View() const;

private:
    friend class Chart;
    ChartSeries(Chart* chart, const QString& title, QColor color);
    void Changed();

    Chart* chart_;
    QString title_;
    QColor color_;
    std::vector<SeriesPoint> points_;
    bool active_ = true;
    mutable bool viewStale_ = false;   // line series: the view lacks points added since
    QAbstractSeries* view_ = nullptr;  // listed in the chart, hidden while inactive
};

class Chart : public QChartView {
    Q_OBJECT
public:
    static constexpr int BarPixels = 20;   // width of one bar
    static constexpr int BarPositions = 8; // x positions a bar chart shows at once

    Chart(ChartKind kind, const QString& title, QWidget* parent = nullptr);
    ~Chart() override;

    ChartKind Kind() const { return kind_; }
    QString Title() const;

    ChartSeries* AddSeries(const QString& title, QColor color);
    int SeriesCount() const { return static_cast<int>(series_.size()); }
    ChartSeries* Series(int index) const { return series_.at(static_cast<size_t>(index)).get(); }

    // Which points the bottom axis labels: every LabelStep()-th from the first
    // (always 1 for a bar chart).
    int LabelStep() const;

    // Works out what changed since the last layout now, instead of when the
    // event loop is back or the chart is shown.
    void Refresh() const;

    // The titles the legend lists, in its order.
    QStringList LegendTitles() const;

    // The x positions shown: the first and the last point position that fit.
    double FirstShown() const;
    double LastShown() const;
    // The value range of the left axis.
    double ValueMin() const;
    double ValueMax() const;
    // The bottom axis' labels now drawn, left to right.
    QStringList AxisLabels() const;
    // Bar charts: where the bar of each point of the series goes, in the
    // chart's coordinates (points panned out of sight included); empty while
    // no series is active.
    QList<QRectF> BarRects(const ChartSeries* series) const;

    // Bar charts: moves the shown positions by `positions` (right when positive),
    // kept between the first point and the last one; line charts do not pan.
    void PanBy(double positions);
    bool Pannable() const { return kind_ == ChartKind::Bar; }

    void SetBackColor(QColor color);
    // The bottom (floor) and left walls, drawn along the two axes.
    void SetWalls(QColor bottom, QColor left);
    void SetTitleFont(const QFont& font);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class ChartSeries;
    void SeriesChanged(ChartSeries* series);
    void Relist();
    // Notes that the axes (and a line chart's drawn points) need working out.
    void MarkStale();
    // The axes and a line chart's drawn points are a cache of the points:
    // working them out changes what is drawn, never what the chart holds, so
    // the accessors that read them bring them up to date first.
    void UpdateAxes() const;
    void UpdateBottomAxis() const;
    void UpdateValueAxis() const;
    int WorkOutLabelStep() const;
    int PointsShownMost() const;
    QAbstractSeries* ListedSeries() const;
    double PixelsPerPosition() const;

    ChartKind kind_;
    std::vector<std::unique_ptr<ChartSeries>> series_;
    QCategoryAxis* axisX_;
    QValueAxis* axisY_;
    double first_ = 0;            // bar charts: the first position shown
    mutable bool stale_ = false;  // the axes need working out
    bool posted_ = false;         // a layout is due once the event loop is back
    mutable int labelStep_ = 1;   // line charts: every labelStep_-th point labelled
    bool dragging_ = false;
    double dragX_ = 0;
};

} // namespace platform
