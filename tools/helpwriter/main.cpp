// helpwriter SOURCE_DIR OUTPUT
//
// Writes a help file. SOURCE_DIR holds one UTF-8 file per topic, named by its context
// number and a free description: "10-lab1.txt". The first line is the topic's title,
// the rest its text (see platform/help.h for the layout the viewer gives it). Line ends
// become LF, trailing blanks and the blank lines around the text are dropped.
#include "../source_texts.h"
#include "platform/help.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

#include <cstdio>
#include <vector>

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "helpwriter: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail(QStringLiteral("usage: helpwriter SOURCE_DIR OUTPUT"));
    const QDir sources(QString::fromLocal8Bit(argv[1]));
    const QString output = QString::fromLocal8Bit(argv[2]);

    QString error;
    const auto sourceTexts = ReadSourceTexts(sources, QRegularExpression(QStringLiteral("^(\\d{1,9})-.*\\.txt$")),
                                             QStringLiteral("name does not start with the context and '-'"), &error);
    if (!sourceTexts) return Fail(error);
    if (sourceTexts->empty()) return Fail(QStringLiteral("%1: no topics").arg(sources.path()));
    std::vector<platform::HelpTopic> topics;
    for (const SourceText& source : *sourceTexts) {
        QStringList lines = source.lines;
        const QString title = lines.takeFirst().trimmed();
        while (!lines.isEmpty() && lines.first().isEmpty()) lines.removeFirst();
        while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        if (lines.isEmpty()) return Fail(QStringLiteral("%1: the topic has no text").arg(source.name));
        topics.push_back({source.number, title, lines.join(QLatin1Char('\n'))});
    }

    const auto bytes = platform::EncodeHelpFile(topics, &error);
    if (!bytes) return Fail(error);
    // What the program will read must be what was written.
    const auto book = platform::ParseHelpFile(*bytes);
    if (!book || book->topics.size() != topics.size()) return Fail(QStringLiteral("the written file does not read back"));
    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly) || out.write(*bytes) != bytes->size() || !out.commit())
        return Fail(QStringLiteral("%1: cannot be written").arg(output));
    return 0;
}
