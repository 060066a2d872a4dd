/*
 * Maps a window's font family onto a substitute face, matching it case-insensitively after
 * trimming, and builds fonts from the result; MakeFont always passes the family through the map.
 */
#include "platform/fonts.h"

namespace platform {

// A name that matches nothing is returned exactly as given, untrimmed and with its case kept.
QString MapFontFamily(const QString& family) {
    const QString f = family.trimmed().toLower();
    if (f == QLatin1String("arial")) return QStringLiteral("Liberation Sans");
    if (f == QLatin1String("arial narrow")) return QStringLiteral("Liberation Sans Narrow");
    if (f == QLatin1String("courier new") || f == QLatin1String("courier")) return QStringLiteral("Liberation Mono");
    if (f == QLatin1String("ms sans serif") || f == QLatin1String("tahoma")) return QStringLiteral("DejaVu Sans");
    if (f == QLatin1String("fixedsys")) return QStringLiteral("DejaVu Sans Mono");
    if (f == QLatin1String("times new roman")) return QStringLiteral("Liberation Serif");
    return family;
}

QFont MakeFont(const QString& family, int pointSize, bool bold, bool italic) {
    QFont font(MapFontFamily(family), pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    // Antialiasing is only asked for as a preference, not forced.
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace platform
