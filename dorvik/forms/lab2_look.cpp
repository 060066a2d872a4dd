/*
 * Builds the pieces every lab-2 window is made of. Background puts the banded picture at the
 * bottom of the window and returns the window's own vertical layout through the reference. Bevel
 * does the same for a raised frame with its own layout. Caption, Heading, Field and ValueLabel
 * make the controls, and Row puts a caption and a control on one line of a layout. Background has
 * to come before anything else sets a layout on the window, because it installs the window's
 * layout.
 */
#include "dorvik/forms/lab2_look.h"

#include "platform/checked_edit.h"
#include "platform/fonts.h"
#include "platform/gradient.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QLocale>

namespace dorvik::lab2 {

namespace {
const QColor kBlue(0, 153, 204);
constexpr int kValueRoom = 16;  // frame and air around a value's digits
} // namespace

platform::GradientBackground* Background(QWidget* window, QBoxLayout*& layout) {
    window->setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 9));
    auto* image = new platform::GradientBackground(kBlue, Qt::white, window);
    // Moves the picture below every sibling, including controls created before it, so it never
    // covers them.
    image->lower();
    layout = new QVBoxLayout(window);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    return image;
}

QFrame* Bevel(QWidget* parent, QBoxLayout*& layout) {
    auto* bevel = new QFrame(parent);
    bevel->setFrameStyle(QFrame::Box | QFrame::Raised);
    layout = new QVBoxLayout(bevel);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setSpacing(6);
    return bevel;
}

QLabel* Caption(QWidget* parent, const QString& text, bool wrapped) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(wrapped);
    return label;
}

QLabel* Heading(QWidget* parent, const QString& text) {
    // Takes Caption's plain-text setup unwrapped, then makes only the font bold and the text
    // centred.
    QLabel* label = Caption(parent, text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

platform::CheckedEdit* Field(QWidget* parent, int maxLength, const QString& text) {
    constexpr int kFieldWidth = 90;
    auto* field = new platform::CheckedEdit(maxLength, parent);
    field->setText(text);
    // The width is the same 90 px whatever `maxLength` allows.
    field->setFixedWidth(kFieldWidth);
    return field;
}

QLabel* ValueLabel(QWidget* parent, const QString& widest) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Sized to the sample text, not to any real value. For example, a sample 150 px wide gives a
    // label at least 166 px wide.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widest) + kValueRoom);
    return label;
}

void Row(QBoxLayout* layout, QWidget* caption, QWidget* control) {
    auto* row = new QHBoxLayout();
    row->addWidget(caption);
    // The stretch pushes the control to the right edge. The 12 px spacing keeps a gap when the
    // caption fills the line.
    row->addStretch();
    row->addSpacing(12);
    row->addWidget(control, 0, Qt::AlignVCenter);
    layout->addLayout(row);
}

QString WidestValue(int precision) {
    // With precision 16 and a comma separator, this gives "9,999999999999999E+99": one 9, the
    // separator, fifteen 9s and the exponent.
    return QStringLiteral("9") + QLocale().decimalPoint() + QString(precision - 1, u'9') + QStringLiteral("E+99");
}

} // namespace dorvik::lab2
