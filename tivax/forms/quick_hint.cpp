#include "forms/quick_hint.h"
#include <QPushButton>

namespace tivax {

TForm15* Form15 = nullptr;

void ShowQuickHint(int) {}

TForm15::TForm15() : platform::Form(QStringLiteral("Подсказка"), platform::StayOnTop | platform::NoCloseBox) {
    SetClientSize(400, 200);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setGeometry(150, 160, 100, 25);
    platform::OnClick(close, [this] { Close(); });
}

void TForm15::FormShow() {
}

void TForm15::FormClose() {
}

} // namespace tivax
