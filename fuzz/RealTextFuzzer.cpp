// Reals in service text: any text reads as a real or fails, and a real written back reads
// as itself.
#include "wire/RealText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace MoxOnline;
    const auto value = TextToReal(std::string_view(reinterpret_cast<const char*>(data), size));
    if (value && std::isfinite(*value) && std::fabs(*value) < 1e15) {
        const auto back = TextToReal(RealToText(*value));
        if (!back || std::fabs(*back - *value) > 1e-5 * std::fmax(1.0, std::fabs(*value)))
            std::abort();
    }
    return 0;
}
