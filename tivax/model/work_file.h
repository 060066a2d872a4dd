#pragma once
// The work file: a headerless fixed-layout image of the whole work state.
#include <QString>

namespace tivax {

// Saves the work to name, or through the save dialog when name is empty.
// Returns whether the save completed.
bool SaveWork(const QString& name);
// Opens a work file, or through the open dialog when name is empty.
// Returns whether a work was loaded.
bool OpenWork(const QString& name);

} // namespace tivax
