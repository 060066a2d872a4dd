#include "forms/graph_window.h"

#include "forms/processor_input.h"

#include <QPushButton>

namespace tivax {

TForm7* Form7 = nullptr;

TForm7::TForm7() : platform::Form(QStringLiteral("Графики зависимостей"), platform::StayOnTop | platform::NoCloseBox) {
    SetClientSize(400, 200);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setGeometry(150, 160, 100, 25);
    platform::OnClick(close, [this] { Close(); });
}

void TForm7::FormShow() {
    DisableOwner(Form5);
}

void TForm7::FormClose() {
    EnableOwner(Form5);
}

} // namespace tivax
