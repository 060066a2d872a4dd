#pragma once
// The holder of the title-page report; never shown as a window.
#include "platform/form.h"
#include "platform/report_page.h"

namespace tivax {

class TForm21 : public platform::Form {
    Q_OBJECT
public:
    TForm21();

    platform::ReportPage QuickRep1;
    platform::ReportLabel *QRLabel1 = nullptr, *QRLabel3 = nullptr;
    platform::ReportLabel *QRLabel10 = nullptr, *QRvar = nullptr;
    platform::ReportLabel *QRLabel5 = nullptr, *QRgroup = nullptr;
    platform::ReportLabel *QRLabel4 = nullptr, *QRstudent = nullptr;
    platform::ReportLabel *QRLabel8 = nullptr, *QRprepod = nullptr;
    platform::ReportLabel* QRyear = nullptr;
};

extern TForm21* Form21;

// Puts the student's data from the main window and this year onto the title page.
void FillTitlePage();

} // namespace tivax
