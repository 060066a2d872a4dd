#include "forms/statistics.h"

namespace dorvik {

TFormGR* FormGR = nullptr;

TFormGR::TFormGR() : PlaceholderForm(QStringLiteral("CТАТИСТИКА")) {}

} // namespace dorvik
