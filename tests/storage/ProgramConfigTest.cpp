// Moxaline.conf: reading over the defaults, and the file installed in the program folder.
#include "app/ProgramConfig.h"
#include "platform/ExeFolder.h"
#include "wire/HiddenStrings.h"
#include "StorageTestHelpers.h"

#include <gtest/gtest.h>

namespace {
// Undoes the hiding the configuration keeps its addresses in. Each field is revealed with the key
// it was hidden with.
std::string reveal(const std::string& hidden, std::uint16_t key)
{
    return Hidden::RevealString(hidden, key);
}
} // namespace

TEST(ProgramConfigFile, DefaultsNameTheServiceOnThisMachineAndNoPassword)
{
    const ProgramConfig c = defaultProgramConfig();
    // Every service address points at this machine on port 8610. The first three fields use
    // PathKey and the club and photo fields use PasswordKey.
    EXPECT_EQ(reveal(c.directoryAddress, Hidden::PathKey), "http://127.0.0.1:8610/directory.txt");
    EXPECT_EQ(reveal(c.tournamentAddress, Hidden::PathKey), "http://127.0.0.1:8610/wt");
    EXPECT_EQ(reveal(c.statisticsAddress, Hidden::PathKey), "http://127.0.0.1:8610/stat");
    EXPECT_EQ(reveal(c.clubAddress, Hidden::PasswordKey), "http://127.0.0.1:8610/club");
    EXPECT_EQ(reveal(c.photoFolder, Hidden::PasswordKey), "http://127.0.0.1:8610/photos/");
    EXPECT_EQ(reveal(c.photoHost, Hidden::PasswordKey), "127.0.0.1");
    EXPECT_EQ(reveal(c.photoUser, Hidden::PasswordKey), "moxaline");
    EXPECT_EQ(reveal(c.photoUploadFolder, Hidden::PasswordKey), "/");
    EXPECT_EQ(c.photoPort, 8621);
    // No password is given, so the photo password stays empty.
    EXPECT_TRUE(c.photoPassword.empty());
    EXPECT_TRUE(c.helpPages[0].endsWith("/progr/any.php#Label_Moxaline"));
    EXPECT_TRUE(c.helpPages[1].endsWith("/progr/any.html#Label_Moxaline"));
}

TEST(ProgramConfigFile, KeysOverrideDefaultsAndEmptyOrUnknownOnesDoNot)
{
    // Worked: lines starting with ';' or '#' are skipped, and blanks around '=' and after the
    // value are trimmed. An empty value and an unknown key leave the defaults. In Site1 the '#'
    // and the second '=' stay part of the value.
    const ProgramConfig c = readProgramConfig(QStringLiteral(
        "; comment\r\n[Service]\r\nContactMail = a@b.example \r\nMakersLabel=\r\nNoSuchKey=1\r\n"
        "[About]\r\nTownRu=Томск\r\n# another comment\r\n[Photos]\r\nPort=99999\r\nPassword=abc\r\n"
        "[Pages]\r\nSite1=https://a.example/#x=y\r\nContactMail = a@b.example \r\n"));
    EXPECT_EQ(c.contactMail, "a@b.example");
    EXPECT_EQ(c.makersLabel, defaultProgramConfig().makersLabel);
    // TownRu fills the second town, while the first keeps its default.
    EXPECT_EQ(c.authorTown[1], QStringLiteral("Томск"));
    EXPECT_EQ(c.authorTown[0], defaultProgramConfig().authorTown[0]);
    // 99999 is above the highest port number, so the default 8621 stays.
    EXPECT_EQ(c.photoPort, 8621) << "not a port";
    EXPECT_EQ(c.photoPassword, "abc");
    EXPECT_EQ(c.siteAddresses[0], "https://a.example/#x=y");
}

TEST(ProgramConfigFile, InstalledFileHoldsTheDefaultsAndTheHiddenPhotoPassword)
{
    const ProgramConfig c = readProgramConfig(QString::fromUtf8(fileBytes("Moxaline.conf")));
    const ProgramConfig d = defaultProgramConfig();
    // The installed file holds the photo password in hidden form, not as plain text.
    EXPECT_EQ(reveal(c.photoPassword, Hidden::PasswordKey), "zorfoto");
    EXPECT_NE(c.photoPassword, "zorfoto");
    EXPECT_EQ(c.directoryAddress, d.directoryAddress);
    EXPECT_EQ(c.clubAddress, d.clubAddress);
    EXPECT_EQ(c.paymentPage, d.paymentPage);
    EXPECT_EQ(c.authorCredit, d.authorCredit);
}

// Every copy of Moxaline.conf that the launcher of 1.5 made: the installed file of that version,
// with its client tag.
QString copyOfVersion15()
{
    // The installed file with a client tag line appended under a second [Service] heading.
    return QString::fromUtf8(fileBytes("Moxaline.conf")) + QStringLiteral("\n[Service]\nClientTag=MoxalineClient/1.5 (Linux)\n");
}

TEST(ProgramConfigFile, ClientTagIsTheProgramsWhateverAFileSays)
{
    const ProgramConfig c = readProgramConfig(QStringLiteral("[Service]\nClientTag=MoxalineClient/1.4 (Linux)\n"));
    // A client tag read from a file is ignored, and the program's default stays.
    EXPECT_EQ(c.clientTag, defaultProgramConfig().clientTag);
    EXPECT_TRUE(c.clientTag.startsWith("MoxalineClient/")) << c.clientTag.toStdString();
    EXPECT_TRUE(c.clientTag.endsWith(" (Linux)")) << c.clientTag.toStdString();
}

TEST(ProgramConfigFile, PlayerSetsOnlyWhatTheGameShowsOrOpensForThem)
{
    const struct {
        const char* section;
        const char* name;
        bool mayPlayerSet;
    } cases[] = {
        {"Pages", "HelpPage1", true},     {"Pages", "Site2", true},          {"Pages", "ContactMail", true},
        {"About", "TownRu", true},        {"About", "CreditHeading", true},  {"Pages", "PaymentPage", false},
        {"Service", "DirectoryAddress", false}, {"Service", "ClubAddress", false}, {"Service", "MakersLabel", false},
        {"Service", "ClientTag", false},  {"Photos", "Host", false},         {"Photos", "Password", false},
        {"About", "NoSuchKey", false},    {"Service", "Site1", false},
    };
    // The section matters as well as the key: Site1 may be set under Pages but not under Service.
    for (const auto& c : cases)
        EXPECT_EQ(playerMaySet(QString::fromLatin1(c.section), QString::fromLatin1(c.name)), c.mayPlayerSet)
            << c.section << "/" << c.name;
}

TEST(ProgramConfigFile, AdministratorsFileGoesOverTheInstallationsAndThePlayerOnlyOverPages)
{
    const QString shipped = QString::fromUtf8(fileBytes("Moxaline.conf"));
    const QString administrators = QStringLiteral(
        "[Service]\nDirectoryAddress=admins-directory\n[Pages]\nSite1=https://club.example/\n"
        "[Photos]\nHost=admins-host\n");
    const QString players = QStringLiteral(
        "[Service]\nDirectoryAddress=players-directory\nClientTag=Mine/1\n[Pages]\nSite1=https://mine.example/\n"
        "PaymentPage=players-payment\n[Photos]\nHost=players-host\nPassword=players-password\n"
        "[About]\nTown=Omsk\n");
    // Worked: the administrator's DirectoryAddress and Host win. Of the player's file only the
    // page and town keys take effect, so the player's directory, client tag, payment page, photo
    // host and password are dropped.
    const ProgramConfig c = installedProgramConfig(shipped, administrators, players);
    const ProgramConfig installation = readProgramConfig(shipped);
    EXPECT_EQ(c.directoryAddress, "admins-directory");
    EXPECT_EQ(c.photoHost, "admins-host");
    EXPECT_EQ(c.photoPassword, installation.photoPassword);
    EXPECT_EQ(c.paymentPage, installation.paymentPage);
    EXPECT_EQ(c.clubAddress, installation.clubAddress);
    EXPECT_EQ(c.clientTag, installation.clientTag);
    EXPECT_EQ(c.siteAddresses[0], "https://mine.example/");
    EXPECT_EQ(c.authorTown[0], "Omsk");
    // Without the administrator's file and the player's, the installation's file alone.
    EXPECT_EQ(installedProgramConfig(shipped, {}, {}).photoPassword, installation.photoPassword);
}

TEST(ProgramConfigFile, CopyOfAnInstallationsFileKeepsOnlyWhatThePlayerChanged)
{
    // A copy as it was made: nothing of the player's, so nothing is kept.
    EXPECT_EQ(playerConfigKept(copyOfVersion15()), QString());

    // The player changed a page, the about window's town and the directory's address.
    QString changed = copyOfVersion15();
    // Each replace changes one value in the copy. The directory address gets another value in
    // place of its hidden text.
    changed.replace(QStringLiteral("Site2=https://games.moxaline.example/"), QStringLiteral("Site2=https://mine.example/"));
    changed.replace(QStringLiteral("TownRu=Новосибирск"), QStringLiteral("TownRu=Омск"));
    changed.replace(QStringLiteral("DirectoryAddress=ykWQe0SGC1GBi+/1ws4hnwL+yPb1LNmYdQ7JTlG7bjnqaML"),
                    QStringLiteral("DirectoryAddress=elsewhere"));
    // An unchanged copy yields an empty text. An empty optional means the text is not such a copy
    // at all and is left alone.
    const std::optional<QString> kept = playerConfigKept(changed);
    ASSERT_TRUE(kept.has_value());
    // Only the player-settable keys whose values differ are kept, each under its section heading
    // with plain line feeds. The changed directory address and the unchanged Site1 are dropped.
    EXPECT_TRUE(kept->contains(QStringLiteral("[Pages]\nSite2=https://mine.example/\n[About]\nTownRu=Омск")))
        << kept->toStdString();
    EXPECT_FALSE(kept->contains(QStringLiteral("elsewhere")));
    EXPECT_FALSE(kept->contains(QStringLiteral("Site1")));
    // What is kept is a player's own file: it stays as it is from then on.
    EXPECT_FALSE(playerConfigKept(*kept).has_value());
    // Read as the player's file, the kept text brings back both changes over the installation's
    // values.
    const ProgramConfig c = installedProgramConfig(copyOfVersion15(), {}, *kept);
    EXPECT_EQ(c.siteAddresses[1], "https://mine.example/");
    EXPECT_EQ(c.authorTown[1], QStringLiteral("Омск"));

    EXPECT_FALSE(playerConfigKept(QString()).has_value());
    // Neither an empty text nor a hand-written file counts as a copy.
    EXPECT_FALSE(playerConfigKept(QStringLiteral("; mine\n[About]\nTown=Omsk\n")).has_value());
}

TEST(ProgramConfigFile, InstallationsFilesLieBesideTheInstalledProgramsRoot)
{
    const struct {
        const char* program;
        const char* shipped;
        const char* administrators;
    } cases[] = {
        {"/usr/libexec/moxaline/Moxaline", "/usr/share/moxaline/Moxaline.conf", "/etc/moxaline/Moxaline.conf"},
        {"/tmp/scratch/root/usr/libexec/moxaline/Moxaline", "/tmp/scratch/root/usr/share/moxaline/Moxaline.conf",
         "/tmp/scratch/root/etc/moxaline/Moxaline.conf"},
    };
    for (const auto& c : cases) {
        // Worked: the root is taken as the folder above usr in the program's path. The shipped
        // file lies under usr/share and the administrator's under etc, and the second case shows
        // that a prefix above usr is kept.
        const InstallationConfigFiles files = installationConfigFiles(QString::fromLatin1(c.program));
        EXPECT_EQ(files.shipped, QString::fromLatin1(c.shipped));
        EXPECT_EQ(files.administrators, QString::fromLatin1(c.administrators));
    }
}

// The installed game's first start after an upgrade: the player's copy stops shadowing the
// installation's files, what the player changed stays, and the copy is kept beside.
TEST(ProgramConfigFile, InstalledGameRewritesAPlayersCopyOnceAndReadsTheInstallation)
{
    // A scratch root stands in for the file system, with the installation files under usr/share
    // and etc and the player's folder beside them.
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString root = scratch.path();
    QDir(root).mkpath(QStringLiteral("usr/share/moxaline"));
    QDir(root).mkpath(QStringLiteral("etc/moxaline"));
    QDir(root).mkpath(QStringLiteral("player"));
    // A failed ASSERT here returns only from the lambda, so the test goes on to its checks.
    const auto write = [](const QString& path, const QString& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    };
    const InstallationConfigFiles files{root + "/usr/share/moxaline/Moxaline.conf", root + "/etc/moxaline/Moxaline.conf"};
    write(files.shipped, QString::fromUtf8(fileBytes("Moxaline.conf")));
    // The administrator moves the directory address.
    write(files.administrators, QStringLiteral("[Service]\nDirectoryAddress=moved\n"));
    QString copy = copyOfVersion15();
    // The player changed the first town in the copy.
    copy.replace(QStringLiteral("Town=Novosibirsk"), QStringLiteral("Town=Omsk"));
    const QString players = root + "/player/Moxaline.conf";
    write(players, copy);

    // Points the program folder and the installation's files at the scratch root for one read,
    // then resets both so later tests see the defaults.
    useProgramFolder(root + "/player/");
    useInstallationConfig(files);
    const ProgramConfig c = programConfig();
    useInstallationConfig(std::nullopt);
    useProgramFolder({});
    EXPECT_EQ(c.directoryAddress, "moved");
    EXPECT_EQ(c.authorTown[0], "Omsk");
    // The player's copy is kept byte for byte beside the new file, with .old added to its name.
    EXPECT_EQ(QString::fromUtf8(fileBytes(players + ".old")), copy);
    const QString rewritten = QString::fromUtf8(fileBytes(players));
    // The rewritten player's file keeps only the changed town, with CRLF line ends, and no
    // directory address.
    EXPECT_TRUE(rewritten.contains(QStringLiteral("[About]\r\nTown=Omsk\r\n"))) << rewritten.toStdString();
    EXPECT_FALSE(rewritten.contains(QStringLiteral("DirectoryAddress")));
}
