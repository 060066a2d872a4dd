#pragma once
// A print seam for tests: records every job and every preview in order, each
// with its page rendered to an image and its label captions; can play a
// system without a printer or one whose jobs cannot start. Installed for its
// lifetime.
#include "platform/print_seam.h"

#include <QImage>
#include <QStringList>
#include <vector>

namespace testing_support {

struct RecordedPage {
    QString title;
    QStringList captions;
    QImage image;   // the whole paper at RecordingPrinter::kDpi
};

class RecordingPrinter final : public platform::PrintSeam {
public:
    static constexpr int kDpi = 96;

    RecordingPrinter() { platform::SetPrinting(this); }
    ~RecordingPrinter() override { platform::SetPrinting(nullptr); }

    bool HasPrinter() override { return hasPrinter; }
    bool Print(const platform::ReportPage& page) override;
    void Preview(const platform::ReportPage& page) override;

    bool hasPrinter = true;
    // Jobs that start before the printer refuses; negative: never refuses.
    int jobsBeforeFailure = -1;
    int refusedJobs = 0;

    std::vector<RecordedPage> jobs;
    std::vector<RecordedPage> previews;
};

} // namespace testing_support
