// The hidden-string reader: any text over any alphabet reveals to something, with both keys;
// and a hidden text of ours reveals to its plain text.
#include "wire/HiddenStrings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Hidden;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RevealString(text, PathKey);
    RevealString(text, PasswordKey);
    if (RevealString(HideString(text, PasswordKey), PasswordKey) != text)
        std::abort();
    return 0;
}
