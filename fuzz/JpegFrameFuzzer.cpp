// The service's reader of a photo's declared size: the JPEG markers up to the frame header.
#include "service/JpegFrame.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto frame = MoxService::jpegFrameSize(std::string_view(reinterpret_cast<const char*>(data), size));
    if (frame && (frame->width <= 0 || frame->height <= 0))
        __builtin_trap();
    return 0;
}
