#pragma once
// Parts that several lab windows build alike: the header strip with its title,
// and the flat "?" hint button.
#include <QColor>
#include <QString>

class QLabel;
class QToolButton;
class QWidget;

namespace tivax::parts {

// The strip across the top of a lab window: left end, stretched middle and right
// end with the loading window's pictures, and the title over it.
struct HeaderStrip {
    QLabel* left = nullptr;
    QLabel* middle = nullptr;
    QLabel* right = nullptr;
    QLabel* title = nullptr;
};
constexpr int kHeaderHeight = 57;
// The three pictures alone, for a window that sets its own title over them.
HeaderStrip MakeHeaderPictures(QWidget* parent, int width);
HeaderStrip MakeHeaderStrip(QWidget* parent, int width, const QString& title);

QToolButton* MakeHintButton(QWidget* parent, int x, int y);

// A label over a picture: its own text colour on no background of its own. Set
// through the palette rather than a style sheet, which would bring Qt's style
// sheet machinery, its code and its caches, into the start of the program.
void SetTextColour(QLabel* label, const QColor& colour);

} // namespace tivax::parts
