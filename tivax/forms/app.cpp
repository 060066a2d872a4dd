/*
 * Builds every window of the program as a global pointer, and tears them all down again.
 * CreateAllForms makes the loading window Form3 first and runs the caller's hook while Form3 is
 * the only window. It then creates Form1, Form2 and Form4 to Form22. DestroyAllForms deletes the
 * windows in reverse order and nulls each pointer, with Form3 going last. Form3Show pumps only
 * paint and window-system events until the loading window is exposed, or until 100 ms pass.
 */
#include "tivax/forms/app.h"

#include "tivax/forms/about.h"
#include "tivax/forms/computer_input.h"
#include "tivax/forms/computer_results.h"
#include "tivax/forms/firm_all_sets.h"
#include "tivax/forms/firm_chosen_set.h"
#include "tivax/forms/firm_input.h"
#include "tivax/forms/graph_page.h"
#include "tivax/forms/graph_table.h"
#include "tivax/forms/graph_window.h"
#include "tivax/forms/guide.h"
#include "tivax/forms/loading.h"
#include "tivax/forms/main_window.h"
#include "tivax/forms/memory_input.h"
#include "tivax/forms/memory_results.h"
#include "tivax/forms/processor_input.h"
#include "tivax/forms/processor_results.h"
#include "tivax/forms/quick_hint.h"
#include "tivax/forms/report_list.h"
#include "tivax/forms/student_data.h"
#include "tivax/forms/task.h"
#include "tivax/forms/text_window.h"
#include "tivax/forms/title_page.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QWindow>
#include <QtGlobal>

// Qt's resource initialisation macro cannot be used inside a namespace, so it sits in a static
// function at file scope.
static void InitResources() { Q_INIT_RESOURCE(tivax); }

namespace tivax {

void CreateAllForms(const std::function<void()>& loadingCreated) {
    // The pictures live in the static forms library, whose resources need an explicit start.
    InitResources();
    Form3 = new TForm3();
    // When the hook runs, Form1 and all later windows are still null; the hook must not touch
    // them.
    if (loadingCreated) loadingCreated();
    Form1 = new TForm1();
    Form2 = new TForm2();
    Form4 = new TForm4();
    Form5 = new TForm5();
    Form6 = new TForm6();
    Form7 = new TForm7();
    Form8 = new TForm8();
    Form9 = new TForm9();
    Form10 = new TForm10();
    Form11 = new TForm11();
    Form12 = new TForm12();
    Form13 = new TForm13();
    Form14 = new TForm14();
    Form15 = new TForm15();
    Form16 = new TForm16();
    Form17 = new TForm17();
    Form18 = new TForm18();
    Form19 = new TForm19();
    Form20 = new TForm20();
    Form21 = new TForm21();
    Form22 = new TForm22();
}

void Form3Show() {
    Form3->Show();
    // Waits briefly for the window system to expose the window, and paints it; no
    // timer or input runs here, since the other windows do not exist yet.
    const QEventLoop::ProcessEventsFlags flags = QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers;
    QElapsedTimer waited;
    waited.start();
    // The handle is read once after Show; if there is no native window, the loop below is skipped
    // and only the single processEvents runs.
    QWindow* window = Form3->windowHandle();
    QCoreApplication::processEvents(flags);
    // The loop ends as soon as the window is exposed, or after 100 ms. It sleeps half a
    // millisecond between passes, so a window system that never reports exposure cannot hold up
    // start-up for long.
    while (window && !window->isExposed() && waited.elapsed() < 100) {
        QThread::usleep(500);
        QCoreApplication::processEvents(flags);
    }
}

// Windows are deleted in the reverse of their creation order. Each pointer is nulled right away,
// so code that runs during a later delete finds null rather than a freed window.
void DestroyAllForms() {
    delete Form22;
    Form22 = nullptr;
    delete Form21;
    Form21 = nullptr;
    delete Form20;
    Form20 = nullptr;
    delete Form19;
    Form19 = nullptr;
    delete Form18;
    Form18 = nullptr;
    delete Form17;
    Form17 = nullptr;
    delete Form16;
    Form16 = nullptr;
    delete Form15;
    Form15 = nullptr;
    delete Form14;
    Form14 = nullptr;
    delete Form13;
    Form13 = nullptr;
    delete Form12;
    Form12 = nullptr;
    delete Form11;
    Form11 = nullptr;
    delete Form10;
    Form10 = nullptr;
    delete Form9;
    Form9 = nullptr;
    delete Form8;
    Form8 = nullptr;
    delete Form7;
    Form7 = nullptr;
    delete Form6;
    Form6 = nullptr;
    delete Form5;
    Form5 = nullptr;
    delete Form4;
    Form4 = nullptr;
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    Form1 = nullptr;
    // Form3 is deleted last, mirroring its creation first.
    delete Form3;
    Form3 = nullptr;
}

} // namespace tivax
