#pragma once
// A row of push buttons under a window's controls: each button at least as wide
// as its caption needs, the row laid out as the window's look asks.
#include <initializer_list>

class QHBoxLayout;
class QPushButton;

namespace platform {

struct ButtonRowLook {
    enum Placement {
        Fill,    // the buttons share the row's width between them
        Spread,  // the first at the left end, the last at the right, room between
        Centre,  // side by side in the middle of the row
    };
    Placement placement = Fill;
    int spacing = -1;      // between the buttons; -1 takes the enclosing layout's
    int leastWidth = 0;    // no button narrower than this
    int captionRoom = 40;  // the frame and air around a caption's text
    int leastHeight = 0;   // no button lower than this; 0 keeps the button's own
};

// Sizes the buttons and lays them out in a new row, which the caller adds to
// the window's layout.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons, const ButtonRowLook& look);

} // namespace platform
