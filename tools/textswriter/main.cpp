// textswriter SOURCE_DIR OUTPUT
//
// Writes the texts file of tivax. SOURCE_DIR holds one UTF-8 file per text,
// named by its two-digit index and a free description: "07-calculate.txt".
// Every index 00 to 66 must be there exactly once, and no text may be empty.
// Line breaks become CR LF, trailing blanks and blank lines are dropped, and
// every character must have a Windows-1251 form.
#include "../source_texts.h"
#include "tivax/model/texts_file.h"
#include "platform/text_codec.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

#include <array>
#include <cstdio>

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "textswriter: %s\n", qPrintable(message));
    return 1;
}

// The text as the program shows it: CR LF line breaks, no trailing blank lines.
QString Normalise(QStringList lines) {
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
    QString error;
    const auto sourceTexts = ReadSourceTexts(sources, QRegularExpression(QStringLiteral("^(\\d\\d)-.*\\.txt$")),
                                             QStringLiteral("name does not start with NN-"), &error);
    if (!sourceTexts) return Fail(error);
    for (const SourceText& source : *sourceTexts) {
        const QString& name = source.name;
        const int index = source.number;
        if (index >= tivax::kTextCount) return Fail(QStringLiteral("%1: no text has this index").arg(name));
        if (!names[index].isEmpty())
            return Fail(QStringLiteral("%1 and %2 have the same index").arg(names[index], name));
        names[index] = name;

        const QString text = Normalise(source.lines);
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
