// The service directory as fetched: every key's value and the news read from any text.
#include "app/ServiceDirectory.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const char* key : {"WTGamesPatt", "StatPath", "AccPath", "DownLoad_Link_Moxaline", "Google_Play_Link_Moxaline"})
        ServiceDirectory::directoryValueIn(text, QString::fromLatin1(key));
    ServiceDirectory::readNews(text);
    return 0;
}
