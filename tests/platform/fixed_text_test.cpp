/*
 * Tests FixedText(value, precision, decimals). It rounds the extended value once, with ties away
 * from zero, to the given decimals or to precision significant digits, whichever cuts first. It
 * switches to exponent form when the integer part has more digits than the precision allows. It
 * writes the locale's decimal separator with no grouping, drops the minus from a result that
 * rounds to zero, and gives NAN and INF. The fixture sets a comma-separated locale and restores C
 * afterwards.
 */
#include "platform/fixed_text.h"
#include "platform/real48.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <limits>

using platform::Ext;
using platform::FixedText;
using platform::Real48;

namespace {

class FixedTextTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

struct Case {
    Ext value;
    int precision;
    int decimals;
    const char* text;
};

// A failure prints the value and its precision and decimals.
void Check(const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; ++c)
        EXPECT_EQ(FixedText(c->value, c->precision, c->decimals).toStdString(), c->text)
            << static_cast<double>(c->value.value()) << " p " << c->precision << " d " << c->decimals;
}

TEST_F(FixedTextTest, RoundsOnceHalvesAwayFromZeroAtTheDecimalsOrThePrecision) {
    // 123.456789 at precision 4 rounds to 123.5, then pads to four decimals: "123,5000". 99.5 at
    // precision 2 carries to 100, so three integer digits exceed the precision and exponent form
    // results.
    const Case cases[] = {
        {Ext(0.1767766952966369L), 16, 8, "0,17677670"},
        {Real48(0.1767766952966369L), 10, 8, "0,17677670"},
        {Real48(0.002L), 16, 4, "0,0020"},                 // 0.0019999999999988916 stored
        {Real48(0.00005L), 10, 8, "0,00005000"},
        {Real48(16115.5L), 16, 0, "16116"},
        {Real48(22.5L), 16, 0, "23"},                      // away from zero, not to even
        {Real48(22175.5L), 16, 0, "22176"},
        {Real48(-22.5L), 16, 0, "-23"},
        {Real48(-2101480.4L), 16, 0, "-2101480"},
        {Real48(0.0775L), 16, 18, "0,077499999999986360"},  // the stored value's own digits
        {Real48(0.0775L), 4, 8, "0,07750000"},             // the precision comes first
        {Ext(123.456789L), 4, 4, "123,5000"},
        {Ext(0.125L), 16, 2, "0,13"},
        {Ext(0.25L), 16, 1, "0,3"},                        // a tie away from zero, where printf gives 0,2
        {Real48(0.0775L) * 1000, 16, 0, "77"},             // 77.49999999998636
        {Real48(0.0775L) * 1000, 16, 1, "77,5"},
        {Ext(0.6L), 16, 0, "1"},
        {Ext(9.96L), 16, 1, "10,0"},
        {Ext(99.5L), 2, 0, "1E+02"},                       // the carry makes a third integer digit
        {Ext(0.0L), 16, 3, "0,000"},
        {Ext(7.0L), 16, 0, "7"},
        // Decided on the exact extended value: as a double this one would be a tie.
        {Ext(2.5L - 0x1p-62L), 16, 0, "2"},
        {Ext(1.0L + 0x1p-55L), 18, 17, "1,00000000000000003"},
    };
    Check(std::begin(cases), std::end(cases));
}

// -0.004 at 2 decimals rounds to zero, so no minus is shown, while -0.125 rounds to -0.13 and
// keeps it.
TEST_F(FixedTextTest, AValueRoundingToZeroHasNoMinus) {
    const Case cases[] = {
        {Ext(-0.004L), 16, 2, "0,00"}, {Ext(-0.4L), 16, 0, "0"}, {Ext(-0.0L), 16, 1, "0,0"},
        {Ext(-1e-30L), 10, 8, "0,00000000"}, {Ext(-0.125L), 16, 2, "-0,13"},
        {Ext(-0.005L), 16, 2, "0,00"},  // -0.00499999999999999999990 as an extended value
    };
    Check(std::begin(cases), std::end(cases));
}

// 12345678901 has 11 integer digits against precision 8, so it is written with 8 significant
// digits as "1,2345679E+10" and decimals are ignored. 9999.7 at precision 4 rounds to 10000, which
// has five digits.
TEST_F(FixedTextTest, MoreIntegerDigitsThanThePrecisionGiveTheExponentForm) {
    const Case cases[] = {
        {Ext(12345678901.0L), 8, 2, "1,2345679E+10"},
        {Ext(-12345678901.0L), 8, 2, "-1,2345679E+10"},
        {Ext(1e20L), 16, 0, "1E+20"},
        {Real48(1.5e38L), 16, 0, "1,500000000000651E+38"},
        {Ext(12345.0L), 4, 1, "1,235E+04"},
        {Ext(9999.7L), 4, 0, "1E+04"},                     // 5 digits once rounded to 4
        {Ext(9999.4L), 4, 0, "9999"},
        {Ext(1234.0L), 4, 2, "1234,00"},
        {Ext(123456.0L), 5, 0, "1,2346E+05"},
        {Ext(1e100L), 5, 1, "1E+100"},
    };
    Check(std::begin(cases), std::end(cases));
}

TEST_F(FixedTextTest, UsesTheSystemSeparator) {
    // In the C locale the separator is a point; the comma locale is set again below.
    QLocale::setDefault(QLocale::c());
    const Case cases[] = {
        {Ext(0.1767766952966369L), 16, 8, "0.17677670"},
        {Ext(12345678901.0L), 8, 2, "1.2345679E+10"},
        {Ext(1234567.0L), 16, 1, "1234567.0"},             // no thousands separators
    };
    Check(std::begin(cases), std::end(cases));
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    EXPECT_EQ(FixedText(Ext(1234567.25L), 16, 2), QStringLiteral("1234567,25"));
}

// NaN gives "NAN" and the infinities give "INF" with a sign, whatever the precision and decimals.
TEST_F(FixedTextTest, NanAndInfinities) {
    const long double inf = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(FixedText(Ext(std::numeric_limits<long double>::quiet_NaN()), 16, 2), QStringLiteral("NAN"));
    EXPECT_EQ(FixedText(Ext(inf), 16, 2), QStringLiteral("INF"));
    EXPECT_EQ(FixedText(Ext(-inf), 16, 2), QStringLiteral("-INF"));
}

} // namespace
