#pragma once
// The work file: a headerless fixed-layout image of the whole work state
// (layout in work_file_format.h).
#include "tivax/model/work_file_format.h"

#include <QString>

namespace tivax {

// Saves the work to name, or through the save dialog when name is empty.
// The file is replaced only once every block is written, so a failed save
// leaves the previous file as it was. Returns whether the save completed;
// WorkFileName takes the name only then.
bool SaveWork(const QString& name);
// Opens a work file, or through the open dialog when name is empty. The whole
// file is read and checked before anything changes. Returns whether a work was
// loaded; WorkFileName takes the name only then.
bool OpenWork(const QString& name);

// The stored part of the work state, from and into the globals and the
// student labels.
WorkData CaptureWork();
void ApplyWork(const WorkData& work);

} // namespace tivax
