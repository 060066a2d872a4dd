#pragma once
// A business game played through its windows: the main menu opens the
// environment window, whose "Деловая игра" starts the game; the test plays in
// the report and, unless it left the game itself, leaves it by the exit
// question. Numbers show under a comma separator.
#include "app_fixture.h"

#include "dorvik/forms/decision_blank.h"
#include "dorvik/forms/game_environment.h"
#include "dorvik/forms/main_menu.h"
#include "dorvik/forms/quarterly_report.h"
#include "platform/checked_edit.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStringList>
#include <QTest>

class GameTest : public DorvikCommaAppTest {
protected:
    void SetUp() override {
        DorvikCommaAppTest::SetUp();
        dorvik::Form01->MakeVisible();
    }

    void Play(const std::function<void(dorvik::TForm21*)>& play) {
        modal.Then([](platform::Form* environment) { static_cast<dorvik::TForm20*>(environment)->Button1->click(); });
        modal.Then([this, play](platform::Form* window) {
            auto* report = static_cast<dorvik::TForm21*>(window);
            play(report);
            if (report->ModalRunEnding()) return;
            EXPECT_TRUE(dialogs.messageAnswers.empty()) << "answers left unused";
            dialogs.messageAnswers.clear();
            dialogs.AnswerMessages({platform::MsgResult::Ok});
            report->Button2->click();
        });
        dorvik::Form01->Button4->click();
        EXPECT_TRUE(modal.Done());
    }

    // Opens the blank from the report and runs the step in it; the step closes it.
    void Blank(const std::function<void(dorvik::TForm211*)>& step) {
        modal.Then([step](platform::Form* window) { step(static_cast<dorvik::TForm211*>(window)); });
        dorvik::Form21->Button1->click();
    }
    // The current firm confirms the blank as it comes.
    void Confirm() {
        Blank([](dorvik::TForm211* blank) { blank->Button1->click(); });
    }

    // Types into a field as the player does: the old text selected and replaced.
    static void Type(platform::CheckedEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    static QStringList Texts(std::initializer_list<QLabel*> labels) {
        QStringList texts;
        for (QLabel* label : labels) texts << label->text();
        return texts;
    }
    static QStringList Left(const dorvik::TForm21* r) {
        return Texts({r->Label2, r->Label4, r->Label6, r->Label8, r->Label10, r->Label12, r->Label14});
    }
    static QStringList Right(const dorvik::TForm21* r) {
        return Texts({r->Label35, r->Label36, r->Label37, r->Label38, r->Label39, r->Label40, r->Label41});
    }
    static QStringList Finance(const dorvik::TForm21* r) {
        return Texts({r->Label16, r->Label18, r->Label20, r->Label22, r->Label24, r->Label26, r->Label28, r->Label30,
                      r->Label32, r->Label34});
    }
};
