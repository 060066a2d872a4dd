/*
 * Tests ButtonRow and Form::FitToLayout. ButtonRow gives each button a minimum size from its
 * caption and the ButtonRowLook, and returns a row layout that places the buttons as the look's
 * placement says. FitToLayout sizes a Form to its layout at a requested or least width, fixes that
 * size, and can stretch a background widget under everything and centre the window on the screen.
 */
#include "platform/button_row.h"
#include "platform/form.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using platform::ButtonRowLook;

TEST(ButtonRow, EachButtonFitsItsCaptionAndTheRowPlacesThemAsTheLookSays) {
    struct Case {
        ButtonRowLook look;
        int leftGap, rightGap;  // -1: whatever is left over, equal on both sides
    };
    // Fill and Spread must reach both window edges. Centre leaves equal margins and also sets a
    // least height.
    const Case cases[] = {
        {{.placement = ButtonRowLook::Fill, .spacing = 16}, 0, 0},
        {{.placement = ButtonRowLook::Spread, .leastWidth = 140}, 0, 0},
        {{.placement = ButtonRowLook::Centre, .spacing = 16, .captionRoom = 36, .leastHeight = 28}, -1, -1},
    };
    for (const Case& c : cases) {
        QWidget window;
        auto* first = new QPushButton(QStringLiteral("Расчет"), &window);
        auto* second = new QPushButton(QStringLiteral("Возврат в главное меню"), &window);
        // The row is added inside a zero-margin vertical layout, so the gaps measured below come
        // from the row alone.
        QHBoxLayout* row = platform::ButtonRow({first, second}, c.look);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addLayout(row);
        // Resizing and activating the layout places the buttons without showing the window.
        window.resize(800, 60);
        layout->activate();
        SCOPED_TRACE(int(c.look.placement));
        for (QPushButton* button : {first, second}) {
            // The minimum width is the caption's advance plus captionRoom, raised to leastWidth
            // when that is larger. In the Spread case each button is at least 140 wide.
            EXPECT_EQ(button->minimumWidth(),
                      std::max(c.look.leastWidth,
                               button->fontMetrics().horizontalAdvance(button->text()) + c.look.captionRoom));
            if (c.look.leastHeight > 0) {
                EXPECT_EQ(button->minimumHeight(), c.look.leastHeight);
            }
        }
        const int left = first->geometry().left();
        // geometry().right() is left + width − 1, hence the − 1. A button ending at x 799 in an
        // 800-wide window leaves a gap of 0.
        const int right = window.width() - 1 - second->geometry().right();
        if (c.leftGap >= 0) {
            EXPECT_EQ(left, c.leftGap);
            EXPECT_EQ(right, c.rightGap);
        } else {
            EXPECT_GT(left, 0);
            EXPECT_NEAR(left, right, 1);
        }
        const int between = second->geometry().left() - first->geometry().right() - 1;
        // Spread keeps the buttons at their minimum width and gives the extra space to the gaps,
        // so no fixed spacing is checked.
        if (c.look.placement == ButtonRowLook::Spread) {
            EXPECT_EQ(first->width(), first->minimumWidth());
            EXPECT_EQ(second->width(), second->minimumWidth());
        } else {
            EXPECT_EQ(between, c.look.spacing);
        }
    }
}

// A window with a caption that wraps at its width and a picture under it.
struct WrappingWindow {
    // The picture is created before the layout and is never added to it, so FitToLayout is what
    // has to size it.
    platform::Form form{QStringLiteral("fit"), platform::kDialogStyles};
    QWidget* picture = new QWidget(&form);
    QVBoxLayout* layout = new QVBoxLayout(&form);
    WrappingWindow() {
        // Forty copies of "word " make a caption that must wrap at 300 pixels.
        auto* label = new QLabel(QString(40, u'x').replace(u'x', QStringLiteral("word ")), &form);
        label->setWordWrap(true);
        layout->addWidget(label);
        layout->addWidget(new QPushButton(QStringLiteral("OK"), &form));
    }
};

// The window takes the layout's height for width 300 and a fixed size. The picture covers the
// whole client area and is the first child, so the other children are drawn over it.
TEST(FitToLayout, TheClientAreaTakesTheLayoutsSizeAtTheWidthAsked) {
    WrappingWindow window;
    window.form.FitToLayout(window.layout, {.width = 300, .background = window.picture});
    EXPECT_EQ(window.form.size(), QSize(300, window.layout->heightForWidth(300)));
    EXPECT_EQ(window.form.minimumSize(), window.form.maximumSize());
    EXPECT_EQ(window.picture->geometry(), window.form.rect());
    EXPECT_EQ(window.form.children().constFirst(), window.picture);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Without .centre = false, the window is centred on the available screen area within a pixel.
    EXPECT_NEAR(window.form.geometry().center().x(), screen.center().x(), 1);
    EXPECT_NEAR(window.form.geometry().center().y(), screen.center().y(), 1);

    WrappingWindow wider;
    // leastWidth 2000 raises the width above what the layout would choose, and the height follows
    // heightForWidth(2000).
    wider.form.FitToLayout(wider.layout, {.leastWidth = 2000});
    EXPECT_EQ(wider.form.size(), QSize(2000, wider.layout->heightForWidth(2000)));
}

// least = true uses the layout's minimum size. That is narrower than its size hint because the
// labels' minimum widths of 50 and 60 are below their text widths.
TEST(FitToLayout, TheLeastSizeWhereAsked) {
    platform::Form form(QStringLiteral("fit"));
    auto* layout = new QHBoxLayout(&form);
    auto* label = new QLabel(QStringLiteral("caption"), &form);
    label->setMinimumWidth(50);
    layout->addWidget(label);
    auto* longer = new QLabel(QStringLiteral("a much longer caption than the other"), &form);
    longer->setMinimumWidth(60);
    layout->addWidget(longer);
    form.move(10, 20);
    form.FitToLayout(layout, {.least = true, .centre = false});
    EXPECT_EQ(form.size(), layout->minimumSize());
    EXPECT_LT(form.width(), layout->sizeHint().width());
    // With centre = false, the window keeps its position.
    EXPECT_EQ(form.pos(), QPoint(10, 20));
}

} // namespace
