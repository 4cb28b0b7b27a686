#include "app/OnlinePlay.h"

#include "app/GameState.h"
#include "app/ProgramConfig.h"
#include "app/Settings.h"
#include "club/ClubWindow.h"
#include "club/RatedGames.h"
#include "club/StartUpLogin.h"
#include "club/UserFile.h"
#include "common/NoticeWindow.h"
#include "common/Texts.h"
#include "online/OnlineTexts.h"
#include "online/ResultWindow.h"
#include "wire/MoveList.h"
#include "online/StatisticsCalls.h"
#include "online/StatisticsWindow.h"
#include "online/TournamentTablesWindow.h"
#include "platform/ExeFolder.h"
#include "platform/Http.h"
#include "platform/Shell.h"
#include "wire/HiddenStrings.h"

using namespace MoxOnline;

namespace {

// The club's addresses of this installation (the club address as the settings and the
// directory name it, asked at each call).
ClubAddresses clubAddresses(const Settings& settings)
{
    const ProgramConfig& config = programConfig();
    ClubAddresses addresses;
    addresses.clientTag = config.clientTag;
    addresses.clubAddress = [&settings] {
        return Hidden::RevealString(settings.clubServerPath.toStdString(), Hidden::PasswordKey);
    };
    addresses.photoFolder = config.photoFolder;
    addresses.photoHost = config.photoHost;
    addresses.photoPort = config.photoPort;
    addresses.photoUser = config.photoUser;
    addresses.photoUploadFolder = config.photoUploadFolder;
    addresses.photoPassword = config.photoPassword;
    addresses.paymentPage = config.paymentPage;
    return addresses;
}

} // namespace

OnlinePlay::OnlinePlay(QWidget* window, GameState& game, Settings& settings, const FlagImageLists& flagLists,
                       const QImage& background)
    : QObject(window), window_(window), game_(game), settings_(settings), flagLists_(flagLists),
      background_(background), clientTag_(programConfig().clientTag), work_(std::make_unique<BackgroundWork>()),
      clubAddresses_(clubAddresses(settings))
{
}

OnlinePlay::~OnlinePlay()
{
    abortCalls();
}

void OnlinePlay::abortCalls()
{
    work_->abortAll();
}

void OnlinePlay::reportStart()
{
    const QString address = settings_.statServerPlain;
    const bool firstStart = !settings_.uniqueStartSent;
    serviceLine().call<bool>(
        this, [address, firstStart](RequestFrame& frame) { return SendStarts(frame, address, firstStart); },
        [this, firstStart](bool acknowledged) {
            if (firstStart && acknowledged) {
                settings_.uniqueStartSent = true;
                emit settingsChanged();
            }
        });
}

void OnlinePlay::reportDealtGame()
{
    const QString address = settings_.statServerPlain;
    serviceLine().send([address](RequestFrame& frame) { SendGameStart(frame, address); });
}

void OnlinePlay::fetchNextTicket()
{
    game_.nextTicket = {};
    const QString address = settings_.wtServerPlain;
    if (address.isEmpty())
        return;
    const int boardSize = game_.boardSize;
    serviceLine().call<std::optional<DealTicket>>(
        this, [address, boardSize](RequestFrame& frame) { return GiveTicket(frame, address, boardSize); },
        [this](std::optional<DealTicket> ticket) {
            if (ticket && ticket->boardSize == game_.boardSize)
                game_.nextTicket = *ticket;
        });
}

void OnlinePlay::startUpLogin()
{
    StartUpLogin(club_, clubLine(), userFilePath(exeFolderPath()), this, [this](bool) { emit accountStateChanged(); });
    emit accountStateChanged();
}

// The club window, modal; the game's flags decide whether the rating may be chosen and
// whether the account is locked.
void OnlinePlay::openClubWindow()
{
    ClubWindowContext context;
    context.ratingChoiceOpen = game_.ratingChoiceOpen;
    context.gameUnderWay = game_.gameUnderWay;
    context.flagLists = &flagLists_;
    context.userFilePath = userFilePath(exeFolderPath());
    ClubWindow club(club_, clubAddresses_, context, window_);
    club.exec();
}

void OnlinePlay::ratedNewGameStep(std::function<void(bool deal)> then)
{
    if (registering_)
        return;
    if (club_.RatingGameOn && !askYesNo(window_, Tx(tp::GameOnRating) + "\n" + Tx(tp::ReallyStartNewGame))) {
        then(false);
        return;
    }
    club_.RatingGameOn = false;
    game_.ratingChoiceOpen = true;
    game_.gameUnderWay = false;
    openClubWindow();
    if (club_.AccState != PlayingRated) {
        club_.RatingGameOn = false;
        emit accountStateChanged();
        then(true);
        return;
    }
    registering_ = true;
    // The game is played on the ticket that waits for the next deal; when none has arrived yet,
    // one is asked for first: the service rates only a game dealt from its own ticket.
    if (game_.nextTicket.boardSize == game_.boardSize) {
        registerRatedGameOn(game_.nextTicket, std::move(then));
        return;
    }
    const QString address = settings_.wtServerPlain;
    const int boardSize = game_.boardSize;
    serviceLine().call<std::optional<DealTicket>>(
        this, [address, boardSize](RequestFrame& frame) { return GiveTicket(frame, address, boardSize); },
        [this, boardSize, then = std::move(then)](std::optional<DealTicket> ticket) mutable {
            if (ticket && ticket->boardSize == boardSize) {
                registerRatedGameOn(*ticket, std::move(then));
                return;
            }
            // No ticket, no rated game; the account stays logged in.
            registering_ = false;
            club_.AccState = LoggedIn;
            ShowNotice(Tx(tp::CouldNotConnect), Tx(tp::GameNotOnRating));
            emit accountStateChanged();
            then(true);
        });
}

void OnlinePlay::registerRatedGameOn(const DealTicket& named, std::function<void(bool deal)> then)
{
    registerRatedGame(club_, clubLine(), this, [this, named, then = std::move(then)](bool registered) {
        registering_ = false;
        // The deal that follows uses the ticket the registration named, even when another one
        // arrived meanwhile.
        if (registered)
            game_.nextTicket = named;
        if (!registered && club_.AccState == PlayingRated) {
            ShowNotice(Tx(tp::CouldNotConnect), Tx(tp::GameNotOnRating));
            club_.AccState = NotLoggedIn;
        }
        emit accountStateChanged();
        then(true);
    }, named.id);
}

void OnlinePlay::updateRatingAfterWin(int score, std::function<void()> then)
{
    if (club_.AccState != PlayingRated || !club_.RatingGameOn) {
        club_.RatingGameOn = false;
        then();
        return;
    }
    saveWonGame(score, std::move(then));
}

// One save of the won rated game; a failed one is repeated while the player says Yes.
void OnlinePlay::saveWonGame(int score, std::function<void()> then)
{
    saveWonRatedGame(club_, clubLine(), this, game_.boardSize, score, [this, score, then = std::move(then)](WonGameSave save) {
        if (save == WonGameSave::NotAnswered && askYesNo(window_, Tx(tp::CouldNotConnect) + "\n" + Tx(tp::Repeat))) {
            saveWonGame(score, then);
            return;
        }
        // A refused result would be refused again: the player is told, not asked to repeat.
        if (save == WonGameSave::Refused)
            ShowNotice(Tx(tp::CannotWriteResult), Tx(tp::GameNotOnRating));
        club_.RatingGameOn = false;
        then();
    }, game_.gameTicket, encodeMoves(game_.moveCells));
}

void OnlinePlay::offerResultSubmission(int score)
{
    game_.tournamentPlace = -1;
    TournamentIdentity identity{settings_.wtNick, settings_.wtCity, settings_.wtCountry, settings_.wtSex};
    ResultWindow result(serviceLine(), settings_.wtServerPlain, game_.boardSize, score, identity, flagLists_,
                        &background_, window_);
    result.setPlayedGame(game_.gameTicket, encodeMoves(game_.moveCells));
    result.exec();
    settings_.wtNick = identity.nick;
    settings_.wtCity = identity.city;
    settings_.wtCountry = identity.country;
    settings_.wtSex = identity.sex;
    game_.tournamentPlace = result.place();
}

void OnlinePlay::rewardAndCloseRatedGame()
{
    if (club_.AccState != PlayingRated)
        return;
    // The rated game ends now; its reward is shown when the club has paid it.
    club_.AccState = LoggedIn;
    payRatedGameReward(club_, clubLine(), this, game_.tournamentPlace, [this](int reward) {
        if (reward > 0)
            ShowNotice(Tx(tp::YouGet) + " " + QString::number(reward) + QString::fromLatin1(tl::Zors));
        emit accountStateChanged();
    });
    emit accountStateChanged();
}

void OnlinePlay::openTournamentTables()
{
    if (!settings_.wtOpen) {
        ShowNotice(Tx(tp::TournamentUnavailable));
        return;
    }
    TournamentTablesWindow tables(serviceLine(), settings_.wtServerPlain, game_.boardSize,
                                  game_.androidTableChosen ? TablePlatform::Android : TablePlatform::Windows,
                                  flagLists_, &background_, window_);
    tables.exec();
    game_.androidTableChosen = tables.platform() == TablePlatform::Android;
}

void OnlinePlay::openStatistics()
{
    StatisticsWindow statistics(serviceLine(), settings_.statServerPlain, settings_.liked, settings_.wtNick,
                                &background_, window_);
    connect(&statistics, &StatisticsWindow::likeSent, this, [this](const QString& nick) {
        settings_.wtNick = nick;
        settings_.liked = true;
        emit settingsChanged();
    });
    statistics.exec();
    settings_.wtNick = statistics.nick(); // a nick given in the like box stays, sent or not
}

void OnlinePlay::openClubFromAccountIcon()
{
    game_.ratingChoiceOpen = false;
    openClubWindow();
    emit accountStateChanged();
}
