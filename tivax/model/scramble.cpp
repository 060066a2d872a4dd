#include "tivax/model/scramble.h"

#include "tivax/model/texts_keys.h"

namespace tivax {

QByteArray ScrambleText(const QByteArray& text) {
    QByteArray out(text.size(), '\0');
    const qsizetype k1 = static_cast<qsizetype>(TextKey1.size());
    const qsizetype k2 = static_cast<qsizetype>(TextKey2.size());
    for (qsizetype p = 1; p <= text.size(); ++p) {
        // The second key runs backwards from position 256; keep its index non-negative.
        const qsizetype second = ((256 - p) % k2 + k2) % k2;
        out[p - 1] = static_cast<char>(text[p - 1] ^ TextKey1[p % k1] ^ TextKey2[second]);
    }
    return out;
}

} // namespace tivax
