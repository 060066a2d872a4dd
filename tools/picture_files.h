#pragma once
// What the tools that draw the programs' pictures share: the top-to-bottom shading
// they fill with, and the writing of the pictures as PNG files into the folder named
// on the command line.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QString>

#include <cstdio>
#include <initializer_list>
#include <utility>

// A fill that runs from `from` at y = top to `to` at y = bottom.
inline QLinearGradient Vertical(double top, double bottom, const QColor& from, const QColor& to) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0.0, from);
    g.setColorAt(1.0, to);
    return g;
}

// Writes each picture under its name; 2 for a wrong command line or a missing
// folder, 1 when a picture could not be written.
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
