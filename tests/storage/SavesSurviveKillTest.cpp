// Saves that survive a kill: the saving program (tests/support/SaveLoop.cpp, the game's own save
// functions in a loop) is killed with SIGKILL at random moments while it saves the settings file,
// a champion table or the user file, and each time the file it was saving is whole: one of the versions it writes, byte for byte, never missing,
// short or mixed. MOXALINE_KILL_ROUNDS sets the number of kills per file (make killtest: 1000).
#include "SaveVersions.h"
#include "app/ChampionFiles.h"
#include "app/SaveLeftovers.h"
#include "club/UserFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <cstdlib>
#include <poll.h>
#include <random>
#include <set>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void putBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

int killRounds()
{
    const char* rounds = std::getenv("MOXALINE_KILL_ROUNDS");
    return rounds && std::atoi(rounds) > 0 ? std::atoi(rounds) : 150;
}

struct KillOutcome {
    int rounds = 0;
    int notInLoopYet = 0; // killed before the program said it was saving
};

// Starts the saving program on folder, waits until it saves, kills it after a random pause of
// up to three milliseconds, and hands the file's bytes to check; as many rounds as asked.
template <typename Check>
KillOutcome killWhileSaving(const QString& folder, const char* kind, const std::function<void()>& reset, Check check)
{
    KillOutcome outcome;
    std::mt19937 rng(std::random_device{}());
    const QByteArray program = MOXALINE_SAVE_LOOP_PROGRAM;
    const QByteArray where = QFile::encodeName(folder);
    for (int round = 0; round < killRounds(); ++round) {
        reset();
        int ready[2];
        if (::pipe(ready) != 0)
            return outcome;
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(ready[1], STDOUT_FILENO);
            ::close(ready[0]);
            ::execl(program.constData(), program.constData(), where.constData(), kind, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ready[1]);
        pollfd started{ready[0], POLLIN, 0};
        char byte = 0;
        if (::poll(&started, 1, 10000) != 1 || ::read(ready[0], &byte, 1) != 1)
            ++outcome.notInLoopYet;
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(ready[0]);
        ++outcome.rounds;
        if (!check(round))
            break;
    }
    return outcome;
}

// Files beside the saved one: what interrupted saves left behind.
int leftoverTemporaries(const QString& folder, const QString& saved)
{
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    files.removeAll(saved);
    return int(files.size());
}

} // namespace

TEST(SavesSurviveKill, TheSettingsFileIsAlwaysTheOldOrTheNewOne)
{
    QTemporaryDir scratch, run;
    const QString folder = scratch.path() + '/';
    QByteArray version[2];
    for (int second : {0, 1}) {
        SaveSettings(SaveVersions::settingsVersion(second), folder);
        version[second] = bytesOf(folder + "Moxaline.ini");
    }
    ASSERT_NE(version[0].size(), version[1].size());
    const QString file = run.path() + "/Moxaline.ini";
    const KillOutcome outcome = killWhileSaving(
        run.path(), "settings", [&] { putBytes(file, version[0]); },
        [&](int round) {
            const QByteArray left = bytesOf(file);
            EXPECT_TRUE(left == version[0] || left == version[1])
                << "kill " << round << " left " << left.size() << " bytes";
            return left == version[0] || left == version[1];
        });
    EXPECT_EQ(outcome.rounds, killRounds());
    EXPECT_EQ(outcome.notInLoopYet, 0);
    std::printf("settings: %d kills, %d temporary files left behind\n", outcome.rounds, leftoverTemporaries(run.path(), "Moxaline.ini"));
    // The next start removes them, as the game does before it reads the file.
    removeSaveLeftovers(run.path() + '/');
    EXPECT_EQ(leftoverTemporaries(run.path(), "Moxaline.ini"), 0);
}

TEST(SavesSurviveKill, AChampionTableIsAlwaysOneTheResultsLeftWhole)
{
    QTemporaryDir scratch, run;
    const QString shipped = QStringLiteral(MOXALINE_SOURCE_DIR "/dist/") + SaveVersions::ChampionFile;
    const QByteArray start = bytesOf(shipped);
    ASSERT_FALSE(start.isEmpty());
    // Every table the program can leave: the shipped one and each one after a further result.
    putBytes(scratch.path() + '/' + SaveVersions::ChampionFile, start);
    std::set<QByteArray> tables{start};
    for (long save = 0; save < 40; ++save) {
        AddChampion(SaveVersions::championName(save), SaveVersions::ChampionScore, SaveVersions::ChampionFile, nullptr,
                    scratch.path() + '/');
        tables.insert(bytesOf(scratch.path() + '/' + SaveVersions::ChampionFile));
    }
    ASSERT_GE(tables.size(), 3u);
    const QString file = run.path() + '/' + SaveVersions::ChampionFile;
    int changed = 0;
    const KillOutcome outcome = killWhileSaving(
        run.path(), "champion", [&] { putBytes(file, start); },
        [&](int round) {
            const QByteArray left = bytesOf(file);
            changed += left != start;
            EXPECT_TRUE(tables.count(left)) << "kill " << round << " left " << left.size() << " bytes";
            return tables.count(left) == 1;
        });
    EXPECT_EQ(outcome.rounds, killRounds());
    EXPECT_GT(changed, 0) << "the kills came before any result was entered";
    std::printf("champion table: %d kills, %d after a result was entered, %d temporary files left behind\n",
                outcome.rounds, changed, leftoverTemporaries(run.path(), SaveVersions::ChampionFile));
    removeSaveLeftovers(run.path() + '/');
    EXPECT_EQ(leftoverTemporaries(run.path(), SaveVersions::ChampionFile), 0);
}

TEST(SavesSurviveKill, TheUserFileIsAlwaysTheOldOrTheNewLogin)
{
    QTemporaryDir scratch, run;
    QByteArray version[2];
    for (int second : {0, 1}) {
        ASSERT_TRUE(SaveUserFile(scratch.path() + '/' + UserFileName, SaveVersions::userLogin(second)));
        version[second] = bytesOf(scratch.path() + '/' + UserFileName);
    }
    ASSERT_NE(version[0].size(), version[1].size());
    const QString file = run.path() + '/' + UserFileName;
    const KillOutcome outcome = killWhileSaving(
        run.path(), "user", [&] { putBytes(file, version[0]); },
        [&](int round) {
            const QByteArray left = bytesOf(file);
            EXPECT_TRUE(left == version[0] || left == version[1])
                << "kill " << round << " left " << left.size() << " bytes";
            return left == version[0] || left == version[1];
        });
    EXPECT_EQ(outcome.rounds, killRounds());
    EXPECT_EQ(outcome.notInLoopYet, 0);
    std::printf("user file: %d kills, %d temporary files left behind\n", outcome.rounds,
                leftoverTemporaries(run.path(), UserFileName));
    // The user file lies one folder above the program folder.
    removeSaveLeftovers(run.path() + "/Moxaline/");
    EXPECT_EQ(leftoverTemporaries(run.path(), UserFileName), 0);
}
