/*
 * Passes each file operation on to the base FileSeam unless Fails picks this call of that
 * operation; then it returns the failure value instead.
 */
#include "support/failing_files.h"

namespace testing_support {

bool FailingFiles::Fails(FileOp op) {
    // Counts start at 1, so FailAt(op, 2) fails the second call; a target of 0 never matches.
    const int call = ++calls_[Index(op)];
    return failAt_[Index(op)] == call;
}

bool FailingFiles::OpenRead(QFile& file) {
    if (Fails(FileOp::OpenRead)) return false;
    return FileSeam::OpenRead(file);
}

qint64 FailingFiles::Read(QIODevice& device, char* data, qint64 size) {
    if (Fails(FileOp::Read)) return -1;
    return FileSeam::Read(device, data, size);
}

bool FailingFiles::OpenWrite(QSaveFile& file) {
    if (Fails(FileOp::OpenWrite)) return false;
    return FileSeam::OpenWrite(file);
}

qint64 FailingFiles::Write(QIODevice& device, const char* data, qint64 size) {
    if (Fails(FileOp::Write)) return -1;
    return FileSeam::Write(device, data, size);
}

bool FailingFiles::Commit(QSaveFile& file) {
    if (Fails(FileOp::Commit)) {
        // Cancelling discards the written data, so the target file stays as it was.
        file.cancelWriting();
        return false;
    }
    return FileSeam::Commit(file);
}

} // namespace testing_support
