// The user file: its place above the program folder, its lines, its owner-only mode.
#include "club/UserFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(UserFile, LivesOneFolderAboveTheProgram)
{
    EXPECT_EQ(userFileFolder("/games/Moxaline/"), "/games/");
    EXPECT_EQ(userFileFolder("/Moxaline/"), "/");
    EXPECT_EQ(userFileFolder("/"), "/");
    EXPECT_EQ(userFilePath("/"), "/ZorUser.zor");
}

TEST(UserFile, SavedLoginReadsBackAndIsOwnerOnly)
{
    QTemporaryDir root;
    const QString program = root.path() + "/Moxaline/";
    QDir().mkpath(program);
    const QString path = userFilePath(program);
    EXPECT_EQ(path, root.path() + "/ZorUser.zor");
    // The second value carries a CR LF pair, and the read-back below expects "hidden", so the line
    // break inside the value does not survive the save and read.
    ASSERT_TRUE(SaveUserFile(path, {"Vasya", "hid\r\nden"}));
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
    // Masking with 0777 keeps only the permission bits; 0600 means read and write for the owner
    // and nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600);
    const auto login = ReadUserFile(path);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->nick, "Vasya");
    EXPECT_EQ(login->pwC, "hidden");
    EXPECT_TRUE(DeleteUserFile(path));
    EXPECT_FALSE(userFileExists(path));
    EXPECT_FALSE(ReadUserFile(path));
}

TEST(UserFile, WrongFirstLineOrTooFewLinesIsNoLogin)
{
    // The first line must be "Zor User File" with exactly this case, and at least three lines are
    // needed; an empty third line still counts as a login.
    EXPECT_FALSE(readUserFileLines({"Zor user file", "Vasya", "x"}));
    EXPECT_FALSE(readUserFileLines({"Zor User File", "Vasya"}));
    EXPECT_TRUE(readUserFileLines({"Zor User File", "Vasya", ""}));
}
