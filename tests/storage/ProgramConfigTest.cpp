// Moxaline.conf: reading over the defaults, and the file installed in the program folder.
#include "app/ProgramConfig.h"
#include "common/HiddenStrings.h"
#include "StorageTestHelpers.h"

#include <gtest/gtest.h>

namespace {
std::string Reveal(const std::string& hidden, std::uint16_t key)
{
    return UGames::RevealString(hidden, key);
}
} // namespace

TEST(ProgramConfigFile, DefaultsNameTheServiceOnThisMachineAndNoPassword)
{
    const TProgramConfig c = DefaultProgramConfig();
    EXPECT_EQ(Reveal(c.DirectoryAddress, UGames::PathKey), "http://127.0.0.1:8610/directory.txt");
    EXPECT_EQ(Reveal(c.TournamentAddress, UGames::PathKey), "http://127.0.0.1:8610/wt");
    EXPECT_EQ(Reveal(c.StatisticsAddress, UGames::PathKey), "http://127.0.0.1:8610/stat");
    EXPECT_EQ(Reveal(c.ClubAddress, UGames::PasswordKey), "http://127.0.0.1:8610/club");
    EXPECT_EQ(Reveal(c.PhotoFolder, UGames::PasswordKey), "http://127.0.0.1:8610/photos/");
    EXPECT_EQ(Reveal(c.PhotoHost, UGames::PasswordKey), "127.0.0.1");
    EXPECT_EQ(Reveal(c.PhotoUser, UGames::PasswordKey), "moxaline");
    EXPECT_EQ(Reveal(c.PhotoUploadFolder, UGames::PasswordKey), "/");
    EXPECT_EQ(c.PhotoPort, 8621);
    EXPECT_TRUE(c.PhotoPassword.empty());
    EXPECT_TRUE(c.HelpPages[0].endsWith("/progr/any.php#Label_Moxaline"));
    EXPECT_TRUE(c.HelpPages[1].endsWith("/progr/any.html#Label_Moxaline"));
}

TEST(ProgramConfigFile, KeysOverrideDefaultsAndEmptyOrUnknownOnesDoNot)
{
    const TProgramConfig c = ReadProgramConfig(QStringLiteral(
        "; comment\r\n[Service]\r\nClientTag = Tag/2 \r\nMakersLabel=\r\nNoSuchKey=1\r\n"
        "[About]\r\nTownRu=Томск\r\n# another comment\r\n[Photos]\r\nPort=99999\r\nPassword=abc\r\n"
        "[Pages]\r\nSite1=https://a.example/#x=y\r\n"));
    EXPECT_EQ(c.ClientTag, "Tag/2");
    EXPECT_EQ(c.MakersLabel, DefaultProgramConfig().MakersLabel);
    EXPECT_EQ(c.AuthorTown[1], QStringLiteral("Томск"));
    EXPECT_EQ(c.AuthorTown[0], DefaultProgramConfig().AuthorTown[0]);
    EXPECT_EQ(c.PhotoPort, 8621) << "not a port";
    EXPECT_EQ(c.PhotoPassword, "abc");
    EXPECT_EQ(c.SiteAddresses[0], "https://a.example/#x=y");
}

TEST(ProgramConfigFile, InstalledFileHoldsTheDefaultsAndTheHiddenPhotoPassword)
{
    const TProgramConfig c = ReadProgramConfig(QString::fromUtf8(FileBytes("Moxaline.conf")));
    const TProgramConfig d = DefaultProgramConfig();
    EXPECT_EQ(Reveal(c.PhotoPassword, UGames::PasswordKey), "zorfoto");
    EXPECT_NE(c.PhotoPassword, "zorfoto");
    EXPECT_EQ(c.DirectoryAddress, d.DirectoryAddress);
    EXPECT_EQ(c.ClubAddress, d.ClubAddress);
    EXPECT_EQ(c.PaymentPage, d.PaymentPage);
    EXPECT_EQ(c.ClientTag, d.ClientTag);
    EXPECT_EQ(c.AuthorCredit, d.AuthorCredit);
}
