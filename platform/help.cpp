/*
 * Reads, writes and shows the numbered help files that help.h describes. EncodeHelpFile checks the
 * same rules that ParseHelpFile enforces (context range, unique contexts, non-empty titles, no
 * control characters, topic count and size), so the reader does not refuse a file the writer
 * produced. ReadHelpFile bounds the read and hands the bytes to ParseHelpFile. HelpContext takes
 * the window's Form file name, or else the application's, finds it with FindHelpFile, reads it
 * afresh on every call, and passes the topic to the single viewer held in g_viewer, which
 * ShownHelpTopic and CloseHelpViewer also use.
 */
#include "platform/help.h"

#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/form.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

namespace platform {

namespace {

const QByteArray kMagic = QByteArrayLiteral("LABHELP 1");
const QByteArray kEnd = QByteArrayLiteral("END");
// ParseHeader takes at most nine digits, so every context it reads is within this bound and fits
// an int; the writer checks the same bound, so no context it writes is refused on reading.
constexpr int kMaxContext = 999999999;  // nine digits
constexpr int kMaxContextDigits = 9;

// A line of the file may hold tabs but no other control character.
bool HasControlCharacter(const QString& line) {
    // Both the writer and the reader call this: a '\n' or '\r' inside a title or a text line would
    // split it into lines that parse differently, so both sides refuse it.
    for (QChar c : line)
        if (c.unicode() < 0x20 && c != QLatin1Char('\t')) return true;
    return false;
}

// "@10 Title": the context and the title, or nothing.
std::optional<HelpTopic> ParseHeader(const QString& line) {
    // Counts the digits after the '@' at index 0; the ASCII test keeps out digits from other
    // scripts. For "@10 Title" the count is 2, the context is 10 and the title is "Title"; "@10"
    // with no blank and "@0 X" (context below 1) give nothing.
    int digits = 0;
    while (1 + digits < line.size() && line[1 + digits].isDigit() && line[1 + digits].unicode() < 0x80) ++digits;
    if (digits == 0 || digits > kMaxContextDigits) return std::nullopt;
    if (1 + digits >= line.size() || line[1 + digits] != QLatin1Char(' ')) return std::nullopt;
    const int context = line.mid(1, digits).toInt();
    // Everything after the one blank is the title, so any further leading spaces stay part of it.
    const QString title = line.mid(2 + digits);
    if (context < 1 || title.trimmed().isEmpty()) return std::nullopt;
    return HelpTopic{context, title, QString()};
}

// The text as HTML: paragraphs, "## " headings and "- " list items.
QString TopicHtml(const HelpTopic& topic) {
    // The title and every line are HTML-escaped, so any markup in the file shows as plain text.
    QString html = QStringLiteral("<h2>%1</h2>").arg(topic.title.toHtmlEscaped());
    QStringList paragraph;
    QStringList items;
    // Each flush emits at most one of the two lists: a plain line after list items joins the last
    // item, and a "- " line first flushes a pending paragraph.
    const auto flush = [&] {
        if (!paragraph.isEmpty()) html += QStringLiteral("<p>%1</p>").arg(paragraph.join(QLatin1Char(' ')));
        if (!items.isEmpty()) html += QStringLiteral("<ul><li>%1</li></ul>").arg(items.join(QStringLiteral("</li><li>")));
        paragraph.clear();
        items.clear();
    };
    for (const QString& raw : topic.text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty()) {
            flush();
        } else if (line.startsWith(QStringLiteral("## "))) {
            flush();
            html += QStringLiteral("<h3>%1</h3>").arg(line.mid(3).toHtmlEscaped());
        } else if (line.startsWith(QStringLiteral("- "))) {
            if (!paragraph.isEmpty()) flush();
            items << line.mid(2).toHtmlEscaped();
        } else if (!items.isEmpty()) {
            // For example, "- one" followed by "two" gives the single item "one two"; only a blank
            // line or a heading ends the list.
            items.last() += QLatin1Char(' ') + line.toHtmlEscaped();  // a list item that goes on
        } else {
            paragraph << line.toHtmlEscaped();
        }
    }
    // Emits whatever paragraph or list is still open at the end of the text.
    flush();
    return html;
}

class HelpViewerWindow final : public QWidget {
public:
    HelpViewerWindow() : QWidget(nullptr, Qt::Window) {
        // While the viewer is open, it does not keep the program from quitting when the program's
        // last other window closes.
        setAttribute(Qt::WA_QuitOnClose, false);
        setFont(MakeFont(QStringLiteral("Arial"), 10));
        browser_ = new QTextBrowser(this);
        // Links in a topic are not followed, so the browser always shows the topic that ShowTopic
        // set.
        browser_->setOpenLinks(false);
        browser_->document()->setDocumentMargin(14);
        auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
        // Closing only hides the window, because WA_DeleteOnClose is not set, so g_viewer keeps it
        // for reuse.
        connect(close, &QPushButton::clicked, this, &QWidget::close);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(browser_);
        layout->addLayout(buttons);
        resize(640, 600);
        // primaryScreen can be null; without a screen, the window is left where Qt puts it.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }

    void ShowTopic(const HelpTopic& topic) {
        topic_ = topic;
        setWindowTitle(QStringLiteral("Справка: %1").arg(topic.title));
        browser_->setHtml(TopicHtml(topic));
        // Raising and activating also bring an already open viewer to the front when another topic
        // is asked for.
        show();
        raise();
        activateWindow();
    }

    const HelpTopic& Topic() const { return topic_; }

private:
    QTextBrowser* browser_ = nullptr;
    HelpTopic topic_;
};

QString g_applicationHelpFile;
// The QPointer turns null once the viewer is deleted, so HelpContext then builds a new one.
QPointer<HelpViewerWindow> g_viewer;

} // namespace

const HelpTopic* HelpBook::Find(int context) const {
    const auto it = topics.find(context);
    return it == topics.end() ? nullptr : &it->second;
}

std::optional<QByteArray> EncodeHelpFile(const std::vector<HelpTopic>& topics, QString* error) {
    const auto fail = [&](const QString& why) -> std::optional<QByteArray> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (static_cast<qsizetype>(topics.size()) > kMaxHelpTopics) return fail(QStringLiteral("too many topics"));
    QByteArray out = kMagic + '\n';
    std::map<int, bool> seen;
    for (const HelpTopic& topic : topics) {
        if (topic.context < 1 || topic.context > kMaxContext)
            return fail(QStringLiteral("context %1 is out of range").arg(topic.context));
        // seen catches a repeated context before anything of that topic is written.
        if (seen[topic.context]) return fail(QStringLiteral("context %1 is given twice").arg(topic.context));
        seen[topic.context] = true;
        if (topic.title.trimmed().isEmpty() || HasControlCharacter(topic.title))
            return fail(QStringLiteral("topic %1: the title is empty or holds a control character").arg(topic.context));
        out += '@' + QByteArray::number(topic.context) + ' ' + topic.title.toUtf8() + '\n';
        // An empty text writes no '|' lines and reads back as empty; a text "\n" writes two "|"
        // lines, which read back as "" + "\n" + "".
        if (topic.text.isEmpty()) continue;
        for (const QString& line : topic.text.split(QLatin1Char('\n'))) {
            if (HasControlCharacter(line))
                return fail(QStringLiteral("topic %1: the text holds a control character").arg(topic.context));
            out += '|' + line.toUtf8() + '\n';
        }
    }
    out += kEnd + '\n';
    // The size is checked on the finished bytes against the same limit the reader applies.
    if (out.size() > kMaxHelpFileBytes) return fail(QStringLiteral("the file would be too large"));
    return out;
}

std::optional<HelpBook> ParseHelpFile(const QByteArray& bytes) {
    if (bytes.size() > kMaxHelpFileBytes) return std::nullopt;
    // A stateless decoder has no carried state, and hasError reports any invalid UTF-8 sequence,
    // which makes the whole file refused.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString content = decoder(bytes);
    if (decoder.hasError()) return std::nullopt;

    QStringList lines = content.split(QLatin1Char('\n'));
    // "LABHELP 1\nEND\n" splits into three lines, and the empty last one is dropped; with
    // "END\n\n", an empty line is left after END, which the check below refuses.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // the final line end
    HelpBook book;
    HelpTopic* current = nullptr;
    qsizetype textLines = 0;  // of the current topic
    bool ended = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // Lines ending in CR LF are also read; a '\r' anywhere else is a control character.
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (ended || HasControlCharacter(line)) return std::nullopt;  // END is the last line
        if (i == 0) {
            if (line != QLatin1String(kMagic)) return std::nullopt;
        } else if (line.startsWith(QLatin1Char('@'))) {
            auto topic = ParseHeader(line);
            if (!topic || book.topics.count(topic->context) != 0) return std::nullopt;
            if (static_cast<int>(book.topics.size()) >= kMaxHelpTopics) return std::nullopt;
            // std::map never moves its nodes on insert, so current stays valid while later topics
            // are added.
            current = &book.topics.emplace(topic->context, std::move(*topic)).first->second;
            textLines = 0;
        } else if (line.startsWith(QLatin1Char('|'))) {
            if (!current) return std::nullopt;
            // Puts a '\n' before every text line but the first, undoing the writer's split.
            if (textLines++ > 0) current->text += QLatin1Char('\n');
            current->text += line.mid(1);
        } else if (line == QLatin1String(kEnd)) {
            ended = true;
        } else {
            return std::nullopt;
        }
    }
    if (!ended) return std::nullopt;  // cut short
    return book;
}

std::optional<HelpBook> ReadHelpFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Reading one byte past the limit lets ParseHelpFile refuse an oversized file without the
    // whole file being read.
    const QByteArray bytes = file.read(kMaxHelpFileBytes + 1);
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return ParseHelpFile(bytes);
}

void SetApplicationHelpFile(const QString& name) { g_applicationHelpFile = name; }
QString ApplicationHelpFile() { return g_applicationHelpFile; }

QString FindHelpFile(const QString& name) {
    if (name.isEmpty()) return QString();
    const QDir folder(QCoreApplication::applicationDirPath());
    // The names are sorted and include hidden files, so among names that differ only in case, the
    // first in sorted order wins.
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    if (entries.contains(name)) return folder.filePath(name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder.filePath(entry);
    return QString();
}

void HelpContext(QWidget* window, int context) {
    QString name = ApplicationHelpFile();
    // A Form's own help file takes precedence over the application's only when it is not empty.
    if (const auto* form = qobject_cast<const Form*>(window ? window->window() : nullptr);
        form && !form->HelpFile().isEmpty())
        name = form->HelpFile();
    const QString cannotShow = QStringLiteral("Раздел %1 справки показать нельзя.").arg(context);
    if (name.isEmpty()) {
        ShowMessage(QStringLiteral("Файл справки не задан. ") + cannotShow);
        return;
    }
    const QString path = FindHelpFile(name);
    if (path.isEmpty()) {
        ShowMessage(QStringLiteral("Файл справки %1 не найден. ").arg(name) + cannotShow);
        return;
    }
    const QString found = QFileInfo(path).fileName();
    // The file is read again on each request, so changes to it show without a restart.
    const std::optional<HelpBook> book = ReadHelpFile(path);
    if (!book) {
        ShowMessage(QStringLiteral("Файл справки %1 повреждён или не читается. ").arg(found) + cannotShow);
        return;
    }
    const HelpTopic* topic = book->Find(context);
    if (!topic) {
        ShowMessage(QStringLiteral("В файле справки %1 нет раздела %2.").arg(found).arg(context));
        return;
    }
    if (!g_viewer) g_viewer = new HelpViewerWindow;
    g_viewer->ShowTopic(*topic);
}

QWidget* HelpViewer() { return g_viewer.data(); }

std::optional<HelpTopic> ShownHelpTopic() {
    // A viewer that was shown and then hidden gives nothing, even though it still holds its last
    // topic.
    if (!g_viewer || !g_viewer->isVisible()) return std::nullopt;
    return g_viewer->Topic();
}

// Deleting a null pointer does nothing, and the QPointer clears itself, so this can be called
// whether or not the viewer exists.
void CloseHelpViewer() { delete g_viewer.data(); }

} // namespace platform
