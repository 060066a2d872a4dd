#include "forms/report_list.h"

#include "forms/main_window.h"

#include <QPushButton>

namespace tivax {

TForm20* Form20 = nullptr;

TForm20::TForm20() : platform::Form(QStringLiteral("Печать отчетов"), platform::StayOnTop | platform::NoCloseBox) {
    SetClientSize(400, 200);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setGeometry(150, 160, 100, 25);
    platform::OnClick(close, [this] { Close(); });
}

void TForm20::FormShow() {
    DisableOwner(Form1);
}

void TForm20::FormClose() {
    EnableOwner(Form1);
}

} // namespace tivax
