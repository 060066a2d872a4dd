/*
 * Provides the real printing seam and the switch between it and an installed test seam. Print and
 * Preview both configure their QPrinter through SetUpPrinter, so the page's millimetre layout from
 * ReportPage::Render starts at the paper corner. Print renders once, straight to the default
 * printer. Preview leaves rendering to the dialog, which asks for it on each repaint.
 */
#include "platform/print_seam.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

namespace {

// The page is laid out from the paper's corner, so the printer's hardware
// margins must not shift it.
void SetUpPrinter(QPrinter& printer, const ReportPage& page) {
    printer.setFullPage(true);
    printer.setPageLayout(page.PaperLayout());
    printer.setCopyCount(1);
    printer.setPrintRange(QPrinter::AllPages);
    printer.setDocName(page.Title);
}

class QtPrinting final : public PrintSeam {
public:
    bool HasPrinter() override { return !QPrinterInfo::defaultPrinter().isNull(); }

    bool Print(const ReportPage& page) override {
        const QPrinterInfo target = QPrinterInfo::defaultPrinter();
        if (target.isNull()) return false;
        QPrinter printer(target, QPrinter::HighResolution);
        SetUpPrinter(printer, page);
        QPainter painter;
        // If begin fails, no job starts and Print reports false.
        if (!painter.begin(&printer)) return false;
        page.Render(painter);
        // A job the print system accepted counts as printed.
        painter.end();
        return true;
    }

    void Preview(const ReportPage& page) override {
        const QPrinterInfo target = QPrinterInfo::defaultPrinter();
        // Preview works without a default printer: the printer then keeps the name Qt chose for
        // it.
        QPrinter printer(QPrinter::HighResolution);
        if (!target.isNull()) printer.setPrinterName(target.printerName());
        SetUpPrinter(printer, page);
        QPrintPreviewDialog dialog(&printer);
        dialog.setWindowTitle(QStringLiteral("Предварительный просмотр"));
        dialog.resize(800, 900);
        // The page is captured by reference; this holds because exec blocks until the dialog
        // closes.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&page](QPrinter* device) {
            QPainter painter(device);
            page.Render(painter);
        });
        dialog.exec();
    }
};

QtPrinting g_real;
PrintSeam* g_seam = nullptr;

} // namespace

// A null g_seam selects the real seam. The installed seam is only pointed to, never owned or
// deleted.
PrintSeam& Printing() { return g_seam ? *g_seam : g_real; }
void SetPrinting(PrintSeam* seam) { g_seam = seam; }

} // namespace platform
