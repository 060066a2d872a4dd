#pragma once
// The computer results window.
#include "platform/form.h"

namespace tivax {

class TForm14 : public platform::Form {
    Q_OBJECT
public:
    TForm14();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm14* Form14;

} // namespace tivax
