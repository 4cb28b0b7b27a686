/*
 * Checks the Windows-1251 table both ways: every byte but 0x98 maps to a code point that maps back
 * to it, while 0x98 reads as U+FFFD, which, like any character outside the code page, has no byte.
 */
#include "wire/Cp1251Table.h"

#include <gtest/gtest.h>

using namespace Cp1251;

TEST(Cp1251Table, EveryAssignedByteComesBackFromItsCodePoint)
{
    for (int b = 0; b < 256; ++b) {
        if (b == 0x98)
            continue;
        const auto back = codePointToCp1251(cp1251ToCodePoint(static_cast<unsigned char>(b)));
        ASSERT_TRUE(back.has_value()) << b;
        EXPECT_EQ(*back, b);
    }
}

TEST(Cp1251Table, KnownLettersAndTheGaps)
{
    const std::pair<unsigned char, char32_t> known[] = {
        {0xC0, U'А'}, {0xFF, U'я'}, {0xA8, U'Ё'}, {0xB8, U'ё'}, {0xB9, U'№'}, {0x88, U'€'}, {0x41, U'A'}};
    for (auto [byte, cp] : known) {
        EXPECT_EQ(cp1251ToCodePoint(byte), cp);
        EXPECT_EQ(codePointToCp1251(cp), byte);
    }
    EXPECT_EQ(cp1251ToCodePoint(0x98), U'\uFFFD');
    EXPECT_FALSE(codePointToCp1251(U'\uFFFD'));
    EXPECT_FALSE(codePointToCp1251(U'Ω'));
    EXPECT_FALSE(codePointToCp1251(U'😀'));
}
