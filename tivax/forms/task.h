#pragma once
// The task estimate window.
#include "platform/form.h"

namespace tivax {

class TForm10 : public platform::Form {
    Q_OBJECT
public:
    TForm10();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm10* Form10;

} // namespace tivax
