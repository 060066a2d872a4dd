// Writes a few valid work files into the folder given as the argument.
#include "tivax/model/work_file_format.h"

#include <QFile>
#include <QString>

#include <cstdio>

namespace {

// A minimal work record. Every CPU record is identical, with unit coefficients and a size of 250.
// The student, task, memory, PC and firm records get nonzero basic values.
tivax::WorkData FreshWork() {
    tivax::WorkData w;
    w.Student = {QStringLiteral("Студентов Студент Студентович"), QStringLiteral("ВВ-3-98"),
                 QStringLiteral("Наставнов Учитель Учителевич"), QStringLiteral("1")};
    tivax::CpuRec cpu;
    cpu.DefectCoef = cpu.MinFeature = cpu.DieArea = 1.0;
    cpu.DeviceSize = 250;
    for (auto& series : w.MlrSeries) series.fill(cpu);
    w.SchemeRecs = {cpu, cpu};
    w.Lab2Cpu = cpu;
    w.TaskRec.InputCount = 40;
    w.TaskRec.ComplexityText = QStringLiteral("10*n");
    w.MemRec = {8, 32, 70, 0, 0, 0, 0};
    w.PcRec.CacheKB = 16;
    w.PcRec.CacheNs = 20;
    w.PcRec.ExtAccessMs = 15;
    w.PcRec.ExtSizeMB = 500;
    w.PcRec.GivenAccesses = 1;
    w.FirmRec.HoursPerDay = 8;
    return w;
}

// Every kind of field away from zero, and the largest values in range.
tivax::WorkData BusyWork() {
    tivax::WorkData w = FreshWork();
    w.AutoGuide = false;
    // Three hundred copies of one non-Latin letter, so a long non-ASCII text goes through the
    // encoder.
    w.Student[0] = QString(300, QChar(0x0416));
    w.StepDone.fill(1);
    int k = 0;
    for (auto& series : w.MlrSeries)
        for (tivax::CpuRec& r : series) {
            // Technology takes the counter before the increment and ChipCount the counter after
            // it. The first record gets 0 and 1, and the sixth gets 0 and 6.
            r.Technology = k++ % 5;
            r.Yield = 0.5;
            r.ChipCount = k;
            r.GoodCrystals = true;
        }
    w.TaskRec.StructClass = 2;
    w.TaskRec.DataCoef = 1.25;
    w.MemRec.ChipKind = 3;
    w.PcRec.UsesExtStorage = w.PcRec.AccessesKnown = true;
    w.PcRec.Mips = 12.5;
    w.FirmRec.PartClass = {1, 1, 1, 1};
    w.FirmRec.HoursPerDay = 24;
    return w;
}

// True only when the file opens and every byte is written.
bool Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s corpus-folder\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const bool ok = Write(dir + QStringLiteral("/fresh.vx"), tivax::EncodeWork(FreshWork())) &&
                    Write(dir + QStringLiteral("/busy.vx"), tivax::EncodeWork(BusyWork()));
    return ok ? 0 : 1;
}
