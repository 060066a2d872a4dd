/*
 * Builds the processor results window as a header strip, a group of five input rows and a group of
 * twelve result rows. Each group is stacked below the previous one, with its height derived from
 * its caption count, and the window height follows from that. On show it disables Form5 and fills
 * every value label from WorkCpu, the record Form5 just computed, with a fixed number of decimals
 * per field. A record without good crystals shows "НЕТ" for the yield and raises a warning
 * message. Closing re-enables Form5.
 */
#include "tivax/forms/processor_results.h"

#include "tivax/forms/processor_input.h"
#include "tivax/forms/quick_hint.h"
#include "tivax/forms/window_parts.h"
#include "tivax/model/format.h"
#include "tivax/model/work_state.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace tivax {

TForm6* Form6 = nullptr;

namespace {

constexpr int kClientWidth = 460;
using parts::kHeaderHeight;
// Rows are 19 pixels apart and start 22 pixels below the group's top, which leaves room for the
// group title.
constexpr int kRowHeight = 19;
constexpr int kGroupTop = 22;

// A group of rows, each a caption on the left and a right-aligned value; returns
// the value labels in row order.
QList<QLabel*> MakeRows(QGroupBox* group, const QStringList& captions) {
    QList<QLabel*> values;
    const int width = group->width();
    for (int i = 0; i < captions.size(); ++i) {
        const int y = kGroupTop + i * kRowHeight;
        auto* caption = new QLabel(captions[i], group);
        caption->setGeometry(12, y, 290, kRowHeight);
        auto* value = new QLabel(group);
        // The value's right edge sits 12 pixels inside the group. For a 444-wide group, the value
        // spans x 282 to 432.
        value->setGeometry(width - 162, y, 150, kRowHeight);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8, true));
        values << value;
    }
    return values;
}

} // namespace

TForm6::TForm6()
    : platform::Form(QStringLiteral("Расчет характеристик процессора"),
                     platform::StayOnTop | platform::NoCloseBox | platform::FixedSize | platform::NoMinimize) {
    // At creation the header strip takes the loading window's pictures.
    const parts::HeaderStrip header = parts::MakeHeaderStrip(this, kClientWidth, QStringLiteral("Результаты"));
    Image1 = header.left;
    Image2 = header.middle;
    Image3 = header.right;
    Heading = header.title;

    const QStringList inputCaptions = {
        QStringLiteral("Тип схемотехники"), QStringLiteral("Коифецент дефектности"),
        QStringLiteral("Минимальный литографический размер"), QStringLiteral("Площадь кристалла"),
        QStringLiteral("Степень интеграции устройства")};
    const QStringList resultCaptions = {
        QStringLiteral("Степень интеграции БИС"), QStringLiteral("Рассеиваемая мощность, Вт"),
        QStringLiteral("Задержка на ЛЭ, нс"), QStringLiteral("Выход годных"),
        QStringLiteral("Стоимость БИС, у.е"), QStringLiteral("Стоимость ЛЭ, у.е"),
        QStringLiteral("Интенсивность отказов, 1/ч"), QStringLiteral("Число БИС, шт"),
        QStringLiteral("Число АЛУ, шт"), QStringLiteral("Рабочая частота, МГц"),
        QStringLiteral("Наработка на отказ, ч"), QStringLiteral("Стоимость процессора, у.е")};

    // For five captions the height is 22 + 5 * 19 + 8 = 125.
    const int inputsHeight = kGroupTop + inputCaptions.size() * kRowHeight + 8;
    InputsGroup = new QGroupBox(QStringLiteral("Исходные данные"), this);
    InputsGroup->setGeometry(8, kHeaderHeight + 8, kClientWidth - 16, inputsHeight);
    const QList<QLabel*> in = MakeRows(InputsGroup, inputCaptions);
    sxem = in[0], kdef = in[1], mlr = in[2], sq = in[3], intUstr = in[4];

    // The results group starts 8 pixels below the inputs group. For twelve captions its height is
    // 22 + 12 * 19 + 8 = 258.
    const int resultsTop = InputsGroup->geometry().bottom() + 8;
    const int resultsHeight = kGroupTop + resultCaptions.size() * kRowHeight + 8;
    ResultsGroup = new QGroupBox(QStringLiteral("Результаты расчета"), this);
    ResultsGroup->setGeometry(8, resultsTop, kClientWidth - 16, resultsHeight);
    const QList<QLabel*> out = MakeRows(ResultsGroup, resultCaptions);
    integrBis = out[0], power = out[1], zadle = out[2], godn = out[3], stBis = out[4], stLe = out[5],
    intOtk = out[6], countBis = out[7], countAlu = out[8], mhz = out[9], narOtk = out[10], stProc = out[11];

    // The buttons sit 10 pixels below the results group. The client height of buttonsTop + 36 fits
    // the 26-pixel button plus a margin.
    const int buttonsTop = ResultsGroup->geometry().bottom() + 10;
    SpeedButton1 = parts::MakeHintButton(this, 12, buttonsTop + 2);
    Button1 = new QPushButton(QStringLiteral("Закрыть"), this);
    Button1->setGeometry(kClientWidth - 118, buttonsTop, 110, 26);

    SetClientSize(kClientWidth, buttonsTop + 36);
    CenterOnScreen();

    platform::OnClick(Button1, [this] { Button1Click(); });
    platform::OnClick(SpeedButton1, [] { ShowQuickHint(9); });
}

void TForm6::FormShow() {
    DisableOwner(Form5);
    // WorkCpu is shown rather than TargetRecord, so the window shows exactly the record that was
    // last computed.
    const CpuRec& r = WorkCpu;
    // The name comes from the input window's list; a technology outside it shows none.
    sxem->setText(Form5 ? Form5->ComboBox1->itemText(r.Technology) : QString());
    kdef->setText(FormatFixed(2, r.DefectCoef));
    mlr->setText(FormatFixed(2, r.MinFeature));
    sq->setText(FormatFixed(2, r.DieArea));
    intUstr->setText(QString::number(r.DeviceSize));
    integrBis->setText(QString::number(r.ChipGates));
    power->setText(FormatFixed(2, r.ChipPower));
    zadle->setText(FormatFixed(2, r.GateDelay));
    // Without good crystals, the yield value is replaced by "НЕТ".
    godn->setText(r.GoodCrystals ? FormatFixed(6, r.Yield) : QStringLiteral("НЕТ"));
    stBis->setText(FormatFixed(2, r.ChipCost));
    stLe->setText(FormatFixed(4, r.GateCost));
    intOtk->setText(FormatFixed(7, r.ChipFailRate));
    countBis->setText(QString::number(r.ChipCount));
    countAlu->setText(QString::number(r.AluCount));
    mhz->setText(FormatFixed(6, r.ClockMHz));
    narOtk->setText(FormatFixed(6, r.ProcMTBF));
    stProc->setText(FormatFixed(2, r.ProcCost));
    // The warning comes only after every label has been filled.
    if (!r.GoodCrystals)
        platform::ShowMessage(QStringLiteral("Внимание !\n\nНет выхода годных кристаллов с пластины !"));
}

void TForm6::FormClose() { EnableOwner(Form5); }

void TForm6::Button1Click() { Close(); }

} // namespace tivax
