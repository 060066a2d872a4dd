#include "forms/processor_results.h"

#include "forms/processor_input.h"

#include <QPushButton>

namespace tivax {

TForm6* Form6 = nullptr;

TForm6::TForm6() : platform::Form(QStringLiteral("Расчет характеристик процессора"), platform::StayOnTop | platform::NoCloseBox) {
    SetClientSize(400, 200);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setGeometry(150, 160, 100, 25);
    platform::OnClick(close, [this] { Close(); });
}

void TForm6::FormShow() {
    DisableOwner(Form5);
}

void TForm6::FormClose() {
    EnableOwner(Form5);
}

} // namespace tivax
