#include "club/AccountLamp.h"

#include "club/ClubPictures.h"
#include "common/Texts.h"
#include "platform/ImageBox.h"

void ShowAccountLamp(ImageBox& icon, const QImage& background, int accState)
{
    paintAccountIcon(icon, background, accState);
    icon.show();
    switch (accState) {
    case 2: icon.setToolTip(Tx(tp::GameNotOnRating)); break;
    case 3: icon.setToolTip(Tx(tp::GameOnRating)); break;
    default: icon.setToolTip(Tx(tp::NotLoggedIn)); break;
    }
}
