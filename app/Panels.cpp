#include "app/Panels.h"

#include "app/GamePictures.h"
#include "app/PanelLayout.h"
#include "app/Unit1.h"
#include "platform/ImageBox.h"

void PaintNumberPanel(ImageBox& panel, const QString& headingPicture, int number)
{
    Unit1::PaintBackgroundBehind(panel);
    Canvas& canvas = panel.GetCanvas();
    canvas.Draw(0, 0, ResourcePicture(QStringLiteral("Svitok2")));
    canvas.Draw(PanelHeadingX, PanelHeadingY, ResourcePicture(headingPicture));
    for (const PanelDigit& d : PanelDigits(number))
        canvas.Draw(d.X, PanelDigitY, ResourcePicture(QStringLiteral("N%1").arg(d.Digit)));
    panel.update();
}

void DrawMovesPanel()
{
    if (Form1)
        PaintNumberPanel(*Form1->ImMoves, LanguagePictureName(QStringLiteral("MOVES")), Unit1::Moves);
}

void DrawScorePanel()
{
    if (Form1)
        PaintNumberPanel(*Form1->ImScore, LanguagePictureName(QStringLiteral("SCORE")), Unit1::Score);
}
