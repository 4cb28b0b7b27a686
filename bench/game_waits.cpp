// How long the game's own main window waits on the network, driven as a player drives it
// (offscreen): the start (until the splash is up, then the click on it), New Game with the club
// window and a rated game's registration, the tables window with its Android switch, the
// statistics window, the result window's Send and a transfer of Zors in the club window, each
// against the reference service on loopback, a port that refuses, a silent listener, a
// service that answers each call after 3 s and one that trickles its answer a byte a second.
// For each it prints the longest time the event loop did not run (the lateness of a 10 ms
// timer) and the time from the click to the window on screen (its first paint). Then, for
// each service, a game process is closed in the middle of its calls (the club window's reads)
// and the time from the close to the end of the process is printed.
//
//     build/bench/bench_game_waits
#include "bench/WaitingServices.h"

#include "app/ChampionRules.h"
#include "app/MainWindow.h"
#include "app/OnlinePlay.h"
#include "app/ProgramConfig.h"
#include "club/AccountService.h"
#include "club/ClubAccountPage.h"
#include "club/ClubWindow.h"
#include "club/ClubZorsPage.h"
#include "common/NoticeWindow.h"
#include "common/PillButton.h"
#include "online/ResultWindow.h"
#include "online/StatisticsWindow.h"
#include "online/TournamentTablesWindow.h"
#include "platform/ExeFolder.h"
#include "platform/Http.h"
#include "wire/HiddenStrings.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <functional>

using namespace WaitBench;

namespace {

const QString ClientTag = QStringLiteral("MoxalineClient/1.5 (Linux)");

qint64 monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Notes the moment the first window of a kind paints after start().
class PaintWatch : public QObject {
public:
    PaintWatch() { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    void start(std::function<bool(QObject*)> isTheWindow)
    {
        isTheWindow_ = std::move(isTheWindow);
        paintedAfter_ = -1;
        clock_.start();
    }
    qint64 paintedAfter() const { return paintedAfter_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && paintedAfter_ < 0 && isTheWindow_ && isTheWindow_(watched))
            paintedAfter_ = clock_.elapsed();
        return false;
    }

private:
    std::function<bool(QObject*)> isTheWindow_;
    QElapsedTimer clock_;
    qint64 paintedAfter_ = -1;
};

template <class Window>
std::function<bool(QObject*)> windowOf()
{
    return [](QObject* o) { return qobject_cast<Window*>(o) != nullptr; };
}

// The paint watch of the step under way: a player acts on a window once it is on screen.
const PaintWatch* currentPaints = nullptr;

// Handles the modal windows of a step as a player would, every 20 ms: handle(modal) gets the
// step's own window once it has been painted; questions are answered Yes, notices closed.
class ModalHandler {
public:
    explicit ModalHandler(std::function<void(QWidget*)> handle)
    {
        QObject::connect(&timer_, &QTimer::timeout, [handle = std::move(handle)] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || (currentPaints && currentPaints->paintedAfter() < 0))
                return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                    yes->click();
                else
                    box->close();
            } else if (qobject_cast<NoticeWindow*>(modal)) {
                modal->close();
            } else {
                handle(modal);
            }
        });
        timer_.start(20);
    }

private:
    QTimer timer_;
};

// The program folder's champion tables, copied for the window that checks them at its start.
struct ChampionTables {
    ChampionTables()
    {
        const QString installed = exeFolderPath() + QStringLiteral("../Moxaline/");
        for (int n = 4; n <= 8; ++n) {
            const QString name = Champions::championFileName(n);
            QFile::copy(installed + name, folder.filePath(name));
            QFile::setPermissions(folder.filePath(name), QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    QString path() const { return folder.path() + u'/'; }
    QTemporaryDir folder;
};

// The main window of one run, its start pointed at the service's directory.
struct GameRun {
    GameRun(const std::string& base, const ChampionTables& tables)
    {
        ProgramConfig config = defaultProgramConfig();
        config.directoryAddress = Hidden::HideString(base + "/directory.txt", Hidden::PathKey);
        useProgramConfig(config);
        window = std::make_unique<MainWindow>();
        window->createLastingWindows();
        window->runStartAtFirstPaint();
        window->championFolder = tables.path();
    }
    // After the start: every service call of the game goes to this service.
    void pointAt(const std::string& base)
    {
        Settings& s = window->settings();
        s.wtServerPlain = QString::fromStdString(base + "/wt");
        s.statServerPlain = QString::fromStdString(base + "/stat");
        s.clubServerPath = QString::fromStdString(Hidden::HideString(base + "/club", Hidden::PasswordKey));
        s.wtOpen = true;
        ClubSession& club = window->club();
        club.member.nick = "Vasya";
        club.member.pw = "secret1";
        club.member.zorsBalance = 100;
        club.AccState = LoggedIn;
    }
    std::unique_ptr<MainWindow> window;
};

struct Figures {
    qint64 loopStall = 0, onScreen = -1, extra = -1;
};

// Runs click() and the flow after it for flowMs (or until done() holds), watching the loop and
// the first paint of the step's window.
Figures measure(const std::function<bool(QObject*)>& isTheWindow, const std::function<void()>& click, int flowMs,
                const std::function<bool()>& done = {})
{
    PaintWatch paints;
    LoopWatch watch;
    paints.start(isTheWindow);
    currentPaints = &paints;
    click();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < flowMs && !(done && done()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    currentPaints = nullptr;
    Figures figures;
    figures.onScreen = paints.paintedAfter();
    figures.loopStall = watch.worstMs();
    return figures;
}

void print(const char* step, Mode mode, const Figures& f, const char* extraName = nullptr)
{
    std::printf("%-26s %-20s %10lld %10lld", step, modeName(mode), (long long)f.loopStall, (long long)f.onScreen);
    if (extraName)
        std::printf("   %s %lld ms", extraName, (long long)f.extra);
    std::printf("\n");
    std::fflush(stdout);
}

// The members the loopback service needs for the club steps.
void joinMembers(const Service& service)
{
    HttpClient http;
    ClubAddresses addresses;
    addresses.clientTag = ClientTag;
    addresses.clubAddress = [base = service.base] { return base + "/club"; };
    AccountService accounts(http, addresses);
    for (const char* nick : {"Vasya", "Anna"}) {
        MoxOnline::ZorUser user;
        user.nick = nick;
        user.pw = "secret1";
        user.city = "Omsk";
        user.country1 = "Russia";
        user.country2 = "1-001";
        user.sex = "M";
        user.eMail = std::string(nick) + "@example.org";
        user.dateR = "15.12.2026";
        user.r01 = user.r02 = user.r03 = "xxx";
        accounts.CreateAccount(user);
    }
}

void runSteps(Mode mode, const ChampionTables& tables)
{
    const Service service(mode);
    if (mode == Mode::Loopback)
        joinMembers(service);
    GameRun run(service.base, tables);
    MainWindow& window = *run.window;

    // The start: the splash on screen, then the click on it (which waits for the directory
    // at most its deadline).
    Figures start = measure(windowOf<MainWindow>(), [&] { window.show(); }, 10000,
                            [&] { return window.findChild<QWidget*>(QStringLiteral("splash"))->width() == window.width(); });
    QElapsedTimer click;
    click.start();
    LoopWatch clickWatch;
    window.dismissSplash();
    start.extra = click.elapsed();
    start.loopStall = std::max(start.loopStall, clickWatch.worstMs());
    print("start, splash click", mode, start, "click waits");
    run.pointAt(service.base);

    {
        // New Game: the club window, the rating chosen, the registration.
        ModalHandler handler([](QWidget* modal) {
            if (auto* club = qobject_cast<ClubWindow*>(modal)) {
                if (club->account->ratingBox->isEnabled() && !club->account->ratingBox->isChecked())
                    club->account->ratingBox->click();
                club->accept();
            }
        });
        QElapsedTimer clock;
        Figures f = measure(windowOf<ClubWindow>(), [&] { clock.start(); window.onNewGameClick(); }, 20000,
                            [&] { return !window.online().registering() && !QApplication::activeModalWidget(); });
        f.extra = clock.elapsed();
        print("New Game, rated", mode, f, "registered after");
    }
    {
        QElapsedTimer open;
        bool switched = false;
        ModalHandler handler([&](QWidget* modal) {
            auto* tables = qobject_cast<TournamentTablesWindow*>(modal);
            if (!tables)
                return;
            if (!switched && open.elapsed() > 300) {
                const QPoint at = TournamentTablesWindow::AndroidIconAt + QPoint(5, 5);
                tables->onTablePictureMouseDown(Qt::LeftButton, at.x(), at.y());
                switched = true;
            } else if (open.elapsed() > 4000) {
                tables->close();
            }
        });
        print("tables + Android", mode,
              measure(windowOf<TournamentTablesWindow>(), [&] { open.start(); window.online().openTournamentTables(); }, 6000,
                      [&] { return open.elapsed() > 4000 && !QApplication::activeModalWidget(); }));
    }
    {
        QElapsedTimer open;
        ModalHandler handler([&](QWidget* modal) {
            if (qobject_cast<StatisticsWindow*>(modal) && open.elapsed() > 4000)
                modal->close();
        });
        print("statistics", mode,
              measure(windowOf<StatisticsWindow>(), [&] { open.start(); window.online().openStatistics(); }, 6000,
                      [&] { return open.elapsed() > 4000 && !QApplication::activeModalWidget(); }));
    }
    {
        // A won game's result: Send, then the window closes once its answer has come (or 4 s).
        window.game().gameTicket = "0123456789abcdef01234567";
        QElapsedTimer open;
        bool sent = false;
        ModalHandler handler([&](QWidget* modal) {
            auto* result = qobject_cast<ResultWindow*>(modal);
            if (!result)
                return;
            if (!sent && result->sendButton->isVisible()) {
                result->sendButton->click();
                sent = true;
            } else if (open.elapsed() > 4000 || (sent && !result->sending())) {
                result->close();
            }
        });
        print("result Send", mode,
              measure(windowOf<ResultWindow>(), [&] { open.start(); window.online().offerResultSubmission(1100); },
                      6000, [&] { return open.elapsed() > 300 && !QApplication::activeModalWidget(); }));
    }
    {
        // A transfer: the account icon's club window, its Zors tab, one Zor to Anna.
        QElapsedTimer open;
        bool asked = false;
        ModalHandler handler([&](QWidget* modal) {
            auto* club = qobject_cast<ClubWindow*>(modal);
            if (!club)
                return;
            if (!asked && !club->waiting()) {
                club->tabs->setCurrentIndex(ClubWindow::ZorsTab);
                club->zors->transferNickEdit->setText(QStringLiteral("Anna"));
                club->zors->transferAmountSpin->setValue(1);
                club->zors->transferButton->click();
                asked = true;
            } else if (asked && !club->waiting()) {
                club->close();
            } else if (open.elapsed() > 12000) {
                club->close();
            }
        });
        print("transfer", mode,
              measure(windowOf<ClubWindow>(), [&] { open.start(); window.online().openClubFromAccountIcon(); }, 15000,
                      [&] { return open.elapsed() > 300 && !QApplication::activeModalWidget(); }));
    }
    run.window.reset();
    useProgramConfig(defaultProgramConfig());
}

// A game process closed in the middle of its calls: it opens the club window of a logged-in
// member (the window reads the club as it opens), and 300 ms later the player closes it and
// the game. The process prints the moment of the close; the parent notes when it has ended.
int runClosingGame(const std::string& base)
{
    ChampionTables tables;
    GameRun run(base, tables);
    MainWindow& window = *run.window;
    window.show();
    window.dismissSplash();
    run.pointAt(base);
    QTimer::singleShot(0, &window, [&window] { window.online().openClubFromAccountIcon(); });
    QTimer::singleShot(300, &window, [&window] {
        std::printf("closed %lld\n", (long long)monotonicMs());
        std::fflush(stdout);
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        window.close();
        QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}

// The time from a game's close to the end of its process, with its calls under way.
qint64 closingTime(const std::string& base)
{
    QProcess game;
    game.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--closing-game"), QString::fromStdString(base)});
    if (!game.waitForFinished(60000))
        return -1;
    const qint64 ended = monotonicMs();
    const QByteArray out = game.readAllStandardOutput();
    const qsizetype at = out.indexOf("closed ");
    if (at < 0)
        return -1;
    return ended - out.mid(at + 7).trimmed().toLongLong();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--closing-game")
        return runClosingGame(argv[2]);
    const Mode modes[] = {Mode::Loopback, Mode::Refusing, Mode::Silent, Mode::Slow3s, Mode::Trickle};
    ChampionTables tables;
    std::printf("%-26s %-20s %10s %10s\n", "step", "service", "stall ms", "shown ms");
    for (Mode mode : modes)
        runSteps(mode, tables);
    std::printf("\n%-26s %-20s %10s\n", "game closed mid-call", "service", "ended ms");
    for (Mode mode : modes) {
        const Service service(mode);
        std::printf("%-26s %-20s %10lld\n", "club window reading", modeName(mode), (long long)closingTime(service.base));
        std::fflush(stdout);
    }
    return 0;
}
