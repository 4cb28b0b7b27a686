// Moxaline.conf: any text reads as a configuration (unknown or broken lines are skipped).
#include "app/ProgramConfig.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ProgramConfig config = readProgramConfig(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    aboutSettingsOf(config);
    return 0;
}
