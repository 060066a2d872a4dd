/*
 * Files() hands out the installed seam, or the built-in real one while none is installed.
 */
#include "platform/file_seam.h"

namespace platform {

namespace {
FileSeam g_real;
FileSeam* g_seam = nullptr;
} // namespace

FileSeam& Files() { return g_seam ? *g_seam : g_real; }
void SetFiles(FileSeam* seam) { g_seam = seam; }

} // namespace platform
