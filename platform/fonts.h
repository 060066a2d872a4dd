#pragma once
// The fonts of the original windows, mapped once onto the faces a Debian desktop has:
// Arial -> Liberation Sans, Courier New -> Liberation Mono (both metric-compatible),
// MS Sans Serif -> DejaVu Sans, Fixedsys -> DejaVu Sans Mono, Times New Roman -> Liberation Serif.
#include <QFont>
#include <QString>

namespace platform {

QString MapFontFamily(const QString& family);
QFont MakeFont(const QString& family, int pointSize, bool bold = false, bool italic = false);

} // namespace platform
