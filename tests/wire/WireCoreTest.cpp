// The pure half of the request frame that the game and the service share: answer readers,
// body encoders, reals in service text, Windows-1251 and the nick check.
#include "wire/AnswerShapes.h"
#include "wire/CheckText.h"
#include "wire/Cp1251.h"
#include "wire/FormEncoding.h"
#include "wire/RealText.h"

#include <gtest/gtest.h>

#include <random>

using namespace MoxOnline;

// Every case fits one reading: the last character is dropped as a terminator and the digits after
// the last remaining '$' are read, so "$12" gives 1, "$7$" gives 7 and "$3 $45*" gives 45; an
// empty tail, a letter or a value past the int32 range gives no number.
TEST(AnswerShapes, NumberAnswerReadsTheDigitsAfterTheLastDollar)
{
    const struct {
        const char* answer;
        std::optional<std::int32_t> number;
    } cases[] = {
        {"$12*", 12}, {"$12", 1}, {"$", std::nullopt}, {"x$*", std::nullopt}, {"$3 $45*", 45},
        {"$3 $x*", std::nullopt}, {"", std::nullopt}, {"no*", std::nullopt}, {"$99999999999*", std::nullopt},
        {"$7$", 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readNumberAnswer(c.answer), c.number) << c.answer;
}

// Each '$' opens a record that runs to the next '*', and scanning restarts after every '$', so "$a
// $b*" yields the overlapping "a $b" and "b"; with no closing '*' the last character is dropped,
// so "$ab" gives "a".
TEST(AnswerShapes, RecordListStopsAtTheCountAndRescansRecords)
{
    EXPECT_EQ(readRecordList("$a b*$c d*", 10), (std::vector<std::string>{"a b", "c d"}));
    std::string twelve;
    for (int i = 0; i < 12; ++i)
        twelve += "$" + std::to_string(i) + "*";
    EXPECT_EQ(readRecordList(twelve, 10).size(), 10u);
    EXPECT_TRUE(readRecordList("*", 10).empty());
    EXPECT_TRUE(readRecordList("$", 10).empty());
    EXPECT_EQ(readRecordList("$a $b*", 10), (std::vector<std::string>{"a $b", "b"}));
    EXPECT_EQ(readRecordList("$ab", 10), (std::vector<std::string>{"a"}));
}

// Splitting a single record puts an empty token first and keeps an empty token for each leading or
// doubled space, so the record's first field is token 1.
TEST(AnswerShapes, SingleRecordTokensStartWithAnEmptyToken)
{
    EXPECT_EQ(splitTokens(readSingleRecord("$5 7$").value(), ' '), (std::vector<std::string>{"", "5", "7"}));
    EXPECT_EQ(splitTokens(readSingleRecord("$5  7$").value(), ' '),
              (std::vector<std::string>{"", "5", "", "7"}));
    EXPECT_EQ(splitTokens(readSingleRecord("$ 5 7$").value(), ' '),
              (std::vector<std::string>{"", "", "5", "7"}));
    EXPECT_EQ(readSingleRecord("no*"), std::nullopt);
    EXPECT_EQ(readSingleValue("$125$"), 125);
    EXPECT_EQ(readSingleValue("$12x$"), std::nullopt);
}

// hasWord matches a case-sensitive substring, even inside another word; both accepted
// acknowledgements hold "ok" after a space, and "$ok#" without it is refused.
TEST(AnswerShapes, WordsAndTheStatisticsAcknowledgement)
{
    EXPECT_TRUE(hasWord("ok*", "ok"));
    EXPECT_FALSE(hasWord("OK*", "ok"));
    EXPECT_TRUE(hasWord("I know", "no"));
    EXPECT_TRUE(readStatAck("$ ok#"));
    EXPECT_FALSE(readStatAck("$ok#"));
    EXPECT_FALSE(readStatAck("no*"));
    EXPECT_TRUE(readStatAck("$1$ ok"));
}

// Only a "no" outside every '$' span counts, so "no" inside a record's text is ignored and "n$o",
// split by the dollar, is no refusal.
TEST(AnswerShapes, RefusalIsTheWordNoOutsideTheRecord)
{
    const struct {
        const char* answer;
        bool refused;
    } cases[] = {
        {"no*", true},
        {"no funds*", true},
        {"no member*", true},
        {"xno$1$", true},
        {"$Voronezh Lebanon 1-001 M ivanov@mail.ru 15.12.2026 xxx xxx xxx 0 0 0$", false},
        {"$~~I know~~~~~~~~~~~$", false},
        {"$125$", false},
        {"$", false},
        {"", false},
        {"n$o", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsRefusal(c.answer), c.refused) << c.answer;
}

TEST(AnswerShapes, IntegerTokens)
{
    EXPECT_EQ(tokenToInt("-5"), -5);
    EXPECT_EQ(tokenToInt("+5"), 5);
    // Leading blanks, trailing letters, a lone or doubled sign and 2147483648, one past the int32
    // maximum, all give no value.
    for (const char* bad : {"", "-", "+-5", "5x", " 5", "2147483648"})
        EXPECT_EQ(tokenToInt(bad), std::nullopt) << bad;
}

// Either ',' or '.' is the decimal separator and a second one fails; an empty text reads as 0
// rather than failing.
TEST(RealText, ReadsEitherSeparator)
{
    EXPECT_EQ(TextToReal("1,5"), 1.5);
    EXPECT_EQ(TextToReal("1.5"), 1.5);
    EXPECT_EQ(TextToReal("1.5e3"), 1500.0);
    EXPECT_EQ(TextToReal("1.5.2"), std::nullopt);
    EXPECT_EQ(TextToReal(""), 0.0);
    EXPECT_EQ(TextToReal("abc"), std::nullopt);
}

// A tiny negative comes out as "0" with no sign, 523.333... is cut to 15 significant digits, and
// 0.00005 must stay in plain notation yet read back to the same value.
TEST(RealText, WritesWithAPointAndNoExponent)
{
    EXPECT_EQ(RealToText(-0.000001), "0");
    EXPECT_EQ(RealToText(1234.5), "1234.5");
    EXPECT_EQ(RealToText(523.3333333333333), "523.333333333333");
    EXPECT_EQ(RealToText(1151), "1151");
    const std::string small = RealToText(0.00005);
    EXPECT_EQ(small.find('e'), std::string::npos) << small;
    EXPECT_DOUBLE_EQ(TextToReal(small).value(), 0.00005);
}

// Pairs are joined by "&&", an empty field between them; a Windows-1251 value becomes UTF-8 before
// percent-encoding, so each Cyrillic letter turns into two escaped bytes.
TEST(FormEncoding, FieldListPutsAnEmptyFieldBetweenPairs)
{
    EXPECT_EQ(encodeFieldList({{"a", "1"}, {"b", "2"}, {"c", "3"}}), "a=1&&b=2&&c=3");
    EXPECT_EQ(encodeFieldList({{"gid", "72"}}), "gid=72");
    // A Russian nick goes out as UTF-8 in a field list ...
    EXPECT_EQ(encodeFieldList({{"nick", "\xC2\xE0\xF1\xFF"}, {"label0", "0"}}),
              "nick=%D0%92%D0%B0%D1%81%D1%8F&&label0=0");
}

TEST(FormEncoding, PreparedBodyEncodesWindows1251Values)
{
    // ... and as Windows-1251 in a prepared body.
    EXPECT_EQ(encodePreparedBody({{"nick", "\xC2\xE0\xF1\xFF"}, {"score", "950"}}), "nick=%C2%E0%F1%FF&score=950");
    // Spaces become '+', and '&', '=' and '~' are escaped while '*', '_', '-' and '.' pass
    // through.
    EXPECT_EQ(encodePreparedBody({{"about", "a b&c=d*_-.~"}}), "about=a+b%26c%3Dd*_-.%7E");
}

TEST(Cp1251, RoundTripsEveryAssignedByte)
{
    std::string all;
    // Byte 0 and the unassigned 0x98 are skipped; every other byte must come back unchanged.
    for (int c = 1; c < 256; ++c)
        if (c != 0x98)
            all += char(c);
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
    EXPECT_EQ(Cp1251ToUtf8("\xC2\xE0\xF1\xFF\xA8"), "Вася" "Ё");
    EXPECT_EQ(Utf8ToCp1251("\xC3\x28"), std::nullopt);  // broken sequence
    EXPECT_EQ(Utf8ToCp1251("\xE4\xB8\xAD"), std::nullopt); // a character the code page lacks
    EXPECT_EQ(Utf8ToCp1251("\xC0\xAF"), std::nullopt);  // overlong form
}

// The cases pin the edges: a 15-character town gives 3 and a 16-character one 1, while a
// 13-character nick, a space, '$' or '#' in a nick, or an empty town give 1.
TEST(CheckText, NickAndTownRules)
{
    const struct {
        std::string text;
        int mode;
        int result;
    } cases[] = {
        {"Incognito", CheckNick, 3}, {Utf8ToCp1251("Вася").value(), CheckNick, 2}, {"A", CheckNick, 1},
        {"A B", CheckNick, 1},       {"ABCDEFGHIJKLM", CheckNick, 1},            {"", CheckTown, 1},
        {"Saint-Petersb", CheckTown, 3}, {"a$b", CheckNick, 1},                  {"a#b", CheckNick, 1},
        {"ABCDEFGHIJKLMNO", CheckTown, 3}, {"ABCDEFGHIJKLMNOP", CheckTown, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckText(c.text, c.mode), c.result) << c.text;
}

// Random answers of 0 to 23 characters from marker characters, digits, a few letters and two
// Windows-1251 bytes must never crash a reader, and each result must keep the limits checked
// below.
TEST(AnswerShapes, AnyTextGivesAResultOrAFailure)
{
    std::mt19937 random(1251);
    const std::string alphabet = "$*#~ 0123456789-okns\xC2\xE0";
    for (int round = 0; round < 20000; ++round) {
        std::string answer(random() % 24, ' ');
        for (char& c : answer)
            c = alphabet[random() % alphabet.size()];
        const auto number = readNumberAnswer(answer);
        const auto records = readRecordList(answer, 10);
        const auto record = readSingleRecord(answer);
        EXPECT_LE(records.size(), 10u);
        for (const auto& r : records)
            EXPECT_GE(splitTokens(r, ' ').size(), 2u);
        if (number) {
            EXPECT_NE(answer.find('$'), std::string::npos);
        }
        if (record) {
            EXPECT_LE(record->size(), answer.size());
        }
        // These results are discarded; the calls only have to return.
        readSingleValue(answer);
        readStatAck(answer);
        TextToReal(answer);
    }
}
