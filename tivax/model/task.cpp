/*
 * Turns the task's complexity formula and input count into TaskRec's cycle count and sets its data
 * coefficient from the structure class. A formula or range failure is reported in a message and
 * gives 0 cycles rather than an exception.
 */
#include "tivax/model/task.h"

#include "tivax/model/complexity.h"
#include "tivax/model/work_state.h"
#include "platform/dialogs.h"
#include "platform/numeric.h"

#include <algorithm>
#include <limits>

namespace tivax {

namespace {

using platform::Ext;

void ReportEvaluationError() {
    platform::ShowMessage(QStringLiteral("Ошибка вычисления. Измените сложность алгоритма обработки."));
}

} // namespace

void CalcTask() {
    int32_t a = 0;
    try {
        a = EvalComplexity(TaskRec.ComplexityText, TaskRec.InputCount);
    } catch (const platform::RuntimeError&) {
        ReportEvaluationError();
        a = 0;
    }

    // Only a damaged work file brings a class outside the table.
    TaskRec.DataCoef = DataCoefTable[std::clamp(TaskRec.StructClass, 0, 2)];

    const int32_t n = TaskRec.InputCount;
    const Ext l1 = Ext(1.44L) * platform::Ln(Ext(n) * platform::Power(platform::Ln(Ext(n) + Ext(2)), Ext(2.3L)));
    const Ext root = Ext(1.44L) * platform::Ln(Ext(n) + Ext(2));
    const Ext l2 = root * root;
    // Formed exactly: a 32-bit product would wrap into a wrong duration.
    const int64_t p = static_cast<int64_t>(a) * (static_cast<int64_t>(n) + 2);
    const Ext x = l2 * Ext(static_cast<long long>(p)) / l1;

    int64_t cycles = 0;
    bool fits = false;
    try {
        cycles = platform::Round64(x);
        // The lower bound leaves out INT32_MIN, so the negation below cannot overflow.
        fits = cycles >= -std::numeric_limits<int32_t>::max() && cycles <= std::numeric_limits<int32_t>::max();
    } catch (const platform::MathError&) {
        fits = false;
    }
    if (!fits) {
        ReportEvaluationError();
        cycles = 0;
    }
    // Cycles are stored as a magnitude, so a negative formula value gives a positive count.
    TaskRec.TaskCycles = static_cast<int32_t>(cycles < 0 ? -cycles : cycles);
}

} // namespace tivax
