#include "forms/competitor.h"

namespace dorvik {

TFormInf* FormInf = nullptr;

TFormInf::TFormInf() : PlaceholderForm(QStringLiteral("ИНФОРМАЦИЯ  О КОНКУРЕНТЕ")) {}

} // namespace dorvik
