#pragma once
// The graphs window.
#include "platform/form.h"

namespace tivax {

class TForm7 : public platform::Form {
    Q_OBJECT
public:
    TForm7();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm7* Form7;

} // namespace tivax
