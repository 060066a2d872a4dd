/*
 * Makes a centred, wrapping plain-text label in the given font and colour, for text drawn over a
 * picture.
 */
#include "dorvik/forms/picture_text.h"

#include <QLabel>
#include <QPalette>

namespace dorvik {

QLabel* PictureText(QWidget* parent, const QString& text, const QFont& font, const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // The colour goes into the WindowText role, the role QLabel draws its text with.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace dorvik
