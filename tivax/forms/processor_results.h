#pragma once
// The processor results window.
#include "platform/form.h"

namespace tivax {

class TForm6 : public platform::Form {
    Q_OBJECT
public:
    TForm6();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm6* Form6;

} // namespace tivax
