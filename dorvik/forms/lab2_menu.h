#pragma once
// The lab-2 step menu (not built yet).
#include "forms/placeholder.h"

namespace dorvik {

class TForm07 : public PlaceholderForm {
    Q_OBJECT
public:
    TForm07();
};

extern TForm07* Form07;

} // namespace dorvik
