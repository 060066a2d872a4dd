#pragma once
// A file seam for tests that fails one chosen call and otherwise passes on to
// the real files. Installed for its lifetime. Tests run as root, so a file that
// cannot be opened or written is made here rather than with file modes.
#include "platform/file_seam.h"

#include <array>

namespace testing_support {

enum class FileOp { OpenRead, Read, OpenWrite, Write, Commit };

class FailingFiles final : public platform::FileSeam {
public:
    FailingFiles() { platform::SetFiles(this); }
    ~FailingFiles() override { platform::SetFiles(nullptr); }

    // Fails the n-th call of op, counting from 1 (0: never). A failing open
    // opens nothing, a failing read or write returns -1, a failing commit
    // discards the written file and leaves the target as it was.
    void FailAt(FileOp op, int n) { failAt_[Index(op)] = n; }
    // How many calls of op were made so far.
    int Calls(FileOp op) const { return calls_[Index(op)]; }
    void ResetCounts() { calls_ = {}; }

    bool OpenRead(QFile& file) override;
    qint64 Read(QIODevice& device, char* data, qint64 size) override;
    bool OpenWrite(QSaveFile& file) override;
    qint64 Write(QIODevice& device, const char* data, qint64 size) override;
    bool Commit(QSaveFile& file) override;

private:
    static constexpr int Index(FileOp op) { return static_cast<int>(op); }
    // Counts the call and tells whether it is the one to fail.
    bool Fails(FileOp op);

    std::array<int, 5> calls_{};
    std::array<int, 5> failAt_{};
};

} // namespace testing_support
