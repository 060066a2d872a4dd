#pragma once
// Counts a window's paints that cover it whole, from its creation on.
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

namespace testing_support {

class WholePaints : public QObject {
public:
    explicit WholePaints(QWidget* window) : window_(window) { window->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint &&
            QRegion(window_->rect()).subtracted(static_cast<QPaintEvent*>(event)->region()).isEmpty())
            ++count;
        return false;
    }
    int count = 0;

private:
    QWidget* window_;
};

} // namespace testing_support
