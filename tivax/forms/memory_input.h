#pragma once
// The memory input window.
#include "platform/form.h"

namespace tivax {

class TForm11 : public platform::Form {
    Q_OBJECT
public:
    TForm11();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm11* Form11;

} // namespace tivax
