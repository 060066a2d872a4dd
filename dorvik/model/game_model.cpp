#include "dorvik/model/game_model.h"

#include "platform/dialogs.h"
#include "platform/fixed_text.h"

#include <QLocale>

namespace dorvik {

using platform::Ext;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

bool AskYes(const QString& text) {
    return platform::MessageDlg(text, MsgIcon::Question, MsgButtons::YesNo) == MsgResult::Yes;
}

// Money in the credit texts: up to 16 significant digits.
QString Money(Ext value, int decimals) { return platform::FixedText(value, 16, decimals); }

// The market share an advertising spending wins: 0.0001 per thousand up to
// the first threshold, 0.0003 up to the second, 0.0001 above it. No spending
// keeps last quarter's effect.
void SetAdvertEffect(Real48& effect, const Real48& spending, int32_t level1, int32_t level2) {
    if (spending <= 0) return;
    const Ext l1(level1);
    if (spending <= level1) effect = spending * (Ext(0.02L) / l1);
    else if (spending <= level2) effect = (spending - level1) * (Ext(0.06L) / l1) + 0.02L;
    else effect = (spending - level2) * (Ext(0.02L) / l1) + 0.08L;
}

// A negative capacity would refuse every later output, 0 included.
void StoreCapacity(Real48& capacity, Ext value) { capacity = value < 0 ? Ext(0) : value; }

// A share the advertising of the market leaves below 0 sells nothing.
Real48 MarketShare(const Real48& effect, const Real48& ratio, const Real48& advertSum, const Real48& ratioSum) {
    const Ext share = (effect + ratio * (1 - advertSum) / ratioSum) * 100;
    return share < 0 ? Ext(0) : share;
}

void CapSales(Real48& sales, const Real48& output, const Real48& stock) {
    if (sales > output + stock) sales = output + stock;
}

void StoreStock(Real48& stock, Ext value) { stock = value < 0 ? Ext(0) : value; }

// The second processor takes the first one's place.
void SwitchToSecondProcessor(FirmAccount& a) {
    auto move = [](Real48& to, Real48& from) {
        to = from;
        from = 0;
    };
    move(a.Cost1, a.Cost2);
    move(a.Margin1, a.Margin2);
    move(a.Price1, a.Price2);
    move(a.Mips1, a.Mips2);
    move(a.Output1, a.Output2);
    move(a.Sales1, a.Sales2);
    move(a.Stock1, a.Stock2);
    move(a.Capacity1, a.Capacity2);
    a.Advert2 = 0;
    a.Invest2 = 0;
    move(a.Share1, a.Share2);
    a.Ratio2 = 0;
    a.Mp2State = 0;
    move(a.Mlr1, a.Mlr2);
    // The former second processor's advertising is spent; it must not keep a share.
    a.AdvEffect2 = 0;
}

void CloseQuarter(FirmAccount& a, int firm, const GameEnvironment& env) {
    const QString question =
        QStringLiteral("Фирма ") + FirmNames[firm] + QStringLiteral(" отказывается от выпуска МП 1-ого типа?");
    StoreStock(a.Stock1, (a.Output1 + a.Stock1) - a.Sales1);
    StoreStock(a.Stock2, (a.Output2 + a.Stock2) - a.Sales2);
    a.Revenue =
        ((a.Margin1 * 0.01L + 1) * (a.Sales1 * a.Cost1) + (a.Margin2 * 0.01L + 1) * (a.Sales2 * a.Cost2)) * 1000;
    a.GrossProfit = a.Revenue - a.SalesCost;
    a.Taxes = env.TaxShare * a.Revenue;
    // The credit is repaid in full with one quarter's interest.
    if (a.CreditTaken == 1) a.Taxes = a.Taxes + (env.CreditRate * 0.01L + 1) * a.Deficit;
    if (a.Mp2State == 2 && a.Invest2 >= env.NewMpInvest) {
        a.Capacity2 = 30;
        a.Mp2State = 1;
    }
    // This quarter's spending on the second processor is paid even when the
    // switch below clears it.
    const Real48 invest2 = a.Invest2;
    const Real48 advert2 = a.Advert2;
    if (a.Output1 == 0 && a.Stock1 == 0 && a.Mp2State != 0 && AskYes(question)) SwitchToSecondProcessor(a);
    a.NetProfit = a.GrossProfit - a.Taxes - a.Research - a.Invest1 - invest2 - a.Advert1 - advert2;
    a.InvestTotal = a.Invest1 + invest2;
    a.AdvertTotal = a.Advert1 + advert2;
    a.Cash = a.Cash + a.NetProfit;
    a.Quarter = a.Quarter + 1;
}

// One design at size `size` and defect level `defects`; false when the wafer
// gives no good dies (or the size is beyond what the arithmetic can hold).
struct Design {
    Real48 performance;  // MIPS
    Real48 cost;         // dollars
};

// The chip is worked out like the processor lab's (CalculateProcessor) and the memory
// lab's (CalcMemory), but kept apart on purpose: here the dies are side * 3.14 * side
// from left to right and the yield exp(-3 * ln(...)), each step stored as a 6-byte
// real, and the game's figures depend on that order to the last digit.
bool DesignProcessor(const Real48& size, const Real48& defects, Design& design) {
    const Ext area = 1.0L;
    try {
        const Real48 x = 1 / size;
        const Real48 gates = x * 40000 * x * 11.25L * area;
        const Real48 chips = platform::Round64(200000 / gates) + 1;
        const Real48 gateDelay = 1 / x;
        const Real48 wireDelay = (20 / size / size) / platform::Exp(0.33L * platform::Ln(gates));
        const Real48 yield = platform::Exp(-3 * platform::Ln(defects / size / size * area + 1));
        const Ext side = 5 / platform::Sqrt(area) - 1;
        const Real48 dies = side * 3.14L * side;
        if (yield * dies < 0.6L) return false;
        const Real48 chipCost = ((100 / dies) / yield + 1) * 10;
        design.cost = chips * chipCost * 2.1L * 0.1L;
        design.performance = 1000 / (wireDelay * 3 + gateDelay * 10);
        return true;
    } catch (const platform::MathError&) {
        return false;
    }
}

// The size typed into the design's input box; 0 for anything that is no number
// a 6-byte real can hold.
Real48 TypedSize(const QString& text) {
    Ext value;
    if (!platform::TryStrToFloat(text, value)) return 0;
    try {
        // The store into the 6-byte real throws beyond its exponent range.
        return Real48(value);
    } catch (const platform::MathError&) {
        return 0;
    }
}

} // namespace

void PlanSpending(FirmAccount& a) {
    a.ProductionCost = (a.Output1 * (a.Cost1 * 1.15L) + a.Output2 * (a.Cost2 * 1.15L)) * 1000 + 100;
    a.Spending = a.ProductionCost + a.Research + a.Advert1 + a.Advert2 + a.Invest1 + a.Invest2;
}

Ext CreditLimitOf(const FirmAccount& a) { return a.Cash + a.FixedAssets * 0.25L; }

void Credit(GameState& state, GameValues& values) {
    values.CreditOk = 0;
    FirmAccount& a = state.Current();
    if (a.Output1 > a.Capacity1 || a.Output2 > a.Capacity2) {
        platform::ShowMessage(
            QStringLiteral("Объем производства МП превышает производственные мощности. Уменьшите объем."));
        return;
    }
    a.CreditTaken = 0;
    PlanSpending(a);
    if (a.Spending <= a.Cash) {
        values.CreditOk = 1;
        return;
    }
    a.Deficit = a.Spending - a.Cash;
    if (!AskYes(QStringLiteral("Дефицит денежных средств: ") + Money(a.Deficit, 1) +
                QStringLiteral("$\r              Берете кредит?")))
        return;
    a.CreditLimit = CreditLimitOf(a);
    a.CreditTaken = 1;
    const Real48 room = a.CreditLimit - a.Deficit;
    if (room >= 0) {
        a.Cash = a.Cash + a.Deficit;
        values.CreditOk = 1;
        return;
    }
    platform::ShowMessage(QStringLiteral("                  Максимальный кредит: ") + Money(a.CreditLimit, 0) +
                          QStringLiteral("$\r      Дефицит превышает возможный кредит на: ") + Money(room * -1, 0) +
                          QStringLiteral("$\rЧтобы не обанкротиться уменьшите расходы на эту сумму."));
}

void Counter(GameState& state, const GameValues& values) {
    FirmAccount& a = state.Current();
    a.ResearchSum = a.ResearchSum + a.Research;
    StoreCapacity(a.Capacity1, a.Capacity1 + (a.Invest1 - 100) * 0.05L);
    if (a.Mp2State == 1) StoreCapacity(a.Capacity2, a.Capacity2 + (a.Invest2 - 100) * 0.05L);
    else a.Capacity2 = 0;
    SetAdvertEffect(a.AdvEffect1, a.Advert1, values.AdvLevel1, values.AdvLevel2);
    SetAdvertEffect(a.AdvEffect2, a.Advert2, values.AdvLevel1, values.AdvLevel2);
    if (a.Mp2State == 2) a.FixedAssets = a.FixedAssets + a.Invest2;
    else a.FixedAssets = (a.FixedAssets + (a.Invest1 - 100)) + a.Mp2State * (a.Invest2 - 100);
    a.SalesCost = a.ProductionCost;
    a.Price1 = (a.Margin1 * 0.01L + 1) * a.Cost1;
    a.Price2 = (a.Margin2 * 0.01L + 1) * a.Cost2;
}

void Sale(GameState& state, const GameEnvironment& environment, const std::function<void()>& statistics) {
    FirmAccount& f1 = state.Account(1);
    FirmAccount& f2 = state.Account(2);
    for (FirmAccount* a : {&f1, &f2}) a->Ratio1 = a->Mips1 / a->Price1;
    for (FirmAccount* a : {&f1, &f2})
        if (a->Mp2State == 1) a->Ratio2 = a->Mips2 / a->Price2;
    const Real48 advertSum = f1.AdvEffect1 + f2.AdvEffect1 + f1.AdvEffect2 + f2.AdvEffect2;
    const Real48 ratioSum = f1.Ratio1 + f2.Ratio1 + f1.Ratio2 + f2.Ratio2;
    f1.Share1 = MarketShare(f1.AdvEffect1, f1.Ratio1, advertSum, ratioSum);
    f1.Share2 = MarketShare(f1.AdvEffect2, f1.Ratio2, advertSum, ratioSum);
    f2.Share1 = MarketShare(f2.AdvEffect1, f2.Ratio1, advertSum, ratioSum);
    f2.Share2 = MarketShare(f2.AdvEffect2, f2.Ratio2, advertSum, ratioSum);
    // The market is 100 thousand pieces.
    f1.Sales1 = f1.Share1 * 100 * 0.01L;
    f2.Sales1 = f2.Share1 * 100 * 0.01L;
    f1.Sales2 = f1.Share2 * 100 * 0.01L;
    f2.Sales2 = f2.Share2 * 100 * 0.01L;
    for (FirmAccount* a : {&f1, &f2}) {
        CapSales(a->Sales1, a->Output1, a->Stock1);
        CapSales(a->Sales2, a->Output2, a->Stock2);
    }
    Character(state, environment);
    if (statistics) statistics();
}

void Character(GameState& state, const GameEnvironment& environment) {
    for (int firm = 1; firm <= kFirmCount; ++firm) {
        state.CurrentFirm = static_cast<uint8_t>(firm);
        CloseQuarter(state.Account(firm), firm, environment);
    }
    state.CurrentFirm = kFirmCount + 1;
}

void CreateCPU(GameState& state, const GameEnvironment& environment, GameValues& values) {
    FirmAccount& a = state.Current();
    if (a.ResearchSum < 1000) return;
    // A firm with its second processor in production is offered nothing.
    if (a.Mp2State != 0 && a.Mp2State != 2) return;
    if (!AskYes(QStringLiteral("В НИР фирмы разработана новая технология. Будете делать новый МП?"))) return;
    a.DefectStep = a.DefectStep * 0.5L;
    a.DefectLevel = a.DefectLevel - a.DefectStep;
    a.ResearchSum = a.ResearchSum - 1000;
    const QString defaultSize = QStringLiteral("1") + QLocale().decimalPoint() + QStringLiteral("0");
    Design design;
    for (;;) {
        const Real48 defects = a.DefectLevel;
        for (;;) {
            values.NewMlr = TypedSize(
                platform::InputBox(QStringLiteral("Создание нового МП."), QStringLiteral("Введите МЛР:"), defaultSize));
            if (values.NewMlr > 0 && values.NewMlr <= 5) break;
            platform::ShowMessage(QStringLiteral("Неверное значение!!!"));
        }
        if (!DesignProcessor(values.NewMlr, defects, design)) {
            platform::ShowMessage(QStringLiteral("Нет годных кристаллов с пластины! Смените МЛР."));
            continue;
        }
        if (AskYes(QStringLiteral("Производительность МП, MIPS:  ") + platform::FixedText(design.performance, 6, 2) +
                   QStringLiteral("\rСтоимость  процессора,  дол.:     ") + platform::FixedText(design.cost, 6, 1) +
                   QStringLiteral("\r\rУстраивают ли Вас параметры МП?")))
            break;
    }
    a.Mips2 = design.performance;
    a.Cost2 = design.cost * 0.001L;
    a.Mp2State = 2;
    a.Mlr2 = values.NewMlr;
    platform::ShowMessage(QStringLiteral("Для выпуска МП 2-ого типа необходимы единовременные\r"
                                         "            капитальные вложения в размере: ") +
                          platform::FixedText(environment.NewMpInvest, 10, 1) + QStringLiteral("$"));
}

} // namespace dorvik
