/*
 * A stand-alone window for a part of the complex that has no lab yet. Its return button and its
 * close box both lead back to the main menu.
 */
#include "forms/placeholder.h"

#include "forms/main_menu.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dorvik {

PlaceholderForm::PlaceholderForm(const QString& caption)
    : platform::Form(caption, platform::FixedSize | platform::NoMinimize | platform::NoMaximize) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(14);
    auto* note = new QLabel(QStringLiteral("Этот раздел комплекса ещё не готов."), this);
    note->setAlignment(Qt::AlignCenter);
    layout->addWidget(note);
    ReturnButton = new QPushButton(QStringLiteral("Возврат в главное меню"), this);
    layout->addWidget(ReturnButton);
    platform::OnClick(ReturnButton, [this] { Close(); });
    // The layout is activated first, so its size hint counts the label and the button.
    layout->activate();
    // The window is at least 360 px wide, and as tall as the layout needs.
    const QSize size = layout->sizeHint().expandedTo(QSize(360, 0));
    SetClientSize(size.width(), size.height());
    CenterOnScreen();
}

void PlaceholderForm::FormClose() {
    if (Form01) Form01->MakeVisible();
}

} // namespace dorvik
