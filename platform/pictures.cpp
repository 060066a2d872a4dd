/*
 * Loads pictures in two ways. LoadOwnPicture decodes through QImage, so the result bypasses Qt's
 * pixmap cache. SetPictureWhenShown sets a visible label's picture at once; otherwise it leaves a
 * PictureOnShow filter, owned by the label, which sets the picture on the first Show event and
 * then detaches.
 */
#include "platform/pictures.h"

#include <QEvent>
#include <QImage>
#include <QLabel>

namespace platform {

QPixmap LoadOwnPicture(const QString& path) { return QPixmap::fromImage(QImage(path)); }

namespace {
// Watches its label for the first show, gives it the picture and goes.
class PictureOnShow : public QObject {
public:
    PictureOnShow(QLabel* label, QString path) : QObject(label), path_(std::move(path)) {
        label->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Show) {
            static_cast<QLabel*>(watched)->setPixmap(QPixmap(path_));
            watched->removeEventFilter(this);
            // It uses deleteLater rather than delete, because the object is still running its own
            // eventFilter.
            deleteLater();
        }
        return false;
    }

private:
    QString path_;
};
} // namespace

void SetPictureWhenShown(QLabel* label, const QString& path) {
    if (label->isVisible()) label->setPixmap(QPixmap(path));
    else new PictureOnShow(label, path);
}

} // namespace platform
