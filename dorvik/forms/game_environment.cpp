#include "forms/game_environment.h"

namespace dorvik {

TForm20* Form20 = nullptr;

TForm20::TForm20() : PlaceholderForm(QStringLiteral("ХАРАКТЕРИСТИКИ  ЭКОНОМИЧЕСКОЙ  СРЕДЫ")) {}

} // namespace dorvik
