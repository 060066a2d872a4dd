/*
 * Tests SpinEdit under a Russian default locale, where the decimal separator is a comma. Values
 * set from code are clamped to the range and rounded to the set decimals. Typed or pasted text
 * stays unclamped until the field is committed, left, or a button of its window is clicked. Keys
 * that cannot belong to a number are refused. The fixture switches the locale before each test and
 * back to C after it, and FloatEdit builds the shared float field with range 0.1 to 5, step 0.1
 * and two decimals.
 */
#include "platform/form.h"
#include "platform/spin_edit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <cmath>

using platform::SpinEdit;

namespace {

class SpinEditTest : public ::testing::Test {
protected:
    // Every expected text in these tests relies on this default, so numbers are formatted with a
    // comma; TearDown puts back the C locale so later tests see a dot.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Without a parent the caller owns the field, hence the unique_ptr in most tests; a field
    // given a window is deleted with it.
    static SpinEdit* FloatEdit(QWidget* parent = nullptr) {
        auto* edit = new SpinEdit(SpinEdit::Kind::Float, parent);
        edit->SetRange(0.1, 5);
        edit->SetIncrement(0.1);
        edit->SetDecimals(2);
        return edit;
    }
};

TEST_F(SpinEditTest, ValueFromCodeIsClampedAndShownWithTheLocaleSeparator) {
    std::unique_ptr<SpinEdit> edit(FloatEdit());
    struct Case { double set; const char* shown; };
    // Traced: 2.345 rounds to two decimals as 2,35; 9 and -3 are clamped to the limits 5 and 0.1;
    // NaN is shown as the lower limit.
    const Case cases[] = {{1, "1,00"}, {2.345, "2,35"}, {9, "5,00"}, {-3, "0,10"}, {NAN, "0,10"}};
    for (const Case& c : cases) {
        edit->SetValue(c.set);
        EXPECT_EQ(edit->Text(), QString::fromLatin1(c.shown)) << c.set;
    }
}

TEST_F(SpinEditTest, TextThatIsNoNumberCountsAsMinValue) {
    std::unique_ptr<SpinEdit> edit(FloatEdit());
    edit->SetText(QString());
    // An empty text is no number, so Value reports the lower limit 0.1.
    EXPECT_EQ(edit->Value(), 0.1);
    edit->SetText(QStringLiteral("1.5"));  // the other separator is no number here
    EXPECT_EQ(edit->Value(), 0.1);
    edit->SetText(QStringLiteral("7,5"));  // typed values are not clamped until the field is left
    EXPECT_EQ(edit->Value(), 7.5);

    SpinEdit integer(SpinEdit::Kind::Integer);
    integer.SetRange(50.7, 1000);
    // For an Integer field the comma makes the text no number, so Value falls back to the lower
    // limit; the limit 50.7 gives 50, not 51.
    integer.SetText(QStringLiteral("3,5"));
    EXPECT_EQ(integer.Value(), 50);
}

TEST_F(SpinEditTest, EqualLimitsMeanNoLimits) {
    // No range is set here; by the test's name equal limits mean none, so -123456 is shown without
    // clamping.
    SpinEdit edit(SpinEdit::Kind::Integer);
    edit.SetValue(-123456);
    EXPECT_EQ(edit.Text(), QStringLiteral("-123456"));
}

TEST_F(SpinEditTest, CommitClampsTheShownValue) {
    std::unique_ptr<SpinEdit> edit(FloatEdit());
    edit->SetText(QStringLiteral("12"));
    // Commit clamps 12 to the upper limit and reformats it with two decimals.
    edit->Commit();
    EXPECT_EQ(edit->Text(), QStringLiteral("5,00"));
    edit->SetText(QStringLiteral("2,5"));
    edit->Commit();
    EXPECT_EQ(edit->Text(), QStringLiteral("2,5"));  // a value in range keeps its text
    edit->SetText(QString(400, QLatin1Char('9')));  // beyond the double's range
    edit->Commit();
    EXPECT_EQ(edit->Text(), QStringLiteral("5,00"));
}

TEST_F(SpinEditTest, ChangeOnlyWhenTheShownTextChanges) {
    std::unique_ptr<SpinEdit> edit(FloatEdit());
    edit->SetValue(1);
    // The spy is attached after the first SetValue so only the changes that follow are counted.
    QSignalSpy changes(edit.get(), &SpinEdit::Change);
    edit->SetValue(1);
    edit->SetValue(1.001);  // shows "1,00" again
    EXPECT_EQ(changes.count(), 0);
    edit->SetValue(2);
    EXPECT_EQ(changes.count(), 1);
    // stepBy(1) adds one increment of 0.1 to 2, giving 2,10 and a second Change.
    edit->stepBy(1);
    EXPECT_EQ(edit->Text(), QStringLiteral("2,10"));
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(SpinEditTest, RefusesKeysThatCannotBelongToANumber) {
    std::unique_ptr<SpinEdit> edit(FloatEdit());
    edit->SetText(QString());
    // Only the digits and the comma survive: the letter, the dot (not this locale's separator),
    // the space and a minus after the first place are refused, leaving 1,2.
    for (const char* key : {"1", "a", ",", ".", "2", " ", "-"}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        QCoreApplication::sendEvent(edit.get(), &press);
    }
    EXPECT_EQ(edit->Text(), QStringLiteral("1,2"));

    SpinEdit integer(SpinEdit::Kind::Integer);
    integer.SetText(QString());
    // An Integer field refuses the separator as well, so 4 and 2 join as 42.
    for (const char* key : {"4", ",", "2"}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        QCoreApplication::sendEvent(&integer, &press);
    }
    EXPECT_EQ(integer.Text(), QStringLiteral("42"));
}

TEST_F(SpinEditTest, AButtonClickClampsTheWindowsSpinEditsBeforeItActs) {
    QWidget window;
    SpinEdit* edit = FloatEdit(&window);
    auto* button = new QPushButton(&window);
    double seen = 0;
    // The handler reads Value during the click, so it sees the field as it stands when the click's
    // action runs.
    platform::OnClick(button, [&] { seen = edit->Value(); });
    edit->SetText(QStringLiteral("99"));
    button->click();
    // The handler saw 5, not 99, so the field was clamped before the action ran, and its text was
    // rewritten too.
    EXPECT_EQ(seen, 5.0);
    EXPECT_EQ(edit->Text(), QStringLiteral("5,00"));
}

// Typed or pasted, what the field shows once it is left, or once a button of
// its window is clicked, is the value used.
TEST_F(SpinEditTest, TheFieldShowsTheValueUsedOnceLeftOrBeforeAClick) {
    enum class How { Typed, Pasted };
    struct Case {
        const char* locale;
        SpinEdit::Kind kind;
        double min, max;
        How how;
        const char* text;
        const char* shownWhileTyping;  // after typing, before the field is left
        const char* shown;
        double value;
    };
    constexpr auto F = SpinEdit::Kind::Float;
    constexpr auto I = SpinEdit::Kind::Integer;
    // In the case with limits 0 and 0 the limits are equal and mean none, so 3000000000 is held at
    // the largest 32-bit int, 2147483647.
    const Case cases[] = {
        // A second separator and a sign after the first place are refused keys.
        {"C", F, 0.1, 5, How::Typed, "2..5", "2.5", "2.5", 2.5},
        {"ru_RU", F, 0.1, 5, How::Typed, "2,,5", "2,5", "2,5", 2.5},
        {"ru_RU", F, 0.1, 5, How::Typed, "-1,5-", "-1,5", "0,10", 0.1},
        {"C", I, 50, 1000, How::Typed, "3-00", "300", "300", 300},
        {"C", I, 50, 1000, How::Typed, "+6-0+0", "+600", "+600", 600},
        // Whole digits beyond the 32-bit range are beyond the limit on their side.
        {"C", I, 50, 1000, How::Typed, "3000000000", "3000000000", "1000", 1000},
        {"C", I, 50, 1000, How::Typed, "-3000000000", "-3000000000", "50", 50},
        {"C", I, 8, 10000, How::Typed, "2147483648", "2147483648", "10000", 10000},
        {"C", I, 1, 10, How::Typed, "99999999999", "99999999999", "10", 10},
        {"C", I, 0, 0, How::Typed, "3000000000", "3000000000", "2147483647", 2147483647},
        // A text that is no number gives way to the value it counts as.
        {"C", F, 0.1, 5, How::Pasted, "2..5", "2..5", "0.10", 0.1},
        {"ru_RU", F, 0.1, 5, How::Pasted, "2,,5", "2,,5", "0,10", 0.1},
        {"C", I, 50, 1000, How::Pasted, "3-00", "3-00", "50", 50},
        {"C", I, 50, 1000, How::Pasted, "", "", "50", 50},
        {"ru_RU", F, 0.01, 1, How::Pasted, "", "", "0,01", 0.01},
    };
    // Each case runs twice, ended once by a focus-out and once by a button click; both endings
    // must give the same text and value.
    for (bool byClick : {false, true}) {
        for (const Case& c : cases) {
            const QString name = QStringLiteral("%1 \"%2\" %3").arg(QLatin1String(c.locale), QLatin1String(c.text),
                                                                   byClick ? "click" : "leave");
            // Each case sets its own default locale over the fixture's Russian one; the C locale
            // uses a dot as separator.
            QLocale::setDefault(QLocale(QLatin1String(c.locale)));
            QWidget window;
            auto* edit = new SpinEdit(c.kind, &window);
            edit->SetRange(c.min, c.max);
            edit->SetDecimals(2);
            // The field starts at 1 and its text is then emptied, so the typed keys make up the
            // whole text.
            edit->SetValue(1);
            auto* button = new QPushButton(&window);
            // NaN so that a click handler that never ran makes EXPECT_DOUBLE_EQ fail.
            double used = NAN;
            platform::OnClick(button, [&] { used = edit->Value(); });

            edit->SetText(QString());
            if (c.how == How::Typed) {
                for (QChar key : QString::fromLatin1(c.text)) {
                    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
                    QCoreApplication::sendEvent(edit, &press);
                }
            } else {
                // Pasting goes through SetText, which skips the key filter, so malformed text such
                // as "2..5" stays shown until the field is left.
                edit->SetText(QString::fromLatin1(c.text));
            }
            EXPECT_EQ(edit->Text(), QString::fromLatin1(c.shownWhileTyping)) << name.toStdString();
            if (byClick) {
                button->click();
            } else {
                // A focus-out event stands for leaving the field; no button runs here, so the
                // value used is read straight after it.
                QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
                QCoreApplication::sendEvent(edit, &out);
                used = edit->Value();
            }
            EXPECT_EQ(edit->Text(), QString::fromLatin1(c.shown)) << name.toStdString();
            EXPECT_DOUBLE_EQ(used, c.value) << name.toStdString();
            EXPECT_DOUBLE_EQ(edit->Value(), c.value) << name.toStdString();
        }
    }
}

} // namespace
