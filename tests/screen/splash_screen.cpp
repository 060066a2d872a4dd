// Starts dorvik as the program does, on a real X display, and grabs the screen
// during the start-up wait: the splash must be on screen with its picture, not
// a black or empty rectangle. Exit 0 when it is, 1 when not, 77 when no X
// display can be used (the test is then skipped).
#include "dorvik/forms/app.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/help.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

QWidget* Splash() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == QLatin1String("FormZAS") && w->isVisible()) return w;
    return nullptr;
}

// The share of the splash's pixels that the screen shows as the splash drew them.
double ShownShare(const QImage& screen, const QImage& drawn, QPoint at) {
    qint64 same = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QPoint p = at + QPoint(x, y);
            if (!screen.rect().contains(p)) continue;
            const QRgb a = screen.pixel(p);
            const QRgb b = drawn.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8 &&
                std::abs(qBlue(a) - qBlue(b)) <= 8)
                ++same;
        }
    }
    return double(same) / (double(drawn.width()) * drawn.height());
}

} // namespace

int main(int argc, char* argv[]) {
    // The xcb platform where it can be loaded; else the test cannot run here.
    qputenv("QT_QPA_PLATFORM", "xcb;offscreen");
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::puts("SKIPPED: no X display or no xcb platform plugin");
        return 77;
    }
    platform::SetUpApplication(QStringLiteral("ЦЖ  ЭВМ"));
    const QString shot = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    bool seen = false;
    double share = 0;
    qint64 waitStart = 0;
    QElapsedTimer startUp;
    platform::SetWait([&](int milliseconds) {
        waitStart = startUp.elapsed();
        // Part of the wait passes as it does in the program, with no events handled.
        QThread::msleep(milliseconds / 3);
        QWidget* splash = Splash();
        if (!splash) return;
        seen = true;
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        if (!shot.isEmpty()) screen.save(shot);
        const QImage drawn = splash->grab().toImage();
        share = ShownShare(screen, drawn, splash->mapToGlobal(QPoint(0, 0)));
    });
    startUp.start();
    dorvik::StartUp();
    platform::SetWait({});
    platform::CloseHelpViewer();
    dorvik::DestroyAllForms();

    if (!seen) {
        std::puts("FAILED: the splash was not visible during the start-up wait");
        return 1;
    }
    std::printf("%.1f %% of the splash is on screen as drawn; the wait began %lld ms into start-up\n", share * 100,
                static_cast<long long>(waitStart));
    return share >= 0.95 ? 0 : 1;
}
