/*
 * Tests the competitor window. It checks the window's captions, style and bold font, and the
 * splash's 3000 ms wait recorded at start-up. ShowCompetitorOf must show the figures of the firm
 * that is not CurrentFirm, with one decimal and a comma. In a played game, the window opened from
 * the report must show the other firm as each turn passes.
 */
#include "game_fixture.h"

#include "dorvik/forms/competitor.h"

#include <QLabel>
#include <QLocale>

using namespace dorvik;

namespace {

// The comma locale makes figures read like "54,0".
class CompetitorWindowTest : public DorvikCommaAppTest {
protected:
    // The first processor's performance and price, then the second's.
    QStringList Shown() const {
        return {FormInf->Label3->text(), FormInf->Label4->text(), FormInf->Label7->text(), FormInf->Label8->text()};
    }
};

} // namespace

TEST_F(CompetitorWindowTest, CaptionsAndTheStartUpWait) {
    EXPECT_EQ(FormInf->windowTitle(), "ИНФОРМАЦИЯ  О КОНКУРЕНТЕ");
    EXPECT_EQ(FormInf->Styles(), platform::FixedSize | platform::NoMinimize | platform::NoMaximize);
    EXPECT_EQ(FormInf->Label1->text(), "Производительность  МП1");
    EXPECT_EQ(FormInf->Label2->text(), "Цена  продаж  в  долларах");
    EXPECT_EQ(FormInf->Label5->text(), "Производительность  МП2");
    EXPECT_EQ(FormInf->Label6->text(), "Цена  продаж  в  долларах");
    EXPECT_TRUE(FormInf->Label3->alignment() & Qt::AlignRight);
    EXPECT_EQ(FormInf->font().pixelSize(), 13);
    EXPECT_TRUE(FormInf->font().bold());
    EXPECT_EQ(waits, std::vector<int>{3000});
}

TEST_F(CompetitorWindowTest, ShowsTheOtherFirmsProcessors) {
    struct Case {
        const char* name;
        int currentFirm;
        std::function<void(GameState&)> change;
        QStringList shown;
    };
    // Prices are shown times 1000 with one decimal: 0.115 shows as 115,0, and 0.11625000000003638
    // becomes 116.25…, shown as 116,3. A performance of 123456 has six integer digits, so it shows
    // in exponent form as 1,2346E+05.
    const Case cases[] = {
        {"firm 1 at the start sees firm 2", 1, {}, {"54,0", "100,0", "0,0", "0,0"}},
        {"firm 2 at the start sees firm 1", 2, {}, {"58,0", "120,0", "0,0", "0,0"}},
        {"a designed second processor already shows", 1,
         [](GameState& s) {
             s.Account(2).Mp2State = 2;
             s.Account(2).Mips2 = 92.4;
             s.Account(2).Price2 = 0.115;
         },
         {"54,0", "100,0", "92,4", "115,0"}},
        {"the price as just recomputed from the margin", 2,
         [](GameState& s) { s.Account(1).Price1 = 0.11625000000003638; },
         {"58,0", "116,3", "0,0", "0,0"}},
        {"beyond five integer digits in exponent form", 2, [](GameState& s) { s.Account(1).Mips1 = 123456; },
         {"1,2346E+05", "120,0", "0,0", "0,0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh state for each case keeps one case's changes out of the next.
        GameState state;
        state.CurrentFirm = static_cast<uint8_t>(c.currentFirm);
        if (c.change) c.change(state);
        FormInf->ShowCompetitorOf(state);
        EXPECT_EQ(Shown(), c.shown);
    }
}

namespace {

class CompetitorGameTest : public GameTest {
protected:
    // What the competitor window shows when the player opens it from the report.
    QStringList Opened(TForm21* report) {
        QStringList shown;
        // The callback runs once the window runs modally; it reads the labels and then closes the
        // window, so the click below returns.
        modal.Then([&](platform::Form* window) {
            EXPECT_EQ(window, FormInf);
            shown = {FormInf->Label3->text(), FormInf->Label4->text(), FormInf->Label7->text(), FormInf->Label8->text()};
            window->Close();
        });
        report->RxGIFAnimator1Click();
        return shown;
    }
};

} // namespace

TEST_F(CompetitorGameTest, ShowsTheOtherFirmAsTheTurnsLeaveIt) {
    Play([this](TForm21* report) {
        EXPECT_EQ(Opened(report), QStringList({"54,0", "100,0", "0,0", "0,0"}));
        // Firm 2's turn: firm 1's price from the margin it has just decided.
        Confirm();
        // After firm 1's confirmation, its price already reflects the margin it just decided:
        // 116,3 instead of 100,0 at the start.
        EXPECT_EQ(Opened(report), QStringList({"58,0", "116,3", "0,0", "0,0"}));
        // Firm 1's turn: firm 2's values of the quarter just computed.
        Confirm();
        // After both firms' first quarter, firm 2's computed price is 99,8.
        EXPECT_EQ(Opened(report), QStringList({"54,0", "99,8", "0,0", "0,0"}));
    });
}
