/*
 * Tests the binary work file: saving writes a fixed 21092-byte little-endian layout of caption
 * slots, step flags and fixed-size records, and opening reads it back into the global work state.
 * DistinctValues gives each stored field its own value, so a field written at a wrong offset or
 * read into the wrong member shows up as a mismatch. The fixture resets the global work state
 * before and after each test and points ProgramDir at a temporary folder. ScriptedDialogs answers
 * file dialogs and records every box shown, and FailingFiles makes a chosen file operation fail.
 * Together they check that a refused or failing save or open leaves the file, the work, its name
 * and its modified flag as they were.
 */
#include "tivax/model/work_file.h"
#include "tivax/model/work_state.h"
#include "platform/text_codec.h"
#include "support/failing_files.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

using namespace tivax;
using testing_support::FailingFiles;
using testing_support::FileOp;
using testing_support::ShownDialog;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file reads as size 0, which
// the creation test relies on.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// The ASSERTs here end only this helper, not the calling test; the caller goes on even if the
// write failed.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// These readers take a byte offset into the saved file and do no bounds check, so each test
// asserts the file size before using them.
int32_t I32(const QByteArray& f, int at) { return qFromLittleEndian<qint32>(f.constData() + at); }
// The raw 64 bits are bit_cast back to a double, so the comparison sees exactly the stored value,
// NaN included.
double F64(const QByteArray& f, int at) {
    return std::bit_cast<double>(qFromLittleEndian<quint64>(f.constData() + at));
}
int U8(const QByteArray& f, int at) { return static_cast<unsigned char>(f[at]); }
// Overwrites four bytes in place, little-endian, as the refused-open cases do to plant
// out-of-range values.
void PutI32(QByteArray& f, int at, int32_t v) { qToLittleEndian<qint32>(v, f.data() + at); }
QByteArray Zeros(int n) { return QByteArray(n, '\0'); }

// Fills every stored field with its own value, inside the ranges a file may hold.
class DistinctValues {
public:
    // Int and Real draw from one shared counter, so no two fields repeat a value: the first Int is
    // 1000 + 7 * 1 = 1007 and a Real that follows is 0.5 + 2 = 2.5.
    int32_t Int() { return 1000 + 7 * next_++; }
    double Real() { return 0.5 + next_++; }

    void Fill(CpuRec& r) {
        // The counter modulo 5 keeps Technology within 0..4; the refused-open cases show that 4
        // opens and 5 is refused.
        r.Technology = next_++ % 5;
        r.DefectCoef = Real();
        r.MinFeature = Real();
        r.DieArea = Real();
        r.DeviceSize = Int();
        r.ChipGates = Int();
        r.ChipPower = Real();
        r.GateDelay = Real();
        r.Yield = Real();
        r.ChipCost = Real();
        r.GateCost = Real();
        r.ChipFailRate = Real();
        r.ChipCount = Int();
        r.AluCount = Int();
        r.ClockMHz = Real();
        r.ProcMTBF = Real();
        r.ProcCost = Real();
        // Set so that its flag byte at offset 120 of the block is 1 rather than 0.
        r.GoodCrystals = true;
    }

    void FillWork() {
        AutoGuide = false;
        Student().Set(StudentField::Student, QStringLiteral("Иванов Иван"));
        Student().Set(StudentField::Group, QStringLiteral("ВМ-1-01"));
        Student().Set(StudentField::Prepod, QStringLiteral("Петров Петр"));
        Student().Set(StudentField::Var, QStringLiteral("7"));
        // Read back as the seven step bytes from offset 1025: 1,0,1,1,0,1,1.
        StepDone = {1, 0, 1, 1, 0, 1, 1};
        for (auto& series : MlrSeries)
            for (CpuRec& r : series) Fill(r);
        Fill(SchemeRecs[0]);
        Fill(SchemeRecs[1]);
        Fill(Lab2Cpu);
        // StructClass is fixed at 2, inside the accepted range; the refused-open cases reject 3.
        TaskRec = {Int(), Int(), 2, Real(), QStringLiteral("5*n**2+n")};
        // ChipKind is fixed at 3; the refused-open cases reject 4.
        MemRec = {Int(), Int(), Int(), 3, Int(), Int(), Int()};
        PcRec = {Int(), Int(), true, Int(), Int(), true, Int(), Int(), Int(), Int(), Real(), Real()};
        // PartClass holds only 0 and 1, and HoursPerDay 23, both inside what open accepts (a class
        // of 2 and hours of 0 or 25 are refused).
        FirmRec.PartClass = {1, 0, 1, 1};
        FirmRec.HoursPerDay = 23;
        for (int i = 0; i < 4; ++i) {
            FirmRec.PartCost[i] = Int();
            FirmRec.PartFailRate[i] = Real();
            FirmRec.PartRepairs[i] = Int();
        }
        FirmRec.KitCost = Int();
        FirmRec.SalesVolume = Int();
        FirmRec.SalesProfit = Int();
        FirmRec.WarrantyCost = Int();
        FirmRec.FirmProfit = Int();
    }

private:
    int next_ = 1;
};

// The processor block as laid out in the file, reserved bytes zero.
void ExpectCpuAt(const QByteArray& f, int at, const CpuRec& r) {
    SCOPED_TRACE(at);
    EXPECT_EQ(I32(f, at + 0), r.Technology);
    EXPECT_EQ(f.mid(at + 4, 4), Zeros(4));
    EXPECT_EQ(F64(f, at + 8), r.DefectCoef);
    EXPECT_EQ(F64(f, at + 16), r.MinFeature);
    EXPECT_EQ(F64(f, at + 24), r.DieArea);
    EXPECT_EQ(I32(f, at + 32), r.DeviceSize);
    EXPECT_EQ(I32(f, at + 36), r.ChipGates);
    EXPECT_EQ(F64(f, at + 40), r.ChipPower);
    EXPECT_EQ(F64(f, at + 48), r.GateDelay);
    EXPECT_EQ(F64(f, at + 56), r.Yield);
    EXPECT_EQ(F64(f, at + 64), r.ChipCost);
    EXPECT_EQ(F64(f, at + 72), r.GateCost);
    EXPECT_EQ(F64(f, at + 80), r.ChipFailRate);
    EXPECT_EQ(I32(f, at + 88), r.ChipCount);
    EXPECT_EQ(I32(f, at + 92), r.AluCount);
    EXPECT_EQ(F64(f, at + 96), r.ClockMHz);
    EXPECT_EQ(F64(f, at + 104), r.ProcMTBF);
    EXPECT_EQ(F64(f, at + 112), r.ProcCost);
    EXPECT_EQ(U8(f, at + 120), r.GoodCrystals ? 1 : 0);
    EXPECT_EQ(f.mid(at + 121, 7), Zeros(7));
}

// A caption slot is a length byte followed by the CP1251 bytes; the slots for student, group,
// teacher and variant start 256 bytes apart, at 1, 257, 513 and 769.
void ExpectSlotAt(const QByteArray& f, int at, const QString& text) {
    const QByteArray bytes = platform::ToCp1251(text);
    EXPECT_EQ(U8(f, at), bytes.size()) << at;
    EXPECT_EQ(f.mid(at + 1, bytes.size()), bytes) << at;
}

class WorkFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ResetWorkState and then NewWork give every test the same fresh work; ProgramDir gets a
        // trailing slash because the save dialog's start path is ProgramDir followed directly by
        // "new.vx".
        ResetWorkState();
        ASSERT_TRUE(dir.isValid());
        NewWork();
        ProgramDir = dir.path() + QLatin1Char('/');
    }
    void TearDown() override { ResetWorkState(); }

    QString Path(const QString& name) const { return dir.filePath(name); }
    // A saved file of another work than the one in memory.
    QByteArray OtherWorkFile() {
        const WorkData kept = CaptureWork();
        DistinctValues().FillWork();
        const QByteArray bytes = EncodeWork(CaptureWork());
        ApplyWork(kept);
        return bytes;
    }

    QTemporaryDir dir;
    testing_support::ScriptedDialogs dialogs;
};

// A fresh work saved under a given name: no dialog is shown, byte 0 is 1, the variant slot holds
// "1", all seven step bytes are zero, and saving clears WorkModified and records the name.
TEST_F(WorkFileTest, FreshWorkGivesTheDocumentedBytes) {
    WorkModified = true;
    ASSERT_TRUE(SaveWork(Path("fresh.vx")));
    const QByteArray f = ReadAll(Path("fresh.vx"));
    ASSERT_EQ(f.size(), 21092);
    EXPECT_EQ(U8(f, 0), 1);
    ExpectSlotAt(f, 1, QStringLiteral("Студентов Студент Студентович"));
    ExpectSlotAt(f, 257, QStringLiteral("ВВ-3-98"));
    ExpectSlotAt(f, 513, QStringLiteral("Наставнов Учитель Учителевич"));
    EXPECT_EQ(U8(f, 769), 1);
    EXPECT_EQ(f[770], '1');
    EXPECT_EQ(f.mid(1025, 7), Zeros(7));
    EXPECT_FALSE(WorkModified);
    EXPECT_EQ(WorkFileName, Path("fresh.vx"));
    EXPECT_TRUE(dialogs.shown.empty());
}

// The offsets follow from the sizes: four 256-byte slots end at 1025, seven step bytes at 1032,
// and 150 series blocks of 128 bytes end at 1032 + 19200 = 20232, where the two schemes and the
// lab-2 processor follow at 128-byte steps.
TEST_F(WorkFileTest, EveryFieldIsStoredAtItsOffsetAndReadBack) {
    DistinctValues().FillWork();
    const WorkData saved = CaptureWork();
    const auto series = MlrSeries;
    const auto schemes = SchemeRecs;
    const CpuRec lab2 = Lab2Cpu;
    const TaskRecord task = TaskRec;
    const MemRecord mem = MemRec;
    const PcRecord pc = PcRec;
    const FirmRecord firm = FirmRec;
    ASSERT_TRUE(SaveWork(Path("all.vx")));
    const QByteArray f = ReadAll(Path("all.vx"));
    ASSERT_EQ(f.size(), 21092);

    EXPECT_EQ(U8(f, 0), 0);
    ExpectSlotAt(f, 1, QStringLiteral("Иванов Иван"));
    ExpectSlotAt(f, 257, QStringLiteral("ВМ-1-01"));
    ExpectSlotAt(f, 513, QStringLiteral("Петров Петр"));
    ExpectSlotAt(f, 769, QStringLiteral("7"));
    EXPECT_EQ(f.mid(1025, 7), QByteArray("\1\0\1\1\0\1\1", 7));
    for (int s = 0; s < 3; ++s)
        for (int p = 0; p < 50; ++p) ExpectCpuAt(f, 1032 + (s * 50 + p) * 128, series[s][p]);
    ExpectCpuAt(f, 20232, schemes[0]);
    ExpectCpuAt(f, 20360, schemes[1]);
    ExpectCpuAt(f, 20488, lab2);

    // The task block starts right after the lab-2 processor (20488 + 128 = 20616); four zero bytes
    // put DataCoef at 20632, and the 256-byte text slot runs from 20640 to 20895.
    EXPECT_EQ(I32(f, 20616), task.TaskCycles);
    EXPECT_EQ(I32(f, 20620), task.InputCount);
    EXPECT_EQ(I32(f, 20624), task.StructClass);
    EXPECT_EQ(f.mid(20628, 4), Zeros(4));
    EXPECT_EQ(F64(f, 20632), task.DataCoef);
    ExpectSlotAt(f, 20640, task.ComplexityText);

    const int32_t memFields[] = {mem.MemWords, mem.WordBits, mem.AccessNs, mem.ChipKind,
                                 mem.MemCycle, mem.MemCost, mem.MemMTBF};
    // The seven memory ints take 28 bytes, from 20896 to 20923, so the PC block starts at 20924.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(I32(f, 20896 + 4 * i), memFields[i]) << i;

    const int c = 20924;
    EXPECT_EQ(I32(f, c + 0), pc.CacheKB);
    EXPECT_EQ(I32(f, c + 4), pc.CacheNs);
    // Each bool of the PC block takes four bytes, stored as 1,0,0,0 when true.
    EXPECT_EQ(f.mid(c + 8, 4), QByteArray("\1\0\0\0", 4));
    EXPECT_EQ(I32(f, c + 12), pc.ExtAccessMs);
    EXPECT_EQ(I32(f, c + 16), pc.ExtSizeMB);
    EXPECT_EQ(f.mid(c + 20, 4), QByteArray("\1\0\0\0", 4));
    EXPECT_EQ(I32(f, c + 24), pc.GivenAccesses);
    EXPECT_EQ(I32(f, c + 28), pc.ExtAccesses);
    EXPECT_EQ(I32(f, c + 32), pc.PcCost);
    EXPECT_EQ(I32(f, c + 36), pc.CostPerMips);
    EXPECT_EQ(F64(f, c + 40), pc.TaskMs);
    EXPECT_EQ(F64(f, c + 48), pc.Mips);

    // The firm block starts at 20924 + 56 = 20980: PartClass at +0, HoursPerDay at +16, PartCost
    // at +20, four zero bytes at +36, PartFailRate at +40, PartRepairs at +72, the five totals
    // from +88 and four zero bytes at +108, ending at 21092.
    const int m = 20980;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(I32(f, m + 4 * i), firm.PartClass[i]) << i;
        EXPECT_EQ(I32(f, m + 20 + 4 * i), firm.PartCost[i]) << i;
        EXPECT_EQ(F64(f, m + 40 + 8 * i), firm.PartFailRate[i]) << i;
        EXPECT_EQ(I32(f, m + 72 + 4 * i), firm.PartRepairs[i]) << i;
    }
    EXPECT_EQ(I32(f, m + 16), firm.HoursPerDay);
    EXPECT_EQ(f.mid(m + 36, 4), Zeros(4));
    EXPECT_EQ(I32(f, m + 88), firm.KitCost);
    EXPECT_EQ(I32(f, m + 92), firm.SalesVolume);
    EXPECT_EQ(I32(f, m + 96), firm.SalesProfit);
    EXPECT_EQ(I32(f, m + 100), firm.WarrantyCost);
    EXPECT_EQ(I32(f, m + 104), firm.FirmProfit);
    EXPECT_EQ(f.mid(m + 108, 4), Zeros(4));

    // A different work in memory, then the file back.
    ResetWorkState();
    NewWork();
    WorkModified = true;
    ASSERT_TRUE(OpenWork(Path("all.vx")));
    EXPECT_EQ(CaptureWork(), saved);
    EXPECT_FALSE(AutoGuide);
    EXPECT_EQ(Student().Get(StudentField::Prepod), QStringLiteral("Петров Петр"));
    EXPECT_EQ(MlrSeries, series);
    EXPECT_EQ(SchemeRecs, schemes);
    EXPECT_EQ(Lab2Cpu, lab2);
    EXPECT_EQ(TaskRec, task);
    EXPECT_EQ(MemRec, mem);
    EXPECT_EQ(PcRec, pc);
    EXPECT_EQ(FirmRec, firm);
    EXPECT_FALSE(WorkModified);
    EXPECT_EQ(WorkFileName, Path("all.vx"));
}

TEST_F(WorkFileTest, CaptionIsCutTo255BytesAndAnEmptyOneIsLengthZero) {
    // Ж is a single byte (0xC6) in CP1251, so 300 of them are 300 bytes and the save keeps only
    // the first 255.
    Student().Set(StudentField::Student, QString(300, QChar(0x0416)));  // Ж, one byte each
    Student().Set(StudentField::Group, QString());
    ASSERT_TRUE(SaveWork(Path("long.vx")));
    const QByteArray f = ReadAll(Path("long.vx"));
    ASSERT_EQ(f.size(), 21092);
    EXPECT_EQ(U8(f, 1), 255);
    EXPECT_EQ(f.mid(2, 255), QByteArray(255, '\xC6'));
    EXPECT_EQ(U8(f, 257), 0);

    NewWork();
    ASSERT_TRUE(OpenWork(Path("long.vx")));
    EXPECT_EQ(Student().Get(StudentField::Student), QString(255, QChar(0x0416)));
    EXPECT_EQ(Student().Get(StudentField::Group), QString());
}

TEST_F(WorkFileTest, FlagBytesOtherThanZeroReadAsSetAndOtherContentsAsStored) {
    // Any non-zero flag byte reads as set: 0x7F turns AutoGuide on, 0x80 reads as step flag 1 and
    // 2 as GoodCrystals true. The text slot and the double are taken as stored, even "abc" as a
    // variant and a NaN.
    QByteArray f = EncodeWork(CaptureWork());
    f[0] = '\x7F';
    f[1025 + 3] = '\x80';
    f[20232 + 120] = '\x02';  // GoodCrystals of scheme 1
    f[769] = 3;
    f.replace(770, 3, "abc");  // a variant that is no number
    const quint64 nan = std::bit_cast<quint64>(std::nan(""));
    qToLittleEndian<quint64>(nan, f.data() + 20488 + 8);  // DefectCoef of the lab-2 processor
    AutoGuide = false;
    WriteAll(Path("odd.vx"), f);
    ASSERT_TRUE(OpenWork(Path("odd.vx")));
    EXPECT_TRUE(AutoGuide);
    EXPECT_EQ(StepDone[3], 1);
    EXPECT_TRUE(SchemeRecs[0].GoodCrystals);
    EXPECT_EQ(Student().Get(StudentField::Var), QStringLiteral("abc"));
    EXPECT_TRUE(std::isnan(Lab2Cpu.DefectCoef));
}

TEST_F(WorkFileTest, SaveWithoutNameAsksOnceThenWritesSilentlyToTheSameFile) {
    // With no name the first save asks for one through the Save dialog; the chosen name is kept,
    // so the second save writes to it without another dialog.
    dialogs.AnswerFiles({Path("mine.vx")});
    ASSERT_TRUE(SaveWork(WorkFileName));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const ShownDialog& d = dialogs.shown[0];
    EXPECT_EQ(d.kind, ShownDialog::Kind::Save);
    EXPECT_EQ(d.file.title, QStringLiteral("Сахранить как..."));
    EXPECT_EQ(d.file.filter, QStringLiteral("VX lab files (*.vx);;All files (*)"));
    EXPECT_EQ(d.file.defaultSuffix, QStringLiteral("vx"));
    EXPECT_EQ(d.file.startPath, ProgramDir + QStringLiteral("new.vx"));
    EXPECT_TRUE(d.file.overwritePrompt);
    EXPECT_EQ(WorkFileName, Path("mine.vx"));

    Student().Set(StudentField::Var, QStringLiteral("9"));
    WorkModified = true;
    ASSERT_TRUE(SaveWork(WorkFileName));
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_FALSE(WorkModified);
    // Byte 770 is the first byte of the variant text, so "9" there shows that the second save
    // really wrote the file.
    EXPECT_EQ(ReadAll(Path("mine.vx"))[770], '9');
}

TEST_F(WorkFileTest, CancelledDialogsChangeNothing) {
    WorkModified = true;
    // Two empty answers cancel both dialogs: the save and the open return false, nothing is
    // written to the folder, and WorkModified and the empty name stay as they were.
    dialogs.AnswerFiles({QString(), QString()});
    EXPECT_FALSE(SaveWork(QString()));
    EXPECT_FALSE(OpenWork(QString()));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].kind, ShownDialog::Kind::Open);
    EXPECT_EQ(dialogs.shown[1].file.title, QStringLiteral("Открыть"));
    EXPECT_FALSE(dialogs.shown[1].file.overwritePrompt);
    EXPECT_TRUE(WorkModified);
    EXPECT_TRUE(WorkFileName.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(WorkFileTest, AFailingWriteAtAnyBlockLeavesTheOldFileAndTheWorkUnsaved) {
    const QString target = Path("work.vx");
    DistinctValues().FillWork();
    ASSERT_TRUE(SaveWork(target));
    const QByteArray old = ReadAll(target);
    NewWork();
    WorkFileName = target;

    int writes = 0;
    {
        // The counting pass fails nothing and only counts the writes of one whole save; that save
        // moves WorkFileName to count.vx, so the name is put back to target afterwards.
        FailingFiles counting;
        ASSERT_TRUE(SaveWork(Path("count.vx")));
        writes = counting.Calls(FileOp::Write);
        ASSERT_TRUE(QFile::remove(Path("count.vx")));
    }
    WorkFileName = target;
    // The count has to exceed 150, so the loop below fails the save at more than 150 different
    // points.
    ASSERT_GT(writes, 150);
    const QString message = QStringLiteral(
        "Ошибка ввода-вывода при записи файла %1. Работа не сохранена, файл остался прежним.")
                                .arg(QDir::toNativeSeparators(target));
    auto expectUnsaved = [&](const char* what, int call) {
        EXPECT_EQ(ReadAll(target), old) << what << call;
        EXPECT_TRUE(WorkModified) << what << call;
        EXPECT_EQ(dialogs.Errors(), QStringList{message}) << what << call;
        // The entry list includes hidden files, so no extra or half-written file may be left next
        // to work.vx after a failure.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"work.vx"}) << what << call;
        dialogs.Clear();
    };
    for (int call = 1; call <= writes; ++call) {
        WorkModified = true;
        FailingFiles files;
        files.FailAt(FileOp::Write, call);
        EXPECT_FALSE(SaveWork(WorkFileName));
        EXPECT_EQ(files.Calls(FileOp::Write), call);
        expectUnsaved("write", call);
    }
    WorkModified = true;
    FailingFiles files;
    // A failing commit at the end gives the same result as a failing write: the old file stays,
    // along with the unsaved state and the message.
    files.FailAt(FileOp::Commit, 1);
    EXPECT_FALSE(SaveWork(WorkFileName));
    expectUnsaved("commit", 1);
    EXPECT_EQ(WorkFileName, target);
}

// A file the save cannot create: the message comes, and the name stays the
// previous one (or none, so the next Save asks again).
TEST_F(WorkFileTest, AFileThatCannotBeCreatedShowsAMessageAndKeepsThePreviousName) {
    struct Case {
        const char* name;
        QString previous;
        QString chosen;
        bool failOpen;  // through the seam
    };
    const QString prev = Path("prev.vx");
    for (const Case& c : {Case{"missing folder", prev, Path("missing/x.vx"), false},
                          Case{"seam", prev, Path("new.vx"), true},
                          Case{"no previous name", QString(), Path("missing/x.vx"), false}}) {
        SCOPED_TRACE(c.name);
        dialogs.Clear();
        // The second, empty answer is used only when there is no previous name: the later save
        // then asks again and is cancelled, which makes three boxes shown (dialog, message,
        // dialog) against two.
        dialogs.fileAnswers = {c.chosen, QString()};
        WorkFileName = c.previous;
        WorkModified = true;
        FailingFiles files;
        if (c.failOpen) files.FailAt(FileOp::OpenWrite, 1);
        EXPECT_FALSE(SaveWork(QString()));
        EXPECT_EQ(dialogs.Messages(),
                  QStringList{QStringLiteral("Не удалось создать файл %1. Работа не сохранена.")
                                  .arg(QDir::toNativeSeparators(c.chosen))});
        EXPECT_EQ(WorkFileName, c.previous);
        EXPECT_TRUE(WorkModified);
        EXPECT_FALSE(QFile::exists(c.chosen));

        // Save afterwards writes to the previous name, or asks again.
        const bool saved = SaveWork(WorkFileName);
        EXPECT_EQ(saved, !c.previous.isEmpty());
        EXPECT_EQ(dialogs.shown.size(), c.previous.isEmpty() ? 3u : 2u);
        // ReadAll gives an empty array for a file that is missing, so size 0 means the later save
        // did not write; prev is removed so the next case starts without it.
        EXPECT_EQ(ReadAll(prev).size(), saved ? 21092 : 0);
        QFile::remove(prev);
    }
}

TEST_F(WorkFileTest, ARefusedOpenChangesNothingAndSaysWhy) {
    enum class Make { Bytes, FailOpen, FailRead };
    struct Case {
        const char* name;
        Make make;
        int cut;       // keep this many bytes (-1: all)
        int patchAt;   // write patch as a 32-bit integer here (-1: none)
        int32_t patch;
        QString why;   // empty: the file opens
    };
    const QString shortWhy = QStringLiteral("файл поврежден или короче 21092 байт");
    const QString rangeWhy = QStringLiteral("файл поврежден, в нем недопустимые значения");
    const Case cases[] = {
        {"1000 bytes", Make::Bytes, 1000, -1, 0, shortWhy},
        {"empty", Make::Bytes, 0, -1, 0, shortWhy},
        {"one byte short", Make::Bytes, 21091, -1, 0, shortWhy},
        {"technology of the first series block", Make::Bytes, -1, 1032, 5, rangeWhy},
        {"technology of the last series block", Make::Bytes, -1, 1032 + 149 * 128, -1, rangeWhy},
        {"technology of scheme 2", Make::Bytes, -1, 20360, 5, rangeWhy},
        {"technology of the lab-2 processor", Make::Bytes, -1, 20488, 1 << 30, rangeWhy},
        {"structure class", Make::Bytes, -1, 20616 + 8, 3, rangeWhy},
        {"chip kind", Make::Bytes, -1, 20896 + 12, 4, rangeWhy},
        {"reliability class", Make::Bytes, -1, 20980 + 12, 2, rangeWhy},
        {"no hours a day", Make::Bytes, -1, 20980 + 16, 0, rangeWhy},
        {"25 hours a day", Make::Bytes, -1, 20980 + 16, 25, rangeWhy},
        {"technology 4", Make::Bytes, -1, 20488, 4, {}},
        {"24 hours a day", Make::Bytes, -1, 20980 + 16, 24, {}},
        {"1 hour a day", Make::Bytes, -1, 20980 + 16, 1, {}},
        {"longer file", Make::Bytes, 30000, -1, 0, {}},
    };
    const QString path = Path("in.vx");
    const QString prev = Path("prev.vx");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh work marked by variant "5" and step flag 6, with a name
        // and a set modified flag, so any change by a refused open shows in the comparison.
        NewWork();
        Student().Set(StudentField::Var, QStringLiteral("5"));
        StepDone[6] = 1;
        WorkFileName = prev;
        WorkModified = true;
        const WorkData before = CaptureWork();

        QByteArray f = OtherWorkFile();
        if (c.patchAt >= 0) PutI32(f, c.patchAt, c.patch);
        // A cut longer than the file pads it with 0x5A bytes; the 30000-byte case shows that
        // trailing bytes past 21092 do not stop the open.
        if (c.cut > f.size()) f += QByteArray(c.cut - f.size(), '\x5A');
        else if (c.cut >= 0) f.truncate(c.cut);
        WriteAll(path, f);

        dialogs.Clear();
        dialogs.AnswerFiles({path});
        const bool opens = c.why.isEmpty();
        EXPECT_EQ(OpenWork(QString()), opens);
        if (opens) {
            // A file that opens must re-encode to exactly its first 21092 bytes, so nothing past
            // that length is read and nothing inside it is altered.
            EXPECT_EQ(EncodeWork(CaptureWork()), f.left(21092));
            EXPECT_EQ(WorkFileName, path);
            EXPECT_FALSE(WorkModified);
            EXPECT_EQ(dialogs.shown.size(), 1u);
            continue;
        }
        EXPECT_EQ(dialogs.Messages(), QStringList{QStringLiteral("Не удалось открыть файл %1: %2. Работа не изменена.")
                                                      .arg(QDir::toNativeSeparators(path), c.why)});
        // A refused open leaves the work, WorkFileName and WorkModified as they were before it.
        EXPECT_TRUE(CaptureWork() == before);
        EXPECT_EQ(WorkFileName, prev);
        EXPECT_TRUE(WorkModified);
    }
}

TEST_F(WorkFileTest, AFileThatCannotBeOpenedOrReadChangesNothing) {
    const QString path = Path("in.vx");
    WriteAll(path, OtherWorkFile());
    const QString shown = QDir::toNativeSeparators(path);
    struct Case {
        FileOp op;
        int call;
        QString message;
        bool errorBox;
    };
    for (const Case& c : {Case{FileOp::OpenRead, 1, QStringLiteral("Не удалось открыть файл %1. Работа не изменена."), false},
                          Case{FileOp::Read, 1, QStringLiteral("Ошибка ввода-вывода при чтении файла %1. Работа не изменена."), true}}) {
        Student().Set(StudentField::Group, QStringLiteral("своя"));
        // The name is cleared first, so that an open which fails is seen not to set it.
        WorkFileName.clear();
        WorkModified = true;
        const WorkData before = CaptureWork();
        dialogs.Clear();
        FailingFiles files;
        files.FailAt(c.op, c.call);
        EXPECT_FALSE(OpenWork(path));
        const QStringList expected{c.message.arg(shown)};
        // A failing open gives a plain message, while a failing read gives an error box; each case
        // checks only the kind of box its failure is expected to show.
        EXPECT_EQ(c.errorBox ? dialogs.Errors() : dialogs.Messages(), expected);
        EXPECT_TRUE(CaptureWork() == before);
        EXPECT_TRUE(WorkFileName.isEmpty());
        EXPECT_TRUE(WorkModified);
    }
    // A missing file is one that cannot be opened.
    dialogs.Clear();
    // No FailingFiles is set here, so the single message comes from the missing file alone.
    EXPECT_FALSE(OpenWork(Path("gone.vx")));
    EXPECT_EQ(dialogs.Messages().size(), 1);
}

} // namespace
