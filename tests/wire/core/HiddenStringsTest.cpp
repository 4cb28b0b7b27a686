/*
 * Checks the packing of bytes into text and the keyed hiding built on it: known packings, the
 * length rule, round trips, key dependence, and how damage and stray input are handled.
 */
#include "wire/HiddenStrings.h"

#include <gtest/gtest.h>

using namespace Hidden;

TEST(HiddenStrings, Pack64KnownVectors)
{
    struct Case { std::string bytes; std::string packed; };
    const Case cases[] = {
        {std::string(1, '\0'), "AA"},
        {std::string("\x01\x00\x00", 3), "BAAA"},
        {"abc", "hJ2Y"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Pack64(c.bytes), c.packed);
        EXPECT_EQ(Unpack64(c.packed), c.bytes);
    }
}

TEST(HiddenStrings, HiddenLengthFollowsPlainLength)
{
    // Hidden length is plain length times 4/3 rounded up, with no padding: 31 bytes give 41.3, so
    // 42 characters.
    const std::pair<std::size_t, std::size_t> lengths[] = {{0, 0}, {1, 2}, {2, 3}, {3, 4}, {31, 42}};
    for (auto [plain, hidden] : lengths)
        EXPECT_EQ(HideString(std::string(plain, 'x'), PathKey).size(), hidden) << plain;
}

TEST(HiddenStrings, RoundTripWithBothKeysOverEveryByte)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    // Prefixes of 0, 17, 34 ... 255 bytes must round-trip under each of the four keys.
    for (auto key : {PathKey, PasswordKey, std::uint16_t(0), std::uint16_t(0xFFFF)})
        for (std::size_t n = 0; n <= all.size(); n += 17)
            EXPECT_EQ(RevealString(HideString(all.substr(0, n), key), key), all.substr(0, n));
}

TEST(HiddenStrings, KeysGiveDifferentTextsOfEqualLength)
{
    const std::string plain = "http://127.0.0.1:8610/directory.txt";
    const auto a = HideString(plain, PathKey);
    const auto b = HideString(plain, PasswordKey);
    EXPECT_EQ(a.size(), b.size());
    EXPECT_NE(a, b);
}

TEST(HiddenStrings, DamagedCharacterGarblesFromThatPlaceOn)
{
    const std::string plain = "abcdefghijklmnop";
    auto hidden = HideString(plain, PasswordKey);
    hidden[4] = hidden[4] == 'A' ? 'B' : 'A'; // second group: bytes 3..5
    const auto revealed = RevealString(hidden, PasswordKey);
    ASSERT_EQ(revealed.size(), plain.size());
    // The first three bytes survive and the rest differs, so one damaged character spoils
    // everything after it, not only its own group.
    EXPECT_EQ(revealed.substr(0, 3), plain.substr(0, 3));
    EXPECT_NE(revealed.substr(3), plain.substr(3));
}

TEST(HiddenStrings, ForeignCharactersAndLoneTailNeverFail)
{
    // A lone trailing character adds nothing, and characters outside the alphabet still give a
    // byte rather than a failure.
    EXPECT_EQ(Unpack64("A"), "");
    EXPECT_EQ(Unpack64("!!"), std::string(1, '\0'));
    EXPECT_EQ(RevealString("AAAAA", PathKey).size(), 3u);
}
