#include "forms/quarterly_report.h"

namespace dorvik {

TForm21* Form21 = nullptr;

TForm21::TForm21() : PlaceholderForm(QStringLiteral("Отчет фирмы")) {}

} // namespace dorvik
