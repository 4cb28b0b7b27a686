/*
 * Turns field checks and account states into red, yellow or green lamps, and lamps into picture
 * names; ShowAccountLamp chains accountLamp, paintAccountIcon and a hint for one icon.
 */
#include "club/AccountLamp.h"

#include "club/ClubPictures.h"
#include "common/Texts.h"
#include "platform/ImageBox.h"

Lamp fieldLamp(std::string_view text, MoxOnline::AccountFieldKind kind)
{
    // CheckAccountField's result 2 gives yellow and 3 green; any other result is red.
    switch (MoxOnline::CheckAccountField(text, kind)) {
    case 2: return Lamp::Yellow;
    case 3: return Lamp::Green;
    default: return Lamp::Red;
    }
}

Lamp accountLamp(int accState)
{
    switch (accState) {
    case 2: return Lamp::Yellow;
    case 3: return Lamp::Green;
    default: return Lamp::Red;
    }
}

QString lampPicture(Lamp lamp)
{
    switch (lamp) {
    case Lamp::Yellow: return QStringLiteral("LampY24");
    case Lamp::Green: return QStringLiteral("LampG24");
    case Lamp::Red: break;
    }
    // Red, and any value outside the enum, falls through to the red picture.
    return QStringLiteral("LampR24");
}

QString starPicture(Lamp lamp)
{
    switch (lamp) {
    case Lamp::Yellow: return QStringLiteral("StarY0");
    case Lamp::Green: return QStringLiteral("StarG0");
    case Lamp::Red: break;
    }
    return QStringLiteral("StarR0");
}

void ShowAccountLamp(ImageBox& icon, const QImage& background, int accState)
{
    const Lamp lamp = accountLamp(accState);
    paintAccountIcon(icon, background, lamp);
    icon.show();
    // The hint follows the same lamp, so a state of 0 gets the not-logged-in hint.
    switch (lamp) {
    case Lamp::Yellow: icon.setToolTip(Tx(tp::GameNotOnRating)); break;
    case Lamp::Green: icon.setToolTip(Tx(tp::GameOnRating)); break;
    case Lamp::Red: icon.setToolTip(Tx(tp::NotLoggedIn)); break;
    }
}
