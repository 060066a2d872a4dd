/*
 * Calls ChooseWindowSystem before QApplication is built, creates all forms with Form3Show, runs
 * the event loop, then destroys the forms.
 */
#include "tivax/forms/app.h"
#include "platform/application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    platform::ChooseWindowSystem();
    QApplication app(argc, argv);
    platform::SetUpApplication(QStringLiteral("ЦЖ лабораторные работы"));

    tivax::CreateAllForms(tivax::Form3Show);
    const int result = QApplication::exec();
    tivax::DestroyAllForms();
    return result;
}
