/*
 * Shows one of ten dependency graphs of the lab-1 scheme chosen on Form5; each drawing goes into
 * GraphBitmap and is copied onto a paint box that fills the window under its menu. FormShow picks
 * the scheme, builds its sweep and draws it; menu items set GraphType and redraw; a resize redraws
 * at the new box size. Mouse moves map the pointer back to an x value, either MLR or crystal area,
 * and a y value. These are kept as readout strings that each paint draws under the x axis until
 * the next Redraw clears them.
 */
#include "tivax/forms/graph_window.h"

#include "tivax/forms/graph_drawing.h"
#include "tivax/forms/graph_table.h"
#include "tivax/forms/processor_input.h"
#include "tivax/model/format.h"
#include "tivax/model/graph_series.h"
#include "tivax/model/work_state.h"
#include "platform/fonts.h"
#include "platform/guard.h"
#include "platform/numeric.h"

#include <QFontMetrics>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>

#include <algorithm>

namespace tivax {

TForm7* Form7 = nullptr;

GraphPaintBox::GraphPaintBox(QWidget* parent) : QWidget(parent) {
    // Moves are followed without a pressed button.
    setMouseTracking(true);
    // Each paint copies a picture over the whole box, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphPaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (OnPaint) OnPaint(painter);
}

void GraphPaintBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (OnMouseMove) OnMouseMove(p.x(), p.y());
}

TForm7::TForm7() : platform::Form(QStringLiteral("Графики зависимостей"), platform::StayOnTop | platform::NoMinimize) {
    setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8));

    MainMenu1 = new QMenuBar(this);
    N1 = MainMenu1->addMenu(QStringLiteral("Графики"));
    N2 = N1->addAction(QStringLiteral("Степень интеграции от МЛР"));
    N3 = N1->addAction(QStringLiteral("Задержка на ЭЛЭ от МЛР"));
    N4 = N1->addAction(QStringLiteral("Интенсивность отказов от МЛР"));
    N5 = N1->addAction(QStringLiteral("Выход годных от МЛР"));
    N6 = N1->addAction(QStringLiteral("Стоимость БИС от МЛР"));
    N1->addSeparator();
    N8 = N1->addAction(QStringLiteral("Частота от МЛР"));
    N9 = N1->addAction(QStringLiteral("Время наработки от МЛР"));
    N10 = N1->addAction(QStringLiteral("Стоимость от МЛР"));
    N1->addSeparator();
    N12 = N1->addAction(QStringLiteral("Время наработки от площади кристалла"));
    N13 = N1->addAction(QStringLiteral("Стоимость от площади кристалла"));
    N1->addSeparator();
    N15 = N1->addAction(QStringLiteral("Закрыть"));
    N19 = MainMenu1->addAction(QStringLiteral("Исходные данные"));
    GraphItems = {N2, N3, N4, N5, N6, N8, N9, N10, N12, N13};
    for (int type = 0; type < kGraphTypeCount; ++type)
        platform::OnTriggered(GraphItems[type], [this, type] { SelectGraph(type); });
    platform::OnTriggered(N15, [this] { N15Click(); });
    platform::OnTriggered(N19, [this] { N19Click(); });

    PaintBox1 = new GraphPaintBox(this);
    PaintBox1->OnPaint = [this](QPainter& painter) { PaintBox1Paint(painter); };
    PaintBox1->OnMouseMove = [this](int x, int y) { PaintBox1MouseMove(x, y); };

    // The window's limits are the box's limits plus an 8-pixel margin on each side and the menu's
    // height, so the design size gives a 609 x 415 box.
    const int menuHeight = MainMenu1->sizeHint().height();
    const int frameWidth = 2 * kMargin;
    const int frameHeight = menuHeight + 2 * kMargin;
    setMinimumSize(kMinBoxWidth + frameWidth, kMinBoxHeight + frameHeight);
    setMaximumSize(kMaxBoxWidth + frameWidth, kMaxBoxHeight + frameHeight);
    resize(kDesignBoxWidth + frameWidth, kDesignBoxHeight + frameHeight);
    PlacePaintBox();
    CenterOnScreen();
}

void TForm7::PlacePaintBox() {
    const int menuHeight = MainMenu1->sizeHint().height();
    MainMenu1->setGeometry(0, 0, width(), menuHeight);
    PaintBox1->setGeometry(kMargin, menuHeight + kMargin, width() - 2 * kMargin, height() - menuHeight - 2 * kMargin);
}

// The readouts describe the previous picture, so they are cleared. With sweep_ at None nothing is
// drawn, and GraphBitmap keeps what it holds.
void TForm7::Redraw() {
    sizeReadout_.clear();
    valueReadout_.clear();
    if (sweep_ == Sweep::Built) DrawProcessorGraph(PaintBox1->width(), PaintBox1->height());
    else if (sweep_ == Sweep::Failed) DrawEmptyGraph(PaintBox1->width(), PaintBox1->height());
}

void TForm7::FormShow() {
    DisableOwner(Form5);
    // Scheme 2 is used when Form5's second radio button is checked; without Form5 or that button,
    // scheme 1 is used.
    const bool second = Form5 && Form5->RadioButton2 && Form5->RadioButton2->isChecked();
    WorkCpu = SchemeRecs[second ? 1 : 0];
    // Until the sweep is complete the picture is the empty graph area: a sweep
    // that ends with an error shows neither another scheme's graph nor its own
    // points half rebuilt.
    sweep_ = Sweep::Failed;
    Redraw();
    BuildProcessorSeries();
    sweep_ = Sweep::Built;
    Redraw();
}

void TForm7::FormClose() {
    // Later resizes then leave GraphBitmap alone until the window is shown again.
    sweep_ = Sweep::None;
    EnableOwner(Form5);
}

void TForm7::resizeEvent(QResizeEvent* event) {
    platform::Form::resizeEvent(event);
    // The box takes its new size before FormResize redraws, because Redraw draws at the box's
    // size.
    PlacePaintBox();
    platform::Guarded([this] { FormResize(); });
}

void TForm7::FormResize() {
    if (sweep_ == Sweep::None) return;
    Redraw();
    PaintBox1->update();
}

void TForm7::SelectGraph(int type) {
    GraphType = type;
    Redraw();
    PaintBox1->update();
}

void TForm7::N15Click() { Close(); }

void TForm7::N19Click() { Form8->Show(); }

// Shrinks the window's font one point at a time, down to 5 points, until the widest value text and
// the widest size text fit on one line that ends 8 pixels before the x-axis title. The size
// readout starts at x 170 or 8 pixels past the value text, whichever is further right. If no size
// fits, the 5-point layout is kept.
TForm7::ReadoutPlace TForm7::ReadoutPlacement() const {
    constexpr int kValueX = 10, kSizeX = 170, kGap = 8, kSmallest = 5;
    const int w = PaintBox1->width();
    const bool area = IsAreaGraph(GraphType);
    // The widest texts the graph gives: the value at the top of the axis, the size at its end.
    const QString value =
        GraphReadoutName(GraphType) + QStringLiteral(" = ") + FormatFixed(8, GraphYMax) + QLatin1Char(';');
    const QString size = area ? QStringLiteral("Пл.Кр. =") + FormatFixed(2, 1.0) + QStringLiteral("    ")
                              : QStringLiteral("МЛР =") + FormatFixed(2, MlrTop) + QStringLiteral("    ");
    // The line ends before the x axis' title.
    const int end = XAxisTitleLeft(w) - kGap;
    ReadoutPlace place;
    place.font = font();
    place.top = PaintBox1->height() - 15;
    place.valueX = kValueX;
    for (int points = font().pointSize(); points >= kSmallest; --points) {
        place.font.setPointSize(points);
        const QFontMetrics m(place.font, PaintBox1);
        place.sizeX = std::max(kSizeX, kValueX + m.horizontalAdvance(value) + kGap);
        if (place.sizeX + m.horizontalAdvance(size) <= end) break;
    }
    return place;
}

void TForm7::PaintBox1Paint(QPainter& painter) {
    BlitGraph(painter, PaintBox1->width(), PaintBox1->height());
    if (sizeReadout_.isEmpty() && valueReadout_.isEmpty()) return;
    // Each readout covers what lies under it, so a shorter text wipes a longer one;
    // the size readout comes last, over the blanks that end the value readout.
    const ReadoutPlace place = ReadoutPlacement();
    painter.setFont(place.font);
    painter.setPen(Qt::black);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    const int baseline = place.top + painter.fontMetrics().ascent();
    if (!valueReadout_.isEmpty()) painter.drawText(place.valueX, baseline, valueReadout_);
    if (!sizeReadout_.isEmpty()) painter.drawText(place.sizeX, baseline, sizeReadout_);
}

void TForm7::PaintBox1MouseMove(int x, int y) {
    // The empty area of a failed sweep has no graph to read.
    if (sweep_ != Sweep::Built) return;
    const int w = PaintBox1->width();
    const int h = PaintBox1->height();
    if (IsAreaGraph(GraphType)) {
        // The area axis runs from x = 60 to w - 40: with w = 609, x = 314 gives 254 / 509, about
        // 0.50. Positions off the axis keep the previous readout.
        const double a = static_cast<double>(static_cast<long double>(x - 60) / (w - 100));
        if (a >= 0 && a <= 1) sizeReadout_ = QStringLiteral("Пл.Кр. =") + FormatFixed(2, a) + QStringLiteral("    ");
    } else {
        // The MLR axis starts q = (w - 100) / 50 pixels right of x = 60 and ends at w - 40. With w
        // = 609, q = round(10.18) = 10, so x = 70 reads Lmin and x = 569 reads MlrTop. Values
        // outside Lmin..MlrTop keep the previous readout.
        const int32_t q = platform::Round(platform::Ext(w - 100) / 50);
        const double v = static_cast<double>((MlrTop - static_cast<long double>(Lmin)) * ((x - 60) - q) /
                                                 ((w - 100) - q) +
                                             Lmin);
        if (Lmin <= v && v <= MlrTop) sizeReadout_ = QStringLiteral("МЛР =") + FormatFixed(2, v) + QStringLiteral("    ");
    }
    // The y axis runs from GraphYMax at y = 50 down to 0 at y = h - 50: with h = 415, y = 50 reads
    // GraphYMax and y = 365 reads 0.
    const double value = static_cast<double>(GraphYMax - (static_cast<long double>(y - 50) * GraphYMax) / (h - 100));
    if (value >= 0 && value <= GraphYMax)
        valueReadout_ = GraphReadoutName(GraphType) + QStringLiteral(" = ") + FormatFixed(8, value) + QStringLiteral(";    ");
    PaintBox1->update();
}

} // namespace tivax
