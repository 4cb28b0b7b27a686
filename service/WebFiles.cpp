/*
 * Keeps every built-in web file in memory, keyed by its name under /web/, each with a content type
 * taken from its extension and a quoted digest of its final bytes as its ETag. The constructor
 * appends the extra rules to style.css before digesting it, so that file's tag and versioned
 * address cover the appended rules too. find then returns pointers into the map, which stay valid
 * as long as the shelf lives.
 */
#include "service/WebFiles.h"

#include <sodium.h>

namespace MoxService {
namespace {

std::string contentTypeOf(std::string_view name)
{
    if (name.ends_with(".png"))
        return "image/png";
    if (name.ends_with(".webp"))
        return "image/webp";
    if (name.ends_with(".css"))
        return "text/css; charset=utf-8";
    if (name.ends_with(".js"))
        return "text/javascript; charset=utf-8";
    return "application/octet-stream";
}

} // namespace

// 16 hexadecimal digits of the bytes' BLAKE2b digest.
std::string webDigest(std::string_view bytes)
{
    unsigned char digest[8];
    // An 8-byte BLAKE2b digest with no key; each byte becomes two lower-case hex digits, high half
    // first, so 8 bytes give exactly 16 digits.
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       nullptr, 0);
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : digest) {
        text.push_back(Digits[byte >> 4]);
        text.push_back(Digits[byte & 15]);
    }
    return text;
}

WebFileShelf::WebFileShelf(std::string_view extraStyle)
{
    for (const WebFile& file : builtInWebFiles()) {
        std::string bytes(file.bytes);
        if (file.name == "style.css")
            bytes += extraStyle;
        const std::string digest = webDigest(bytes);
        if (file.name == "style.css")
            styleAddress_ = "/web/style.css?v=" + digest;
        else if (file.name == "replay.js")
            scriptAddress_ = "/web/replay.js?v=" + digest;
        // The ETag is the digest wrapped in double quotes, and the bytes are shared so that each
        // answer can point at them.
        files_.emplace(std::string(file.name),
                       ServedFile{contentTypeOf(file.name), '"' + digest + '"',
                                  std::make_shared<const std::string>(std::move(bytes))});
    }
}

const ServedFile* WebFileShelf::find(std::string_view name) const
{
    const auto found = files_.find(std::string(name));
    return found == files_.end() ? nullptr : &found->second;
}

} // namespace MoxService
