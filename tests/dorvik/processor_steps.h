#pragma once
// Steps through the processor lab's windows for the window tests: each queues
// the modal steps of the windows it opens, then acts.
#include "app_fixture.h"
#include "dorvik/forms/processor.h"
#include "dorvik/forms/processor_chip.h"
#include "dorvik/forms/processor_results.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>

#include <functional>

namespace processor_steps {

// The close box of a window.
inline void CloseBox(QWidget* window) {
    QCloseEvent close;
    QApplication::sendEvent(window, &close);
}

// How the processor results window is left.
enum class Leave { NewCalculation, CloseBox, Menu };

inline void LeaveResults(dorvik::TForm06* results, Leave way) {
    switch (way) {
    case Leave::NewCalculation: results->Button2->click(); break;
    case Leave::CloseBox: CloseBox(results); break;
    case Leave::Menu: results->Button1->click(); break;
    }
}

// Calculates in the processor window and goes through both result windows,
// leaving the second the given way.
inline void CalculateToResults(testing_support::ModalScript& modal, dorvik::TForm04* lab, Leave way) {
    modal.Then([](platform::Form* chip) { static_cast<dorvik::TForm05*>(chip)->Button1->click(); })
        .Then([way](platform::Form* results) { LeaveResults(static_cast<dorvik::TForm06*>(results), way); });
    lab->Button2->click();
}

// Leaves the processor window by its return button unless it is closing already.
inline void Return(dorvik::TForm04* lab) {
    if (!lab->ModalRunEnding()) lab->Button1->click();
}

// Sets the four fields of the processor window; the text of ComboBox1 stays.
inline void Inputs(dorvik::TForm04* lab, const QString& d, const QString& l, const QString& s, const QString& n) {
    lab->Edit1->setText(d);
    lab->Edit2->setText(l);
    lab->Edit3->setText(s);
    lab->Edit4->setText(n);
}

} // namespace processor_steps
