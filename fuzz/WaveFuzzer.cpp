// The WAVE reader of the sound player: any bytes give whole PCM frames of a known format or
// are refused.
#include "platform/WaveFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WaveInfo info;
    if (!parseWave(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)), info))
        return 0;
    const int frame = info.channels * info.bitsPerSample / 8;
    if (frame <= 0 || info.samples.isEmpty() || info.samples.size() % frame != 0)
        std::abort();
    return 0;
}
