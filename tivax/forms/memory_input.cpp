#include "forms/memory_input.h"

#include "forms/main_window.h"

#include <QPushButton>

namespace tivax {

TForm11* Form11 = nullptr;

TForm11::TForm11() : platform::Form(QStringLiteral("Расчет характеристик памяти"), platform::StayOnTop | platform::NoCloseBox) {
    SetClientSize(400, 200);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setGeometry(150, 160, 100, 25);
    platform::OnClick(close, [this] { Close(); });
}

void TForm11::FormShow() {
    DisableOwner(Form1);
}

void TForm11::FormClose() {
    EnableOwner(Form1);
}

} // namespace tivax
