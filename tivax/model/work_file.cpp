/*
 * Moves the work between the global state and a work file. CaptureWork copies the stored globals
 * and student labels into a WorkData, and EncodeWorkBlocks turns it into blocks that are written
 * through the file seam. OpenWork reads up to kWorkFileSize bytes and has DecodeWork check them;
 * only an accepted result reaches ApplyWork. Both commands ask for a name through the platform
 * dialog when given an empty one. Only after success do they set WorkFileName and clear
 * WorkModified.
 */
#include "tivax/model/work_file.h"

#include "platform/dialogs.h"
#include "platform/file_seam.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace tivax {

namespace {

// In the same order as WorkData::Student, so index i of the stored texts always maps to the same
// label.
constexpr StudentField kStudentFields[4] = {StudentField::Student, StudentField::Group, StudentField::Prepod,
                                            StudentField::Var};

platform::FileDialogOptions WorkFileDialog(const QString& title, bool save) {
    platform::FileDialogOptions o;
    o.title = title;
    // "*.*" would hide names without a dot on Linux.
    o.filter = QStringLiteral("VX lab files (*.vx);;All files (*)");
    o.defaultSuffix = QStringLiteral("vx");
    o.startPath = ProgramDir + QStringLiteral("new.vx");
    // Only the save dialog asks before replacing an existing file.
    o.overwritePrompt = save;
    return o;
}

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

void Warn(const QString& text) {
    platform::MessageDlg(text, platform::MsgIcon::Warning, platform::MsgButtons::Ok);
}

// Reads up to size bytes; false on a read error.
bool ReadUpTo(QFile& file, QByteArray& bytes, qint64 size) {
    bytes.resize(size);
    qint64 got = 0;
    // Read may return fewer bytes than asked, so it loops. A return of 0 means end of file and
    // keeps what was read, so a short file gives a short array that DecodeWork reports as
    // TooShort.
    while (got < size) {
        const qint64 n = platform::Files().Read(file, bytes.data() + got, size - got);
        if (n < 0) return false;
        if (n == 0) break;
        got += n;
    }
    bytes.truncate(got);
    return true;
}

} // namespace

WorkData CaptureWork() {
    WorkData w;
    // Only the state the file stores is copied; WorkCpu, AreaSeries, Lmin and LabStep are left
    // out.
    w.AutoGuide = AutoGuide;
    for (int i = 0; i < 4; ++i) w.Student[i] = Student().Get(kStudentFields[i]);
    w.StepDone = StepDone;
    w.MlrSeries = MlrSeries;
    w.SchemeRecs = SchemeRecs;
    w.Lab2Cpu = Lab2Cpu;
    w.TaskRec = TaskRec;
    w.MemRec = MemRec;
    w.PcRec = PcRec;
    w.FirmRec = FirmRec;
    return w;
}

void ApplyWork(const WorkData& w) {
    AutoGuide = w.AutoGuide;
    for (int i = 0; i < 4; ++i) Student().Set(kStudentFields[i], w.Student[i]);
    StepDone = w.StepDone;
    MlrSeries = w.MlrSeries;
    SchemeRecs = w.SchemeRecs;
    Lab2Cpu = w.Lab2Cpu;
    TaskRec = w.TaskRec;
    MemRec = w.MemRec;
    PcRec = w.PcRec;
    FirmRec = w.FirmRec;
}

bool SaveWork(const QString& name) {
    QString target = name;
    if (target.isEmpty()) {
        const auto chosen = platform::Dialogs().SaveFileName(WorkFileDialog(QStringLiteral("Сахранить как..."), true));
        // A cancelled dialog returns false without any message.
        if (!chosen) return false;
        target = *chosen;
    }
    platform::FileSeam& files = platform::Files();
    // The blocks go to a file beside the target, which replaces it only at the commit.
    QSaveFile file(target);
    if (!files.OpenWrite(file)) {
        Warn(QStringLiteral("Не удалось создать файл %1. Работа не сохранена.").arg(Shown(target)));
        return false;
    }
    const QString writeFailed =
        QStringLiteral("Ошибка ввода-вывода при записи файла %1. Работа не сохранена, файл остался прежним.")
            .arg(Shown(target));
    for (const QByteArray& block : EncodeWorkBlocks(CaptureWork())) {
        if (files.Write(file, block.constData(), block.size()) != block.size()) {
            // Discards the partly written file, so the target keeps its previous content.
            file.cancelWriting();
            platform::ShowError(writeFailed);
            return false;
        }
    }
    if (!files.Commit(file)) {
        platform::ShowError(writeFailed);
        return false;
    }
    WorkFileName = target;
    WorkModified = false;
    return true;
}

bool OpenWork(const QString& name) {
    QString source = name;
    if (source.isEmpty()) {
        const auto chosen = platform::Dialogs().OpenFileName(WorkFileDialog(QStringLiteral("Открыть"), false));
        if (!chosen) return false;
        source = *chosen;
    }
    QFile file(source);
    if (!platform::Files().OpenRead(file)) {
        Warn(QStringLiteral("Не удалось открыть файл %1. Работа не изменена.").arg(Shown(source)));
        return false;
    }
    QByteArray bytes;
    // At most kWorkFileSize bytes are read; anything beyond them is never looked at.
    if (!ReadUpTo(file, bytes, kWorkFileSize)) {
        platform::ShowError(
            QStringLiteral("Ошибка ввода-вывода при чтении файла %1. Работа не изменена.").arg(Shown(source)));
        return false;
    }
    const DecodedWork decoded = DecodeWork(bytes);
    if (!decoded.work) {
        const QString why = decoded.fault == WorkFileFault::TooShort
                                ? QStringLiteral("файл поврежден или короче %1 байт").arg(kWorkFileSize)
                                : QStringLiteral("файл поврежден, в нем недопустимые значения");
        Warn(QStringLiteral("Не удалось открыть файл %1: %2. Работа не изменена.").arg(Shown(source), why));
        return false;
    }
    // Reached only after DecodeWork accepted every value, so a damaged or short file leaves the
    // work unchanged.
    ApplyWork(*decoded.work);
    WorkFileName = source;
    WorkModified = false;
    return true;
}

} // namespace tivax
