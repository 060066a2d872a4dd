#pragma once
// Enter presses a window's default button, as it does in a dialog, for the
// windows of the programs that are no dialogs: a Return or Enter that no child
// takes reaches the window and clicks the button; a focused push button is
// pressed instead, as a dialog does with it. Escape is left alone.
class QPushButton;
class QWidget;

namespace platform {

void PressOnEnter(QWidget* window, QPushButton* button);

} // namespace platform
