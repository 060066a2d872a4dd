/*
 * Drives the student data window Form9 against the main window's labels. Showing it copies the
 * student, group, teacher and variant from Form1 and disables Form1 as its modal parent; OK writes
 * them back, sets WorkModified and enables Form1 again. The tests cover how the variant spin edit
 * brings values into range, the forty-character limit of the three LimitedEdit fields when typing,
 * undoing and pasting, Enter and Escape, the error for a variant that is no number, and the hint
 * button. The scripted dialogs of the fixture record each box shown.
 */
#include "app_fixture.h"

#include "tivax/forms/main_window.h"
#include "tivax/forms/quick_hint.h"
#include "tivax/forms/student_data.h"
#include "tivax/model/texts_file.h"
#include "platform/limited_edit.h"
#include "platform/spin_edit.h"
#include "support/arriving_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

using namespace tivax;

namespace {

using StudentDataTest = AppTest;

TEST_F(StudentDataTest, LoadsTheLabelsAndWritesThemBackOnOk) {
    Form1->sVar->setText(QStringLiteral("7"));
    Form9->Show();
    // The expected texts are the main window labels as the fixture leaves them; the variant is
    // whatever sVar held, here 7.
    EXPECT_EQ(Form9->Edit1->text(), QStringLiteral("Студентов Студент Студентович"));
    EXPECT_EQ(Form9->Edit2->text(), QStringLiteral("ВВ-3-98"));
    EXPECT_EQ(Form9->Edit3->text(), QStringLiteral("Наставнов Учитель Учителевич"));
    EXPECT_EQ(Form9->RxSpinEdit1->AsInteger(), 7);
    EXPECT_TRUE(Form1->IsDisabledByModality());

    Form9->Edit1->setText(QStringLiteral("Иванов Иван"));
    Form9->Edit2->setText(QStringLiteral("ВТ-41"));
    // An empty teacher field is written back as empty, not replaced by the old label.
    Form9->Edit3->setText(QString());
    Form9->Button1->click();
    EXPECT_FALSE(Form9->isVisible());
    EXPECT_FALSE(Form1->IsDisabledByModality());
    EXPECT_EQ(Form1->sStudent->text(), QStringLiteral("Иванов Иван"));
    EXPECT_EQ(Form1->sGroup->text(), QStringLiteral("ВТ-41"));
    EXPECT_EQ(Form1->sPrepod->text(), QString());
    EXPECT_EQ(Form1->sVar->text(), QStringLiteral("7"));
}

TEST_F(StudentDataTest, OkWithoutAChangeCountsAsAChange) {
    // WorkModified is the shared unsaved-work flag; OK sets it even when no field was changed.
    ASSERT_FALSE(WorkModified);
    Form9->Show();
    Form9->Button1->click();
    EXPECT_TRUE(WorkModified);
}

// What is typed into the variant is brought into 1..10; no number counts as 1.
TEST_F(StudentDataTest, TypedVariantIsBroughtIntoRange) {
    struct Case { const char* typed; const char* stored; };
    // '99999999999' and '-3000000000' overflow 32 bits and still end at the nearer bound, and
    // '1-0' is stored as 10; 'abc' and an empty text both give 1.
    for (Case c : {Case{"25", "10"}, Case{"0", "1"}, Case{"abc", "1"}, Case{"", "1"}, Case{"4", "4"},
                   Case{"99999999999", "10"}, Case{"-3000000000", "1"}, Case{"1-0", "10"}}) {
        Form9->Show();
        // Clears the spin edit's inner line edit so the typed keys replace the old value instead
        // of being added to it.
        QLineEdit* line = Form9->RxSpinEdit1->findChild<QLineEdit*>();
        line->clear();
        QTest::keyClicks(Form9->RxSpinEdit1, QString::fromLatin1(c.typed));
        Form9->Button1->click();
        EXPECT_EQ(Form1->sVar->text(), QString::fromLatin1(c.stored)) << c.typed;
    }
}

TEST_F(StudentDataTest, TypingStopsAtFortyCharactersButALongerLabelIsKeptWhole) {
    // A label longer than the limit is loaded whole, since the limit binds only what is typed or
    // pasted into the field.
    const QString longName = QString(100, QChar(u'Ж'));
    Form1->sStudent->setText(longName);
    Form9->Show();
    EXPECT_EQ(Form9->Edit1->text(), longName);
    // Nothing can be added to it, but it can be shortened.
    Form9->Edit1->setFocus();
    Form9->Edit1->end(false);
    QTest::keyClicks(Form9->Edit1, QStringLiteral("ab"));
    EXPECT_EQ(Form9->Edit1->text(), longName);
    QTest::keyClick(Form9->Edit1, Qt::Key_Backspace);
    // Backspace still works on the over-long text: 100 characters less one leaves 99.
    EXPECT_EQ(Form9->Edit1->text().size(), 99);
    Form9->Edit1->setText(longName);
    Form9->Button1->click();
    EXPECT_EQ(Form1->sStudent->text(), longName);

    Form9->Show();
    Form9->Edit2->clear();
    // Typing 45 characters into an empty field keeps only the first 40.
    QTest::keyClicks(Form9->Edit2, QString(45, QLatin1Char('g')));
    EXPECT_EQ(Form9->Edit2->text(), QString(40, QLatin1Char('g')));
}

// A key refused at the limit leaves the history: Ctrl+Z and the menu's Undo
// take back the last character typed.
TEST_F(StudentDataTest, UndoAfterAKeyRefusedAtTheLimitTakesBackTheLastTypedOne) {
    // 39 characters leave room for exactly one more: 'a' is taken and 'b' is refused at 40.
    const QString name(39, QChar(u'Ж'));
    // Two routes to undo, the shortcut and the context menu entry, each run on the same field from
    // the same starting text.
    const std::function<void(platform::LimitedEdit*)> undoes[] = {
        [](platform::LimitedEdit* field) { QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier); },
        [](platform::LimitedEdit* field) {
            testing_support::ChooseFromContextMenu(field, QStringLiteral("&Undo"));
        },
    };
    Form9->Show();
    for (const auto& undo : undoes) {
        platform::LimitedEdit* field = Form9->Edit1;
        field->setText(name);
        field->end(false);
        QTest::keyClicks(field, "ab");
        ASSERT_EQ(field->text(), name + u'a');
        // The undo must take back 'a'; if the refused 'b' had left a step in the history, the text
        // would stay at 40 characters.
        undo(field);
        EXPECT_EQ(field->text(), name);
    }
}

// A paste from the context menu keeps the limit: refused whole past it.
TEST_F(StudentDataTest, APastePastFortyCharactersIsRefusedWhole) {
    Form9->Show();
    for (platform::LimitedEdit* field : {Form9->Edit1, Form9->Edit2, Form9->Edit3}) {
        field->setText(QStringLiteral("Ли"));
        field->end(false);
        // 'Ли' plus 60 characters would be 62, so the paste is refused whole rather than cut to
        // 40; 2 plus 38 is exactly 40 and is taken.
        ASSERT_TRUE(testing_support::PasteFromContextMenu(field, QString(60, QChar(u'Ж'))));
        EXPECT_EQ(field->text(), QStringLiteral("Ли"));
        ASSERT_TRUE(testing_support::PasteFromContextMenu(field, QString(38, QChar(u'Ж'))));
        EXPECT_EQ(field->text().size(), 40);
    }
}

// Enter in any field presses "OK", as in a dialog; Escape leaves the window open.
TEST_F(StudentDataTest, EnterPressesOkAndEscapeDoesNothing) {
    // Two line edits and the spin edit, so Return reaches OK from each kind of field.
    for (QWidget* field : std::initializer_list<QWidget*>{Form9->Edit1, Form9->Edit3, Form9->RxSpinEdit1}) {
        Form9->Show();
        Form9->Edit1->setText(QStringLiteral("Петров"));
        Form9->RxSpinEdit1->SetText(QStringLiteral("25"));
        QTest::keyClick(field, Qt::Key_Escape);
        EXPECT_TRUE(Form9->isVisible());
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_FALSE(Form9->isVisible()) << field->metaObject()->className();
        EXPECT_FALSE(Form1->IsDisabledByModality());
        EXPECT_EQ(Form1->sStudent->text(), QStringLiteral("Петров"));
        // The typed variant 25 is brought down to 10 by OK.
        EXPECT_EQ(Form1->sVar->text(), QStringLiteral("10"));
    }
    Form9->Show();
    // Keypad Enter is a different key code with its own modifier and must press OK as well.
    QTest::keyClick(Form9->RxSpinEdit1, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(Form9->isVisible());
}

// A variant that is no number: the error box, the window shown with the three
// texts and the spin edit's previous value, the main window disabled all the same.
TEST_F(StudentDataTest, DamagedVariantReportsTheErrorAndOkWritesAValidOne) {
    Form1->sVar->setText(QStringLiteral("3"));
    Form9->Show();
    // A first OK stores 3 in the spin edit; that value is kept when the next label fails to parse.
    Form9->Button1->click();

    Form1->sVar->setText(QStringLiteral("три"));
    Form1->sGroup->setText(QStringLiteral("ВТ-99"));
    Form9->Show();
    // Exactly one error box naming the bad text, yet the window still opens with the other labels
    // and Form1 is still disabled.
    ASSERT_EQ(dialogs.Errors().size(), 1);
    EXPECT_TRUE(dialogs.Errors()[0].contains(QStringLiteral("три")));
    EXPECT_TRUE(Form9->isVisible());
    EXPECT_EQ(Form9->Edit2->text(), QStringLiteral("ВТ-99"));
    EXPECT_EQ(Form9->RxSpinEdit1->AsInteger(), 3);
    EXPECT_TRUE(Form1->IsDisabledByModality());

    Form9->Button1->click();
    // OK writes the kept spin value 3 over the damaged label.
    EXPECT_EQ(Form1->sVar->text(), QStringLiteral("3"));
    EXPECT_FALSE(Form1->IsDisabledByModality());
}

TEST_F(StudentDataTest, HintButtonShowsTextZero) {
    // Entry 0 of the shared LabTexts is this window's hint; it is cleared afterwards so later
    // tests do not see it.
    LabTexts[0] = QStringLiteral("Введите свои данные");
    Form9->Show();
    Form9->SpeedButton1->click();
    EXPECT_TRUE(Form15->isVisible());
    EXPECT_TRUE(Form9->isVisible());
    LabTexts = {};
}

} // namespace
