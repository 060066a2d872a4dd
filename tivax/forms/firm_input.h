#pragma once
// The firm input window.
#include "platform/form.h"

namespace tivax {

class TForm16 : public platform::Form {
    Q_OBJECT
public:
    TForm16();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm16* Form16;

} // namespace tivax
