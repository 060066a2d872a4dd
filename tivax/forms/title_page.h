#pragma once
// The holder of the title-page report; never shown window.
#include "platform/form.h"

namespace tivax {

class TForm21 : public platform::Form {
    Q_OBJECT
public:
    TForm21();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm21* Form21;

} // namespace tivax
