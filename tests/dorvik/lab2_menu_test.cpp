#include "processor_steps.h"

#include "dorvik/forms/computer.h"
#include "dorvik/forms/lab2_menu.h"
#include "dorvik/forms/main_menu.h"
#include "dorvik/forms/memory.h"
#include "dorvik/forms/task.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>

using namespace dorvik;
using namespace processor_steps;

namespace {

using Lab2MenuTest = DorvikCommaAppTest;

const QString kRefusal = "Не произведен предыдущий расчет!";

// Runs `inMenu` in a new step menu opened from the main menu, then returns.
void InNewMenu(testing_support::ModalScript& modal, const std::function<void(TForm07*)>& inMenu) {
    modal.Then([inMenu](platform::Form* window) {
        auto* menu = static_cast<TForm07*>(window);
        inMenu(menu);
        if (!menu->ModalRunEnding()) menu->Button5->click();
    });
    Form01->MakeVisible();
    Form01->Button3->click();
}

TEST_F(Lab2MenuTest, TextsSettingsAndANewMenusFlags) {
    InNewMenu(modal, [](TForm07* menu) {
        EXPECT_EQ(menu->windowTitle(), "ВЫБЕРИТЕ   РЕЖИМ   РАБОТЫ");
        EXPECT_EQ(menu->HelpFile(), "l1.hlp");
        EXPECT_TRUE(menu->Styles() & platform::FixedSize);
        EXPECT_TRUE(menu->Styles() & platform::NoMinimize);
        EXPECT_TRUE(menu->Styles() & platform::NoMaximize);
        const std::vector<std::pair<QPushButton*, QString>> buttons = {
            {menu->Button1, "Оценка характеристик задачи"},
            {menu->Button2, "Расчет характеристик процессора"},
            {menu->Button3, "Расчет характеристик памяти"},
            {menu->Button4, "Расчет характеристик компьютера"},
            {menu->Button5, "Возврат в главное меню"},
        };
        int above = -1;
        for (const auto& [button, caption] : buttons) {
            EXPECT_EQ(button->text(), caption);
            EXPECT_LE(button->fontMetrics().horizontalAdvance(caption) + 24, button->width());
            EXPECT_GT(button->y(), above);
            above = button->y();
        }
        EXPECT_EQ(menu->N110->title(), "Задание");
        EXPECT_EQ(menu->N21->text(), "Лабораторная работа №2");
        EXPECT_EQ(menu->focusWidget(), menu->Button1);
        EXPECT_EQ(menu->TaskDone, 0);
        EXPECT_EQ(menu->CpuDone, 0);
        EXPECT_EQ(menu->MemoryDone, 0);
    });
    EXPECT_TRUE(Form01->isVisible());
    EXPECT_FALSE(Form07->isVisible());
}

TEST_F(Lab2MenuTest, TheCloseBoxAndTheReturnButtonShowTheMainMenu) {
    for (const bool closeBox : {false, true}) {
        InNewMenu(modal, [closeBox](TForm07* menu) {
            if (closeBox) CloseBox(menu);
            else menu->Button5->click();
        });
        EXPECT_TRUE(Form01->isVisible());
        EXPECT_FALSE(Form07->isVisible());
    }
}

TEST_F(Lab2MenuTest, HelpOpensContext11) {
    InNewMenu(modal, [](TForm07* menu) { menu->N21->trigger(); });
    const auto topic = platform::ShownHelpTopic();
    ASSERT_TRUE(topic.has_value());
    EXPECT_EQ(topic->context, 11);
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

// One step of a visit to the menu: which button, and what happens in the
// windows it opens.
enum class Step {
    Task,              // the task window, a calculation
    TaskRefused,       // the task window, a calculation whose formula is refused
    TaskNoCalc,        // the task window left without a calculation
    CpuReturn,         // the processor window left by its button, without results
    CpuCloseBox,       // ... by its close box
    CpuStop,           // a calculation stopped by the crystal test, then the return button
    CpuNew,            // results left by "Новый расчет", then the return button
    CpuMenu,           // results left by "Возврат в главное меню"
    CpuResultsClosed,  // results left by their close box, then the return button
    CpuNewThenClosed,  // "Новый расчет", a second calculation whose results are closed by the box
    Memory,            // the memory window, a calculation completed
    MemoryStopped,     // the memory window, a calculation stopped by a chip not in the list
    MemoryNoCalc,      // the memory window left without a calculation
    Computer,
    NewMenu,           // back to the main menu and into a new step menu
};

struct Sequence {
    const char* what;
    std::vector<Step> steps;
    QString opened;  // per step: 'o' its window opened, 'r' refused
};

// Acts in the task or memory window, then leaves it.
template <class F>
testing_support::ModalScript::Step InStep(std::function<void(F*)> act) {
    return [act](platform::Form* window) {
        if (auto* form = qobject_cast<F*>(window)) act(form);
        else ADD_FAILURE() << "not the expected window: " << window->windowTitle().toStdString();
        window->Close();
    };
}

// Clicks the step's button; the windows it opens get their steps only where
// the sequence expects them to open (a window opened against it fails the
// modal script, one refused against it leaves its steps unused).
void RunStep(testing_support::ModalScript& modal, TForm07* menu, Step step, bool expectOpen) {
    const auto then = [&](testing_support::ModalScript::Step s) {
        if (expectOpen) modal.Then(std::move(s));
    };
    const auto lab = [&](std::function<void(TForm04*)> act) {
        then([act](platform::Form* window) {
            auto* form = qobject_cast<TForm04*>(window);
            if (!form) {
                ADD_FAILURE() << "not the processor window: " << window->windowTitle().toStdString();
                window->Close();
                return;
            }
            act(form);
            Return(form);
        });
    };
    switch (step) {
    case Step::Task:
    case Step::TaskRefused:
    case Step::TaskNoCalc: {
        const QString formula = step == Step::TaskRefused ? "n*" : "";
        then(InStep<TForm14>([step, formula](TForm14* task) {
            if (step == Step::TaskNoCalc) return;
            if (!formula.isEmpty()) task->Edit2->setText(formula);
            task->Button1->click();
        }));
        menu->Button1->click();
        return;
    }
    case Step::CpuReturn: lab([](TForm04*) {}); break;
    case Step::CpuCloseBox: lab([](TForm04* f) { CloseBox(f); }); break;
    case Step::CpuStop:
        lab([](TForm04* f) {
            Inputs(f, "1,0", "1,0", "25", "250");
            f->Button2->click();
        });
        break;
    case Step::CpuNew: lab([&modal](TForm04* f) { CalculateToResults(modal, f, Leave::NewCalculation); }); break;
    case Step::CpuMenu: lab([&modal](TForm04* f) { CalculateToResults(modal, f, Leave::Menu); }); break;
    case Step::CpuResultsClosed: lab([&modal](TForm04* f) { CalculateToResults(modal, f, Leave::CloseBox); }); break;
    case Step::CpuNewThenClosed:
        lab([&modal](TForm04* f) {
            CalculateToResults(modal, f, Leave::NewCalculation);
            CalculateToResults(modal, f, Leave::CloseBox);
        });
        break;
    case Step::Memory:
    case Step::MemoryStopped:
    case Step::MemoryNoCalc:
        then(InStep<TForm08>([step](TForm08* memory) {
            if (step == Step::MemoryNoCalc) return;
            if (step == Step::MemoryStopped) memory->ComboBox1->setEditText("2 Мбит");
            memory->Button1->click();
        }));
        menu->Button3->click();
        return;
    case Step::Computer:
        then([](platform::Form* w) { w->Close(); });
        menu->Button4->click();
        return;
    case Step::NewMenu: return;
    }
    menu->Button2->click();
}

TEST_F(Lab2MenuTest, EachStepOpensOnlyOnceTheStepsItNeedsAreDone) {
    using S = Step;
    const std::vector<Sequence> sequences = {
        {"a fresh menu", {S::CpuReturn, S::Memory, S::Computer, S::Task}, "rrro"},
        {"a task calculation unlocks the processor whatever it then does",
         {S::TaskRefused, S::CpuReturn, S::TaskNoCalc, S::CpuReturn}, "oooo"},
        {"a task window left without a calculation", {S::TaskNoCalc, S::CpuReturn}, "or"},
        {"a processor window left without results", {S::Task, S::CpuReturn, S::Memory, S::Computer}, "oorr"},
        {"... by its close box", {S::Task, S::CpuCloseBox, S::Memory, S::Computer}, "oorr"},
        {"... after a stop at the crystal test", {S::Task, S::CpuStop, S::Memory, S::Computer}, "oorr"},
        {"... by the results' close box", {S::Task, S::CpuResultsClosed, S::Memory}, "oor"},
        {"results left by their buttons", {S::Task, S::CpuNew, S::Memory, S::Task, S::CpuMenu, S::Memory}, "oooooo"},
        {"the processor reopened and left without results after a complete calculation",
         {S::Task, S::CpuNew, S::Memory, S::Computer, S::CpuReturn, S::Memory, S::Computer}, "ooooorr"},
        {"an earlier new calculation in the same window keeps the step", {S::Task, S::CpuNewThenClosed, S::Memory},
         "ooo"},
        {"the computer needs the memory", {S::Task, S::CpuNew, S::Computer, S::MemoryNoCalc, S::Computer}, "ooror"},
        {"the computer opens with both", {S::Task, S::CpuMenu, S::Memory, S::Computer, S::Computer}, "ooooo"},
        {"the memory reopened without a calculation", {S::Task, S::CpuNew, S::Memory, S::MemoryNoCalc, S::Computer},
         "oooor"},
        {"a stopped memory calculation", {S::Task, S::CpuNew, S::MemoryStopped, S::Computer}, "ooor"},
        {"an earlier memory result counts again after a new processor calculation",
         {S::Task, S::CpuNew, S::Memory, S::CpuReturn, S::Computer, S::CpuNew, S::Computer}, "ooooroo"},
        {"a new menu starts locked", {S::Task, S::CpuNew, S::Memory, S::NewMenu, S::CpuNew, S::Memory, S::Computer},
         "ooo-rrr"},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.what);
        ASSERT_EQ(static_cast<size_t>(sequence.opened.size()), sequence.steps.size());
        QString opened;
        const std::function<void(TForm07*, size_t)> from = [&](TForm07* menu, size_t first) {
            for (size_t i = first; i < sequence.steps.size(); ++i) {
                if (sequence.steps[i] == Step::NewMenu) {
                    opened += '-';
                    menu->Button5->click();
                    InNewMenu(modal, [&, i](TForm07* next) { from(next, i + 1); });
                    return;
                }
                dialogs.Clear();
                const qsizetype seen = modal.Seen().size();
                RunStep(modal, menu, sequence.steps[i], sequence.opened[i] == 'o');
                const bool refused = dialogs.Messages() == QStringList({kRefusal});
                const bool open = modal.Seen().size() > seen;
                EXPECT_NE(refused, open) << "step " << i;
                opened += open ? 'o' : 'r';
                // The step's window is gone and the menu is as it was.
                EXPECT_FALSE(Form07->ModalRunEnding());
            }
        };
        InNewMenu(modal, [&](TForm07* menu) { from(menu, 0); });
        EXPECT_EQ(opened.toStdString(), sequence.opened.toStdString());
        EXPECT_TRUE(modal.Done());
    }
}

} // namespace
