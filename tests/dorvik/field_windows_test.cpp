// What the windows' fields take when text arrives whole or a separator is typed.
#include "game_fixture.h"
#include "processor_steps.h"

#include "dorvik/forms/main_menu.h"
#include "support/arriving_text.h"

using namespace dorvik;

namespace {

using FieldWindowsTest = GameTest;

// Selects the field's whole text and pastes over it from the context menu.
void PasteOver(platform::CheckedEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    testing_support::PasteFromContextMenu(edit, text);
}

TEST_F(FieldWindowsTest, ANegativeResearchSpendingPastedIntoTheBlankIsRefused) {
    Play([this](TForm21*) {
        Blank([](TForm211* blank) {
            PasteOver(blank->Edit10, QStringLiteral("-100000"));
            EXPECT_EQ(blank->Edit10->text(), "200");
            PasteOver(blank->Edit10, QStringLiteral("300"));
            EXPECT_EQ(blank->Edit10->text(), "300");
            blank->Button2->click();
        });
    });
}

TEST_F(FieldWindowsTest, TheProcessorLabTakesNoLongerNAndNoLetterInOneKeyPress) {
    modal.Then([](platform::Form* window) {
        auto* lab = static_cast<TForm04*>(window);
        PasteOver(lab->Edit4, QStringLiteral("25000"));
        EXPECT_EQ(lab->Edit4->text(), "250");
        lab->Edit1->setText("1");
        lab->Edit1->setFocus();
        lab->Edit1->end(false);
        testing_support::PressCarrying(lab->Edit1, QStringLiteral("5e"));
        EXPECT_EQ(lab->Edit1->text(), "1");
        processor_steps::Return(lab);
    });
    Form01->Button2->click();
    EXPECT_TRUE(modal.Done());
}

// A key the length limit refuses, as typed or as the filter enters it, leaves
// the history: the menu's Undo (Ctrl+Z is a control character the filters
// drop) takes back the last character typed.
TEST_F(FieldWindowsTest, UndoAfterAKeyRefusedAtTheLimitTakesBackTheLastTypedOne) {
    struct Case {
        platform::CheckedEdit* TForm04::*field;
        const char* before;
        char typed, refused;
    };
    const Case cases[] = {{&TForm04::Edit4, "250", '1', '2'}, {&TForm04::Edit1, "123", '4', '.'}};
    modal.Then([&](platform::Form* window) {
        auto* lab = static_cast<TForm04*>(window);
        for (const Case& c : cases) {
            platform::CheckedEdit* edit = lab->*c.field;
            edit->setFocus();
            edit->setText(QString::fromLatin1(c.before));
            edit->end(false);
            QTest::keyClick(edit, c.typed);
            QTest::keyClick(edit, c.refused);
            EXPECT_EQ(edit->text(), QString::fromLatin1(c.before) + QLatin1Char(c.typed)) << c.before;
            testing_support::ChooseFromContextMenu(edit, QStringLiteral("&Undo"));
            EXPECT_EQ(edit->text(), QString::fromLatin1(c.before));
        }
        processor_steps::Return(lab);
    });
    Form01->Button2->click();
    EXPECT_TRUE(modal.Done());
}

// An input method that replaces the separator commits in its place: the
// filter sees the text without it.
TEST_F(FieldWindowsTest, AnInputMethodCommitInPlaceOfTheSeparatorIsFilteredWithoutIt) {
    struct Case {
        int cursor, replacementStart;
        const char* commit;
        const char* after;
    };
    const Case cases[] = {
        {2, -1, "5.", "15,2"},
        {3, -2, "3,", "13,2"},
        {3, -1, ",", "1,2"},  // in place of the "2": the text keeps its separator
    };
    modal.Then([&](platform::Form* window) {
        auto* lab = static_cast<TForm04*>(window);
        for (const Case& c : cases) {
            lab->Edit1->setFocus();
            lab->Edit1->setText(QStringLiteral("1,2"));
            lab->Edit1->setCursorPosition(c.cursor);
            testing_support::CommitInputMethodOver(lab->Edit1, QString::fromLatin1(c.commit), c.replacementStart, 1);
            EXPECT_EQ(lab->Edit1->text(), QString::fromLatin1(c.after)) << c.commit;
        }
        processor_steps::Return(lab);
    });
    Form01->Button2->click();
    EXPECT_TRUE(modal.Done());
}

// The share of deductions typed with either decimal key starts the game with
// that share; a second separator, of either key, is dropped.
TEST_F(FieldWindowsTest, EitherDecimalKeyTypesTheSystemsSeparator) {
    struct Case {
        QLocale locale;
        const char* typed;
        const char* shown;
        double share;
    };
    const Case cases[] = {
        {QLocale(QLocale::Russian, QLocale::Russia), "0.2", "0,2", 0.2},
        {QLocale::c(), "0,2", "0.2", 0.2},
        {QLocale(QLocale::Russian, QLocale::Russia), "0.2,5.", "0,25", 0.25},
        {QLocale::c(), "0,2.5,", "0.25", 0.25},
    };
    for (const Case& c : cases) {
        QLocale::setDefault(c.locale);
        modal.Then([&](platform::Form* window) {
            auto* env = static_cast<TForm20*>(window);
            Type(env->Edit1, QString::fromLatin1(c.typed));
            EXPECT_EQ(env->Edit1->text(), c.shown) << c.typed;
            modal.Then([this](platform::Form* report) {
                dialogs.AnswerMessages({platform::MsgResult::Ok});
                report->Close();
            });
            env->Button1->click();
            EXPECT_EQ(env->TaxShare.value().value(), platform::Real48(c.share).value().value()) << c.typed;
        });
        Form01->Button4->click();
        EXPECT_TRUE(modal.Done());
    }
}

} // namespace
