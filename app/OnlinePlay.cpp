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

#include <QTimer>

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
    connect(&club_, &ClubSession::changed, this, &OnlinePlay::accountStateChanged);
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
    nextTicket_ = {};
    const QString address = settings_.wtServerPlain;
    if (address.isEmpty())
        return;
    const int boardSize = game_.boardSize;
    serviceLine().call<std::optional<DealTicket>>(
        this, [address, boardSize](RequestFrame& frame) { return GiveTicket(frame, address, boardSize); },
        [this](std::optional<DealTicket> ticket) {
            if (ticket && ticket->boardSize == game_.boardSize)
                nextTicket_ = *ticket;
        });
}

std::optional<DealTicket> OnlinePlay::takeTicket(int boardSize)
{
    std::optional<DealTicket> ticket;
    if (!nextTicket_.id.empty() && nextTicket_.boardSize == boardSize)
        ticket = nextTicket_;
    fetchNextTicket();
    return ticket;
}

void OnlinePlay::dealWhenTicketed(std::function<void()> deal)
{
    const int boardSize = game_.boardSize;
    const QString address = settings_.wtServerPlain;
    if (address.isEmpty() || (!nextTicket_.id.empty() && nextTicket_.boardSize == boardSize)) {
        deal();
        return;
    }
    // Whichever comes first deals: the ticket, or the end of the wait.
    ticketWait_ = true;
    auto pending = std::make_shared<std::function<void()>>(std::move(deal));
    auto dealOnce = [this, pending] {
        if (!*pending)
            return;
        ticketWait_ = false;
        std::exchange(*pending, nullptr)();
    };
    serviceLine().call<std::optional<DealTicket>>(
        this, [address, boardSize](RequestFrame& frame) { return GiveTicket(frame, address, boardSize); },
        [this, boardSize, dealOnce](std::optional<DealTicket> ticket) {
            if (ticket && ticket->boardSize == boardSize && game_.boardSize == boardSize)
                nextTicket_ = *ticket;
            dealOnce();
        });
    QTimer::singleShot(TicketWaitMs, this, dealOnce);
}

void OnlinePlay::startUpLogin()
{
    StartUpLogin(club_, clubLine(), userFilePath(exeFolderPath()), this, {});
    club_.announceChange();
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
        club_.announceChange();
        then(true);
        return;
    }
    registering_ = true;
    // The game is played on the ticket that waits for the next deal; when none has arrived yet,
    // one is asked for first: the service rates only a game dealt from its own ticket.
    if (nextTicket_.boardSize == game_.boardSize) {
        registerRatedGameOn(nextTicket_, std::move(then));
        return;
    }
    const QString address = settings_.wtServerPlain;
    const int boardSize = game_.boardSize;
    serviceLine().call<std::optional<DealTicket>>(
        this, [address, boardSize](RequestFrame& frame) { return GiveTicket(frame, address, boardSize); },
        [this, boardSize, login = club_.login(), then = std::move(then)](std::optional<DealTicket> ticket) mutable {
            if (!club_.holds(login)) { // signed out meanwhile: no rated game to register
                registering_ = false;
                then(true);
                return;
            }
            if (ticket && ticket->boardSize == boardSize) {
                registerRatedGameOn(*ticket, std::move(then));
                return;
            }
            // No ticket, no rated game; the account stays logged in.
            registering_ = false;
            club_.AccState = LoggedIn;
            ShowNotice(Tx(tp::CouldNotConnect), Tx(tp::GameNotOnRating));
            club_.announceChange();
            then(true);
        });
}

void OnlinePlay::registerRatedGameOn(const DealTicket& named, std::function<void(bool deal)> then)
{
    const int login = club_.login();
    registerRatedGame(club_, clubLine(), this, [this, named, login, then = std::move(then)](bool registered) {
        registering_ = false;
        // The deal that follows uses the ticket the registration named, even when another one
        // arrived meanwhile.
        if (registered)
            nextTicket_ = named;
        // A registration that failed signs the member out; one of a login that ended meanwhile
        // leaves the login now held alone.
        if (!registered && club_.holds(login) && club_.AccState == PlayingRated) {
            ShowNotice(Tx(tp::CouldNotConnect), Tx(tp::GameNotOnRating));
            club_.beginLogin();
            club_.AccState = NotLoggedIn;
        }
        club_.announceChange();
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
        if (save == WonGameSave::Dropped) { // the member signed out meanwhile
            then();
            return;
        }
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
    tournamentPlace_ = -1;
    TournamentIdentity identity{settings_.wtNick, settings_.wtCity, settings_.wtCountry, settings_.wtSex};
    ResultWindow result(serviceLine(), settings_.wtServerPlain, game_.boardSize, score, identity, flagLists_,
                        &background_, window_);
    result.setPlayedGame(game_.gameTicket, encodeMoves(game_.moveCells));
    // The place is the game's, not the window's: closed while Send waits, the place still
    // comes, and a rated game's reward waits for it.
    result.keepPlaceWith(this, [this, round = ++resultRound_](std::optional<int> place) {
        if (round != resultRound_)
            return; // the answer of an earlier game's result
        placePending_ = false;
        if (place)
            tournamentPlace_ = *place;
        if (const std::optional<int> login = std::exchange(rewardWaitingFor_, std::nullopt))
            payReward(*login);
    });
    result.exec();
    placePending_ = result.sending();
    settings_.wtNick = identity.nick;
    settings_.wtCity = identity.city;
    settings_.wtCountry = identity.country;
    settings_.wtSex = identity.sex;
    if (!placePending_)
        tournamentPlace_ = result.place();
}

void OnlinePlay::rewardAndCloseRatedGame()
{
    if (club_.AccState != PlayingRated)
        return;
    // The rated game ends now; its reward is shown when the club has paid it, and asked for
    // when the result's place is known.
    club_.AccState = LoggedIn;
    club_.announceChange();
    if (placePending_)
        rewardWaitingFor_ = club_.login();
    else
        payReward(club_.login());
}

void OnlinePlay::payReward(int login)
{
    if (!club_.holds(login))
        return; // the member signed out meanwhile; the next login starts afresh
    payRatedGameReward(club_, clubLine(), this, tournamentPlace_, [this](int reward) {
        if (reward > 0)
            ShowNotice(Tx(tp::YouGet) + " " + QString::number(reward) + QString::fromLatin1(tl::Zors));
        club_.announceChange();
    });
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
    // The like is the installation's, not the window's: closed before the answer, it still counts.
    statistics.keepLikeWith(this, [this](const QString& nick) {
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
    club_.announceChange();
}
