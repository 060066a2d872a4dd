#pragma once
// The firm, chosen set window.
#include "platform/form.h"

namespace tivax {

class TForm18 : public platform::Form {
    Q_OBJECT
public:
    TForm18();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm18* Form18;

} // namespace tivax
