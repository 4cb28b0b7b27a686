#include "app/BoardScene.h"

#include "app/GamePictures.h"
#include "platform/Shell.h"
#include "wire/MoveList.h"

#include <QTimeLine>

#include <algorithm>

BoardScene::BoardScene(const QImage& background, QWidget* window)
    : ImageBox(window), background_(background),
      emptyCell_(resourcePicture(QStringLiteral("ImageCell")).convertToFormat(QImage::Format_RGB32)),
      slide_(new QTimeLine(SlideMilliseconds, this))
{
    slide_->setEasingCurve(QEasingCurve::Linear);
    connect(slide_, &QTimeLine::frameChanged, this, &BoardScene::showSlideFrame);
    connect(slide_, &QTimeLine::finished, this, &BoardScene::finishMove);
    connect(this, &ImageBox::mouseUp, this, &BoardScene::onMouseUp);
    connect(this, &ImageBox::mouseMove, this, &BoardScene::onHover);
}

void BoardScene::showEmptyBoard(int n)
{
    showGame(n, Board{}, 0);
}

void BoardScene::startNewGame(int n, std::uint64_t seed)
{
    showGame(n, dealBoard(n, seed), 0);
}

void BoardScene::showGame(int n, const Board& board, int moves)
{
    size_ = n;
    board_ = board;
    moves_ = moves;
    score_ = moves == 0 ? 0 : ScoreFor(n, moves, CountBlocks(board, n));
    moveCells_.clear();
    placeAndPaint();
}

// Centred in the window two pixels past the exact centre: the background behind it, the
// board picture of its size, then every cell.
void BoardScene::placeAndPaint()
{
    const int side = boardPictureSize(size_);
    const QWidget* window = parentWidget();
    sizeImageBox(this, centredBoardOffset(window->width(), side), centredBoardOffset(window->height(), side), side, side);
    paintBackgroundBehind(*this, background_);
    canvas().draw(0, 0, resourcePicture(QStringLiteral("POLE%1").arg(size_)));
    for (int c = 1; c <= size_; ++c)
        for (int r = 1; r <= size_; ++r)
            drawFigure(c, r, board_(c, r));
    update();
}

void BoardScene::drawFigure(int column, int row, int code)
{
    const int origin = BoardOrigin(size_);
    const int x = cellStart(column, origin);
    const int y = cellStart(row, origin);
    if (isFreeFigure(std::uint8_t(code)))
        canvas().draw(x + 3, y + 3, resourcePicture(freeFigureName(code)));
    else if (isLockedFigure(std::uint8_t(code)))
        canvas().draw(x, y, resourcePicture(lockedFigureName(code - LockedOffset)));
}

void BoardScene::drawEmptyCell(int column, int row)
{
    const int origin = BoardOrigin(size_);
    canvas().draw(cellStart(column, origin), cellStart(row, origin), emptyCell_);
}

// A figure painted anew in its cell, on the empty-cell picture: painting a picture with soft
// edges over itself would darken its rim a little more at every repaint.
void BoardScene::repaintCell(int column, int row, int code)
{
    drawEmptyCell(column, row);
    drawFigure(column, row, code);
}

void BoardScene::repaintLockedColour(int colour)
{
    for (int c = 1; c <= size_; ++c)
        for (int r = 1; r <= size_; ++r)
            if (board_(c, r) == colour + LockedOffset)
                repaintCell(c, r, colour + LockedOffset);
}

void BoardScene::onMouseUp(Qt::MouseButton /*button*/, int x, int y)
{
    playCell(hitCell(x, y, BoardOrigin(size_)));
}

// The hand over a free figure that can move, the arrow elsewhere.
void BoardScene::onHover(int x, int y)
{
    const CellIndex cell = hitCell(x, y, BoardOrigin(size_));
    const bool movable = isOnBoard(cell, size_) && isFreeFigure(board_(cell.column, cell.row))
                         && emptyNeighbour(board_, size_, cell.column, cell.row) != MoveDirection::None;
    setCursor(movable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void BoardScene::playArrowKey(MoveDirection key)
{
    play({{}, key});
}

void BoardScene::playCell(CellIndex cell)
{
    play({cell, MoveDirection::None});
}

void BoardScene::play(HeldMove played)
{
    if (busy_)
        heldMoves_.push_back(played);
    else if (startMove(played))
        setBusy(true);
}

// The board record changes first, then the figure slides; its locks, sounds and counts follow
// once it has arrived (finishMove). A free figure with no empty neighbour is repainted in
// place and nothing is counted. True when a slide began.
bool BoardScene::startMove(HeldMove played)
{
    const CellIndex cell = played.key == MoveDirection::None ? played.cell : cellForArrowKey(board_, size_, played.key);
    if (!isOnBoard(cell, size_) || !isFreeFigure(board_(cell.column, cell.row)))
        return false;
    move_ = MoveUnderWay{};
    move_.blocksBefore = CountBlocks(board_, size_);
    move_.colour = board_(cell.column, cell.row);
    move_.column = cell.column;
    move_.row = cell.row;
    const MoveDirection direction = moveFigure(board_, size_, cell.column, cell.row);
    if (direction == MoveDirection::None) {
        repaintCell(cell.column, cell.row, move_.colour);
        update();
        pointAgain();
        return false;
    }
    ++moves_;
    moveCells_.push_back(moveCell(size_, cell.column, cell.row));
    emit sound(QStringLiteral("WMove"));
    board_ = LockBlocks(board_, size_);
    stepCell(direction, move_.column, move_.row);
    startSlide(cell.column, cell.row, direction);
    return true;
}

// The arrow cursor, and the pointer one pixel to the right so the hover looks at the board again.
void BoardScene::pointAgain()
{
    setCursor(Qt::ArrowCursor);
    setMousePos(mousePos() + QPoint(1, 0));
}

void BoardScene::startSlide(int fromColumn, int fromRow, MoveDirection direction)
{
    move_.figure = resourcePicture(freeFigureName(move_.colour));
    drawEmptyCell(fromColumn, fromRow);
    move_.plan = planSlide(fromColumn, fromRow, direction, BoardOrigin(size_));
    const SlidePlan& plan = move_.plan;
    move_.behind = picture().copy(plan.left, plan.top, plan.width, plan.height);
    const int lastFrame = int(plan.offsets.size()) - 1;
    slide_->setFrameRange(0, lastFrame);
    slide_->setUpdateInterval(std::max(1, SlideMilliseconds / (lastFrame + 1)));
    showSlideFrame(0);
    slide_->start();
}

void BoardScene::showSlideFrame(int frame)
{
    const SlidePlan& plan = move_.plan;
    const int d = plan.offsets[std::size_t(frame)];
    QImage shown = move_.behind;
    Canvas frameCanvas(&shown);
    if (plan.sideways)
        frameCanvas.draw(d, 3, move_.figure);
    else
        frameCanvas.draw(3, d, move_.figure);
    canvas().draw(plan.left, plan.top, shown);
    update(plan.left, plan.top, plan.width, plan.height);
}

// The figure has arrived: its cell, the locks, the pointer, the sound, the counts and, after the
// winning move, won(); then the cells held during the slide.
void BoardScene::finishMove()
{
    repaintCell(move_.column, move_.row, move_.colour);
    const int blocks = CountBlocks(board_, size_);
    const bool locked = blocks > move_.blocksBefore;
    if (locked)
        repaintLockedColour(move_.colour);
    update();
    pointAgain();
    const bool gameWon = blocks == size_ + 1;
    if (gameWon)
        emit sound(QStringLiteral("WWin"));
    else if (locked)
        emit sound(QStringLiteral("WBlock"));
    score_ = ScoreFor(size_, moves_, blocks);
    emit moved(moves_, score_);
    if (gameWon)
        emit won(score_);
    playHeldMoves();
}

// Held moves in order; one that slides holds the rest again until it has arrived.
void BoardScene::playHeldMoves()
{
    while (!heldMoves_.empty()) {
        const HeldMove next = heldMoves_.front();
        heldMoves_.pop_front();
        if (startMove(next))
            return;
    }
    setBusy(false);
    emit idle();
}

void BoardScene::setBusy(bool busy)
{
    busy_ = busy;
    emit busyChanged(busy);
}
