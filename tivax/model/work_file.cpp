#include "model/work_file.h"

namespace tivax {

bool SaveWork(const QString&) { return false; }
bool OpenWork(const QString&) { return false; }

} // namespace tivax
