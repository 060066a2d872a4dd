/*
 * Checks the about box against a clock the fixture sets: which credit lines are visible on which
 * date, and that closing the box by OK or Esc lifts the main window's modal disable. Each case
 * shows and closes the box again, so visibility is worked out anew at every Show.
 */
#include "app_fixture.h"

#include "tivax/forms/about.h"
#include "tivax/forms/main_window.h"
#include "platform/clock.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace tivax;

namespace {

class AboutTest : public AppTest {
protected:
    // Drops the test's clock before the windows go, so no later test runs on a fixed date.
    void TearDown() override {
        platform::SetClock({});
        AppTest::TearDown();
    }
    static void Today(int year, int month, int day) {
        // Noon of the given day, so any reading of the clock that day yields that date.
        platform::SetClock([=] { return QDateTime(QDate(year, month, day), QTime(12, 0)); });
    }
};

// The last credit line is shown up to June 2003, the one above it up to December 2003.
TEST_F(AboutTest, CreditLinesFollowTheDate) {
    struct Case { int year, month, day; bool label3, label4; };
    // The cases straddle both bounds: 30 June 2003 keeps both lines, 1 July hides only Label4, 1
    // January 2004 hides both, and a date before 2003 keeps both.
    for (Case c : {Case{2003, 6, 30, true, true}, Case{2003, 7, 1, true, false}, Case{2003, 12, 31, true, false},
                   Case{2004, 1, 1, false, false}, Case{2025, 5, 5, false, false}, Case{2002, 12, 1, true, true}}) {
        Today(c.year, c.month, c.day);
        Form4->Show();
        EXPECT_FALSE(Form4->Label2->isHidden());
        EXPECT_FALSE(Form4->Label5->isHidden());
        EXPECT_EQ(!Form4->Label3->isHidden(), c.label3) << c.year << "-" << c.month;
        EXPECT_EQ(!Form4->Label4->isHidden(), c.label4) << c.year << "-" << c.month;
        Form4->Button1->click();
    }
    EXPECT_EQ(Form4->Label2->text(), QStringLiteral("Наставнов У.У."));
}

TEST_F(AboutTest, OkAndEscCloseTheBoxAndEnableTheMainWindow) {
    Form4->Show();
    EXPECT_TRUE(Form1->IsDisabledByModality());
    Form4->Button1->click();
    EXPECT_FALSE(Form4->isVisible());
    EXPECT_FALSE(Form1->IsDisabledByModality());

    Form4->Show();
    // The box reacts to the release of Esc, so only a release is sent.
    QTest::keyRelease(Form4, Qt::Key_Escape);
    EXPECT_FALSE(Form4->isVisible());
    EXPECT_FALSE(Form1->IsDisabledByModality());
}

} // namespace
