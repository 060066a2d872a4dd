/*
 * Tests BandGradient, which renders an image of flat horizontal bands running from a first colour
 * to a second, and GradientBackground, which paints such an image over itself. The Bands helper
 * reads an image back as one colour per run of equal rows, and optionally the height of each run.
 * The tests then compare band counts, end colours and heights.
 */
#include "platform/gradient.h"

#include <gtest/gtest.h>
#include <vector>

using platform::BandGradient;

namespace {

// The colours of the image's rows from the top, one entry per run of equal rows.
std::vector<QRgb> Bands(const QImage& image, std::vector<int>* heights = nullptr) {
    // Each row must be one colour, and each change of colour starts a new band. Two neighbouring
    // bands of equal colour would therefore count as one, so the band count also checks that
    // neighbours differ.
    std::vector<QRgb> bands;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb c = image.pixel(0, y);
        // Checks that every pixel of the row matches its first pixel, so a band is flat across the
        // full width.
        for (int x = 1; x < image.width(); ++x) EXPECT_EQ(image.pixel(x, y), c) << "row " << y << " not flat";
        if (bands.empty() || bands.back() != c) {
            bands.push_back(c);
            if (heights) heights->push_back(0);
        }
        // Counts the row into the current run. Its first row was pushed as 0 just above.
        if (heights) ++heights->back();
    }
    return bands;
}

TEST(BandGradient, FortyFlatBandsFromTheFirstColourToTheSecond) {
    const QColor blue(0, 153, 204);
    // 400 rows in 40 bands leave exactly 10 rows per band, which the loop at the end checks.
    const QImage image = BandGradient(blue, Qt::white, 40, QSize(30, 400));
    ASSERT_EQ(image.size(), QSize(30, 400));
    std::vector<int> heights;
    const std::vector<QRgb> bands = Bands(image, &heights);
    ASSERT_EQ(bands.size(), 40u);
    EXPECT_EQ(bands.front(), blue.rgb());
    EXPECT_EQ(bands.back(), QColor(Qt::white).rgb());
    EXPECT_EQ(bands[1], qRgb(7, 156, 205));  // 1/39 of the way: 6.54, 155.6, 205.3
    for (int h : heights) EXPECT_EQ(h, 10);
}

TEST(BandGradient, BandsShareAnUnevenHeightAndMayDarken) {
    // Runs from light to dark, so the per-band steps are negative.
    const QImage image = BandGradient(QColor(255, 250, 220), QColor(64, 64, 64), 40, QSize(5, 277));
    std::vector<int> heights;
    const std::vector<QRgb> bands = Bands(image, &heights);
    ASSERT_EQ(bands.size(), 40u);
    EXPECT_EQ(bands.front(), qRgb(255, 250, 220));
    EXPECT_EQ(bands.back(), qRgb(64, 64, 64));
    // 277 rows over 40 bands is 6.925 rows each. With 7a + 6(40 − a) = 277, 37 bands get 7 rows
    // and 3 get 6.
    for (int h : heights) EXPECT_TRUE(h == 6 || h == 7) << h;
    // With a single band the whole image is the first colour, down to the last pixel.
    EXPECT_EQ(BandGradient(Qt::red, Qt::blue, 1, QSize(4, 4)).pixel(3, 3), QColor(Qt::red).rgb());
}

TEST(GradientBackground, PaintsTheImageStretchedOverItself) {
    platform::GradientBackground background(QColor(0, 153, 204), Qt::white);
    // grab() renders the widget at 120 by 800. Forty flat bands in the capture show the image was
    // stretched without blending rows.
    background.resize(120, 800);
    const QImage shot = background.grab().toImage();
    const std::vector<QRgb> bands = Bands(shot);
    ASSERT_EQ(bands.size(), 40u);
    EXPECT_EQ(bands.front(), qRgb(0, 153, 204));
    EXPECT_EQ(bands.back(), qRgb(255, 255, 255));
}

} // namespace
