#include "forms/computer.h"

namespace dorvik {

TForm10* Form10 = nullptr;

TForm10::TForm10() : PlaceholderForm(QStringLiteral("РАСЧЕТ  ХАРАКТЕРИСТИК  КОМПЬЮТЕРА")) {}

} // namespace dorvik
