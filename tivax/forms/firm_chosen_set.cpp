#include "forms/firm_chosen_set.h"

#include "forms/main_window.h"

#include <QPushButton>

namespace tivax {

TForm18* Form18 = nullptr;

TForm18::TForm18() : platform::Form(QStringLiteral("Моделирование деятельности компьютерной фирмы"), platform::StayOnTop | platform::NoCloseBox) {
    SetClientSize(400, 200);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setGeometry(150, 160, 100, 25);
    platform::OnClick(close, [this] { Close(); });
}

void TForm18::FormShow() {
    DisableOwner(Form1);
}

void TForm18::FormClose() {
    EnableOwner(Form1);
}

} // namespace tivax
