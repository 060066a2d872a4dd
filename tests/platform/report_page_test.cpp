/*
 * Checks ReportPage layout in millimetres. A page is laid out and rendered either to an image at
 * 96 dpi or to a PDF that poppler's pdftoppm rasterises. The rendered pixels are then searched for
 * dark areas, whose bounds are compared with the expected positions within a pixel or a few.
 * Further tests cover label wrapping and clipping, auto-sized labels, band stacking and a failed
 * PDF write.
 */
#include "platform/fonts.h"
#include "platform/report_page.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using platform::ReportPage;

namespace {

constexpr int kDpi = 96;

// Converts millimetres to pixels at kDpi: 210 mm is 793.7 pixels, rounded to 794.
int Dots(double mm) { return static_cast<int>(std::lround(mm * kDpi / 25.4)); }

// The smallest rectangle that holds every pixel of the area darker than mid-grey.
QRect DarkBounds(const QImage& image, const QRect& area) {
    // Starts null and stays null when no pixel in the area is dark.
    QRect bounds;
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// A page with the parts the reports use: a frame, a band, labels, a picture.
void LayOut(ReportPage& page) {
    // Left 17, top 10, right 10, bottom 17, so on an A4 sheet the print area spans 17 to 200 mm
    // across and 10 to 280 mm down.
    page.Margins = QMarginsF(17, 10, 10, 17);
    page.Frame = true;
    // 183 mm is the full print width, and the band starts at the top margin.
    page.AddBand(183.0, 10.6);
    page.AddLabel(QStringLiteral("Центр"), QRectF(21.2, 23.3, 173.8, 19.3),
                  platform::MakeFont(QStringLiteral("Arial"), 14), Qt::AlignHCenter);
    page.AddLabel(QStringLiteral("Моно"), QRectF(91.0, 179.7, 34.1, 4.5),
                  platform::MakeFont(QStringLiteral("Courier New"), 10, true), Qt::AlignRight);
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(Qt::black);
    page.AddImage(QRectF(40, 60, 50, 25))->Picture = picture;
}

// Whether a line passes within a pixel of the point: rounding may shift a thin line.
bool DarkNear(const QImage& image, int x, int y) { return !DarkBounds(image, QRect(x - 1, y - 1, 3, 3)).isNull(); }

void ExpectNear(const QRect& actual, const QRect& expected) {
    // Each edge may be off by one pixel.
    EXPECT_NEAR(actual.left(), expected.left(), 1);
    EXPECT_NEAR(actual.top(), expected.top(), 1);
    EXPECT_NEAR(actual.right(), expected.right(), 1);
    EXPECT_NEAR(actual.bottom(), expected.bottom(), 1);
}

bool HaveTool(const char* name) { return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty(); }

QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A run that takes over 30 seconds or exits nonzero gives an empty string.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

void CheckLayout(const QImage& image) {
    // A4 at 96 dpi is 794 by 1123 pixels.
    ASSERT_EQ(image.size(), QSize(Dots(210), Dots(297)));
    // Frame line along the print area: 17..200 mm across, 10..280 mm down.
    for (int y : {Dots(100), Dots(250)}) {
        EXPECT_TRUE(DarkNear(image, Dots(17), y)) << y;
        EXPECT_TRUE(DarkNear(image, Dots(200), y)) << y;
    }
    EXPECT_TRUE(DarkNear(image, Dots(100), Dots(10)));  // not covered by the band
    EXPECT_TRUE(DarkNear(image, Dots(100), Dots(280)));
    // Just outside the print area, to the left and below, there must be no dark pixels.
    EXPECT_FALSE(DarkNear(image, Dots(15), Dots(100)));
    EXPECT_FALSE(DarkNear(image, Dots(100), Dots(290)));

    // The centred label sits in the middle of its box, near its top.
    const QRect centred = DarkBounds(image, QRect(Dots(21.2) + 2, Dots(23.3), Dots(173.8) - 4, Dots(19.3)));
    ASSERT_FALSE(centred.isNull());
    EXPECT_NEAR(centred.center().x(), Dots(21.2 + 173.8 / 2), 3);
    EXPECT_LT(centred.top(), Dots(23.3) + 8);
    // The right-aligned label ends at its box's right edge.
    const QRect right = DarkBounds(image, QRect(Dots(80), Dots(179.7), Dots(50), Dots(4.5)));
    ASSERT_FALSE(right.isNull());
    EXPECT_GE(right.left(), Dots(91.0));
    EXPECT_NEAR(right.right(), Dots(91.0 + 34.1), 3);
    // The picture fills its box.
    ExpectNear(DarkBounds(image, QRect(Dots(30), Dots(50), Dots(80), Dots(50))),
               QRect(Dots(40), Dots(60), Dots(50), Dots(25)));
}

TEST(ReportPage, RendersFrameLabelsAndPicturesAtTheirMillimetres) {
    ReportPage page;
    LayOut(page);
    CheckLayout(page.ToImage(kDpi));
}

TEST(ReportPage, PdfHoldsTheSameLayoutInTheLiberationFaces) {
    // Without poppler's tools the test is skipped rather than failed.
    if (!HaveTool("pdftoppm") || !HaveTool("pdffonts")) GTEST_SKIP() << "poppler-utils is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ReportPage page;
    LayOut(page);
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    ASSERT_TRUE(page.WritePdf(pdf));
    const QString png = dir.filePath(QStringLiteral("page"));
    // With -singlefile, pdftoppm writes the prefix plus ".png", which is loaded next. Its exit
    // status is not checked here, because a missing image fails the assertion below.
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, png});
    const QImage image(png + QStringLiteral(".png"));
    ASSERT_FALSE(image.isNull());
    CheckLayout(image.convertToFormat(QImage::Format_RGB32));
    const QString fonts = RunTool(QStringLiteral("pdffonts"), {pdf});
    // The Arial and bold Courier New labels must appear in the PDF under the Liberation faces.
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans"))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationMono-Bold"))) << fonts.toStdString();
}

TEST(ReportPage, FixedSizeLabelWrapsAndIsCutAtItsBox) {
    ReportPage page;
    const QRectF box(20, 20, 30, 9);
    page.AddLabel(QStringLiteral("Студентов Студент Студентович Студентов Студент Студентович"), box,
                  platform::MakeFont(QStringLiteral("Arial"), 10));
    const QImage image = page.ToImage(kDpi);
    const QRect text = DarkBounds(image, image.rect());
    ASSERT_FALSE(text.isNull());
    EXPECT_GE(text.top(), Dots(20));
    // The 30 by 9 mm box bounds the text on the right and below, so overflow is cut off.
    EXPECT_LE(text.bottom(), Dots(29));
    EXPECT_LE(text.right(), Dots(50));
    // Taller than 5 mm means more than one line, so the text wrapped.
    EXPECT_GT(text.height(), Dots(5));  // more than one line: wrapped
}

TEST(ReportPage, AutoSizeLabelTakesItsTextsWidth) {
    ReportPage page;
    const QString caption = QStringLiteral("Зависимость степени интеграции от МЛР");
    platform::ReportLabel* label =
        page.AddLabel(caption, QRectF(23.3, 14.2, 5, 1), platform::MakeFont(QStringLiteral("Arial"), 10, true));
    label->AutoSize = true;
    const QImage image = page.ToImage(kDpi);
    const QRect text = DarkBounds(image, image.rect());
    // The given box is 5 mm wide, yet the text is wider than 50 mm and still starts at the box's
    // left edge.
    EXPECT_GT(text.width(), Dots(50));
    EXPECT_NEAR(text.left(), Dots(23.3), 2);
}

TEST(ReportPage, BandsStackFromTheTopMargin) {
    ReportPage page;
    page.Margins = QMarginsF(17, 10, 10, 17);
    EXPECT_EQ(page.AddBand(183.1, 10.6), QRectF(17, 10, 183.1, 10.6));
    // The second band starts where the first ends: 10 + 10.6 = 20.6 mm.
    EXPECT_EQ(page.AddBand(183.1, 5.0), QRectF(17, 20.6, 183.1, 5.0));
}

TEST(ReportPage, PdfToAFolderThatDoesNotExistFails) {
    QTemporaryDir dir;
    ReportPage page;
    // WritePdf does not create the folder and reports the failure by returning false.
    EXPECT_FALSE(page.WritePdf(dir.filePath(QStringLiteral("missing/page.pdf"))));
}

} // namespace
