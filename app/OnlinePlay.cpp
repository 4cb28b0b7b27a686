#include "app/OnlinePlay.h"

#include "app/MainWindow.h"
#include "app/ProgramConfig.h"
#include "app/ServiceDirectory.h"
#include "app/Settings.h"
#include "common/NoticeWindow.h"
#include "online/OnlinePictures.h"
#include "online/OnlineTexts.h"
#include "online/ResultWindow.h"
#include "online/StatisticsCalls.h"
#include "online/StatisticsWindow.h"
#include "online/TournamentTablesWindow.h"
#include "platform/Http.h"
#include "platform/ImageBox.h"

using namespace MoxOnline;

namespace OnlinePlay {
namespace {

RequestFrame frameOf(MainWindow& window)
{
    return RequestFrame(*window.http, programConfig().clientTag);
}

// Paints the icon over the background behind it, shows it and sets its hint.
void placeIcon(MainWindow& window, ImageBox* icon, const QString& pictureName, const QString& hint)
{
    paintBackgroundBehind(*icon, window.background());
    icon->canvas().draw(0, 0, onlinePicture(pictureName));
    icon->update();
    icon->setToolTip(hint);
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

void reportStart(MainWindow& window)
{
    RequestFrame frame = frameOf(window);
    if (Settings::uniqueStartSent)
        SendStarts(frame, Settings::statServerPlain, false);
    else
        Settings::uniqueStartSent = SendStarts(frame, Settings::statServerPlain, true);
}

void reportDealtGame(MainWindow& window)
{
    RequestFrame frame = frameOf(window);
    SendGameStart(frame, Settings::statServerPlain);
}

void ShowOnlineIcons(MainWindow& window)
{
    placeIcon(window, window.tournamentIcon, QStringLiteral("Earth48"), QString::fromLatin1(tl::DaradAruVad));
    window.tournamentIcon->show();
    placeIcon(window, window.statisticsIcon, QStringLiteral("Stat48"), Tx(tp::Statistics));
    placeIcon(window, window.storeIcon, QStringLiteral("GPlay48"),
              quoted(Tx(tp::Moxaline)) + Tx(tp::On) + QString::fromLatin1(tl::GooglePlay));
    window.storeIcon->setVisible(!ServiceDirectory::storeLink.isEmpty());
    placeIcon(window, window.helpIcon, QStringLiteral("Help48"), Tx(tp::Help));
    placeIcon(window, window.downloadIcon, QStringLiteral("Android"),
              Tx(tp::Download) + QLatin1Char(' ') + quoted(TxIn(tp::Moxaline, 0) + QStringLiteral(".apk")));
    window.downloadIcon->show();
}

void openTournamentTables(MainWindow& window)
{
    if (!Settings::wtOpen) {
        ShowNotice(Tx(tp::TournamentUnavailable));
        return;
    }
    RequestFrame frame = frameOf(window);
    GameState& game = window.game();
    TournamentTablesWindow tables(frame, Settings::wtServerPlain, game.boardSize,
                                  game.androidTableChosen ? TablePlatform::Android : TablePlatform::Windows,
                                  window.flagLists, &window.background(), &window);
    tables.exec();
    game.androidTableChosen = tables.platform() == TablePlatform::Android;
}

void offerResultSubmission(MainWindow& window, int score)
{
    GameState& game = window.game();
    game.tournamentScore = score;
    game.tournamentPlace = -1;
    TournamentIdentity identity{Settings::wtNick, Settings::wtCity, Settings::wtCountry, Settings::wtSex};
    RequestFrame frame = frameOf(window);
    ResultWindow result(frame, Settings::wtServerPlain, game.boardSize, score, identity, window.flagLists,
                        &window.background(), &window);
    result.exec();
    Settings::wtNick = identity.nick;
    Settings::wtCity = identity.city;
    Settings::wtCountry = identity.country;
    Settings::wtSex = identity.sex;
    game.tournamentPlace = result.place();
}

void openStatistics(MainWindow& window)
{
    RequestFrame frame = frameOf(window);
    StatisticsWindow statistics(frame, Settings::statServerPlain, Settings::liked, Settings::wtNick,
                                &window.background(), &window);
    QObject::connect(&statistics, &StatisticsWindow::likeSent, [&window](const QString& nick) {
        Settings::wtNick = nick;
        Settings::liked = true;
        SaveSettings(window.game().boardSize);
    });
    statistics.exec();
    Settings::wtNick = statistics.nick(); // a nick given in the like box stays, sent or not
}

} // namespace OnlinePlay
