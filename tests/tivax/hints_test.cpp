/*
 * Tests the quick-hint window and the text window that show entries of the shared LabTexts table.
 * ShowQuickHint(index) fills and shows the hint window. ShowHelpText(n) fills and shows the text
 * window. Each test writes LabTexts directly and then reads the windows' widgets. The fixture
 * empties LabTexts before and after each test, so no entry carries over from one test to the next.
 */
#include "app_fixture.h"

#include "tivax/forms/main_window.h"
#include "tivax/forms/quick_hint.h"
#include "tivax/forms/text_window.h"
#include "tivax/model/texts_file.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

using namespace tivax;

namespace {

class HintsTest : public AppTest {
protected:
    // The base set-up runs first, so the application and its windows exist before LabTexts is
    // cleared.
    void SetUp() override {
        AppTest::SetUp();
        LabTexts = {};
    }
    void TearDown() override {
        // LabTexts is emptied before the base tear-down, the reverse of the set-up order.
        LabTexts = {};
        AppTest::TearDown();
    }
};

TEST_F(HintsTest, HintOpensUnderTheCursorAndStaysPutWhileOpen) {
    LabTexts[3] = QStringLiteral("Коэффициент дефектности\r\nвторая строка");
    LabTexts[4] = QStringLiteral("Литографический размер");
    // The hint opens 16 pixels up and left of the cursor: a cursor at (300, 200) gives a window at
    // (284, 184).
    QCursor::setPos(300, 200);
    ShowQuickHint(3);
    ASSERT_TRUE(Form15->isVisible());
    EXPECT_EQ(Form15->pos(), QPoint(284, 184));
    // The CR LF pair in the stored text shows as a single line break, and the caret starts at the
    // beginning.
    EXPECT_EQ(Form15->Memo1()->toPlainText(), QStringLiteral("Коэффициент дефектности\nвторая строка"));
    EXPECT_EQ(Form15->Memo1()->textCursor().position(), 0);

    // A hint that is already open keeps its place: moving the cursor and showing another index
    // changes only the text.
    QCursor::setPos(600, 500);
    ShowQuickHint(4);
    EXPECT_EQ(Form15->pos(), QPoint(284, 184));
    EXPECT_EQ(Form15->Memo1()->toPlainText(), QStringLiteral("Литографический размер"));

    // A long text shows from its top.
    LabTexts[5] = QStringLiteral("строка\r\n").repeated(40);
    ShowQuickHint(5);
    EXPECT_EQ(Form15->Memo1()->verticalScrollBar()->value(), 0);
    EXPECT_GT(Form15->Memo1()->verticalScrollBar()->maximum(), 0);

    // Once the hint is closed, the next showing takes the cursor again: (600, 500) gives (584,
    // 484).
    Form15->SpeedButton1->click();
    EXPECT_FALSE(Form15->isVisible());
    ShowQuickHint(4);
    EXPECT_EQ(Form15->pos(), QPoint(584, 484));
}

TEST_F(HintsTest, IndexWithoutATextShowsAnEmptyHint) {
    LabTexts[0] = QStringLiteral("Данные студента");
    // Index 0 is shown first in each pass, so the memo holds text that the empty hint must
    // replace.
    for (int index : {-1, 67, 1000}) {
        ShowQuickHint(0);
        ShowQuickHint(index);
        EXPECT_TRUE(Form15->isVisible()) << index;
        EXPECT_TRUE(Form15->Memo1()->toPlainText().isEmpty()) << index;
    }
}

TEST_F(HintsTest, HintWindowIsBorderlessOnTopAndDisablesNothing) {
    ShowQuickHint(0);
    EXPECT_TRUE(Form15->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(Form15->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Form15->size(), QSize(273, 212));
    EXPECT_EQ(Form15->Memo1()->size(), QSize(249, 145));
    EXPECT_TRUE(Form15->Memo1()->isReadOnly());
    // The hint is not modal, so the main window stays usable while it is open.
    EXPECT_FALSE(Form1->IsDisabledByModality());
}

TEST_F(HintsTest, TextWindowShowsTheGuidelinesAndTaskTexts) {
    LabTexts[63] = QStringLiteral("Методические указания");
    LabTexts[66] = QStringLiteral("Задание 3");
    // ShowHelpText(0) shows entry 63 and ShowHelpText(3) shows entry 66, so argument n reads
    // LabTexts[63 + n].
    ShowHelpText(0);
    EXPECT_TRUE(Form19->isVisible());
    EXPECT_EQ(Form19->Memo1()->toPlainText(), QStringLiteral("Методические указания"));
    // The text, not the button, has the focus at the first showing.
    EXPECT_EQ(Form19->focusWidget(), Form19->Memo1());
    ShowHelpText(3);
    EXPECT_EQ(Form19->Memo1()->toPlainText(), QStringLiteral("Задание 3"));
    EXPECT_EQ(Form19->Memo1()->font().family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_FALSE(Form1->IsDisabledByModality());
    Form19->Button1->click();
    EXPECT_FALSE(Form19->isVisible());
}

// Blanks and control characters only count as no text; the window opens empty.
TEST_F(HintsTest, TextWindowOpensEmptyForATextWithoutVisibleCharacters) {
    for (const QString& text : {QString(), QStringLiteral(" \r\n\t "), QString(QChar(0)) + QChar(32)}) {
        // Each pass first shows a non-empty text, so an empty window proves the old text was
        // cleared, not left in place.
        LabTexts[63] = QStringLiteral("старое");
        ShowHelpText(0);
        LabTexts[64] = text;
        ShowHelpText(1);
        EXPECT_TRUE(Form19->isVisible());
        EXPECT_TRUE(Form19->Memo1()->toPlainText().isEmpty());
    }
    // Once there is one visible character, the text is shown whole, with its leading blank kept.
    LabTexts[64] = QStringLiteral(" x");
    ShowHelpText(1);
    EXPECT_EQ(Form19->Memo1()->toPlainText(), QStringLiteral(" x"));
}

TEST_F(HintsTest, TextWindowKeepsItsButtonAtTheBottomRight) {
    ShowHelpText(0);
    Form19->resize(800, 500);
    // Pending events are processed so the layout moves the button and the memo after the resize.
    QCoreApplication::processEvents();
    // The button's bottom-right corner stays 8 pixels from the right edge and 12 from the bottom;
    // the last pixel is at width minus 1.
    EXPECT_EQ(Form19->Button1->geometry().bottomRight(), QPoint(800 - 8 - 1, 500 - 12 - 1));
    EXPECT_EQ(Form19->Memo1()->geometry().right(), 800 - 8 - 1);
    EXPECT_GE(Form19->minimumWidth(), 300);
    // Its close box closes it, as "Закрыть" does.
    QCloseEvent close;
    QCoreApplication::sendEvent(Form19, &close);
    EXPECT_FALSE(Form19->isVisible());
}

} // namespace
