// The main window's online steps: the top row of icons, the start report and the report of a
// dealt game against the real service, the paused tournament, and the Moxaline.ini that a new
// installation gets.
#include "RecordingListener.h"
#include "ServiceProcess.h"

#include "app/MainWindow.h"
#include "app/OnlinePlay.h"
#include "app/ProgramConfig.h"
#include "app/ServiceDirectory.h"
#include "app/Settings.h"
#include "common/NoticeWindow.h"
#include "online/StatisticsCalls.h"
#include "platform/Http.h"
#include "platform/ImageBox.h"
#include "platform/TextCodec.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

using namespace MoxOnline;

namespace {

// The main window without its sounds.
class QuietMainWindow : public MainWindow {
protected:
    void playSound(const QString&) override {}
};

class OnlinePlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        service.start();
        Settings::statServerPlain = QString::fromStdString(service.baseUrl() + "/stat");
        Settings::wtServerPlain = QString::fromStdString(service.baseUrl() + "/wt");
    }
    void TearDown() override
    {
        ServiceDirectory::storeLink.clear();
        Settings::uniqueStartSent = true;
        Settings::wtOpen = false;
    }
    StatisticsTotals totals()
    {
        StatisticsTotals read;
        RequestFrame frame(*window.http, programConfig().clientTag);
        EXPECT_TRUE(ReadStat(frame, Settings::statServerPlain, read));
        return read;
    }

    TempFolder folder;
    ServiceProcess service{folder.path()};
    QuietMainWindow window;
};

bool paintedOver(ImageBox& icon, const QImage& background)
{
    const QImage behind = background.copy(icon.geometry()).convertToFormat(QImage::Format_RGB32);
    return icon.picture().convertToFormat(QImage::Format_RGB32) != behind;
}

} // namespace

TEST_F(OnlinePlayTest, TheTopRowShowsItsIconsWithTheirHints)
{
    window.dismissSplash();
    for (ImageBox* icon : {window.tournamentIcon, window.statisticsIcon, window.helpIcon, window.downloadIcon}) {
        EXPECT_TRUE(icon->isVisibleTo(&window)) << icon->toolTip().toStdString();
        EXPECT_TRUE(paintedOver(*icon, window.background())) << icon->toolTip().toStdString();
    }
    EXPECT_FALSE(window.storeIcon->isVisibleTo(&window)); // no store link: no store icon, no click spot
    EXPECT_EQ(window.tournamentIcon->toolTip(), "Darad Aru Vad");
    EXPECT_EQ(window.statisticsIcon->toolTip(), "Statistics");
    EXPECT_EQ(window.helpIcon->toolTip(), "Help");
    EXPECT_EQ(window.downloadIcon->toolTip(), "Download \"Moxaline.apk\"");
    EXPECT_EQ(window.downloadIcon->geometry(), QRect(850 - 53, 5, 48, 48));

    ServiceDirectory::storeLink = QStringLiteral("https://play.example/moxaline");
    OnlinePlay::ShowOnlineIcons(window);
    EXPECT_TRUE(window.storeIcon->isVisibleTo(&window));
    EXPECT_TRUE(paintedOver(*window.storeIcon, window.background()));
    EXPECT_EQ(window.storeIcon->toolTip(), "\"Moxaline\" on Google Play");
}

TEST_F(OnlinePlayTest, StartsAndDealtGamesAreReported)
{
    Settings::uniqueStartSent = false;
    OnlinePlay::reportStart(window);
    EXPECT_TRUE(Settings::uniqueStartSent);
    OnlinePlay::reportStart(window);
    window.dealNewGame();
    const StatisticsTotals read = totals();
    EXPECT_EQ(read.starts, 2);
    EXPECT_EQ(read.uniqueStarts, 1);
    EXPECT_EQ(read.gameCounters[0], 1);
}

TEST_F(OnlinePlayTest, AnUnacknowledgedFirstStartIsReportedAgainLater)
{
    service.stop();
    Settings::uniqueStartSent = false;
    OnlinePlay::reportStart(window);
    EXPECT_FALSE(Settings::uniqueStartSent);
}

TEST_F(OnlinePlayTest, APausedTournamentShowsItsNoticeInsteadOfTheTables)
{
    Settings::wtOpen = false;
    QString shown;
    QTimer::singleShot(50, [&] {
        if (auto* notice = qobject_cast<NoticeWindow*>(QApplication::activeModalWidget())) {
            shown = notice->headlineLabel->text();
            notice->close();
        }
    });
    OnlinePlay::openTournamentTables(window);
    EXPECT_EQ(shown, "Darad Aru Vad Tournament is temporarily unavailable");
}

TEST(NewInstallation, ItsSettingsFileReportsTheFirstStartAndOffersTheLike)
{
    std::vector<std::string> raw;
    ASSERT_TRUE(readTextLines(QStringLiteral(MOXALINE_DIST_FOLDER "Moxaline.ini"), raw));
    QStringList lines;
    for (const auto& line : raw)
        lines.append(fromAnsi(line));
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[1], QString::fromUtf8("0##л4"));
    SettingsValues values;
    ASSERT_TRUE(readSettingsLines(lines, values));
    EXPECT_FALSE(values.uniqueStartSent);
    EXPECT_FALSE(values.liked);
    EXPECT_EQ(values.boardSize, 4);
    EXPECT_EQ(values.languageIndex, 0);
    EXPECT_EQ(values.wtNick, "Incognito");
    EXPECT_EQ(values.wtServerPath.toStdString(), defaultProgramConfig().tournamentAddress);
    EXPECT_EQ(values.statServerPath.toStdString(), defaultProgramConfig().statisticsAddress);
    // The file the game writes for the same values is the same, byte for byte.
    EXPECT_EQ(settingsLines(values), lines);
}
