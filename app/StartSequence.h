#pragma once
// StartSequence: the program's start on the main window. At the window's first paint it draws
// the splash over the whole window, animates it every 10 ms and tests the five champion
// tables; meanwhile the start's network work fetches the service directory. The window reacts
// to its signals and ends the splash when it is clicked.
#include "app/Splash.h"
#include "app/StartNetwork.h"

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

class ImageBox;
class QTimer;

class StartSequence : public QObject {
    Q_OBJECT
public:
    // window: where the splash lies; championFolder: where the tables lie, read at the first
    // paint (the window's member, which outlives this). The directory's fetch begins at once.
    StartSequence(QWidget* window, const QString& championFolder, const std::string& directoryAddress);

    // From now on the window's first paint runs the start: the splash, then the tables.
    void runAtFirstPaint();
    // The splash, which a click ends.
    ImageBox* splash() const { return splash_; }
    // Ends the splash, once the start has finished (it waits for the network work if need be).
    void endSplash();

signals:
    // Every champion table passed its test; makersOwnCopy: they carry the maker's own label.
    // The start stops without it: the failing test has closed the window.
    void tablesPassed(bool makersOwnCopy);
    // The tables passed and the network work is done: what the directory fetch gave (nothing
    // when it failed). Once per start.
    void finished(const std::optional<QString>& directory);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSplashAndTestTables();
    void finishWhenBothDone();

    QWidget* window_;
    const QString& championFolder_;
    ImageBox* splash_;
    QTimer* splashTimer_;             // 10 ms, one frame of the splash each
    std::vector<QImage> splashSquares_; // the nine 38 x 38 squares of the splash
    SplashAnimation splashAnimation_;
    StartNetwork network_;
    bool tablesPassed_ = false;
    bool finished_ = false;
};
