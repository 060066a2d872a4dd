#pragma once
// What the content writers (helpwriter, textswriter) share: the reading of their
// source folder, one UTF-8 file per entry, named by the entry's number and a free
// description ("10-lab1.txt").
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <optional>
#include <vector>

struct SourceText {
    QString name;       // the file's name, for messages
    int number = 0;     // the number the name starts with
    QStringList lines;  // LF, CR LF and CR each end a line; blanks at a line's end dropped
};

// Every "*.txt" of the folder, in name order. Each name must match `pattern`, whose
// first group is the number. A name that does not match, a file that cannot be read
// and one that is no valid UTF-8 give no list, and "<name>: <reason>" in *error;
// `nameRule` is the reason for a name that does not match.
inline std::optional<std::vector<SourceText>> ReadSourceTexts(const QDir& folder, const QRegularExpression& pattern,
                                                              const QString& nameRule, QString* error) {
    std::vector<SourceText> texts;
    for (const QString& name : folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        const auto fail = [&](const QString& reason) {
            *error = QStringLiteral("%1: %2").arg(name, reason);
            return std::nullopt;
        };
        const auto match = pattern.match(name);
        if (!match.hasMatch()) return fail(nameRule);
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot be read"));
        QStringDecoder decoder(QStringDecoder::Utf8);
        QString text = decoder(file.readAll());
        if (decoder.hasError()) return fail(QStringLiteral("not valid UTF-8"));
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QStringList lines = text.split(QLatin1Char('\n'));
        for (QString& line : lines)
            while (line.endsWith(QLatin1Char(' ')) || line.endsWith(QLatin1Char('\t'))) line.chop(1);
        texts.push_back({name, match.captured(1).toInt(), lines});
    }
    return texts;
}
