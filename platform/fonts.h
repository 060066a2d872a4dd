#pragma once
// The windows name the font families their layouts were measured in; each is mapped
// here, in one place, onto a face a Debian desktop has, so that a text takes the room
// its window gives it: Arial -> Liberation Sans, Courier New -> Liberation Mono (both
// metric-compatible), MS Sans Serif -> DejaVu Sans, Fixedsys -> DejaVu Sans Mono,
// Times New Roman -> Liberation Serif.
#include <QFont>
#include <QString>

namespace platform {

QString MapFontFamily(const QString& family);
QFont MakeFont(const QString& family, int pointSize, bool bold = false, bool italic = false);

} // namespace platform
