#pragma once
// The LSI results window of the processor lab: what one chip of the newest
// processor window's calculation comes to.
#include "platform/form.h"

#include <array>

class QLabel;
class QPushButton;

namespace platform {
class GradientBackground;
}

namespace dorvik {

class TForm05 : public platform::Form {
    Q_OBJECT
public:
    TForm05();

    void Button1Click();
    void Button2Click();

    // Captions Label1, Label3, ... Label17; values Label2, Label4, ... Label18.
    std::array<QLabel*, 9> Captions{};
    QLabel *Label2 = nullptr, *Label4 = nullptr, *Label6 = nullptr, *Label8 = nullptr, *Label10 = nullptr,
           *Label12 = nullptr, *Label14 = nullptr, *Label16 = nullptr, *Label18 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;
    platform::GradientBackground* Image1 = nullptr;

protected:
    void FormActivate() override;
    void FormClose() override;
};

extern TForm05* Form05;

} // namespace dorvik
