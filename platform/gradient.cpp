/*
 * Builds banded gradient images and a widget that shows one. BandGradient gives each band an equal
 * share of rows and a colour from Mix; GradientBackground keeps an image and stretches it over
 * itself on every paint.
 */
#include "platform/gradient.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// From 0 to 255 over 40 bands, band 1 gets lround(255 * 1 / 39) = lround(6.54) = 7.
int Mix(int from, int to, int band, int bands) {
    if (bands <= 1) return from;
    return static_cast<int>(std::lround(from + (to - from) * static_cast<double>(band) / (bands - 1)));
}
} // namespace

QImage BandGradient(QColor from, QColor to, int bands, QSize size) {
    bands = std::max(bands, 1);
    size = size.expandedTo(QSize(1, 1));
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const int height = size.height();
    for (int i = 0; i < bands; ++i) {
        // Integer shares of the height: 10 rows in 4 bands start at rows 0, 2, 5 and 7. The 64-bit
        // product avoids overflow on tall images.
        const int top = static_cast<int>(static_cast<long long>(height) * i / bands);
        const int bottom = static_cast<int>(static_cast<long long>(height) * (i + 1) / bands);
        // With more bands than rows, some bands get no rows and are skipped.
        if (bottom <= top) continue;
        const QColor colour(Mix(from.red(), to.red(), i, bands), Mix(from.green(), to.green(), i, bands),
                            Mix(from.blue(), to.blue(), i, bands));
        painter.fillRect(0, top, size.width(), bottom - top, colour);
    }
    return image;
}

GradientBackground::GradientBackground(QImage image, QWidget* parent) : QWidget(parent), image_(std::move(image)) {
    // The image covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

GradientBackground::GradientBackground(QColor from, QColor to, QWidget* parent, int bands)
    : GradientBackground(BandGradient(from, to, bands), parent) {}

void GradientBackground::SetImage(QImage image) {
    image_ = std::move(image);
    update();
}

void GradientBackground::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // No smooth-transform hint is set on the painter.
    painter.drawImage(rect(), image_);
}

} // namespace platform
