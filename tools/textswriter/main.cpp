// textswriter SOURCE_DIR OUTPUT
//
// Writes the texts file of tivax. SOURCE_DIR holds one UTF-8 file per text,
// named by its two-digit index and a free description: "07-calculate.txt".
// Every index 00 to 66 must be there exactly once, and no text may be empty.
// Line breaks become CR LF, trailing blank lines are dropped, and every
// character must have a Windows-1251 form.
#include "model/texts_file.h"
#include "platform/text_codec.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>

#include <array>
#include <cstdio>

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "textswriter: %s\n", qPrintable(message));
    return 1;
}

// The text as the program shows it: CR LF line breaks, no trailing blank lines.
QString Normalise(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        while (line.endsWith(QLatin1Char(' '))) line.chop(1);
    }
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail(QStringLiteral("usage: textswriter SOURCE_DIR OUTPUT"));
    const QDir sources(QString::fromLocal8Bit(argv[1]));
    const QString output = QString::fromLocal8Bit(argv[2]);

    std::array<QByteArray, tivax::kTextCount> texts;
    std::array<QString, tivax::kTextCount> names;
    const QRegularExpression pattern(QStringLiteral("^(\\d\\d)-.*\\.txt$"));
    for (const QString& name : sources.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        const auto match = pattern.match(name);
        if (!match.hasMatch()) return Fail(QStringLiteral("%1: name does not start with NN-").arg(name));
        const int index = match.captured(1).toInt();
        if (index >= tivax::kTextCount) return Fail(QStringLiteral("%1: no text has this index").arg(name));
        if (!names[index].isEmpty())
            return Fail(QStringLiteral("%1 and %2 have the same index").arg(names[index], name));
        names[index] = name;

        QFile file(sources.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) return Fail(QStringLiteral("%1: cannot be read").arg(name));
        const QByteArray raw = file.readAll();
        QString text = QString::fromUtf8(raw);
        if (text.toUtf8() != raw) return Fail(QStringLiteral("%1: not valid UTF-8").arg(name));
        text = Normalise(text);
        if (text.trimmed().isEmpty()) return Fail(QStringLiteral("%1: the text is empty").arg(name));
        const QByteArray encoded = platform::ToCp1251(text);
        if (platform::FromCp1251(encoded) != text)
            return Fail(QStringLiteral("%1: a character has no Windows-1251 form").arg(name));
        texts[index] = encoded;
    }
    for (int i = 0; i < tivax::kTextCount; ++i)
        if (names[i].isEmpty()) return Fail(QStringLiteral("no source for text %1").arg(i, 2, 10, QLatin1Char('0')));

    QSaveFile out(output);
    const QByteArray bytes = tivax::EncodeTextsFile(texts);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return Fail(QStringLiteral("%1: cannot be written").arg(output));
    return 0;
}
