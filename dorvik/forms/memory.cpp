#include "forms/memory.h"

namespace dorvik {

TForm08* Form08 = nullptr;

TForm08::TForm08() : PlaceholderForm(QStringLiteral("РАСЧЕТ  ХАРАКТЕРИСТИК  ПАМЯТИ")) {}

} // namespace dorvik
