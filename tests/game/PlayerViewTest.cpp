// A board one move from a win, on screen for a person to play by hand: run under a display with
//   test_game --gtest_also_run_disabled_tests --gtest_filter=*NearlyWon*
// The window stays until it is closed (or two minutes pass). The champion step of the win reads
// the champion tables beside the test program.
#include "app/WinnerNameDialog.h"
#include "app/OptionsDialog.h"
#include "app/MainWindow.h"
#include "tests/support/BoardRows.h"
#include "app/ChampionsWindow.h"
#include "common/AboutWindow.h"
#include "app/ProgramConfig.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

TEST(PlayerView, DISABLED_NearlyWonBoard)
{
    MainWindow form;
    form.createLastingWindows();
    form.show();
    // The first paint draws the splash; then it is clicked away.
    while (!form.splashTimer->isActive())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    form.dismissSplash();
    form.game().boardSize = 4;
    form.game().board = boardFromRows({"aabb", "acb5", "cc5.", "ddd5"});
    form.game().moves = 40;
    form.game().gameUnderWay = true;
    form.drawBoard();
    QEventLoop loop;
    QObject::connect(&form, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] { if (!form.isVisible()) loop.quit(); });
    poll.start(200);
    loop.exec();
}
