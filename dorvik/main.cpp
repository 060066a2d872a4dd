/*
 * Starts the program: it picks the window system before QApplication exists, builds the forms and
 * shows the main menu. When the event loop ends, it closes help and destroys every form.
 */
#include "dorvik/forms/app.h"
#include "dorvik/forms/main_menu.h"
#include "platform/application.h"
#include "platform/help.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    platform::ChooseWindowSystem();
    QApplication app(argc, argv);
    platform::SetUpApplication(QStringLiteral("ЦЖ  ЭВМ"));

    dorvik::StartUp();
    dorvik::Form01->MakeVisible();
    const int result = QApplication::exec();
    platform::CloseHelpViewer();
    dorvik::DestroyAllForms();
    return result;
}
