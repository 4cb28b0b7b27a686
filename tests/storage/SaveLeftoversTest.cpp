// The start removes what saves cut short left beside the game's files, and nothing else: a
// folder holding leftovers of every saved file and look-alikes that are not the game's.
#include "app/SaveLeftovers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Entry {
    const char* path; // below the scratch folder; the program folder is "game/"
    bool removed;
};

const Entry Entries[] = {
    // Leftovers: each saved file's name, a dot and six letters, beside that file.
    {"game/Moxaline.ini.BCpxAa", true},
    {"game/Moxaline.cl4.qWeRtY", true},
    {"game/Moxaline.cl8.ZZZZZZ", true},
    {"ZorUser.zor.aBcDeF", true},
    {"game/Moxaline.conf.BCpxAa", true},   // the installed game rewrites a player's old copy once
    // The files themselves and whatever is not a leftover of them.
    {"game/Moxaline.ini", false},
    {"game/Moxaline.cl5", false},
    {"ZorUser.zor", false},
    {"game/Moxaline.ini.bak", false},      // five letters
    {"game/Moxaline.ini.BCpxAa7", false},  // seven characters
    {"game/Moxaline.ini.BCpx1a", false},   // a digit
    {"game/Moxaline.ini.BCpxAa.old", false},
    {"game/Moxaline.cl9.BCpxAa", false},   // no table of that size
    {"game/Moxaline.conf.old.BCpxAa", false}, // a file the game never writes
    {"game/Notes.txt.BCpxAa", false},
    {"game/xMoxaline.ini.BCpxAa", false},
    {"Moxaline.ini.BCpxAa", false},        // the settings file's name in the wrong folder
    {"game/ZorUser.zor.aBcDeF", false},    // the user file's name in the wrong folder
};

TEST(SaveLeftovers, OnlyTheGamesOwnInterruptedSavesAreRemoved)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(QDir(scratch.path()).mkdir("game"));
    for (const Entry& e : Entries) {
        QFile f(scratch.filePath(e.path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << e.path;
        f.write("x\r\n");
    }
    // A folder and a link named like leftovers stay: only regular files are removed.
    ASSERT_TRUE(QDir(scratch.path()).mkpath("game/Moxaline.cl6.FolDer"));
    ASSERT_TRUE(QFile::link(scratch.filePath("game/Moxaline.ini"), scratch.filePath("game/Moxaline.cl7.LinkEd")));

    const QString programFolder = scratch.filePath("game") + '/';
    EXPECT_EQ(removeSaveLeftovers(programFolder), 5);
    for (const Entry& e : Entries)
        EXPECT_EQ(QFile::exists(scratch.filePath(e.path)), !e.removed) << e.path;
    EXPECT_TRUE(QFileInfo(scratch.filePath("game/Moxaline.cl6.FolDer")).isDir());
    EXPECT_TRUE(QFileInfo(scratch.filePath("game/Moxaline.cl7.LinkEd")).isSymLink());
    EXPECT_EQ(removeSaveLeftovers(programFolder), 0);
}

} // namespace
