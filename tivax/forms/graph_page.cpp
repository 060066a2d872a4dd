#include "forms/graph_page.h"
#include <QPushButton>

namespace tivax {

TForm22* Form22 = nullptr;

TForm22::TForm22() : platform::Form(QStringLiteral(""), platform::StayOnTop | platform::NoCloseBox) {
    SetClientSize(400, 200);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setGeometry(150, 160, 100, 25);
    platform::OnClick(close, [this] { Close(); });
}

void TForm22::FormShow() {
}

void TForm22::FormClose() {
}

} // namespace tivax
