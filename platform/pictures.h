#pragma once
// Pictures read from the program's files. A window made at start but shown much
// later decodes its picture only when it is first shown, and a picture shown
// once (a splash) is read past Qt's pixmap cache, so that it leaves memory with
// the window that showed it.
#include <QPixmap>
#include <QString>

class QLabel;

namespace platform {

// Decodes the picture without keeping it in Qt's pixmap cache: it lives as long
// as its last copy.
QPixmap LoadOwnPicture(const QString& path);

// Gives the label its picture the first time the label is shown (with its
// window); until then the label holds none. The picture is shared through Qt's
// pixmap cache with other windows that show it.
void SetPictureWhenShown(QLabel* label, const QString& path);

} // namespace platform
