#include "forms/processor.h"

namespace dorvik {

TForm04* Form04 = nullptr;

TForm04::TForm04() : PlaceholderForm(QStringLiteral("ТЕХНОЛОГИЧЕСКИЕ  ХАРАКТЕРИСТИКИ  БИС")) {}

} // namespace dorvik
