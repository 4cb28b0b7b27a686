#pragma once
// The account icon of the main window: the club picture with the lamp of the account state
// and a hint that says what the state means.
#include <QImage>

class ImageBox;

// Paints the icon over the background behind it, shows it, and sets its hint: state 1 not
// logged in (red), 2 logged in, the game not rated (yellow), 3 a rated game (green).
void ShowAccountLamp(ImageBox& icon, const QImage& background, int accState);
