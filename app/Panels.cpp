/*
 * Paints a number panel in layers, each drawn over the one before: the window background behind
 * the panel, the scroll picture, the heading, and the digit pictures placed by panelDigits.
 */
#include "app/Panels.h"

#include "app/GamePictures.h"
#include "app/PanelLayout.h"
#include "platform/Canvas.h"
#include "platform/ImageBox.h"

#include <QImage>
#include <QString>

void paintNumberPanel(ImageBox& panel, const QImage& background, const QString& headingPicture, int number)
{
    paintBackgroundBehind(panel, background);
    Canvas& canvas = panel.canvas();
    canvas.draw(0, 0, resourcePicture(QStringLiteral("Svitok2")));
    canvas.draw(PanelHeadingX, PanelHeadingY, resourcePicture(headingPicture));
    for (const PanelDigit& d : panelDigits(number))
        canvas.draw(d.x, PanelDigitY, resourcePicture(QStringLiteral("N%1").arg(d.digit)));
    panel.update();
}

void DrawMovesPanel(ImageBox& panel, const QImage& background, int moves)
{
    // The two panels share paintNumberPanel and differ only in their heading picture.
    paintNumberPanel(panel, background, languagePictureName(QStringLiteral("MOVES")), moves);
}

void DrawScorePanel(ImageBox& panel, const QImage& background, int score)
{
    paintNumberPanel(panel, background, languagePictureName(QStringLiteral("SCORE")), score);
}
