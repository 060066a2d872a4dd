#pragma once
// The firm lab's first results: the cost, failure rate and repairs of each
// component of the set, read from the newest firm input window.
#include "platform/form.h"

#include <array>

class QLabel;
class QPushButton;

namespace platform {
class GradientBackground;
}

namespace dorvik {

class TForm13 : public platform::Form {
    Q_OBJECT
public:
    TForm13();

    void Button1Click();
    void Button2Click();

    platform::GradientBackground* Image1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    // Row heads and costs of the first table.
    QLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr,
           *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr;
    // Failure rates.
    QLabel *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr;
    // The repairs: heading, then caption and figure of each component.
    QLabel *Label28 = nullptr, *Label29 = nullptr, *Label30 = nullptr, *Label31 = nullptr, *Label32 = nullptr,
           *Label33 = nullptr, *Label34 = nullptr, *Label35 = nullptr, *Label36 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;

protected:
    void FormShow() override;
};

extern TForm13* Form13;

} // namespace dorvik
