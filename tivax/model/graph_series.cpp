/*
 * Fills the shared sweep tables by running CalcProcessor again and again on the shared WorkCpu,
 * then answers graph queries from those tables. BuildProcessorSeries calls SmallestGoodSize for
 * each defect coefficient to find Lmin. It then spaces a size grid from Lmin to MlrTop in steps of
 * one 49th and stores a copy of WorkCpu for each point of each MLR series and each crystal area.
 * SeriesValue, SeriesMaximum and GraphMaximum read GraphType and these stored copies, so a sweep
 * must have run first.
 */
#include "tivax/model/graph_series.h"

#include "tivax/model/processor.h"
#include "tivax/model/work_state.h"
#include "platform/errors.h"

#include <algorithm>

namespace tivax {

// The size is stored back as a double after every step, so it drifts off the
// decimal grid. The search stops at about 0.05 since the model's gate count
// leaves its range close to zero, and for some technologies the model
// overflows just before that.
double SmallestGoodSize(double defectCoef) {
    // Only DefectCoef and MinFeature are set here; the other inputs stay as the caller left them
    // in WorkCpu.
    WorkCpu.DefectCoef = defectCoef;
    WorkCpu.MinFeature = MlrTop;
    for (int step = 1;; ++step) {
        // The step is subtracted in long double and narrowed back to double, so 3.0 becomes 2.95
        // on the first step.
        WorkCpu.MinFeature = static_cast<double>(WorkCpu.MinFeature - SearchStep);
        bool good = false;
        try {
            CalcProcessor();
            good = WorkCpu.GoodCrystals;
        } catch (const platform::MathError&) {
            good = false;
        }
        // Adding the step back gives the last size that still produced good crystals.
        if (!good) return static_cast<double>(WorkCpu.MinFeature + SearchStep);
        if (step == SearchSteps) return WorkCpu.MinFeature;
    }
}

void BuildProcessorSeries() {
    std::array<double, kSeriesCount> found{};
    for (int s = 0; s < kSeriesCount; ++s) found[s] = SmallestGoodSize(SweepDefects[s]);
    // Lmin is the smallest of the three found sizes, so the grid reaches down to where at least
    // one series still has good crystals.
    Lmin = std::min(std::min(found[0], found[1]), found[2]);

    std::array<double, kSeriesPoints> grid{};
    grid[0] = Lmin;
    grid[kSeriesPoints - 1] = MlrTop;
    for (int i = 1; i < kSeriesPoints - 1; ++i)
        grid[i] = static_cast<double>((static_cast<long double>(MlrTop) - Lmin) / 49 * i + Lmin);

    for (int s = 0; s < kSeriesCount; ++s) {
        for (int i = 0; i < kSeriesPoints; ++i) {
            WorkCpu.DefectCoef = SweepDefects[s];
            WorkCpu.MinFeature = grid[i];
            // A MathError leaves the function from this point, and the points already stored stay.
            CalcProcessor();
            // The whole record, inputs and results, is copied for each point.
            MlrSeries[s][i] = WorkCpu;
        }
    }

    WorkCpu.DefectCoef = AreaSweepDefect;
    WorkCpu.MinFeature = AreaSweepFeature;
    // After this loop WorkCpu holds the last area, SweepAreas' 1.0, with its results.
    for (int k = 0; k < kAreaPoints; ++k) {
        WorkCpu.DieArea = SweepAreas[k];
        CalcProcessor();
        AreaSeries[k] = WorkCpu;
    }
}

namespace {

double Quantity(const CpuRec& r, int32_t type) {
    switch (type) {
    case 0: return r.ChipGates;
    case 1: return r.GateDelay;
    case 2: return r.ChipFailRate;
    case 3: return r.Yield;
    case 4: return r.ChipCost;
    case 5: return r.ClockMHz;
    // Types 6 and 8, and likewise 7 and 9, show the same field against different axes.
    case 6:
    case 8: return r.ProcMTBF;
    case 7:
    case 9: return r.ProcCost;
    default: return 0;
    }
}

} // namespace

double SeriesValue(int a, int b) {
    // For area graphs a selects the area point and b is ignored; at() throws on an out-of-range
    // index.
    if (IsAreaGraph(GraphType)) return Quantity(AreaSeries.at(a), GraphType);
    return Quantity(MlrSeries.at(a).at(b), GraphType);
}

double SeriesMaximum(int s) {
    double top = 0;
    if (IsAreaGraph(GraphType)) {
        for (int k = 0; k < kAreaPoints; ++k) top = std::max(top, SeriesValue(k, 0));
        return top;
    }
    for (int i = 0; i < kSeriesPoints; ++i)
        if (MlrSeries.at(s)[i].GoodCrystals && SeriesValue(s, i) > top) top = SeriesValue(s, i);
    return top;
}

double GraphMaximum() {
    // Types that draw only series 1 take their top from that series alone.
    if (DrawsAllSeries(GraphType)) return std::max(std::max(SeriesMaximum(0), SeriesMaximum(1)), SeriesMaximum(2));
    return SeriesMaximum(1);
}

} // namespace tivax
