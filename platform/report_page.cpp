/*
 * Draws a ReportPage's bands, labels, images and frame onto any QPainter, turning millimetres into
 * device dots with the device's logical DPI. Render is shared by ToImage, WritePdf and the
 * printing code. It paints bands, then labels, then images, then the frame, so later items cover
 * earlier ones. Labels and images are held through unique_ptr, so the pointers AddLabel and
 * AddImage return stay valid as more are added.
 */
#include "platform/report_page.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace platform {

namespace {

constexpr double kMmPerInch = 25.4;
// The frame line is one screen pixel wide, as on the page at design time.
constexpr double kFrameWidthMm = kMmPerInch / 96.0;

// Per-axis dots per millimetre: at 600 dpi, x = 600 / 25.4 ≈ 23.62, so a 10 mm box is about 236
// dots wide.
struct Scale {
    double x, y;
    explicit Scale(QPainter& painter)
        : x(painter.device()->logicalDpiX() / kMmPerInch), y(painter.device()->logicalDpiY() / kMmPerInch) {}
    QRectF operator()(const QRectF& mm) const {
        return {mm.left() * x, mm.top() * y, mm.width() * x, mm.height() * y};
    }
};

void DrawLabel(QPainter& painter, const Scale& scale, const ReportLabel& label) {
    QRectF box = scale(label.Box);
    if (label.AutoSize) {
        // The text is measured with the target device's metrics, so the box fits at that device's
        // resolution; only the scaled top-left corner of Box is kept.
        const QFontMetricsF metrics(label.Font, painter.device());
        box.setSize(metrics.size(0, label.Caption));
    }
    if (!label.Transparent) painter.fillRect(box, Qt::white);
    Qt::Alignment alignment = label.Alignment;
    // When no vertical alignment is given, the text starts at the top of the box.
    if (!(alignment & Qt::AlignVertical_Mask)) alignment |= Qt::AlignTop;
    int flags = static_cast<int>(alignment);
    // Wrapping applies only to fixed boxes, since an auto-sized box was measured without wrapping.
    if (label.WordWrap && !label.AutoSize) flags |= Qt::TextWordWrap;
    painter.save();
    // Clipping cuts text at the box. save and restore keep the clip, font and pen from leaking to
    // the next item.
    painter.setClipRect(box);
    painter.setFont(label.Font);
    painter.setPen(Qt::black);
    painter.drawText(box, flags, label.Caption);
    painter.restore();
}

} // namespace

// Only the horizontal resolution is used, so on a device whose X and Y resolutions differ, the
// result fits horizontal lengths.
double MmToDots(QPainter& painter, double mm) { return mm * painter.device()->logicalDpiX() / kMmPerInch; }

ReportPage::ReportPage() = default;

// Example: with 10 mm margins on every side, the area is 10, 10, 190 by 277.
QRectF ReportPage::PrintArea() const {
    const QSizeF paper = PaperSize();
    return {Margins.left(), Margins.top(), paper.width() - Margins.left() - Margins.right(),
            paper.height() - Margins.top() - Margins.bottom()};
}

QRectF ReportPage::AddBand(double width, double height) {
    double top = Margins.top();
    // The new band goes below the last band added; with no bands it starts at the top margin.
    for (const Band& band : bands_) top = band.box.bottom();
    const QRectF box(Margins.left(), top, width, height);
    bands_.push_back({box});
    return box;
}

ReportLabel* ReportPage::AddLabel(const QString& caption, const QRectF& box, const QFont& font,
                                  Qt::Alignment alignment) {
    auto label = std::make_unique<ReportLabel>();
    label->Caption = caption;
    label->Box = box;
    label->Font = font;
    label->Alignment = alignment;
    labels_.push_back(std::move(label));
    return labels_.back().get();
}

ReportImage* ReportPage::AddImage(const QRectF& box) {
    auto image = std::make_unique<ReportImage>();
    image->Box = box;
    images_.push_back(std::move(image));
    return images_.back().get();
}

QStringList ReportPage::Captions() const {
    QStringList out;
    for (const auto& label : labels_) out << label->Caption;
    return out;
}

QPageLayout ReportPage::PaperLayout() const {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

void ReportPage::Render(QPainter& painter) const {
    const Scale scale(painter);
    painter.save();
    for (const Band& band : bands_) painter.fillRect(scale(band.box), Qt::white);
    for (const auto& label : labels_) DrawLabel(painter, scale, *label);
    for (const auto& image : images_)
        if (!image->Picture.isNull()) painter.drawImage(scale(image->Box), image->Picture);
    if (Frame) {
        // Drawn last, so that a band along the top margin does not cover it.
        QPen pen(Qt::black);
        // The width is about 0.2646 mm, which is roughly 6.25 dots at 600 dpi.
        pen.setWidthF(kFrameWidthMm * scale.x);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(scale(PrintArea()));
    }
    painter.restore();
}

QImage ReportPage::ToImage(int dpi) const {
    const QSizeF paper = PaperSize();
    // At 96 dpi, A4 becomes 210 * 96 / 25.4 ≈ 793.7, giving 794 dots, and 297 * 96 / 25.4 ≈
    // 1122.5, giving 1123 dots.
    QImage image(static_cast<int>(std::lround(paper.width() * dpi / kMmPerInch)),
                 static_cast<int>(std::lround(paper.height() * dpi / kMmPerInch)), QImage::Format_RGB32);
    // Records the resolution in the image: 96 dpi is 3779.5 dots per metre, rounded to 3780.
    const int dotsPerMeter = static_cast<int>(std::lround(dpi * 1000.0 / kMmPerInch));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // The fresh RGB32 image is not cleared, and Render paints only the bands white, so the whole
    // paper is filled first.
    image.fill(Qt::white);
    QPainter painter(&image);
    Render(painter);
    return image;
}

bool ReportPage::WritePdf(const QString& path) const {
    QPdfWriter writer(path);
    writer.setPageLayout(PaperLayout());
    writer.setResolution(1200);
    writer.setTitle(Title);
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    Render(painter);
    // Success is judged by end(), which finishes the file, not by begin() alone.
    return painter.end();
}

} // namespace platform
