#pragma once
// BoardScene: the game on the board. It owns the board record, the moves and the score of the
// game under way, paints the board picture with its figures, takes clicks on its cells and
// arrow keys, slides a moving figure across its two cells, and says by signals what a move did.
// It knows nothing of buttons, panels or the online side: the main window wires those.
#include "app/Board.h"
#include "app/Slide.h"
#include "platform/ImageBox.h"

#include <QImage>
#include <cstdint>
#include <deque>
#include <vector>

class QTimeLine;

class BoardScene : public ImageBox {
    Q_OBJECT
public:
    // How long one slide lasts, over its 43 frames.
    static constexpr int SlideMilliseconds = 86;

    // background: the window's background picture, painted behind the board's transparent
    // parts; it belongs to the window and outlives the scene.
    BoardScene(const QImage& background, QWidget* window);

    // The three calls that put a board on screen are for an idle scene (see idle()).
    // An empty board of size n, centred in the window: what shows before the first deal.
    void showEmptyBoard(int n);
    // Deals a game of size n from seed and shows it, with no moves and a score of 0.
    void startNewGame(int n, std::uint64_t seed);
    // Puts on the board a game as it stands after `moves` moves: its score is that of the
    // last move (0 before the first).
    void showGame(int n, const Board& board, int moves);

    // The road of a click: a free figure beside the empty cell slides into it. While a figure
    // slides, cells and keys played are held and played in order once it has arrived.
    void playCell(CellIndex cell);
    // An arrow key plays the cell whose figure it slides into the empty cell.
    void playArrowKey(MoveDirection key);

    const Board& board() const { return board_; }
    int boardSize() const { return size_; }
    int moves() const { return moves_; }
    int score() const { return score_; }
    // The cells of this game's moves, in order (wire/MoveList.h numbers them).
    const std::vector<int>& moveCells() const { return moveCells_; }
    // A figure is sliding, or moves wait behind it.
    bool busy() const { return busy_; }

signals:
    // A figure moved and has arrived: the counts of the game now.
    void moved(int moves, int score);
    // The move that locked the last colour has arrived; follows its moved().
    void won(int score);
    // A slide began (true) or the last held move is done (false).
    void busyChanged(bool busy);
    // Nothing slides and no move is held: New Game and Options may act now.
    void idle();
    // A sound of the game to play: WMove, WBlock, WWin.
    void sound(const QString& name);

private:
    void onMouseUp(Qt::MouseButton button, int x, int y);
    void onHover(int x, int y);
    // A cell played, or an arrow key whose cell is found on the board of the moment it is played.
    struct HeldMove {
        CellIndex cell;
        MoveDirection key = MoveDirection::None;
    };
    void play(HeldMove played);
    bool startMove(HeldMove played);
    void pointAgain();
    void placeAndPaint();
    void drawFigure(int column, int row, int code);
    void drawEmptyCell(int column, int row);
    void repaintCell(int column, int row, int code);
    void repaintLockedColour(int colour);
    void startSlide(int fromColumn, int fromRow, MoveDirection direction);
    void showSlideFrame(int frame);
    void finishMove();
    void setBusy(bool busy);
    void playHeldMoves();

    const QImage& background_;
    QImage emptyCell_;               // the empty-cell picture, painted where a figure left
    Board board_;
    int size_ = 4;                   // N of the board shown
    int moves_ = 0;
    int score_ = 0;
    std::vector<int> moveCells_;
    bool busy_ = false;
    std::deque<HeldMove> heldMoves_; // played while a figure slid, oldest first

    // The move whose figure is sliding.
    struct MoveUnderWay {
        int blocksBefore = 0;
        std::uint8_t colour = 0;  // the moving figure's colour code
        int column = 0, row = 0;  // the cell it slides into
        SlidePlan plan;
        QImage figure, behind;    // the sliding figure; the two cells without it
    };
    MoveUnderWay move_;
    QTimeLine* slide_ = nullptr;     // runs the frames of plan.offsets over SlideMilliseconds
};
