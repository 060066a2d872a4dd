#include "app_fixture.h"

#include "forms/competitor.h"
#include "forms/decision_blank.h"
#include "forms/main_menu.h"
#include "forms/statistics.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

using namespace dorvik;

using MainMenuTest = DorvikAppTest;

TEST_F(MainMenuTest, StartUpWindowsAreCreatedAndNamedByTheirGlobals) {
    ASSERT_NE(Form01, nullptr);
    ASSERT_NE(Form211, nullptr);
    ASSERT_NE(FormGR, nullptr);
    ASSERT_NE(FormInf, nullptr);
    EXPECT_EQ(Form01->FromMainMenu, 0);
    EXPECT_EQ(Form01->HelpFile(), "l1.hlp");
}

TEST_F(MainMenuTest, CaptionsAndTabOrder) {
    EXPECT_EQ(Form01->windowTitle(), "ЛАБОРАТОРНЫЙ  КОМПЛЕКС  ПО  КУРСУ  ЦЖ");
    const std::vector<std::pair<QPushButton*, QString>> buttons = {
        {Form01->Button2, "Расчет характеристик процессора (МП)"},
        {Form01->Button3, "Расчет характеристик компьютера"},
        {Form01->Button4, "Деловая игра: маркетинговые решения в производстве МП"},
        {Form01->Button6, "Моделирование деятельности компьтерной фирмы"},
        {Form01->ExitProg, "ВЫХОД"},
    };
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i].first->text(), buttons[i].second);
        // Each caption fits its button whole.
        const QFontMetrics metrics(buttons[i].first->font());
        EXPECT_LT(metrics.horizontalAdvance(buttons[i].second), buttons[i].first->width() - 8);
        if (i + 1 < buttons.size()) {
            EXPECT_EQ(buttons[i].first->nextInFocusChain(), buttons[i + 1].first);
        }
    }
    EXPECT_EQ(Form01->N1->title(), "Задание");
    EXPECT_EQ(Form01->N11->text(), "Лабораторная работа №1");
    EXPECT_EQ(Form01->N21->text(), "Лабораторная работа №2");
    EXPECT_EQ(Form01->N31->text(), "Лабораторная работа №3");
    EXPECT_EQ(Form01->N2->text(), "Об авторах");
}

TEST_F(MainMenuTest, GlobalsAreClearedWhenTheWindowsGo) {
    dorvik::DestroyAllForms();
    EXPECT_EQ(Form01, nullptr);
    EXPECT_EQ(FormInf, nullptr);
}
