/*
 * Builds the push button from its pieces the way the game does and checks the seams between them.
 * compose copies the background, draws the left end at x = 0 and the right end at width - endWidth
 * - 1, tiles the top and bottom edge tiles two columns at a time between them, then draws each
 * body row as a horizontal line from the colour table. paint composes every height at four widths,
 * normal and lit, onto one sheet. Before any caption is drawn, it measures the channel steps
 * across both seams, and it exits the process with status 1 if any step is nonzero.
 */
#include "ButtonPreview.h"

#include "ArtSink.h"
#include "ColorMath.h"

#include <QFont>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ButtonPreview {

namespace {

int roundHalfEven(double v)
{
    // Ties matter here: for endWidth 16, width 241 gives 104.5 → 104 tiles and width 239 gives
    // 103.5 → 104 tiles.
    return int(std::nearbyint(v)); // default rounding mode: to nearest, ties to even
}

void drawCaption(QImage &button, const QString &text, bool lit)
{
    QPainter painter(&button);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Comic Neue"));
    // 16-pixel text for the 30-pixel height, 22 for the taller ones.
    font.setPixelSize(button.height() <= 30 ? 16 : 22);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(lit ? QColor(0, 255, 0) : QColor(255, 255, 0));
    painter.drawText(button.rect(), Qt::AlignCenter, text);
}

// The largest difference of a channel between two columns of the composed button.
int columnDifference(const QImage &image, int a, int b, int rows)
{
    int worst = 0;
    for (int y = 0; y < rows; ++y) {
        const QRgb p = image.pixel(a, y);
        const QRgb q = image.pixel(b, y);
        worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
    }
    return worst;
}

} // namespace

QImage compose(const ButtonPieces::SizeClass &size, int width, bool lit, const QImage &background)
{
    const int height = size.buttonHeight;
    const int s = size.endWidth;
    QImage button = background.copy(0, 0, width, height).convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&button);
    painter.drawImage(0, 0, ButtonPieces::endPiece(size, lit, false));
    painter.drawImage(width - s - 1, 0, ButtonPieces::endPiece(size, lit, true));

    // Example: width 240, endWidth 16 gives 104 tiles covering x 16..223. The right end also
    // starts at 223, so the last tile lies over its first column. At 239 the tiles overlap two of
    // its columns, and at 241 they stop just before it.
    const int tiles = roundHalfEven((width - 2 * s) / 2.0);
    const QImage top = ButtonPieces::topTile(lit);
    const QImage bottom = lit ? top : ButtonPieces::bottomTile(size);
    for (int k = 0; k < tiles; ++k) {
        painter.drawImage(s + 2 * k, 0, top);
        // Both bottom pieces end on row height - 2, the last row of the end piece. The lit tile is
        // a single row, and the normal tile covers two rows starting at height - 3.
        painter.drawImage(s + 2 * k, lit ? height - 2 : height - 3, bottom);
    }

    const std::vector<unsigned> &rows = lit ? size.lit : size.normal;
    // Example, height 30, normal: i runs 2..27 and fills rows 1..26 with rows[0..25], leaving rows
    // 27 and 28 to the bottom tile. Lit rows run to row 27 above the one-row bottom tile. The
    // table must hold at least height - a - 2 entries.
    const int a = lit ? 1 : 2;
    for (int i = 2; i <= height - a - 1; ++i) {
        painter.setPen(ColorMath::hex(rows[i - 2]));
        // The line stops at width - endWidth - 2, the column just left of the right end.
        painter.drawLine(s, i - 1, width - s - 2, i - 1);
    }
    return button;
}

void paint(ArtSink &sink, const QImage &background)
{
    const int widths[] = {240, 239, 241, 120};
    QImage sheet(4 * 250 + 10, 2 * (30 + 45 + 60 + 30), QImage::Format_ARGB32);
    QPainter painter(&sheet);
    painter.drawImage(sheet.rect(), background, QRect(QPoint(0, 0), sheet.size()));
    int worst = 0;
    int y = 5;
    for (bool lit : {false, true}) {
        for (const ButtonPieces::SizeClass &size : ButtonPieces::sizeClasses()) {
            int x = 5;
            for (int width : widths) {
                // The background is cut at the button's own sheet position, so the composed button
                // blends into the sheet's backdrop.
                QImage bare = compose(size, width, lit, background.copy(x, y, width, size.buttonHeight));
                const int rows = size.buttonHeight - 1;
                // Compares the left end's last column with the first body column, then the last
                // body column with the right end's first column, over the end piece's height.
                worst = std::max(worst, columnDifference(bare, size.endWidth - 1, size.endWidth, rows));
                worst = std::max(worst, columnDifference(bare, width - size.endWidth - 2,
                                                         width - size.endWidth - 1, rows));
                // The 239-wide button stays bare so its seams can be seen without text.
                if (width != 239)
                    drawCaption(bare, width > 200 ? QStringLiteral("New Game") : QStringLiteral("Ok"), lit);
                painter.drawImage(x, y, bare);
                x += width + 10;
            }
            y += size.buttonHeight + 8;
        }
        y += 10;
    }
    painter.end();
    sink.preview(QStringLiteral("buttons"), sheet);
    sink.preview(QStringLiteral("buttons-x4"),
                 sheet.copy(0, 0, 300, sheet.height()).scaled(1200, 4 * sheet.height(), Qt::IgnoreAspectRatio,
                                                              Qt::FastTransformation));
    std::printf("button seams: largest channel step between body and end %d\n", worst);
    if (worst > 0) {
        std::fprintf(stderr, "gameart: the button ends do not continue the body rows\n");
        std::exit(1);
    }
}

} // namespace ButtonPreview
