#pragma once
// Enter on the programs' windows, which are no dialogs, as in a dialog: Return
// or Enter presses the focused push button; with a default button, an Enter
// that no child takes reaches the window and clicks that button. A field that
// takes the key (or drops it) keeps it. Escape is left alone.
//
// The button drawn as the default is always the one Enter would press: the
// focused push button while one has the focus, else the window's default button
// (none when the window has none), as a dialog's auto-default buttons are drawn.
class QPushButton;
class QWidget;

namespace platform {

// Every window of the programs does this from its creation.
void PressFocusedOnEnter(QWidget* window);
// Also clicks the button when no push button has the focus.
void PressOnEnter(QWidget* window, QPushButton* button);

} // namespace platform
