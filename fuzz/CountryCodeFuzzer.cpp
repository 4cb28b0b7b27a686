// The country code as it arrives from the settings file or the service: every reader and
// editor of a code takes any text.
#include "countries/CountryCode.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view code(reinterpret_cast<const char*>(data), size);
    const int continent = codeContinent(code);
    const int index = codeCountryIndex(code);
    if (continent < 0 || continent > 6 || index < -1 || index > 999)
        std::abort();
    countryOfCode(code);
    formatCountryIndex(index);
    const int position = size > 0 ? int(data[0] % 8) - 1 : 0;
    codeWithContinent(code, position);
    codeWithCountry(code, index);
    return 0;
}
