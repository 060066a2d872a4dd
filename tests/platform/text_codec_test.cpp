/*
 * Tests the Windows-1251 converters ToCp1251 and FromCp1251 on known letters, a round trip of
 * every byte, and characters the code page lacks.
 */
#include "platform/text_codec.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1251, CyrillicAlphabetMapsToItsBytes) {
    const QByteArray bytes = platform::ToCp1251(QStringLiteral("АЯая Ёё№"));
    EXPECT_EQ(bytes, QByteArray("\xC0\xDF\xE0\xFF\x20\xA8\xB8\xB9"));
}

TEST(Cp1251, EveryByteRoundTripsExceptTheUnassignedOne) {
    for (int b = 0; b < 256; ++b) {
        const QByteArray one(1, static_cast<char>(b));
        const QString text = platform::FromCp1251(one);
        ASSERT_EQ(text.size(), 1);
        // This byte still decodes to one character but is not expected to encode back to itself.
        if (b == 0x98) continue;
        EXPECT_EQ(platform::ToCp1251(text), one) << b;
    }
}

TEST(Cp1251, CharactersWithoutAFormBecomeQuestionMarks) {
    // Each character with no byte becomes a single question mark.
    EXPECT_EQ(platform::ToCp1251(QStringLiteral("a\u4E2Db\u00E9")), QByteArray("a?b?"));
}

} // namespace
