#include "dorvik/forms/game_look.h"

#include "platform/fonts.h"
#include "platform/pictures.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>

namespace dorvik {

namespace {
// Keeps the picture as large as its window. The picture is decoded when the
// window is first shown: the decision blank is made at start and shown only
// when a game begins.
class Backdrop : public QLabel {
public:
    Backdrop(QWidget* window, const QString& picture) : QLabel(window) {
        setScaledContents(true);
        platform::SetPictureWhenShown(this, picture);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(window->rect());
        lower();
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        return false;
    }
};
} // namespace

void SetBackdrop(QWidget* window, const QString& picture) { new Backdrop(window, picture); }

QLabel* GameLabel(const QString& text, QWidget* parent, bool bold, bool wrap) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(wrap);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

QFrame* GameFrame(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    return frame;
}

} // namespace dorvik
