/*
 * Checks the Windows-1251 table both ways: each byte except 0x98 must survive a round trip through
 * its code point, and code points outside the table, including U+FFFD, must give no byte.
 */
#include "common/Cp1251Table.h"

#include <gtest/gtest.h>

using namespace UGames;

TEST(Cp1251Table, EveryAssignedByteComesBackFromItsCodePoint)
{
    for (int b = 0; b < 256; ++b) {
        // 0x98 decodes to U+FFFD, which encodes to nothing, so it cannot come back.
        if (b == 0x98)
            continue;
        const auto back = CodePointToCp1251(Cp1251ToCodePoint(static_cast<unsigned char>(b)));
        ASSERT_TRUE(back.has_value()) << b;
        EXPECT_EQ(*back, b);
    }
}

TEST(Cp1251Table, KnownLettersAndTheGaps)
{
    const std::pair<unsigned char, char32_t> known[] = {
        {0xC0, U'А'}, {0xFF, U'я'}, {0xA8, U'Ё'}, {0xB8, U'ё'}, {0xB9, U'№'}, {0x88, U'€'}, {0x41, U'A'}};
    for (auto [byte, cp] : known) {
        EXPECT_EQ(Cp1251ToCodePoint(byte), cp);
        EXPECT_EQ(CodePointToCp1251(cp), byte);
    }
    EXPECT_EQ(Cp1251ToCodePoint(0x98), U'\uFFFD');
    EXPECT_FALSE(CodePointToCp1251(U'\uFFFD'));
    EXPECT_FALSE(CodePointToCp1251(U'Ω'));
    EXPECT_FALSE(CodePointToCp1251(U'😀'));
}
