#include "forms/graph_table.h"

#include "forms/graph_window.h"

#include <QPushButton>

namespace tivax {

TForm8* Form8 = nullptr;

TForm8::TForm8() : platform::Form(QStringLiteral("Результаты расчетов для графиков"), platform::StayOnTop | platform::NoCloseBox) {
    SetClientSize(400, 200);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setGeometry(150, 160, 100, 25);
    platform::OnClick(close, [this] { Close(); });
}

void TForm8::FormShow() {
    DisableOwner(Form7);
}

void TForm8::FormClose() {
    EnableOwner(Form7);
}

} // namespace tivax
