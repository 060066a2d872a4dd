// Feeds arbitrary bytes to the work file reader. Besides not crashing, a work it
// accepts must survive a save and a reopen unchanged.
#include "tivax/model/work_file_format.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const tivax::DecodedWork first = tivax::DecodeWork(bytes);
    if (!first.work) return 0;
    // Text bytes without a character (0x98) come back as "?", so compare from
    // the first save on; bytes, not values, so that NaN compares equal.
    const QByteArray saved = tivax::EncodeWork(*first.work);
    if (saved.size() != tivax::kWorkFileSize) std::abort();
    const tivax::DecodedWork again = tivax::DecodeWork(saved);
    if (!again.work || tivax::EncodeWork(*again.work) != saved) std::abort();
    return 0;
}
