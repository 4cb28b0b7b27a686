#pragma once
// The moves and score panels of the main window: the scroll picture over the window
// background, the heading in the interface language and the number in picture digits.
#include <QString>

class ImageBox;

// Paints a panel: the background picture at minus the panel's position, Svitok2, the heading
// picture at (40, 30) and the number's digits N0..N9 at y = 70, centred on x = 90.
void PaintNumberPanel(ImageBox& panel, const QString& headingPicture, int number);

// Repaint ImMoves with Unit1::Moves and ImScore with Unit1::Score on the main window.
void DrawMovesPanel();
void DrawScorePanel();
