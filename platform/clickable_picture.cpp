/*
 * Makes a label into a clickable picture. A left press only marks the picture as pressed. The
 * matching release calls Click only if it lands inside the control, and Click emits Clicked before
 * it runs the handler through RunHandler with the picture's window.
 */
#include "platform/clickable_picture.h"

#include "platform/form.h"

#include <QMouseEvent>

namespace platform {

ClickablePicture::ClickablePicture(QWidget* parent) : QLabel(parent) {
    setScaledContents(true);
    setCursor(Qt::PointingHandCursor);
}

void ClickablePicture::SetPicture(const QPixmap& picture) { setPixmap(picture); }

void ClickablePicture::Click() {
    // The signal goes out first, even when no handler is set.
    emit Clicked();
    if (handler_) RunHandler(window(), handler_);
}

void ClickablePicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        event->accept();
        // A press dragged off the picture and released elsewhere is no click.
        if (rect().contains(event->position().toPoint())) Click();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

} // namespace platform
