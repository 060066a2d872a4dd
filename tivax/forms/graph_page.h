#pragma once
// The holder of the graph-page report; never shown as a window.
#include "tivax/model/graph_series.h"
#include "platform/form.h"
#include "platform/report_page.h"

#include <QString>

#include <array>

namespace tivax {

// The band title of the graph page, by graph type.
extern const std::array<QString, kGraphTypeCount> GraphPageTitles;

class TForm22 : public platform::Form {
    Q_OBJECT
public:
    TForm22();

    platform::ReportPage QuickRep1;
    platform::ReportLabel* QRLabel3 = nullptr;
    platform::ReportImage* QRImage1 = nullptr;  // scheme 1
    platform::ReportImage* QRImage2 = nullptr;  // scheme 2
};

extern TForm22* Form22;

// Draws graph type k (0..9) of both lab-1 schemes onto the graph page. Leaves
// GraphType at k and WorkCpu and the sweep holding scheme 2's sweep.
void RenderGraphPage(int32_t k);

} // namespace tivax
