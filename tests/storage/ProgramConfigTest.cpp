// Moxaline.conf: reading over the defaults, and the file installed in the program folder.
#include "app/ProgramConfig.h"
#include "wire/HiddenStrings.h"
#include "StorageTestHelpers.h"

#include <gtest/gtest.h>

namespace {
std::string reveal(const std::string& hidden, std::uint16_t key)
{
    return Hidden::RevealString(hidden, key);
}
} // namespace

TEST(ProgramConfigFile, DefaultsNameTheServiceOnThisMachineAndNoPassword)
{
    const ProgramConfig c = defaultProgramConfig();
    EXPECT_EQ(reveal(c.directoryAddress, Hidden::PathKey), "http://127.0.0.1:8610/directory.txt");
    EXPECT_EQ(reveal(c.tournamentAddress, Hidden::PathKey), "http://127.0.0.1:8610/wt");
    EXPECT_EQ(reveal(c.statisticsAddress, Hidden::PathKey), "http://127.0.0.1:8610/stat");
    EXPECT_EQ(reveal(c.clubAddress, Hidden::PasswordKey), "http://127.0.0.1:8610/club");
    EXPECT_EQ(reveal(c.photoFolder, Hidden::PasswordKey), "http://127.0.0.1:8610/photos/");
    EXPECT_EQ(reveal(c.photoHost, Hidden::PasswordKey), "127.0.0.1");
    EXPECT_EQ(reveal(c.photoUser, Hidden::PasswordKey), "moxaline");
    EXPECT_EQ(reveal(c.photoUploadFolder, Hidden::PasswordKey), "/");
    EXPECT_EQ(c.photoPort, 8621);
    EXPECT_TRUE(c.photoPassword.empty());
    EXPECT_TRUE(c.helpPages[0].endsWith("/progr/any.php#Label_Moxaline"));
    EXPECT_TRUE(c.helpPages[1].endsWith("/progr/any.html#Label_Moxaline"));
}

TEST(ProgramConfigFile, KeysOverrideDefaultsAndEmptyOrUnknownOnesDoNot)
{
    const ProgramConfig c = readProgramConfig(QStringLiteral(
        "; comment\r\n[Service]\r\nClientTag = Tag/2 \r\nMakersLabel=\r\nNoSuchKey=1\r\n"
        "[About]\r\nTownRu=Томск\r\n# another comment\r\n[Photos]\r\nPort=99999\r\nPassword=abc\r\n"
        "[Pages]\r\nSite1=https://a.example/#x=y\r\n"));
    EXPECT_EQ(c.clientTag, "Tag/2");
    EXPECT_EQ(c.makersLabel, defaultProgramConfig().makersLabel);
    EXPECT_EQ(c.authorTown[1], QStringLiteral("Томск"));
    EXPECT_EQ(c.authorTown[0], defaultProgramConfig().authorTown[0]);
    EXPECT_EQ(c.photoPort, 8621) << "not a port";
    EXPECT_EQ(c.photoPassword, "abc");
    EXPECT_EQ(c.siteAddresses[0], "https://a.example/#x=y");
}

TEST(ProgramConfigFile, InstalledFileHoldsTheDefaultsAndTheHiddenPhotoPassword)
{
    const ProgramConfig c = readProgramConfig(QString::fromUtf8(fileBytes("Moxaline.conf")));
    const ProgramConfig d = defaultProgramConfig();
    EXPECT_EQ(reveal(c.photoPassword, Hidden::PasswordKey), "zorfoto");
    EXPECT_NE(c.photoPassword, "zorfoto");
    EXPECT_EQ(c.directoryAddress, d.directoryAddress);
    EXPECT_EQ(c.clubAddress, d.clubAddress);
    EXPECT_EQ(c.paymentPage, d.paymentPage);
    EXPECT_EQ(c.clientTag, d.clientTag);
    EXPECT_EQ(c.authorCredit, d.authorCredit);
}
