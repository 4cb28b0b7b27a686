#pragma once
// The files the web pages load, served from memory: the stylesheet, the replay's script and
// the game's own pictures, all built into the program.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace MoxService {

// One file as built in: its name under /web/ ("flags/Euro01.png", "style.css") and its bytes.
struct WebFile {
    std::string_view name;
    std::string_view bytes;
};

// 16 hexadecimal digits of the bytes' BLAKE2b digest: the ETag of a file or a page.
std::string webDigest(std::string_view bytes);

// Every built-in file (made by the build from service/web and the game's resources).
std::span<const WebFile> builtInWebFiles();

struct ServedFile {
    std::string contentType;
    std::string etag; // a digest of the bytes, in quotes
    std::shared_ptr<const std::string> bytes;
};

class WebFileShelf {
public:
    // Takes every built-in file; the stylesheet gets extra rules appended (the boards' geometry).
    explicit WebFileShelf(std::string_view extraStyle);

    // The file of a name under /web/, or nullptr.
    const ServedFile* find(std::string_view name) const;
    // The stylesheet's and the script's addresses, with their digests in the query, so that a
    // changed file is fetched at once whatever a browser kept.
    const std::string& styleAddress() const { return styleAddress_; }
    const std::string& scriptAddress() const { return scriptAddress_; }

private:
    std::unordered_map<std::string, ServedFile> files_;
    std::string styleAddress_;
    std::string scriptAddress_;
};

} // namespace MoxService
