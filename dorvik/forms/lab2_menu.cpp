#include "forms/lab2_menu.h"

namespace dorvik {

TForm07* Form07 = nullptr;

TForm07::TForm07() : PlaceholderForm(QStringLiteral("ВЫБЕРИТЕ   РЕЖИМ   РАБОТЫ")) {}

} // namespace dorvik
