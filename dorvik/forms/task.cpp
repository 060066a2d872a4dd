#include "forms/task.h"

namespace dorvik {

TForm14* Form14 = nullptr;

TForm14::TForm14() : PlaceholderForm(QStringLiteral("ОЦЕНКА   ПРОГРАММНОГО ОБЕСПЕЧЕНИЯ")) {}

} // namespace dorvik
