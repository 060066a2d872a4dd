#include "forms/competitor.h"

#include "platform/clock.h"

namespace dorvik {

TFormInf* FormInf = nullptr;

TFormInf::TFormInf() : PlaceholderForm(QStringLiteral("ИНФОРМАЦИЯ  О КОНКУРЕНТЕ")) {
    // FormCreate: holds the start-up, so the splash stays up for these 3 s.
    platform::Wait(3000);
}

} // namespace dorvik
