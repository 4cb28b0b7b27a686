#pragma once
// The moves and score panels of the main window: the scroll picture over the window
// background, the heading in the interface language and the number in picture digits.
#include <QString>

class ImageBox;
class QImage;

// Paints a panel: the background picture at minus the panel's position, Svitok2, the heading
// picture at (40, 30) and the number's digits N0..N9 at y = 70, centred on x = 90.
void paintNumberPanel(ImageBox& panel, const QImage& background, const QString& headingPicture, int number);

// The moves panel with its MOVES heading and the score panel with its SCORE heading, in the
// interface language.
void DrawMovesPanel(ImageBox& panel, const QImage& background, int moves);
void DrawScorePanel(ImageBox& panel, const QImage& background, int score);
