#include "app_fixture.h"

#include "tivax/forms/about.h"
#include "tivax/forms/loading.h"
#include "tivax/forms/main_window.h"

#include <QLabel>
#include <QPushButton>
#include <QWindow>

using namespace tivax;

namespace {

using StartupPicturesTest = AppTest;

// The about box shows the loading window's picture, decoded when the box is first
// shown rather than at start.
TEST_F(StartupPicturesTest, TheAboutBoxDecodesTheLoadingPictureWhenFirstShown) {
    EXPECT_TRUE(Form4->Image1->pixmap().isNull());
    Form4->Show();
    const QImage expected(QStringLiteral(":/images/loading.png"));
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(Form4->Image1->pixmap().toImage().convertToFormat(expected.format()), expected);
    EXPECT_EQ(Form3->ImageMain->pixmap().toImage().convertToFormat(expected.format()), expected);
    Form4->Button1->click();
}

// After the hand-over the loading window is never shown again: it keeps neither
// its picture nor its window-system window, and the about box still shows the picture.
TEST_F(StartupPicturesTest, TheLoadingWindowLetsItsPictureAndWindowGoAtTheHandOver) {
    Form3->Show();
    ASSERT_NE(Form3->windowHandle(), nullptr);
    Form3->Timer1Timer();
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_TRUE(Form3->ImageMain->pixmap().isNull());
    EXPECT_EQ(Form3->windowHandle(), nullptr);
    EXPECT_TRUE(Form1->isVisible());
    Form4->Show();
    EXPECT_EQ(Form4->Image1->pixmap().size(), QSize(401, 201));
    Form4->Button1->click();
}

} // namespace
