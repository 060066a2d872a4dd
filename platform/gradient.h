#pragma once
// The banded colour gradients of the windows' backgrounds: horizontal bands of
// flat colour from one colour at the top to another at the bottom.
#include <QColor>
#include <QImage>
#include <QSize>
#include <QWidget>

namespace platform {

// An image of `bands` horizontal bands over `size`; band i (from the top) has
// the colour interpolated linearly at i / (bands - 1), rounded to the nearest
// component value, so the first band is `from` and the last `to`. The rows are
// shared out as evenly as the height allows.
QImage BandGradient(QColor from, QColor to, int bands = 40, QSize size = QSize(64, 400));

// A widget that paints an image stretched over its whole area (without
// smoothing, so the bands stay flat); a window puts it under its controls.
class GradientBackground : public QWidget {
public:
    explicit GradientBackground(QImage image, QWidget* parent = nullptr);
    GradientBackground(QColor from, QColor to, QWidget* parent = nullptr, int bands = 40);

    const QImage& Image() const { return image_; }
    void SetImage(QImage image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

} // namespace platform
