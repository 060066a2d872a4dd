/*
 * Builds window parts shared by the forms. The header strip has three pictures from the loading
 * window: a fixed 10 px left slice, a fixed 127 px right slice and a middle slice stretched
 * between them. It can also carry a white title. The file also provides a text colour setter and
 * the small "?" hint button. The pictures are set only when Form3 exists.
 */
#include "tivax/forms/window_parts.h"

#include "tivax/forms/loading.h"
#include "platform/fonts.h"

#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QToolButton>

namespace tivax::parts {

namespace {
constexpr int kLeftWidth = 10;
constexpr int kRightWidth = 127;

// The strip's middle slice stretched over its place, drawn at each paint: a label
// that scales its contents would keep a scaled copy of the width of the window.
class StretchedPicture : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // The whole pixmap is scaled into the contents rectangle on each paint, with smoothing, so no
    // scaled copy is kept.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(contentsRect(), pixmap());
    }
};
} // namespace

HeaderStrip MakeHeaderPictures(QWidget* parent, int width) {
    HeaderStrip h;
    h.left = new QLabel(parent);
    h.left->setGeometry(0, 0, kLeftWidth, kHeaderHeight);
    h.middle = new StretchedPicture(parent);
    // At width 441, the middle is 304 wide from x = 10, and the right slice starts at x = 314.
    h.middle->setGeometry(kLeftWidth, 0, width - kLeftWidth - kRightWidth, kHeaderHeight);
    h.right = new QLabel(parent);
    h.right->setGeometry(width - kRightWidth, 0, kRightWidth, kHeaderHeight);
    if (Form3) {
        h.left->setPixmap(Form3->ImageLeft);
        h.middle->setPixmap(Form3->ImageMiddle);
        h.right->setPixmap(Form3->ImageRight);
    }
    return h;
}

HeaderStrip MakeHeaderStrip(QWidget* parent, int width, const QString& title) {
    HeaderStrip h = MakeHeaderPictures(parent, width);
    h.title = new QLabel(title, parent);
    h.title->setFont(platform::MakeFont(QStringLiteral("Arial"), 14, true, true));
    SetTextColour(h.title, Qt::white);
    // The title ends at width - 135, which is 8 px before the right picture.
    h.title->setGeometry(16, 14, width - kRightWidth - 24, 28);
    return h;
}

void SetTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // With no filled background, the header picture shows behind the text.
    label->setAutoFillBackground(false);
}

QToolButton* MakeHintButton(QWidget* parent, int x, int y) {
    auto* button = new QToolButton(parent);
    button->setText(QStringLiteral("?"));
    button->setAutoRaise(true);
    button->setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8, true));
    button->setGeometry(x, y, 23, 22);
    return button;
}

} // namespace tivax::parts
