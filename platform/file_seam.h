#pragma once
// The seam under every file read and write: opening, reading, writing and the
// final rename of a save. The real seam passes on to the files; tests install
// one that fails at a chosen call.
#include <QFile>
#include <QSaveFile>
#include <QString>

namespace platform {

class FileSeam {
public:
    virtual ~FileSeam() = default;
    // Opens for reading only.
    virtual bool OpenRead(QFile& file) { return file.open(QIODevice::ReadOnly); }
    virtual qint64 Read(QIODevice& device, char* data, qint64 size) { return device.read(data, size); }
    // Opens a save: the data goes to a file beside the target.
    virtual bool OpenWrite(QSaveFile& file) { return file.open(QIODevice::WriteOnly); }
    virtual qint64 Write(QIODevice& device, const char* data, qint64 size) { return device.write(data, size); }
    // Renames the written file over the target.
    virtual bool Commit(QSaveFile& file) { return file.commit(); }
};

FileSeam& Files();
// Installs a seam (nullptr restores the real one). The caller keeps ownership.
void SetFiles(FileSeam* seam);

} // namespace platform
