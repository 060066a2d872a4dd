/*
 * Checks Real48, a stored value with a 40-bit significand. Storing an Ext rounds halves away from
 * zero, flushes values below the smallest normal to positive zero, and raises Overflow past the
 * largest value or Invalid for NaN. Arithmetic on stored values yields Ext and is rounded only
 * when stored again. Comparisons work against Real48, Ext and plain numbers.
 */
#include "platform/real48.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <type_traits>

using platform::Ext;
using platform::MathError;
using platform::Real48;

namespace {

// Lets a Real48 be copied bytewise, as a plain stored record would be.
static_assert(std::is_trivially_copyable_v<Real48>);

TEST(Real48, StoresRoundTo40BitsWithHalvesAwayFromZero) {
    struct Case { long double stored; long double readBack; };
    // At 1 the stored step is 2^-39, so 1 + 2^-40 is exactly a half step and goes up to 1 + 2^-39.
    // 2 - 2^-41 is a quarter step below 2 and rounds to 2, raising the exponent. Near the largest
    // value the step is 2^87, so adding 2^85 rounds back down to kMax.
    const Case cases[] = {
        {0.0775L, 0.0774999999999863575794734060764312744140625L},
        {0.1L, 0.1000000000000227373675443232059478759765625L},
        {0.0665L, 0.0665000000000190993887372314929962158203125L},
        {1.0L + 0x1p-40L, 1.0L + 0x1p-39L},                    // a half goes up in magnitude
        {-(1.0L + 0x1p-40L), -(1.0L + 0x1p-39L)},
        {1.0L + 0x1p-40L - 0x1p-63L, 1.0L},                     // just below a half goes down
        {1.0L + 3 * 0x1p-40L, 1.0L + 2 * 0x1p-39L},             // and not to even
        {2.0L - 0x1p-41L, 2.0L},                                // the carry moves the exponent
        {16115.5L, 16115.5L},
        {Real48::kMax, Real48::kMax},
        {Real48::kMax + 0x1p85L, Real48::kMax},
        {1.7e38L, 0x1.ff933c78cep126L},
        {Real48::kMinNormal, Real48::kMinNormal},
        {-Real48::kMinNormal * (1.0L - 0x1p-41L), -Real48::kMinNormal},  // rounds up into the range
        {1e-39L, 0.0L},
        {-Real48::kMinNormal / 2, 0.0L},
        {1e-4000L, 0.0L},
        {-0.0L, 0.0L},
    };
    for (const Case& c : cases) {
        // Storing the Ext is where the rounding happens. Both read-back paths, through Ext and
        // through value(), must agree.
        const Real48 r = Ext(c.stored);
        EXPECT_EQ(Ext(r).value(), c.readBack) << static_cast<double>(c.stored);
        EXPECT_EQ(r.value().value(), c.readBack);
        // A result that reads back as zero must not keep a negative sign.
        EXPECT_FALSE(std::signbit(r.value().value()) && c.readBack == 0.0L) << "negative zero";
    }
}

TEST(Real48, BeyondTheLargestOverflowsAndNanIsInvalid) {
    struct Case { long double stored; MathError::Kind kind; };
    const Case cases[] = {
        {1.8e38L, MathError::Kind::Overflow},
        {-1.8e38L, MathError::Kind::Overflow},
        {Real48::kMax + 0x1p86L, MathError::Kind::Overflow},  // rounds up to 2^127
        {std::numeric_limits<long double>::infinity(), MathError::Kind::Overflow},
        {std::numeric_limits<long double>::quiet_NaN(), MathError::Kind::Invalid},
    };
    for (const Case& c : cases) {
        try {
            Real48 r = Ext(c.stored);
            // Reached only if the store did not throw.
            ADD_FAILURE() << "stored " << static_cast<double>(r.value().value());
        } catch (const MathError& e) {
            EXPECT_EQ(e.kind(), c.kind) << static_cast<double>(c.stored);
        }
    }
}

TEST(Real48, ArithmeticRunsInExtendedAndAStoreRoundsOnce) {
    // Built from the double 0.1 and stored as 0.1000000000000227373675443232059478759765625.
    const Real48 tenth = 0.1;
    EXPECT_EQ(Real48().value(), Ext(0));
    // Extended products and sums of stored values, not rounded until stored.
    const Ext product = tenth * 3;
    // The product is three times the stored tenth, held in extended without rounding.
    EXPECT_EQ(product.value(), 0.1000000000000227373675443232059478759765625L * 3);
    const Real48 stored = tenth * 3;
    EXPECT_NE(stored.value(), product);
    EXPECT_EQ(stored, Real48(product));
    Real48 sum = tenth;
    sum += Ext(0.2L);
    EXPECT_EQ(sum, Real48(Ext(tenth) + Ext(0.2L)));
    EXPECT_EQ((tenth + tenth).value(), Ext(tenth) * Ext(2));
    EXPECT_EQ((Ext(1) / tenth).value(), 1.0L / 0.1000000000000227373675443232059478759765625L);
    EXPECT_EQ((-tenth).value(), -Ext(tenth));
    // Comparisons with stored values, extended values and plain numbers.
    EXPECT_TRUE(tenth > 0.1L);
    EXPECT_TRUE(Ext(0.1L) < tenth);
    EXPECT_TRUE(tenth == Real48(Ext(0.1L)));
    EXPECT_TRUE(tenth != 0.1);
    EXPECT_TRUE(tenth <= tenth && tenth >= tenth);
    // A fault of the extended operation is raised by it, as with Ext.
    EXPECT_THROW((void)(tenth / Real48()), MathError);
    // 1e600 is within the extended range, but the sum times it, near 3e599, is far past the
    // largest storable value.
    EXPECT_THROW(sum *= Ext(1e300L) * Ext(1e300L), MathError);
}

} // namespace
