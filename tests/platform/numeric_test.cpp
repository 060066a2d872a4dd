#include "platform/numeric.h"

#include <gtest/gtest.h>
#include <limits>

using platform::Ext;
using platform::MathError;

namespace {

MathError::Kind FaultOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const MathError& e) {
        return e.kind();
    }
    ADD_FAILURE() << "no fault raised";
    return MathError::Kind::Invalid;
}

TEST(Rounding, HalvesGoToEven) {
    struct Case { long double x; int32_t expected; };
    const Case cases[] = {{0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {-0.5L, 0}, {-1.5L, -2}, {-2.5L, -2},
                          {7812.5L, 7812}, {7813.5L, 7814}, {0.49999999999999999L, 0}, {3.7L, 4}};
    for (const Case& c : cases) EXPECT_EQ(platform::Round(Ext(c.x)), c.expected) << static_cast<double>(c.x);
}

TEST(Rounding, KeepsLowBitsOfA64BitResult) {
    EXPECT_EQ(platform::Round(Ext(4294967296.0L + 5)), 5);
    EXPECT_EQ(platform::Round(Ext(2147483648.0L)), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(platform::Round64(Ext(9223372036854775807.0L / 2)), 4611686018427387904LL);
}

TEST(Rounding, BeyondTheRangeOrNanIsInvalid) {
    EXPECT_EQ(FaultOf([] { platform::Round(Ext(9223372036854775808.0L)); }), MathError::Kind::Invalid);
    EXPECT_EQ(FaultOf([] { platform::Round(Ext(-1e30L)); }), MathError::Kind::Invalid);
    EXPECT_EQ(FaultOf([] { platform::Round(Ext(std::numeric_limits<long double>::quiet_NaN())); }),
              MathError::Kind::Invalid);
    EXPECT_EQ(platform::Round64(Ext(-9223372036854775808.0L)), std::numeric_limits<int64_t>::min());
}

TEST(Rounding, To32BitsRefusesWhatDoesNotFit) {
    EXPECT_EQ(platform::Round32(Ext(2147483647.4L)), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(platform::Round32(Ext(-2147483648.5L)), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(platform::Round32(Ext(2.5L)), 2);
    EXPECT_EQ(FaultOf([] { platform::Round32(Ext(2147483647.5L)); }), MathError::Kind::Invalid);
    EXPECT_EQ(FaultOf([] { platform::Round32(Ext(-2147483649.0L)); }), MathError::Kind::Invalid);
    EXPECT_EQ(FaultOf([] { platform::Round32(Ext(1e30L)); }), MathError::Kind::Invalid);
}

TEST(Faults, RaisedByTheOperationThatFaults) {
    const long double huge = std::numeric_limits<long double>::max();
    EXPECT_EQ(FaultOf([] { (void)(Ext(1.0L) / Ext(0.0L)); }), MathError::Kind::ZeroDivide);
    EXPECT_EQ(FaultOf([] { (void)(Ext(0.0L) / Ext(0.0L)); }), MathError::Kind::Invalid);
    EXPECT_EQ(FaultOf([&] { (void)(Ext(huge) * Ext(2.0L)); }), MathError::Kind::Overflow);
    EXPECT_EQ(FaultOf([&] { (void)(Ext(huge) + Ext(huge)); }), MathError::Kind::Overflow);
    EXPECT_EQ(FaultOf([] { platform::Ln(Ext(0.0L)); }), MathError::Kind::ZeroDivide);
    EXPECT_EQ(FaultOf([] { platform::Ln(Ext(-1.0L)); }), MathError::Kind::Invalid);
    EXPECT_EQ(FaultOf([] { platform::Sqrt(Ext(-1.0L)); }), MathError::Kind::Invalid);
    EXPECT_EQ(FaultOf([] { platform::Exp(Ext(20000.0L)); }), MathError::Kind::Overflow);
    EXPECT_EQ(FaultOf([] { Ext(1e309L).ToDouble(); }), MathError::Kind::Overflow);
}

TEST(Faults, UnderflowAndInexactPassSilently) {
    EXPECT_EQ((Ext(1e-4000L) * Ext(1e-4000L)).value(), 0.0L);
    EXPECT_EQ(Ext(1e-320L).ToDouble(), 1e-320);
    EXPECT_EQ(platform::Exp(Ext(-20000.0L)).value(), 0.0L);
    EXPECT_EQ((Ext(1.0L) / Ext(3.0L)).value(), 1.0L / 3.0L);
}

TEST(Power, FollowsExpAndLn) {
    EXPECT_EQ(platform::Power(Ext(2.0L), Ext(0.0L)).value(), 1.0L);
    EXPECT_EQ(platform::Power(Ext(0.0L), Ext(2.0L)).value(), 0.0L);
    EXPECT_NEAR(static_cast<double>(platform::Power(Ext(2.0L), Ext(10.0L)).value()), 1024.0, 1e-12);
    EXPECT_EQ(FaultOf([] { platform::Power(Ext(0.0L), Ext(-1.0L)); }), MathError::Kind::ZeroDivide);
    EXPECT_EQ(FaultOf([] { platform::Power(Ext(-2.0L), Ext(0.5L)); }), MathError::Kind::Invalid);
}

TEST(WrappingIntegers, SumsAndProductsWrap) {
    EXPECT_EQ(platform::WrapAdd(2147483647, 1), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(platform::WrapMul(65536, 65536), 0);
    EXPECT_EQ(platform::WrapMul(4000000, 1000), -294967296);
    EXPECT_EQ(platform::WrapSub(std::numeric_limits<int32_t>::min(), 1), 2147483647);
}

TEST(StrToInt, AcceptsBlanksSignAndDigitsWithin32Bits) {
    struct Case { const char* text; int32_t value; };
    const Case good[] = {{"0", 0}, {"  42", 42}, {"-7", -7}, {"+7", 7}, {"2147483647", 2147483647},
                         {"-2147483648", std::numeric_limits<int32_t>::min()}, {"007", 7}};
    for (const Case& c : good) EXPECT_EQ(platform::StrToInt(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(StrToInt, RefusesEverythingElseQuotingTheText) {
    for (const char* text : {"", " ", "-", "12a", "1.5", "2147483648", "-2147483649", "42 ", "1e3", "$FF", "десять"}) {
        try {
            platform::StrToInt(QString::fromUtf8(text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const platform::ConvertError& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(text))) << text;
        }
    }
}

} // namespace
