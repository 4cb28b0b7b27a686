#include "app/StartSequence.h"

#include "app/Board.h"
#include "app/ChampionFiles.h"
#include "app/ChampionRules.h"
#include "app/GamePictures.h"
#include "common/Texts.h"
#include "platform/ImageBox.h"

#include <QEvent>
#include <QTimer>

StartSequence::StartSequence(QWidget* window, const QString& championFolder, const std::string& directoryAddress)
    : QObject(window), window_(window), championFolder_(championFolder), splash_(new ImageBox(window)),
      splashTimer_(new QTimer(this))
{
    splash_->setObjectName(QStringLiteral("splash"));
    sizeImageBox(splash_, 625, 550, 36, 31);
    splashTimer_->setInterval(10);
    for (int j = 1; j <= 9; ++j)
        splashSquares_.push_back(resourcePicture(QStringLiteral("Square%1").arg(j)));
    connect(splashTimer_, &QTimer::timeout, this,
            [this] { AnimateSplash(*splash_, Tx(tp::MOXALINE), splashSquares_, splashAnimation_); });
    // The directory is fetched off this thread while the splash animates.
    connect(&network_, &StartNetwork::workFinished, this, &StartSequence::finishWhenBothDone);
    network_.begin({directoryAddress});
}

void StartSequence::runAtFirstPaint()
{
    window_->installEventFilter(this);
}

bool StartSequence::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Paint) {
        window_->removeEventFilter(this);
        // The start shows message boxes, which must not happen inside a paint: it runs as soon
        // as this first paint is done.
        QTimer::singleShot(0, this, &StartSequence::showSplashAndTestTables);
    }
    return false;
}

void StartSequence::showSplashAndTestTables()
{
    DrawSplash(*splash_, window_->size(), {Tx(tp::ReleaseDate), Tx(tp::SplashCredit), QString::fromUtf8(tl::Version)},
               splashAnimation_);
    splash_->raise();
    splashTimer_->start();
    // The splash shows now, before the tables are tested.
    splash_->repaint();
    bool makersOwnCopy = false;
    for (int n = MinBoardSize; n <= MaxBoardSize; ++n) {
        const auto checked = CheckChampionFile(Champions::championFileName(n), true, window_, championFolder_);
        if (!checked)
            return; // reported; the main window is closed and the program ends
        makersOwnCopy = Champions::isMakersOwnCopy(checked->distributionLabel);
    }
    tablesPassed_ = true;
    emit tablesPassed(makersOwnCopy);
    finishWhenBothDone();
}

// The tables passed and the network work is done, whichever came last.
void StartSequence::finishWhenBothDone()
{
    if (!tablesPassed_ || finished_ || !network_.finished())
        return;
    finished_ = true;
    emit finished(network_.join().directory);
}

void StartSequence::endSplash()
{
    // What the start found shows with the game view: the start finishes first.
    network_.join();
    finishWhenBothDone();
    splash_->hide();
    // Nothing shows the splash again: its animation stops with it.
    splashTimer_->stop();
}
