#pragma once
// The program's list of windows. Opening a window creates a new instance, keeps
// it to the end of the program and points its class's global at it; an earlier
// instance lives on with its fields, so later windows still read its results
// until a newer one replaces it in the global.
#include "platform/form.h"

#include <functional>

namespace dorvik {

// Keeps a window until DestroyAllForms; `forget` clears the global that names it.
void KeepForm(platform::Form* form, std::function<void()> forget);

template <class F>
F* OpenNew(F*& global) {
    F* form = new F();
    global = form;
    KeepForm(form, [&global, form] {
        if (global == form) global = nullptr;
    });
    return form;
}

// Start-up: the splash is shown and painted, the application's title and help
// file are set, the start-up windows are created (the competitor window's
// creation keeps the splash up for its wait), and the splash goes. The message
// loop then shows the main menu.
void StartUp();

// The four windows that live from start-up: the main menu, the decision blank,
// the statistics window and the competitor window, in this order.
void CreateStartupForms();
// Destroys every window kept, newest first, and clears their globals.
void DestroyAllForms();

} // namespace dorvik
