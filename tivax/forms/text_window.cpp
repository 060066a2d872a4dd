#include "forms/text_window.h"
#include <QPushButton>

namespace tivax {

TForm19* Form19 = nullptr;

void ShowHelpText(int) {}

TForm19::TForm19() : platform::Form(QStringLiteral("Методические указания, задание"), platform::StayOnTop | platform::NoCloseBox) {
    SetClientSize(400, 200);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setGeometry(150, 160, 100, 25);
    platform::OnClick(close, [this] { Close(); });
}

void TForm19::FormShow() {
}

void TForm19::FormClose() {
}

} // namespace tivax
