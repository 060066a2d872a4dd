#pragma once
// What the firm lab's three windows share: their face, the background picture
// under every control, and the texts and value labels laid over it.
#include "platform/button_row.h"

#include <QString>
#include <Qt>

class QFont;
class QLabel;
class QFrame;
class QWidget;

namespace platform {
class Form;
class GradientBackground;
} // namespace platform

namespace dorvik {

QFont FirmFace(bool bold = false);

// The background picture, made first so it lies under the window's controls.
platform::GradientBackground* FirmBackground(platform::Form* window);

// A text over the picture, left-aligned unless told otherwise.
QLabel* FirmText(QWidget* parent, const QString& text, bool bold = false,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// A label for a figure, wide enough for `widest` (the widest text it can show)
// with room to spare.
QLabel* FirmValue(QWidget* parent, Qt::Alignment alignment, const QString& widest);

// A sunken rule under a heading.
QFrame* FirmRule(QWidget* parent);

// The row of two buttons at the foot of a window, centred, each wide enough for
// its caption.
inline constexpr platform::ButtonRowLook kFirmButtonRow{
    .placement = platform::ButtonRowLook::Centre, .spacing = 16, .captionRoom = 36, .leastHeight = 28};

} // namespace dorvik
