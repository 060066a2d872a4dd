#include "tivax/model/format.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

TEST(FormatFixed, ShowsTheFiguresOfTheResultWindows) {
    struct Case { int decimals; double x; const char* text; };
    const Case cases[] = {
        {2, 3.14159, "  3.14"},
        {0, 1234567.4, "1234567"},
        {6, 0.5, "0.500000"},
        {2, 0.125, "  0.13"},       // a tie on the decimal digits goes away from zero
        {2, 2.675, "  2.67"},       // the stored double lies below 2.675
        {2, -0.001, " -0.00"},      // the sign stays when the digits round to zero
        {1, 9.96, "  10.0"},        // carry out of the first digit
        {2, 0.015, "  0.02"},       // 17-decimal rounding first: 0.01499999999999999944... -> ...1500
        {2, 0.155, "  0.16"},
        {2, 25.0, " 25.00"},
        {6, 0.17677669529663689, "0.176777"},
        {2, 0.0, "  0.00"},
        {2, -0.0, " -0.00"},
        {0, 0.5, "     1"},
        {0, 99.5, "   100"},
        {3, 123456789012345678.0, "123456789012345680.000"},  // 18 digits, then zeros
    };
    for (const Case& c : cases)
        EXPECT_EQ(tivax::FormatFixed(c.decimals, c.x).toStdString(), c.text) << c.x << " / " << c.decimals;
}

TEST(FormatFixed, NonFiniteValuesGetASensibleText) {
    EXPECT_EQ(tivax::FormatFixed(2, std::numeric_limits<double>::quiet_NaN()), QStringLiteral("   NAN"));
    EXPECT_EQ(tivax::FormatFixed(2, -INFINITY), QStringLiteral("  -INF"));
    EXPECT_TRUE(tivax::FormatFixed(2, 1e300).startsWith(QStringLiteral("1000000000000000")));
}

} // namespace
