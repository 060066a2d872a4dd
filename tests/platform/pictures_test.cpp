#include "platform/pictures.h"

#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A picture file with a pattern that a wrong or missing picture cannot match.
class PictureFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.fillRect(5, 5, 20, 10, Qt::darkBlue);
        painter.fillRect(30, 20, 25, 15, Qt::red);
        painter.end();
        path = dir.filePath(QStringLiteral("picture.png"));
        ASSERT_TRUE(image.save(path));
    }
    QTemporaryDir dir;
    QString path;
};

// A window made long before it is shown: the label holds no picture until then,
// and once shown the window looks as it does with the picture set at once.
TEST_F(PictureFile, ALabelGetsItsPictureWhenItsWindowIsFirstShown) {
    QWidget lazy, eager;
    for (QWidget* w : {&lazy, &eager}) w->resize(120, 80);
    auto* lazyLabel = new QLabel(&lazy);
    auto* eagerLabel = new QLabel(&eager);
    for (QLabel* label : {lazyLabel, eagerLabel}) {
        label->setScaledContents(true);
        label->setGeometry(0, 0, 120, 80);
    }
    platform::SetPictureWhenShown(lazyLabel, path);
    eagerLabel->setPixmap(QPixmap(path));
    EXPECT_TRUE(lazyLabel->pixmap().isNull());

    lazy.show();
    eager.show();
    EXPECT_FALSE(lazyLabel->pixmap().isNull());
    EXPECT_EQ(lazy.grab().toImage(), eager.grab().toImage());
}

TEST_F(PictureFile, ALabelAlreadyShownGetsItsPictureAtOnce) {
    QLabel label;
    label.show();
    platform::SetPictureWhenShown(&label, path);
    EXPECT_EQ(label.pixmap().size(), QSize(60, 40));
}

// Qt's cache would keep the picture after its window is gone.
TEST_F(PictureFile, AnOwnPictureIsNotKeptInQtsPixmapCache) {
    const QPixmap own = platform::LoadOwnPicture(path);
    EXPECT_EQ(own.size(), QSize(60, 40));
    const QPixmap cached = QPixmap(path);
    EXPECT_EQ(cached.toImage(), own.toImage());
    EXPECT_NE(cached.cacheKey(), own.cacheKey());
    EXPECT_EQ(QPixmap(path).cacheKey(), cached.cacheKey());  // what a cached load shares
}

} // namespace
