#pragma once
// Creates the program's windows in their fixed order, and destroys them.

#include <functional>

namespace tivax {

// The loading window first (it is the application's main window and holds the
// pictures the others copy), then the main window, the guide, the about box and
// the rest in number order. `loadingCreated`, when given, runs right after the
// loading window is made, before the others.
void CreateAllForms(const std::function<void()>& loadingCreated = {});
void DestroyAllForms();
// Shows the loading window and paints it at once, so that it is on screen while
// the other windows are made; its timers run from the message loop.
void Form3Show();

} // namespace tivax
