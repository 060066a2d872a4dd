#pragma once
// A printed page laid out in millimetres from the paper's top-left corner:
// white bands, labels, pictures and a frame line. It renders onto any paint
// device (printer, PDF, image) at that device's resolution.
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace platform {

// A text in a box. With a fixed size the text is wrapped (when asked) and cut
// at the box; with auto size the box takes the text's own width and height.
class ReportLabel {
public:
    QString Caption;
    QRectF Box;                 // mm; with AutoSize only the top-left corner counts
    QFont Font;
    Qt::Alignment Alignment = Qt::AlignLeft;
    bool WordWrap = true;
    bool AutoSize = false;
    bool Transparent = false;   // otherwise the box is filled white
};

// A picture stretched over a box.
class ReportImage {
public:
    QRectF Box;                 // mm
    QImage Picture;             // null until something is put in
};

class ReportPage {
public:
    ReportPage();
    ReportPage(const ReportPage&) = delete;
    ReportPage& operator=(const ReportPage&) = delete;

    // A4 portrait; the margins bound the print area.
    QSizeF PaperSize() const { return {210.0, 297.0}; }
    QMarginsF Margins;          // mm: left, top, right, bottom
    QRectF PrintArea() const;
    bool Frame = false;         // a black line around the print area
    QString Title;              // the document name of a print job

    // A white band of the given size in mm at the left margin, below the bands
    // added before it (the first one at the top margin).
    QRectF AddBand(double width, double height);
    ReportLabel* AddLabel(const QString& caption, const QRectF& box, const QFont& font,
                          Qt::Alignment alignment = Qt::AlignLeft);
    ReportImage* AddImage(const QRectF& box);

    // The captions of the labels, in the order they were added.
    QStringList Captions() const;

    // The page's paper with zero margins: the layout is drawn in full-page coordinates.
    QPageLayout PaperLayout() const;

    // Draws the page; the painter's origin is the paper's top-left corner.
    void Render(QPainter& painter) const;
    // Renders onto a fresh image of the whole paper at the given resolution.
    QImage ToImage(int dpi) const;
    // Writes the page as a one-page PDF; false when the file cannot be written.
    bool WritePdf(const QString& path) const;

private:
    struct Band {
        QRectF box;
    };
    std::vector<Band> bands_;
    std::vector<std::unique_ptr<ReportLabel>> labels_;
    std::vector<std::unique_ptr<ReportImage>> images_;
};

// Millimetres to device dots at the painter's resolution.
double MmToDots(QPainter& painter, double mm);

} // namespace platform
