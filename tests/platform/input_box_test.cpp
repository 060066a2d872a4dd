#include "platform/dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct Shown {
    int width = 0;
    bool promptWhole = false;
};

// Opens the real box and measures it once it is up, then cancels it.
Shown Measure(const QString& caption, const QString& prompt) {
    Shown shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!box) return;
        poll.stop();
        shown.width = box->width();
        const QLabel* label = box->findChild<QLabel*>();
        const QFontMetrics metrics(label->font());
        // Each line fits the label, or the lines it wraps into all fit its height.
        shown.promptWhole = label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                              : label->width() >= metrics.size(0, prompt).width() &&
                                                    label->height() >= metrics.size(0, prompt).height();
        box->reject();
    });
    poll.start(10);
    platform::InputBox(caption, prompt, QStringLiteral("1,0"));
    return shown;
}

// What a frame needs beside the caption in the bold title font: its icon and
// three buttons, each about as wide as the title bar is high.
int CaptionNeeds(const QString& caption) {
    QFont title = QApplication::font();
    title.setBold(true);
    return QFontMetrics(title).horizontalAdvance(caption) +
           4 * QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

TEST(InputBox, AsWideAsItsCaptionAndPromptNeedWithinTheScreen) {
    const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
    struct Case {
        const char* name;
        QString caption, prompt;
    };
    const std::vector<Case> cases = {
        {"design offer", QStringLiteral("Создание нового МП."), QStringLiteral("Введите МЛР:")},
        {"prompt wider than caption", QStringLiteral("Размер"),
         QStringLiteral("Введите минимальный литографический размер, мкм:\nот 0,1 до 5")},
        {"caption wider than the screen", QString(400, QLatin1Char('W')), QStringLiteral("Введите МЛР:")},
        {"prompt wider than the screen", QStringLiteral("Размер"), QStringLiteral("слово ").repeated(300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Shown shown = Measure(c.caption, c.prompt);
        EXPECT_GE(shown.width, std::min(CaptionNeeds(c.caption), screen - 16));
        EXPECT_LE(shown.width, screen);
        EXPECT_TRUE(shown.promptWhole);
    }
}

} // namespace
