/*
 * Builds and drives a throwaway PostgreSQL cluster by running the installed server's command-line
 * programs as child processes and reading what they print. serverPrograms finds the newest
 * install's bin folder, runProgram spawns one program, drains its output and waits for its exit
 * code, and the class chains initdb, pg_ctl start, psql and pg_ctl stop through it. Each program
 * path is looked up again through serverPrograms, so callers rely on missing() having returned
 * nothing before the constructor runs. The scratch folder holds the cluster data, the server log
 * and the Unix socket.
 */
#include "PostgresServer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The unprivileged owner of the cluster when the tests run as root.
constexpr const char* ClusterOwner = "nobody";

// The newest installed server's programs (Debian: /usr/lib/postgresql/<version>/bin).
std::optional<fs::path> serverPrograms()
{
    // With an error_code, a missing /usr/lib/postgresql gives an empty loop instead of an
    // exception.
    std::vector<fs::path> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", error))
        if (fs::exists(entry.path() / "bin" / "initdb") && fs::exists(entry.path() / "bin" / "pg_ctl"))
            found.push_back(entry.path() / "bin");
    if (found.empty())
        return std::nullopt;
    // Compares folder names as integers, so 16 sorts after 9 where a text sort would not;
    // std::stoi throws on a name with no leading number.
    std::sort(found.begin(), found.end(), [](const fs::path& a, const fs::path& b) {
        return std::stoi(a.parent_path().filename()) < std::stoi(b.parent_path().filename());
    });
    return found.back();
}

struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

// Runs a program to its end (as the cluster's owner when asked and running as root).
ProgramRun runProgram(std::vector<std::string> args, bool asClusterOwner = false)
{
    if (asClusterOwner && geteuid() == 0)
        args.insert(args.begin(), {"/usr/sbin/runuser", "-u", ClusterOwner, "--"});
    const SpawnedProgram program = spawnWithOutput(args);
    ProgramRun run;
    char buffer[4096];
    ssize_t n = 0;
    // The output is read to end of file before waitpid, so the child cannot stall on a full pipe.
    while ((n = read(program.output, buffer, sizeof buffer)) > 0)
        run.output.append(buffer, std::size_t(n));
    close(program.output);
    int status = 0;
    waitpid(program.pid, &status, 0);
    // A program ended by a signal reports -1, the same as the starting value.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string program(const char* name)
{
    return (*serverPrograms() / name).string();
}

} // namespace

std::optional<std::string> PostgresServer::missing()
{
    if (!serverPrograms())
        return "PostgreSQL is not installed (tools/setup.sh installs it)";
    if (geteuid() == 0 && !fs::exists("/usr/sbin/runuser"))
        return "running as root without runuser, and PostgreSQL refuses to run as root";
    return std::nullopt;
}

PostgresServer::PostgresServer()
{
    const std::string folder = folder_.path().string();
    // chown runs as root itself, so that initdb, run as the owner, can create the cluster inside
    // the folder.
    if (geteuid() == 0 && runProgram({"/bin/chown", ClusterOwner, folder}).exitCode != 0)
        throw std::runtime_error("cannot hand the scratch folder to " + std::string(ClusterOwner));
    // -U and --auth=trust set the superuser that query and createDatabase connect as; --no-sync
    // skips flushing files to disk.
    const auto made = runProgram({program("initdb"), "-D", folder + "/cluster", "-U", "moxaline", "--auth=trust",
                                  "-E", "UTF8", "--locale=C.UTF-8", "--no-sync"},
                                 true);
    if (made.exitCode != 0)
        throw std::runtime_error("initdb failed: " + made.output);
    // -w with -t 60 waits up to 60 seconds for the server to accept connections; an empty
    // listen_addresses leaves only the socket in the folder.
    const auto started = runProgram({program("pg_ctl"), "-D", folder + "/cluster", "-l", folder + "/server.log", "-w",
                                     "-t", "60", "-o",
                                     "-c listen_addresses='' -c unix_socket_directories=" + folder
                                         + " -c max_connections=200",
                                     "start"},
                                    true);
    if (started.exitCode != 0)
        throw std::runtime_error("pg_ctl start failed: " + started.output);
    // Set only after pg_ctl start succeeded, so the destructor stops only a started server.
    running_ = true;
}

PostgresServer::~PostgresServer()
{
    // Immediate mode stops without waiting for clients; the exit code is ignored.
    if (running_)
        runProgram({program("pg_ctl"), "-D", (folder_.path() / "cluster").string(), "-m", "immediate", "-w", "stop"},
                   true);
}

std::string PostgresServer::createDatabase(const std::string& name)
{
    // The name goes into the SQL unquoted, and the returned URI names the socket folder as host.
    query("postgres", "CREATE DATABASE " + name);
    return "postgresql:///" + name + "?host=" + folder_.path().string() + "&user=moxaline";
}

std::string PostgresServer::query(const std::string& database, const std::string& sql) const
{
    // -X skips startup files, -At prints bare rows, and ON_ERROR_STOP makes an SQL error give a
    // nonzero exit code.
    const auto run = runProgram({program("psql"), "-X", "-q", "-At", "-v", "ON_ERROR_STOP=1", "-h",
                                 folder_.path().string(), "-U", "moxaline", "-d", database, "-c", sql});
    if (run.exitCode != 0)
        throw std::runtime_error("psql failed on: " + sql);
    std::string rows = run.output;
    // Trailing newlines are dropped, so a single value compares as it is; no rows give an empty
    // string.
    while (!rows.empty() && rows.back() == '\n')
        rows.pop_back();
    return rows;
}
