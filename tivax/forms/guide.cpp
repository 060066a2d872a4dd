#include "forms/guide.h"

#include "forms/main_window.h"

#include <QPushButton>

namespace tivax {

TForm2* Form2 = nullptr;

void SetGuideStep(int, int) {}

TForm2::TForm2() : platform::Form(QStringLiteral("Путеводитель"), platform::StayOnTop | platform::NoCloseBox) {
    SetClientSize(400, 200);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setGeometry(150, 160, 100, 25);
    platform::OnClick(close, [this] { Close(); });
}

void TForm2::FormShow() {
    DisableOwner(Form1);
}

void TForm2::FormClose() {
    EnableOwner(Form1);
}

} // namespace tivax
