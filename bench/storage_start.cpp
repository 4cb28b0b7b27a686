// The start of the game with the service directory on loopback, refusing connections, and
// unreachable (a listener whose queue is full, so a connection attempt gets no answer).
//   BM_StartSequence: the directory lookups of a start, as the start's own thread makes them
//                     (one fetch), then the news, links and addresses read from its text,
//                     with a complete Moxaline.ini.
//   BM_SplashPainted: a new main window, shown, until its splash, spread over the whole
//                     window, receives its first paint: what a player waits for after the
//                     program's start. Under Xvfb (QT_QPA_PLATFORM=xcb) the paint is a real
//                     exposure on an X display.
#include "bench/SilentListener.h"
#include "tests/storage/DirectoryServer.h"

#include "app/ServiceDirectory.h"
#include "app/Settings.h"
#include "app/MainWindow.h"
#include "platform/ExeFolder.h"
#include "platform/Fonts.h"
#include "platform/ImageBox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

enum Mode { Loopback, Refusing, Unreachable };

// Serves the directory, or points the configuration at a refusing or a silent port.
struct DirectoryFor {
    explicit DirectoryFor(Mode mode)
    {
        if (mode == Loopback) {
            server = std::make_unique<DirectoryServer>();
            server->serve("WTGamesPatt=" + Hidden::HideString("http://127.0.0.1:1/wt", Hidden::PathKey)
                          + "#StatPath=" + Hidden::HideString("http://127.0.0.1:1/stat", Hidden::PathKey)
                          + "#Google_Play_Link_Moxaline=https://play.example/moxaline#");
        } else if (mode == Refusing) {
            int port = 0;
            {
                DirectoryServer gone;
                port = gone.port();
            }
            DirectoryServer::useAddress("http://127.0.0.1:" + std::to_string(port) + "/directory.txt");
        } else {
            silent = std::make_unique<SilentListener>();
            DirectoryServer::useAddress("http://127.0.0.1:" + std::to_string(silent->port()) + "/directory.txt");
        }
    }
    std::unique_ptr<DirectoryServer> server;
    std::unique_ptr<SilentListener> silent;
};

void BM_StartSequence(benchmark::State& state)
{
    const DirectoryFor directory(Mode(state.range(0)));
    QTemporaryDir folder;
    const QString path = folder.path() + u'/';
    Settings settings;
    LoadSettings(settings, path); // the start values, with the built-in addresses
    SaveSettings(settings, path);
    for (auto _ : state) {
        const auto text = ServiceDirectory::fetchDirectoryText(programConfig().directoryAddress);
        benchmark::DoNotOptimize(ServiceDirectory::readNewsAndLinks(text));
        if (LoadSettings(settings, path))
            takeDirectoryAddresses(settings, text);
    }
    if (directory.server)
        state.counters["fetches"] = double(directory.server->requests) / double(state.iterations());
}

// Records the moment the splash, spread over the whole window, receives a paint.
class SplashPaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = static_cast<ImageBox*>(watched);
        if (event->type() == QEvent::Paint && box->width() > 100)
            painted = true;
        return false;
    }
};

void BM_SplashPainted(benchmark::State& state)
{
    const DirectoryFor directory(Mode(state.range(0)));
    for (auto _ : state) {
        SplashPaintWatch watch;
        auto form = std::make_unique<MainWindow>();
        auto* splash = form->findChild<ImageBox*>(QStringLiteral("splash"));
        splash->installEventFilter(&watch);
        form->runStartAtFirstPaint();
        form->show();
        while (!watch.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.PauseTiming();
        // The window closes with the directory still on its way: its start gives up at once.
        splash->removeEventFilter(&watch);
        form.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_StartSequence)->Arg(Loopback)->Arg(Refusing)->Arg(Unreachable)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplashPainted)->Arg(Loopback)->Arg(Refusing)->Arg(Unreachable)->Iterations(3)->Unit(benchmark::kMillisecond);

// The main window checks the champion tables beside the program at its first paint: the
// installed ones are placed beside this benchmark, with a complete Moxaline.ini.
void placeProgramFiles()
{
    const QString installed = exeFolderPath() + QStringLiteral("../Moxaline/");
    for (int size = 4; size <= 8; ++size) {
        const QString name = QStringLiteral("Moxaline.cl%1").arg(size);
        QFile::remove(exeFolderPath() + name);
        QFile::copy(installed + name, exeFolderPath() + name);
    }
    QFile::remove(exeFolderPath() + QStringLiteral("Moxaline.ini"));
    Settings settings;
    LoadSettings(settings);
    SaveSettings(settings);
}

} // namespace

int main(int argc, char** argv)
{
    const auto start = std::chrono::steady_clock::now();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutions();
    std::printf("application object ready after %.1f ms\n",
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    placeProgramFiles();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
