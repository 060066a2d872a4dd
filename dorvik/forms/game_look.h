#pragma once
// What the business game's windows share in their look: a picture stretched
// over the whole window under its controls, texts shown exactly as written
// (every blank kept, never read as markup), and framed cells.
#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace dorvik {

// Puts the picture under every control of the window, following its size.
void SetBackdrop(QWidget* window, const QString& picture);

// A label showing its text as plain text; long texts wrap at blanks.
QLabel* GameLabel(const QString& text, QWidget* parent, bool bold = false, bool wrap = false);

// A sunken box frame around a cell or a row.
QFrame* GameFrame(QWidget* parent);

} // namespace dorvik
