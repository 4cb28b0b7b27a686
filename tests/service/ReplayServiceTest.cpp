// Results that were played: every tournament result, rated result and reward comes from a game
// the service dealt with a ticket and replayed. Each forgery is refused with the store unchanged
// (the tables, the member's record and balance read the same, and the ticket still takes the
// honest result afterwards); the honest game is taken once and paid once.
#include "ServiceFixture.h"

#include "tests/support/BoardSolver.h"
#include "wire/AnswerShapes.h"
#include "wire/Deal.h"
#include "wire/MoveList.h"
#include "wire/RatingFormulas.h"

#include <sqlite3.h>

#include <atomic>
#include <iostream>
#include <thread>

using namespace MoxOnline;

namespace {

struct Ticket {
    std::string id;
    std::uint64_t seed = 0;
};

Ticket takeTicket(const ServiceClient& client, int board)
{
    const std::string answer = client.postList("/wt", {{"deal", std::to_string(board)}});
    const auto record = readSingleRecord(answer);
    EXPECT_TRUE(record) << answer;
    const auto tokens = record ? splitTokens(*record, ' ') : std::vector<std::string>{};
    EXPECT_EQ(tokens.size(), 3u) << answer; // token 0 is always empty
    if (tokens.size() != 3)
        return {};
    return {tokens[1], std::stoull(tokens[2])};
}

// The winning moves of the ticket's board (the player is BoardSolver).
std::string winningMoves(const Ticket& ticket, int board)
{
    const auto moves = BoardSolver::solve(board, ticket.seed);
    EXPECT_TRUE(moves) << "no solution found for seed " << ticket.seed;
    return moves.value_or("");
}

int scoreOf(int board, const std::string& moves)
{
    return ScoreFor(board, int(moves.size()), board + 1);
}

Fields withGame(Fields fields, const std::string& ticket, const std::string& moves)
{
    fields.push_back({"ticket", ticket});
    fields.push_back({"moves", moves});
    return fields;
}

std::string writeResult(const ServiceClient& client, int score, const std::string& ticket, const std::string& moves,
                        int gid = 72, int board = 4)
{
    // The "*" stays right after R10's value, where the design's body has it.
    Fields fields = GameRequests::writeResult(gid, "Vasya", "Moscow", "1-001", score, "M", board);
    fields.back().value += "*";
    return client.postPrepared("/wt", withGame(fields, ticket, moves));
}

// What a forged result could have changed: the 4x4 and 5x5 tables and their counts.
std::string tablesNow(const ServiceClient& client)
{
    return client.postList("/wt", {{"gid", "72"}}) + client.postList("/wt", {{"rgid", "72"}})
         + client.postList("/wt", {{"gid", "89"}}) + client.postList("/wt", {{"rgid", "89"}});
}

// A cell whose figure cannot move on the dealt board: the empty cell itself.
char emptyCellMove(std::uint64_t seed, int board)
{
    const Board dealt = dealBoard(board, seed);
    for (int c = 1; c <= board; ++c)
        for (int r = 1; r <= board; ++r)
            if (dealt(c, r) == EmptyCell)
                return encodeMoves({moveCell(board, c, r)})[0];
    return '?';
}

// The service as shipped: results only from replayed games.
void replayingService(ServiceProcess& service)
{
    service.stop();
    service.replayResults = true;
    service.start();
}

} // namespace

TEST_F(ServiceTest, TicketAnswersAnIdAndASeedForABoardSize)
{
    replayingService(service);
    const ServiceClient client = serviceClient();
    const std::string answer = client.postList("/wt", {{"deal", "6"}});
    ASSERT_EQ(answer.front(), '$');
    ASSERT_EQ(answer.back(), '$');
    const auto tokens = splitTokens(answer.substr(1, answer.size() - 2), ' ');
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[1].size(), 24u);
    EXPECT_EQ(tokens[1].find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(tokens[2].find_first_not_of("0123456789"), std::string::npos);
    EXPECT_NE(takeTicket(client, 6).id, tokens[1]);
    for (const char* board : {"3", "9", "", "x"})
        EXPECT_EQ(client.postList("/wt", {{"deal", board}}), "no*") << board;
}

TEST_F(ServiceTest, ForgedTournamentResultsAreRefusedAndChangeNothing)
{
    replayingService(service);
    const ServiceClient client = serviceClient();
    const Ticket ticket = takeTicket(client, 4);
    const std::string moves = winningMoves(ticket, 4);
    ASSERT_FALSE(moves.empty());
    const int score = scoreOf(4, moves);

    std::string illegal = moves;
    illegal[0] = emptyCellMove(ticket.seed, 4);
    const Ticket fiveByFive = takeTicket(client, 5);
    const std::string tooLong(std::size_t(mostMovesOfWonGame(4) + 1), 'A');
    const std::string before = tablesNow(client);
    const struct {
        const char* forgery;
        int score;
        std::string ticket, moves;
        int gid = 72, board = 4;
    } forged[] = {
        {"a result without its game", score, "", ""},
        {"an illegal move", score, ticket.id, illegal},
        {"a board left unsolved", scoreOf(4, moves) + 1, ticket.id, moves.substr(0, moves.size() - 1)},
        {"a score the moves do not give", score + 1, ticket.id, moves},
        {"a lower score than the moves give", score - 1, ticket.id, moves},
        {"a ticket of another size", score, fiveByFive.id, moves},
        {"a 4x4 game sent to the 5x5 table", score, ticket.id, moves, 89, 5},
        {"a made-up ticket", score, "0123456789abcdef01234567", moves},
        {"an over-long move list", 0, ticket.id, tooLong},
        {"a character outside the moves' alphabet", score, ticket.id, "." + moves.substr(1)},
    };
    for (const auto& f : forged)
        EXPECT_EQ(writeResult(client, f.score, f.ticket, f.moves, f.gid, f.board), "no*") << f.forgery;
    EXPECT_EQ(tablesNow(client), before);

    // The honest result on the same ticket, once.
    EXPECT_EQ(writeResult(client, score, ticket.id, moves), "$1*");
    EXPECT_EQ(writeResult(client, score, ticket.id, moves), "no*") << "a used ticket";
    EXPECT_EQ(readNumberAnswer(client.postList("/wt", {{"rgid", "72"}})), 1);
}

TEST_F(ServiceTest, ExpiredTicketIsRefused)
{
    replayingService(service);
    const ServiceClient client = serviceClient();
    const Ticket ticket = takeTicket(client, 4);
    const std::string moves = winningMoves(ticket, 4);
    ASSERT_FALSE(moves.empty());
    // A day and a second old.
    const std::string age = "UPDATE deal_tickets SET given_ms = given_ms - 86401000 WHERE id = '" + ticket.id + "'";
    if (postgres)
        postgres->query("moxaline", age);
    else {
        sqlite3* store = nullptr;
        ASSERT_EQ(sqlite3_open((folder.path() / "moxaline-service.sqlite").c_str(), &store), SQLITE_OK);
        sqlite3_busy_timeout(store, 5000);
        ASSERT_EQ(sqlite3_exec(store, age.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(store);
        sqlite3_close(store);
    }
    EXPECT_EQ(writeResult(client, scoreOf(4, moves), ticket.id, moves), "no*");
    EXPECT_EQ(readNumberAnswer(client.postList("/wt", {{"rgid", "72"}})), 0);
}

TEST_F(ServiceTest, ResultFasterThanItsMovesIsRefused)
{
    // Every move takes at least 10 s here: no result comes that soon after its ticket.
    ServiceProcess slow(folder.path() / "slow", [this] {
        std::vector<std::string> args = {"--move-time", "10000"};
        if (postgres)
            args.insert(args.end(), {"--store", postgres->createDatabase("slowmoves")});
        return args;
    }());
    std::filesystem::create_directories(folder.path() / "slow");
    slow.replayResults = true;
    slow.start();
    const ServiceClient client(slow.port());
    const Ticket ticket = takeTicket(client, 4);
    const std::string moves = winningMoves(ticket, 4);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(writeResult(client, scoreOf(4, moves), ticket.id, moves), "no*");
    EXPECT_EQ(readNumberAnswer(client.postList("/wt", {{"rgid", "72"}})), 0);
}

TEST_F(ServiceTest, RatedGameIsTakenOnlyFromItsOwnReplayedTicketAndPaidOnce)
{
    replayingService(service);
    const ServiceClient client = serviceClient();
    const Account vasya;
    Account anna;
    anna.nick = "Anna";
    createMember(client, vasya);
    createMember(client, anna);

    const Ticket ticket = takeTicket(client, 4);
    const std::string moves = winningMoves(ticket, 4);
    ASSERT_FALSE(moves.empty());
    const int score = scoreOf(4, moves);
    const std::string end = std::to_string(1 + score); // RatingOnEnd(1, score, 1)
    const auto registration = [](const Account& a, const std::string& ticketId) {
        Fields f = GameRequests::saveGame(a, 1, {0, 0, 0, 0, 0}, "1");
        f.push_back({"ticket", ticketId});
        return f;
    };
    const auto result = [&](const Account& a, int best, const std::string& rating, const std::string& ticketId,
                            const std::string& list) {
        return withGame(GameRequests::saveGame(a, 1, {best, 0, 0, 0, 0}, rating), ticketId, list);
    };

    // Vasya's game is registered on the ticket; Anna cannot register on it nor send its result.
    ASSERT_EQ(client.postPrepared("/club", registration(vasya, ticket.id)), "ok*");
    EXPECT_EQ(client.postPrepared("/club", registration(anna, ticket.id)), "no*") << "another member's ticket";
    ASSERT_EQ(client.postPrepared("/club", registration(anna, takeTicket(client, 4).id)), "ok*");
    EXPECT_EQ(client.postPrepared("/club", result(anna, score, end, ticket.id, moves)), "no*")
        << "another member's ticket";

    const std::string before = client.postList("/club", GameRequests::readGame(vasya));
    std::string illegal = moves;
    illegal[0] = emptyCellMove(ticket.seed, 4);
    const Ticket other = takeTicket(client, 4);
    const struct {
        const char* forgery;
        Fields fields;
    } forged[] = {
        {"a result without its game", GameRequests::saveGame(vasya, 1, {score, 0, 0, 0, 0}, end)},
        {"an illegal move", result(vasya, score, end, ticket.id, illegal)},
        {"a board left unsolved", result(vasya, score + 1, std::to_string(2 + score), ticket.id,
                                         moves.substr(0, moves.size() - 1))},
        {"a score the moves do not give", result(vasya, score + 1, std::to_string(2 + score), ticket.id, moves)},
        {"a ticket the game was not registered on", result(vasya, score, end, other.id, moves)},
        {"an over-long move list", result(vasya, score, end, ticket.id,
                                          std::string(std::size_t(mostMovesOfWonGame(4) + 1), 'A'))},
    };
    for (const auto& f : forged)
        EXPECT_EQ(client.postPrepared("/club", f.fields), "no*") << f.forgery;
    EXPECT_EQ(client.postList("/club", GameRequests::readGame(vasya)), before);

    // The honest game: its rated result, its tournament result (place 1) and its reward, once.
    ASSERT_EQ(client.postPrepared("/club", result(vasya, score, end, ticket.id, moves)), "ok*");
    EXPECT_EQ(client.postPrepared("/club", result(vasya, score, end, ticket.id, moves)), "no*") << "a used ticket";
    // A tournament result of another game of the same score backs no reward of this one.
    // (When it is there, the honest result of the same score is entered below it, second.)
    const Ticket unrelated = takeTicket(client, 4);
    const auto unrelatedMoves = BoardSolver::solve(4, unrelated.seed);
    int place = 1;
    if (unrelatedMoves && scoreOf(4, *unrelatedMoves) == score) {
        ASSERT_EQ(writeResult(client, score, unrelated.id, *unrelatedMoves), "$1*");
        EXPECT_EQ(client.postPrepared("/club", GameRequests::saveZors(vasya, ZorsRewardForPlace(1))), "no*");
        place = 2;
    }
    const int reward = ZorsRewardForPlace(place);
    ASSERT_EQ(writeResult(client, score, ticket.id, moves), "$" + std::to_string(place) + "*");
    EXPECT_EQ(client.postPrepared("/club", GameRequests::saveZors(vasya, reward)), "ok*");
    EXPECT_EQ(client.postPrepared("/club", GameRequests::saveZors(vasya, reward)), "no*");
    EXPECT_EQ(readSingleValue(client.postList("/club", GameRequests::readZors(vasya))), reward);
}

TEST_F(ServiceTest, RefusedRatedResultsSpendTheAddressWritesWhileAMemberIsPaid)
{
    // Before: a refused 2,800-move rated result could be sent again and again on its good
    // ticket, about 1,800 replays a second from one address, outside every allowance.
    replayingService(service);
    const ServiceClient attacker(service.port(), "127.0.0.2");
    const ServiceClient home = serviceClient();
    const Account cheat{.nick = "Cheat"};
    const Account vasya;
    createMember(attacker, cheat);
    createMember(home, vasya);
    const Ticket ticket = takeTicket(attacker, 8);
    Fields registration = GameRequests::saveGame(cheat, 1, {0, 0, 0, 0, 0}, "1");
    registration.push_back({"ticket", ticket.id});
    ASSERT_EQ(attacker.postPrepared("/club", registration), "ok*");
    // A figure beside the empty cell slides there and back, 2,800 moves: the board never ends won.
    const Board dealt = dealBoard(8, ticket.seed);
    std::vector<int> cells;
    for (int c = 1; c <= 8 && cells.empty(); ++c)
        for (int r = 1; r <= 8 && cells.empty(); ++r)
            if (dealt(c, r) == EmptyCell) {
                const int beside = r < 8 ? moveCell(8, c, r + 1) : moveCell(8, c, r - 1);
                for (int i = 0; i < mostMovesOfWonGame(8) / 2; ++i)
                    cells.insert(cells.end(), {beside, moveCell(8, c, r)});
            }
    const Fields forged = withGame(GameRequests::saveGame(cheat, 1, {0, 0, 0, 0, 0}, "1"), ticket.id,
                                   encodeMoves(cells));

    constexpr int Tries = 300;
    std::atomic<int> refused{0};
    const auto start = std::chrono::steady_clock::now();
    std::thread attack([&] {
        for (int i = 0; i < Tries; ++i)
            refused += attacker.postPrepared("/club", forged) == "no*";
    });
    // A member at home plays a game on its ticket and is paid meanwhile.
    const Ticket own = takeTicket(home, 4);
    const std::string moves = winningMoves(own, 4);
    ASSERT_FALSE(moves.empty());
    const int score = scoreOf(4, moves);
    Fields ownRegistration = GameRequests::saveGame(vasya, 1, {0, 0, 0, 0, 0}, "1");
    ownRegistration.push_back({"ticket", own.id});
    EXPECT_EQ(home.postPrepared("/club", ownRegistration), "ok*");
    EXPECT_EQ(home.postPrepared("/club", withGame(GameRequests::saveGame(vasya, 1, {score, 0, 0, 0, 0},
                                                                          std::to_string(1 + score)),
                                                  own.id, moves)),
              "ok*");
    EXPECT_EQ(writeResult(home, score, own.id, moves), "$1*");
    EXPECT_EQ(home.postPrepared("/club", GameRequests::saveZors(vasya, ZorsRewardForPlace(1))), "ok*");
    attack.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(refused.load(), Tries);
    // The refused results spent the address's writes (120 at once, then two a second): its
    // other writes are refused too, the like of the statistics here.
    if (seconds < (Tries - 120) / 2.0 - 5)
        EXPECT_EQ(attacker.postPrepared("/stat", {{"gid", "72"}, {"stat3", "1"}, {"stat4", "Cheat"}}), "no*");
    EXPECT_EQ(home.postPrepared("/stat", {{"gid", "72"}, {"stat3", "1"}, {"stat4", "Vasya"}}), "$ ok#");
    std::cout << Tries << " refused 8x8 results from one address in " << seconds << " s\n";
}
