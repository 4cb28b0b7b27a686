/*
 * Builds the form fields of each game request in the order the game sends them, chooses the store,
 * and runs the service program once for command-line tests. The store is SQLite by default, or a
 * test PostgreSQL server when the environment asks for one. The fixture calls postgresWhenAsked
 * and then storeArguments, so the store arguments name a database in the server just created.
 */
#include "ServiceFixture.h"

#include "wire/AnswerShapes.h"

#include <sys/wait.h>

#include <cstdlib>
#include <unistd.h>

namespace GameRequests {

Fields createAccount(const Account& a, const std::string& balance)
{
    // The balance goes in R04; the other fields after the account's own text are fixed values.
    return {{"nick", a.nick}, {"pw", a.pw},         {"city", a.city},       {"country1", a.country1},
            {"country2", a.country2}, {"sex", a.sex}, {"email", a.email}, {"dater", "15.12.2026"},
            {"R01", "xxx"}, {"R02", "xxx"}, {"R03", "xxx"}, {"R04", balance}, {"R05", "0"}, {"R06", "0"}};
}

Fields writeResult(int gid, const std::string& nick, const std::string& city, const std::string& country,
                   int score, const std::string& sex, int board)
{
    // R10 is kept last so that callers can change its value through the list's back().
    return {{"gid", std::to_string(gid)}, {"nick", nick}, {"city", city}, {"country", country},
            {"score", std::to_string(score)}, {"R7", sex}, {"R8", "1.5"}, {"R9", std::to_string(board)},
            {"R10", "#"}};
}

Fields saveGame(const Account& a, int kon, const std::vector<int>& bests, const std::string& rating,
                const std::string& r1, const std::string& r2)
{
    Fields f{{"nick", a.nick}, {"pw", a.pw}, {"anymxkon", std::to_string(kon)}};
    const char* names[] = {"anymxbest4", "anymxbest5", "anymxbest6", "anymxbest7", "anymxbest8"};
    // The five best fields run from board 4 to board 8. at() throws std::out_of_range when fewer
    // than five values are given, and extra values are ignored.
    for (int i = 0; i < 5; ++i)
        f.push_back({names[i], std::to_string(bests.at(std::size_t(i)))});
    f.push_back({"anymxrating", rating});
    f.push_back({"anymxR1", r1});
    f.push_back({"anymxR2", r2});
    return f;
}

Fields saveInfo(const Account& a, const std::vector<std::string>& texts)
{
    const char* names[] = {"namei", "name2", "about", "telephone", "emailo", "website", "skype",
                           "ok",    "vk",    "telegram", "facebook", "twitter", "instagramm", "youtube"};
    Fields f{{"nick", a.nick}, {"pw", a.pw}, {"labelinfosave", "0"}};
    // Names and texts are paired by index: fewer than 14 texts throws, and extra texts are
    // ignored.
    for (int i = 0; i < 14; ++i)
        f.push_back({names[i], texts.at(std::size_t(i))});
    return f;
}

Fields saveZors(const Account& a, int amount)
{
    return {{"nick", a.nick}, {"pw", a.pw}, {"labelzorsave", "0"}, {"R04", std::to_string(amount)}};
}

Fields transferZors(const Account& from, const std::string& to, int amount)
{
    return {{"nick", from.nick}, {"pw", from.pw}, {"labelzortransfer", "0"}, {"tonick", to},
            {"R04", std::to_string(amount)}};
}

Fields confirmPhoto(const Account& a, const std::string& digest)
{
    return {{"nick", a.nick}, {"pw", a.pw}, {"labelphotoconfirm", "0"}, {"photodigest", digest}};
}

Fields login(const Account& a)
{
    return {{"nick", a.nick}, {"pw", a.pw}, {"label0", "0"}};
}

Fields readGame(const Account& a)
{
    return {{"nick", a.nick}, {"pw", a.pw}, {"anymxbest4", "0"}};
}

Fields readGameBest(const Account& a)
{
    return {{"nick", a.nick}, {"pw", a.pw}, {"anymxbest", "0"}};
}

Fields readZors(const Account& a)
{
    return {{"nick", a.nick}, {"pw", a.pw}, {"labelzorread", "0"}};
}

Fields readInfo(const std::string& nick)
{
    return {{"nick", nick}, {"labelinforead", "0"}};
}

} // namespace GameRequests

bool postgresStoreAsked()
{
    // Only the exact value "postgresql" counts; unset or any other value keeps the SQLite store.
    const char* store = std::getenv("MOXALINE_TEST_STORE");
    return store && std::string_view(store) == "postgresql";
}

std::unique_ptr<PostgresServer> postgresWhenAsked()
{
    // When PostgreSQL is asked for but cannot run here, nothing is returned, and the fixture's
    // SetUp skips the test with missing()'s reason.
    if (!postgresStoreAsked() || PostgresServer::missing())
        return nullptr;
    return std::make_unique<PostgresServer>();
}

std::vector<std::string> storeArguments(PostgresServer* postgres)
{
    if (!postgres)
        return {};
    return {"--store", postgres->createDatabase("moxaline")};
}

void createMember(const ServiceClient& client, const Account& account)
{
    const std::string answer = client.postPrepared("/club", GameRequests::createAccount(account));
    // ASSERT in a void helper returns only from the helper; the calling test goes on after the
    // recorded failure.
    ASSERT_TRUE(MoxOnline::hasWord(answer, "ok")) << answer;
}

int runServiceCommand(const std::filesystem::path& dataFolder, const std::vector<std::string>& args)
{
    // --data and its folder come first, then the caller's arguments.
    std::vector<std::string> all = {MOXALINE_SERVICE_PROGRAM, "--data", dataFolder.string()};
    all.insert(all.end(), args.begin(), args.end());
    const SpawnedProgram program = spawnWithOutput(all);
    char buffer[512];
    // The output is read to end of file and discarded before waitpid, so the child never blocks on
    // a full pipe.
    while (read(program.output, buffer, sizeof buffer) > 0) {
    }
    close(program.output);
    int status = 0;
    waitpid(program.pid, &status, 0);
    // -1 when the program did not exit normally, for example when a signal ended it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
