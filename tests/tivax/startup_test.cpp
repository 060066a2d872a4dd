/*
 * Checks the start-up order of the forms on the AppTest fixture, whose loading timers are already
 * started. The loading window is made before the others and is shown without running its timers,
 * and nothing hands over by itself while a test waits. The shared graph bitmap is made only when
 * the graph window or the graph page first draws.
 */
#include "app_fixture.h"

#include "tivax/forms/graph_page.h"
#include "tivax/forms/graph_window.h"
#include "tivax/forms/guide.h"
#include "tivax/forms/loading.h"
#include "tivax/forms/main_window.h"
#include "tivax/forms/processor_input.h"

#include <QEventLoop>
#include <QTimer>
#include <QWindow>

using namespace tivax;

namespace {

using StartupTest = AppTest;

// A test that runs past the loading window's two seconds sees no hand-over.
TEST_F(StartupTest, WindowsDoNotHandOverByThemselves) {
    EXPECT_TRUE(loadingTimersStarted);
    QEventLoop loop;
    // Waits the timer's interval plus 300 ms in a local event loop, so a hand-over driven by
    // Timer1 would have happened by the time the checks run.
    QTimer::singleShot(Form3->Timer1->interval() + 300, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_EQ(Form3->SpinFrame(), 0);
}

// 3780 dots per metre is 96 dpi; the far corner pixel shows the whole 1600x1200 area was filled.
void ExpectGraphBitmap() {
    ASSERT_NE(GraphBitmap, nullptr);
    EXPECT_EQ(GraphBitmap->size(), QSize(1600, 1200));
    EXPECT_EQ(GraphBitmap->format(), QImage::Format_RGB32);
    EXPECT_EQ(GraphBitmap->dotsPerMeterX(), 3780);
    EXPECT_EQ(GraphBitmap->dotsPerMeterY(), 3780);
    // White beyond the largest picture the graphs draw.
    EXPECT_EQ(GraphBitmap->pixel(1599, 1199), qRgb(255, 255, 255));
}

TEST_F(StartupTest, GraphBitmapIsMadeAtTheGraphWindowsFirstDraw) {
    EXPECT_EQ(GraphBitmap, nullptr);
    Form5->Show();
    Form7->Show();
    ExpectGraphBitmap();
    // Keeping the pointer proves that closing and reopening the graph window reuses the bitmap
    // rather than making a new one.
    const QImage* made = GraphBitmap;
    Form7->Close();
    Form7->Show();
    EXPECT_EQ(GraphBitmap, made);
}

TEST_F(StartupTest, GraphBitmapIsMadeAtTheGraphPagesFirstRender) {
    EXPECT_EQ(GraphBitmap, nullptr);
    RenderGraphPage(3);
    ExpectGraphBitmap();
}

TEST_F(StartupTest, LoadingWindowIsMadeBeforeTheOthers) {
    DestroyAllForms();
    bool loadingAlone = false;
    // The callback runs while the forms are being made; it records whether only the loading window
    // existed at that moment.
    CreateAllForms([&] { loadingAlone = Form3 && !Form1 && !Form2 && !Form22; });
    EXPECT_TRUE(loadingAlone);
    ASSERT_NE(Form22, nullptr);
}

TEST_F(StartupTest, LoadingWindowShowsAtOnceWithoutRunningItsTimers) {
    Form3->Timer1->start();
    Form3->Timer2->start();
    // Form3Show must paint at once without serving the started timers, so the spin frame stays 0
    // and the main window stays hidden.
    Form3Show();
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_TRUE(Form3->windowHandle()->isExposed());
    EXPECT_EQ(Form3->SpinFrame(), 0);
    EXPECT_FALSE(Form1->isVisible());
}

} // namespace
