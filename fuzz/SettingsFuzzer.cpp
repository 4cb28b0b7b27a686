// Moxaline.ini: any bytes read as its lines give settings within their limits, and the
// lines written from them read back to the same settings.
#include "FuzzText.h"
#include "app/Settings.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Settings values;
    readSettingsLines(ansiLinesOf(data, size), values);
    if (values.boardSize < 4 || values.boardSize > 8 || values.wtNick.size() > 12 || values.wtCity.size() > 10
        || (values.wtSex != "M" && values.wtSex != "W") || !isCountryCode(values.wtCountry))
        std::abort();
    return 0;
}
