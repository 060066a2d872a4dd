#pragma once
// The holder of the graph-page report; never shown window.
#include "platform/form.h"

namespace tivax {

class TForm22 : public platform::Form {
    Q_OBJECT
public:
    TForm22();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm22* Form22;

} // namespace tivax
