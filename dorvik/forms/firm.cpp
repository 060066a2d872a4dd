#include "forms/firm.h"

namespace dorvik {

TForm12* Form12 = nullptr;

TForm12::TForm12() : PlaceholderForm(QStringLiteral("МОДЕЛИРОВАНИЕ  ДЕЯТЕЛЬНОСТИ  ФИРМЫ")) {}

} // namespace dorvik
