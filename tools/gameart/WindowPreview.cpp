/*
 * Paints check pictures of whole game windows from the finished resource pictures and hands each
 * to the sink under a preview name. Every picture is read by name from the rcdata folder, so the
 * resource groups must be painted before this one for the previews to show current art. The main
 * window and the two scroll pages are built the same way: a copy of the window background,
 * pictures and text painted at fixed places, then buttons composed over the background patch that
 * lies under each one. The splash and the small-window sheet are drawn directly.
 */
#include "WindowPreview.h"

#include "ArtSink.h"
#include "Background.h"
#include "Boards.h"
#include "ButtonPieces.h"
#include "ButtonPreview.h"

#include <QDir>
#include <QFont>
#include <QPainter>

#include <cmath>

namespace WindowPreview {

namespace {

// Built from the source-root macro given at build time, so the previews read the pictures from the
// source tree.
const QString Resources = QStringLiteral(GAMEART_SOURCE_ROOT "/resources/rcdata/");

// A missing or unreadable file yields a null QImage; nothing reports it.
QImage picture(const QString &name)
{
    return QImage(Resources + name + QStringLiteral(".png"));
}

void drawButton(QPainter &painter, const QImage &background, QRect place, const QString &caption, bool lit = false)
{
    // The second size class is used for every button here, whatever its width.
    const ButtonPieces::SizeClass &size = ButtonPieces::sizeClasses()[1];
    // The button is composed over the patch of `background` that it will cover, so its see-through
    // parts show the right surface.
    QImage button = ButtonPreview::compose(size, place.width(), lit, background.copy(place));
    QPainter p(&button);
    QFont font(QStringLiteral("Comic Neue"));
    font.setPixelSize(22);
    font.setBold(true);
    p.setFont(font);
    // A lit button gets green text and any other button gets yellow.
    p.setPen(lit ? QColor(0, 255, 0) : QColor(255, 255, 0));
    p.drawText(button.rect(), Qt::AlignCenter, caption);
    p.end();
    painter.drawImage(place.topLeft(), button);
}

void drawPanel(QPainter &painter, QPoint at, const QString &heading, int number)
{
    // The headings and digits are placed relative to `at`, the card's top left corner.
    painter.drawImage(at, picture(QStringLiteral("Svitok2")));
    painter.drawImage(at + QPoint(40, 30), picture(heading));
    const QString digits = QString::number(number);
    const int count = int(digits.size());
    // The digits are spaced 20 pixels apart and centred on x = 90 from `at`: 1363 has 4 digits and
    // starts at 90 - 40 = 50, giving 50, 70, 90 and 110; 37 gives 70 and 90.
    for (int i = 0; i < count; ++i)
        painter.drawImage(at + QPoint(90 - 10 * count + 20 * i, 70), picture(QStringLiteral("N") + digits[i]));
}

// A board of size 6 part way through a game: two colours locked, the rest scattered.
void drawBoard(QPainter &painter)
{
    const int n = 6;
    const int side = Boards::boardSide(n);
    const int origin = Boards::boardOrigin(n);
    // The board is centred in the 850 x 600 window and then moved 2 pixels right and down; if
    // `side` were 300, this gives (425 - 150 + 2, 300 - 150 + 2) = (277, 152).
    const QPoint at(int(std::nearbyint(850 / 2.0 - side / 2.0)) + 2, int(std::nearbyint(600 / 2.0 - side / 2.0)) + 2);
    painter.drawImage(at, picture(QStringLiteral("POLE6")));
    // Each character is one cell, rows top to bottom; '.' leaves the cell as the board picture
    // shows it.
    static const char *rows[] = {"RRRRRA", "GNYVNA", "YGVA.G", "NVYVGA", "OONYAG", "OOOVYN"};
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const char code = rows[r][c];
            const QPoint cell = at + QPoint(origin + c * 42, origin + r * 42);
            if (code == '.')
                continue;
            // 'R' and 'O' cells take an SQ picture at the cell corner; every other code takes a CI
            // picture inset by 3 pixels.
            if (code == 'R' || code == 'O')
                painter.drawImage(cell, picture(QStringLiteral("SQ") + QChar(code)));
            else
                painter.drawImage(cell + QPoint(3, 3), picture(QStringLiteral("CI") + QChar(code)));
        }
    }
    // The cell a figure just left, repainted with the empty-cell picture.
    painter.drawImage(at + QPoint(origin + 4 * 42, origin + 2 * 42), picture(QStringLiteral("ImageCell")));
}

QImage mainWindow(bool russian)
{
    // The untouched background is kept apart from `window` so that the buttons compose over the
    // bare surface, not over panels already painted.
    const QImage background = Background::windowBackground().convertToFormat(QImage::Format_ARGB32);
    QImage window = background.copy();
    QPainter painter(&window);
    painter.drawImage(225, 5, picture(russian ? QStringLiteral("CAPTIONR") : QStringLiteral("CAPTIONE")));
    drawPanel(painter, {10, 80}, russian ? QStringLiteral("MOVESR") : QStringLiteral("MOVESE"), 37);
    drawPanel(painter, {660, 80}, russian ? QStringLiteral("SCORER") : QStringLiteral("SCOREE"), 1363);
    drawBoard(painter);
    const QString captions[6] = {russian ? QStringLiteral("Новая игра") : QStringLiteral("New Game"),
                                 russian ? QStringLiteral("Чемпионы") : QStringLiteral("Champions"),
                                 russian ? QStringLiteral("Правила") : QStringLiteral("Rules"),
                                 russian ? QStringLiteral("Настройки") : QStringLiteral("Options"),
                                 russian ? QStringLiteral("О программе") : QStringLiteral("About"),
                                 russian ? QStringLiteral("Выход") : QStringLiteral("Exit")};
    // Each place here pairs with the caption at the same index; index 3 is the one drawn lit.
    const QRect places[6] = {{10, 260, 180, 45}, {10, 380, 180, 45}, {10, 500, 180, 45},
                             {660, 260, 180, 45}, {660, 380, 180, 45}, {335, 545, 180, 45}};
    for (int i = 0; i < 6; ++i)
        drawButton(painter, background, places[i], captions[i], i == 3);
    return window;
}

// The scroll page `paper` of the champions and rules window, with `write` lettering it.
template <typename Writer>
QImage page(const QString &paper, const Writer &write)
{
    const QImage background = Background::windowBackground();
    // The page is the top left 750 x 550 of the background.
    QImage window = background.copy(0, 0, 750, 550);
    QPainter painter(&window);
    painter.drawImage(5, 5, picture(paper));
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The writer works in scroll coordinates, with (0, 0) at the scroll's corner.
    painter.translate(5, 5);
    write(painter);
    // The first painter must end before the image is copied and before a second painter opens on
    // it, since Qt lets only one painter be active on a device.
    painter.end();
    // The button shows what lies under it: here the scroll, not the bare background.
    const QImage under = window.copy();
    QPainter buttonPainter(&window);
    drawButton(buttonPainter, under, {150, 485, 450, 45}, QStringLiteral("Ok"));
    return window;
}

void centred(QPainter &painter, int y, const QString &text)
{
    // The 740-pixel box, shifted 5 by the page's translation, spans x 5 to 745, so the text
    // centres on x = 375, the middle of the 750-pixel page.
    painter.drawText(QRect(0, y, 740, 60), Qt::AlignHCenter | Qt::AlignTop, text);
}

QFont comic(double points)
{
    QFont font(QStringLiteral("Comic Neue"));
    // Point sizes become pixels at 96 per inch: 16 points give 21.33, rounded to 21 pixels; 8 give
    // 11, 24 give 32 and 36 give 48.
    font.setPixelSize(int(std::lround(points * 96 / 72)));
    return font;
}

// The splash: black, two silver panels, the logos and the squares on their path.
QImage splash()
{
    QImage window(850, 600, QImage::Format_ARGB32);
    window.fill(Qt::black);
    QPainter painter(&window);
    // Each panel gets a bevel: white on the top and left edges, grey on the bottom and right.
    for (QRect panel : {QRect(165, 150, 520, 300), QRect(225, 210, 400, 180)}) {
        painter.fillRect(panel, QColor(192, 192, 192));
        painter.setPen(Qt::white);
        painter.drawLine(panel.topLeft(), panel.topRight());
        painter.drawLine(panel.topLeft(), panel.bottomLeft());
        painter.setPen(QColor(128, 128, 128));
        painter.drawLine(panel.bottomLeft(), panel.bottomRight());
        painter.drawLine(panel.topRight(), panel.bottomRight());
    }
    const QPoint squares[9] = {{179, 164}, {333, 164}, {487, 164}, {634, 170}, {634, 324},
                               {557, 398}, {403, 398}, {249, 398}, {179, 315}};
    // The pictures are Square1 to Square9, one for each point, in order.
    for (int j = 0; j < 9; ++j)
        painter.drawImage(squares[j], picture(QStringLiteral("Square%1").arg(j + 1)));
    painter.drawImage(255, 300, picture(QStringLiteral("Logo")));
    painter.drawImage(530, 300, picture(QStringLiteral("Logo")));
    return window;
}

// The options dialog's flag and the about window's pictures, over the background.
QImage smallWindows()
{
    QImage window = Background::windowBackground().copy(0, 0, 780, 400);
    QPainter painter(&window);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(5, 5, picture(QStringLiteral("FlagEng")));
    painter.drawImage(5, 140, picture(QStringLiteral("FlagRus")));
    // The won-game picture is shrunk to fit within 120 x 120 with its shape kept.
    painter.drawImage(5, 275, picture(QStringLiteral("Win")).scaled(120, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    painter.drawImage(264, 5, picture(QStringLiteral("Icon48")));
    // Drawing into a target rectangle scales each caption to 250 x 45; the smooth-transform hint
    // set above applies to that scaling.
    painter.drawImage(QRect(380, 5, 250, 45), picture(QStringLiteral("CAPTIONE")));
    painter.drawImage(QRect(380, 55, 250, 45), picture(QStringLiteral("CAPTIONR")));
    painter.drawImage(260, 323, picture(QStringLiteral("Logo")));
    painter.drawImage(380, 120, picture(QStringLiteral("Svitok1")).scaled(250, 194, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return window;
}

} // namespace

// The six previews are written in this order; each reads its pictures afresh.
void paint(ArtSink &sink)
{
    sink.preview(QStringLiteral("splash"), splash());
    sink.preview(QStringLiteral("small-windows"), smallWindows());
    sink.preview(QStringLiteral("main-window"), mainWindow(false));
    sink.preview(QStringLiteral("main-window-ru"), mainWindow(true));
    sink.preview(QStringLiteral("rules"), page(QStringLiteral("RulesPage"), [](QPainter &p) {
        p.setFont(comic(16));
        p.setPen(QColor(128, 0, 0));
        centred(p, 80, QStringLiteral("Moxaline. Rules of the game."));
        p.setFont(comic(8));
        p.setPen(Qt::white);
        const char *lines[] = {
            "The playing field has a size of NxN cells, where N can be set equal to 4,5,6,7 or 8.",
            "This field is initially filled with colored figures, except for one empty cell.",
            "The number of colors is equal to N+1, the number of figures of the same color N-1.",
            "Figures can move on the playing field: if you click the mouse on the figure,",
            "next to which there is an empty cell, this figure will move to an empty cell.",
            "If all the figures of the same color together in a block, they can no longer be moved.",
            "The aim of the game is to build blocks of all figures."};
        // The seven rule lines sit 20 pixels apart from y = 120 to 240, so the lines below start
        // at 260 and keep the same spacing.
        int y = 120;
        for (const char *line : lines) {
            centred(p, y, QString::fromUtf8(line));
            y += 20;
        }
        centred(p, 260, QStringLiteral("Arrow keys slide a figure into the empty cell; Ctrl+N or F2 starts a new game."));
        centred(p, 280, QStringLiteral("Score is determined by the formula"));
        centred(p, 300, QStringLiteral("1000-MOVES+200*BLOCKS,"));
        centred(p, 320, QStringLiteral("where MOVES - number of moves, BLOCKS - number of units collected."));
    }));
    sink.preview(QStringLiteral("champions"), page(QStringLiteral("Svitok1"), [](QPainter &p) {
        p.setFont(comic(36));
        p.setPen(QColor(128, 0, 0));
        centred(p, 80, QStringLiteral("Champions"));
        p.setFont(comic(16));
        p.setPen(QColor(0, 0, 255));
        // Rows sit 30 pixels apart from y = 150 to 420, with text baselines 20 pixels lower.
        for (int k = 1; k <= 10; ++k) {
            const int y = 120 + 30 * k;
            p.drawText(120, y + 20, QStringLiteral("%1.").arg(k));
            p.drawText(180, y + 20, QStringLiteral("Incognito"));
            // Scores fall by 37 per place, from 1963 for place 1 to 1630 for place 10,
            // right-aligned so their last digits line up at x = 540.
            p.drawText(QRect(300, y, 240, 30), Qt::AlignRight | Qt::AlignTop, QString::number(2000 - 37 * k));
            p.drawText(QRect(500, y, 115, 30), Qt::AlignRight | Qt::AlignTop, QStringLiteral("(6x6)"));
        }
        p.setPen(Qt::red);
        p.setFont(comic(24));
        centred(p, 440, QStringLiteral("DARAD ARU VAD"));
    }));
}

} // namespace WindowPreview
