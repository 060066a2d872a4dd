#include "forms/firm_input.h"

#include "forms/main_window.h"

#include <QPushButton>

namespace tivax {

TForm16* Form16 = nullptr;

TForm16::TForm16() : platform::Form(QStringLiteral("Моделирование деятельности компьютерной фирмы"), platform::StayOnTop | platform::NoCloseBox) {
    SetClientSize(400, 200);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setGeometry(150, 160, 100, 25);
    platform::OnClick(close, [this] { Close(); });
}

void TForm16::FormShow() {
    DisableOwner(Form1);
}

void TForm16::FormClose() {
    EnableOwner(Form1);
}

} // namespace tivax
