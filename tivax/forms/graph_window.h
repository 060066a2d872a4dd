#pragma once
// The graphs window: one of ten dependency graphs of the selected lab-1
// scheme, chosen from its menu, with a readout of the point under the mouse.
#include "platform/form.h"

#include <QFont>

#include <array>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;

namespace tivax {

// The surface the graph is copied to; its owner paints it and follows the mouse.
class GraphPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit GraphPaintBox(QWidget* parent);
    std::function<void(QPainter&)> OnPaint;
    std::function<void(int x, int y)> OnMouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

class TForm7 : public platform::Form {
    Q_OBJECT
public:
    // Limits of the paint box, which the window's own limits follow.
    static constexpr int kMinBoxWidth = 376, kMinBoxHeight = 236;
    static constexpr int kMaxBoxWidth = 1576, kMaxBoxHeight = 1136;
    static constexpr int kDesignBoxWidth = 609, kDesignBoxHeight = 415;
    static constexpr int kMargin = 8;

    TForm7();

    // Graph type k (0..9) from the menu: N2Click .. N13Click.
    void SelectGraph(int type);
    void N15Click();
    void N19Click();
    void FormResize();
    void PaintBox1Paint(QPainter& painter);
    void PaintBox1MouseMove(int x, int y);

    // The readouts shown over the picture until it is next drawn.
    const QString& SizeReadout() const { return sizeReadout_; }
    const QString& ValueReadout() const { return valueReadout_; }

    // Where the readouts are drawn, in the strip under the x axis: the value
    // readout first, the size readout after it, both on one line.
    struct ReadoutPlace {
        QFont font;
        int top = 0;
        int valueX = 0;
        int sizeX = 0;
    };
    ReadoutPlace ReadoutPlacement() const;

    QMenuBar* MainMenu1 = nullptr;
    QMenu* N1 = nullptr;
    QAction *N2 = nullptr, *N3 = nullptr, *N4 = nullptr, *N5 = nullptr, *N6 = nullptr;
    QAction *N8 = nullptr, *N9 = nullptr, *N10 = nullptr, *N12 = nullptr, *N13 = nullptr;
    QAction *N15 = nullptr, *N19 = nullptr;
    // The graph items in graph-type order.
    std::array<QAction*, 10> GraphItems{};
    GraphPaintBox* PaintBox1 = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlacePaintBox();
    void Redraw();

    // A resize before the first sweep draws nothing; after a sweep that failed,
    // the picture is the empty graph area.
    enum class Sweep { None, Failed, Built };
    Sweep sweep_ = Sweep::None;
    QString sizeReadout_;
    QString valueReadout_;
};

extern TForm7* Form7;

} // namespace tivax
