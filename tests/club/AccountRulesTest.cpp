// The club's pure rules: the rating formulas, FormatRating, the account field checks and the
// readers of the club's answers.
#include "wire/AccountFieldCheck.h"
#include "wire/AccountWire.h"
#include "wire/FormatRating.h"
#include "wire/RatingFormulas.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace MoxOnline;

// The numbers fit rating = sum of scores / games + games: the first game starts at 0/1 + 1 = 1,
// and a score of 1150 ends it at 1150/1 + 1 = 1151.
TEST(RatingFormulas, FirstRatedGameStartsAtOneAndEndsAtScorePlusOne)
{
    const double start = RatingOnStart(1, 1, 0, 1, 0.0).value();
    EXPECT_DOUBLE_EQ(start, 1.0);
    EXPECT_DOUBLE_EQ(RatingOnEnd(1, 1150, 0, 1, start).value(), 1151.0);
}

TEST(RatingFormulas, ThirdGameCountsAsZeroThenItsScore)
{
    // A rating of 1002 after two games is 2000/2 + 2; the third game first counts as a zero,
    // 2000/3 + 3, then 900 makes it 2900/3 + 3.
    const double start = RatingOnStart(3, 1, 0, 1, 1002.0).value();
    EXPECT_NEAR(start, 2000.0 / 3 + 3, 1e-12);
    EXPECT_NEAR(RatingOnEnd(3, 900, 0, 1, start).value(), 2900.0 / 3 + 3, 1e-12);
}

TEST(RatingFormulas, OverflowAndZeroCountsGiveNothing)
{
    // A count of INT_MIN or 0 gives no rating, and nextGameCount refuses to step past INT_MAX
    // rather than wrap.
    EXPECT_FALSE(RatingOnStart(INT_MIN, 1, 0, 1, 0.0));
    EXPECT_FALSE(RatingOnStart(0, 1, 0, 1, 0.0));
    EXPECT_FALSE(RatingOnEnd(0, 100, 0, 1, 0.0));
    EXPECT_FALSE(nextGameCount(INT_MAX));
    EXPECT_EQ(nextGameCount(2).value(), 3);
}

TEST(RatingFormulas, RewardByPlace)
{
    // Place 1 pays 25, places 2 to 10 pay 10, and anything past 10 or not positive pays 0.
    const std::pair<int, int> cases[] = {{1, 25}, {2, 10}, {10, 10}, {11, 0}, {-1, 0}, {0, 0}};
    for (const auto& [place, zors] : cases)
        EXPECT_EQ(ZorsRewardForPlace(place), zors) << place;
}

TEST(FormatRatingTest, ThreeDecimalsAfterAComma)
{
    // Rounds to three decimals and writes a comma: 12.3456 becomes 12,346, while 0.0625, exactly
    // halfway, gives 0,062 and not 0,063.
    const std::pair<double, const char*> cases[] = {
        {12, "12,000"}, {12.5, "12,500"}, {12.3456, "12,346"}, {0, "0,000"},
        {669.6666666666667, "669,667"}, {0.0625, "0,062"}, {1151, "1151,000"}, {-2.5, "-2,500"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatRating(value), text) << value;
}

TEST(CheckAccountFieldTest, Table)
{
    const std::string ru = "\xC2\xE0\xF1\xFF"; // "Вася" in Windows-1251
    struct Case {
        std::string text;
        int kind;
        int result;
    };
    // Result 3 marks a good text, 1 the red mark and 2 the yellow one, as the row comments name
    // them; a password of 3 or 13 letters is refused and one of 4 accepted.
    const Case cases[] = {
        {"", NickField, 1},
        {"V", NickField, 1},
        {"Vasya", NickField, 3},
        {"Vasya_12345678", NickField, 1},       // 14 characters
        {ru, NickField, 1},                      // Russian letters: red for a nick
        {ru, CityField, 2},                      // ... yellow for a city
        {"Novosibirsk", CityField, 3},
        {"New York", CityField, 1},              // a blank
        {"abc", PasswordField, 1},
        {"abcd", PasswordField, 3},
        {"abcdefghijklm", PasswordField, 1},
        {"a@b", EMailField, 3},
        {"ab", EMailField, 1},                   // no "@"
        {"@ab", EMailField, 1},                  // "@" first
        {"ab@", EMailField, 1},                  // "@" last
        {"x@y.ru" + std::string(25, 'a'), EMailField, 1}, // 31 characters
        {"a", TypedCharacter, 3},
        {" ", TypedCharacter, 1},
        {"\x01", TypedCharacter, 1},
        {"\xC6", TypedCharacter, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckAccountField(c.text, c.kind), c.result) << c.text << " kind " << c.kind;
}

TEST(ControlCharacters, AreDroppedFromTypedTextsAndProfiles)
{
    // Carriage return, newline, tab and DEL are dropped, not replaced by spaces.
    EXPECT_EQ(withoutControlCharacters("a\r\nb\tc\x7f"), "abc");
    // In profile texts "$" and "~" turn into spaces (the marks that bound records and split fields
    // in the answers below) and the newline is dropped.
    EXPECT_EQ(cleanProfileText("5$ a~b\n"), "5  a b");
}

TEST(LoginAnswer, ThreeTokensFillTownAndCountryOnly)
{
    // nick and pw come from the arguments. Three tokens fill city and the two country fields, and
    // the other fields keep their defaults: sex "#", dateR "00.00.0000", balance 0.
    const auto reading = readLoginAnswer("$Omsk Russia 1-001$", "Vasya", "pw12");
    ASSERT_TRUE(reading.ok);
    EXPECT_EQ(reading.record.city, "Omsk");
    EXPECT_EQ(reading.record.country1, "Russia");
    EXPECT_EQ(reading.record.country2, "1-001");
    EXPECT_EQ(reading.record.sex, "#");
    EXPECT_EQ(reading.record.dateR, "00.00.0000");
    EXPECT_EQ(reading.record.zorsBalance, 0);
    EXPECT_EQ(reading.record.nick, "Vasya");
    EXPECT_EQ(reading.record.pw, "pw12");
}

TEST(LoginAnswer, NoInsideTheRecordIsNoRefusal)
{
    const auto reading =
        readLoginAnswer("$Voronezh Russia 1-001 M nobody@know.ru 01.01.2026 xxx xxx xxx 40 0 0$", "Vasya", "pw12");
    ASSERT_TRUE(reading.ok);
    EXPECT_EQ(reading.record.eMail, "nobody@know.ru");
    EXPECT_EQ(reading.record.zorsBalance, 40);
    // The record above holds "no" inside an e-mail and is still read, while "no*", a bare "*" and
    // a balance that is not a number all fail.
    EXPECT_FALSE(readLoginAnswer("no*", "Vasya", "pw12").ok);
    EXPECT_FALSE(readLoginAnswer("*", "Vasya", "pw12").ok);
    EXPECT_FALSE(readLoginAnswer("$a b c d e f g h i x 0 0$", "Vasya", "pw12").ok); // balance not a number
}

TEST(Top10Answer, FifthTokenReplacesFourthAsCountry)
{
    // Records end in "*". Four tokens give place, nick, city and country, with sex defaulting to
    // "M"; a fifth token becomes the country, the sixth the sex, and "12,5" reads as 12.5. Slots
    // past the answer's records stay empty.
    const auto reading = readTop10Answer("$1 Anna Omsk Russia*$2 Vasya Moscow Russia 1-001 W 12,5*");
    ASSERT_TRUE(reading.ok);
    EXPECT_EQ(reading.record[0].country, "Russia");
    EXPECT_EQ(reading.record[0].sex, "M");
    EXPECT_EQ(reading.record[1].country, "1-001");
    EXPECT_EQ(reading.record[1].sex, "W");
    EXPECT_DOUBLE_EQ(reading.record[1].rating, 12.5);
    EXPECT_TRUE(reading.record[2].nick.empty());
}

TEST(GameAnswers, ReadGameAndReadGameBestTokens)
{
    // Read by position: Kon first, best second, best6 fourth, rating seventh.
    const auto game = readGameAnswer("$3 1100 0 950 0 0 969.67 0 #$");
    ASSERT_TRUE(game.ok);
    EXPECT_EQ(game.record.kon, 3);
    EXPECT_EQ(game.record.best, 1100);
    EXPECT_EQ(game.record.best6, 950);
    EXPECT_DOUBLE_EQ(game.record.rating, 969.67);
    // sessions, konL and score are the fourth, fifth and sixth tokens.
    const auto best = readGameBestAnswer("$3 1100 969.67 2 3 1100 0 #$");
    ASSERT_TRUE(best.ok);
    EXPECT_EQ(best.record.sessions, 2);
    EXPECT_EQ(best.record.konL, 3);
    EXPECT_EQ(best.record.score, 1100);
    EXPECT_FALSE(readGameAnswer("no*").ok);
    EXPECT_FALSE(readGameAnswer("$x$").ok);
}

// An answer without a record fails both game reads: a portal page that answers 200 must not
// pass for a record of zeros that a registration would then send back as the member's own.
TEST(GameAnswers, AnswerWithoutRecordFails)
{
    const char* const answers[] = {
        "",
        "no*",
        "<html><head><title>Sign in to the network</title></head><body>Accept</body></html>",
        "ok",
        "$",
    };
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        EXPECT_FALSE(readGameAnswer(answer).ok);
        EXPECT_FALSE(readGameBestAnswer(answer).ok);
    }
}

TEST(ZorsAndInfoAnswers, RefusalsAndRecords)
{
    EXPECT_EQ(readZorsAnswer("$125$").value(), 125);
    EXPECT_FALSE(readZorsAnswer("no*"));
    // Fields split at "~" land in order: about third, webSite sixth, skype seventh and youTube
    // fourteenth. A refusal gives an empty record.
    const Info14 info = readInfoAnswer("$Ivan~Petrov~I know~1~e@x~site~sky~ok~vk~tg~fb~tw~in~yt$");
    EXPECT_EQ(info.about, "I know");
    EXPECT_EQ(info.webSite, "site");
    EXPECT_EQ(info.skype, "sky");
    EXPECT_EQ(info.youTube, "yt");
    EXPECT_TRUE(readInfoAnswer("no*").name1.empty());
}

TEST(TransferAnswer, EachWordHasItsOutcome)
{
    EXPECT_EQ(readTransferAnswer("ok*"), TransferOutcome::Done);
    // "no funds*" and "no member*" must be told apart from a bare "no*", which is a plain refusal.
    EXPECT_EQ(readTransferAnswer("no funds*"), TransferOutcome::NoFunds);
    EXPECT_EQ(readTransferAnswer("no member*"), TransferOutcome::NoMember);
    EXPECT_EQ(readTransferAnswer("no*"), TransferOutcome::Refused);
    // "ok is*" reads as 1 and "no*" as 2.
    EXPECT_EQ(readCreateAccountAnswer("ok is*"), 1);
    EXPECT_EQ(readCreateAccountAnswer("no*"), 2);
}

// The transfer's id travels after the design's fields, which keep their order and bytes.
TEST(TransferFields, TheIdComesLast)
{
    // Without an id the body has no transferid field at all.
    EXPECT_EQ(encodePreparedBody(transferZorsFields("Anna", "pw1", "Vasya", 100)),
              "nick=Anna&pw=pw1&labelzortransfer=0&tonick=Vasya&R04=100");
    EXPECT_EQ(encodePreparedBody(transferZorsFields("Anna", "pw1", "Vasya", 100, "0f3c9a7e-51d2")),
              "nick=Anna&pw=pw1&labelzortransfer=0&tonick=Vasya&R04=100&transferid=0f3c9a7e-51d2");
}
