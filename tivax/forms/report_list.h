#pragma once
// The report list window.
#include "platform/form.h"

namespace tivax {

class TForm20 : public platform::Form {
    Q_OBJECT
public:
    TForm20();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm20* Form20;

} // namespace tivax
