#pragma once
// The graph data table window.
#include "platform/form.h"

namespace tivax {

class TForm8 : public platform::Form {
    Q_OBJECT
public:
    TForm8();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm8* Form8;

} // namespace tivax
