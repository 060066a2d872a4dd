/*
 * Records print jobs and previews as RecordedPage values, with each page rendered at kDpi.
 */
#include "support/recording_printer.h"

namespace testing_support {

namespace {
RecordedPage Record(const platform::ReportPage& page) {
    return {page.Title, page.Captions(), page.ToImage(RecordingPrinter::kDpi)};
}
} // namespace

bool RecordingPrinter::Print(const platform::ReportPage& page) {
    if (!hasPrinter) return false;
    // With jobsBeforeFailure at 2, the first two jobs are recorded; each later one only raises
    // refusedJobs.
    if (jobsBeforeFailure >= 0 && static_cast<int>(jobs.size()) >= jobsBeforeFailure) {
        ++refusedJobs;
        return false;
    }
    jobs.push_back(Record(page));
    return true;
}

void RecordingPrinter::Preview(const platform::ReportPage& page) { previews.push_back(Record(page)); }

} // namespace testing_support
