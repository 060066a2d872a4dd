/*
 * Checks the second lab's model functions against fixed figures: the complexity parser and its
 * helpers, the task's cycle count, the memory calculation and the computer calculation. Each test
 * calls the function directly and compares the long double behind each Real48 result. For shown
 * figures it also compares the text FixedText renders, which depends on the default locale that
 * CommaLocale sets. DefaultComputer chains the memory and task results into the computer inputs,
 * as the earlier steps supply them. Faults are expected as a MathError of a stated kind, or as a
 * ConvertError for text that is not a number.
 */
#include "dorvik/model/computer.h"
#include "dorvik/model/memory.h"
#include "dorvik/model/task_estimate.h"
#include "platform/fixed_text.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <optional>

using namespace dorvik;
using platform::Ext;
using platform::MathError;
using platform::Real48;

namespace {
// Reads the long double behind a Real48 through two value() calls, so results compare as plain
// numbers.
long double Value(Real48 r) { return r.value().value(); }
// The defaults of 16 and 0 give the whole-number texts the memory results use; the computer tests
// pass 10 with 0 or 2 decimals.
QString Shown(Real48 r, int precision = 16, int decimals = 0) { return platform::FixedText(r, precision, decimals); }

// Sets the Russian locale for each test so FixedText writes a comma separator, as in "10,70".
// TearDown restores the C locale so the setting cannot leak into later tests.
class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};
} // namespace

// ---- task estimate

TEST(TaskParserTest, AcceptedShapesAndRefusals) {
    struct Case {
        const char* formula;
        int32_t n;
        std::optional<int32_t> value;  // nothing: refused
    };
    // The accepted shapes are a coefficient times N, a coefficient times N to a power, N to a
    // power, and 2 to the N. With N 46, 10*N**5 is 10 × 205962976 = 2059629760, which is under the
    // 32-bit limit 2147483647. With N 47 it is 2293450070, which is over the limit, so it is
    // refused. "08" reads as decimal 8, giving 8 × 3 = 24.
    const Case cases[] = {
        {"10*n", 40, 400},
        {"10*N**2", 40, 16000},
        {"N**2", 40, 1600},
        {"3*N", 40, 120},
        {"5*N5", 40, 200},  // what follows the N of a one-star text is not read
        {"2**N", 10, 1024},
        {"10*N**5", 46, 2059629760},
        {"08*N", 3, 24},
        {"N*3", 40, std::nullopt},
        {"2*N*3", 40, std::nullopt},
        {"N*N", 40, std::nullopt},
        {"*N", 40, std::nullopt},
        {"N*", 40, std::nullopt},
        {"10", 40, std::nullopt},
        {"2*3*4*N", 40, std::nullopt},
        {"2**N*3", 40, std::nullopt},
        // Beyond 32 bits: refused, not wrapped.
        {"2**N", 40, std::nullopt},
        {"30*N**5", 40, std::nullopt},
        {"10*N**5", 47, std::nullopt},
        {"N**99", 2, std::nullopt},
    };
    for (const Case& c : cases) {
        // A fresh state for each case, so Formula and LastHitPos from the previous formula cannot
        // leak in.
        TaskParserState state;
        state.InputCount = c.n;
        // -7 marks an untouched value: a refused formula must leave ComplexityValue as it was.
        state.ComplexityValue = -7;
        const bool accepted = ParseComplexity(state, QString::fromLatin1(c.formula));
        EXPECT_EQ(accepted, c.value.has_value()) << c.formula << " N " << c.n;
        EXPECT_EQ(state.ComplexityValue, c.value.value_or(-7)) << c.formula << " N " << c.n;
        // The formula is kept upper-cased whether or not it is accepted, so "10*n" is stored as
        // "10*N".
        EXPECT_EQ(state.Formula, QString::fromLatin1(c.formula).toUpper()) << c.formula;
    }
}

// LastHitPos is one past the 1-based position of the last star. In "10*N**5" the last star is
// character 6, so LastHitPos is 7, exactly where ParseInt reads the exponent 5 below.
TEST(TaskParserTest, LastHitPosStandsJustAfterTheLastStar) {
    TaskParserState state;
    state.InputCount = 2;
    ASSERT_TRUE(ParseComplexity(state, "10*N**5"));
    EXPECT_EQ(state.LastHitPos, 7);
    ASSERT_TRUE(ParseComplexity(state, "N**2"));
    EXPECT_EQ(state.LastHitPos, 4);

    int32_t pos = 42;
    EXPECT_EQ(CountChar("N12", u'*', pos), 0);
    EXPECT_EQ(pos, 42);  // no hit, left alone
    // The stars in "*2*" are at positions 1 and 3, so there are two hits and pos becomes 4.
    EXPECT_EQ(CountChar("*2*", u'*', pos), 2);
    EXPECT_EQ(pos, 4);
}

// A zero or negative exponent gives 1, and a base of 1 gives 1 even with an exponent of 99999999.
// 2 to the 31 exceeds the 32-bit range and throws MathError, while 2 to the 30 fits. ParseInt
// reads a number from a 1-based position: from 1 in "10*N**5" it stops at the star and gives 10,
// and from 7 it gives 5.
TEST(TaskParserTest, IntPowAndParseInt) {
    EXPECT_EQ(IntPow(40, 0), 1);
    EXPECT_EQ(IntPow(40, -3), 1);
    EXPECT_EQ(IntPow(3, 4), 81);
    EXPECT_EQ(IntPow(1, 99999999), 1);
    EXPECT_EQ(IntPow(0, 5), 0);
    EXPECT_THROW(IntPow(2, 31), MathError);
    EXPECT_EQ(IntPow(2, 30), 1 << 30);
    EXPECT_EQ(ParseInt("10*N**5", 1), 10);
    EXPECT_EQ(ParseInt("10*N**5", 7), 5);
    EXPECT_EQ(ParseInt("99999999", 1), 99999999);
    EXPECT_EQ(ParseInt("007", 1), 7);
    // Only a paste gets a non-digit into the formula.
    EXPECT_THROW(ParseInt("1x*N", 1), platform::ConvertError);
    // ParseComplexity lets the ConvertError from a non-digit coefficient through instead of
    // returning false.
    TaskParserState state;
    state.InputCount = 40;
    EXPECT_THROW(ParseComplexity(state, "1+*N"), platform::ConvertError);
}

// In every row Cycles equals L times the complexity over N: 7802 × 400/40 = 78020, and 10072 ×
// 2059629760/46 = 450969368320. N 1 gives L 0 and so no cycles, while N 0 throws MathError.
TEST(TaskCyclesTest, DurationForNAndComplexity) {
    struct Case {
        int32_t n, c;
        long double L, cycles;
    };
    const Case cases[] = {
        {40, 400, 7802, 78020},
        {1, 10, 0, 0},
        {2, 20, 5, 50},
        {46, 2059629760, 10072, 450969368320.0L},
    };
    for (const Case& c : cases) {
        const TaskCycles t = CalcTaskCycles(c.n, c.c);
        EXPECT_EQ(Value(t.L), c.L) << c.n;
        EXPECT_EQ(Value(t.Cycles), c.cycles) << c.n;
    }
    EXPECT_NEAR(Value(CalcTaskCycles(1, 10).c), 0.241, 0.001);
    EXPECT_THROW(CalcTaskCycles(0, 10), MathError);
    // DataCoefOf doubles from 0.004 with each index. The exact comparison is against the same
    // value built through Ext, so it holds to the six-byte store.
    EXPECT_EQ(DataCoefOf(0), Real48(Ext(0.004L)));
    EXPECT_EQ(DataCoefOf(1), Real48(Ext(0.008L)));
    EXPECT_EQ(DataCoefOf(2), Real48(Ext(0.016L)));
    EXPECT_NEAR(Value(DataCoefOf(2)), 0.016L, 1e-12L);
}

// ---- memory

using MemoryModelTest = CommaLocale;

// The inputs are V 8, W 32, an access time of 70, the chip's index and a defect coefficient of 1.
// The cycle is 1.5 times the access time (70 → 105), and the size is 32 for every chip. The shown
// texts round to the nearest whole, so 918.56 → "919".
TEST_F(MemoryModelTest, FourChipsWithTheDefaults) {
    struct Case {
        const char16_t* chip;
        long double cost, mtbf;
        const char *costShown, *mtbfShown;
    };
    const Case cases[] = {
        {u"1 Мбит", 1871.84L, 1331.76L, "1872", "1332"},
        {u"4 Мбит", 918.56L, 5321.56L, "919", "5322"},
        {u"16 Мбит", 1513.57L, 21225.26L, "1514", "21225"},
        {u"64 Мбит", 7843.90L, 84234.78L, "7844", "84235"},
    };
    for (const Case& c : cases) {
        // ASSERT stops the case if the name is missing from the chip table, since -1 would
        // otherwise be passed on as the chip index.
        const int chip = FindMemoryChip(QString::fromUtf16(c.chip));
        ASSERT_GE(chip, 0);
        const MemoryResults r = CalcMemory({8, 32, 70, chip, Real48(1)});
        EXPECT_NEAR(Value(r.MemCost), c.cost, 0.005L);
        EXPECT_NEAR(Value(r.Mtbf), c.mtbf, 0.005L);
        EXPECT_EQ(Shown(r.MemCost), c.costShown);
        EXPECT_EQ(Shown(r.Mtbf), c.mtbfShown);
        EXPECT_EQ(Value(r.MemCycle), 105);
        EXPECT_EQ(Value(r.MemMBytes), 32);
    }
}

// The lookup is exact: lower case, doubled or outer spaces, an unknown size and the empty text all
// give -1, while "16 Мбит" is found at index 2.
TEST_F(MemoryModelTest, NamesMatchExactly) {
    EXPECT_EQ(FindMemoryChip("16 Мбит"), 2);
    for (const char* name : {"1 мбит", "1  Мбит", " 1 Мбит", "1 Мбит ", "2 Мбит", ""})
        EXPECT_EQ(FindMemoryChip(QString::fromUtf8(name)), -1) << name;
}

// A defect coefficient of 0 lowers the cost from 1871.84 to 1738.68. Access times 5 and 15 give
// cycles of 7.5 and 22.5, and the 22.5 is shown as "23", so this half rounds up.
TEST_F(MemoryModelTest, DefectsSizesAndAccessTimes) {
    EXPECT_NEAR(Value(CalcMemory({8, 32, 70, 0, Real48(0)}).MemCost), 1738.68L, 0.005L);
    const MemoryResults big = CalcMemory({2148, 32, 70, 0, Real48(1)});
    EXPECT_NEAR(Value(big.MemCost), 502588.69L, 0.005L);
    EXPECT_EQ(Shown(big.Mtbf), "5");
    EXPECT_EQ(Value(CalcMemory({8, 32, 5, 0, Real48(1)}).MemCycle), 7.5L);
    const MemoryResults t15 = CalcMemory({8, 32, 15, 0, Real48(1)});
    EXPECT_EQ(Value(t15.MemCycle), 22.5L);
    EXPECT_EQ(Shown(t15.MemCycle), "23");
}

// With chip 1, the Mtbf times W + 7 is the same for W 32 and W 9, so the Mtbf scales as 1/(W + 7).
TEST_F(MemoryModelTest, WordLengthActsOnTheMtbfOnlyThroughTheChipCount) {
    const long double w32 = Value(CalcMemory({8, 32, 70, 1, Real48(1)}).Mtbf);
    const long double w9 = Value(CalcMemory({8, 9, 70, 1, Real48(1)}).Mtbf);
    EXPECT_NEAR(w32 * (32 + 7) / (w9 * (9 + 7)), 1.0L, 1e-10L);
}

// V 0 fails as a division by zero and W 0 as an invalid operation; both throw rather than return a
// result.
TEST_F(MemoryModelTest, ZeroSizeOrWordLengthIsANumericError) {
    try {
        CalcMemory({0, 32, 70, 0, Real48(1)});
        ADD_FAILURE() << "V = 0 computed";
    } catch (const MathError& e) {
        EXPECT_EQ(e.kind(), MathError::Kind::ZeroDivide);
    }
    try {
        CalcMemory({8, 0, 70, 0, Real48(1)});
        ADD_FAILURE() << "W = 0 computed";
    } catch (const MathError& e) {
        EXPECT_EQ(e.kind(), MathError::Kind::Invalid);
    }
}

// ---- computer

namespace {
// The earlier steps' defaults: processor, memory of "1 Мбит", task 10*n of N 40.
ComputerInputs DefaultComputer() {
    ComputerInputs in;
    in.K = 16;
    in.tc = 20;
    in.te = 15;
    in.Ve = 500;
    in.Nv = 1;
    in.tp = 1;
    // The processor step's default cost, the same ProcCost figure the processor model tests check.
    in.Cproc = Real48(Ext(1838.9493L));
    in.Nalu = 1;
    // Memory with chip 0 ("1 Мбит"), V 8, W 32 and access time 70 gives a cycle of 105, a size of
    // 32 and a cost of 1871.84.
    const MemoryResults m = CalcMemory({8, 32, 70, 0, Real48(1)});
    in.Cm = m.MemCost;
    in.Vm = m.MemMBytes;
    in.tm = m.MemCycle;
    // 40 inputs at complexity 400 give 78020 cycles.
    in.Ops = CalcTaskCycles(40, 400).Cycles;
    // Index 0 gives 0.004.
    in.Kds = DataCoefOf(0);
    return in;
}
} // namespace

using ComputerModelTest = CommaLocale;

// h is 0.713016 in every case, so the storage boxes leave it alone; they change the accesses, task
// time, MIPS and cost. Cost per MIPS is PcCost over Mips, for example 4108.83 / 0.9506 ≈ 4322.
TEST_F(ComputerModelTest, WithoutStorageWithComputedAndWithGivenAccesses) {
    struct Case {
        bool storage, given;
        long double taskMs, mips;
        const char *accesses, *taskShown, *mipsShown, *cost, *perMips;
    };
    const Case cases[] = {
        {false, false, 10.70L, 7.29L, "0", "10,70", "7,29", "3761", "516"},
        {true, false, 82.07L, 0.95L, "5", "82,07", "0,95", "4109", "4322"},
        {true, true, 25.70L, 3.04L, "1", "25,70", "3,04", "4109", "1354"},
        // The second box counts only with the first.
        {false, true, 10.70L, 7.29L, "0", "10,70", "7,29", "3761", "516"},
    };
    for (const Case& c : cases) {
        ComputerInputs in = DefaultComputer();
        in.usesStorage = c.storage;
        in.accessesGiven = c.given;
        ComputerResults out;
        const Real48 h = CalcComputer(in, out);
        EXPECT_NEAR(Value(h), 0.713016L, 5e-7L);
        EXPECT_NEAR(Value(out.TaskMs), c.taskMs, 0.005L);
        EXPECT_NEAR(Value(out.Mips), c.mips, 0.005L);
        EXPECT_EQ(Shown(out.ExtAccesses, 10, 0), c.accesses);
        EXPECT_EQ(Shown(out.TaskMs, 10, 2), c.taskShown);
        EXPECT_EQ(Shown(out.Mips, 10, 2), c.mipsShown);
        EXPECT_EQ(Shown(out.PcCost, 10, 0), c.cost);
        EXPECT_EQ(Shown(out.CostPerMips, 10, 0), c.perMips);
    }
    // Runs the storage case again to check the unrounded values behind its texts: 4.7581 accesses
    // are shown as "5".
    ComputerInputs in = DefaultComputer();
    in.usesStorage = true;
    ComputerResults out;
    CalcComputer(in, out);
    EXPECT_NEAR(Value(out.ExtAccesses), 4.7581L, 5e-5L);  // not rounded
    EXPECT_NEAR(Value(out.PcCost), 4108.83L, 0.005L);
    EXPECT_NEAR(Value(out.CostPerMips), 4322.35L, 0.005L);
}

// Only the cache size K changes from the defaults, and h drops from 0.713016 to 0.393469.
TEST_F(ComputerModelTest, OneKilobyteOfCache) {
    ComputerInputs in = DefaultComputer();
    in.K = 1;
    ComputerResults out;
    EXPECT_NEAR(Value(CalcComputer(in, out)), 0.393469L, 5e-7L);
}

// Ops and Kds are 0, so each path ends in a fault, and the results written before the fault must
// stay in out.
TEST_F(ComputerModelTest, NoTaskResultsEndInTheNumericErrorWithTheEarlierResultsKept) {
    struct Case {
        bool storage, given;
        MathError::Kind kind;
        bool mipsSet;
    };
    const Case cases[] = {
        {false, false, MathError::Kind::Invalid, false},    // Ops 0 / TaskMs 0
        {true, false, MathError::Kind::ZeroDivide, false},  // Vm / Kds with Kds 0
        {true, true, MathError::Kind::ZeroDivide, true},    // PcCost / Mips 0
    };
    for (const Case& c : cases) {
        ComputerInputs in = DefaultComputer();
        in.Ops = 0;
        in.Kds = 0;
        in.usesStorage = c.storage;
        in.accessesGiven = c.given;
        ComputerResults out;
        try {
            CalcComputer(in, out);
            ADD_FAILURE() << "computed";
        } catch (const MathError& e) {
            EXPECT_EQ(e.kind(), c.kind);
        }
        // PcCost is computed before the failing step, so it survives the throw: 3760.81 without
        // storage and 4108.83 with it, while CostPerMips and Mips stay 0.
        EXPECT_NEAR(Value(out.PcCost), c.storage ? 4108.83L : 3760.81L, 0.005L);
        EXPECT_EQ(out.CostPerMips, Real48(0));
        EXPECT_EQ(out.Mips, Real48(0));
    }
}
