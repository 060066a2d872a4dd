/*
 * Builds the shared parts of the processor lab's result windows. Value texts have ten significant
 * digits. Each row's value label is sized for the widest text its value can take. The bottom pair
 * of buttons comes last, and then the window fits its layout.
 */
#include "dorvik/forms/processor_look.h"

#include "dorvik/forms/lab2_look.h"
#include "platform/fixed_text.h"

#include "platform/form.h"
#include "platform/gradient.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>

namespace dorvik {

void FinishWindow(platform::Form* window, QBoxLayout* layout, QWidget* background, QPushButton* left,
                  std::function<void()> leftClick, QPushButton* right, std::function<void()> rightClick) {
    QBoxLayout* buttons = nullptr;
    layout->addWidget(lab2::Bevel(window, buttons));
    buttons->addLayout(platform::ButtonRow({left, right}, lab2::kButtonRow));
    platform::OnClick(left, std::move(leftClick));
    platform::OnClick(right, std::move(rightClick));
    // Fitting comes last, so the size takes in the button group just added.
    window->FitToLayout(layout, {.background = background});
}

QString ResultText(platform::Ext value, int decimals) { return platform::FixedText(value, kResultPrecision, decimals); }

QString WidestResult(int decimals, const QFontMetrics& metrics) {
    // For 2 decimals this is "-8888888888", then the locale's decimal point and "88"; for 0
    // decimals there is no separator at all.
    const QString fixed = QStringLiteral("-") + QString(kResultPrecision, u'8') +
                          (decimals > 0 ? QLocale().decimalPoint() + QString(decimals, u'8') : QString());
    const QString exponent = QStringLiteral("-") + lab2::WidestValue(kResultPrecision);
    // The wider of the two in the caption's font wins; on a tie the fixed form is kept.
    return metrics.horizontalAdvance(fixed) >= metrics.horizontalAdvance(exponent) ? fixed : exponent;
}

QLabel* ResultRow(QBoxLayout* layout, QWidget* parent, const QString& text, int mostDecimals, QLabel*& caption) {
    caption = lab2::Caption(parent, text);
    QLabel* value = lab2::ValueLabel(parent, WidestResult(mostDecimals, caption->fontMetrics()));
    lab2::Row(layout, caption, value);
    return value;
}

} // namespace dorvik
