#include "forms/title_page.h"
#include <QPushButton>

namespace tivax {

TForm21* Form21 = nullptr;

TForm21::TForm21() : platform::Form(QStringLiteral(""), platform::StayOnTop | platform::NoCloseBox) {
    SetClientSize(400, 200);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setGeometry(150, 160, 100, 25);
    platform::OnClick(close, [this] { Close(); });
}

void TForm21::FormShow() {
}

void TForm21::FormClose() {
}

} // namespace tivax
