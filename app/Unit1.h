#pragma once
// The main window TForm1 and the game state it shows: the board, its size, the moves
// counter and the score. The window owns the shared background picture every other
// window paints behind itself, the splash, the two number panels and the six buttons;
// its board image performs the moves.
#include "app/Board.h"
#include "countries/FlagImageLists.h"
#include "platform/JpegPicture.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

class HttpClient;
class ImageBox;
class QTimer;
class TZorSuperButton;

// The state of the game and of the main window, kept at unit level for every window to read.
namespace Unit1 {
inline TBoard Board;
inline int BoardSize = 4;        // N, 4..8; kept in the settings file, changed by the options
inline int FiguresPerColour = 3; // N - 1, set by each deal
inline int ColourCount = 5;      // N + 1, set by each deal
inline int Moves = 0;
inline int Score = 0;

// The background picture (resource BGB, 850 x 600) every window paints at its own (0, 0).
inline JpegPicture Background;
// Paints onto the control the part of the background that lies behind it (the picture at minus
// the control's position), so that what is drawn over it seems to stand on the window itself.
void PaintBackgroundBehind(ImageBox& box);
inline bool FirstPaintPending = true;
inline bool MainViewShown = false;
inline bool Closing = false;
// A dealt game is being played; the club window locks the account fields while it is set.
inline bool GameUnderWay = false;
// The club window was opened by New Game, so the rating choice may be changed there.
inline bool RatingChoiceOpen = false;
// What the champions and rules window shows: "champ" or "helps".
inline QString ChampionsWindowMode = QStringLiteral("champ");

// The last move: the cell the figure left and its colour code.
inline std::uint8_t LastColumn = 0;
inline std::uint8_t LastRow = 0;
inline std::uint8_t MovingColour = 0;
// True while a move's slide is on screen (see TForm1::Image1MouseUp).
inline bool MoveInProgress = false;
} // namespace Unit1

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Controls, as laid out in PlaceControls().
    ImageBox* Image1 = nullptr;    // the board
    ImageBox* ImageCell = nullptr; // hidden: the empty-cell picture
    ImageBox* ImageZ = nullptr;    // the splash
    ImageBox* ImMoves = nullptr;
    ImageBox* ImScore = nullptr;
    ImageBox* ImCaption = nullptr;
    ImageBox* ImWT = nullptr;
    ImageBox* ImStat = nullptr;
    ImageBox* ImAc = nullptr;
    ImageBox* ImageGP = nullptr;
    ImageBox* ImHelp = nullptr;
    ImageBox* ImageAn = nullptr;
    TZorSuperButton* Button1 = nullptr; // New Game
    TZorSuperButton* Button2 = nullptr; // Champions
    TZorSuperButton* ButtonW = nullptr; // Rules
    TZorSuperButton* Button3 = nullptr; // Options
    TZorSuperButton* Button4 = nullptr; // About
    TZorSuperButton* Button6 = nullptr; // Exit
    std::vector<QImage> ImageList2;     // the nine 38 x 38 squares of the splash
    QTimer* Timer3 = nullptr;           // 10 ms, drives the splash animation
    TFlagImageLists FlagLists;          // ILEuro .. ILAfri: the country flags by continent
    std::unique_ptr<HttpClient> IdHTTP1; // the one HTTP client of the service calls

    // The game on the board.
    void NewGame();
    void DrawBoard();
    void DrawFigure(int column, int row, int code);
    void DrawEmptyCell(int column, int row);
    void ClearBoard();
    void ShowGameControls(bool visible);

    // Event handlers.
    void FormCreate();
    void FormPaint();
    void FormFirstPaint();
    void FormCloseQuery();
    void FormClose();
    void Timer3Timer();
    void ImageZClick();
    void Button1Click();
    void Button2Click();
    void ButtonWClick();
    void Button3Click();
    void Button4Click();
    void Button6Click();
    void ImWTClick();
    void ImStatClick();
    void ImAcClick();
    void ImHelpClick();
    void ImageGPClick();
    void ImageAnClick();
    void Image1MouseUp(Qt::MouseButton button, int x, int y);
    void Image1MouseMove(int x, int y);

protected:
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent*) override;

    // The end-of-game sequence of a won game; runs once, inside the winning move.
    virtual void EndOfGame();
    // Plays a sound resource; every sound of the window goes through here.
    virtual void PlaySound(const QString& name);

private:
    void PlaceControls();
    void ConnectHandlers();
    void StyleButtons();
    void LoadStillPictures();
    void PaintTopRowIcons();
    void SlideFigure(int fromColumn, int fromRow, MoveDirection direction);
    void RepaintLockedColour(int colour);
    void RepaintCell(int column, int row, int code);
    void NudgePointer();
    void ShowChampionsWindow(const QString& mode);
};

// The one main window, set while it exists.
inline TForm1* Form1 = nullptr;
