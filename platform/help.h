#pragma once
// Help: a help file of numbered topics in the program's folder, and one viewer window
// that shows a topic when a window asks for it by its context number.
//
// The help file is UTF-8 text with LF line ends:
//   LABHELP 1                 the first line
//   @10 Title of the topic    a topic: '@', the context number (1 to 9 digits), a blank, the title
//   |a line of its text       each line of the topic's text, after a '|' ("|" alone: a blank line)
//   END                       the last line; nothing but a final line end may follow
// Contexts are unique and titles not empty. The reader refuses anything else (a file cut
// short has no END), so a damaged file is reported, never half shown.
//
// The text is shown with a little layout: a blank line ends a paragraph, the lines of one
// paragraph are joined, a line "## Heading" is a heading and a line "- item" a list item.
#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <vector>

class QWidget;

namespace platform {

struct HelpTopic {
    int context = 0;
    QString title;
    QString text;  // lines separated by '\n'
    bool operator==(const HelpTopic&) const = default;
};

struct HelpBook {
    std::map<int, HelpTopic> topics;  // by context
    const HelpTopic* Find(int context) const;
};

// Limits of the reader; a larger file or more topics count as damaged.
constexpr qsizetype kMaxHelpFileBytes = 4 * 1024 * 1024;
constexpr int kMaxHelpTopics = 10000;

// The file's bytes, or nothing when a topic cannot be written (a context below 1 or
// above 999999999, a repeated context, an empty title or one with a line break); the
// reason goes to *error.
std::optional<QByteArray> EncodeHelpFile(const std::vector<HelpTopic>& topics, QString* error = nullptr);
// The topics of a help file's bytes, or nothing when they are not a whole help file.
std::optional<HelpBook> ParseHelpFile(const QByteArray& bytes);
// Reads and parses a file; nothing when it cannot be read or is damaged.
std::optional<HelpBook> ReadHelpFile(const QString& path);

// The application's help file, a name in the program's folder ("L1.hlp").
void SetApplicationHelpFile(const QString& name);
QString ApplicationHelpFile();

// The path of the file of that name in the program's folder, whatever the case of its
// letters (an exact match first), or an empty string when there is none.
QString FindHelpFile(const QString& name);

// Shows the topic of that context from the window's own help file (Form::HelpFile), or
// the application's when the window has none, in the viewer. A missing file or topic is
// said in a message box, and the program carries on.
void HelpContext(QWidget* window, int context);

// The viewer: one top-level window, reused; nullptr until first shown.
QWidget* HelpViewer();
// The topic the viewer shows, or nothing when it is hidden or was never shown.
std::optional<HelpTopic> ShownHelpTopic();
// Destroys the viewer (at the program's end).
void CloseHelpViewer();

} // namespace platform
