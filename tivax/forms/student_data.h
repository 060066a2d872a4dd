#pragma once
// The student data window.
#include "platform/form.h"

namespace tivax {

class TForm9 : public platform::Form {
    Q_OBJECT
public:
    TForm9();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm9* Form9;

} // namespace tivax
