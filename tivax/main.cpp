#include "forms/app.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The program places and stacks its own windows, which a Wayland compositor
    // does not allow; XWayland does.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    QApplication app(argc, argv);
    const QString title = QStringLiteral("ЦЖ лабораторные работы");
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(QString());
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8));
    platform::SetApplicationTitle(title);

    tivax::CreateAllForms();
    tivax::Form3Show();
    const int result = QApplication::exec();
    tivax::DestroyAllForms();
    return result;
}
