// How long the window waits on the network: the tables window (with its Android switch), the
// statistics window, the result window's Send, the start and deal reports and the tables window
// closed in the middle of its read, each against the reference service on loopback, a port that
// refuses, a silent listener, a service that answers each call after 3 s and one that trickles
// its answer a byte a second; and the club window of a logged-in member, which reads the
// member's record, the top ten, the chairman's card and the photos as it opens. For each it prints the longest time the window's event loop did
// not run (the lateness of a 10 ms timer), the time from the click to the window on screen,
// and the time the window and its calls take to close.
//
//     build/bench/bench_ui_waits
#include "bench/WaitingServices.h"

#include "club/ClubSession.h"
#include "club/ClubWindow.h"
#include "countries/FlagImageLists.h"
#include "wire/HiddenStrings.h"
#include "online/ResultWindow.h"
#include "online/StatisticsCalls.h"
#include "online/StatisticsWindow.h"
#include "online/TournamentCalls.h"
#include "online/TournamentTablesWindow.h"
#include "online/TournamentIdentity.h"
#include "platform/BackgroundWork.h"
#include "common/PillButton.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

using namespace MoxOnline;
using namespace WaitBench;

namespace {

struct Figures {
    qint64 loopStall = 0, onScreen = 0, closing = 0;
};

const FlagImageLists& flags()
{
    static const FlagImageLists lists;
    return lists;
}

// Opens the window that open() makes, lets the flow run for flowMs with act() at its start,
// then closes the window and ends its calls.
Figures measure(const std::function<std::unique_ptr<QDialog>(ServiceLine)>& open,
                const std::function<void(QDialog&)>& act, int flowMs)
{
    Figures figures;
    auto work = std::make_unique<BackgroundWork>();
    const ServiceLine line(*work, QStringLiteral("MoxalineClient/1.5 (Linux)"));
    LoopWatch watch;
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QDialog> window = open(line);
    window->show();
    QCoreApplication::processEvents();
    figures.onScreen = clock.elapsed();
    if (act)
        act(*window);
    runEvents(flowMs);
    clock.restart();
    window.reset();
    work.reset();
    figures.closing = clock.elapsed();
    figures.loopStall = watch.worstMs();
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // A failed step tells the player in a notice; the benchmark reads it as the player would
    // and closes it.
    QTimer closeNotices;
    QObject::connect(&closeNotices, &QTimer::timeout, [] {
        if (QWidget* notice = QApplication::activeModalWidget())
            notice->close();
    });
    closeNotices.start(200);
    const QImage backdrop(850, 600, QImage::Format_RGB32);
    std::printf("%-22s %-20s %10s %10s %10s\n", "step", "service", "stall ms", "shown ms", "close ms");
    for (Mode mode : {Mode::Loopback, Mode::Refusing, Mode::Silent, Mode::Slow3s, Mode::Trickle}) {
        const Service service(mode);
        TournamentIdentity identity{QStringLiteral("Anna"), QStringLiteral("Omsk"), QStringLiteral("1-001"),
                                    QStringLiteral("W")};
        struct Step {
            const char* name;
            std::function<std::unique_ptr<QDialog>(ServiceLine)> open;
            std::function<void(QDialog&)> act;
            int flowMs;
        };
        ClubSession session;
        session.member.nick = "Vasya";
        session.member.pw = "secret1";
        session.AccState = LoggedIn;
        ClubAddresses club;
        club.clientTag = QStringLiteral("MoxalineClient/1.5 (Linux)");
        club.clubAddress = [base = service.base] { return base + "/club"; };
        club.photoFolder = Hidden::HideString(service.base + "/photos/", Hidden::PasswordKey);
        ClubWindowContext context;
        context.flagLists = &flags();
        const Step steps[] = {
            {"club window",
             [&](ServiceLine) { return std::make_unique<ClubWindow>(session, club, context); }, {}, 4000},
            {"tables + Android",
             [&](ServiceLine line) {
                 return std::make_unique<TournamentTablesWindow>(line, service.address("/wt"), 5, TablePlatform::Windows,
                                                                 flags(), &backdrop);
             },
             [](QDialog& w) {
                 auto& tables = static_cast<TournamentTablesWindow&>(w);
                 const QPoint at = TournamentTablesWindow::AndroidIconAt + QPoint(5, 5);
                 QTimer::singleShot(300, &tables, [&tables, at] { tables.onTablePictureMouseDown(Qt::LeftButton, at.x(), at.y()); });
             },
             4000},
            {"statistics",
             [&](ServiceLine line) {
                 return std::make_unique<StatisticsWindow>(line, service.address("/stat"), true, QStringLiteral("Anna"),
                                                           &backdrop);
             },
             {}, 4000},
            {"result Send",
             [&](ServiceLine line) {
                 return std::make_unique<ResultWindow>(line, service.address("/wt"), 5, 1100, identity, flags(), &backdrop);
             },
             [](QDialog& w) { static_cast<ResultWindow&>(w).sendButton->click(); }, 4000},
            {"close during a read",
             [&](ServiceLine line) {
                 return std::make_unique<TournamentTablesWindow>(line, service.address("/wt"), 5, TablePlatform::Windows,
                                                                 flags(), &backdrop);
             },
             {}, 100},
        };
        for (const Step& step : steps) {
            const Figures f = measure(step.open, step.act, step.flowMs);
            std::printf("%-22s %-20s %10lld %10lld %10lld\n", step.name, modeName(mode), (long long)f.loopStall,
                        (long long)f.onScreen, (long long)f.closing);
            std::fflush(stdout);
        }
    }
    return 0;
}
