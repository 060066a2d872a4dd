#pragma once
// The look the lab-2 windows share: a blue-to-white banded picture under
// framed groups, captions on the picture and right-aligned value labels.
#include "platform/button_row.h"

#include <QString>

class QBoxLayout;
class QFrame;
class QLabel;
class QWidget;

namespace platform {
class CheckedEdit;
class GradientBackground;
} // namespace platform

namespace dorvik::lab2 {

// The stretched 40-band picture from blue (0, 153, 204) to white, under every
// control, and the window's own vertical layout.
platform::GradientBackground* Background(QWidget* window, QBoxLayout*& layout);
// A framed group with a vertical layout of its own.
QFrame* Bevel(QWidget* parent, QBoxLayout*& layout);
// A caption on the picture; a wrapped one takes the width it is given.
QLabel* Caption(QWidget* parent, const QString& text, bool wrapped = false);
// A heading of a group, bold and centred.
QLabel* Heading(QWidget* parent, const QString& text);
// An input field with its length limit and initial text.
platform::CheckedEdit* Field(QWidget* parent, int maxLength, const QString& text);
// A right-aligned value label wide enough for `widest`.
QLabel* ValueLabel(QWidget* parent, const QString& widest);
// A line of `layout`: the caption at the left, the control at the right.
void Row(QBoxLayout* layout, QWidget* caption, QWidget* control);
// The window's two buttons, under its groups at the left and the right; each
// caption with air on both sides.
inline constexpr platform::ButtonRowLook kButtonRow{.placement = platform::ButtonRowLook::Spread, .leastWidth = 140};
// The widest text of a value at a precision: its exponent form, with the
// system's decimal separator.
QString WidestValue(int precision);

} // namespace dorvik::lab2
