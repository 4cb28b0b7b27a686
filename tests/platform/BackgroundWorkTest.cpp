// Work on workers, its result back on the window's thread. The sanitized builds run these too: a
// worker's writes handed to the window's thread must be ordered before the window reads them, as
// ThreadSanitizer sees it (platform/ThreadHandOff.h).
#include "platform/BackgroundWork.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

TEST(BackgroundWork, EachResultComesBackOnTheWindowsThreadInOnePiece)
{
    BackgroundWork work;
    QObject receiver;
    // Plain memory the workers fill and the window's thread reads, with no lock of ours between.
    std::vector<std::string> filled(8);
    std::vector<std::string> delivered(filled.size());
    int onWindowThread = 0;
    for (std::size_t i = 0; i < filled.size(); ++i) {
        work.run<std::string>(
            &receiver,
            [&filled, i] {
                filled[i] = std::string(1000, char('a' + i));
                return filled[i].substr(0, 3);
            },
            [&, i](std::string result) {
                onWindowThread += QThread::currentThread() == receiver.thread();
                delivered[i] = filled[i].substr(0, 2) + result;
            });
    }
    ASSERT_TRUE(work.waitForIdle(20000));
    EXPECT_EQ(onWindowThread, int(filled.size()));
    for (std::size_t i = 0; i < filled.size(); ++i)
        EXPECT_EQ(delivered[i], std::string(5, char('a' + i)));
}

// The window's thread may take a queued result without waiting in its event loop (sending the
// posted events itself, as a nested loop does): nothing of the event loop's wake-up then stands
// between the worker's writes and the window's reads, only the hand-off itself.
TEST(BackgroundWork, AResultTakenWithoutWaitingForTheEventLoopIsWhole)
{
    BackgroundWork work;
    QObject receiver;
    std::string written;
    std::string read;
    work.run<int>(
        &receiver,
        [&written] {
            written.assign(4096, 'w');
            return 1;
        },
        [&](int) { read = written; });
    QDeadlineTimer deadline(20000);
    while (read.empty() && !deadline.hasExpired())
        QCoreApplication::sendPostedEvents();
    EXPECT_EQ(read, std::string(4096, 'w'));
    EXPECT_TRUE(work.waitForIdle(20000));
}

TEST(BackgroundWork, AResultForAReceiverThatIsGoneIsDropped)
{
    BackgroundWork work;
    auto receiver = std::make_unique<QObject>();
    auto answer = std::make_shared<int>(0);
    bool applied = false;
    work.run<std::shared_ptr<int>>(
        receiver.get(),
        [answer] {
            *answer = 42;
            return answer;
        },
        [&applied](std::shared_ptr<int>) { applied = true; });
    receiver.reset();
    ASSERT_TRUE(work.waitForIdle(20000));
    EXPECT_FALSE(applied);
    EXPECT_EQ(*answer, 42);
}
