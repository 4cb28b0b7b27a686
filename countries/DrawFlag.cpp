/*
 * Finds the flag list by the code's continent digit and the picture by its index. Either lookup
 * returns null on bad input, which draws nothing.
 */
#include "countries/DrawFlag.h"
#include "countries/CountryCode.h"
#include "countries/FlagImageLists.h"
#include "platform/Canvas.h"

void DrawFlag(const FlagImageLists& flagLists, std::string_view code, int x, int y,
              Canvas& canvas)
{
    const FlagImageList* flags = flagLists.forContinent(codeContinent(code));
    if (!flags)
        return;
    if (const QImage* image = flags->image(codeCountryIndex(code)))
        canvas.draw(x, y, *image);
}
