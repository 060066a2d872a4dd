#include "forms/decision_blank.h"

namespace dorvik {

TForm211* Form211 = nullptr;

TForm211::TForm211() : PlaceholderForm(QStringLiteral("Бланк  маркетинговых  решений")) {}

} // namespace dorvik
