#include "forms/about.h"

#include "forms/main_window.h"

#include <QPushButton>

namespace tivax {

TForm4* Form4 = nullptr;

TForm4::TForm4() : platform::Form(QStringLiteral("О программе"), platform::StayOnTop | platform::NoCloseBox) {
    SetClientSize(400, 200);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setGeometry(150, 160, 100, 25);
    platform::OnClick(close, [this] { Close(); });
}

void TForm4::FormShow() {
    DisableOwner(Form1);
}

void TForm4::FormClose() {
    EnableOwner(Form1);
}

} // namespace tivax
