// Saves the windows that show the pictures as PNG files, to look at the artwork in place:
// the loading window, the main window (some steps done), the student data window and
// the about box.
// Usage: QT_QPA_PLATFORM=offscreen tivax_artwork_preview <output folder>
#include "tivax/forms/about.h"
#include "tivax/forms/app.h"
#include "tivax/forms/loading.h"
#include "tivax/forms/main_window.h"
#include "tivax/forms/student_data.h"
#include "tivax/model/work_state.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8));
    const QDir out(QString::fromLocal8Bit(argv[1]));
    tivax::CreateAllForms();
    using namespace tivax;
    Form3->Timer1->stop();
    Form3->Timer2->stop();
    Form3->Timer2Timer();
    bool ok = Form3->grab().save(out.filePath(QStringLiteral("loading_window.png")));
    StepDone[0] = StepDone[2] = StepDone[3] = 1;
    Form1->Timer1Timer();
    ok = Form1->grab().save(out.filePath(QStringLiteral("main_window.png"))) && ok;
    ok = Form9->grab().save(out.filePath(QStringLiteral("student_data.png"))) && ok;
    ok = Form4->grab().save(out.filePath(QStringLiteral("about.png"))) && ok;
    tivax::DestroyAllForms();
    return ok ? 0 : 1;
}
