#pragma once
// The firm, all component sets window.
#include "platform/form.h"

namespace tivax {

class TForm17 : public platform::Form {
    Q_OBJECT
public:
    TForm17();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm17* Form17;

} // namespace tivax
