/*
 * Tests the key filters and exit checks that dorvik::WireField puts on a CheckedEdit, using a
 * real, active window under the comma locale. Each test wires one filter and one check onto the
 * middle field. It then drives that field with synthetic key presses, Tab moves, button clicks or
 * text brought in by the support helpers. It compares the field's text, where the focus lands, the
 * count of calculate clicks and what the scripted dialogs recorded. SetUp sets the locale before
 * any widget exists and TearDown puts back the C locale, so each test starts with the comma as its
 * separator.
 */
#include "dorvik/forms/fields.h"
#include "platform/form.h"
#include "support/arriving_text.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using platform::CheckedEdit;
using SelectionField = testing_support::WithSelection<CheckedEdit>;

namespace {

// Every refusal in these tests is expected to show exactly this message, compared against the
// recorded messages list.
const QString kRefusal = QStringLiteral("Неверное значение!!!");

// A window with a field between two others and a calculate button, active,
// under the comma locale.
class FieldsTest : public ::testing::Test {
protected:
    // The field sits between two other edits so that Tab and Shift+Tab each have a neighbour to
    // reach. Both asserts stop the test early, because key events and focus-out checks mean
    // nothing unless the window is active and the field holds the focus.
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        auto* layout = new QVBoxLayout(&window);
        before = new CheckedEdit();
        // The selection wrapper adds PasteSelection, which the middle-button way of bringing text
        // needs.
        field = new SelectionField();
        after = new CheckedEdit();
        calculate = new QPushButton(QStringLiteral("Расчет"));
        for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(field),
                           static_cast<QWidget*>(after), static_cast<QWidget*>(calculate)})
            layout->addWidget(w);
        // A refused exit toward the button must leave this count unchanged, so the tests read it
        // to see whether the click got through.
        QObject::connect(calculate, &QPushButton::clicked, [this] { ++calculations; });
        window.Show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        ASSERT_TRUE(field->hasFocus());
    }
    // Puts back the C locale so no later test inherits the comma; tests that switch locales rely
    // on this reset too.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Sends one key event with the given text, so a key code can be paired with any text, such as
    // Ctrl+C carrying either "c" or "\x03".
    static void Press(QWidget* to, int key, const QString& text,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::sendKeyEvent(QTest::Click, to, static_cast<Qt::Key>(key), text, modifiers);
    }
    // Types ASCII characters as separate key presses.
    static void Type(QWidget* to, const char* keys) { QTest::keyClicks(to, keys); }

    // Members are destroyed in reverse order, so the window and its fields go before dialogs,
    // which is still there while they are torn down.
    testing_support::ScriptedDialogs dialogs;
    // The layout built on this window makes it the parent of the four widgets, so the raw pointers
    // below are never deleted by the test.
    platform::Form window{QStringLiteral("host")};
    CheckedEdit* before = nullptr;
    SelectionField* field = nullptr;
    CheckedEdit* after = nullptr;
    QPushButton* calculate = nullptr;
    int calculations = 0;
};

// For every filter and every key in the table, the key lands on a selected "1". An admitted key
// replaces the selection, and any other key must leave "1" in place.
TEST_F(FieldsTest, EachFilterAdmitsOnlyItsCharacters) {
    struct Filter {
        char name;
        CheckedEdit::KeyFilter filter;
    };
    const Filter filters[] = {{'d', dorvik::DecimalFilter},
                              {'i', dorvik::IntegerFilter},
                              {'c', dorvik::ClassFilter},
                              {'f', dorvik::FormulaFilter}};
    struct Key {
        const char* label;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        const char* admittedBy;  // the filters that let it through
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier,
                                shift = Qt::ShiftModifier;
    // The control keys have no filter letters, so with "1" selected none of them may copy, cut,
    // paste or undo it. Two Ctrl+C rows cover the two texts that key can carry.
    const Key keys[] = {
        {"0", Qt::Key_0, none, QStringLiteral("0"), "dicf"},
        {"5", Qt::Key_5, none, QStringLiteral("5"), "dif"},
        {"9", Qt::Key_9, none, QStringLiteral("9"), "dif"},
        {"arabic-indic 3", 0x0663, none, QStringLiteral("٣"), ""},
        {"comma (the separator)", Qt::Key_Comma, none, QStringLiteral(","), "d"},
        {"point", Qt::Key_Period, none, QStringLiteral("."), "d"},
        {"backspace", Qt::Key_Backspace, none, QStringLiteral("\b"), "dicf"},
        {"a", Qt::Key_A, none, QStringLiteral("a"), ""},
        {"cyrillic zhe", 0x0416, none, QStringLiteral("ж"), ""},
        {"minus", Qt::Key_Minus, none, QStringLiteral("-"), ""},
        {"space", Qt::Key_Space, none, QStringLiteral(" "), ""},
        {"asterisk", Qt::Key_Asterisk, shift, QStringLiteral("*"), "f"},
        {"n", Qt::Key_N, none, QStringLiteral("n"), "f"},
        {"N", Qt::Key_N, shift, QStringLiteral("N"), "f"},
        {"enter", Qt::Key_Return, none, QStringLiteral("\r"), ""},
        {"escape", Qt::Key_Escape, none, QStringLiteral("\x1b"), ""},
        {"ctrl+c as a test tool sends it", Qt::Key_C, ctrl, QStringLiteral("c"), ""},
        {"ctrl+c as an X server sends it", Qt::Key_C, ctrl, QStringLiteral("\x03"), ""},
        {"ctrl+x", Qt::Key_X, ctrl, QStringLiteral("x"), ""},
        {"ctrl+v", Qt::Key_V, ctrl, QStringLiteral("v"), ""},
        {"ctrl+z", Qt::Key_Z, ctrl, QStringLiteral("z"), ""},
    };
    // If any key pasted, the field would show 7; if any copied or cut, the check at the end would
    // no longer find 7 on the clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
    for (const Filter& f : filters) {
        // The same field is rewired on each outer pass. The check given here never runs, because
        // the focus stays in the field.
        dorvik::WireField(field, f.filter, dorvik::CheckEmpty);
        for (const Key& k : keys) {
            // A typed "1" (admitted by all), selected: cut, paste and undo would change it.
            field->clear();
            Type(field, "1");
            field->selectAll();
            Press(field, k.key, k.text, k.modifiers);
            // An admitted key is one whose admittedBy list contains the filter's one-letter name.
            const bool admitted = std::strchr(k.admittedBy, f.name) != nullptr;
            // The point is the key of the comma separator too.
            const QString entered = k.key == Qt::Key_Period ? QStringLiteral(",") : k.text;
            // Traced: the d filter with the point is admitted, so it expects ","; the c filter
            // with "5" is not admitted, so "1" stays; an admitted backspace deletes the selected
            // "1" and leaves the field empty.
            const QString expected =
                !admitted ? QStringLiteral("1") : k.key == Qt::Key_Backspace ? QString() : entered;
            // The filter letter and the key label name the failing pair among the 84 combinations.
            EXPECT_EQ(field->text(), expected) << f.name << " filter, " << k.label;
        }
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("7"));  // nothing copied or cut
}

// Runs under both the comma and the C locale. The other locale's separator key is dropped, the
// separator itself is taken once, and it is taken again only after the first one is deleted.
TEST_F(FieldsTest, DecimalFieldTakesOneSystemSeparatorWhateverIsSelected) {
    struct Locale {
        QLocale locale;
        int separatorKey, otherKey;
        QString separator, other;
    };
    const Locale locales[] = {
        {QLocale(QLocale::Russian, QLocale::Russia), Qt::Key_Comma, Qt::Key_Period,
         QStringLiteral(","), QStringLiteral(".")},
        {QLocale::c(), Qt::Key_Period, Qt::Key_Comma, QStringLiteral("."), QStringLiteral(",")},
    };
    dorvik::WireField(field, dorvik::DecimalFilter, dorvik::CheckEmpty);
    for (const Locale& l : locales) {
        // The field is not rewired when the locale changes, so the filter must read the current
        // default locale each time a key arrives.
        QLocale::setDefault(l.locale);
        const QString withSeparator = QStringLiteral("1") + l.separator + QStringLiteral("5");
        field->clear();
        Type(field, "1");
        // Pressed before the separator and expected to be dropped, since withSeparator holds only
        // the system separator.
        Press(field, l.otherKey, l.other);
        Press(field, l.separatorKey, l.separator);
        Type(field, "5");
        EXPECT_EQ(field->text(), withSeparator);
        Press(field, l.separatorKey, l.separator);
        EXPECT_EQ(field->text(), withSeparator) << "a second separator";
        // Selects the one character at index 1, which is the separator in "1,5" (or "1.5").
        field->setSelection(1, 1);
        Press(field, l.separatorKey, l.separator);
        EXPECT_EQ(field->text(), withSeparator) << "a separator over the selected one";
        EXPECT_EQ(field->selectedText(), l.separator) << "dropped, so the selection stands";
        // Deleting the selected separator leaves "15" with the cursor at 1, so the next separator
        // goes back between the digits.
        Press(field, Qt::Key_Backspace, QStringLiteral("\b"));
        EXPECT_EQ(field->text(), QStringLiteral("15"));
        Press(field, l.separatorKey, l.separator);
        EXPECT_EQ(field->text(), withSeparator) << "a separator after the first was deleted";
    }
}

TEST_F(FieldsTest, TypingStopsAtTheFieldsMaximumLength) {
    // The 4 is the maximum length, so "12,3456" is cut off after four characters: "12,3".
    CheckedEdit processorField(4, &window);
    dorvik::WireField(&processorField, dorvik::DecimalFilter, dorvik::CheckEmptyOrZero);
    Type(&processorField, "12,3456");
    EXPECT_EQ(processorField.text(), QStringLiteral("12,3"));
}

// Each text is tried while leaving backward and forward. CheckEmptyOrZero refuses "", "0", "000"
// and "0,0" but passes "5" and ",5", while CheckEmpty refuses only "".
TEST_F(FieldsTest, LeavingByTabOrShiftTabRunsTheCheck) {
    using Check = bool (*)(CheckedEdit&);
    struct Case {
        Check check;
        const char* text;
        bool refused;
    };
    const Case cases[] = {
        {dorvik::CheckEmptyOrZero, "", true},     {dorvik::CheckEmptyOrZero, "0", true},
        {dorvik::CheckEmptyOrZero, "000", true},  {dorvik::CheckEmptyOrZero, "0,0", true},
        {dorvik::CheckEmptyOrZero, "5", false},   {dorvik::CheckEmptyOrZero, ",5", false},
        {dorvik::CheckEmpty, "", true},           {dorvik::CheckEmpty, "0", false},
        {dorvik::CheckEmpty, ",", false},  // not converted at all
    };
    for (const Case& c : cases) {
        for (const bool backward : {false, true}) {
            // Rewired on every pass because the check changes from case to case while the filter
            // stays the same.
            dorvik::WireField(field, dorvik::DecimalFilter, c.check);
            field->setFocus();
            // The text is set directly rather than typed, so texts such as "," and "0,0" go in as
            // they stand.
            field->setText(QString::fromUtf8(c.text));
            // Cleared here so that only the messages from this one exit are compared.
            dialogs.Clear();
            QTest::keyClick(field, backward ? Qt::Key_Backtab : Qt::Key_Tab,
                            backward ? Qt::ShiftModifier : Qt::NoModifier);
            const QWidget* moved = backward ? before : after;
            // A refusal keeps the focus on the field; a pass lets it reach before or after,
            // depending on the direction.
            EXPECT_EQ(QApplication::focusWidget(), c.refused ? field : moved)
                << '"' << c.text << "\" backward " << backward;
            EXPECT_EQ(dialogs.Messages(), c.refused ? QStringList{kRefusal} : QStringList())
                << '"' << c.text << "\" backward " << backward;
            // None of these texts produces a conversion error: ",5" converts, and CheckEmpty does
            // not convert "," at all.
            EXPECT_TRUE(dialogs.Errors().isEmpty());
        }
    }
}

// A lone comma gets past the filter but cannot be converted. The result is one recorded error and
// no refusal message, and the focus still moves on to after.
TEST_F(FieldsTest, ALoneSeparatorFailsTheConversionAndTheFocusMovesOn) {
    dorvik::WireField(field, dorvik::DecimalFilter, dorvik::CheckEmptyOrZero);
    Press(field, Qt::Key_Comma, QStringLiteral(","));
    ASSERT_EQ(field->text(), QStringLiteral(","));
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(dialogs.Errors().size(), 1);
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

// The zero is refused when the click on calculate takes the focus away. The test expects the click
// to be swallowed (calculations stays 0), the focus to come back and exactly one message.
TEST_F(FieldsTest, ARefusedClickOnCalculateIsLeftUndoneWithOneMessage) {
    dorvik::WireField(field, dorvik::IntegerFilter, dorvik::CheckEmptyOrZero);
    field->setText(QStringLiteral("0"));
    QTest::mouseClick(calculate, Qt::LeftButton);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(calculations, 0);
    EXPECT_EQ(dialogs.Messages(), QStringList{kRefusal});
}

// RefuseValue is called outside any exit, here after a click that passed. It shows the message and
// takes the focus back, but the next click must still count.
TEST_F(FieldsTest, ARefusalOutsideAnExitOnlyGivesTheFocusBack) {
    dorvik::WireField(field, dorvik::IntegerFilter, dorvik::CheckEmpty);
    field->setText(QStringLiteral("5"));
    QTest::mouseClick(calculate, Qt::LeftButton);
    ASSERT_EQ(calculations, 1);
    dorvik::RefuseValue(*field);  // as a calculate button does with a value it cannot use
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(dialogs.Messages(), QStringList{kRefusal});
    QTest::mouseClick(calculate, Qt::LeftButton);  // no click is waiting to be swallowed
    EXPECT_EQ(calculations, 2);
}

// Pasted, dropped, committed or carried by one key press, a text goes in whole
// when each of its characters in turn passes the field's filter, and not at all
// otherwise.
TEST_F(FieldsTest, ArrivingTextIsTakenWholeOnlyWhenEachCharacterPassesTheFilter) {
    using Bring = std::function<void(SelectionField*, const QString&)>;
    // Each of the six ways is run over every case below, so every way has to refuse or take the
    // same texts.
    const std::pair<const char*, Bring> ways[] = {
        {"context menu", [](SelectionField* e, const QString& t) { testing_support::PasteFromContextMenu(e, t); }},
        {"shift+insert",
         [](SelectionField* e, const QString& t) {
             // Shift+Insert pastes whatever is on the clipboard, so the text is put there first.
             QGuiApplication::clipboard()->setText(t);
             QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"middle button", [](SelectionField* e, const QString& t) { e->PasteSelection(t); }},
        {"drop", testing_support::Drop},
        {"one key press", testing_support::PressCarrying},
        {"input method", testing_support::CommitInputMethod},
    };
    struct Case {
        char filter;
        const char* before;
        const char* arriving;
        const char* after;
    };
    // Traced: "1" with "2,5" appended gives "12,5". "1,5" with "5,5" would hold two separators, so
    // all of it is refused. "2.,5" is refused for the same reason, because the point counts as the
    // separator. "-100000" is refused for its minus, and "n+1" and "n " for the plus and the
    // space.
    const Case cases[] = {
        {'d', "1", "2,5", "12,5"},
        {'d', "", "0.2", "0,2"},  // the point is the separator's key
        {'d', "1,5", "5,5", "1,5"},
        {'d', "1", "2,,5", "1"},
        {'d', "1", "2.,5", "1"},
        {'d', "", "-100000", ""},
        {'d', "", "1e5", ""},
        {'d', "7", "5\b", "7"},  // a backspace has no place in a text
        {'i', "2", "50", "250"},
        {'i', "", "-5", ""},
        {'i', "", "2,5", ""},
        {'c', "", "1", "1"},
        {'c', "", "2", ""},
        {'f', "10", "*N", "10*N"},
        {'f', "", "10*n", "10*n"},
        {'f', "", "n+1", ""},
        {'f', "", "n ", ""},
    };
    // Any letter other than d, i or c maps to FormulaFilter.
    const auto filter = [](char name) -> CheckedEdit::KeyFilter {
        switch (name) {
        case 'd': return dorvik::DecimalFilter;
        case 'i': return dorvik::IntegerFilter;
        case 'c': return dorvik::ClassFilter;
        default: return dorvik::FormulaFilter;
        }
    };
    for (const auto& [way, bring] : ways) {
        for (const Case& c : cases) {
            dorvik::WireField(field, filter(c.filter), dorvik::CheckEmpty);
            field->setText(QString::fromUtf8(c.before));
            field->setFocus();
            // Puts the cursor at the end with nothing selected, so arriving text is appended to
            // the text already there.
            field->end(false);
            bring(field, QString::fromUtf8(c.arriving));
            EXPECT_EQ(field->text(), QString::fromUtf8(c.after)) << way << ": " << c.filter << " \"" << c.arriving << '"';
        }
    }
    // No message or error may be shown for any arrival, whether it was taken or refused.
    EXPECT_TRUE(dialogs.shown.empty());
}

// The length limit holds for arriving text as for typing.
TEST_F(FieldsTest, ArrivingTextPastTheMaximumLengthIsRefusedWhole) {
    // Maximum length 4: appending "0" to "250" fits, giving "2500". "25000" has five characters
    // and is refused whole, not cut down to four as typing would do.
    SelectionField lab(4, &window);
    dorvik::WireField(&lab, dorvik::IntegerFilter, dorvik::CheckEmptyOrZero);
    lab.setText(QStringLiteral("250"));
    // Asserting that the helper returned true makes an empty field below mean a refusal, not a
    // paste that never took place.
    ASSERT_TRUE(testing_support::PasteFromContextMenu(&lab, QStringLiteral("0")));
    EXPECT_EQ(lab.text(), QStringLiteral("2500"));
    lab.clear();
    ASSERT_TRUE(testing_support::PasteFromContextMenu(&lab, QStringLiteral("25000")));
    EXPECT_EQ(lab.text(), QString());
    testing_support::CommitInputMethod(&lab, QStringLiteral("25000"));
    EXPECT_EQ(lab.text(), QString());
}

} // namespace
