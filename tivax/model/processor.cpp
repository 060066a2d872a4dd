#include "model/processor.h"

namespace tivax {

void CalcProcessor() {}

} // namespace tivax
