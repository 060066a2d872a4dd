/*
 * Tests the processor lab's input window, its chip and results windows, and every way of leaving
 * them, by queuing ModalScript steps before the click that opens each modal window; the script
 * hands each step the window whose modal run has just started. Visit opens the lab from the main
 * menu or from the step menu and returns from it afterwards. Visible lists which of the program's
 * windows show, so a test can check what is on screen at any point of a run. The tests cover fixed
 * texts and defaults, computed values for the default inputs, the step flag each way out leaves,
 * the messages for refused inputs, and that the widest formatted values fit their labels.
 */
#include "processor_steps.h"

#include "dorvik/forms/lab2_menu.h"
#include "dorvik/forms/main_menu.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace dorvik;
using namespace processor_steps;

namespace {

using ProcessorWindowsTest = DorvikCommaAppTest;

// The captions of the program's visible windows, among the menus and the processor lab.
QStringList Visible() {
    // The forms are read in a fixed order, so the result can be compared with a list; a null form
    // is skipped, which lets this run before every window has been created.
    QStringList visible;
    for (platform::Form* w : std::initializer_list<platform::Form*>{Form01, Form07, Form04, Form05, Form06})
        if (w && w->isVisible()) visible << w->windowTitle();
    return visible;
}

// These captions are compared exactly with windowTitle, so the doubled and tripled spaces inside
// them must be kept.
const QString kMainMenu = "ЛАБОРАТОРНЫЙ  КОМПЛЕКС  ПО  КУРСУ  ЦЖ";
const QString kStepMenu = "ВЫБЕРИТЕ   РЕЖИМ   РАБОТЫ";
const QString kLab = "ТЕХНОЛОГИЧЕСКИЕ  ХАРАКТЕРИСТИКИ  БИС";
const QString kChip = "РАСЧЕТНЫЕ  ХАРАКТЕРИСТИКИ  БИС";
const QString kResults = "ХАРАКТЕРИСТИКИ  ПРОЦЕССОРА";

// Opens the processor lab from the main menu, or from a new step menu whose
// task step is done, and runs `inLab` in it; the lab is left by its return
// button if `inLab` left it open. `atOpener` runs once the lab's run ended.
void Visit(testing_support::ModalScript& modal, bool lab2, const std::function<void(TForm04*)>& inLab,
           const std::function<void()>& atOpener = {}) {
    // After the test's step the lab is left by Return, which clicks the return button only if the
    // lab's modal run is not already ending; a way out through the results' menu button has then
    // already ended it, and a second click is not sent.
    const auto lab = [inLab](platform::Form* window) {
        auto* form = static_cast<TForm04*>(window);
        inLab(form);
        Return(form);
    };
    // Each visit starts with the main menu shown, since both openers are reached through its
    // buttons.
    Form01->MakeVisible();
    if (lab2) {
        // The step menu's step must queue the lab step before clicking Button2, because that click
        // runs the lab modally and the script serves steps in queue order. atOpener runs after the
        // click returns, so it sees the step menu once the lab's run has ended, before Button5
        // leaves the step menu.
        modal.Then([&modal, lab, atOpener](platform::Form*) {
            Form07->TaskDone = 1;
            modal.Then(lab);
            Form07->Button2->click();
            if (atOpener) atOpener();
            Form07->Button5->click();
        });
        // Button3 runs the step menu modally, and the step queued above runs inside that run.
        Form01->Button3->click();
    } else {
        // The lab step is queued before Button2 opens the lab, so it is there when the lab's modal
        // run starts.
        modal.Then(lab);
        Form01->Button2->click();
        if (atOpener) atOpener();
    }
}

// The first visit changes the technology and every field and calculates; the second visit must
// still see the defaults, which shows that each visit gets a new window rather than the old one
// with its state.
TEST_F(ProcessorWindowsTest, InputWindowTextsAndANewWindowsDefaults) {
    for (int visit = 0; visit < 2; ++visit) {
        Visit(modal, false, [this, visit](TForm04* lab) {
            EXPECT_EQ(lab->windowTitle(), kLab);
            EXPECT_TRUE(lab->Styles() & platform::FixedSize);
            EXPECT_TRUE(lab->Styles() & platform::NoMinimize);
            EXPECT_FALSE(lab->Styles() & platform::NoCloseBox);
            EXPECT_EQ(lab->Label1->text(), "Укажите тип схемотехники:");
            EXPECT_EQ(lab->Label2->text(),
                      "Базовый    коэффициент    дефектности для    технологии  --  0,1...1,2   деф/см2: ");
            EXPECT_EQ(lab->Label3->text(), "Минимальный  топологический  размер --  0,5...5 мкм:");
            EXPECT_EQ(lab->Label4->text(), "Площадь кристалла БИС -- 0,01...1,0 см2: ");
            EXPECT_EQ(lab->Label5->text(), "Степень интеграции устройства  --  50, 100 тысяч ЭЛЭ:");
            EXPECT_EQ(lab->Button2->text(), "Расчет");
            EXPECT_EQ(lab->Button1->text(), "Возврат в главное меню");
            QStringList items;
            for (int i = 0; i < lab->ComboBox1->count(); ++i) items << lab->ComboBox1->itemText(i);
            EXPECT_EQ(items, QStringList({"ЭСЛ", "ТТЛШ", "КМОП", "Би-КМОП", "GaAs"}));
            // Each name shows whole in the list's edit.
            const QLineEdit* typed = lab->ComboBox1->lineEdit();
            // Each item's advance plus 4 pixels must fit the edit's contents width; the item text
            // is streamed so a failure names the name that did not fit.
            for (const QString& item : items)
                EXPECT_LE(typed->fontMetrics().horizontalAdvance(item) + 4, typed->contentsRect().width())
                    << item.toStdString();
            // A new window, whatever the one before held.
            EXPECT_EQ(lab->ComboBox1->currentText(), "ЭСЛ");
            EXPECT_EQ(lab->Edit1->text(), "1,0");
            EXPECT_EQ(lab->Edit2->text(), "1,0");
            EXPECT_EQ(lab->Edit3->text(), "1,0");
            EXPECT_EQ(lab->Edit4->text(), "250");
            // A limit of four characters still takes the defaults "1,0" and "250".
            for (platform::CheckedEdit* e : {lab->Edit1, lab->Edit2, lab->Edit3, lab->Edit4})
                EXPECT_EQ(e->MaxLength(), 4);
            EXPECT_EQ(lab->focusWidget(), lab->Edit1);
            EXPECT_EQ(lab->ChipCount, 0);
            EXPECT_EQ(lab->ProcCost.value(), 0);
            if (visit == 0) {
                lab->ComboBox1->setEditText("КМОП");
                Inputs(lab, "0,5", "2", "0,5", "100");
                // The chip window is closed at once, so the click returns to the lab. For КМОП
                // with 0,5, 2, 0,5 and 100 the lab then holds a chip count of 3, while a new
                // window starts at 0.
                modal.Then([](platform::Form* chip) { chip->Close(); });
                lab->Button2->click();
                EXPECT_EQ(lab->ChipCount, 3);
            }
        });
    }
}

// The lab keeps its defaults (ЭСЛ, 1,0, 1,0, 1,0, 250), so every value checked here comes from
// those inputs. Texts are collected inside the steps and compared after the run, so every list is
// checked even if a step fails early.
TEST_F(ProcessorWindowsTest, DefaultResultsInBothResultWindows) {
    QStringList chipCaptions, chipValues, resultCaptions, resultValues, groups, buttons;
    Visit(modal, false, [&](TForm04* lab) {
        modal
            .Then([&](platform::Form* window) {
                auto* chip = static_cast<TForm05*>(window);
                EXPECT_EQ(chip->windowTitle(), kChip);
                for (QLabel* l : chip->Captions) chipCaptions << l->text();
                for (QLabel* l : {chip->Label2, chip->Label4, chip->Label6, chip->Label8, chip->Label10,
                                  chip->Label12, chip->Label14, chip->Label16, chip->Label18}) {
                    chipValues << l->text();
                    EXPECT_TRUE(l->alignment() & Qt::AlignRight);
                }
                buttons << chip->Button1->text() << chip->Button2->text();
                // Button1 of the chip window opens the results window, whose step is next in the
                // queue.
                chip->Button1->click();
            })
            .Then([&](platform::Form* window) {
                auto* results = static_cast<TForm06*>(window);
                EXPECT_EQ(results->windowTitle(), kResults);
                groups << results->GroupBox1->title() << results->GroupBox2->title();
                for (QLabel* l : results->Captions) resultCaptions << l->text();
                for (QLabel* l : {results->Label2, results->Label4, results->Label6, results->Label8,
                                  results->Label10, results->Label12, results->Label14})
                    resultValues << l->text();
                buttons << results->Button2->text() << results->Button1->text();
                // Button1 of the results window returns to the main menu, which ends the lab's run
                // as well; only the main menu is left showing at the end.
                results->Button1->click();
            });
        lab->Button2->click();
    });
    EXPECT_EQ(chipCaptions, QStringList({"Степень интеграции БИС:", "Рассеиваемая кристаллическая мощность, ВТ:",
                                         "Задержка на логическом элементе, нс:", "Выход годных кристаллов:",
                                         "Стоимость БИС, условные единицы (у.е.):",
                                         "Стоимость одного логического элемента (у.е.):",
                                         "Интесивность отказов БИС, 1/час:", "Число БИС в устройстве, штук:",
                                         "Число отдельных АЛУ в устройстве, штук:"}));
    EXPECT_EQ(chipValues, QStringList({"62500", "25,00", "0,10", "0,17677670", "122,60", "0,0020", "0,00000662", "5",
                                       "1"}));
    EXPECT_EQ(groups, QStringList({"ИСХОДНЫЕ ДАННЫЕ К РАСЧЕТУ", "ХАРАКТЕРИСТИКИ ПРОЦЕССОРА"}));
    EXPECT_EQ(resultCaptions,
              QStringList({"Объем процессора, в тысячах ЛЭ:", "Тип схемотехники БИС:", "Топологический размер, мкм:",
                           "Степень интеграции БИС, ЛЭ:", "Рабочая частота процессора, МГц:",
                           "Время наработки на отказ,  часов:", "Стоимость  процессора,  усл.  ед.:"}));
    EXPECT_EQ(resultValues, QStringList({"250", "ЭСЛ", "1,00", "62500", "1000,00", "1402,31", "1838,95"}));
    EXPECT_EQ(buttons, QStringList({"Характеристики процессора", "Новый расчет", "Новый расчет",
                                    "Возврат в главное меню"}));
    EXPECT_EQ(Visible(), QStringList({kMainMenu}));
}

// Five ways out, each tried once from lab 1 and once from lab 2. backAtInputs marks the ways that
// leave only the lab showing, and marksStep the ways that set the step menu's CpuDone in lab 2.
TEST_F(ProcessorWindowsTest, EachWayOutShowsTheRightWindowAndOnlyTheButtonsOfTheResultsMarkTheLab2Step) {
    struct Way {
        const char* what;
        std::function<void(TForm04*)> leave;  // from the processor window, through the results
        bool backAtInputs;                    // else back at the menu
        bool marksStep;
    };
    // Wraps an action on the chip window into a lab step: it queues the action, then clicks
    // Calculate to open the chip window.
    const auto atChip = [this](std::function<void(TForm05*)> act) {
        return [this, act](TForm04* lab) {
            modal.Then([act](platform::Form* chip) { act(static_cast<TForm05*>(chip)); });
            lab->Button2->click();
        };
    };
    // Ways through the results window run both result windows through CalculateToResults.
    const auto atResults = [this](Leave way) { return [this, way](TForm04* lab) { CalculateToResults(modal, lab, way); }; };
    const std::vector<Way> ways = {
        {"chip window's new calculation", atChip([](TForm05* c) { c->Button2->click(); }), true, false},
        {"chip window's close box", atChip([](TForm05* c) { CloseBox(c); }), true, false},
        {"results' new calculation", atResults(Leave::NewCalculation), true, true},
        {"results' close box", atResults(Leave::CloseBox), true, false},
        {"results' return to the menu", atResults(Leave::Menu), false, true},
    };
    // A step menu of an earlier visit, whose flag lab 1 must leave alone.
    modal.Then([](platform::Form* menu) { static_cast<TForm07*>(menu)->Button5->click(); });
    // The step menu is opened and left once before the loop, so lab 1 visits run with a step menu
    // that exists, and its flag can be read.
    Form01->MakeVisible();
    Form01->Button3->click();
    for (const bool lab2 : {false, true}) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(way.what) + (lab2 ? ", lab 2" : ", lab 1"));
            QStringList afterWay, atOpener;
            // Starts at -1, so a visit that never ran atOpener fails both checks below instead of
            // passing with 0.
            int cpuDone = -1;
            Visit(
                modal, lab2,
                [&](TForm04* lab) {
                    way.leave(lab);
                    afterWay = Visible();
                },
                [&] {
                    atOpener = Visible();
                    // In lab 2 this runs while the step menu is still open, before Button5 leaves
                    // it.
                    cpuDone = Form07->CpuDone;
                });
            const QString opener = lab2 ? kStepMenu : kMainMenu;
            // The way back to the menu ends with the processor window's run.
            if (way.backAtInputs) {
                EXPECT_EQ(afterWay, QStringList({kLab}));
            }
            EXPECT_EQ(atOpener, QStringList({opener}));
            // Only lab 2 with the results' new calculation or return to the menu gives 1; lab 1
            // must leave the flag at 0.
            EXPECT_EQ(cpuDone, lab2 && way.marksStep ? 1 : 0);
            // FromMainMenu records which opener was used: 1 for the main menu, 0 for the step
            // menu.
            EXPECT_EQ(Form01->FromMainMenu, lab2 ? 0 : 1);
        }
    }
    EXPECT_EQ(Visible(), QStringList({kMainMenu}));
}

TEST_F(ProcessorWindowsTest, TheResultsNameTheTechnologyOfTheCalculation) {
    // For each technology in the list, the results window must name the technology that was
    // chosen.
    for (const QString technology : {"ЭСЛ", "ТТЛШ", "КМОП", "Би-КМОП", "GaAs"}) {
        SCOPED_TRACE(technology.toStdString());
        QString shown;
        Visit(modal, false, [&](TForm04* lab) {
            lab->ComboBox1->setEditText(technology);
            modal.Then([](platform::Form* chip) { static_cast<TForm05*>(chip)->Button1->click(); })
                .Then([&shown](platform::Form* window) {
                    auto* results = static_cast<TForm06*>(window);
                    shown = results->Label4->text();
                    LeaveResults(results, Leave::Menu);
                });
            lab->Button2->click();
        });
        EXPECT_EQ(shown, technology);
    }
}

// Each case must stop in the lab with no chip window: refused inputs give a message with the
// program's title and put the focus back on the field, and failed conversions give an error. A
// case with no focus function skips the focus check.
TEST_F(ProcessorWindowsTest, StopsAndFaultsAreReportedAndOpenNoResults) {
    struct Case {
        const char* what;
        QString technology, d, l, s, n;
        QString message, error;
        std::function<QWidget*(TForm04*)> focus;
    };
    // Lower-case "эсл" is refused while "ЭСЛ" is accepted, so the technology must match an item
    // exactly.
    const std::vector<Case> cases = {
        {"unknown technology", "эсл", "1,0", "1,0", "1,0", "250", "Неверное значение!!!", "",
         [](TForm04* lab) { return static_cast<QWidget*>(lab->ComboBox1); }},
        {"no good crystals", "GaAs", "1,2", "0,5", "1,0", "250", "Нет годных кристаллов с пластины!!!", "",
         [](TForm04* lab) { return static_cast<QWidget*>(lab->Edit1); }},
        {"crystal wider than the wafer", "ЭСЛ", "0,01", "99", "9999", "250", "Нет годных кристаллов с пластины!!!", "",
         [](TForm04* lab) { return static_cast<QWidget*>(lab->Edit1); }},
        {"chip count beyond 32 bits", "ЭСЛ", "1", "2653", ",476", "9077", "",
         "Переполнение при вычислении с плавающей точкой", {}},
        {"a lone separator", "ЭСЛ", "1,0", ",", "1,0", "250", "",
         "\",\" не является правильным числом с плавающей точкой", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The dialog records are cleared before each case, so the message and error lists hold
        // only that case's dialogs.
        dialogs.Clear();
        QString technologyAfter;
        Visit(modal, false, [&](TForm04* lab) {
            lab->ComboBox1->setEditText(c.technology);
            Inputs(lab, c.d, c.l, c.s, c.n);
            lab->Button2->click();
            // Read after the click, to see whether a refused technology was reset.
            technologyAfter = lab->ComboBox1->currentText();
            if (c.focus) {
                EXPECT_EQ(lab->focusWidget(), c.focus(lab));
            }
            EXPECT_EQ(Visible(), QStringList({kLab}));
        });
        EXPECT_EQ(dialogs.Messages(), c.message.isEmpty() ? QStringList() : QStringList({c.message}));
        EXPECT_EQ(dialogs.Errors(), c.error.isEmpty() ? QStringList() : QStringList({c.error}));
        for (const auto& d : dialogs.shown) {
            if (d.kind == testing_support::ShownDialog::Kind::Message) {
                EXPECT_EQ(d.title, "ЦЖ  ЭВМ");
            }
        }
        // A refused technology is put back to the first of the list.
        EXPECT_EQ(technologyAfter, c.message == "Неверное значение!!!" ? "ЭСЛ" : c.technology);
        EXPECT_FALSE(modal.Seen().contains(kChip));
    }
}

// Fills every value the chip and results windows show with its widest form, sets the widest
// technology name, and checks that each label shows its text whole.
TEST_F(ProcessorWindowsTest, TheWidestValuesShowWhole) {
    OpenNew(Form04);
    // Ten digits before the separator, the most the windows show in fixed form.
    for (platform::Real48* field : {&Form04->ChipGates, &Form04->ChipPower, &Form04->GateDelay, &Form04->Yield,
                                    &Form04->ChipCost, &Form04->GateCost, &Form04->ChipFailRate, &Form04->DeviceSize,
                                    &Form04->MinFeature, &Form04->ClockMHz, &Form04->ProcMTBF, &Form04->ProcCost})
        *field = -8888888888.0L;
    // The subtraction keeps the smallest 32-bit int in int type; the literal 2147483648 alone does
    // not fit int, so negating it would give a wider type.
    Form04->ChipCount = Form04->AluCount = -2147483647 - 1;
    Form04->ComboBox1->setEditText("Би-КМОП");
    OpenNew(Form05)->MakeVisible();
    OpenNew(Form06)->MakeVisible();
    const auto whole = [](QLabel* label) {
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
            << label->text().toStdString();
    };
    for (QLabel* l : {Form05->Label2, Form05->Label4, Form05->Label6, Form05->Label8, Form05->Label10, Form05->Label12,
                      Form05->Label14, Form05->Label16, Form05->Label18, Form06->Label2, Form06->Label4,
                      Form06->Label6, Form06->Label8, Form06->Label10, Form06->Label12, Form06->Label14})
        whole(l);
    // Yield shows eight decimals, so its ten-digit value gives the longest fixed text: 10 digits,
    // the separator and 8 decimals.
    EXPECT_EQ(Form05->Label8->text(), "-8888888888,00000000");
    // The exponent form of eleven digits and more.
    Form04->ProcCost = -88888888888e25L;
    // Closing and showing the results window again makes it read the new cost into its labels.
    Form06->Close();
    Form06->MakeVisible();
    // Eleven digits before the separator switch to the exponent form with ten significant digits:
    // -88888888888e25 shows as -8,888888889E+35.
    EXPECT_EQ(Form06->Label14->text(), "-8,888888889E+35");
    whole(Form06->Label14);
    for (QLabel* l : Form05->Captions) whole(l);
    for (QLabel* l : Form06->Captions) whole(l);
}

} // namespace
