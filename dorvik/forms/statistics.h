#pragma once
// The business game's statistics window: four charts of the game's course, one
// point per firm and chart after every computed quarter. Created once at
// start-up; its series outlive a game and are emptied when a game is left.
// The charts themselves are made when first needed (the first point, the
// first showing, or a caller asking for them), so a start costs none of them.
#include "dorvik/model/game_state.h"
#include "platform/charts/chart_adapter.h"
#include "platform/form.h"

class QGridLayout;

#include <array>
#include <cstdint>

namespace dorvik {

class TFormGR : public platform::Form {
    Q_OBJECT
public:
    TFormGR();

    // Makes the four charts with their series, once; the fields below are
    // null until then.
    void MakeCharts();
    bool ChartsMade() const { return Chart1 != nullptr; }

    platform::Chart* Chart1 = nullptr;  // sales, bars
    platform::Chart* Chart2 = nullptr;  // market share, bars
    platform::Chart* Chart3 = nullptr;  // cash, lines
    platform::Chart* Chart4 = nullptr;  // net profit, lines
    platform::ChartSeries* Series1 = nullptr;
    platform::ChartSeries* Series2 = nullptr;
    platform::ChartSeries* Series3 = nullptr;
    platform::ChartSeries* Series4 = nullptr;
    platform::ChartSeries* Series5 = nullptr;
    platform::ChartSeries* Series6 = nullptr;
    platform::ChartSeries* Series7 = nullptr;
    platform::ChartSeries* Series8 = nullptr;

    // Series1 to Series8 (the charts made first).
    std::array<platform::ChartSeries*, 8> AllSeries();
    // Appends values[i] to Series(i + 1), each labelled `label` in its series' colour.
    void AddQuarter(const std::array<double, 8>& values, int32_t label);
    // Empties the eight series: firm 1's four, then firm 2's.
    void ClearSeries();
    // The point counts of Series1 to Series8 (all 0 before the charts are made).
    std::array<int, 8> PointCounts() const;

    // Leaves only the series of the player whose turn it is active.
    void ShowOnlyFirm(int currentFirm);

protected:
    void FormShow() override;
    void FormClose() override;

private:
    QGridLayout* grid_ = nullptr;
};

extern TFormGR* FormGR;

} // namespace dorvik
