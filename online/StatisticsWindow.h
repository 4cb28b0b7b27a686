#pragma once
// The statistics window: the totals the statistics service keeps (starts, installations,
// likes with the last like's nick, dealt games) in a painted grid, and the like button, which
// sends one like per installation. Modal, made anew for each opening; Escape closes it.
#include "common/GameDialog.h"
#include "online/RequestFrame.h"
#include "online/StatisticsCalls.h"
#include "platform/Color.h"

#include <QStyledItemDelegate>

#include <functional>
#include <optional>

class ImageBox;
class PillButton;
class QLabel;
class QTableWidget;

namespace MoxOnline {

// The colour of a grid row: rows 0 and 1 #FFCCCC, rows 2 and 3 #CCFFCC, the others #CCCCFF.
Color statisticsRowColour(int row);
// Line i of n of a cell's gradient: each of red, green and blue runs from the row colour
// (i = 0) to white (i = n), rounded to the nearest with ties to even.
Color gradientLineColour(Color rowColour, int i, int n);
// The nick a like is sent with: a player still called "Incognito" is asked (ask gets the
// proposal and returns the answer, the proposal when cancelled) until the answer is a valid
// nick; control characters are dropped from every answer; at most 12 characters are kept.
QString askLikeNick(const QString& nick, const std::function<QString(const QString&)>& ask);

} // namespace MoxOnline

// Paints the statistics grid's cells: a grey frame and a gradient from the row colour to white,
// the label left and the value right.
class StatisticsCellPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class StatisticsWindow : public GameDialog {
    Q_OBJECT
public:
    static constexpr int GridRows = 15;
    // A row of the grid: a cell of 24 pixels and its line.
    static constexpr int RowHeight = 25;

    // background must outlive the window; liked: a like was sent from this installation; nick:
    // the player's Darad Aru Vad nick. The totals are read off the window's thread: the window
    // is up at once and fills its grid when they arrive.
    StatisticsWindow(MoxOnline::ServiceLine service, const QString& address, bool liked, const QString& nick,
                     const QImage* background, QWidget* parent = nullptr);

    // The player's nick, as the like box last set it.
    const QString& nick() const { return nick_; }
    // Asks for a nick when the player is still "Incognito"; an input box unless replaced.
    std::function<QString(const QString&)> askNick;

    ImageBox* statisticsPicture = nullptr;
    ImageBox* captionPicture = nullptr;
    QTableWidget* totalsGrid = nullptr;
    QLabel* sinceLabel = nullptr;
    PillButton* likeButton = nullptr;
    PillButton* okButton = nullptr;

    void onShow() override;
    // Sends the like (the button waits, disabled, for its answer).
    void onLikeClick();
    // The like's answer outlives the window: keeper receives an acknowledged like through
    // liked (with the nick it was sent with) whether the window is still open or not.
    void keepLikeWith(QObject* keeper, std::function<void(const QString& nick)> liked);

signals:
    // A like was acknowledged with this nick: the game keeps it and that the player has liked.
    void likeSent(const QString& nick);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void placeControls();
    void setCell(int row, int column, const QString& text);
    void showTotals(const std::optional<MoxOnline::StatisticsTotals>& totals);
    void takeLikeAnswer(bool acknowledged);
    // Paints on box the part of the stretched background under it, then picture.
    void paintOverStretchedBackground(ImageBox* box, const QImage& picture);

    MoxOnline::ServiceLine service_;
    QString address_;
    bool liked_;
    bool likeSending_ = false; // a like waits for its answer
    QObject* keeper_ = this;   // receives the like's answer
    std::function<void(const QString&)> keeperLiked_;
    QString nick_;
    const QImage* stretchedBackground_;
};
