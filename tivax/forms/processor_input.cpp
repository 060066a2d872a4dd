#include "forms/processor_input.h"

#include "forms/main_window.h"

#include <QPushButton>

namespace tivax {

TForm5* Form5 = nullptr;

TForm5::TForm5() : platform::Form(QStringLiteral("Расчет характеристик процессора"), platform::StayOnTop | platform::NoCloseBox) {
    SetClientSize(400, 200);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setGeometry(150, 160, 100, 25);
    platform::OnClick(close, [this] { Close(); });
}

void TForm5::FormShow() {
    DisableOwner(Form1);
}

void TForm5::FormClose() {
    EnableOwner(Form1);
}

} // namespace tivax
