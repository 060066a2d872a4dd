/*
 * Builds a horizontal layout from the given buttons, giving each a minimum size from its caption,
 * and adds stretches so the row fills, spreads or centres as ButtonRowLook asks.
 */
#include "platform/button_row.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

namespace platform {

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons, const ButtonRowLook& look) {
    auto* row = new QHBoxLayout();
    if (look.spacing >= 0) row->setSpacing(look.spacing);
    if (look.placement == ButtonRowLook::Centre) row->addStretch();
    bool first = true;
    for (QPushButton* button : buttons) {
        if (look.leastHeight > 0) button->setMinimumHeight(look.leastHeight);
        // A caption 60 pixels wide with the default captionRoom of 40 asks for 100, unless
        // leastWidth is larger.
        button->setMinimumWidth(
            std::max(look.leastWidth, button->fontMetrics().horizontalAdvance(button->text()) + look.captionRoom));
        if (!first && look.placement == ButtonRowLook::Spread) row->addStretch();
        row->addWidget(button);
        first = false;
    }
    if (look.placement == ButtonRowLook::Centre) row->addStretch();
    return row;
}

} // namespace platform
