#pragma once
// The memory results window.
#include "platform/form.h"

namespace tivax {

class TForm12 : public platform::Form {
    Q_OBJECT
public:
    TForm12();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm12* Form12;

} // namespace tivax
