// The reference service's request body reader: form decoding and the text conversion of
// both body kinds.
#include "service/FormBody.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace MoxService;
    const auto raw = parseFormBody(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!raw)
        return 0;
    for (const BodyEncoding encoding : {BodyEncoding::FieldList, BodyEncoding::Prepared})
        if (const auto fields = decodeTexts(*raw, encoding)) {
            fieldValue(*fields, "Nick");
            fieldValue(*fields, "Pw");
        }
    return 0;
}
