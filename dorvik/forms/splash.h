#pragma once
// The splash shown while the long-lived windows are created.
#include "platform/form.h"

class QFrame;
class QLabel;

namespace dorvik {

class TFormZAS : public platform::Form {
    Q_OBJECT
public:
    TFormZAS();

    // Shows the splash and paints it at once: no message loop runs yet.
    void ShowNow();

    QFrame *Bevel1 = nullptr, *Bevel2 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel *Title = nullptr, *Course = nullptr;
};

} // namespace dorvik
