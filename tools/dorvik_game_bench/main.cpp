// Plays a fixed, varied business game of 200 quarters through dorvik's own
// windows, as a player would (credits taken, new processors designed, launched
// and switched to, the statistics window opened for each firm in turn), and
// times four paths: each firm's "Решения приняты" until the report is painted,
// the statistics window's opening until it is painted and its closing until
// the report is painted (or, where the report needs no painting, until the
// closing is done). Prints the median, p95 and maximum per band of 40
// quarters, in milliseconds, and how many times the report was painted whole
// per press.
//
// Without QT_QPA_PLATFORM it runs on the offscreen platform with a 1920 x 1080
// screen; run it under xvfb-run with QT_QPA_PLATFORM=xcb for an X server.
#include "dorvik/forms/app.h"
#include "dorvik/forms/decision_blank.h"
#include "dorvik/forms/game_environment.h"
#include "dorvik/forms/main_menu.h"
#include "dorvik/forms/quarterly_report.h"
#include "dorvik/forms/statistics.h"
#include "platform/checked_edit.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/numeric.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <vector>

using namespace dorvik;

namespace {

constexpr int kQuarters = 200;
constexpr int kBand = 40;

QElapsedTimer clock_;
double Now() { return static_cast<double>(clock_.nsecsElapsed()) / 1e6; }

// Notes when each window last finished painting, and how often it was painted whole.
struct PaintLog {
    std::map<const QWidget*, double> lastPaint;
    std::map<const QWidget*, int> wholePaints;
};
PaintLog paints;

class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        const bool paint = event->type() == QEvent::Paint && receiver->isWidgetType();
        bool whole = false;
        if (paint) {
            // Whole: the painted region covers the window (not two small places far apart).
            const auto* widget = static_cast<QWidget*>(receiver);
            qint64 area = 0;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) area += qint64(r.width()) * r.height();
            whole = widget->isWindow() && area >= qint64(widget->width()) * widget->height();
        }
        const bool result = QApplication::notify(receiver, event);
        if (paint) {
            const auto* widget = static_cast<QWidget*>(receiver);
            paints.lastPaint[widget->window()] = Now();
            if (whole) ++paints.wholePaints[widget];
        }
        return result;
    }
};

// Lets the event loop run until the window has painted and nothing more came
// for a while; returns when it last finished painting (or -1 if it did not).
double PaintedAfter(const QWidget* window, double since) {
    QEventLoop loop;
    QTimer quiet;
    quiet.setSingleShot(true);
    QObject::connect(&quiet, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    double seen = paints.lastPaint.count(window) ? paints.lastPaint[window] : -1;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        const double last = paints.lastPaint.count(window) ? paints.lastPaint[window] : -1;
        if (last != seen) {
            seen = last;
            quiet.start(40);
        }
    });
    poll.start(1);
    quiet.start(seen > since ? 40 : 400);
    limit.start(1500);
    loop.exec();
    return seen > since ? seen : -1;
}

double Value(Real48 v) { return platform::Ext(v).ToDouble(); }

// Answers every box as the benchmark's player does: yes to every question but
// a new design that cash cannot launch, the offered size for a design.
class Answers final : public platform::DialogSeam {
public:
    Answers() { platform::SetDialogs(this); }
    ~Answers() override { platform::SetDialogs(nullptr); }
    platform::MsgResult Message(const QString&, const QString& text, platform::MsgIcon,
                                platform::MsgButtons buttons) override {
        messages << text;
        // A new processor only when its launch can be paid.
        if (text.contains(QStringLiteral("Будете делать новый МП")) && Value(Form21->Current().Cash) < 8000)
            return platform::MsgResult::No;
        if (buttons == platform::MsgButtons::YesNo || buttons == platform::MsgButtons::YesNoCancel)
            return platform::MsgResult::Yes;
        return platform::MsgResult::Ok;
    }
    void ErrorBox(const QString& text) override {
        messages << text; std::fprintf(stderr, "error box: %s\n", qPrintable(text)); }
    std::optional<QString> OpenFileName(const platform::FileDialogOptions&) override { return {}; }
    std::optional<QString> SaveFileName(const platform::FileDialogOptions&) override { return {}; }
    QString InputBox(const QString&, const QString&, const QString& defaultText) override {
        return defaultText;
    }
    QStringList messages;
};

// One modal step per wait of a modal run, as the windows open.
std::deque<std::function<void(platform::Form*)>> steps;

QString Text(double v) { return QString::number(static_cast<long long>(v)); }

// The player's decisions for firm `firm` in quarter `q`: they vary with the
// quarter, take a credit now and then, design a second processor, pay its
// launch and later give up the first one. `modest` ones pass the credit check
// when the others did not.
void Decide(TForm211* blank, const FirmAccount& a, int firm, int q, bool modest) {
    const int phase = (q + firm * 3) % 7;
    const double cash = Value(a.Cash);
    const bool tight = modest || cash < 1500;
    const double margin = 80 + 2 * phase;
    const double invest = tight ? 100 : 100 + 30 * phase;
    const double advert = tight ? 20 : 60 + 10 * phase;
    // Enough research for a first design early on, little after it.
    const double research = tight ? 0 : (q < 5 ? 260 : 40 + 5 * phase);
    // About what sold last quarter, less the stock, within the capacity.
    const auto output = [&](Real48 capacity, Real48 sales, Real48 stock) {
        const double wanted = Value(sales) - Value(stock) + (phase % 3 == 0 ? 6 : 2);
        return std::clamp(std::floor(modest ? wanted / 2 : wanted), 0.0, std::floor(Value(capacity)));
    };
    // Firm 1 gives up its first processor once, when the second one can carry it.
    const bool dropFirst = a.Mp2State == 1 && firm == 1 && Value(a.Capacity2) >= 45 && q < 60;
    if (a.Mp2State == 0) {
        blank->Edit6->setText(Text(margin));
        blank->Edit7->setText(Text(output(a.Capacity1, a.Sales1, a.Stock1)));
        blank->Edit8->setText(Text(invest));
        blank->Edit9->setText(Text(advert));
    } else {
        blank->Edit1->setText(Text(margin));
        blank->Edit2->setText(Text(dropFirst ? 0 : output(a.Capacity1, a.Sales1, a.Stock1)));
        blank->Edit3->setText(Text(dropFirst ? 100 : invest));
        blank->Edit4->setText(Text(dropFirst ? 0 : advert));
        if (a.Mp2State == 2) {
            // The launch investment collects: all of it at once, on credit if need be.
            blank->Edit8->setText(Text(modest ? 0 : std::max(0.0, 4000 - Value(a.Invest2))));
        } else {
            blank->Edit6->setText(Text(margin));
            blank->Edit7->setText(Text(std::max(5.0, output(a.Capacity2, a.Sales2, a.Stock2))));
            blank->Edit8->setText(Text(tight ? 100 : 200 + 20 * phase));
            blank->Edit9->setText(Text(advert));
        }
    }
    blank->Edit10->setText(Text(research));
}

struct Sample {
    int quarter;
    double ms;
};
std::array<std::vector<Sample>, 4> samples;  // firm 1's press, firm 2's press, opening, closing
std::vector<int> wholeReportPaints;          // per press of firm 2

void Press(TForm21* report, int q) {
    const int firm = report->CurrentFirm;
    double start = -1;
    int before = 0;
    steps.push_back([&, report, firm, q](platform::Form* window) {
        auto* blank = static_cast<TForm211*>(window);
        Decide(blank, report->Current(), firm, q, false);
        before = paints.wholePaints[report];
        start = Now();
        blank->Button1->click();
        if (blank->ModalRunEnding()) return;
        // Refused by the credit check: modest decisions pass, untimed.
        start = -1;
        Decide(blank, report->Current(), firm, q, true);
        blank->Button1->click();
        if (!blank->ModalRunEnding()) blank->Button2->click();
    });
    report->Button1->click();
    if (start < 0) return;
    const double painted = PaintedAfter(report, start);
    samples[firm - 1].push_back({q, painted < 0 ? 0 : painted - start});
    if (firm == 2) wholeReportPaints.push_back(paints.wholePaints[report] - before);
}

// With BENCH_SHOTS set to a folder, the screen is saved there with the
// statistics window open after quarters 8, 50 and 200, and with the report.
void Shot(const QString& name) {
    const QString folder = qEnvironmentVariable("BENCH_SHOTS");
    if (folder.isEmpty()) return;
    QScreen* screen = QGuiApplication::primaryScreen();
    screen->grabWindow(0).save(QDir(folder).filePath(name + ".png"));
}

bool ShotQuarter(int q) { return q == 8 || q == 50 || q == 200; }

void Statistics(TForm21* report, int q) {
    double start = Now();
    steps.push_back([&, q](platform::Form* window) {
        const double painted = PaintedAfter(window, start);
        samples[2].push_back({q, painted < 0 ? 0 : painted - start});
        if (ShotQuarter(q - 1)) Shot(QStringLiteral("statistics-%1").arg(q - 1));
        start = Now();
        window->Close();
    });
    report->Button3->click();
    // The report may need no painting at all once the window is gone.
    const double closed = Now();
    const double painted = PaintedAfter(report, start);
    samples[3].push_back({q, std::max(closed, painted) - start});
    if (ShotQuarter(q - 1)) Shot(QStringLiteral("report-%1").arg(q - 1));
}

void Play(TForm21* report) {
    for (int q = 1; q <= kQuarters; ++q) {
        if (report->CurrentFirm != 1) break;
        // The statistics window for each firm in turn, from the third quarter on.
        if (report->Button3->isEnabled() && (q % 2 == 1 || ShotQuarter(q - 1))) Statistics(report, q);
        Press(report, q);
        if (report->Button3->isEnabled() && q % 2 == 0 && !ShotQuarter(q - 1)) Statistics(report, q);
        Press(report, q);
        if (getenv("BENCH_TRACE"))
            for (int f = 1; f <= 2; ++f) {
                const FirmAccount& a = report->Account(f);
                std::fprintf(stderr, "q%d f%d cash %.0f np %.0f state %.0f sales %.1f/%.1f cap %.0f/%.0f stock %.0f\n", q, f,
                             Value(a.Cash), Value(a.NetProfit), Value(a.Mp2State), Value(a.Sales1), Value(a.Sales2),
                             Value(a.Capacity1), Value(a.Capacity2), Value(a.Stock1));
            }
        if (report->CurrentFirm != 1 || report->Account(1).Quarter != q + 1) {
            std::fprintf(stderr, "the game stopped at quarter %d (firm %d)\n", q, static_cast<int>(report->CurrentFirm));
            for (int f = 1; f <= 2; ++f)
                std::fprintf(stderr, "  firm %d: cash %.0f, fixed assets %.0f, state %d\n", f,
                             Value(report->Account(f).Cash), Value(report->Account(f).FixedAssets),
                             static_cast<int>(Value(report->Account(f).Mp2State)));
            break;
        }
    }
    // The statistics after the last quarter, for the picture only.
    if (!qEnvironmentVariableIsEmpty("BENCH_SHOTS") && report->Button3->isEnabled()) Statistics(report, kQuarters + 1);
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir configDir;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const QString config = configDir.filePath("screen.json");
        QFile file(config);
        if (file.open(QIODevice::WriteOnly))
            file.write(R"({"screens":[{"name":"bench","x":0,"y":0,"width":1920,"height":1080,)"
                       R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    }
    // The offscreen platform's notes on what it cannot do are no news here.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtWarningMsg || !text.startsWith(QStringLiteral("This plugin does not support")))
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    TimedApplication app(argc, argv);
    clock_.start();
    Answers answers;
    platform::SetWait([](int) {});
    platform::SetModalHook([](platform::Form* window) {
        if (steps.empty()) {
            std::fprintf(stderr, "no step for the window \"%s\"\n", qPrintable(window->windowTitle()));
            window->EndModalRun();
            return;
        }
        auto step = std::move(steps.front());
        steps.pop_front();
        step(window);
    });

    StartUp();
    Form01->MakeVisible();
    steps.push_back([](platform::Form* environment) { static_cast<TForm20*>(environment)->Button1->click(); });
    steps.push_back([](platform::Form* window) {
        auto* report = static_cast<TForm21*>(window);
        Play(report);
        report->Button2->click();  // leave the game: the exit question is answered OK
    });
    const double start = Now();
    Form01->Button4->click();
    const double total = Now() - start;

    if (getenv("BENCH_MESSAGES"))
        for (const QString& m : answers.messages) std::fprintf(stderr, "box: %s\n", qPrintable(m));
    int designs = 0, switches = 0, credits = 0, launched = 0;
    for (const QString& m : answers.messages) {
        designs += m.contains(QStringLiteral("Будете делать новый МП"));
        switches += m.contains(QStringLiteral("отказывается от выпуска"));
        credits += m.contains(QStringLiteral("Берете кредит"));
        launched += m.contains(QStringLiteral("единовременные"));
    }
    std::printf("dorvik_game_bench on %s: %d quarters played in %.1f s; %d credits asked, %d designs offered, "
                "%d accepted, %d switches asked\n",
                qPrintable(QGuiApplication::platformName()), samples[1].size() ? samples[1].back().quarter : 0,
                total / 1000, credits, designs, launched, switches);
    const char* names[] = {"firm 1's press until the report is painted", "firm 2's press until the report is painted",
                           "opening the statistics window until it is painted",
                           "closing it until the report is painted"};
    for (size_t path = 0; path < samples.size(); ++path) {
        std::printf("%s (ms): median / p95 / max\n", names[path]);
        for (int band = 0; band < kQuarters / kBand; ++band) {
            std::vector<double> v;
            for (const Sample& s : samples[path])
                if ((s.quarter - 1) / kBand == band) v.push_back(s.ms);
            std::printf("  quarters %3d-%3d: %7.1f / %7.1f / %7.1f  (%zu)\n", band * kBand + 1, (band + 1) * kBand,
                        Percentile(v, 0.5), Percentile(v, 0.95), v.empty() ? 0 : *std::max_element(v.begin(), v.end()),
                        v.size());
        }
    }
    int most = 0, more = 0;
    for (int n : wholeReportPaints) {
        most = std::max(most, n);
        more += n > 1;
    }
    std::printf("whole report paints per press of firm 2: at most %d; more than one at %d of %zu presses\n", most,
                more, wholeReportPaints.size());
    DestroyAllForms();
    return 0;
}
