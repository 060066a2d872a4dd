/*
 * Tests the column helpers. FitColumns gives each column at least its least width and widens it to
 * its widest text, fixed row included, then narrows it again when that text shrinks. A pixel check
 * confirms the widest text is drawn inside its cell. FitGridToColumns clamps a grid wider than its
 * room to that room and adds a horizontal scroll bar below the rows. TextRoom and Advance measure
 * a cell's room for text and a text's width in the grid's font, so the checks can compare the two.
 */
#include "platform/string_grid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <gtest/gtest.h>

using platform::StringGrid;

namespace {

// The room a cell's text has as the grid draws it: the column less the grid
// line and the style's margins on both sides of the text.
int TextRoom(const QTableView& grid, int column) {
    // The style's focus-frame margin plus one pixel lies on each side of the text; e.g. a metric
    // of 2 gives 3 per side, so a 60-pixel column leaves 60 - 1 - 6 = 53.
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    return grid.columnWidth(column) - 1 - 2 * margin;
}

int Advance(const QTableView& grid, const QString& text) { return QFontMetrics(grid.font()).horizontalAdvance(text); }

TEST(StringGridColumns, LeastWidthsHoldAndAColumnGrowsToItsWidestTextAndBack) {
    StringGrid grid(3, 3, 1);
    grid.SetCell(0, 0, QStringLiteral("п1"));
    grid.SetCell(0, 1, QStringLiteral("1"));
    grid.SetCell(1, 2, QStringLiteral("5625000"));
    grid.SetCell(2, 0, QStringLiteral("Стоимость процессора"));  // the fixed row counts too
    const QList<int> least = {40, 20, 30};
    // FitColumns returns the total width of the columns it set, checked below against their sum.
    const int total = platform::FitColumns(&grid, least);
    // Column 0 holds only short texts, so its least width of 40 is kept unchanged.
    EXPECT_EQ(grid.columnWidth(0), 40);
    EXPECT_GT(grid.columnWidth(1), 20);
    EXPECT_LE(Advance(grid, QStringLiteral("5625000")), TextRoom(grid, 1));
    EXPECT_LE(Advance(grid, QStringLiteral("Стоимость процессора")), TextRoom(grid, 2));
    EXPECT_EQ(total, grid.columnWidth(0) + grid.columnWidth(1) + grid.columnWidth(2));

    // With shorter texts the columns fall back to their least widths 20 and 30, so widths are
    // worked out from the current texts rather than only growing.
    grid.SetCell(1, 2, QStringLiteral("5"));
    grid.SetCell(2, 0, QStringLiteral("п3"));
    platform::FitColumns(&grid, least);
    EXPECT_EQ(grid.columnWidth(1), 20);
    EXPECT_EQ(grid.columnWidth(2), 30);
}

TEST(StringGridColumns, TheWidestTextIsDrawnWholeInsideItsCell) {
    QTableWidget grid(1, 2);
    grid.horizontalHeader()->hide();
    grid.verticalHeader()->hide();
    grid.setShowGrid(false);
    grid.setFrameShape(QFrame::NoFrame);
    // No eliding, so a column that was too narrow would cut its text off rather than show an
    // ellipsis.
    grid.setTextElideMode(Qt::ElideNone);
    grid.setItem(0, 0, new QTableWidgetItem(QStringLiteral("119718817")));
    grid.setItem(0, 1, new QTableWidgetItem(QStringLiteral("8")));
    platform::FitColumns(&grid, {10, 10});
    grid.resize(grid.columnWidth(0) + grid.columnWidth(1), 40);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The widget is sized to the exact column sum with headers, frame, grid lines and scroll bars
    // off, so pixel x of the grab is pixel x of the columns.
    const QImage shot = grid.viewport()->grab().toImage();
    // The top-left pixel is taken as background; any other colour counts as ink.
    const QColor base = shot.pixelColor(0, 0);
    // The first column's ink lies inside it, a pixel or more from its right end.
    int lastInk = -1;
    for (int x = 0; x < grid.columnWidth(0); ++x)
        for (int y = 0; y < grid.rowHeight(0); ++y)
            if (shot.pixelColor(x, y) != base) lastInk = x;
    // Ink past the width of the first eight digits shows the ninth was drawn; stopping short of
    // the last pixel shows it was not cut off at the edge.
    EXPECT_GT(lastInk, Advance(grid, QStringLiteral("11971881")));
    EXPECT_LT(lastInk, grid.columnWidth(0) - 1);
}

TEST(StringGridColumns, AGridWiderThanItsRoomScrollsBelowItsRows) {
    QTableWidget grid(4, 3);
    grid.horizontalHeader()->hide();
    grid.verticalHeader()->hide();
    grid.verticalHeader()->setDefaultSectionSize(18);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int c = 0; c < 3; ++c) grid.setColumnWidth(c, 50);
    // Expected height: four rows of 18 pixels plus the frame above and below.
    const int rows = 4 * 18 + 2 * grid.frameWidth();

    platform::FitGridToColumns(&grid, 400);
    // With room 400 the grid takes its columns' 3 × 50 = 150 pixels plus the frame and needs no
    // scroll bar.
    EXPECT_EQ(grid.size(), QSize(150 + 2 * grid.frameWidth(), rows));
    EXPECT_EQ(grid.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    platform::FitGridToColumns(&grid, 120);
    EXPECT_EQ(grid.width(), 120);
    EXPECT_EQ(grid.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // At room 120, under 150, the width is capped at the room and the scroll bar's height is added
    // below the rows.
    EXPECT_EQ(grid.height(), rows + grid.horizontalScrollBar()->sizeHint().height());
}

} // namespace
