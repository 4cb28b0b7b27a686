// The service as an administrator meets it: started by hand without --data it keeps its data in
// the user's XDG data folder and says where; --help lists the options; "/" names the service,
// its version and its directory; "/health" answers a load balancer.
#include "ServiceProcess.h"
#include "service/ServiceOptions.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <regex>
#include <set>
#include <sstream>

namespace {

using MoxService::userDataFolder;

// One case of the data-folder rule: the two environment values handed to userDataFolder and the
// folder it must return for them.
struct FolderCase {
    const char* xdgDataHome; // nullptr: unset
    const char* home;
    const char* folder;      // "": none
};

// An absolute XDG_DATA_HOME wins even with HOME unset. An unset, empty or relative one falls back
// to HOME's .local/share. With no XDG value and a HOME that is unset, empty or relative, the
// result is an empty path.
const FolderCase FolderCases[] = {
    {"/srv/xdg", "/home/ann", "/srv/xdg/moxaline-service"},
    {nullptr, "/home/ann", "/home/ann/.local/share/moxaline-service"},
    {"", "/home/ann", "/home/ann/.local/share/moxaline-service"},
    {"relative/data", "/home/ann", "/home/ann/.local/share/moxaline-service"}, // only absolute paths count
    {"/srv/xdg", nullptr, "/srv/xdg/moxaline-service"},
    {nullptr, nullptr, ""},
    {nullptr, "", ""},
    {nullptr, "home/ann", ""},
};

TEST(ServiceByHand, DataFolderFollowsTheXdgRules)
{
    // Each case is checked and reported on its own, with "(unset)" printed for a null pointer, so
    // one broken rule does not hide the others.
    for (const FolderCase& c : FolderCases)
        EXPECT_EQ(userDataFolder(c.xdgDataHome, c.home), std::filesystem::path(c.folder))
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << ", " << (c.home ? c.home : "(unset)");
}

TEST(ServiceByHand, WithoutAnyDataFolderTheServiceSaysWhatToGive)
{
    // With no data folder among the options and an empty second argument, parsing gives an error
    // string instead of options. The test asks only that the message names --data.
    const auto parsed = MoxService::parseOptions({"--port", "0"}, {});
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_NE(std::get<std::string>(parsed).find("--data"), std::string::npos);
}

// Everything the program writes to its standard output until it ends or the pattern is seen.
std::string readUntil(int fd, const std::regex& pattern)
{
    std::string seen;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The pattern is searched over all the text read so far, so a line split across several reads
    // still matches.
    while (std::chrono::steady_clock::now() < deadline && !std::regex_search(seen, pattern)) {
        pollfd p{fd, POLLIN, 0};
        // A poll timeout or error just loops back to the deadline check; the 200 ms wait keeps the
        // 20 s limit honoured when the program is silent.
        if (poll(&p, 1, 200) <= 0)
            continue;
        char buffer[256];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        // End of file or a read error ends the loop with whatever was read.
        if (n <= 0)
            break;
        seen.append(buffer, std::size_t(n));
    }
    return seen;
}

// Sets an environment variable for the life of the object (the started program inherits it).
class EnvironmentValue {
public:
    // Any current value is saved first so the destructor can put it back; setenv with 1 overwrites
    // an existing value.
    EnvironmentValue(const char* name, const std::string& value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~EnvironmentValue()
    {
        // Puts the earlier value back, or removes the variable when there was none, so later tests
        // and spawned programs see the environment as before.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the caller's pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(ServiceByHand, StartedWithoutDataItKeepsItsStoreInTheXdgDataFolderAndAnswersAtTheRoot)
{
    const TempFolder scratch;
    // XDG_DATA_HOME points into the scratch folder, so the started service writes there and the
    // expected folder below follows from it.
    const EnvironmentValue xdg("XDG_DATA_HOME", (scratch.path() / "xdg").string());
    // With port 0 the service takes a free port and reports it in its listening line, which is
    // parsed below.
    const SpawnedProgram program = spawnWithOutput({MOXALINE_SERVICE_PROGRAM, "--port", "0"});
    const std::string said = readUntil(program.output, std::regex(R"(listening on http://127\.0\.0\.1:\d+ \(data in [^)]*\))"));
    std::smatch match;
    // The same pattern with capture groups: group 1 is the port, group 2 the data folder.
    const bool started = std::regex_search(said, match, std::regex(R"(listening on http://127\.0\.0\.1:(\d+) \(data in ([^)]*)\))"));
    // FAIL returns from the test, so the child is killed, reaped and its pipe closed first to
    // leave no process behind.
    if (!started) {
        kill(program.pid, SIGKILL);
        waitpid(program.pid, nullptr, 0);
        close(program.output);
        FAIL() << "no listening line: " << said;
    }
    const std::filesystem::path folder = scratch.path() / "xdg" / "moxaline-service";
    EXPECT_EQ(match[2].str(), folder.string());
    EXPECT_TRUE(std::filesystem::exists(folder / "moxaline-service.sqlite"));
    const int port = std::stoi(match[1].str());
    const ServiceClient client(port);

    const auto root = client.get("/");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->status, 200);
    EXPECT_EQ(root->contentType, "text/plain; charset=utf-8");
    // The body must open with the name and a two-part numeric version on its own line.
    EXPECT_TRUE(std::regex_search(root->body, std::regex(R"(^moxaline-service \d+\.\d+\n)"))) << root->body;
    EXPECT_NE(root->body.find("Directory: http://127.0.0.1:" + std::to_string(port) + "/directory.txt\n"),
              std::string::npos) << root->body;
    const auto health = client.get("/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    EXPECT_EQ(health->body, "ok\n");
    const auto elsewhere = client.get("/index.html");
    ASSERT_TRUE(elsewhere);
    EXPECT_EQ(elsewhere->status, 404);

    // SIGTERM lets the service stop normally; waitpid reaps it before the pipe is closed.
    kill(program.pid, SIGTERM);
    waitpid(program.pid, nullptr, 0);
    close(program.output);
}

TEST(ServiceByHand, HelpListsEveryOption)
{
    const SpawnedProgram program = spawnWithOutput({MOXALINE_SERVICE_PROGRAM, "--help"});
    const std::string help = readUntil(program.output, std::regex("\\$^")); // to the end
    int status = -1;
    // The status is checked for a normal exit with code 0.
    waitpid(program.pid, &status, 0);
    close(program.output);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The help names the options one a line, and every one it names is one the service takes.
    std::set<std::string> named;
    std::istringstream lines(help);
    // Names are taken only from lines that start with two spaces and then "--" followed by
    // lowercase letters or hyphens.
    const std::regex option(R"(^  (--[a-z-]+))");
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_search(line, match, option))
            named.insert(match[1].str());
    }
    // Each of these must be named; the help may name more.
    for (const char* expected : {"--address", "--port", "--data", "--store", "--threads", "--refill", "--help"})
        EXPECT_TRUE(named.count(expected)) << expected;
    for (const std::string& name : named) {
        // Each named option gets two "1" values and a data default. Any error but "unknown option"
        // is accepted, because a value the option rejects still shows the parser knows the name.
        const auto parsed = MoxService::parseOptions({name, "1", "1"}, "/srv/data");
        const auto* error = std::get_if<std::string>(&parsed);
        EXPECT_TRUE(!error || *error != "unknown option: " + name) << name;
    }
}

} // namespace
