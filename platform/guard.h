#pragma once
// Every handler runs inside this guard: an exception ends the handler, its
// message goes to the application's error box, and the program goes on.
#include "platform/dialogs.h"
#include "platform/errors.h"

#include <exception>
#include <utility>

namespace platform {

// Returns false when the action ended with an error (already reported).
template <class Action>
bool Guarded(Action&& action) {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (const RuntimeError& e) {
        ShowError(e.Message());
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    }
    return false;
}

} // namespace platform
