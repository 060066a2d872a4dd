#include "forms/student_data.h"

#include "forms/main_window.h"

#include <QPushButton>

namespace tivax {

TForm9* Form9 = nullptr;

TForm9::TForm9() : platform::Form(QStringLiteral("Новая лабораторная работа"), platform::StayOnTop | platform::NoCloseBox) {
    SetClientSize(400, 200);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setGeometry(150, 160, 100, 25);
    platform::OnClick(close, [this] { Close(); });
}

void TForm9::FormShow() {
    DisableOwner(Form1);
}

void TForm9::FormClose() {
    EnableOwner(Form1);
}

} // namespace tivax
