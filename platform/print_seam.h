#pragma once
// The seam under every preview and print of a report page. The real seam sends
// each page as a print job of its own to the default printer, without a dialog,
// and previews in Qt's print preview window; tests install one that records.
#include "platform/report_page.h"

namespace platform {

class PrintSeam {
public:
    virtual ~PrintSeam() = default;
    // Whether there is a printer to print on.
    virtual bool HasPrinter() = 0;
    // Prints one page as a job of its own, one copy; false when the job cannot start.
    virtual bool Print(const ReportPage& page) = 0;
    // Shows the page in a preview window and returns when the window is closed.
    virtual void Preview(const ReportPage& page) = 0;
};

// The seam in use; the real one unless a test installed another.
PrintSeam& Printing();
// Installs a seam (nullptr restores the real one). The caller keeps ownership.
void SetPrinting(PrintSeam* seam);

} // namespace platform
