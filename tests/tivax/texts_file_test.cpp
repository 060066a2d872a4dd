/*
 * Tests the scrambler and the texts file tivax.db2, which LoadTexts reads from ProgramDir into the
 * shared LabTexts array of kTextCount texts. Each entry is a 4-byte disguised length followed by
 * the number of 256-byte slots SlotCount gives; a slot holds a count byte and up to 255
 * characters. EncodeTextEntry and EncodeTextsFile write this layout, so the writer is checked
 * against the reader and against bytes laid down by hand. Damaged, short and missing files and the
 * build's own file are covered; the fixture clears LabTexts and the work state on both ends
 * because both are shared.
 */
#include "app_fixture.h"

#include "tivax/forms/main_window.h"
#include "tivax/model/scramble.h"
#include "tivax/model/texts_file.h"
#include "tivax/model/work_state.h"
#include "platform/errors.h"
#include "platform/text_codec.h"
#include "support/failing_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tivax;
using testing_support::FailingFiles;
using testing_support::FileOp;

namespace {

// Turns hex text into raw bytes for the hand-written files and expected streams.
QByteArray Bytes(const char* hex) { return QByteArray::fromHex(hex); }

// ---- the scrambler ----------------------------------------------------------------

TEST(ScrambleTextTest, EmptyTextStaysEmpty) { EXPECT_TRUE(ScrambleText(QByteArray()).isEmpty()); }

// Running the scrambler twice must give the input back; lengths near 29, 48 and 256 cover the
// points where the key positions wrap.
TEST(ScrambleTextTest, TwiceGivesTheInputBackAtAnyLength) {
    for (int length : {1, 29, 48, 255, 256, 257, 1000}) {
        QByteArray text(length, '\0');
        for (int p = 0; p < length; ++p) text[p] = static_cast<char>(p * 131 + 7);
        const QByteArray once = ScrambleText(text);
        EXPECT_EQ(once.size(), length);
        EXPECT_NE(once, text) << length;
        EXPECT_EQ(ScrambleText(once), text) << length;
    }
}

// Worked out apart from the program from the two keys: byte p is
// text[p] ^ TextKey1[p mod 29] ^ TextKey2[(256 - p) mod 48], p from 1.
TEST(ScrambleTextTest, ThreeHundredBytesMatchTheKeyStream) {
    QByteArray text(300, '\0');
    // Byte p*37+11 for p counted from 1, so text[0] belongs to position 1 of the formula above.
    for (int p = 1; p <= 300; ++p) text[p - 1] = static_cast<char>(p * 37 + 11);
    const QByteArray expected = Bytes(
        "705500b89ce17c0f087ea4eea5105663c4a6bfc84a314faca2c79d25003fe7fcdfb3676c69c4cdfa"
        "894c222ceff3a2b559130aa4d39e9e6f2b1bb9e6d56513036ff5929e78546225c1ccd14b723641d6"
        "c39c386e290788c7e11c37496fb8d1f80f414f69baddf503254990a0df991c3c6d95b1fba51c5250"
        "84acbad81f4073b38ed59b256569fa8e87f62b66309ad1fb6a7c2739eff8b548560406b2dab4757f"
        "2639ffe98c5a586c4bd3b8b83c456e3bdea0de454e3a57f8b593266f53f19d95f8750113f3d7eaaa"
        "1647638fb2c4e01a46728ca4da881d412290b3d4b237477df4dcd1fa4c5a74bde8db761a1671f686"
        "b50333763e9ec9c15a293146d4cefc3579500ca7bfb575717735d39fc15a516f91f1b8b907763acf"
        "c19d9c26592ef4e6b6862e7e6eeb8c81f17a7c30");
    const QByteArray scrambled = ScrambleText(text);
    EXPECT_EQ(scrambled.toHex(), expected.toHex());
    // The turning points of the two keys, by hand.
    struct Case { int p; char key1, key2; };
    // The rows at p = 28, 29, 256, 257 and 300 lie on both sides of each key's wrap.
    for (Case c : {Case{1, 'm', '-'}, Case{28, 'K', 'y'}, Case{29, 'G', '{'}, Case{256, 'N', 'p'},
                   Case{257, 'w', '>'}, Case{300, '2', 'e'}})
        EXPECT_EQ(scrambled[c.p - 1], static_cast<char>(text[c.p - 1] ^ c.key1 ^ c.key2)) << c.p;
}

// ---- the texts file -----------------------------------------------------------------

class TextsFileTest : public ::testing::Test {
protected:
    // A fresh temporary ProgramDir means LoadTexts finds only the file a test writes.
    void SetUp() override {
        ResetWorkState();
        LabTexts = {};
        ASSERT_TRUE(dir.isValid());
        ProgramDir = dir.path() + QLatin1Char('/');
    }
    void TearDown() override {
        LabTexts = {};
        ResetWorkState();
    }
    void WriteFile(const QByteArray& bytes) {
        QFile file(ProgramDir + QStringLiteral("tivax.db2"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // Every text empty but the ones given.
    static std::array<QByteArray, kTextCount> Plain(std::initializer_list<std::pair<int, QByteArray>> texts) {
        // Entries not named stay empty, and an empty entry still encodes as length 0 with one
        // slot.
        std::array<QByteArray, kTextCount> plain;
        for (const auto& [index, text] : texts) plain[index] = text;
        return plain;
    }
    static QByteArray Slot(const QByteArray& chars) {
        // One slot: a count byte, the characters, then zeros up to 256 bytes.
        QByteArray slot(256, '\0');
        slot[0] = static_cast<char>(chars.size());
        slot.replace(1, chars.size(), chars);
        return slot;
    }

    QTemporaryDir dir;
};

// Entries 0, 1 and 66 written byte by byte: LengthKey 7351 = 0x1CB7, so entry 0
// stores L xor 7351, entry 66 stores (L + 66) xor 7285.
TEST_F(TextsFileTest, ReadsAFileWrittenByHand) {
    QByteArray file;
    file += Bytes("b51c0000") + Slot(Bytes("84e0"));  // entry 0: "Да", L = 2
    file += Bytes("b71c0000") + Slot(QByteArray());    // entry 1: empty, L = 0
    // Entries 2 to 65 come from the encoder, placing entry 66 at the offset the reader expects.
    for (int i = 2; i < 66; ++i) file += EncodeTextEntry(i, QByteArray());
    file += Bytes("301c0000") + Slot(Bytes("0f6b5b"));  // entry 66: "Ok!", L = 3
    WriteFile(file);

    LoadTexts();
    EXPECT_EQ(LabTexts[0], QStringLiteral("Да"));
    EXPECT_EQ(LabTexts[1], QString());
    EXPECT_EQ(LabTexts[66], QStringLiteral("Ok!"));
    // Encoding entry 0 must give back the 260 hand-written bytes; the text is stored as cp1251
    // bytes.
    EXPECT_EQ(EncodeTextEntry(0, platform::ToCp1251(QStringLiteral("Да"))), file.left(260));
}

TEST_F(TextsFileTest, SlotsFollowTheLength) {
    struct Case { int32_t length; int64_t count; };
    // The count is the length's magnitude over 255, rounded up, at least 1: 511 needs 3, -1000
    // needs 1000/255 rounded up = 4, and INT32_MIN's 2147483648/255 rounds up to 8421505.
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{255, 1}, Case{256, 2}, Case{510, 2}, Case{511, 3},
                   Case{-1000, 4}, Case{INT32_MIN, 8421505}})
        EXPECT_EQ(SlotCount(c.length), c.count) << c.length;
}

TEST_F(TextsFileTest, WriterAndReaderAgreeAtTheSlotBoundaries) {
    QByteArray long_(2000, '\0');
    for (int p = 0; p < long_.size(); ++p) long_[p] = static_cast<char>('A' + p % 26);
    // 2000 characters need 8 slots, 7 full of 255 and 215 in the last; the high byte there must
    // survive the round trip.
    long_[1999] = '\xFF';  // "я" at the end of the last slot
    const auto plain = Plain({{0, QByteArray(255, 'x')}, {1, QByteArray(256, 'y')}, {2, QByteArray()},
                              {40, long_}, {66, QByteArray("\r\n", 2)}});
    const QByteArray bytes = EncodeTextsFile(plain);
    // Entry 0 one slot, entry 1 two, entry 40 eight, the other 64 one each.
    EXPECT_EQ(bytes.size(), 67 * 4 + (1 + 2 + 8 + 64) * 256);
    WriteFile(bytes);

    LoadTexts();
    // Compared as cp1251 bytes, so each entry's decoding is checked as well as its length.
    for (int i = 0; i < kTextCount; ++i) EXPECT_EQ(platform::ToCp1251(LabTexts[i]), plain[i]) << i;
}

TEST_F(TextsFileTest, NoFileLeavesEveryTextEmptyWithoutAnError) {
    // A stale text proves LoadTexts clears every entry even when there is no file.
    LabTexts[5] = QStringLiteral("старый");
    EXPECT_NO_THROW(LoadTexts());
    for (const QString& text : LabTexts) EXPECT_TRUE(text.isEmpty());
}

TEST_F(TextsFileTest, OpensTheFileForReadingOnly) {
    WriteFile(EncodeTextsFile(Plain({{3, "abc"}})));
    // While it lives, FailingFiles counts file operations and can make a chosen one fail.
    FailingFiles files;
    LoadTexts();
    EXPECT_EQ(files.Calls(FileOp::OpenRead), 1);
    EXPECT_EQ(files.Calls(FileOp::OpenWrite), 0);
    EXPECT_EQ(LabTexts[3], QStringLiteral("abc"));

    // The second read open is the next LoadTexts call; failing it empties the texts without an
    // exception, as for a missing file.
    files.FailAt(FileOp::OpenRead, 2);  // as for a file that cannot be opened
    LoadTexts();
    EXPECT_TRUE(LabTexts[3].isEmpty());
}

// A damaged or short file keeps the texts before the damage and raises the read error.
TEST_F(TextsFileTest, DamageStopsAtTheEntryItHits) {
    const QByteArray good = EncodeTextsFile(Plain({{0, "zero"}, {1, "one"}, {2, "two"}, {3, "three"}}));
    // Rewrites the length field of entry index in place; index*260 is its offset only because
    // every entry before it takes one slot.
    auto withLength = [&](int index, int32_t length) {
        QByteArray bytes = good;
        const int32_t s = DisguiseLength(index, length);
        bytes.replace(index * 260, 4, reinterpret_cast<const char*>(&s), 4);
        return bytes;
    };
    struct Case { const char* what; QByteArray bytes; int firstEmpty; };
    // Traced: cutting 100 bytes into entry 2 keeps entries 0 and 1; 100000 asks for more slots
    // than the file holds; INT32_MIN on entry 1 asks for 8421505 slots, so entry 1 is already
    // empty.
    for (const Case& c : {Case{"cut inside entry 2", good.left(2 * 260 + 100), 2},
                          Case{"cut inside a length field", good.left(3 * 260 + 2), 3},
                          Case{"length beyond the file", withLength(2, 100000), 2},
                          Case{"smallest negative length", withLength(1, INT32_MIN), 1}}) {
        LabTexts = {};
        WriteFile(c.bytes);
        // The read error escapes LoadTexts, and the entries before the damage remain loaded.
        EXPECT_THROW(LoadTexts(), platform::InOutError) << c.what;
        const std::array<QString, 4> expected = {"zero", "one", "two", "three"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(LabTexts[i], i < c.firstEmpty ? expected[i] : QString()) << c.what << " " << i;
    }
}

// A length of zero or less still takes its slots: -1000 takes four and gives no text.
TEST_F(TextsFileTest, NegativeLengthReadsItsSlotsAndGivesAnEmptyText) {
    // Entry 5 stores -1000 and then four junk slots; the reader must step over exactly four to
    // find entry 6 in place.
    QByteArray bytes;
    for (int i = 0; i < kTextCount; ++i) {
        if (i == 5) {
            const int32_t s = DisguiseLength(5, -1000);
            bytes += QByteArray(reinterpret_cast<const char*>(&s), 4);
            for (int k = 0; k < 4; ++k) bytes += Slot("junk");
        } else {
            bytes += EncodeTextEntry(i, QByteArray::number(i));
        }
    }
    WriteFile(bytes);
    LoadTexts();
    EXPECT_TRUE(LabTexts[5].isEmpty());
    EXPECT_EQ(LabTexts[6], QStringLiteral("6"));
    EXPECT_EQ(LabTexts[66], QStringLiteral("66"));
}

// The main window reads the file when it is shown; a failing read is reported once.
using TextsAtStartTest = AppTest;

TEST_F(TextsAtStartTest, ShortFileGivesOneErrorBoxAndTheTextsBeforeIt) {
    QTemporaryDir dir;
    // This fixture's ProgramDir is set before Form1 is shown, because showing Form1 loads the
    // texts.
    ProgramDir = dir.path() + QLatin1Char('/');
    std::array<QByteArray, kTextCount> plain;
    for (int i = 0; i < kTextCount; ++i) plain[i] = "text " + QByteArray::number(i);
    {
        QFile file(ProgramDir + QStringLiteral("tivax.db2"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 10*260+7 bytes ends 7 bytes into entry 10, past its length field, so entries 0 to 9 load
        // before the read error.
        file.write(EncodeTextsFile(plain).left(10 * 260 + 7));
    }
    Form1->Show();
    ASSERT_EQ(dialogs.Errors().size(), 1);
    EXPECT_TRUE(dialogs.Errors()[0].startsWith(QStringLiteral("Ошибка ввода-вывода при чтении файла")));
    // The error box does not keep the main window from showing.
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_EQ(LabTexts[9], QStringLiteral("text 9"));
    EXPECT_TRUE(LabTexts[10].isEmpty());
    LabTexts = {};
}

// The texts file the build writes: every text there, none empty, and the texts of
// the text window laid out for its fixed-pitch lines.
TEST(TextsContentTest, BuiltFileHoldsEveryText) {
    ResetWorkState();
    // The build writes the texts file into the directory this macro names.
    ProgramDir = QStringLiteral(TIVAX_BIN_DIR);
    FailingFiles files;  // counts the reads
    LoadTexts();
    EXPECT_EQ(files.Calls(FileOp::OpenRead), 1);
    for (int i = 0; i < kTextCount; ++i) {
        // Trimmed, so an entry of only spaces or line breaks counts as empty.
        EXPECT_FALSE(LabTexts[i].trimmed().isEmpty()) << i;
    }
    // Entries from 63 on are split at CRLF, and each line must be at most 70 characters.
    for (int i = 63; i < kTextCount; ++i)
        for (const QString& line : LabTexts[i].split(QStringLiteral("\r\n")))
            EXPECT_LE(line.size(), 70) << i << ": " << line.toStdString();
    LabTexts = {};
    ResetWorkState();
}

} // namespace
