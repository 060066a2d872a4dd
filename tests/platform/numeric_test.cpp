/*
 * Checks the numeric layer built on the extended type Ext. Rounding to 32 and 64 bits sends halves
 * to even. Arithmetic, Ln, Sqrt, Exp, Power and conversion to double raise MathError with a kind
 * for division by zero, invalid operands and overflow, while underflow and inexact results pass
 * silently. Integer helpers either wrap or raise Overflow. StrToInt and StrToFloat parse text and
 * raise ConvertError quoting the input. The float parsing follows the decimal separator of the
 * default QLocale, which the StrToFloat fixture switches between cases and restores after each
 * test.
 */
#include "platform/numeric.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <limits>

using platform::Ext;
using platform::MathError;

namespace {

// Runs the operation and returns the kind of the MathError it throws. Any other exception escapes
// and fails the test through gtest.
MathError::Kind FaultOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const MathError& e) {
        return e.kind();
    }
    // When nothing is thrown, the failure is recorded here, so a caller expecting Invalid still
    // fails even though Invalid is returned.
    ADD_FAILURE() << "no fault raised";
    return MathError::Kind::Invalid;
}

TEST(Rounding, HalvesGoToEven) {
    struct Case { long double x; int32_t expected; };
    // Each half goes to the even neighbour, so 7812.5 gives 7812 but 7813.5 gives 7814. The long
    // double literal just under a half rounds to 0.
    const Case cases[] = {{0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {-0.5L, 0}, {-1.5L, -2}, {-2.5L, -2},
                          {7812.5L, 7812}, {7813.5L, 7814}, {0.49999999999999999L, 0}, {3.7L, 4}};
    for (const Case& c : cases) EXPECT_EQ(platform::Round(Ext(c.x)), c.expected) << static_cast<double>(c.x);
}

TEST(Rounding, KeepsLowBitsOfA64BitResult) {
    // Round keeps the low 32 bits of the 64-bit result: 2^32 + 5 gives 5, and 2^31 gives bit
    // pattern 0x80000000, the int32 minimum.
    EXPECT_EQ(platform::Round(Ext(4294967296.0L + 5)), 5);
    EXPECT_EQ(platform::Round(Ext(2147483648.0L)), std::numeric_limits<int32_t>::min());
    // 2^63 - 1 fits the 64-bit significand exactly, so halving it gives 4611686018427387903.5,
    // whose even neighbour is 4611686018427387904.
    EXPECT_EQ(platform::Round64(Ext(9223372036854775807.0L / 2)), 4611686018427387904LL);
}

TEST(Rounding, BeyondTheRangeOrNanIsInvalid) {
    // 2^63 is past the int64 range, so even Round, which returns 32 bits, treats it as invalid.
    EXPECT_EQ(FaultOf([] { platform::Round(Ext(9223372036854775808.0L)); }), MathError::Kind::Invalid);
    EXPECT_EQ(FaultOf([] { platform::Round(Ext(-1e30L)); }), MathError::Kind::Invalid);
    EXPECT_EQ(FaultOf([] { platform::Round(Ext(std::numeric_limits<long double>::quiet_NaN())); }),
              MathError::Kind::Invalid);
    // -2^63 is the lowest int64 and is exact, so it converts without a fault.
    EXPECT_EQ(platform::Round64(Ext(-9223372036854775808.0L)), std::numeric_limits<int64_t>::min());
}

TEST(Rounding, To32BitsRefusesWhatDoesNotFit) {
    // Unlike Round, Round32 refuses any rounded result outside the int32 range.
    EXPECT_EQ(platform::Round32(Ext(2147483647.4L)), std::numeric_limits<int32_t>::max());
    // -2147483648.5 goes to its even neighbour -2147483648, which still fits.
    EXPECT_EQ(platform::Round32(Ext(-2147483648.5L)), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(platform::Round32(Ext(2.5L)), 2);
    // The even neighbour of 2147483647.5 is 2^31, which does not fit, so this case is refused.
    EXPECT_EQ(FaultOf([] { platform::Round32(Ext(2147483647.5L)); }), MathError::Kind::Invalid);
    EXPECT_EQ(FaultOf([] { platform::Round32(Ext(-2147483649.0L)); }), MathError::Kind::Invalid);
    EXPECT_EQ(FaultOf([] { platform::Round32(Ext(1e30L)); }), MathError::Kind::Invalid);
}

TEST(Faults, RaisedByTheOperationThatFaults) {
    const long double huge = std::numeric_limits<long double>::max();
    // A nonzero value over zero is ZeroDivide, but 0/0 is Invalid.
    EXPECT_EQ(FaultOf([] { (void)(Ext(1.0L) / Ext(0.0L)); }), MathError::Kind::ZeroDivide);
    EXPECT_EQ(FaultOf([] { (void)(Ext(0.0L) / Ext(0.0L)); }), MathError::Kind::Invalid);
    EXPECT_EQ(FaultOf([&] { (void)(Ext(huge) * Ext(2.0L)); }), MathError::Kind::Overflow);
    EXPECT_EQ(FaultOf([&] { (void)(Ext(huge) + Ext(huge)); }), MathError::Kind::Overflow);
    // Ln(0) reports ZeroDivide and a negative argument reports Invalid.
    EXPECT_EQ(FaultOf([] { platform::Ln(Ext(0.0L)); }), MathError::Kind::ZeroDivide);
    EXPECT_EQ(FaultOf([] { platform::Ln(Ext(-1.0L)); }), MathError::Kind::Invalid);
    EXPECT_EQ(FaultOf([] { platform::Sqrt(Ext(-1.0L)); }), MathError::Kind::Invalid);
    // e^20000 is far beyond the largest extended value.
    EXPECT_EQ(FaultOf([] { platform::Exp(Ext(20000.0L)); }), MathError::Kind::Overflow);
    // 1e309 fits the extended range but exceeds the largest double.
    EXPECT_EQ(FaultOf([] { Ext(1e309L).ToDouble(); }), MathError::Kind::Overflow);
}

TEST(Faults, UnderflowAndInexactPassSilently) {
    // 1e-8000 is below the extended range and becomes 0 without a fault.
    EXPECT_EQ((Ext(1e-4000L) * Ext(1e-4000L)).value(), 0.0L);
    // 1e-320 is a subnormal double and converts without a fault.
    EXPECT_EQ(Ext(1e-320L).ToDouble(), 1e-320);
    EXPECT_EQ(platform::Exp(Ext(-20000.0L)).value(), 0.0L);
    EXPECT_EQ((Ext(1.0L) / Ext(3.0L)).value(), 1.0L / 3.0L);
}

TEST(Power, FollowsExpAndLn) {
    EXPECT_EQ(platform::Power(Ext(2.0L), Ext(0.0L)).value(), 1.0L);
    EXPECT_EQ(platform::Power(Ext(0.0L), Ext(2.0L)).value(), 0.0L);
    // Compared within a tolerance, since the result need not be exact.
    EXPECT_NEAR(static_cast<double>(platform::Power(Ext(2.0L), Ext(10.0L)).value()), 1024.0, 1e-12);
    // Zero to a negative power reports ZeroDivide, as Ln(0) does; a negative base with a
    // fractional exponent reports Invalid.
    EXPECT_EQ(FaultOf([] { platform::Power(Ext(0.0L), Ext(-1.0L)); }), MathError::Kind::ZeroDivide);
    EXPECT_EQ(FaultOf([] { platform::Power(Ext(-2.0L), Ext(0.5L)); }), MathError::Kind::Invalid);
}

TEST(WrappingIntegers, SumsAndProductsWrap) {
    EXPECT_EQ(platform::WrapAdd(2147483647, 1), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(platform::WrapMul(65536, 65536), 0);
    // 4000000 * 1000 = 4000000000, and 4000000000 - 2^32 = -294967296.
    EXPECT_EQ(platform::WrapMul(4000000, 1000), -294967296);
    EXPECT_EQ(platform::WrapSub(std::numeric_limits<int32_t>::min(), 1), 2147483647);
}

TEST(CheckedIntegers, ExactWithinTheRangeOverflowBeyondIt) {
    const int32_t max = std::numeric_limits<int32_t>::max();
    const int32_t min = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(platform::CheckedAdd32(max - 1, 1), max);
    EXPECT_EQ(platform::CheckedSub32(min + 1, 1), min);
    // -65536 * 32768 = -2^31, which is exactly the lowest int32.
    EXPECT_EQ(platform::CheckedMul32(-65536, 32768), min);
    EXPECT_EQ(FaultOf([&] { platform::CheckedAdd32(max, 1); }), MathError::Kind::Overflow);
    EXPECT_EQ(FaultOf([&] { platform::CheckedSub32(min, 1); }), MathError::Kind::Overflow);
    EXPECT_EQ(FaultOf([] { platform::CheckedMul32(65536, 65536); }), MathError::Kind::Overflow);
    EXPECT_EQ(FaultOf([] { platform::CheckedMul32(4000000, 1000); }), MathError::Kind::Overflow);
}

TEST(StrToInt, AcceptsBlanksSignAndDigitsWithin32Bits) {
    struct Case { const char* text; int32_t value; };
    // Leading blanks and an explicit sign are accepted, and leading zeros are still decimal, so
    // "08" gives 8.
    const Case good[] = {{"0", 0}, {"  42", 42}, {"-7", -7}, {"+7", 7}, {"2147483647", 2147483647},
                         {"-2147483648", std::numeric_limits<int32_t>::min()}, {"007", 7},
                         {"08", 8}, {"00", 0}, {"000", 0}};
    for (const Case& c : good) EXPECT_EQ(platform::StrToInt(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(StrToInt, RefusesEverythingElseQuotingTheText) {
    // Refused inputs include a trailing blank, a fraction, an exponent, a hex prefix, a value one
    // past either end of int32, and non-ASCII letters.
    for (const char* text : {"", " ", "-", "x", "12a", "1.5", "1,5", "2147483648", "-2147483649", "1 ", "1e3", "$FF", "десять"}) {
        try {
            platform::StrToInt(QString::fromUtf8(text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const platform::ConvertError& e) {
            // The message only has to contain the input; its exact wording is not checked here.
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(text))) << text;
        }
    }
}

class StrToFloat : public ::testing::Test {
protected:
    // Restores the C locale so that a comma separator set by a case does not carry over into other
    // tests.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    static void UseSeparator(bool comma) {
        // true selects a locale whose decimal separator is a comma, false the C locale with a dot.
        QLocale::setDefault(comma ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale::c());
    }
};

TEST_F(StrToFloat, TakesTheSystemSeparatorAndGivesTheNearestExtendedValue) {
    struct Case { bool comma; const char* text; long double value; };
    // Accepted forms include a separator with no digits on one side, an exponent with or without a
    // sign in either case, and leading blanks.
    const Case cases[] = {
        {true, "1,5", 1.5L}, {true, "1,", 1.0L}, {true, ",5", 0.5L}, {true, "  -2,25", -2.25L},
        {true, "+3", 3.0L}, {true, "08", 8.0L}, {true, "1,5e3", 1500.0L}, {true, "25E-1", 2.5L},
        {true, "2e+2", 200.0L}, {true, "-0,0", 0.0L},
        // Nearest extended, not nearest double.
        {true, "0,1", 0.1L}, {true, "0,0775", 0.0775L}, {true, "1,00000000000000000005", 1.0L},
        {true, "1,0000000000000000001", 1.0L + 0x1p-63L},
        {false, "1.5", 1.5L}, {false, ".5", 0.5L}, {false, "5.", 5.0L}, {false, "-1.25e-2", -0.0125L},
    };
    for (const Case& c : cases) {
        // The separator is read from the default locale at each call, so it is set before each
        // parse.
        UseSeparator(c.comma);
        EXPECT_EQ(platform::StrToFloat(QString::fromLatin1(c.text)).value(), c.value) << c.text;
        Ext value;
        // TryStrToFloat has to agree with StrToFloat on every accepted text.
        EXPECT_TRUE(platform::TryStrToFloat(QString::fromLatin1(c.text), value)) << c.text;
        EXPECT_EQ(value.value(), c.value) << c.text;
    }
    UseSeparator(true);
    // The nearest extended value to 0.1 differs from the nearest double widened to extended, so
    // parsing must not go through double.
    EXPECT_NE(platform::StrToFloat(QStringLiteral("0,1")).value(), static_cast<long double>(0.1));
}

TEST_F(StrToFloat, RefusesEverythingElseQuotingTheText) {
    struct Case { bool comma; const char* text; };
    const Case cases[] = {
        {true, ""}, {true, " "}, {true, ","}, {true, "-"}, {true, "-,"}, {true, "1.5"}, {true, "1,5,"},
        {true, "1 000"}, {true, "1 000,5"}, {true, "1,5 "}, {true, "1,5x"}, {true, "nan"}, {true, "inf"},
        {true, "-inf"}, {true, "e5"}, {true, ",e5"}, {true, "1e"}, {true, "1e+"}, {true, "1e5,"}, {true, "--1"},
        {true, "0x10"}, {true, "1e5000"}, {true, "٣"}, {true, "1,٣"},
        {false, "1,5"}, {false, "."}, {false, "1.5.0"}, {false, "1,000.5"},
    };
    for (const Case& c : cases) {
        UseSeparator(c.comma);
        const QString text = QString::fromUtf8(c.text);
        // Preset to 7 to show that a failed TryStrToFloat leaves its output untouched.
        Ext value(7.0L);
        EXPECT_FALSE(platform::TryStrToFloat(text, value)) << c.text;
        EXPECT_EQ(value.value(), 7.0L) << c.text;
        try {
            platform::StrToFloat(text);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const platform::ConvertError& e) {
            // Unlike StrToInt, the whole message is compared, with the text quoted inside it.
            EXPECT_EQ(e.Message(), QStringLiteral("\"%1\" не является правильным числом с плавающей точкой").arg(text));
        }
    }
}

} // namespace
