#include "countries/DrawFlag.h"
#include "countries/CountryCode.h"
#include "countries/FlagImageLists.h"
#include "platform/Canvas.h"

void DrawFlag(const TFlagImageLists& flagLists, std::string_view code, int x, int y,
              Canvas& canvas)
{
    const TFlagImageList* flags = flagLists.ForContinent(CodeContinent(code));
    if (!flags)
        return;
    if (const QImage* image = flags->Image(CodeCountryIndex(code)))
        canvas.Draw(x, y, *image);
}
