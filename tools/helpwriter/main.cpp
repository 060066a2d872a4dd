// helpwriter SOURCE_DIR OUTPUT
//
// Writes a help file. SOURCE_DIR holds one UTF-8 file per topic, named by its context
// number and a free description: "10-lab1.txt". The first line is the topic's title,
// the rest its text (see platform/help.h for the layout the viewer gives it). Line ends
// become LF, trailing blanks and the blank lines around the text are dropped.
#include "platform/help.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

#include <cstdio>
#include <vector>

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "helpwriter: %s\n", qPrintable(message));
    return 1;
}

QStringList Lines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        while (line.endsWith(QLatin1Char(' ')) || line.endsWith(QLatin1Char('\t'))) line.chop(1);
    return lines;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail(QStringLiteral("usage: helpwriter SOURCE_DIR OUTPUT"));
    const QDir sources(QString::fromLocal8Bit(argv[1]));
    const QString output = QString::fromLocal8Bit(argv[2]);

    std::vector<platform::HelpTopic> topics;
    const QRegularExpression pattern(QStringLiteral("^(\\d{1,9})-.*\\.txt$"));
    const QStringList names = sources.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    if (names.isEmpty()) return Fail(QStringLiteral("%1: no topics").arg(sources.path()));
    for (const QString& name : names) {
        const auto match = pattern.match(name);
        if (!match.hasMatch()) return Fail(QStringLiteral("%1: name does not start with the context and '-'").arg(name));
        QFile file(sources.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) return Fail(QStringLiteral("%1: cannot be read").arg(name));
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder(file.readAll());
        if (decoder.hasError()) return Fail(QStringLiteral("%1: not valid UTF-8").arg(name));
        QStringList lines = Lines(text);
        const QString title = lines.takeFirst().trimmed();
        while (!lines.isEmpty() && lines.first().isEmpty()) lines.removeFirst();
        while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        if (lines.isEmpty()) return Fail(QStringLiteral("%1: the topic has no text").arg(name));
        topics.push_back({match.captured(1).toInt(), title, lines.join(QLatin1Char('\n'))});
    }

    QString error;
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
