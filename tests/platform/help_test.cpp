/*
 * Tests the help file format and the help lookup. EncodeHelpFile writes topics, ParseHelpFile
 * reads them back, and damaged, truncated or unwritable input is refused, with a reason when
 * encoding. HelpContextTest writes real .hlp files into the program's folder under unique names
 * and removes them in TearDown. Its tests call HelpContext with a window or with null and check
 * which topic ShownHelpTopic reports, the single reused viewer and the one message shown for each
 * failure. The last test checks that a viewer opened before a modal run stays usable inside it.
 */
#include "platform/form.h"
#include "platform/help.h"
#include "support/modal_script.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

using platform::HelpTopic;

// Covers a title with non-ASCII letters and a body with blank and list lines, body lines that look
// like the format's own marks, and a title with spaces at both ends and an empty body. All three
// must survive the round trip unchanged.
const std::vector<HelpTopic> kTopics{
    {10, QStringLiteral("Лабораторная работа №1"),
     QStringLiteral("Первая строка.\n\n## Что ввести\n- поле один\n- поле два")},
    // Lines that look like the file's own marks stay text.
    {11, QStringLiteral("Вторая"), QStringLiteral("@12 not a topic\n|bar\nEND\nLABHELP 1")},
    {12, QStringLiteral("  Третья, с пробелами  "), QString()},
};

// Dereferences the result directly. kTopics holds only topics the encoder accepts.
QByteArray GoodFile() { return *platform::EncodeHelpFile(kTopics); }

TEST(HelpFile, WhatIsWrittenReadsBackTopicForTopic) {
    const auto book = platform::ParseHelpFile(GoodFile());
    ASSERT_TRUE(book.has_value());
    ASSERT_EQ(book->topics.size(), kTopics.size());
    for (const HelpTopic& topic : kTopics) {
        const HelpTopic* read = book->Find(topic.context);
        ASSERT_NE(read, nullptr) << topic.context;
        // Compares whole topics, so the spaces around the third title and the mark-like body lines
        // must come back exactly.
        EXPECT_EQ(*read, topic);
    }
    // A context that is not in the file gives nullptr rather than an empty topic.
    EXPECT_EQ(book->Find(13), nullptr);
}

TEST(HelpFile, EveryFileCutShortIsRefused) {
    const QByteArray good = GoodFile();
    // Only the final line end may go; every shorter cut, inside a letter too, is damaged.
    EXPECT_TRUE(platform::ParseHelpFile(good.left(good.size() - 1)).has_value());
    // Tries every prefix from 0 bytes to size − 2, so cuts inside multi-byte letters and cuts
    // before END are all refused.
    for (qsizetype n = 0; n < good.size() - 1; ++n)
        EXPECT_FALSE(platform::ParseHelpFile(good.left(n)).has_value()) << n;
}

// The cases spell out the layout. A header line comes first, then each topic starts with @, a
// context and a blank before its title, text lines start with |, and END closes the file with
// nothing after it.
TEST(HelpFile, DamagedFilesAreRefused) {
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // Each entry breaks exactly one rule and is otherwise a good file.
    const Case cases[] = {
        {"another magic", "LABHELP 2\n@10 T\n|x\nEND\n"},
        {"text before any topic", "LABHELP 1\n|x\n@10 T\nEND\n"},
        {"a context twice", "LABHELP 1\n@10 A\n@10 B\nEND\n"},
        {"context 0", "LABHELP 1\n@0 T\nEND\n"},
        {"no context", "LABHELP 1\n@ T\nEND\n"},
        {"no blank after the context", "LABHELP 1\n@10T\nEND\n"},
        {"ten digits", "LABHELP 1\n@1234567890 T\nEND\n"},
        {"a sign", "LABHELP 1\n@-1 T\nEND\n"},
        {"other digits", "LABHELP 1\n@\xd9\xa1\xd9\xa0 T\nEND\n"},
        {"an empty title", "LABHELP 1\n@10 \nEND\n"},
        {"a blank title", "LABHELP 1\n@10    \nEND\n"},
        {"an unmarked line", "LABHELP 1\n@10 T\nplain\nEND\n"},
        {"a line after END", "LABHELP 1\n@10 T\nEND\n|x\n"},
        {"a blank line after END", "LABHELP 1\n@10 T\nEND\n\n"},
        {"not UTF-8", "LABHELP 1\n@10 T\n|\xff\xfe\nEND\n"},
        {"a control character", "LABHELP 1\n@10 T\n|a\x01z\nEND\n"},
        {"a NUL", QByteArray("LABHELP 1\n@10 T\n|a\0z\nEND\n", 25)},
        {"too large", QByteArray("LABHELP 1\n@10 T\n|") + QByteArray(platform::kMaxHelpFileBytes, 'x') +
                          QByteArray("\nEND\n")},
    };
    for (const Case& c : cases) EXPECT_FALSE(platform::ParseHelpFile(c.bytes).has_value()) << c.what;
    // The same layout with nothing wrong is read, CR LF line ends too.
    EXPECT_TRUE(platform::ParseHelpFile("LABHELP 1\r\n@10 T\r\n|x\r\nEND\r\n").has_value());
}

// Each set breaks one rule for writing: context 0, a ten-digit context, a repeated context, a
// blank title, a title with a line break, or a carriage return in a body. Each must yield no bytes
// and a non-empty error.
TEST(HelpFile, TopicsThatCannotBeWrittenAreRefusedWithTheReason) {
    const std::vector<std::vector<HelpTopic>> bad{
        {{0, QStringLiteral("T"), QString()}},
        {{1000000000, QStringLiteral("T"), QString()}},
        {{10, QStringLiteral("A"), QString()}, {10, QStringLiteral("B"), QString()}},
        {{10, QStringLiteral(" "), QString()}},
        {{10, QStringLiteral("two\nlines"), QString()}},
        {{10, QStringLiteral("T"), QStringLiteral("a\rb")}},
    };
    for (const auto& topics : bad) {
        QString error;
        EXPECT_FALSE(platform::EncodeHelpFile(topics, &error).has_value()) << topics.front().title.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(HelpFile, AFileThatIsNotThereReadsAsNothing) {
    // A path that cannot be opened gives an empty optional, not an empty book.
    EXPECT_FALSE(platform::ReadHelpFile(QStringLiteral("/nonexistent/folder/none.hlp")).has_value());
}

// Help files of the test's own names in the program's folder, which the test binaries of
// other folders share: never L1.hlp there.
class HelpContextTest : public ::testing::Test {
protected:
    // Closing the viewer and clearing the application's file lets each test start without the
    // viewer or file an earlier test left.
    void TearDown() override {
        platform::CloseHelpViewer();
        platform::SetApplicationHelpFile(QString());
        // Removes every file that Write or WriteBytes recorded, including files under differently
        // cased names.
        for (const QString& path : written_) QFile::remove(path);
    }

    // Writes a file whose topics are titled with the tag; returns its name.
    QString Write(const QString& name, const QString& tag, std::initializer_list<int> contexts) {
        std::vector<HelpTopic> topics;
        // Titles read "<tag> <context>", so a test can tell by ShownHelpTopic()->title which file
        // was used.
        for (int c : contexts)
            topics.push_back({c, QStringLiteral("%1 %2").arg(tag).arg(c), QStringLiteral("Текст раздела %1.").arg(c)});
        return WriteBytes(name, *platform::EncodeHelpFile(topics));
    }
    QString WriteBytes(const QString& name, const QByteArray& bytes) {
        // The file goes into the program's folder, because the tests pass only bare names to the
        // help functions.
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(name);
        QFile file(path);
        // EXPECT rather than ASSERT, since the helper must return a value. A failed open still
        // lets the test go on and fail later.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        written_ << path;
        // Returns the bare name, not the path, so callers can hand it straight to
        // SetApplicationHelpFile or SetHelpFile.
        return name;
    }
    static QString Unique(const QString& stem) {
        static int counter = 0;
        // The process id and a counter keep names apart between test binaries sharing the folder
        // and between calls in one run, for example help_test_1234_1.hlp.
        return QStringLiteral("%1_%2_%3.hlp").arg(stem).arg(QCoreApplication::applicationPid()).arg(++counter);
    }

    testing_support::ScriptedDialogs dialogs;
    QStringList written_;
};

TEST_F(HelpContextTest, ShowsTheTopicOfTheApplicationsFileInOneReusedViewer) {
    platform::SetApplicationHelpFile(Write(Unique(QStringLiteral("help_test")), QStringLiteral("app"), {10, 11, 12}));
    EXPECT_EQ(platform::HelpViewer(), nullptr);
    EXPECT_FALSE(platform::ShownHelpTopic().has_value());

    // A null widget asks for the application's file. The viewer is created on this first request.
    platform::HelpContext(nullptr, 11);
    ASSERT_TRUE(platform::ShownHelpTopic().has_value());
    EXPECT_EQ(platform::ShownHelpTopic()->context, 11);
    EXPECT_EQ(platform::ShownHelpTopic()->title, QStringLiteral("app 11"));
    QWidget* viewer = platform::HelpViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->isWindow());
    // The viewer is a plain window, not a platform::Form.
    EXPECT_EQ(qobject_cast<platform::Form*>(viewer), nullptr);
    EXPECT_TRUE(viewer->windowTitle().contains(QStringLiteral("app 11")));
    auto* browser = viewer->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Текст раздела 11.")));

    // A second request reuses the same viewer and reports no message.
    platform::HelpContext(nullptr, 12);
    EXPECT_EQ(platform::HelpViewer(), viewer);
    EXPECT_EQ(platform::ShownHelpTopic()->context, 12);
    EXPECT_TRUE(dialogs.Messages().isEmpty());

    // Closing the viewer clears ShownHelpTopic. The next request brings back the same widget
    // rather than a new one.
    viewer->close();
    EXPECT_FALSE(platform::ShownHelpTopic().has_value());
    platform::HelpContext(nullptr, 10);
    EXPECT_EQ(platform::HelpViewer(), viewer);
    EXPECT_EQ(platform::ShownHelpTopic()->context, 10);
}

TEST_F(HelpContextTest, TheWindowsOwnFileWinsOverTheApplicationsWhateverTheCase) {
    platform::SetApplicationHelpFile(Write(Unique(QStringLiteral("help_test_app")), QStringLiteral("app"), {10}));
    // The own file is written with an upper-case .HLP extension and mixed case, then set in lower
    // case. The lookup must still find it.
    const QString own = Write(Unique(QStringLiteral("Help_Test_Own")).replace(QStringLiteral(".hlp"), QStringLiteral(".HLP")),
                              QStringLiteral("own"), {10});
    platform::Form window(QStringLiteral("window"));
    QWidget child(&window);

    window.SetHelpFile(own.toLower());
    platform::HelpContext(&window, 10);
    EXPECT_EQ(platform::ShownHelpTopic()->title, QStringLiteral("own 10"));
    // The child has no file of its own, so the request goes to its window's file.
    platform::HelpContext(&child, 10);  // a control of the window asks for the window's file
    EXPECT_EQ(platform::ShownHelpTopic()->title, QStringLiteral("own 10"));

    // With the window's file cleared, the request falls back to the application's file.
    window.SetHelpFile(QString());
    platform::HelpContext(&window, 10);
    EXPECT_EQ(platform::ShownHelpTopic()->title, QStringLiteral("app 10"));
    // The application's file is used here as well.
    QWidget plain;  // not a program window: the application's file
    platform::HelpContext(&plain, 10);
    EXPECT_EQ(platform::ShownHelpTopic()->title, QStringLiteral("app 10"));
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

TEST_F(HelpContextTest, AnExactNameIsTakenBeforeOneInOtherCase) {
    const QString name = Unique(QStringLiteral("help_test_case"));
    // Two files whose names differ only in case. The name given exactly must be chosen.
    Write(name.toUpper(), QStringLiteral("upper"), {10});
    platform::SetApplicationHelpFile(Write(name, QStringLiteral("exact"), {10}));
    platform::HelpContext(nullptr, 10);
    EXPECT_EQ(platform::ShownHelpTopic()->title, QStringLiteral("exact 10"));
}

TEST_F(HelpContextTest, AMissingFileTopicOrDamagedFileIsSaidOnceAndNothingIsShown) {
    const QString good = Write(Unique(QStringLiteral("help_test_good")), QStringLiteral("good"), {10});
    // This file has no END line, so it parses as damaged.
    const QString damaged = WriteBytes(Unique(QStringLiteral("help_test_bad")), "LABHELP 1\n@10 T\n");
    const QString missing = Unique(QStringLiteral("help_test_missing"));
    struct Case {
        QString file;
        int context;
        QString message;
    };
    // One case per failure: a missing file, a missing topic, a damaged file, and no file set at
    // all. Each message names the file and the topic where it has them.
    const Case cases[] = {
        {missing, 12, QStringLiteral("Файл справки %1 не найден. Раздел 12 справки показать нельзя.").arg(missing)},
        {good, 12, QStringLiteral("В файле справки %1 нет раздела 12.").arg(good)},
        {damaged, 10,
         QStringLiteral("Файл справки %1 повреждён или не читается. Раздел 10 справки показать нельзя.").arg(damaged)},
        {QString(), 11, QStringLiteral("Файл справки не задан. Раздел 11 справки показать нельзя.")},
    };
    for (const Case& c : cases) {
        // Clears the recorded messages so that each case must produce exactly its own one message.
        dialogs.Clear();
        platform::SetApplicationHelpFile(c.file);
        platform::HelpContext(nullptr, c.context);
        EXPECT_EQ(dialogs.Messages(), QStringList{c.message});
        // A failed lookup shows no topic at all.
        EXPECT_FALSE(platform::ShownHelpTopic().has_value()) << c.message.toStdString();
    }
}

TEST_F(HelpContextTest, AMissingTopicNamesTheFileFoundInTheFolder) {
    const QString name = Write(Unique(QStringLiteral("Help_Test_Named")), QStringLiteral("t"), {10});
    platform::SetApplicationHelpFile(name.toLower());
    platform::HelpContext(nullptr, 11);
    // The message names the file as it is spelt in the folder, not the lower-case name that was
    // set.
    EXPECT_EQ(dialogs.Messages(), QStringList{QStringLiteral("В файле справки %1 нет раздела 11.").arg(name)});
}

TEST_F(HelpContextTest, TheViewerStaysUsableInAModalRunOpenedAfterIt) {
    platform::SetApplicationHelpFile(Write(Unique(QStringLiteral("help_test_modal")), QStringLiteral("m"), {10, 11}));
    // Opens the viewer before any modal run starts.
    platform::HelpContext(nullptr, 10);
    platform::Form behind(QStringLiteral("behind"));
    behind.MakeVisible();
    platform::Form modal(QStringLiteral("modal"));
    testing_support::ModalScript script;
    // The starting values are the opposite of what is expected, so a step that never ran fails
    // every check.
    bool viewerEnabled = false, behindEnabled = true, qtModal = true;
    int shownInside = 0;
    script.Then([&](platform::Form* window) {
        viewerEnabled = platform::HelpViewer()->isEnabled() && platform::HelpViewer()->isVisible();
        behindEnabled = behind.isEnabled();
        qtModal = QApplication::activeModalWidget() != nullptr;  // Qt's own modality would block the viewer
        platform::HelpContext(window, 11);
        shownInside = platform::ShownHelpTopic() ? platform::ShownHelpTopic()->context : 0;
        // The step closes its own window, which ends the modal run.
        window->Close();
    });
    modal.ShowModal();
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(viewerEnabled);
    // The Form behind was disabled for the run, while the viewer stayed enabled.
    EXPECT_FALSE(behindEnabled);
    EXPECT_FALSE(qtModal);
    EXPECT_EQ(shownInside, 11);
    EXPECT_TRUE(platform::HelpViewer()->isEnabled());
}

} // namespace
