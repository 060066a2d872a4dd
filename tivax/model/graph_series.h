#pragma once
// The processor's dependency sweep: the model over a grid of minimal
// lithographic sizes for three defect coefficients and over ten crystal areas,
// and the values the graphs and their table read from it.
#include <array>
#include <cstdint>

namespace tivax {

// Defect coefficients of MLR series 0, 1 and 2.
inline constexpr std::array<double, 3> SweepDefects{0.5, 1.0, 5.0};
// Largest size of the grid and start of the search for the smallest size.
inline constexpr double MlrTop = 3.0;
// The crystal areas of the area series, cm2.
inline constexpr std::array<double, 10> SweepAreas{0.01, 0.025, 0.05, 0.075, 0.1, 0.2, 0.4, 0.6, 0.8, 1.0};
// The search lowers the size by this extended step.
inline constexpr long double SearchStep = 0.05L;
// The search evaluates at most this many sizes, 2.95 down to about 0.05.
inline constexpr int SearchSteps = 59;
// The area series is computed at these inputs.
inline constexpr double AreaSweepDefect = 0.5;
inline constexpr double AreaSweepFeature = 1.5;

constexpr int kGraphTypeCount = 10;
// The graph shown (0..9): 0..7 over the size, 8 and 9 over the crystal area.
inline int32_t GraphType = 0;
// Top of the y axis of the graph last drawn.
inline double GraphYMax = 0;

// The search for one series: sets WorkCpu's DefectCoef to defectCoef and
// lowers its MinFeature from MlrTop by SearchStep while good crystals come
// off; gives the last size that gave them (MlrTop when the first step gives
// none). It ends at the SearchSteps-th size, about 0.05, keeping that size
// when it still gives good crystals, and takes a numeric fault of the model
// as a size without good crystals.
double SmallestGoodSize(double defectCoef);

// Sweeps the model from WorkCpu's Technology, DieArea and DeviceSize: writes
// Lmin, MlrSeries and AreaSeries and leaves WorkCpu as the last area point.
// A numeric fault while filling the series ends the sweep with the points
// already written kept.
void BuildProcessorSeries();

// Whether graph type t is plotted against the crystal area.
inline bool IsAreaGraph(int32_t t) { return t == 8 || t == 9; }
// Whether graph type t draws all three MLR series (the others draw series 1).
inline bool DrawsAllSeries(int32_t t) { return t == 3 || t == 4 || t == 7; }

// Types 0..7: the quantity of point b of MLR series a; 8 and 9: of area point a.
double SeriesValue(int a, int b);
// Types 0..7: the largest quantity among the points of MLR series s that give
// good crystals; 8 and 9: the largest among all area points. 0 when none.
double SeriesMaximum(int s);
// The top of the y axis for the current GraphType and sweep.
double GraphMaximum();

} // namespace tivax
