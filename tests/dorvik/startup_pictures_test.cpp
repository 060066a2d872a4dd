#include "app_fixture.h"

#include "dorvik/forms/decision_blank.h"
#include "dorvik/forms/splash.h"

#include <QLabel>
#include <QPixmap>

using namespace dorvik;

namespace {

using StartupPicturesTest = DorvikAppTest;

QLabel* Backdrop(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->hasScaledContents()) return label;
    return nullptr;
}

// The decision blank is made at start but shown only when a game begins.
TEST_F(StartupPicturesTest, TheDecisionBlanksBackdropIsDecodedWhenTheBlankIsFirstShown) {
    QLabel* backdrop = Backdrop(Form211);
    ASSERT_NE(backdrop, nullptr);
    EXPECT_TRUE(backdrop->pixmap().isNull());
    Form211->show();
    const QImage expected(QStringLiteral(":/dorvik/decision_blank.png"));
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(backdrop->pixmap().toImage().convertToFormat(expected.format()), expected);
    EXPECT_EQ(backdrop->geometry(), Form211->rect());
    Form211->hide();
}

// Qt's pixmap cache would keep the splash's picture to the end of the program.
TEST_F(StartupPicturesTest, TheSplashsPictureIsItsOwnNotQtsCachedOne) {
    TFormZAS splash;
    const QPixmap& shown = splash.Image1->pixmap();
    EXPECT_EQ(shown.size(), QPixmap(QStringLiteral(":/dorvik/splash.png")).size());
    EXPECT_NE(shown.cacheKey(), QPixmap(QStringLiteral(":/dorvik/splash.png")).cacheKey());
}

} // namespace
