#pragma once
// The symmetric scrambler of the texts file: applying it twice gives the input back.
#include <QByteArray>

namespace tivax {

// Works on the Windows-1251 bytes of a text; the result has the same length.
QByteArray ScrambleText(const QByteArray& text);

} // namespace tivax
