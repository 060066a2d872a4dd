#pragma once
// The processor input window.
#include "platform/form.h"

namespace tivax {

class TForm5 : public platform::Form {
    Q_OBJECT
public:
    TForm5();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm5* Form5;

} // namespace tivax
