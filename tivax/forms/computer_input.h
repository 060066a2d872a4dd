#pragma once
// The computer input window.
#include "platform/form.h"

namespace tivax {

class TForm13 : public platform::Form {
    Q_OBJECT
public:
    TForm13();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm13* Form13;

} // namespace tivax
