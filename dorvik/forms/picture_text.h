#pragma once
// Text laid over a window's picture: plain text, centred and wrapped, in the
// given face and colour, with the picture showing through around it.
#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace dorvik {

QLabel* PictureText(QWidget* parent, const QString& text, const QFont& font, const QColor& colour);

} // namespace dorvik
