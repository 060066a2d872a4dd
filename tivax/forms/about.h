#pragma once
// The about box: the developers' names over the program's picture.
#include "platform/form.h"

class QLabel;
class QPushButton;

namespace tivax {

class TForm4 : public platform::Form {
    Q_OBJECT
public:
    TForm4();

    void Button1Click();

    QLabel* Image1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label5 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QPushButton* Button1 = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

extern TForm4* Form4;

} // namespace tivax
