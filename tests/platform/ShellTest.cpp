// The program's folder and file attributes.
#include "platform/ExeFolder.h"
#include "platform/Shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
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

namespace {

// Stands in for the desktop: records every address handed to it.
class DesktopRecorder : public QObject {
    Q_OBJECT
public:
    QStringList opened;
public slots:
    void open(const QUrl& url) { opened << url.toString(); }
};

} // namespace

TEST(OpenAddress, OnlyWebAndMailAddressesReachTheDesktop)
{
    DesktopRecorder desktop;
    const char* schemes[] = {"http", "https", "mailto", "ftp", "smb", "javascript", "data", "moxaline"};
    for (const char* scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &desktop, "open");
    const struct { const char* address; bool opens; } cases[] = {
        {"https://play.example/moxaline", true},
        {"http://127.0.0.1:8610/news", true},
        {"HTTP://moxaline.example/", true},
        {"mailto:zor@mox.example?subject=x", true},
        {"ftp://files.example/moxaline.apk", false},
        {"smb://server/share/program.exe", false},
        {"javascript:alert(1)", false},
        {"data:text/html,<b>x</b>", false},
        {"moxaline://anything", false},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"http:///no-host", false},
        {"", false},
    };
    for (const auto& c : cases) {
        desktop.opened.clear();
        EXPECT_EQ(isOpenableAddress(c.address), c.opens) << c.address;
        const bool handed = openAddress(c.address);
        EXPECT_EQ(!desktop.opened.isEmpty(), c.opens) << c.address;
        if (!c.opens)
            EXPECT_FALSE(handed) << c.address;
    }
    for (const char* scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

TEST(MessageBoxText, EachLineEndIsOneBreak)
{
    const std::pair<QString, QString> cases[] = {
        {"has invalid attributes!\n\rThe work", "has invalid attributes!\nThe work"},
        {"a\r\nb", "a\nb"},
        {"a\nb\rc", "a\nb\nc"},
        {"a\n\nb", "a\n\nb"},
        {"plain", "plain"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(oneBreakPerLineEnd(text), shown) << text.toStdString();
}

#include "ShellTest.moc"
