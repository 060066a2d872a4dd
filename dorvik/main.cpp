#include "forms/app.h"
#include "forms/main_menu.h"
#include "platform/fonts.h"
#include "platform/help.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[]) {
    // The program places and stacks its own windows, which a Wayland compositor
    // does not allow; XWayland does.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    QApplication app(argc, argv);
    // Qt's own dialogs (the input box's buttons) speak the program's language.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    const QString title = QStringLiteral("ЦЖ  ЭВМ");
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(QString());
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8));

    dorvik::StartUp();
    dorvik::Form01->MakeVisible();
    const int result = QApplication::exec();
    platform::CloseHelpViewer();
    dorvik::DestroyAllForms();
    return result;
}
