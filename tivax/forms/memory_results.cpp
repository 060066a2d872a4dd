#include "forms/memory_results.h"

#include "forms/memory_input.h"

#include <QPushButton>

namespace tivax {

TForm12* Form12 = nullptr;

TForm12::TForm12() : platform::Form(QStringLiteral("Расчет характеристик памяти"), platform::StayOnTop | platform::NoCloseBox) {
    SetClientSize(400, 200);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setGeometry(150, 160, 100, 25);
    platform::OnClick(close, [this] { Close(); });
}

void TForm12::FormShow() {
    DisableOwner(Form11);
}

void TForm12::FormClose() {
    EnableOwner(Form11);
}

} // namespace tivax
