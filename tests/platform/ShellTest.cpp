// The program's folder and file attributes.
#include "platform/ExeFolder.h"
#include "platform/Shell.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ExeFolder, IsTheFolderOfTheRunningProgramWithOneTrailingSlash)
{
    const QString folder = exeFolderPath();
    EXPECT_TRUE(folder.endsWith('/'));
    EXPECT_FALSE(folder.endsWith("//"));
    EXPECT_EQ(folder, QCoreApplication::applicationDirPath() + '/');
}

// The installed game keeps its files in the player's own folder, not beside its program file.
TEST(ExeFolder, TheInstalledGameUsesTheFolderItWasGivenUntilItIsCleared)
{
    const QString own = exeFolderPath();
    useProgramFolder("/home/player/.local/share/moxaline");
    EXPECT_EQ(exeFolderPath(), "/home/player/.local/share/moxaline/");
    useProgramFolder("/srv/games/moxaline/");
    EXPECT_EQ(exeFolderPath(), "/srv/games/moxaline/");
    useProgramFolder(QString());
    EXPECT_EQ(exeFolderPath(), own);
}

TEST(ExeFolder, FolderOfAProgramInTheRootIsTheRootWithOneSlash)
{
    const std::pair<QString, QString> cases[] = {
        {"/moxaline", "/"},
        {"/usr/games/moxaline", "/usr/games/"},
        {"/opt/Moxaline Game/bin/moxaline", "/opt/Moxaline Game/bin/"},
    };
    for (const auto& [program, folder] : cases)
        EXPECT_EQ(folderOfProgram(program), folder) << program.toStdString();
}

TEST(FileAttributes, ReportExistenceReadOnlyAndHidden)
{
    QTemporaryDir dir;
    EXPECT_FALSE(getFileAttributes(dir.filePath("none")).exists);
    QFile f(dir.filePath(".hidden"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    FileAttributes a = getFileAttributes(f.fileName());
    EXPECT_TRUE(a.exists);
    EXPECT_TRUE(a.hidden);
    EXPECT_FALSE(a.readOnly);
    f.setPermissions(QFileDevice::ReadOwner);
    a = getFileAttributes(f.fileName());
    EXPECT_TRUE(a.readOnly);
    EXPECT_FALSE(a.system);
}
