#include "dorvik/forms/splash.h"

#include "dorvik/forms/picture_text.h"
#include "dorvik/model/credits.h"
#include "platform/fonts.h"
#include "platform/pictures.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>
#include <QWindow>

namespace dorvik {

namespace {
constexpr int kWidth = 541;
constexpr int kHeight = 277;
// Long enough for a busy window manager, short enough not to stall a start-up without one.
constexpr int kExposeTimeoutMs = 2000;

QFrame* RaisedBevel(QWidget* parent, const QRect& area) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    frame->setGeometry(area);
    return frame;
}

QLabel* Caption(QWidget* parent, const QString& text, const QFont& font, const QRect& area) {
    QLabel* label = PictureText(parent, text, font, QColor(0x12, 0x30, 0x6a));
    label->setGeometry(area);
    return label;
}

// Ends a wait once the window is exposed.
class ExposureWatch : public QObject {
public:
    ExposureWatch(QWindow* window, QEventLoop* wait) : window_(window), wait_(wait) {
        if (window_) window_->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        // The window knows it is exposed before the event reaches it.
        if (event->type() == QEvent::Expose && window_->isExposed()) wait_->quit();
        return false;
    }

private:
    QWindow* window_;
    QEventLoop* wait_;
};
} // namespace

TFormZAS::TFormZAS() : platform::Form(QStringLiteral("FormZAS"), platform::Borderless) {
    SetClientSize(kWidth, kHeight);
    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, kWidth, kHeight);
    Image1->setScaledContents(true);
    // Shown once: the picture leaves memory with the splash.
    Image1->setPixmap(platform::LoadOwnPicture(QStringLiteral(":/dorvik/splash.png")));
    Bevel1 = RaisedBevel(this, QRect(0, 0, kWidth, kHeight));
    Bevel2 = RaisedBevel(this, QRect(6, 6, kWidth - 12, kHeight - 12));
    // The words sit in the picture's open sky above the machines.
    Title = Caption(this, ComplexName().toUpper(), platform::MakeFont(QStringLiteral("Times New Roman"), 20, true),
                    QRect(16, 14, kWidth - 32, 36));
    Course = Caption(this, QStringLiteral("«%1»").arg(CourseTitle()),
                     platform::MakeFont(QStringLiteral("Times New Roman"), 14, true, true),
                     QRect(16, 50, kWidth - 32, 30));
    CenterOnScreen();
}

void TFormZAS::ShowNow() {
    show();
    raise();
    // No message loop runs until the other windows are made, and their wait
    // blocks every repaint: the picture must be on screen before this returns.
    // A window manager maps the window a while after show(), so events are
    // handled (no user input) until it is exposed, for a bounded time.
    QWindow* window = windowHandle();
    if (!window || !window->isExposed()) {
        QEventLoop loop;
        ExposureWatch exposure(window, &loop);
        QTimer::singleShot(kExposeTimeoutMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The picture reaches the display server before the wait, not after it.
    QGuiApplication::sync();
}

} // namespace dorvik
