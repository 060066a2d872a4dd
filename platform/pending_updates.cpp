#include "platform/pending_updates.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QWidget>

namespace platform {

void DeliverPendingUpdates(QWidget* window) {
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    // Each widget after the widgets inside it, whose layouts can ask the
    // enclosing ones to lay out again.
    for (auto widget = widgets.crbegin(); widget != widgets.crend(); ++widget)
        QCoreApplication::sendPostedEvents(*widget, QEvent::LayoutRequest);
    for (QWidget* widget : std::as_const(widgets)) QCoreApplication::sendPostedEvents(widget, QEvent::UpdateLater);
}

} // namespace platform
