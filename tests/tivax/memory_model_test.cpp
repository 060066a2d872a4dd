/*
 * Tests CalcMemory, which derives MemRec's cycle time, cost and mean time between failures. The
 * inputs are word count, word width, access time and chip kind, and the defect coefficient is read
 * from Lab2Cpu. The fixture resets the shared work state and starts a new work before each test.
 * It also resets the state after each test, since all these values are globals.
 */
#include "tivax/model/memory.h"
#include "tivax/model/work_state.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

using namespace tivax;

namespace {

class CalcMemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorkState();
        NewWork();
        Lab2Cpu.DefectCoef = 1.0;
    }
    void TearDown() override { ResetWorkState(); }
};

TEST_F(CalcMemoryTest, Figures) {
    // The fields are v words, w bits per word, t ns access time, chip kind, defect coefficient d,
    // then the expected cycle, cost and MTBF.
    struct Case { int32_t v, w, t, kind; double d; int32_t cycle, cost, mtbf; };
    const Case cases[] = {
        {8, 32, 70, 0, 1.0, 105, 1872, 1335},
        {8, 32, 70, 1, 1.0, 105, 919, 5338},
        {8, 32, 70, 2, 1.0, 105, 1514, 21348},
        {8, 32, 70, 3, 1.0, 105, 7844, 85348},
        {8, 32, 5, 0, 1.0, 8, 1872, 1335},    // 7.5 goes to 8
        {8, 32, 15, 0, 1.0, 22, 1872, 1335},  // 22.5 goes to 22
        {2148, 32, 70, 0, 1.0, 105, 502589, 5},
        {10000, 80, 500, 0, 5.0, 750, 7149970, 0},
    };
    for (const Case& c : cases) {
        MemRec.MemWords = c.v;
        MemRec.WordBits = c.w;
        MemRec.AccessNs = c.t;
        MemRec.ChipKind = c.kind;
        Lab2Cpu.DefectCoef = c.d;
        CalcMemory();
        EXPECT_EQ(MemRec.MemCycle, c.cycle) << c.v << " " << c.w << " " << c.t << " " << c.kind;
        EXPECT_EQ(MemRec.MemCost, c.cost) << c.v << " " << c.w << " " << c.t << " " << c.kind;
        EXPECT_EQ(MemRec.MemMTBF, c.mtbf) << c.v << " " << c.w << " " << c.t << " " << c.kind;
    }
}

TEST_F(CalcMemoryTest, ACostBeyond32BitsIsANumericErrorNotAWrappedValue) {
    // Only a damaged work file brings such a defect coefficient.
    Lab2Cpu.DefectCoef = 1e6;
    MemRec.MemCost = 5;
    EXPECT_THROW(CalcMemory(), platform::MathError);
    EXPECT_EQ(MemRec.MemCycle, 105);
    EXPECT_EQ(MemRec.MemCost, 5);
}

} // namespace
