/*
 * Shows one dialog in two modes: the champion table of the current board size, or the rules page.
 * Both are painted as text onto a picture laid over the shared background.
 * TForm1::ShowChampionsWindow sets Unit1::ChampionsWindowMode before opening the dialog, and
 * FormShow reads that mode and Unit1::BoardSize when it paints. The constructor lays out a
 * frameless panel holding the picture, plus an Ok button that closes the dialog.
 */
#include "app/Unit3.h"

#include "app/ChampionFiles.h"
#include "app/ChampionRules.h"
#include "app/GamePictures.h"
#include "app/Texts.h"
#include "app/Unit1.h"
#include "common/UGames.h"
#include "common/ZorSuperButton.h"
#include "platform/ImageBox.h"

#include <QFrame>

namespace {

// This is the width the text is centred across. Image2 is 740 wide, so a line is centred on x =
// 370.
constexpr int PageWidth = 740;

// The rules page, line by line: its top and the line in both languages.
struct RulesLine {
    // Each value is the top of the line in pixels on the picture. Body lines step by 20, and
    // paragraphs are separated by gaps of 40 (240 to 280, 320 to 360).
    int y;
    TextPair text;
};
constexpr TextPair RulesTitle = {"Moxaline. Rules of the game.", "Моксалин. Правила игры."};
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

// Every font attribute is set on each call, so bold or italic from an earlier text never carries
// over.
void SetFont(Canvas& canvas, int points, TColor color)
{
    canvas.Font.Name = QStringLiteral("Comic Sans MS");
    canvas.Font.Bold = false;
    canvas.Font.Italic = false;
    canvas.Font.SetSize(points);
    canvas.Font.Color = color;
}

} // namespace

TFormCh::TFormCh(QWidget* parent)
    : TGameDialog(parent, &Unit1::Background.Image())
{
    setFixedSize(750, 550);
    PlaceControls();
    connect(Button1, &QPushButton::clicked, this, &TFormCh::Button1Click);
}

void TFormCh::PlaceControls()
{
    Panel1 = new QFrame(this);
    // Leaves a 5-pixel margin on every side inside the 750 x 550 dialog.
    Panel1->setGeometry(5, 5, 740, 540);
    Image2 = new ImageBox(Panel1);
    Image2->setGeometry(0, 0, 740, 540);
    Button1 = new TZorSuperButton(this);
    // The button is created after Panel1 as its sibling, so it lies above the picture, spanning x
    // 150 to 600 across the bottom of the page.
    Button1->setGeometry(150, 485, 450, 45);

    Panel1->setFrameStyle(QFrame::NoFrame);
    Button1->setText(QStringLiteral("Ok"));
}

void TFormCh::FormShow()
{
    // Any mode other than "champ" shows the rules.
    const bool champions = Unit1::ChampionsWindowMode == u"champ";
    setWindowTitle(Tx(champions ? tp::Champions : tp::Rules));
    ApplyOkButtonLook(Button1, 28);

    Canvas& canvas = Image2->GetCanvas();
    // Order matters: the background goes first, then the Svitok1 picture, then the text on top.
    canvas.Draw(0, 0, Unit1::Background.Image());
    canvas.Draw(0, 0, ResourcePicture(QStringLiteral("Svitok1")));
    canvas.Brush.Style = BrushStyle::Clear;
    if (champions) {
        QStringList lines;
        Champions::ReadChampionLines(ChampionFolder + Champions::ChampionFileName(Unit1::BoardSize), lines);
        PaintChampions(lines);
    } else {
        PaintRules();
    }
    Image2->update();
}

void TFormCh::PaintRules()
{
    Canvas& canvas = Image2->GetCanvas();
    SetFont(canvas, 16, clr::Maroon);
    UGames::TextOutCentered(Tx(RulesTitle), 0, PageWidth, 80, canvas);
    SetFont(canvas, 8, clr::White);
    for (const RulesLine& line : RulesBody)
        UGames::TextOutCentered(Tx(line.text), 0, PageWidth, line.y, canvas);
}

void TFormCh::PaintChampions(const QStringList& lines)
{
    Canvas& canvas = Image2->GetCanvas();
    SetFont(canvas, 36, clr::Maroon);
    UGames::TextOutCentered(Tx(tp::Champions), 0, PageWidth, 80, canvas);
    SetFont(canvas, 16, clr::Blue);
    // Rows sit 30 pixels apart, starting at y = 150. A missing line makes value() return an empty
    // string, so the row still shows its number.
    for (int k = 1; k <= Champions::ChampionEntryCount; ++k) {
        const QString line = lines.value(k - 1);
        const int y = 120 + 30 * k;
        canvas.TextOut(120, y, QString::number(k) + u'.');
        canvas.TextOut(180, y, line.left(Champions::NameWidth));
        // Each stored line has fixed columns: the name from its start, the score in characters 13
        // to 18 right-aligned at x = 540, and the board size in character 19.
        UGames::TextOutRight(line.mid(13, 6), 540, y, canvas);
        const QString size = line.mid(19, 1);
        // Only a size from 4 to 8 gets a label; a '6' draws "(6x6)" right-aligned at x = 615. A
        // line too short to reach character 19 gives an empty size and no label.
        if (size >= u"4" && size <= u"8" && size.size() == 1)
            UGames::TextOutRight(u'(' + size + u'x' + size + u')', 615, y, canvas);
    }
}

void TFormCh::Button1Click()
{
    close();
}
