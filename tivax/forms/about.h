#pragma once
// The about box window.
#include "platform/form.h"

namespace tivax {

class TForm4 : public platform::Form {
    Q_OBJECT
public:
    TForm4();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm4* Form4;

} // namespace tivax
