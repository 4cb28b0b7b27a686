// The game at its save points, for the kill test: saves the settings file ("settings"), enters
// results into a champion table ("champion") or saves the club login in the user file ("user")
// in the folder it is given, over and over,
// with the game's own save functions, until it is killed. It writes one byte to its standard
// output when it starts saving. Bounded: it stops by itself after 20 seconds.
#include "SaveVersions.h"
#include "app/ChampionFiles.h"

#include <chrono>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    const std::string kind = argv[2];
    if (kind != "settings" && kind != "champion" && kind != "user")
        return 2;
    if (::write(STDOUT_FILENO, "r", 1) != 1)
        return 3;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (long save = 0; save < 1000000 && std::chrono::steady_clock::now() < end; ++save) {
        if (kind == "settings") {
            SaveSettings(SaveVersions::settingsVersion(save % 2 == 0), folder);
        } else if (kind == "user") {
            SaveUserFile(folder + QLatin1String(UserFileName), SaveVersions::userLogin(save % 2 == 0));
        } else {
            AddChampion(SaveVersions::championName(save), SaveVersions::ChampionScore, SaveVersions::ChampionFile,
                        nullptr, folder);
        }
    }
    return 0;
}
