// The account calls and the rated-game steps against the running reference service.
#include "ClubServiceFixture.h"
#include "LosingProxy.h"

#include "club/RatedGames.h"
#include "club/StartUpLogin.h"
#include "club/UserFile.h"
#include "wire/HiddenStrings.h"
#include "wire/AnswerShapes.h"
#include "platform/JpegPicture.h"
#include "online/TournamentCalls.h"
#include "tests/support/BoardSolver.h"

#include <QTemporaryDir>

using namespace MoxOnline;

TEST_F(ClubServiceTest, CreateLoginAndTheTakenNick)
{
    ClubSession session;
    joinAs(session, "Vasya");
    EXPECT_EQ(session.member.city, "Omsk");
    EXPECT_EQ(session.member.eMail, "nobody@example.ru");
    EXPECT_EQ(session.member.sex, "M");
    // Creating the joined member again gives 1, the value the rules tests read from "ok is*", and
    // the member count stays 1.
    EXPECT_EQ(accounts->CreateAccount(session.member), 1);
    EXPECT_FALSE(accounts->LoginAccount("Vasya", "wrong-pw").ok);
    EXPECT_EQ(accounts->ReadMembersCount(), 1);
}

TEST_F(ClubServiceTest, StartUpLoginReadsTheUserFileAndItsStoredPassword)
{
    ClubSession joined;
    joinAs(joined, "Anna", "a-b-c1");
    QTemporaryDir root;
    const QString file = root.path() + "/ZorUser.zor";
    // Runs StartUpLogin and waits on work until done is called; the user file sits in a temporary
    // folder removed after the test.
    const auto startUp = [&](ClubSession& session) {
        return awaited<bool>(work, [&](QObject* receiver, std::function<void(bool)> done) {
            StartUpLogin(session, clubLine(), file, receiver, done);
        });
    };
    ClubSession session;
    EXPECT_EQ(startUp(session), false); // no user file: told at once, no call
    EXPECT_EQ(session.AccState, NotLoggedIn);
    EXPECT_FALSE(session.userFileSaved);

    // The file keeps the password hidden with PasswordKey; the test saves "a b#c1" and expects the
    // session to hold "a-b-c1", the password Anna joined with.
    ASSERT_TRUE(SaveUserFile(file, {"Anna", Hidden::HideString("a b#c1", Hidden::PasswordKey)}));
    EXPECT_EQ(startUp(session), true);
    EXPECT_EQ(session.AccState, LoggedIn);
    EXPECT_TRUE(session.userFileSaved);
    EXPECT_EQ(session.member.pw, "a-b-c1");
    EXPECT_EQ(session.member.city, "Omsk");

    // The player logged in by hand before the answer came: it changes nothing.
    ClubSession meanwhile;
    std::optional<bool> outcome;
    QObject receiver;
    // Started with its own receiver; a login by hand (beginLogin, LoggedIn, city Tver) then
    // happens before the answer arrives.
    StartUpLogin(meanwhile, clubLine(), file, &receiver, [&](bool loggedIn) { outcome = loggedIn; });
    EXPECT_EQ(meanwhile.member.nick, "Anna"); // the saved login, before any answer
    meanwhile.beginLogin();
    meanwhile.AccState = LoggedIn;
    meanwhile.member.city = "Tver";
    // Once the work is idle the late answer has come: done reports false and the city from the
    // hand login stays.
    ASSERT_TRUE(work.waitForIdle(30000));
    EXPECT_EQ(outcome, false);
    EXPECT_EQ(meanwhile.member.city, "Tver");
}

namespace {

// The asynchronous rated-game steps, each awaited.
struct RatedSteps {
    // Each step starts its call and awaited waits on work; an answer that never comes turns into
    // false, NotAnswered or -1 through value_or.
    BackgroundWork& work;
    ClubLine line;
    bool registerGame(ClubSession& session, const std::string& ticket = {})
    {
        return awaited<bool>(work, [&](QObject* receiver, std::function<void(bool)> done) {
                   registerRatedGame(session, line, receiver, done, ticket);
               }).value_or(false);
    }
    WonGameSave saveWon(ClubSession& session, int boardSize, int score, const std::string& ticket = {},
                 const std::string& moves = {})
    {
        return awaited<WonGameSave>(work, [&](QObject* receiver, std::function<void(WonGameSave)> done) {
                   saveWonRatedGame(session, line, receiver, boardSize, score, done, ticket, moves);
               }).value_or(WonGameSave::NotAnswered);
    }
    int reward(ClubSession& session, int place)
    {
        return awaited<int>(work, [&](QObject* receiver, std::function<void(int)> done) {
                   payRatedGameReward(session, line, receiver, place, done);
               }).value_or(-1);
    }
};

} // namespace

TEST_F(ClubServiceTest, RatedGameRegistersWinsAndEarnsItsReward)
{
    RatedSteps steps{work, clubLine()};
    ClubSession session;
    joinAs(session, "Vasya");
    ASSERT_TRUE(steps.registerGame(session));
    // Registration makes Kon 1 and the rating 0/1 + 1 = 1.
    EXPECT_TRUE(session.RatingGameOn);
    EXPECT_EQ(session.CurGame.kon, 1);
    EXPECT_DOUBLE_EQ(session.CurGame.rating, 1.0);

    // Winning with 1150 gives 1150/1 + 1 = 1151, which tops the table at place 1.
    ASSERT_EQ(steps.saveWon(session, 4, 1150), WonGameSave::Saved);
    EXPECT_DOUBLE_EQ(session.CurGame.rating, 1151.0);
    EXPECT_EQ(session.CurGame.best, 1150);
    const auto top = accounts->ReadTop10();
    ASSERT_TRUE(top.ok);
    EXPECT_EQ(top.record[0].nick, "Vasya");
    EXPECT_DOUBLE_EQ(top.record[0].rating, 1151.0);
    EXPECT_EQ(accounts->ReadRatingPlace(1151.0), 1);

    // No tournament result backs a reward yet: the service refuses it.
    EXPECT_EQ(steps.reward(session, 1), 0);
    // Sent straight to /wt, outside the session, so that the reward has a tournament result to
    // rest on; the answer is that result's place, 1.
    const std::string place = serviceClient().postPrepared(
        "/wt", GameRequests::writeResult(72, "Vasya", "Omsk", "1-001", 1150, "M", 4), "*");
    ASSERT_EQ(readNumberAnswer(place).value_or(0), 1) << place;
    // Place 1 pays 25 Zors into the session's balance.
    EXPECT_EQ(steps.reward(session, 1), 25);
    EXPECT_EQ(session.member.zorsBalance, 25);
    EXPECT_EQ(steps.reward(session, 1), 0); // once per game
    EXPECT_EQ(steps.reward(session, 11), 0);

    // The second game: Kon 2, then a smaller score keeps the best but moves the rating.
    ASSERT_TRUE(steps.registerGame(session));
    ASSERT_EQ(steps.saveWon(session, 4, 900), WonGameSave::Saved);
    EXPECT_EQ(session.CurGame.best, 1150);
    // Kon 2 with 900 gives (1150 + 900)/2 + 2 = 1027, while best stays 1150.
    EXPECT_DOUBLE_EQ(session.CurGame.rating, (1150.0 + 900.0) / 2 + 2);
}

TEST_F(ClubServiceTest, ARatedGameOnATicketIsReplayedAndPaidByItsOwnTournamentResult)
{
    RatedSteps steps{work, clubLine()};
    ClubSession session;
    joinAs(session, "Vasya");
    // The service deals a ticket for board 4, and the solver plays the ticket's seed to get moves
    // that solve it.
    const auto ticket = readTicketAnswer(serviceClient().postList("/wt", {{"deal", "4"}}), 4);
    ASSERT_TRUE(ticket);
    const std::string moves = BoardSolver::solve(4, ticket->seed).value();
    const int score = ScoreFor(4, int(moves.size()), 5);

    ASSERT_TRUE(steps.registerGame(session, ticket->id));
    // A result whose moves leave the board unsolved is refused; the played game is taken.
    EXPECT_EQ(steps.saveWon(session, 4, score + 1, ticket->id, moves.substr(0, moves.size() - 1)), WonGameSave::Refused);
    ASSERT_EQ(steps.saveWon(session, 4, score, ticket->id, moves), WonGameSave::Saved);
    // First rated game, so the rating is score/1 + 1.
    EXPECT_DOUBLE_EQ(session.CurGame.rating, score + 1.0);

    // The tournament result carries the same ticket id and moves; with it, place 1 pays 25, but
    // only once.
    Fields result = writeResultFields({"Vasya", "Omsk", "1-001", score, "M", 4, ticket->id, moves});
    EXPECT_EQ(readNumberAnswer(serviceClient().postPrepared("/wt", result)), 1);
    EXPECT_EQ(steps.reward(session, 1), 25);
    EXPECT_EQ(steps.reward(session, 1), 0);
}

// The rated-game saves whose answers are lost on the way: the game reads the record again and
// goes by what the service holds, so a registration that went through counts and a stored
// result is never sent twice.
class LostAnswerTest : public ClubServiceTest {
protected:
    void SetUp() override
    {
        ClubServiceTest::SetUp();
        // The proxy forwards to the fixture's service; only the club address goes through it, in
        // lineViaProxy.
        proxy = std::make_unique<LosingProxy>(service.port());
    }
    ClubLine lineViaProxy()
    {
        ClubAddresses viaProxy = addresses();
        viaProxy.clubAddress = [base = proxy->baseUrl()] { return base + "/club"; };
        return ClubLine(MoxOnline::ServiceLine(work, clientTag()), viaProxy);
    }
    std::unique_ptr<LosingProxy> proxy;
};

TEST_F(LostAnswerTest, ARegistrationThatWentThroughCounts)
{
    RatedSteps steps{work, lineViaProxy()};
    ClubSession session;
    joinAs(session, "Vasya");
    // Drops the answer to the registration call; the game reads the record again, finds Kon 1 and
    // counts the game as registered.
    proxy->loseAnswers({"anymxkon"});
    EXPECT_TRUE(steps.registerGame(session));
    EXPECT_EQ(proxy->lost(), 1);
    EXPECT_TRUE(session.RatingGameOn);
    EXPECT_EQ(session.CurGame.kon, 1);
    EXPECT_EQ(accounts->ReadGame("Vasya", "secret1").record.kon, 1);

    // Its answer and the read after it both lost: not registered, as far as the game can know.
    proxy->loseAnswers({"anymxkon", "anymxbest4"});
    // With both answers lost the game cannot tell, so it reports not registered, even though the
    // service may have counted the call.
    EXPECT_FALSE(steps.registerGame(session));
    EXPECT_FALSE(session.RatingGameOn);
}

TEST_F(LostAnswerTest, AWonGamesResultIsAppliedOnce)
{
    RatedSteps steps{work, lineViaProxy()};
    ClubSession session;
    joinAs(session, "Vasya");
    ASSERT_TRUE(steps.registerGame(session));

    // The save's answer lost, the read after it answered: saved.
    proxy->loseAnswers({"anymxkon"});
    // The save's answer is lost but the read after it finds the result: rating 1151 and no save
    // left unanswered.
    EXPECT_EQ(steps.saveWon(session, 4, 1150), WonGameSave::Saved);
    EXPECT_DOUBLE_EQ(session.CurGame.rating, 1151.0);
    EXPECT_FALSE(session.unansweredSave);

    // The next game: the save's answer and the read after it lost, so the player is asked to
    // repeat; the repeat finds the result stored and sends nothing.
    ASSERT_TRUE(steps.registerGame(session));
    proxy->loseAnswers({"anymxkon", "anymxbest4"});
    // Save and read both lost: NotAnswered and unansweredSave are set, though the service already
    // holds (1150 + 900)/2 + 2 = 1027.
    EXPECT_EQ(steps.saveWon(session, 4, 900), WonGameSave::NotAnswered);
    EXPECT_TRUE(session.unansweredSave);
    const auto stored = accounts->ReadGame("Vasya", "secret1");
    ASSERT_TRUE(stored.ok);
    EXPECT_DOUBLE_EQ(stored.record.rating, (1150.0 + 900.0) / 2 + 2);
    // The repeat finds the stored result and sends no second save, so the rating stays 1027 and
    // Kon stays 2; three answers were lost in all, one plus two.
    EXPECT_EQ(steps.saveWon(session, 4, 900), WonGameSave::Saved);
    EXPECT_FALSE(session.unansweredSave);
    EXPECT_DOUBLE_EQ(session.CurGame.rating, (1150.0 + 900.0) / 2 + 2);
    EXPECT_EQ(proxy->lost(), 3);
    const auto after = accounts->ReadGame("Vasya", "secret1");
    EXPECT_DOUBLE_EQ(after.record.rating, stored.record.rating);
    EXPECT_EQ(after.record.kon, 2);
}

// A rated game's step whose answer comes after the member signed out and another logged in:
// the service did the step for the member who asked, and nothing of it reaches the one
// logged in now.
TEST_F(LostAnswerTest, AStepsAnswerUnderAnEarlierLoginIsDropped)
{
    struct Row {
        const char* step;
        const char* marker; // of the step's call, whose answer the proxy holds
    };
    // Each row names the step and the call whose answer the proxy holds; the reward's call is
    // marked "labelzorsave".
    const Row rows[] = {{"registration", "anymxkon"}, {"won game's save", "anymxkon"}, {"reward", "labelzorsave"}};
    RatedSteps direct{work, clubLine()};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        // The row's index makes every nick unique, because members made in one row stay in the
        // service for the next.
        const std::string n = std::to_string(&row - rows);
        const std::string asker = "Asker" + n, other = "Other" + n;
        ClubSession session, otherLogin;
        joinAs(otherLogin, other);
        joinAs(session, asker);
        // The save and reward rows first register directly; the reward row also wins 1150 and
        // posts a tournament result, so the held reward would otherwise pay.
        if (row.step != std::string("registration"))
            ASSERT_TRUE(direct.registerGame(session));
        if (row.step == std::string("reward")) {
            ASSERT_EQ(direct.saveWon(session, 4, 1150), WonGameSave::Saved);
            const std::string place = serviceClient().postPrepared(
                "/wt", GameRequests::writeResult(72, asker, "Omsk", "1-001", 1150, "M", 4), "*");
            ASSERT_EQ(readNumberAnswer(place).value_or(0), 1) << place;
        }
        const ZorGame askersGame = session.CurGame;

        // Holds the marked answer while the session switches to the other member below.
        proxy->holdAnswers(row.marker, 1000);
        QObject receiver;
        std::vector<std::string> told;
        const ClubLine line = lineViaProxy();
        if (row.step == std::string("registration"))
            registerRatedGame(session, line, &receiver, [&](bool done) { told.push_back(done ? "registered" : "not"); });
        else if (row.step == std::string("won game's save"))
            saveWonRatedGame(session, line, &receiver, 4, 900, [&](WonGameSave save) {
                told.push_back(save == WonGameSave::Dropped ? "dropped" : "applied");
            });
        else
            payRatedGameReward(session, line, &receiver, 1, [&](int reward) { told.push_back(std::to_string(reward)); });
        // Signed out and logged in as another member while the answer is held.
        session.beginLogin();
        session.member = otherLogin.member;
        session.CurGame = ZorGame{};
        session.gameLoaded = false;
        session.AccState = LoggedIn;
        ASSERT_TRUE(work.waitForIdle(30000));
        // An empty marker and 0 end the holding.
        proxy->holdAnswers({}, 0);

        // Registration reports not registered, the reward 0 and the save Dropped; the member now
        // logged in keeps Kon 0, balance 0 and no rated game.
        const char* expected = row.step == std::string("registration") ? "not"
                               : row.step == std::string("reward")     ? "0"
                                                                       : "dropped";
        EXPECT_EQ(told, std::vector<std::string>{expected});
        EXPECT_EQ(session.member.nick, other);
        EXPECT_EQ(session.member.zorsBalance, 0);
        EXPECT_EQ(session.CurGame.kon, 0);
        EXPECT_FALSE(session.gameLoaded);
        EXPECT_FALSE(session.RatingGameOn);
        // What the service did for the member who asked stays done.
        const auto askers = accounts->ReadGame(asker, "secret1");
        // The asker's record keeps what the service did: Kon 1 after the registration, the
        // registered Kon otherwise, and 25 Zors only for the reward row.
        EXPECT_EQ(askers.record.kon, row.step == std::string("registration") ? 1 : askersGame.kon);
        EXPECT_EQ(accounts->ReadZors(asker, "secret1").value_or(-1), row.step == std::string("reward") ? 25 : 0);
        EXPECT_EQ(accounts->ReadZors(other, "secret1").value_or(-1), 0);
    }
}

TEST_F(ClubServiceTest, RegistrationWithAWrongPasswordFailsAndChangesNothing)
{
    RatedSteps steps{work, clubLine()};
    ClubSession session;
    joinAs(session, "Vasya");
    // A wrong password leaves the session unloaded and the stored Kon at 0.
    session.member.pw = "another1";
    EXPECT_FALSE(steps.registerGame(session));
    EXPECT_FALSE(session.RatingGameOn);
    EXPECT_FALSE(session.gameLoaded);
    EXPECT_EQ(accounts->ReadGame("Vasya", "secret1").record.kon, 0);
}

TEST_F(ClubServiceTest, AStepsAnswerForAClosedWindowIsDropped)
{
    ClubSession session;
    joinAs(session, "Vasya");
    bool told = false;
    {
        QObject closedWindow;
        // The receiver is destroyed at the end of the block, before the answer, so done never runs
        // and the session is untouched; the service still registers the game.
        registerRatedGame(session, clubLine(), &closedWindow, [&](bool) { told = true; });
    }
    ASSERT_TRUE(work.waitForIdle(30000));
    EXPECT_FALSE(told);
    EXPECT_FALSE(session.RatingGameOn);
    EXPECT_FALSE(session.gameLoaded);
    EXPECT_EQ(accounts->ReadGame("Vasya", "secret1").record.kon, 1); // the service did register it
}

TEST_F(ClubServiceTest, TransferMovesZorsAtOnceOrNotAtAll)
{
    ClubSession anna, vasya;
    joinAs(anna, "Anna");
    joinAs(vasya, "Vasya");
    // Refilled through the service's own command line, the --refill path in main.
    ASSERT_EQ(runServiceCommand(folder.path(), {"--refill", "Anna", "30"}), 0);
    // 31 is one more than the balance of 30, and the refusals move nothing, so the transfer of 12
    // leaves 18 and 12.
    EXPECT_EQ(accounts->TransferZors("Anna", "secret1", "Vasya", 31), TransferOutcome::NoFunds);
    EXPECT_EQ(accounts->TransferZors("Anna", "secret1", "Nobody", 5), TransferOutcome::NoMember);
    EXPECT_EQ(accounts->TransferZors("Anna", "wrong-pw", "Vasya", 5), TransferOutcome::Refused);
    EXPECT_EQ(accounts->TransferZors("Anna", "secret1", "Vasya", 12), TransferOutcome::Done);
    EXPECT_EQ(accounts->ReadZors("Anna", "secret1").value(), 18);
    EXPECT_EQ(accounts->ReadZors("Vasya", "secret1").value(), 12);
    EXPECT_FALSE(accounts->ReadZors("Vasya", "wrong-pw"));
}

TEST_F(ClubServiceTest, ProfileSavesCleanTextsAndReadsBack)
{
    ClubSession session;
    joinAs(session, "Vasya");
    Info14 info;
    info.name1 = "Ivan";
    info.about = "I know $5~ a lot\r\n";
    info.webSite = "https://ivan.example";
    info.skype = "ivan.skype";
    EXPECT_FALSE(accounts->SaveInfo("Vasya", "wrong-pw", info));
    ASSERT_TRUE(accounts->SaveInfo("Vasya", "secret1", info));
    const Info14 read = accounts->ReadInfo("Vasya");
    EXPECT_EQ(read.name1, "Ivan");
    EXPECT_EQ(read.about, "I know  5  a lot");
    EXPECT_EQ(read.webSite, "https://ivan.example");
    EXPECT_EQ(read.skype, "ivan.skype");
}

TEST_F(ClubServiceTest, PhotoUploadIsTheMembersOnceConfirmed)
{
    // A local upload server on its own port, and an AccountService whose addresses point at it.
    PhotoUploadServer ftp(folder.path());
    ASSERT_TRUE(ftp.ready());
    AccountService withFtp(http, addresses(ftp.port()));
    ClubSession session;
    joinAs(session, "Vasya");
    const QByteArray photo = jpegOfSize(200, 250);
    ASSERT_FALSE(photo.isEmpty());
    JpegPicture picture;
    EXPECT_FALSE(withFtp.LoadPhoto("Vasya", picture));
    ASSERT_TRUE(withFtp.UploadPhoto("Vasya", photo));
    // An uploaded photo is not served until its owner confirms it with the right password.
    EXPECT_FALSE(withFtp.LoadPhoto("Vasya", picture)); // not confirmed yet
    EXPECT_FALSE(withFtp.ConfirmPhoto("Vasya", "wrong-pw"));
    ASSERT_TRUE(withFtp.ConfirmPhoto("Vasya", "secret1"));
    ASSERT_TRUE(withFtp.LoadPhoto("Vasya", picture));
    EXPECT_EQ(picture.width(), 200);
    EXPECT_EQ(picture.height(), 250);
}

TEST_F(ClubServiceTest, UnreachableServiceFailsEveryCallQuietly)
{
    // With the service stopped, each call returns its failure value: 2, not ok, -1, NoConnect,
    // false or NotAnswered.
    service.stop();
    EXPECT_EQ(accounts->CreateAccount(ZorUser{}), 2);
    EXPECT_FALSE(accounts->LoginAccount("Vasya", "secret1").ok);
    EXPECT_FALSE(accounts->ReadTop10().ok);
    EXPECT_EQ(accounts->ReadMembersCount(), -1);
    EXPECT_EQ(accounts->TransferZors("Anna", "secret1", "Vasya", 1), TransferOutcome::NoConnect);
    EXPECT_TRUE(accounts->lastCallUnanswered());
    RatedSteps steps{work, clubLine()};
    ClubSession session;
    session.member.nick = "Vasya";
    session.member.pw = "secret1";
    EXPECT_FALSE(steps.registerGame(session));
    EXPECT_EQ(steps.saveWon(session, 4, 100), WonGameSave::NotAnswered);
}

// Each save waits for its answer with the save time-outs, each read with the read ones,
// whatever the call before it was. (A photo's confirmation, a save too, is sent only after an
// upload: the photo tests make it.)
TEST_F(ClubServiceTest, SavesWaitLongerForTheirAnswersThanReads)
{
    ClubSession session;
    joinAs(session, "Vasya");
    struct Case {
        const char* call;
        std::function<void()> run;
        bool save;
    };
    // Saves and reads alternate, so each row checks that the time-outs follow the call's own kind
    // and not the call before it.
    const Case cases[] = {
        {"SaveGame", [&] { accounts->SaveGame("Vasya", "secret1", ZorGame{}); }, true},
        {"ReadGame", [&] { accounts->ReadGame("Vasya", "secret1"); }, false},
        {"SaveZors", [&] { accounts->SaveZors("Vasya", "secret1", 10); }, true},
        {"ReadZors", [&] { accounts->ReadZors("Vasya", "secret1"); }, false},
        {"TransferZors", [&] { accounts->TransferZors("Vasya", "secret1", "Anna", 1); }, true},
        {"ReadInfo", [&] { accounts->ReadInfo("Vasya"); }, false},
        {"SaveInfo", [&] { accounts->SaveInfo("Vasya", "secret1", Info14{}); }, true},
        {"LoginAccount", [&] { accounts->LoginAccount("Vasya", "secret1"); }, false},
        {"ReadTop10", [&] { accounts->ReadTop10(); }, false},
        {"CreateAccount", [&] { accounts->CreateAccount(session.member); }, true},
        {"ReadMembersCount", [&] { accounts->ReadMembersCount(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        c.run();
        // http keeps the time-outs of its latest request.
        EXPECT_EQ(http.readTimeoutMs, c.save ? SaveReadTimeoutMs : ServiceFirstReadTimeoutMs);
        EXPECT_EQ(http.totalTimeoutMs, c.save ? SaveCallDeadlineMs : ServiceCallDeadlineMs);
    }
    // The save limits must stay above the read ones, for both the read time-out and the whole
    // call.
    EXPECT_GT(SaveReadTimeoutMs, ServiceFirstReadTimeoutMs);
    EXPECT_GT(SaveCallDeadlineMs, ServiceCallDeadlineMs);
}
