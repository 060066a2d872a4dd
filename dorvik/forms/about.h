#pragma once
// The about box: the course, the authors and the version, over a gradient.
#include "platform/form.h"

class QFrame;
class QLabel;
class QPushButton;

namespace platform {
class GradientBackground;
}

namespace dorvik {

class TForm011 : public platform::Form {
    Q_OBJECT
public:
    TForm011();

    void Button1Click();

    platform::GradientBackground* Image2 = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLabel* Image1 = nullptr;
    QFrame *Line1 = nullptr, *Line2 = nullptr;
    QPushButton* Button1 = nullptr;
};

extern TForm011* Form011;

} // namespace dorvik
