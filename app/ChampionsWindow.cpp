/*
 * A fixed-size dialog that shows either the rules page or the champion table of the current board
 * size, chosen by mode when it is shown. The constructor builds a frame, an image page and an OK
 * button. onShow repaints the page from the window background and a page picture; paintRules or
 * paintChampions then writes the text, with captions centred across the 740-pixel page. OK only
 * closes the dialog.
 */
#include "app/ChampionsWindow.h"

#include "app/ChampionFiles.h"
#include "app/ChampionRules.h"
#include "app/GamePictures.h"
#include "common/Texts.h"
#include "app/GameState.h"
#include "common/MediaHelpers.h"
#include "common/PillButton.h"
#include "platform/Fonts.h"
#include "platform/ImageBox.h"

#include <QFrame>

namespace {

constexpr int PageWidth = 740;

// The rules page, line by line: its top and the line in both languages.
struct RulesLine {
    int y;
    TextPair text;
};
constexpr TextPair RulesTitle = {"Moxaline. Rules of the game.", "Моксалин. Правила игры."};
// Lines stand 20 pixels apart from 120 to 320, skip 340 to leave a blank line, and go on from 360
// to 420.
constexpr RulesLine RulesBody[] = {
    {120, {"The playing field has a size of NxN cells, where N can be set equal to 4,5,6,7 or 8.",
           "Игровое поле имеет размер NxN клеток, где N можно задавать равным 4,5,6,7 или 8."}},
    {140, {"This field is initially filled with colored figures, except for one empty cell.",
           "Это поле изначально заполнено цветными фигурками, за исключением одной пустой клетки."}},
    {160, {"The number of colors is equal to N+1, the number of figures of the same color N-1.",
           "Число цветов равно N+1, число фигурок одного цвета N-1."}},
    {180, {"Figures can move on the playing field: if you click the mouse on the figure,",
           "Фигурки можно перемещать по игровому полю: если кликнуть мышкой по фигурке,"}},
    {200, {"next to which there is an empty cell, this figure will move to an empty cell.",
           "рядом с которой есть пустая клетка, эта фигурка переместится в пустую клетку."}},
    {220, {"If all the figures of the same color together in a block, they can no longer be moved.",
           "Однако, если все фигурки одного цвета собрались в блок, их больше нельзя перемещать."}},
    {240, {"The aim of the game is to build blocks of all figures.",
           "Цель игры заключается в том, чтобы выстроить блоки из всех фигурок."}},
    {260, {"Arrow keys slide a figure into the empty cell; Ctrl+N or F2 starts a new game.",
           "Стрелки сдвигают фигурку в пустую клетку; Ctrl+N или F2 начинают новую игру."}},
    {280, {"Score is determined by the formula", "Счёт определяется формулой"}},
    {300, {"1000-MOVES+200*BLOCKS,", "1000-MOVES+200*BLOCKS,"}},
    {320, {"where MOVES - number of moves, BLOCKS - number of units collected.",
           "где MOVES - количество ходов, BLOCKS - количество собранных блоков."}},
    {360, {"This game is based on our original idea,", "Данная игра основана на нашей оригинальной идее,"}},
    {380, {"and is a kind of synthesis of the games \"Fifteen\" and \"Color Line\".",
           "и является своебразным синтезом игр \"Пятнашки\" и \"Цветные линии\"."}},
    {400, {"Dedicated to everyone who likes to think a few moves ahead,",
           "Посвящается всем, кто любит думать на несколько ходов вперёд,"}},
    {420, {"and to our families, who waited patiently while we played.",
           "и нашим семьям, которые терпеливо ждали, пока мы играли."}},
};

// Every caption starts from game font 0 with its size and colour replaced, so each page sets its
// own before drawing.
void setCaptionFont(Canvas& canvas, int points, Color color)
{
    canvas.font = gameFont(0);
    canvas.font.setSize(points);
    canvas.font.color = color;
}

} // namespace

ChampionsWindow::ChampionsWindow(const GameState& game, const QImage* background, QWidget* parent)
    : GameDialog(parent, background)
    , game_(game)
{
    // The page inside is inset 5 pixels on each side of the 750 by 550 dialog.
    setFixedSize(750, 550);
    placeControls();
    connect(okButton, &QPushButton::clicked, this, &ChampionsWindow::onOkClick);
}

void ChampionsWindow::placeControls()
{
    pageFrame = new QFrame(this);
    pageFrame->setGeometry(5, 5, 740, 540);
    page = new ImageBox(pageFrame);
    page->setGeometry(0, 0, 740, 540);
    okButton = new PillButton(this);
    // The OK button lies over the lower part of the page, from y 485 to 530.
    okButton->setGeometry(150, 485, 450, 45);

    pageFrame->setFrameStyle(QFrame::NoFrame);
    okButton->setText(QStringLiteral("Ok"));
}

void ChampionsWindow::onShow()
{
    const bool champions = mode == Mode::Champions;
    setWindowTitle(Tx(champions ? tp::Champions : tp::Rules));
    applyOkButtonLook(okButton, 28);

    Canvas& canvas = page->canvas();
    // Without a window background, only the page picture is painted.
    if (background())
        canvas.draw(0, 0, *background());
    // The rules' white lettering stands on a page stained dark under it.
    canvas.draw(0, 0, resourcePicture(champions ? QStringLiteral("Svitok1") : QStringLiteral("RulesPage")));
    canvas.brush.style = BrushStyle::Clear;
    if (champions) {
        QStringList lines;
        // The table is read from championFolder for the game's board size. A failed read is not
        // checked and leaves lines empty, so ten numbered rows show with no names.
        Champions::readChampionLines(championFolder + Champions::championFileName(game_.boardSize), lines);
        paintChampions(lines);
    } else {
        paintRules();
    }
    page->update();
}

void ChampionsWindow::paintRules()
{
    Canvas& canvas = page->canvas();
    setCaptionFont(canvas, 16, clr::Maroon);
    Media::TextOutCentered(Tx(RulesTitle), 0, PageWidth, 80, canvas);
    setCaptionFont(canvas, 8, clr::White);
    for (const RulesLine& line : RulesBody)
        Media::TextOutCentered(Tx(line.text), 0, PageWidth, line.y, canvas);
}

void ChampionsWindow::paintChampions(const QStringList& lines)
{
    Canvas& canvas = page->canvas();
    setCaptionFont(canvas, 36, clr::Maroon);
    Media::TextOutCentered(Tx(tp::Champions), 0, PageWidth, 80, canvas);
    setCaptionFont(canvas, 16, clr::Blue);
    // Row k stands at 120 + 30k, putting entry 1 at 150 and entry 10 at 420. The place number sits
    // at x 120, the first 12 characters at 180, and the score field is right-aligned at 540.
    for (int k = 1; k <= Champions::ChampionEntryCount; ++k) {
        const QString line = lines.value(k - 1);
        const int y = 120 + 30 * k;
        canvas.textOut(120, y, QString::number(k) + u'.');
        canvas.textOut(180, y, line.left(Champions::NameWidth));
        Media::TextOutRight(line.mid(13, 6), 540, y, canvas);
        const QString size = line.mid(19, 1);
        // The size appears only when character 20 is a single digit from 4 to 8: '6' gives (6x6),
        // while a blank or missing character gives nothing.
        if (size >= u"4" && size <= u"8" && size.size() == 1)
            Media::TextOutRight(u'(' + size + u'x' + size + u')', 615, y, canvas);
    }
}

void ChampionsWindow::onOkClick()
{
    close();
}
