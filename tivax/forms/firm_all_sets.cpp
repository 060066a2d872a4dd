#include "forms/firm_all_sets.h"

#include "forms/main_window.h"

#include <QPushButton>

namespace tivax {

TForm17* Form17 = nullptr;

TForm17::TForm17() : platform::Form(QStringLiteral("Моделирование деятельности компьютерной фирмы"), platform::StayOnTop | platform::NoCloseBox) {
    SetClientSize(400, 200);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setGeometry(150, 160, 100, 25);
    platform::OnClick(close, [this] { Close(); });
}

void TForm17::FormShow() {
    DisableOwner(Form1);
}

void TForm17::FormClose() {
    EnableOwner(Form1);
}

} // namespace tivax
