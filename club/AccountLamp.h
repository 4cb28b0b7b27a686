#pragma once
// The lamps of the club: red, yellow or green beside each typed account field (refused,
// accepted with Russian letters, accepted) and on the account icon of the main window (not
// logged in, logged in with the game not rated, a rated game), with the icon's hint.
#include "wire/AccountFieldCheck.h"

#include <QImage>
#include <QString>
#include <string_view>

class ImageBox;

enum class Lamp { Red, Yellow, Green };

// The lamp of a typed field, or of one typed character (TypedCharacter).
Lamp fieldLamp(std::string_view text, MoxOnline::AccountFieldKind kind);
// The lamp of an account state (1, 2, 3; anything else is red).
Lamp accountLamp(int accState);
// The lamp's picture: LampR24, LampY24, LampG24.
QString lampPicture(Lamp lamp);
// The account tab's star of the lamp: StarR0, StarY0, StarG0.
QString starPicture(Lamp lamp);

// Paints the icon over the background behind it, shows it, and sets its hint by the lamp of
// the account state.
void ShowAccountLamp(ImageBox& icon, const QImage& background, int accState);
