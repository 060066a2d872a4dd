#include "forms/computer_results.h"

#include "forms/computer_input.h"

#include <QPushButton>

namespace tivax {

TForm14* Form14 = nullptr;

TForm14::TForm14() : platform::Form(QStringLiteral("Расчет характеристик компьютера"), platform::StayOnTop | platform::NoCloseBox) {
    SetClientSize(400, 200);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setGeometry(150, 160, 100, 25);
    platform::OnClick(close, [this] { Close(); });
}

void TForm14::FormShow() {
    DisableOwner(Form13);
}

void TForm14::FormClose() {
    EnableOwner(Form13);
}

} // namespace tivax
