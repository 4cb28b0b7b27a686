// The club address: accounts, passwords, rating records, the top ten, profiles and Zors.
#include "ServiceFixture.h"

#include "wire/AnswerShapes.h"
#include "wire/RealText.h"

#include <sqlite3.h>

using namespace MoxOnline;

namespace {

// Reads an answer that should hold one record and splits it on separator; when no single record is
// found the result is empty, so a size check on the tokens also catches a refusal or a malformed
// answer.
std::vector<std::string> singleRecordTokens(const std::string& answer, char separator = ' ')
{
    const auto record = readSingleRecord(answer);
    return record ? splitTokens(*record, separator) : std::vector<std::string>{};
}

// The account's Zors balance: nullopt when the answer is a refusal, otherwise what readSingleValue
// reads from the answer.
std::optional<std::int32_t> balance(const ServiceClient& client, const Account& a)
{
    const std::string answer = client.postList("/club", GameRequests::readZors(a));
    if (IsRefusal(answer))
        return std::nullopt;
    return readSingleValue(answer);
}

// Plays one rated game on the 4x4 board through the service as the game does: registration
// with the stored best scores, then the result, which raises the 4x4 best when it beats it.
void playRatedGame(const ServiceClient& client, const Account& a, int kon, const std::string& startRating,
                   const std::string& endRating, int score)
{
    // The stored game record has ten tokens; tokens 2 to 6 are the five best scores, the first
    // being the 4x4 best that the rating test reads from token 2.
    const auto stored = singleRecordTokens(client.postList("/club", GameRequests::readGame(a)));
    ASSERT_EQ(stored.size(), 10u);
    std::vector<int> bests;
    for (int i = 2; i <= 6; ++i)
        bests.push_back(std::stoi(stored[std::size_t(i)]));
    // Registration saves the unchanged bests with startRating; only the second save carries score,
    // and std::max keeps a higher stored 4x4 best, e.g. a stored 1150 and a score of 1000 save
    // 1150 again.
    ASSERT_TRUE(hasWord(client.postPrepared("/club", GameRequests::saveGame(a, kon, bests, startRating)), "ok"));
    bests[0] = std::max(bests[0], score);
    ASSERT_TRUE(hasWord(client.postPrepared("/club", GameRequests::saveGame(a, kon, bests, endRating)), "ok"));
}

} // namespace

TEST_F(ServiceTest, RussianNickCreatedInWindows1251LogsInAsUtf8)
{
    const ServiceClient client = serviceClient();
    Account vasya;
    // ansi gives the Windows-1251 bytes, so the prepared body below percent-encodes the nick and
    // the city one escape per letter.
    vasya.nick = ansi("Вася");
    vasya.city = ansi("Тверь");
    EXPECT_EQ(encodePreparedBody(GameRequests::createAccount(vasya)),
              "nick=%C2%E0%F1%FF&pw=secret1&city=%D2%E2%E5%F0%FC&country1=Russia&country2=1-001&sex=M"
              "&email=vasya%40mail.ru&dater=15.12.2026&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0");
    EXPECT_EQ(client.postPrepared("/club", GameRequests::createAccount(vasya)), "ok*");

    // The login list sends the same nick as UTF-8, two escapes per letter, with fields joined by
    // "&&"; the service must take both spellings as one member.
    EXPECT_EQ(encodeFieldList(GameRequests::login(vasya)), "nick=%D0%92%D0%B0%D1%81%D1%8F&&pw=secret1&&label0=0");
    const std::string answer = client.postList("/club", GameRequests::login(vasya));
    EXPECT_FALSE(IsRefusal(answer)) << answer;
    const auto t = singleRecordTokens(answer);
    // A login answer is one record of 13 space-separated tokens: tokens 1 to 7 give back what was
    // set at creation, and token 10 is the balance.
    ASSERT_EQ(t.size(), 13u) << answer;
    EXPECT_EQ(t[1], ansi("Тверь"));
    EXPECT_EQ(t[2], "Russia");
    EXPECT_EQ(t[3], "1-001");
    EXPECT_EQ(t[4], "M");
    EXPECT_EQ(t[5], "vasya@mail.ru");
    EXPECT_EQ(t[6], "15.12.2026");
    EXPECT_EQ(t[7], "xxx");
    EXPECT_EQ(t[10], "0"); // the balance

    // The same member, whichever way the nick is sent.
    EXPECT_EQ(client.postPrepared("/club", GameRequests::createAccount(vasya)), "is*");
    // label1 asks for the number of members; it is 1 after the second create answered "is*", so
    // the two spellings of the nick did not make two members.
    EXPECT_EQ(readNumberAnswer(client.postPrepared("/club", {{"label1", "0"}})), 1);
}

TEST_F(ServiceTest, WrongPasswordOrUnknownNickIsRefused)
{
    const ServiceClient client = serviceClient();
    // Fields not named keep Account's defaults.
    const Account anna{.nick = "Anna", .pw = "right1"};
    createMember(client, anna);
    Account wrong = anna;
    wrong.pw = "wrong1";
    Account stranger = anna;
    stranger.nick = "Nobody";
    // Every club request, reading or writing, with a wrong password or an unknown nick answers
    // exactly "no*".
    for (const Account& a : {wrong, stranger}) {
        EXPECT_EQ(client.postList("/club", GameRequests::login(a)), "no*");
        EXPECT_EQ(client.postList("/club", GameRequests::readGame(a)), "no*");
        EXPECT_EQ(client.postList("/club", GameRequests::readGameBest(a)), "no*");
        EXPECT_EQ(client.postList("/club", GameRequests::readZors(a)), "no*");
        EXPECT_EQ(client.postPrepared("/club", GameRequests::saveGame(a, 1, {0, 0, 0, 0, 0}, "1")), "no*");
        EXPECT_EQ(client.postPrepared("/club", GameRequests::saveInfo(a, std::vector<std::string>(14, "x"))), "no*");
        EXPECT_EQ(client.postPrepared("/club", GameRequests::saveZors(a, 25)), "no*");
    }
    // Five failures throttle the nick: for now even its right password is refused.
    EXPECT_EQ(client.postList("/club", GameRequests::login(anna)), "no*");
}

TEST_F(ServiceTest, RecordsHoldingTheLettersNoAreReadNotRefused)
{
    const ServiceClient client = serviceClient();
    // The city, the country and the e-mail all hold the letters "no", as does the profile text
    // below; each answer is read in full, so a refusal check that found "no" anywhere in a record
    // would fail here.
    const Account ivanov{.nick = "Ivanov", .city = "Voronezh", .country1 = "Lebanon", .email = "ivanov@mail.ru"};
    createMember(client, ivanov);
    const std::string login = client.postList("/club", GameRequests::login(ivanov));
    EXPECT_FALSE(IsRefusal(login)) << login;
    const auto t = singleRecordTokens(login);
    ASSERT_EQ(t.size(), 13u) << login;
    EXPECT_EQ(t[1], "Voronezh");
    EXPECT_EQ(t[5], "ivanov@mail.ru");

    std::vector<std::string> texts(14);
    texts[2] = "I know every puzzle";
    ASSERT_EQ(client.postPrepared("/club", GameRequests::saveInfo(ivanov, texts)), "ok*");
    const std::string info = client.postList("/club", GameRequests::readInfo("Ivanov"));
    EXPECT_FALSE(IsRefusal(info)) << info;
    // Profile records split on '~' put the saved fields from token 1 on, so texts[2] is token 3.
    EXPECT_EQ(singleRecordTokens(info, '~').at(3), "I know every puzzle");

    Account wrong = ivanov;
    wrong.pw = "wrong1";
    // After the good reads, a wrong password and an unknown profile are still refusals.
    EXPECT_TRUE(IsRefusal(client.postList("/club", GameRequests::login(wrong))));
    EXPECT_TRUE(IsRefusal(client.postList("/club", GameRequests::readInfo("Nobody"))));
}

TEST_F(ServiceTest, InvalidAccountsAreNotCreated)
{
    const ServiceClient client = serviceClient();
    // Each account differs from the default, which the service accepts, in one field only, so each
    // case shows that one value alone refuses it.
    std::vector<Account> refused(6);
    refused[0].nick = "A";
    refused[1].pw = "abc";
    refused[2].email = "@mail.ru";
    refused[3].city = "New York";
    refused[4].country2 = "1001";
    refused[5].country1 = "Costa Rica";
    for (const auto& a : refused) {
        const std::string answer = client.postPrepared("/club", GameRequests::createAccount(a));
        // Neither "ok" nor "is" may appear: the account is neither created nor reported as an
        // existing member.
        EXPECT_FALSE(hasWord(answer, "ok") || hasWord(answer, "is")) << answer;
    }
    // A member count of 0 confirms that none of the six was stored.
    EXPECT_EQ(readNumberAnswer(client.postPrepared("/club", {{"label1", "0"}})), 0);
}

TEST_F(ServiceTest, NewAccountStartsWithNoZorsWhateverItSends)
{
    const ServiceClient client = serviceClient();
    const Account a;
    // The second argument asks for a balance of 1000000; the balance read back is still 0.
    ASSERT_EQ(client.postPrepared("/club", GameRequests::createAccount(a, "1000000")), "ok*");
    EXPECT_EQ(balance(client, a), 0);
}

TEST_F(ServiceTest, RatingRecordFollowsRatedGames)
{
    const ServiceClient client = serviceClient();
    const Account a;
    createMember(client, a);
    // A fresh record is kon 0, every best 0, and "#" as the last of its ten tokens.
    EXPECT_EQ(encodeFieldList(GameRequests::readGame(a)), "nick=Vasya&&pw=secret1&&anymxbest4=0");
    auto t = singleRecordTokens(client.postList("/club", GameRequests::readGame(a)));
    EXPECT_EQ(t, (std::vector<std::string>{"", "0", "0", "0", "0", "0", "0", "0", "0", "#"}));

    // Every game field carries the anymx prefix; the "#" of R2 goes as %23.
    EXPECT_EQ(encodePreparedBody(GameRequests::saveGame(a, 1, {0, 0, 0, 0, 0}, "1")),
              "nick=Vasya&pw=secret1&anymxkon=1&anymxbest4=0&anymxbest5=0&anymxbest6=0&anymxbest7=0"
              "&anymxbest8=0&anymxrating=1&anymxR1=0&anymxR2=%23");
    // The first game registers with rating "1" and ends at 1151, so kon becomes 1, the 4x4 best
    // 1150 and token 7 the rating.
    playRatedGame(client, a, 1, "1", "1151", 1150);
    t = singleRecordTokens(client.postList("/club", GameRequests::readGame(a)));
    ASSERT_EQ(t.size(), 10u);
    EXPECT_EQ(t[1], "1");
    EXPECT_EQ(t[2], "1150");
    // TextToReal compares the rating as a number, so the check holds whatever decimal form the
    // service writes it in.
    EXPECT_EQ(TextToReal(t[7]), 1151.0);

    // A score of 1150 equals the stored best, so std::max leaves it, while kon goes from 1 to 2.
    playRatedGame(client, a, 2, "577", "1152", 1150); // the 4x4 best stays
    t = singleRecordTokens(client.postList("/club", GameRequests::readGameBest(a)));
    // readGameBest answers nine tokens, laid out as the trailing comments name them.
    ASSERT_EQ(t.size(), 9u);
    EXPECT_EQ(t[1], "2");      // Kon
    EXPECT_EQ(t[2], "1150");   // best of 4x4
    EXPECT_EQ(TextToReal(t[3]), 1152.0);
    EXPECT_EQ(t[4], "2");      // rated games won
    EXPECT_EQ(t[5], "2");      // Kon of the last one won
    EXPECT_EQ(t[6], "1150");   // best of all boards

    // Kon may only stay or grow by one.
    EXPECT_EQ(client.postPrepared("/club", GameRequests::saveGame(a, 4, {0, 0, 0, 0, 0}, "5")), "no*");
    // After kon 2, kon 4 skips ahead and kon 1 goes back, both refused; the third save keeps kon 2
    // but its rating "1.5.2" is no number, so it is refused as well.
    EXPECT_EQ(client.postPrepared("/club", GameRequests::saveGame(a, 1, {0, 0, 0, 0, 0}, "5")), "no*");
    EXPECT_EQ(client.postPrepared("/club", GameRequests::saveGame(a, 2, {0, 0, 0, 0, 0}, "1.5.2")), "no*");
}

TEST_F(ServiceTest, TopTenAndPlacesRankByRating)
{
    const ServiceClient client = serviceClient();
    // Only High gets another country and sex; Idle never plays, so it is a member but is not
    // ranked.
    Account low{.nick = "Low"}, high{.nick = "High"}, idle{.nick = "Idle"};
    high.country1 = "Latvia";
    high.country2 = "1-026";
    high.sex = "W";
    for (const auto& a : {low, high, idle})
        createMember(client, a);
    playRatedGame(client, low, 1, "1", "501", 500);
    playRatedGame(client, high, 1, "1", "901", 900);

    EXPECT_EQ(encodeFieldList({{"anymxkon", "0"}}), "anymxkon=0");
    const auto rows = readRecordList(client.postList("/club", {{"anymxkon", "0"}}), 10);
    ASSERT_EQ(rows.size(), 2u); // a member without a rated game is not ranked
    const auto first = splitTokens(rows[0], ' ');
    // A top-ten row has eight space-separated tokens: token 2 is the nick and token 7 the rating.
    ASSERT_EQ(first.size(), 8u);
    EXPECT_EQ(first[2], "High");
    // High set no city, so this is the default city of Account.
    EXPECT_EQ(first[3], "Moscow");
    EXPECT_EQ(first[5], "1-026"); // the fifth token wins over the fourth
    EXPECT_EQ(first[6], "W");
    EXPECT_EQ(TextToReal(first[7]), 901.0);
    EXPECT_EQ(splitTokens(rows[1], ' ')[2], "Low");

    // place asks for the place a rating would take; readNumberAnswer gives nullopt when the answer
    // is no number, as for "abc".
    const auto place = [&](const std::string& rating) {
        return readNumberAnswer(client.postPrepared("/club", {{"anymxrating", rating}}));
    };
    // With 901 and 501 held, the place is one more than the ratings strictly above: 901 has none
    // (1), anything from 501 up to just under 901 has one (2), and 0 has both (3).
    EXPECT_EQ(place("901"), 1);
    EXPECT_EQ(place("900.999999999999"), 2);
    EXPECT_EQ(place("501"), 2);
    EXPECT_EQ(place("600"), 2);
    EXPECT_EQ(place("0"), 3);
    EXPECT_EQ(place("abc"), std::nullopt);
    // The member count is 3: Idle counts as a member although it has no rating.
    EXPECT_EQ(readNumberAnswer(client.postPrepared("/club", {{"label1", "0"}})), 3);

    // Low's second game takes its rating down to 252 at the start and up to 752 at the end:
    // the places follow it from one step of rating to another.
    playRatedGame(client, low, 2, "252", "752", 1000);
    // With Low at 752, 752 has only 901 above it (place 2), while 751.5 and 600 have both 901 and
    // 752 above them (place 3).
    EXPECT_EQ(place("752"), 2);
    EXPECT_EQ(place("751.5"), 3);
    EXPECT_EQ(place("600"), 3);
    // A store from before the kept steps gets them counted when the service starts.
    service.stop();
    // The table is dropped while the service is stopped, leaving a store without the kept steps;
    // the next start must count them again for the places to match.
    const std::string drop = "DROP TABLE rating_steps";
    // The drop goes to PostgreSQL when the fixture has it, otherwise straight to the SQLite file
    // in the fixture's folder.
    if (postgres)
        postgres->query("moxaline", drop);
    else {
        sqlite3* store = nullptr;
        ASSERT_EQ(sqlite3_open((folder.path() / "moxaline-service.sqlite").c_str(), &store), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(store, drop.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(store);
        sqlite3_close(store);
    }
    service.start();
    // A new client is taken after the restart; the places must equal those before the drop.
    const ServiceClient restarted = serviceClient();
    for (const auto& [rating, expected] : {std::pair{"901", 1}, {"752", 2}, {"751.5", 3}, {"0", 3}})
        EXPECT_EQ(readNumberAnswer(restarted.postPrepared("/club", {{"anymxrating", rating}})), expected) << rating;
}

TEST_F(ServiceTest, ProfileIsSavedWithThePasswordAndReadByAnyone)
{
    const ServiceClient client = serviceClient();
    const Account a;
    createMember(client, a);
    // A profile never saved reads as a record with every field empty, not as a refusal.
    EXPECT_EQ(client.postList("/club", GameRequests::readInfo("Vasya")), "$~~~~~~~~~~~~~$");

    std::vector<std::string> texts = {ansi("Василий"), "Pupkin", "I like puzzles, 100%", "+7 900", "v@p.ru",
                                      "vasya.example", "vasya.skype", "ok.ru/v", "vk.com/v", "@vasya", "fb/v",
                                      "tw/v", "ig/v", "yt/v"};
    // Only the first 86 bytes are compared: the credentials, the labelinfosave marker and the
    // first fields, the name in Windows-1251.
    EXPECT_EQ(encodePreparedBody(GameRequests::saveInfo(a, texts)).substr(0, 86),
              "nick=Vasya&pw=secret1&labelinfosave=0&namei=%C2%E0%F1%E8%EB%E8%E9&name2=Pupkin&about=I");
    EXPECT_EQ(client.postPrepared("/club", GameRequests::saveInfo(a, texts)), "ok*");
    const auto t = singleRecordTokens(client.postList("/club", GameRequests::readInfo("Vasya")), '~');
    // Fifteen tokens: one before the fourteen fields, which follow in the order they were saved.
    ASSERT_EQ(t.size(), 15u);
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(t[i + 1], texts[i]) << i; // web site before skype, as saved

    // "$" and "~" mark the record and its fields, so a text holding either is refused, as is 51
    // characters in a field whose limit is 50.
    texts[2] = "a$b";
    EXPECT_EQ(client.postPrepared("/club", GameRequests::saveInfo(a, texts)), "no*");
    texts[2] = "a~b";
    EXPECT_EQ(client.postPrepared("/club", GameRequests::saveInfo(a, texts)), "no*");
    texts[2] = std::string(51, 'x');
    EXPECT_EQ(client.postPrepared("/club", GameRequests::saveInfo(a, texts)), "no*");
    EXPECT_EQ(client.postList("/club", GameRequests::readInfo("Nobody")), "no*");
}

TEST_F(ServiceTest, ProfileFieldsTakeTheEditorsLengthsAndNoMore)
{
    const ServiceClient client = serviceClient();
    const Account a;
    createMember(client, a);
    // Each entry is the longest text the service takes in that field; all fields at their limits
    // are accepted together.
    const std::size_t longest[] = {20, 20, 50, 20, 50, 50, 50, 50, 50, 50, 60, 50, 50, 50};
    std::vector<std::string> texts;
    for (const std::size_t n : longest)
        texts.push_back(std::string(n, '\xFF')); // "я": three bytes on the wire each
    EXPECT_EQ(client.postPrepared("/club", GameRequests::saveInfo(a, texts)), "ok*");
    const auto t = singleRecordTokens(client.postList("/club", GameRequests::readInfo("Vasya")), '~');
    ASSERT_EQ(t.size(), 15u);
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(t[i + 1], texts[i]) << i;

    // One character over the limit in any single field refuses the whole profile.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::vector<std::string> tooLong = texts;
        tooLong[i] += 'x';
        EXPECT_EQ(client.postPrepared("/club", GameRequests::saveInfo(a, tooLong)), "no*") << i;
    }
}

TEST_F(ServiceTest, RewardIsPaidOncePerRatedGameForItsTournamentPlace)
{
    const ServiceClient client = serviceClient();
    const Account a;
    createMember(client, a);
    // reward sends a saveZors request; tournamentResult posts a /wt result with the given score
    // and reads back the place number it answers.
    const auto reward = [&](int amount) { return client.postPrepared("/club", GameRequests::saveZors(a, amount)); };
    const auto tournamentResult = [&](int score) {
        return readNumberAnswer(
            client.postPrepared("/wt", GameRequests::writeResult(72, "Incognito", "Moscow", "1-001", score, "M", 4), "*"));
    };
    EXPECT_EQ(encodePreparedBody(GameRequests::saveZors(a, 25)), "nick=Vasya&pw=secret1&labelzorsave=0&R04=25");
    EXPECT_EQ(reward(25), "no*"); // no rated game yet

    ASSERT_EQ(client.postPrepared("/club", GameRequests::saveGame(a, 1, {0, 0, 0, 0, 0}, "1")), "ok*");
    EXPECT_EQ(reward(25), "no*"); // result not saved
    ASSERT_EQ(client.postPrepared("/club", GameRequests::saveGame(a, 1, {1100, 0, 0, 0, 0}, "1101")), "ok*");
    EXPECT_EQ(reward(25), "no*"); // no tournament place yet
    // A score of 1000 takes place 1 but does not match the saved result of 1100.
    EXPECT_EQ(tournamentResult(1000), 1);
    EXPECT_EQ(reward(25), "no*"); // a place, but of another score
    EXPECT_EQ(tournamentResult(1100), 1);
    EXPECT_EQ(reward(50), "no*"); // not a reward
    EXPECT_EQ(reward(10), "no*"); // place 1 is rewarded with 25
    // Place 1 with the matching score 1100 pays 25, once only.
    EXPECT_EQ(reward(25), "ok*");
    EXPECT_EQ(reward(25), "no*"); // already paid
    EXPECT_EQ(balance(client, a), 25);

    // The second rated game saves 1100 again; that score now places 2, which pays 10, so the
    // balance goes from 25 to 35.
    playRatedGame(client, a, 2, "552", "1102", 1100);
    EXPECT_EQ(tournamentResult(1100), 2);
    EXPECT_EQ(reward(25), "no*");
    EXPECT_EQ(reward(10), "ok*");
    EXPECT_EQ(balance(client, a), 35);
}

TEST_F(ServiceTest, TransferMovesAllOrNothing)
{
    const ServiceClient client = serviceClient();
    const Account a{.nick = "Alice", .pw = "alice1"};
    const Account b{.nick = ansi("Борис"), .pw = "boris1"};
    createMember(client, a);
    createMember(client, b);
    // --refill with a member's nick returns 0 and puts 30 on its balance; with an unknown nick it
    // returns 1.
    ASSERT_EQ(runOnStore({"--refill", "Alice", "30"}), 0);
    EXPECT_EQ(runOnStore({"--refill", "Nobody", "30"}), 1);
    EXPECT_EQ(balance(client, a), 30);

    // The recipient's nick goes in Windows-1251, percent-encoded.
    EXPECT_EQ(encodePreparedBody(GameRequests::transferZors(a, b.nick, 5)),
              "nick=Alice&pw=alice1&labelzortransfer=0&tonick=%C1%EE%F0%E8%F1&R04=5");
    // Each refusal has its own answer: "no funds*" for 31 out of 30, "no member*" for an unknown
    // recipient, plain "no*" for a wrong password, a transfer to oneself, zero or a negative
    // amount.
    const struct {
        Fields request;
        std::string answer;
    } refused[] = {
        {GameRequests::transferZors(a, b.nick, 31), "no funds*"},
        {GameRequests::transferZors(a, "Nobody", 5), "no member*"},
        {GameRequests::transferZors(Account{.nick = "Alice", .pw = "wrong1"}, b.nick, 5), "no*"},
        {GameRequests::transferZors(a, "Alice", 5), "no*"},
        {GameRequests::transferZors(a, b.nick, 0), "no*"},
        {GameRequests::transferZors(a, b.nick, -5), "no*"},
    };
    for (const auto& c : refused) {
        const std::string answer = client.postPrepared("/club", c.request);
        EXPECT_EQ(answer, c.answer) << encodePreparedBody(c.request);
        EXPECT_FALSE(hasWord(answer, "ok"));
    }
    // After every refusal both balances are as they were.
    EXPECT_EQ(balance(client, a), 30);
    EXPECT_EQ(balance(client, b), 0);

    // The whole 30 may move: a transfer may empty the balance.
    EXPECT_EQ(client.postPrepared("/club", GameRequests::transferZors(a, b.nick, 30)), "ok*");
    EXPECT_EQ(balance(client, a), 0);
    EXPECT_EQ(balance(client, b), 30);
}

// A transfer under the game's id is made once: the same call again (its answer was lost)
// moves nothing and answers as the first did; the id with another recipient or amount, or
// an id the game does not make, is refused.
TEST_F(ServiceTest, ATransferUnderAnIdIsMadeOnce)
{
    const ServiceClient client = serviceClient();
    const Account a{.nick = "Alice", .pw = "alice1"};
    const Account b{.nick = "Boris", .pw = "boris1"};
    const Account c{.nick = "Clara", .pw = "clara1"};
    for (const Account& member : {a, b, c})
        createMember(client, member);
    ASSERT_EQ(runOnStore({"--refill", "Alice", "500"}), 0);
    // transfer is an ordinary transfer from Alice with transferid appended.
    const auto transfer = [&](const std::string& to, int amount, const std::string& id) {
        Fields request = GameRequests::transferZors(a, to, amount);
        request.push_back({"transferid", id});
        return client.postPrepared("/club", request);
    };
    // The id is sent as given, without escapes.
    EXPECT_EQ(encodePreparedBody({{"R04", "100"}, {"transferid", "0f3c9a7e-51d2"}}), "R04=100&transferid=0f3c9a7e-51d2");
    const struct {
        std::string to;
        int amount;
        std::string id;
        std::string answer;
        // The balances Alice and Boris must hold after the step.
        int aliceAfter, borisAfter;
    } steps[] = {
        {"Boris", 100, "0f3c9a7e-51d2", "ok*", 400, 100},
        {"Boris", 100, "0f3c9a7e-51d2", "ok*", 400, 100}, // the repeat moves nothing
        {"Boris", 100, "0f3c9a7e-51d2", "ok*", 400, 100},
        {"Boris", 50, "0f3c9a7e-51d2", "no*", 400, 100},  // the id of another transfer
        {"Clara", 100, "0f3c9a7e-51d2", "no*", 400, 100},
        {"Boris", 100, "short", "no*", 400, 100},
        {"Boris", 100, "0f3c9a7e 51d2", "no*", 400, 100},
        {"Boris", 100, std::string(65, 'a'), "no*", 400, 100},
        {"Boris", 100, "9b81d0c4-77aa", "ok*", 300, 200},  // a new transfer
        {"Boris", 1000, "c4d5e6f7-0001", "no funds*", 300, 200},
        {"Boris", 300, "c4d5e6f7-0001", "ok*", 0, 500},   // refused ones keep nothing
    };
    // Steps run in order and each rests on those before: the repeats answer "ok*" only because the
    // first moved 100, and the last step reuses the id refused for want of funds.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.to + " " + std::to_string(step.amount) + " " + step.id);
        EXPECT_EQ(transfer(step.to, step.amount, step.id), step.answer);
        EXPECT_EQ(balance(client, a), step.aliceAfter);
        EXPECT_EQ(balance(client, b), step.borisAfter);
    }
    // Clara's only step was refused, so her balance stays 0.
    EXPECT_EQ(balance(client, c), 0);
}
