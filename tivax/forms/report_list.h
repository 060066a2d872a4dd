#pragma once
// The report list window: the pages the finished lab steps allow, previewed
// one at a time and printed as checked.
#include "tivax/model/graph_series.h"
#include "platform/form.h"

#include <QString>

#include <array>
#include <cstdint>

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace platform {
class ReportPage;
}

namespace tivax {

constexpr int kReportCodeCount = 41;

// Report code of line n of the list; 0 for an unused entry.
extern std::array<int32_t, kReportCodeCount> ReportCodes;
// The graph names of the list lines, by graph type.
extern const std::array<QString, kGraphTypeCount> GraphTitles;

class TForm20 : public platform::Form {
    Q_OBJECT
public:
    TForm20();

    void Button1Click();       // Закрыть
    void Button2Click();       // Печать
    void Button3Click();       // Просмотр
    void SpeedButton1Click();  // Отметить все
    void SpeedButton2Click();  // Снять все

    QLabel *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QListWidget* CheckListBox1 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void AddLine(const QString& text, int32_t code);
    void SetAllChecked(bool checked);
};

extern TForm20* Form20;

} // namespace tivax
