#pragma once
// Creates the program's windows in their fixed order, and destroys them.

namespace tivax {

// The loading window first (it is the application's main window and holds the
// pictures the others copy), then the main window, the guide, the about box and
// the rest in number order.
void CreateAllForms();
void DestroyAllForms();
// Shows the loading window, which starts the hand-over.
void Form3Show();

} // namespace tivax
