// How long the club window takes to fill in once it opens (it is on screen at once, and its
// reads run on its workers): its reads of the club (the top ten, the member's record and
// place, the member count, the member's photo and profile, the chairman's profile and photo:
// eight calls for a logged-in member; firstOnScreenMs and onScreenMs: the time from its making
// to its first frame, the run's first opening and the longest of the others), against the reference service on loopback with a rated member who
// has a photo, against a port that refuses connections, and against a silent one (connect
// time-out).
#include "bench/SilentListener.h"
#include "tests/service/ServiceProcess.h"

#include "club/AccountService.h"
#include "club/ClubSession.h"
#include "club/ClubWindow.h"
#include "club/RatedGames.h"
#include "wire/HiddenStrings.h"
#include "online/RequestFrame.h"
#include "platform/Fonts.h"
#include "platform/Http.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace {

enum Mode { Loopback, Refusing, Unreachable };

ClubAddresses addressesOf(const std::string& base)
{
    ClubAddresses a;
    a.clientTag = QStringLiteral("MoxalineClient/1.5 (Linux)");
    a.clubAddress = [base] { return base + "/club"; };
    a.photoFolder = Hidden::HideString(base + "/photos/", Hidden::PasswordKey);
    return a;
}

// A member with a rated game and a photo uploaded through the upload server and confirmed:
// the chairman, so every read finds data.
void makeChairman(const std::string& base, const std::filesystem::path& data, ClubSession& session)
{
    PhotoUploadServer ftp(data);
    auto http = MoxOnline::makeServiceClient();
    ClubAddresses withFtp = addressesOf(base);
    withFtp.photoHost = Hidden::HideString("127.0.0.1", Hidden::PasswordKey);
    withFtp.photoPort = ftp.port();
    withFtp.photoUser = Hidden::HideString("moxaline", Hidden::PasswordKey);
    withFtp.photoUploadFolder = Hidden::HideString("/", Hidden::PasswordKey);
    withFtp.photoPassword = Hidden::HideString("zorfoto", Hidden::PasswordKey);
    AccountService accounts(*http, withFtp);
    MoxOnline::ZorUser user;
    user.nick = "Vasya";
    user.pw = "secret1";
    user.city = "Omsk";
    user.country1 = "Russia";
    user.country2 = "1-001";
    user.sex = "M";
    user.eMail = "vasya@mail.ru";
    user.dateR = "15.12.2026";
    user.r01 = user.r02 = user.r03 = "xxx";
    accounts.CreateAccount(user);
    session.member = accounts.LoginAccount("Vasya", "secret1").record;
    session.AccState = LoggedIn;
    registerRatedGame(session, accounts);
    saveWonRatedGame(session, accounts, 4, 1150);
    MoxOnline::Info14 info;
    info.name1 = "Vasily";
    info.about = "Plays every evening";
    accounts.SaveInfo("Vasya", "secret1", info);
    QImage photo(200, 250, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPG", 90);
    if (!ftp.ready() || !accounts.UploadPhoto("Vasya", bytes) || !accounts.ConfirmPhoto("Vasya", "secret1"))
        std::fprintf(stderr, "club_window_open: the chairman's photo was not taken\n");
}

void BM_OpenClubWindow(benchmark::State& state)
{
    const Mode mode = Mode(state.range(0));
    TempFolder folder;
    std::unique_ptr<ServiceProcess> service;
    std::unique_ptr<SilentListener> silent;
    std::string base;
    ClubSession session;
    if (mode == Unreachable) {
        silent = std::make_unique<SilentListener>();
        base = "http://127.0.0.1:" + std::to_string(silent->port());
        session.member.nick = "Vasya";
        session.member.pw = "secret1";
        session.AccState = LoggedIn;
    } else {
        service = std::make_unique<ServiceProcess>(folder.path(), std::vector<std::string>{"--move-time", "0"});
        service->start();
        base = service->baseUrl();
        makeChairman(base, folder.path(), session);
        if (mode == Refusing)
            service->stop();
    }
    ClubWindowContext context;
    double firstOnScreenMs = -1, longestOnScreenMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        ClubWindow window(session, addressesOf(base), context);
        window.show();
        QApplication::processEvents();
        const double onScreenMs = clock.nsecsElapsed() / 1e6;
        if (firstOnScreenMs < 0)
            firstOnScreenMs = onScreenMs;
        else
            longestOnScreenMs = std::max(longestOnScreenMs, onScreenMs);
        window.waitForClub(60000);
        benchmark::DoNotOptimize(session.top10Loaded);
    }
    // From the window's making to its first frame, filled in or not: the first opening of the
    // run (pictures and fonts still to load) and the longest of the others.
    state.counters["firstOnScreenMs"] = firstOnScreenMs;
    state.counters["onScreenMs"] = longestOnScreenMs;
    state.counters["chairPhoto"] = session.chairPhotoLoaded ? 1 : 0;
}

} // namespace

BENCHMARK(BM_OpenClubWindow)->Unit(benchmark::kMillisecond)->Iterations(5)->Arg(Loopback)->Arg(Refusing)->Arg(Unreachable);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
