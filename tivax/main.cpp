#include "forms/app.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[]) {
    // The program places and stacks its own windows, which a Wayland compositor
    // does not allow; XWayland does.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    QApplication app(argc, argv);
    // Qt's own dialogs (file dialogs, print preview) speak the program's language.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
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
