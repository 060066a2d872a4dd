/*
 * Tests the task model without windows: EvalComplexity evaluates a complexity text for an input
 * count n and throws platform::RuntimeError on any failure. CalcTask reads the shared TaskRec's
 * input count, structure class and complexity text and fills in its data coefficient and cycle
 * count. An evaluation failure becomes a message box and 0 cycles, while a division by zero
 * escapes as platform::MathError. ResetWorkState and NewWork around each fixture test keep TaskRec
 * from carrying over between tests.
 */
#include "tivax/model/complexity.h"
#include "tivax/model/task.h"
#include "tivax/model/work_state.h"
#include "platform/errors.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>
#include <optional>

using namespace tivax;

namespace {

const QString kEvalError = QStringLiteral("Ошибка вычисления. Измените сложность алгоритма обработки.");

// Turns a thrown evaluation error into nullopt so each table row can expect either a value or a
// failure.
std::optional<int32_t> Eval(const char* text, int32_t n) {
    try {
        return EvalComplexity(QString::fromUtf8(text), n);
    } catch (const platform::RuntimeError&) {
        return std::nullopt;
    }
}

TEST(EvalComplexity, RulesInTheirOrder) {
    struct Case { const char* text; int32_t n; std::optional<int32_t> expected; };
    // Traced: 10*n**5 at n=7 is (10*7)^5 = 70^5 = 1680700000, so * binds before **; ** groups to
    // the right, 2^(3^2) = 512. At n=8 it is 80^5 = 3276800000, past 2^31-1, so it fails. sin, 2n
    // and N with n=6 all give 6; a leading space passes, a trailing one fails.
    const Case cases[] = {
        {"2**3**2", 0, 512},           // 2^(3^2)
        {"2*3*4", 0, 24},
        {"n**2*3", 2, 64},             // n^(2*3)
        {"10*n**5", 7, 1680700000},    // (10*n)^5
        {"10*n**5", 4, 102400000},
        {"n**2", 9, 81},
        {"2*n", 9, 18},
        {"2**-1", 0, 0},               // 0.5 goes to its even neighbour
        {"3**-1", 0, 0},
        {"-1**-1", 0, -1},
        {"0**0", 0, 1},
        {"7**0", 0, 1},
        {"0**5", 0, 0},
        {"-2**31", 0, -2147483647 - 1},
        {"sin", 6, 6},
        {"2n", 6, 6},
        {"N", 6, 6},
        {" 12", 0, 12},
        // Evaluation errors.
        {"0**-1", 0, std::nullopt},
        {"10*n**5", 8, std::nullopt},  // 3276800000 does not fit
        {"2**31", 0, std::nullopt},
        {"2**100", 0, std::nullopt},
        {"10**10000", 0, std::nullopt},
        {"65536*65536", 0, std::nullopt},
        {"n*", 5, std::nullopt},
        {"**n", 5, std::nullopt},
        {"", 5, std::nullopt},
        {"1.5", 0, std::nullopt},
        {"x", 0, std::nullopt},
        {"12 ", 0, std::nullopt},
        {"$10", 0, std::nullopt},      // decimal digits only
    };
    for (const Case& c : cases) EXPECT_EQ(Eval(c.text, c.n), c.expected) << c.text << " n=" << c.n;
}

class CalcTaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorkState();
        NewWork();
    }
    void TearDown() override { ResetWorkState(); }

    testing_support::ScriptedDialogs dialogs;
};

TEST_F(CalcTaskTest, DurationAndTheEvaluationErrors) {
    struct Case { int32_t n; const char* text; int32_t cycles; bool error; };
    // Cycles are not the complexity: N=40 with 10*n gives 50283 and N=1 gives 241. At N=5, 10*n**5
    // is 50^5 = 312500000 and fits, but the duration overflows, so the row expects the error and 0
    // cycles.
    const Case cases[] = {
        {40, "10*n", 50283, false},
        {1, "10*n", 241, false},
        {40, "-10*n", 50283, false},        // the magnitude counts
        {4, "10*n**5", 1041320652, false},
        {5, "10*n**5", 0, true},            // the complexity fits, the duration does not
        {40, "10*n**5", 0, true},           // the complexity does not fit
        {40, "n**5", 0, true},              // 102400000 fits, the duration does not
        {40, "n*", 0, true},
        {40, "", 0, true},
        {40, "0**-1", 0, true},
    };
    for (const Case& c : cases) {
        dialogs.Clear();
        // Seeds 77 so a row expecting 0 proves CalcTask overwrote the field.
        TaskRec.TaskCycles = 77;
        TaskRec.InputCount = c.n;
        TaskRec.ComplexityText = QString::fromUtf8(c.text);
        CalcTask();
        EXPECT_EQ(TaskRec.TaskCycles, c.cycles) << c.text << " N=" << c.n;
        EXPECT_EQ(dialogs.Messages(), c.error ? QStringList{kEvalError} : QStringList{}) << c.text << " N=" << c.n;
    }
}

TEST_F(CalcTaskTest, DataCoefFollowsTheClassWhateverTheText) {
    // The coefficient depends only on StructClass and doubles per class; class 1 gets 0.008 even
    // with the failing text 'n*'.
    const double expected[] = {0.004, 0.008, 0.016};
    for (int cls = 0; cls < 3; ++cls) {
        TaskRec.StructClass = cls;
        TaskRec.ComplexityText = cls == 1 ? QStringLiteral("n*") : QStringLiteral("10*n");
        CalcTask();
        EXPECT_EQ(TaskRec.DataCoef, expected[cls]);
    }
    // Any class past 2 takes the last coefficient.
    TaskRec.StructClass = 9;  // only from a damaged file
    CalcTask();
    EXPECT_EQ(TaskRec.DataCoef, 0.016);
}

TEST_F(CalcTaskTest, NoInputsStopsWithTheNumericErrorAfterTheCoefficient) {
    TaskRec.InputCount = 0;
    TaskRec.StructClass = 2;
    TaskRec.TaskCycles = 123;
    TaskRec.DataCoef = 0;
    // With no inputs, CalcTask sets DataCoef first and then divides by zero; the exception
    // escapes, TaskCycles keeps 123 and no box is shown.
    try {
        CalcTask();
        ADD_FAILURE() << "no numeric error";
    } catch (const platform::MathError& e) {
        EXPECT_EQ(e.kind(), platform::MathError::Kind::ZeroDivide);
    }
    EXPECT_EQ(TaskRec.DataCoef, 0.016);
    EXPECT_EQ(TaskRec.TaskCycles, 123);
    EXPECT_TRUE(dialogs.shown.empty());
}

} // namespace
