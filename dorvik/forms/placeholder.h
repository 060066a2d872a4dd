#pragma once
// A window whose lab is not built yet: its caption, a line saying so, and the
// way back to the main menu (its return button or its close box).
#include "platform/form.h"

class QPushButton;

namespace dorvik {

class PlaceholderForm : public platform::Form {
    Q_OBJECT
public:
    explicit PlaceholderForm(const QString& caption);

    QPushButton* ReturnButton = nullptr;

protected:
    void FormClose() override;
};

} // namespace dorvik
