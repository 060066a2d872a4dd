#pragma once
// The business game's statistics window: four charts of the game's course, one
// point per firm and chart after every computed quarter. Created once at
// start-up; its series outlive a game and are emptied when a game is left.
#include "model/game_state.h"
#include "platform/charts/chart_adapter.h"
#include "platform/form.h"

#include <array>
#include <cstdint>

namespace dorvik {

class TFormGR : public platform::Form {
    Q_OBJECT
public:
    TFormGR();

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

    // Series1 to Series8.
    std::array<platform::ChartSeries*, 8> AllSeries() const;
    // Appends values[i] to Series(i + 1), each labelled `label` in its series' colour.
    void AddQuarter(const std::array<double, 8>& values, int32_t label);
    // Empties the eight series: firm 1's four, then firm 2's.
    void ClearSeries();
    // The point counts of Series1 to Series8.
    std::array<int, 8> PointCounts() const;
    // Marks the point counts, and drops every point added since the mark.
    void MarkCounts();
    void PutBackToMark();

    // Leaves only the series of the player whose turn it is active.
    void ShowOnlyFirm(int currentFirm);

protected:
    void FormShow() override;
    void FormClose() override;

private:
    std::array<int, 8> mark_{};
};

extern TFormGR* FormGR;

} // namespace dorvik
