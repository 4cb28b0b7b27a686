// The program's folder and file attributes.
#include "platform/ExeFolder.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <QDesktopServices>
#include <QUrl>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// exeFolderPath must equal the application folder with exactly one slash added.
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
    // A path without a trailing slash gets one, and one that already ends in a slash is not
    // doubled. An empty string restores the program's own folder.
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
    // folderOfProgram keeps everything up to and including the last slash, so a program at the
    // root gives a lone slash and spaces in names survive.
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
    // A name starting with a dot counts as hidden.
    FileAttributes a = getFileAttributes(f.fileName());
    EXPECT_TRUE(a.exists);
    EXPECT_TRUE(a.hidden);
    EXPECT_FALSE(a.readOnly);
    // With only the owner-read permission left, the file reports read-only; system is expected
    // false for an ordinary file.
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
    // Every address the handler receives, as a string, in arrival order.
    QStringList opened;
public slots:
    // Must be a slot, since setUrlHandler invokes it by the name open. That needs Q_OBJECT and the
    // moc include at the end of the file.
    void open(const QUrl& url) { opened << url.toString(); }
};

} // namespace

TEST(OpenAddress, OnlyWebAndMailAddressesReachTheDesktop)
{
    DesktopRecorder desktop;
    const char* schemes[] = {"http", "https", "mailto", "ftp", "smb", "javascript", "data", "moxaline"};
    // Handlers for all eight schemes catch anything openAddress hands on, so no real program
    // starts and each hand-off shows up in opened.
    for (const char* scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &desktop, "open");
    // Upper-case HTTP still opens. An http address without a host, a bare path, an empty string
    // and every other scheme listed are refused.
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
        // A refused address must also make openAddress return false; for accepted ones the return
        // value is not checked.
        if (!c.opens)
            EXPECT_FALSE(handed) << c.address;
    }
    // Unsetting the handlers keeps them from reaching later tests.
    for (const char* scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

TEST(MessageBoxText, EachLineEndIsOneBreak)
{
    // Each of \n\r, \r\n, a lone \n and a lone \r counts as one break, while two \n in a row stay
    // two breaks.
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

// The photo's file dialog opens in the player's pictures folder, or at home when there is
// none: never in the folder the game was started from.
TEST(OpenFileDialog, StartsInThePicturesFolderOrAtHome)
{
    QTemporaryDir scratch;
    const QString home = scratch.filePath("home");
    const QString config = scratch.filePath("config");
    ASSERT_TRUE(QDir().mkpath(home) && QDir().mkpath(config));
    // HOME and XDG_CONFIG_HOME point into the scratch folder, so the pictures folder is looked up
    // from the user-dirs.dirs written there.
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    struct Case {
        const char* userDirs;     // the user's user-dirs.dirs; nullptr: none
        const char* makeFolder;   // below home; nullptr: none
        const char* startsIn;     // below home
    };
    const Case cases[] = {
        {nullptr, "Pictures", "Pictures"},                                  // the default name
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "Bilder", "Bilder"},       // the user's own name
        {"XDG_PICTURES_DIR=\"$HOME/Fotos\"\n", nullptr, ""},               // named but missing: home
    };
    for (const Case& c : cases) {
        // Every case starts from an empty home and no user-dirs.dirs.
        QFile::remove(config + "/user-dirs.dirs");
        QDir(home).removeRecursively();
        QDir().mkpath(home);
        if (c.userDirs) {
            QFile dirs(config + "/user-dirs.dirs");
            ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
            dirs.write(c.userDirs);
        }
        if (c.makeFolder)
            QDir(home).mkpath(c.makeFolder);
        QString shownFolder;
        // openFileDialog blocks in a modal loop, so the timer is armed first. After 50 ms it reads
        // the shown folder and rejects the dialog, which is why chosen comes back empty. If the
        // active modal widget is not a QFileDialog, shownFolder stays empty and the check fails.
        QTimer::singleShot(50, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                shownFolder = dialog->directory().absolutePath();
                dialog->reject();
            }
        });
        const QString chosen = openFileDialog(nullptr, QStringLiteral("Photo"), QStringLiteral("JPEG (*.jpg *.jpeg)"));
        EXPECT_TRUE(chosen.isEmpty());
        // cleanPath drops the trailing slash, so an empty startsIn expects home itself.
        const QString expected = QDir::cleanPath(QDir(home).absolutePath() + '/' + c.startsIn);
        EXPECT_EQ(shownFolder.toStdString(), expected.toStdString())
            << (c.userDirs ? c.userDirs : "no user-dirs.dirs");
    }
    // The previous values are put back after the loop.
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
}

#include "ShellTest.moc"
