#pragma once
// The rows of the processor lab's result windows, in the look of the lab-2
// windows: a caption on the picture and a right-aligned value label wide
// enough for the widest text its value can have.
#include "platform/numeric.h"

#include <QString>

#include <functional>

class QBoxLayout;
class QFontMetrics;
class QLabel;
class QPushButton;
class QWidget;

namespace platform {
class Form;
class GradientBackground;
} // namespace platform

namespace dorvik {

// The window's two buttons in a group of their own under the others, each
// with its handler; then the window takes the size of its layout.
void FinishWindow(platform::Form* window, QBoxLayout* layout, QWidget* background, QPushButton* left,
                  std::function<void()> leftClick, QPushButton* right, std::function<void()> rightClick);

// The results are shown to ten significant digits.
inline constexpr int kResultPrecision = 10;
QString ResultText(platform::Ext value, int decimals);

// The widest text of a shown value: a sign, the ten digits the precision keeps
// before the separator and `decimals` after it, or the exponent form.
QString WidestResult(int decimals, const QFontMetrics& metrics);

// A row of `layout` in `parent`; gives the value label, and the caption
// through `caption`. The value labels of a window share one width, that of
// the window's most decimals.
QLabel* ResultRow(QBoxLayout* layout, QWidget* parent, const QString& text, int mostDecimals, QLabel*& caption);

} // namespace dorvik
