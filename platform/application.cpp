/*
 * Sets up the process for both programs in two steps: the window system before the application
 * object exists, then translations, naming, quitting and the font.
 */
#include "platform/application.h"

#include "platform/dialogs.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

void ChooseWindowSystem() {
    // A QT_QPA_PLATFORM the user set stays as it is; only a Wayland session without one is moved
    // to xcb.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

void SetUpApplication(const QString& title) {
    // Owned by the application, so it lives as long as the dialogs that use it.
    auto* qtTexts = new QTranslator(QCoreApplication::instance());
    // Without the Russian Qt texts the translator is deleted, and Qt's dialogs keep their
    // untranslated texts.
    if (qtTexts->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);
    else
        delete qtTexts;
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(QString());
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(MakeFont(QStringLiteral("MS Sans Serif"), 8));
    SetApplicationTitle(title);
}

} // namespace platform
