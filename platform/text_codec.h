#pragma once
// Text is QString inside the programs and single-byte Windows-1251 in every file.
#include <QByteArray>
#include <QString>

namespace platform {

// A character with no Windows-1251 form becomes "?".
QByteArray ToCp1251(const QString& text);
QString FromCp1251(const QByteArray& bytes);

} // namespace platform
