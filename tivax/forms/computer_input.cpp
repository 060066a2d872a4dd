#include "forms/computer_input.h"

#include "forms/main_window.h"

#include <QPushButton>

namespace tivax {

TForm13* Form13 = nullptr;

TForm13::TForm13() : platform::Form(QStringLiteral("Расчет характеристик компьютера"), platform::StayOnTop | platform::NoCloseBox) {
    SetClientSize(400, 200);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setGeometry(150, 160, 100, 25);
    platform::OnClick(close, [this] { Close(); });
}

void TForm13::FormShow() {
    DisableOwner(Form1);
}

void TForm13::FormClose() {
    EnableOwner(Form1);
}

} // namespace tivax
