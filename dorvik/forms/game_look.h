#pragma once
// What the business game's windows share in their look: a picture stretched
// over the whole window under its controls, texts shown exactly as written
// (every blank kept, never read as markup), and framed cells.
#include "platform/button_row.h"

#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace dorvik {

// Puts the picture under every control of the window, following its size.
void SetBackdrop(QWidget* window, const QString& picture);

// A label showing its text as plain text; long texts wrap at blanks.
QLabel* GameLabel(const QString& text, QWidget* parent, bool bold = false, bool wrap = false);

// A sunken box frame around a cell or a row.
QFrame* GameFrame(QWidget* parent);

// The widest text a value field or cell must show whole: a negative value of
// the 6-byte real's largest order in exponent form.
inline const QString kWidestValue = QStringLiteral("-8,888888888888888E+38");

// A row of buttons side by side across the window, each at least `height` high.
constexpr platform::ButtonRowLook GameButtonRow(int height) { return {.spacing = 16, .leastHeight = height}; }

} // namespace dorvik
