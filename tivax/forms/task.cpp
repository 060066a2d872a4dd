#include "forms/task.h"

#include "forms/main_window.h"

#include <QPushButton>

namespace tivax {

TForm10* Form10 = nullptr;

TForm10::TForm10() : platform::Form(QStringLiteral("Оценка характеристик задачи"), platform::StayOnTop | platform::NoCloseBox) {
    SetClientSize(400, 200);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setGeometry(150, 160, 100, 25);
    platform::OnClick(close, [this] { Close(); });
}

void TForm10::FormShow() {
    DisableOwner(Form1);
}

void TForm10::FormClose() {
    EnableOwner(Form1);
}

} // namespace tivax
