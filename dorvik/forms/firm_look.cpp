/*
 * Gives the firm lab windows their shared look: one font, a gradient background, and factories for
 * plain-text labels, value labels and rules.
 */
#include "dorvik/forms/firm_look.h"

#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/gradient.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPalette>

namespace dorvik {

namespace {
const QColor kSky(232, 240, 250);
const QColor kDusk(150, 178, 214);
const QColor kInk(0x10, 0x18, 0x30);
constexpr int kValueRoom = 16;
} // namespace

QFont FirmFace(bool bold) { return platform::MakeFont(QStringLiteral("MS Sans Serif"), 9, bold); }

platform::GradientBackground* FirmBackground(platform::Form* window) {
    // Setting the window's font lets controls not made here, such as edits and buttons, take the
    // lab's face.
    window->setFont(FirmFace());
    return new platform::GradientBackground(kSky, kDusk, window);
}

QLabel* FirmText(QWidget* parent, const QString& text, bool bold, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    // Plain text, so a caption is never read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(FirmFace(bold));
    label->setAlignment(alignment);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kInk);
    label->setPalette(palette);
    return label;
}

QLabel* FirmValue(QWidget* parent, Qt::Alignment alignment, const QString& widest) {
    QLabel* label = FirmText(parent, QString(), true, alignment | Qt::AlignVCenter);
    // Example: a widest text of "0000" gives the advance of four digits plus 16 pixels, so the
    // label keeps its width as figures change.
    label->setMinimumWidth(QFontMetrics(label->font()).horizontalAdvance(widest) + kValueRoom);
    return label;
}

QFrame* FirmRule(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return line;
}

} // namespace dorvik
