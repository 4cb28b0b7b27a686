// The start's network work runs while the splash animates, and the package download streams
// into a file that takes its name only when whole; both against real servers on 127.0.0.1.
#include "DirectoryServer.h"
#include "StorageTestHelpers.h"

#include "app/MainWindow.h"
#include "app/PackageDownload.h"
#include "app/ServiceDirectory.h"
#include "common/PillButton.h"
#include "platform/ImageBox.h"
#include "tests/support/WindowControls.h"

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QDeadlineTimer>
#include <QTimer>
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

namespace {

// Runs events until done() holds or ms have passed; whether it held.
bool runEventsUntil(const std::function<bool()>& done, int ms = 8000)
{
    // After time runs out, done() is asked once more, so a condition that became true during the
    // last events still counts.
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

} // namespace

TEST(Start, TheSplashAnimatesWhileTheDirectoryIsStillOnItsWay)
{
    ScratchFolder tables;
    // Champion files of sizes 4 to 8 are copied from the current folder into the scratch folder
    // the window is pointed at.
    for (int n = 4; n <= 8; ++n)
        tables.installChampionFile(n);
    DirectoryServer server;
    server.serve("Google_Play_Link_Moxaline=https://play.example/moxaline#NewsMoxaline1.4=N#a#b#c#1#");
    // The 1500 ms delay holds back the directory answer long enough to watch the splash.
    server.delayMs = 1500;
    MainWindow form;
    form.championFolder = tables.path();
    EXPECT_TRUE(form.newsAndLinks().storeLink.isEmpty()) << "creating the window does not wait for the directory";
    form.runStartAtFirstPaint();
    form.show();
    ImageBox* splash = control<ImageBox>(form, "splash");
    // The first picture is taken only once the splash has reached its width of 850.
    ASSERT_TRUE(runEventsUntil([&] { return splash->width() == 850; }));
    const QImage drawn = splash->picture();
    // Within a second the picture must change while the server still holds its answer.
    EXPECT_TRUE(runEventsUntil([&] { return splash->picture() != drawn; }, 1000)) << "the splash animates";
    EXPECT_TRUE(form.newsAndLinks().storeLink.isEmpty()) << "the splash is up before the directory answered";
    EXPECT_TRUE(form.isVisible());

    // A click on the splash waits for the start to finish: the main view knows the links.
    form.dismissSplash();
    // dismissSplash returns only after the start's work is done, so the link has already been read
    // here.
    EXPECT_EQ(form.newsAndLinks().storeLink, QStringLiteral("https://play.example/moxaline"));
    EXPECT_TRUE(control<PillButton>(form, "newGameButton")->isVisible());
    // requests counts the fetches this server received.
    EXPECT_EQ(server.requests, 1) << "one fetch serves the whole start";
}

TEST(Start, ADirectoryThatAnswersLateIsTakenWithoutAClick)
{
    ScratchFolder tables;
    for (int n = 4; n <= 8; ++n)
        tables.installChampionFile(n);
    DirectoryServer server;
    server.serve("DownLoad_Link_Moxaline=https://moxaline.example/Moxaline.apk#");
    // The 300 ms delay lets the answer arrive well within the default 8 second wait.
    server.delayMs = 300;
    MainWindow form;
    form.championFolder = tables.path();
    form.runStartAtFirstPaint();
    form.show();
    // Processing events alone carries the answer into the window; dismissSplash is never called.
    EXPECT_TRUE(runEventsUntil([&] { return !form.newsAndLinks().downloadLink.isEmpty(); }));
    EXPECT_TRUE(control<ImageBox>(form, "splash")->isVisible()) << "the splash stays up until clicked";
}

TEST(Start, ClosingTheWindowEndsTheStartsWorkWithoutWaitingForTheServer)
{
    DirectoryServer server;
    server.serve("StatPath=x#");
    // The answer would take 2.5 s, longer than the 2 s allowed for the destruction.
    server.delayMs = 2500;
    QElapsedTimer t;
    {
        MainWindow form;
        // The window is destroyed only once the request has reached the server, so the work is
        // mid-transfer.
        runEventsUntil([&] { return server.requests > 0; }, 2000);
        // The clock starts just before the scope ends, so it measures the window's destruction.
        t.start();
    }
    // The work gives up within a wake of its transfer, long before the answer would come.
    EXPECT_LT(t.elapsed(), 2000);
}

namespace {

// 200 KiB, that is 204800 bytes, far above the 1000 byte cap used below.
constexpr int kPackageBytes = 200 * 1024;

class PackageServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.Get("/Moxaline.apk", [](const httplib::Request&, httplib::Response& res) {
            // The byte at i is i*7 truncated to a char, so checking the last byte catches a short
            // or shifted file.
            std::string body(kPackageBytes, '\0');
            for (int i = 0; i < kPackageBytes; ++i)
                body[size_t(i)] = char(i * 7);
            res.set_content(body, "application/vnd.android.package-archive");
        });
        server.Get("/missing.apk", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server.Get("/slow.apk", [](const httplib::Request&, httplib::Response& res) {
            // slow.apk sends one byte every 100 ms and ends after 40, about four seconds, which
            // leaves time for the cancel timer.
            res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= 40) {
                    sink.done();
                    return true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                return sink.write("s", 1);
            });
        });
        // Binding before listening gives the port at once. The wait on is_running keeps tests from
        // connecting before the server thread accepts.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override
    {
        // stop ends listen_after_bind, so the thread can be joined.
        server.stop();
        thread.join();
    }
    QString address(const char* path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path); }
    // Hidden files are listed too, so a leftover partial file with a dot name still shows.
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    ScratchFolder folder;
    // window is passed as the parent of each download.
    QWidget window;
};

// A download started as the download icon starts it, awaited with the window responsive.
PackageDownload::Report downloadPackage(const QString& address, const QString& target, QWidget* parent,
                                        qint64 maxBytes = MaxPackageBytes)
{
    PackageDownload download(address, target, parent, maxBytes);
    // The 60 s deadline bounds the wait, and events keep being processed meanwhile.
    QDeadlineTimer deadline(60000);
    while (!download.finished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(download.finished());
    return download.report();
}

} // namespace

TEST_F(PackageServer, AWholeDownloadTakesTheChosenName)
{
    const QString target = folder.path() + "Moxaline.apk";
    const PackageDownload::Report d = downloadPackage(address("/Moxaline.apk"), target, &window);
    EXPECT_EQ(d.outcome, PackageDownload::Done) << d.error.toStdString();
    const QByteArray bytes = fileBytes(target);
    ASSERT_EQ(bytes.size(), kPackageBytes);
    // (204799 * 7) truncated to a char must be the last byte.
    EXPECT_EQ(bytes[kPackageBytes - 1], char((kPackageBytes - 1) * 7));
    EXPECT_EQ(files(), QStringList{"Moxaline.apk"});
}

TEST_F(PackageServer, AFailedDownloadLeavesNothingAndKeepsAnOlderFile)
{
    const QString target = folder.path() + "Moxaline.apk";
    writeBytes(target, "the older package");
    struct Case { const char* path; qint64 cap; };
    // Both a 404 and a package larger than a 1000 byte cap must fail.
    for (const Case c : {Case{"/missing.apk", MaxPackageBytes}, Case{"/Moxaline.apk", 1000}}) {
        const PackageDownload::Report d = downloadPackage(address(c.path), target, &window, c.cap);
        EXPECT_EQ(d.outcome, PackageDownload::Failed) << c.path;
        EXPECT_FALSE(d.error.isEmpty()) << c.path;
        // The older file stays untouched, and no other file is left beside it.
        EXPECT_EQ(fileBytes(target), QByteArray("the older package")) << c.path;
        EXPECT_EQ(files(), QStringList{"Moxaline.apk"}) << c.path;
    }
    // The target lies in a folder that does not exist.
    const PackageDownload::Report refused = downloadPackage(address("/nowhere"), folder.path() + "none/x.apk", &window);
    EXPECT_EQ(refused.outcome, PackageDownload::Failed) << "a folder that does not exist";
}

TEST_F(PackageServer, CancelStopsTheDownloadAndRemovesThePartialFile)
{
    window.show();
    QTimer canceller;
    canceller.setInterval(50);
    // Every 50 ms, any visible progress dialog among the top-level widgets is cancelled.
    QObject::connect(&canceller, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<QProgressDialog*>(w); progress && progress->isVisible())
                progress->cancel();
    });
    canceller.start();
    const PackageDownload::Report d = downloadPackage(address("/slow.apk"), folder.path() + "slow.apk", &window);
    canceller.stop();
    EXPECT_EQ(d.outcome, PackageDownload::Cancelled);
    // No file remains, neither slow.apk nor any partial file; the list is printed on failure.
    EXPECT_TRUE(files().isEmpty()) << files().join(',').toStdString();
}
