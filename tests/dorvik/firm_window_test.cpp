/*
 * Tests the firm lab's three windows as they are reached from the main menu: the input window
 * Form12, the components window Form13 and the firm results window Form131. Lab queues a step on
 * the modal script and clicks the menu's Button6. The script then calls each queued step, in
 * order, as a window runs modally, and a step opens the next window only after queuing that
 * window's step. The tests check texts, styles, tab order, field filtering, the hours check and
 * its shared HoursRejected flag, and that each way back closes the chain and resets the input
 * window.
 */
#include "app_fixture.h"

#include "dorvik/forms/firm.h"
#include "dorvik/forms/firm_components.h"
#include "dorvik/forms/firm_results.h"
#include "dorvik/forms/main_menu.h"
#include "platform/checked_edit.h"
#include "support/arriving_text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace dorvik;
using platform::CheckedEdit;
using platform::Form;

namespace {

const QString kRefusal = QStringLiteral("Неверное значение!!!");

// Returns the labels' texts in the order they are given.
QStringList Texts(std::initializer_list<QLabel*> labels) {
    QStringList texts;
    for (QLabel* label : labels) texts << label->text();
    return texts;
}

// The next control that Tab reaches.
QWidget* NextByTab(QWidget* from) {
    // Follows the focus chain past widgets that do not take Tab focus. If no other widget does,
    // the walk comes back round and returns from itself.
    QWidget* next = from->nextInFocusChain();
    while (next != from && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    return next;
}

// Types the classes and the hours as a student would, leaving each field.
void Enter(const char* classes, const QString& hours) {
    // Each class field is focused, fully selected and given one key, so the typed digit replaces
    // the text and each focus change runs that field's check. The hours are set directly, and the
    // final move to Edit1 makes Edit5 lose the focus, which runs the hours check. classes needs
    // four characters.
    CheckedEdit* edits[] = {Form12->Edit1, Form12->Edit2, Form12->Edit3, Form12->Edit4};
    for (int i = 0; i < 4; ++i) {
        edits[i]->setFocus();
        edits[i]->selectAll();
        QTest::keyClick(edits[i], classes[i]);
    }
    Form12->Edit5->setFocus();
    Form12->Edit5->setText(hours);
    Form12->Edit1->setFocus();
}

// Counts the times a window appears.
class ShowCounter : public QObject {
public:
    int shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) ++shows;
        // Returning false lets each event go on to the window unchanged.
        return false;
    }
};

void CloseBox(Form* window) {
    // Sent straight to the window, as the window manager's close box would send it; the window
    // decides whether to accept it.
    QCloseEvent close;
    QApplication::sendEvent(window, &close);
}

} // namespace

class FirmWindowTest : public DorvikCommaAppTest {
protected:
    void SetUp() override {
        DorvikCommaAppTest::SetUp();
        Form01->MakeVisible();
    }
    using ModalStep = testing_support::ModalScript::Step;
    // Opens the lab from the main menu; `inside` acts in the input window and
    // must leave it.
    void Lab(ModalStep inside) {
        // The step is wrapped so that the window is active before the test's own actions run
        // inside it.
        modal.Then([inside = std::move(inside)](Form* window) {
            // Typing and leaving fields need the window active, as under the student's hands.
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            inside(window);
        });
        // The modal runs take place inside this click. Once it returns, every queued step must
        // have run and the menu must be back, visible and enabled.
        Form01->Button6->click();
        EXPECT_TRUE(modal.Done());
        EXPECT_TRUE(Form01->isVisible());
        EXPECT_TRUE(Form01->isEnabled());
    }
};

TEST_F(FirmWindowTest, InputWindowTextsFieldsAndTabOrder) {
    Lab([](Form* window) {
        EXPECT_EQ(window, Form12);
        EXPECT_EQ(window->windowTitle(), "МОДЕЛИРОВАНИЕ  ДЕЯТЕЛЬНОСТИ  ФИРМЫ");
        EXPECT_EQ(window->Styles(), platform::FixedSize | platform::NoMinimize | platform::NoMaximize);
        EXPECT_EQ(Texts({Form12->Label1, Form12->Label2, Form12->Label3, Form12->Label4, Form12->Label5,
                         Form12->Label6, Form12->Label7}),
                  QStringList({"Укажите тип устройства, используемого в ПЭВМ",
                               "0 -- стандартное, 1 -- высоконадежное", "Системная (материнская) плата:",
                               "Блок  магнитных   накопителей:", "Цветной дисплей:", "Матричный принтер:",
                               "Укажите сколько часов в день в среднем работает ПЭВМ у заказчика:"}));
        EXPECT_EQ(Form12->Button1->text(), "Расчет");
        EXPECT_EQ(Form12->Button2->text(), "Возврат в главное меню");
        const std::vector<QWidget*> order = {Form12->Edit1, Form12->Edit2, Form12->Edit3, Form12->Edit4,
                                             Form12->Edit5, Form12->Button1, Form12->Button2};
        // Each control's Tab successor must be the next one in the list, from Edit1 through to
        // Button2.
        for (size_t i = 0; i + 1 < order.size(); ++i) EXPECT_EQ(NextByTab(order[i]), order[i + 1]) << i;
        for (CheckedEdit* edit : {Form12->Edit1, Form12->Edit2, Form12->Edit3, Form12->Edit4}) {
            EXPECT_EQ(edit->text(), "0");
            EXPECT_EQ(edit->MaxLength(), 1);
        }
        EXPECT_EQ(Form12->Edit5->text(), "8");
        EXPECT_EQ(Form12->Edit5->MaxLength(), 2);
        EXPECT_TRUE(Form12->Edit1->hasFocus());
        // Each text fits its label whole.
        for (QLabel* label : {Form12->Label1, Form12->Label2, Form12->Label3, Form12->Label7})
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
        // Returns to the main menu, which ends this window's modal run.
        Form12->Button2->click();
    });
}

TEST_F(FirmWindowTest, AClassFieldTakesOnlyOneZeroOrOne) {
    Lab([](Form*) {
        CheckedEdit* edit = Form12->Edit2;
        edit->setFocus();
        edit->clear();
        // Every character here is refused. In "10" below, the "1" goes in and the "0" is then
        // blocked by the maximum length of 1.
        QTest::keyClicks(edit, "29a-");
        EXPECT_EQ(edit->text(), "");
        QTest::keyClicks(edit, "10");
        EXPECT_EQ(edit->text(), "1");
        // Left empty, it is refused and keeps the focus.
        edit->clear();
        // Focus moved away from the emptied field bounces back. The message is checked after Lab
        // returns, because dialogs outlives the window.
        Form12->Edit3->setFocus();
        EXPECT_TRUE(edit->hasFocus());
        Form12->Button2->click();
    });
    EXPECT_EQ(dialogs.Messages(), QStringList({kRefusal}));
}

TEST_F(FirmWindowTest, TheHoursCheckRefusesOutsideNoughtToTwentyFourAndCalculateWaitsForAPass) {
    struct Case {
        QString hours;
        bool refused;
    };
    const Case cases[] = {{"25", true}, {"", true}, {"99", true}, {"0", false}, {"00", false},
                          {"08", false}, {"24", false}};
    Lab([&](Form*) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.hours.toStdString());
            dialogs.Clear();
            // HoursRejected is preset to the opposite of the expected result, so the check has to
            // set it to 1 on a refusal and clear it to 0 on a pass.
            HoursRejected = c.refused ? 0 : 1;
            Form12->Edit5->setFocus();
            Form12->Edit5->setText(c.hours);
            Form12->Edit1->setFocus();
            EXPECT_EQ(HoursRejected, c.refused ? 1 : 0);
            EXPECT_EQ(Form12->Edit5->hasFocus(), c.refused);
            EXPECT_EQ(dialogs.Messages(), c.refused ? QStringList({kRefusal}) : QStringList());
        }
        // Refused, then "Расчет" does nothing (no window opens: the script has no step for one).
        Form12->Edit5->setFocus();
        Form12->Edit5->setText("25");
        Form12->Edit1->setFocus();
        ASSERT_EQ(HoursRejected, 1);
        Form12->Button1->click();
        EXPECT_TRUE(Form12->isVisible());
        // Shown again, the window forgets the refusal.
        Form12->hide();
        Form12->MakeVisible();
        EXPECT_EQ(HoursRejected, 0);
        Form12->Button2->click();
    });
}

// "9" dropped onto the "8" of the hours field while another field has the
// focus: the field takes the focus, and leaving it for "Расчет" refuses 89
// hours as when typed. A refused drop leaves the focus where it was.
TEST_F(FirmWindowTest, ADroppedHourMeetsTheHoursCheckAsATypedOne) {
    for (const bool dropped : {false, true}) {
        SCOPED_TRACE(dropped ? "dropped" : "typed");
        dialogs.Clear();
        Lab([&](Form*) {
            CheckedEdit* hours = Form12->Edit5;
            ASSERT_TRUE(Form12->Edit1->hasFocus());
            if (dropped) {
                // "x" fails the hours filter, so the drop is refused and the focus stays where it
                // was. The "9" is then taken after the "8".
                testing_support::Drop(hours, "x");
                EXPECT_TRUE(Form12->Edit1->hasFocus());
                testing_support::Drop(hours, "9");
            } else {
                QTest::mouseClick(hours, Qt::LeftButton);
                // The cursor goes to the end so that the typed 9 follows the 8, just as the drop
                // left it.
                hours->end(false);
                QTest::keyClick(hours, '9');
            }
            EXPECT_EQ(hours->text(), "89");
            EXPECT_TRUE(hours->hasFocus());
            // The click takes the focus out of the hours field, and 89 is refused there. KitCost
            // staying 0 shows that no calculation ran.
            QTest::mouseClick(Form12->Button1, Qt::LeftButton);
            EXPECT_EQ(dialogs.Messages(), QStringList({kRefusal}));
            EXPECT_TRUE(hours->hasFocus());
            EXPECT_EQ(HoursRejected, 1);
            EXPECT_EQ(Form12->KitCost, platform::Ext(0));
            Form12->Button2->click();
        });
    }
}

TEST_F(FirmWindowTest, APastedNonNumberFailsTheConversionAtTheHoursCheckAndAtCalculate) {
    for (const uint8_t rejected : {0, 1}) {
        SCOPED_TRACE(int(rejected));
        dialogs.Clear();
        Lab([&](Form*) {
            HoursRejected = rejected;
            Form12->Edit5->setFocus();
            // The text is set directly, so "x" reaches the conversion. The conversion fails with
            // one error naming "x" in quotes, lets the focus move on and leaves HoursRejected as
            // preset.
            Form12->Edit5->setText("x");
            Form12->Edit1->setFocus();
            EXPECT_TRUE(Form12->Edit1->hasFocus());
            EXPECT_EQ(HoursRejected, rejected);
            ASSERT_EQ(dialogs.Errors().size(), 1);
            EXPECT_TRUE(dialogs.Errors()[0].contains("\"x\""));
            Form12->Button1->click();
            // A refusal waits silently; else the conversion fails again. No window either way.
            EXPECT_EQ(dialogs.Errors().size(), rejected ? 1 : 2);
            EXPECT_TRUE(Form12->isVisible());
            Form12->Button2->click();
        });
    }
}

TEST_F(FirmWindowTest, NoughtHoursOrAnEmptyClassFieldOpenNoWindowAndLeaveTheStandardRates) {
    Lab([&](Form*) {
        // Zero hours pass the field check but are refused at calculate: the message appears, the
        // focus goes to the hours field, the rates stay standard and no figures are filled.
        Enter("1111", "0");
        Form12->Button1->click();
        EXPECT_EQ(dialogs.Messages(), QStringList({kRefusal}));
        EXPECT_TRUE(Form12->Edit5->hasFocus());
        EXPECT_TRUE(Form12->isVisible());
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Form12->PartFailRate[i], StandardFailRate(i));
        EXPECT_EQ(Form12->KitCost, platform::Ext(0));

        Form12->Edit5->setText("8");
        Form12->Edit3->setText("");
        Form12->Button1->click();
        EXPECT_EQ(dialogs.Errors().size(), 1);
        // This single message is the zero-hours refusal from above; dialogs were not cleared, and
        // the empty class field adds only an error.
        EXPECT_EQ(dialogs.Messages().size(), 1);
        EXPECT_TRUE(Form12->isVisible());
        EXPECT_EQ(Form12->KitCost, platform::Ext(0));
        Form12->Button2->click();
    });
}

TEST_F(FirmWindowTest, ResultWindowsShowTheFiguresOfTheSet) {
    struct Case {
        const char* classes;
        QString hours;
        QStringList costs, rates, repairs, firm;
    };
    // The firm row is kit cost, sales volume, sales profit, warranty cost and firm profit. For
    // example, with "1111": 38291 − 16116 shown gives 22176 shown.
    const Case cases[] = {
        {"0000", "8", {"600", "450", "550", "400"}, {"0,00005000", "0,00006700", "0,00009000", "0,00020000"},
         {"3623", "1819", "2363", "4507"}, {"2000", "10000", "2360000", "2196205", "163795"}},
        {"1111", "8", {"900", "810", "935", "600"}, {"0,00002000", "0,00002000", "0,00004000", "0,00010000"},
         {"16", "6", "11", "26"}, {"3245", "100", "38291", "16116", "22176"}},
        {"0000", "24", {"600", "450", "550", "400"}, {"0,00005000", "0,00006700", "0,00009000", "0,00020000"},
         {"3623", "4527", "5550", "8346"}, {"2000", "10000", "2360000", "4461480", "-2101480"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classes);
        Lab([&](Form*) {
            Enter(c.classes, c.hours);
            // The step for each window is queued before the click that opens it: Form13's step
            // before Button1 on the input window, and Form131's step before Form13's Button1.
            modal.Then([&](Form* window) {
                EXPECT_EQ(window, Form13);
                // While the components window runs, the input window is hidden but remembers Edit1
                // as its focus widget.
                EXPECT_FALSE(Form12->isVisible());
                EXPECT_EQ(Form12->focusWidget(), Form12->Edit1);
                EXPECT_EQ(Texts({Form13->Label6, Form13->Label8, Form13->Label10, Form13->Label12}), c.costs);
                EXPECT_EQ(Texts({Form13->Label13, Form13->Label14, Form13->Label15, Form13->Label16}), c.rates);
                EXPECT_EQ(Texts({Form13->Label30, Form13->Label32, Form13->Label34, Form13->Label36}), c.repairs);
                modal.Then([&](Form* results) {
                    EXPECT_EQ(results, Form131);
                    EXPECT_FALSE(Form13->isVisible());
                    EXPECT_EQ(Texts({Form131->Label18, Form131->Label20, Form131->Label22, Form131->Label24,
                                     Form131->Label26}),
                              c.firm);
                    // The two values that can grow longest, kit cost and firm profit, must fit
                    // inside their labels.
                    for (QLabel* value : {Form131->Label18, Form131->Label26})
                        EXPECT_LE(value->fontMetrics().horizontalAdvance(value->text()), value->width());
                    Form131->Button2->click();
                });
                Form13->Button1->click();
            });
            Form12->Button1->click();
        });
        // A whole visit with valid inputs must not show any message.
        EXPECT_TRUE(dialogs.Messages().isEmpty());
    }
}

TEST_F(FirmWindowTest, ResultWindowsTexts) {
    Lab([&](Form*) {
        modal.Then([&](Form* window) {
            EXPECT_EQ(window->windowTitle(), "РЕЗУЛЬТАТЫ  РАСЧЕТА");
            EXPECT_EQ(window->Styles(),
                      platform::NoCloseBox | platform::FixedSize | platform::NoMinimize | platform::NoMaximize);
            EXPECT_EQ(Texts({Form13->Label4, Form13->Label1, Form13->Label2, Form13->Label3, Form13->Label5,
                             Form13->Label7, Form13->Label9, Form13->Label11, Form13->Label28, Form13->Label29,
                             Form13->Label31, Form13->Label33, Form13->Label35}),
                      QStringList({"ХАРАКТЕР  КОМПЛЕКТА  ПЭВМ", "Устройство", "Стоимость, дол", "Инт. отк., 1/ч",
                                   "Системная плата", "Блок магнитных накопителей", "Цветной дисплей",
                                   "Матричный принтер", "ЧИСЛО  РЕМОНТИРУЕМЫХ  УСТРОЙСТВ  ОТДЕЛЬНЫХ  ТИПОВ",
                                   "Системных плат:", "Блоков магнитных накопителей:", "Цветных дисплеев:",
                                   "Матричных принтеров:"}));
            EXPECT_EQ(Form13->Label6->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            EXPECT_EQ(Form13->Label13->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            EXPECT_EQ(Form13->Label30->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            EXPECT_EQ(Form13->Button1->text(), "Результаты деятельности фирмы");
            EXPECT_EQ(Form13->Button2->text(), "Возврат в главное меню");
            modal.Then([&](Form* results) {
                EXPECT_EQ(results->windowTitle(), "РЕЗУЛЬТАТЫ  МОДЕЛИРОВАНИЯ  ДЕЯТЕЛЬНОСТИ  ФИРМЫ");
                // Unlike the components window, the firm results window keeps its close box.
                EXPECT_FALSE(results->Styles() & platform::NoCloseBox);
                EXPECT_EQ(Texts({Form131->Label27, Form131->Label17, Form131->Label19, Form131->Label21,
                                 Form131->Label23, Form131->Label25}),
                          QStringList({"РЕЗУЛЬТАТЫ  МОДЕЛИРОВАНИЯ  ДЕЯТЕЛЬНОСТИ  ФИРМЫ",
                                       "Стоимость выбранного комплекта ПЭВМ, долларов:",
                                       "Объем продаж данных ПЭВМ, штук:", "Прибыль по результатам продаж, долларов:",
                                       "Затраты на гарантийное обслуживание ПЭВМ, долларов",
                                       "Прибыль по результатам деятельности фирмы, долларов:"}));
                EXPECT_EQ(Form131->Label24->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
                EXPECT_EQ(Form131->Button1->text(), "Новый расчет");
                EXPECT_EQ(Form131->Button2->text(), "Возврат в главное меню");
                Form131->Button2->click();
            });
            Form13->Button1->click();
        });
        Form12->Button1->click();
    });
}

TEST_F(FirmWindowTest, NewCalculationAndTheCloseBoxLeadBackToTheInputsAsTyped) {
    const std::vector<std::function<void()>> ways = {[] { Form131->Button1->click(); },
                                                     [] { CloseBox(Form131); }};
    for (const auto& way : ways) {
        Lab([&](Form*) {
            Enter("1010", "12");
            QPointer<TForm13> components;
            modal.Then([&](Form*) {
                components = Form13;
                modal.Then([&](Form*) {
                    // HoursRejected is set here, inside the results window, so that the checks
                    // below can see the input window clear it when it is shown again.
                    HoursRejected = 1;
                    way();
                });
                Form13->Button1->click();
            });
            Form12->Button1->click();
            // The components window still exists after the way back, and it is hidden rather than
            // left visible.
            ASSERT_FALSE(components.isNull());
            EXPECT_FALSE(components->isVisible());
            EXPECT_FALSE(Form131->isVisible());
            EXPECT_TRUE(Form12->isVisible());
            EXPECT_TRUE(Form12->isEnabled());
            // The main menu stays hidden while the input window is back.
            EXPECT_FALSE(Form01->isVisible());
            // Shown again, the input window forgot the refusal and starts at the first field.
            EXPECT_EQ(HoursRejected, 0);
            EXPECT_EQ(Form12->focusWidget(), Form12->Edit1);
            const QStringList typed = {Form12->Edit1->text(), Form12->Edit2->text(), Form12->Edit3->text(),
                                       Form12->Edit4->text(), Form12->Edit5->text()};
            EXPECT_EQ(typed, QStringList({"1", "0", "1", "0", "12"}));
            // Closing the input window by its close box ends the lab run and returns to the menu.
            CloseBox(Form12);
        });
    }
}

TEST_F(FirmWindowTest, EveryReturnToTheMainMenuClosesTheChainAndANewVisitStartsAfresh) {
    // How deep into the chain the return is made: 0 input, 1 components, 2 firm.
    for (int depth = 0; depth < 3; ++depth) {
        SCOPED_TRACE(depth);
        QPointer<TForm12> input;
        QPointer<TForm13> components;
        QPointer<TForm131> results;
        ShowCounter inputShows;
        Lab([&](Form*) {
            input = Form12;
            Enter("1111", "3");
            // The click returns void, so returning its expression simply ends the step after the
            // return to the menu.
            if (depth == 0) return Form12->Button2->click();
            modal.Then([&](Form*) {
                components = Form13;
                // The window manager's close is refused: the run goes on.
                CloseBox(Form13);
                EXPECT_TRUE(Form13->isVisible());
                // The refused close must not leave the run marked as ending.
                EXPECT_FALSE(Form13->ModalRunEnding());
                if (depth == 1) return Form13->Button2->click();
                modal.Then([&](Form*) {
                    results = Form131;
                    // The input window does not come back on the way to the menu.
                    Form12->installEventFilter(&inputShows);
                    Form131->Button2->click();
                });
                Form13->Button1->click();
            });
            Form12->Button1->click();
        });
        // The old input window survives the visit hidden, and it is never shown on the way to the
        // menu.
        ASSERT_FALSE(input.isNull());
        EXPECT_FALSE(input->isVisible());
        if (depth >= 1) {
            EXPECT_FALSE(components->isVisible());
        }
        if (depth == 2) {
            EXPECT_FALSE(results->isVisible());
        }
        EXPECT_EQ(inputShows.shows, 0);
        // Guarded because the input window may already be gone; otherwise the counter is detached
        // before it goes out of scope.
        if (input) input->removeEventFilter(&inputShows);
        // A new visit: a new window with the design texts.
        Lab([&](Form*) {
            // The next visit gets a new input window with the design texts and no figures left
            // over.
            EXPECT_NE(Form12, input.data());
            EXPECT_EQ(Form12->Edit1->text(), "0");
            EXPECT_EQ(Form12->Edit4->text(), "0");
            EXPECT_EQ(Form12->Edit5->text(), "8");
            EXPECT_EQ(Form12->KitCost, platform::Ext(0));
            Form12->Button2->click();
        });
    }
}
