// A board one move from a win, on screen for a person to play by hand: run under a display with
//   test_game --gtest_also_run_disabled_tests --gtest_filter=*NearlyWon*
// The window stays until it is closed (or two minutes pass). The champion step of the win reads
// the champion tables beside the test program.
#include "app/BoardScene.h"
#include "app/MainWindow.h"
#include "platform/ImageBox.h"
#include "tests/support/BoardRows.h"
#include "tests/support/WindowControls.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

TEST(PlayerView, DISABLED_NearlyWonBoard)
{
    MainWindow form;
    form.createLastingWindows();
    form.runStartAtFirstPaint();
    form.show();
    // The first paint draws the splash over the window; then it is clicked away.
    while (control<ImageBox>(form, "splash")->width() != form.width())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    form.dismissSplash();
    form.game().boardSize = 4;
    form.game().gameUnderWay = true;
    form.scene().showGame(4, boardFromRows({"aabb", "acb5", "cc5.", "ddd5"}), 40);
    QEventLoop loop;
    QObject::connect(&form, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] { if (!form.isVisible()) loop.quit(); });
    poll.start(200);
    loop.exec();
}
