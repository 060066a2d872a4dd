// Times one sweep of the processor model (BuildProcessorSeries) and one redraw
// of a graph at the largest paint box, 1576 x 1136, so resizing the graphs
// window stays smooth. Prints the median of many runs in microseconds.
#include "tivax/forms/graph_drawing.h"
#include "tivax/forms/loading.h"
#include "tivax/model/graph_series.h"
#include "tivax/model/work_state.h"

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Runs the action `runs` times, timing each run alone on the steady clock, then sorts the times
// and returns the middle one. For 2000 runs that is index 1000. `runs` must be at least one.
double MedianMicroseconds(int runs, const std::function<void()>& action) {
    std::vector<double> times;
    times.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        action();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform is used only when none is set, so no display is needed and a platform
    // chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // The bitmap is larger than the 1576 x 1136 box drawn below. 3780 dots per meter is about 96
    // dpi.
    QImage bitmap(1600, 1200, QImage::Format_RGB32);
    bitmap.setDotsPerMeterX(3780);
    bitmap.setDotsPerMeterY(3780);
    tivax::GraphBitmap = &bitmap;

    tivax::ResetWorkState();
    tivax::NewWork();
    const tivax::CpuRec scheme = tivax::SchemeRecs[0];
    // The default scheme is copied into WorkCpu before each run, so every timed sweep starts from
    // the same processor record.
    const double sweep = MedianMicroseconds(2000, [&] {
        tivax::WorkCpu = scheme;
        tivax::BuildProcessorSeries();
    });
    std::printf("BuildProcessorSeries (default scheme): %.1f us\n", sweep);

    double worst = 0;
    // Each graph type is timed in turn, and the slowest median is kept as the figure that bounds a
    // redraw.
    for (int type = 0; type < tivax::kGraphTypeCount; ++type) {
        tivax::GraphType = type;
        const double draw = MedianMicroseconds(200, [] { tivax::DrawProcessorGraph(1576, 1136); });
        std::printf("DrawProcessorGraph(1576, 1136), type %d: %.1f us\n", type, draw);
        worst = std::max(worst, draw);
    }
    std::printf("slowest redraw: %.1f us\n", worst);
    // The global pointer is cleared before the local bitmap goes out of scope.
    tivax::GraphBitmap = nullptr;
    return 0;
}
