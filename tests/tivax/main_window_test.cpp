/*
 * Tests the main window: its start-up labels, how typed student texts are drawn, and the step
 * status icons driven by StepDone. It also covers the File-New flow, which waits for the
 * student-data window before opening the guide. Other tests check that closing the main window
 * ends the event loop, and that the loading window's timers animate and then hand over. Several
 * tests drive modal waits or the event loop through zero-delay QTimer callbacks that run inside
 * those waits.
 */
#include "app_fixture.h"

#include "tivax/forms/guide.h"
#include "tivax/forms/loading.h"
#include "tivax/forms/main_window.h"
#include "tivax/forms/quick_hint.h"
#include "tivax/forms/student_data.h"
#include "tivax/forms/title_page.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QTimer>

using namespace tivax;

namespace {

using MainWindowTest = AppTest;

TEST_F(MainWindowTest, StartsWithANewWorkInItsLabels) {
    EXPECT_EQ(Form1->sStudent->text(), QStringLiteral("Студентов Студент Студентович"));
    EXPECT_EQ(Form1->sVar->text(), QStringLiteral("1"));
    EXPECT_EQ(WorkCpu.DeviceSize, 250);
    EXPECT_EQ(Form1->windowTitle(), QStringLiteral("ЦЖ лабораторные работы"));
}

// The width of what is drawn inside an area of a picture, against the area's top-left colour.
int InkWidth(const QImage& image, const QRect& area) {
    const QRgb background = image.pixel(area.topLeft());
    // The bounds start crossed (left past right), so an area with no ink gives right minus left
    // plus 1 at or below 0, clamped to 0.
    int left = area.right() + 1, right = area.left() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return std::max(0, right - left + 1);
}

// A name typed with markup shows its characters, in the panel as on the title page;
// read as markup it would be drawn as the bare word, about half as wide.
TEST_F(MainWindowTest, StudentTextsShowAsTypedNotAsMarkup) {
    const QString typed = QStringLiteral("<i>Иванов</i>");
    for (StudentField field : {StudentField::Student, StudentField::Group, StudentField::Prepod, StudentField::Var})
        Student().Set(field, typed);
    for (QLabel* label : {Form1->sStudent, Form1->sGroup, Form1->sPrepod, Form1->sVar}) {
        const QImage shot = label->grab().toImage();
        const double literal = QFontMetricsF(label->font()).horizontalAdvance(typed);
        // The markup form would draw about half the literal width, so 85% of the literal width
        // separates the two readings.
        EXPECT_GT(InkWidth(shot, shot.rect()), 0.85 * literal) << label->objectName().toStdString();
    }
    FillTitlePage();
    constexpr int kDpi = 96;
    const QImage page = Form21->QuickRep1.ToImage(kDpi);
    for (const platform::ReportLabel* label : {Form21->QRstudent, Form21->QRgroup, Form21->QRprepod, Form21->QRvar}) {
        // The label boxes are in millimetres. At 96 dpi that is 96 / 25.4, about 3.78 dots per
        // millimetre, which turns each box into a pixel rectangle on the rendered page.
        const double dots = kDpi / 25.4;
        const QRect box(QPointF(label->Box.left() * dots, label->Box.top() * dots).toPoint(),
                        QPointF(label->Box.right() * dots, label->Box.bottom() * dots).toPoint());
        const double literal = QFontMetricsF(label->Font, &page).horizontalAdvance(typed);
        EXPECT_GT(InkWidth(page, box), 0.85 * literal) << label->Box.top();
    }
}

TEST_F(MainWindowTest, StatusIconsFollowTheDoneFlags) {
    StepDone = {1, 0, 1, 0, 0, 0, 1};
    // Timer1Timer is called directly to refresh the icons without waiting for the timer.
    Form1->Timer1Timer();
    for (int k = 0; k < kStepCount; ++k) {
        // For each step, exactly one of its two icons shows: the done icon when the flag is
        // non-zero, the step icon otherwise.
        EXPECT_EQ(Form1->DoneIcons[k]->isHidden(), StepDone[k] == 0) << k;
        EXPECT_EQ(Form1->StepIcons[k]->isHidden(), StepDone[k] != 0) << k;
    }
    StepDone = {};
    Form1->Timer1Timer();
    EXPECT_TRUE(Form1->DoneIcons[0]->isHidden());
    EXPECT_FALSE(Form1->StepIcons[0]->isHidden());
}

TEST_F(MainWindowTest, NewWaitsForTheStudentDataWindowThenOpensTheGuide) {
    AutoGuide = false;
    Form1->sStudent->setText(QStringLiteral("Другой"));
    bool waitingWithDataWindowOpen = false;
    // Runs inside New's wait: the window is shown and the guide is not yet.
    QTimer::singleShot(0, [&] {
        waitingWithDataWindowOpen = Form9->isVisible() && !Form2->isVisible() && !AutoGuide;
        Form9->Close();
    });
    Form1->N6Click();
    EXPECT_TRUE(waitingWithDataWindowOpen);
    // N6Click starts a new work, so the label shows the default name again.
    EXPECT_EQ(Form1->sStudent->text(), QStringLiteral("Студентов Студент Студентович"));
    EXPECT_TRUE(AutoGuide);
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(Form2->GuideStep, 0);
    EXPECT_FALSE(Form9->isVisible());
}

TEST_F(MainWindowTest, ClosingTheMainWindowEndsTheProgramWhileAHintIsVisible) {
    Form1->Show();
    Form15->Show();
    QTimer::singleShot(0, [] { Form1->N4Click(); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If the loop is still running after 3 seconds, the watchdog exits it with 7, which fails the
    // check that exec returns 0.
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    watchdog.start(3000);
    EXPECT_EQ(QApplication::exec(), 0);
    // The hint is still shown when the loop ends, so an open hint window does not hold the program
    // open.
    EXPECT_TRUE(Form15->isVisible());
}

TEST_F(MainWindowTest, LoadingWindowAnimatesThenHandsOver) {
    EXPECT_TRUE(loadingTimersStarted);
    EXPECT_EQ(Form3->Timer1->interval(), 2000);
    EXPECT_EQ(Form3->Timer2->interval(), 150);
    // The frames cycle from blue2 to blue3 to blue and back to blue2.
    const QPixmap* expected[] = {&Form3->ImageBlue2, &Form3->ImageBlue3, &Form3->ImageBlue, &Form3->ImageBlue2};
    for (const QPixmap* frame : expected) {
        Form3->Timer2Timer();
        EXPECT_EQ(Form3->Image1->pixmap().toImage(), frame->toImage());
    }
    EXPECT_TRUE(ProgramDir.endsWith(QLatin1Char('/')));

    Form3->Show();
    // The 2-second timer's handler hides the loading window, stops both timers, and opens the main
    // window with the guide at step 4.
    Form3->Timer1Timer();
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_FALSE(Form3->Timer1->isActive());
    EXPECT_FALSE(Form3->Timer2->isActive());
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(Form2->GuideStep, 4);
}

} // namespace
