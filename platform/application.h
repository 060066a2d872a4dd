#pragma once
// The application set-up both programs share.
#include <QString>

namespace platform {

// Before the application object exists: the programs place and stack their own
// windows, which a Wayland compositor does not allow; XWayland does.
void ChooseWindowSystem();

// After it: Qt's own dialogs in Russian, no display name (so the captions are
// exactly the windows' own), no quit when the last window hides (the program
// ends when its main window closes), the application font, and the title of
// the plain message boxes.
void SetUpApplication(const QString& title);

} // namespace platform
