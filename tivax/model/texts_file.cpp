#include "model/texts_file.h"

namespace tivax {

void LoadTexts() {}

} // namespace tivax
