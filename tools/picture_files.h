#pragma once
// Writes an artwork tool's pictures as PNG files into the folder named on its
// command line; shared by the tools that draw the programs' pictures.
#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>
#include <initializer_list>
#include <utility>

inline int WritePictures(int argc, char** argv,
                         std::initializer_list<std::pair<const char*, QImage>> pictures) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists()) {
        std::fprintf(stderr, "no such folder: %s\n", argv[1]);
        return 2;
    }
    int failed = 0;
    for (const auto& [name, image] : pictures) {
        const QString path = out.filePath(QString::fromLatin1(name));
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
