#include "service/WebCompression.h"

#include <zlib.h>

#include <cctype>

namespace MoxService {
namespace {

// Smaller answers gain too little to be worth a compressor.
constexpr std::size_t SmallestCompressed = 1024;

bool isText(std::string_view contentType)
{
    return contentType.starts_with("text/") || contentType.starts_with("application/xml");
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Whether a coding's parameters ("q=0", " q=0.000") refuse it.
bool refused(std::string_view parameters)
{
    const auto q = parameters.find("q=");
    if (q == parameters.npos)
        return false;
    const std::string_view value = trimmed(parameters.substr(q + 2));
    return !value.empty() && value.find_first_not_of("0.") == value.npos;
}

void addVary(HttpAnswer& answer)
{
    for (auto& [name, value] : answer.headers)
        if (sameName(name, "Vary")) {
            value += ", Accept-Encoding";
            return;
        }
    answer.headers.emplace_back("Vary", "Accept-Encoding");
}

} // namespace

bool acceptsGzip(std::string_view acceptEncoding)
{
    bool anyTaken = false;
    while (!acceptEncoding.empty()) {
        const auto comma = acceptEncoding.find(',');
        const std::string_view item = acceptEncoding.substr(0, comma);
        acceptEncoding = comma == acceptEncoding.npos ? std::string_view() : acceptEncoding.substr(comma + 1);
        const auto semicolon = item.find(';');
        const std::string_view name = trimmed(item.substr(0, semicolon));
        const std::string_view parameters = semicolon == item.npos ? std::string_view() : item.substr(semicolon + 1);
        if (sameName(name, "gzip") || sameName(name, "x-gzip"))
            return !refused(parameters);
        if (name == "*")
            anyTaken = !refused(parameters);
    }
    return anyTaken;
}

std::optional<std::string> gzipped(std::string_view bytes)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    std::string out(deflateBound(&stream, uLong(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    const std::size_t written = stream.total_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        return std::nullopt;
    out.resize(written);
    return out;
}

HttpAnswer compressedFor(std::string_view acceptEncoding, HttpAnswer answer)
{
    if (!isText(answer.contentType))
        return answer;
    addVary(answer);
    if (!acceptsGzip(acceptEncoding))
        return answer;
    const std::string_view body = answer.sharedBody ? std::string_view(*answer.sharedBody) : answer.body;
    const bool compressible = answer.status == 200 && body.size() >= SmallestCompressed;
    // A 304 names the copy the client kept: the compressed one, by its weak tag.
    if (!answer.etag.empty() && !answer.etag.starts_with("W/") && (compressible || answer.status == 304))
        answer.etag = "W/" + answer.etag;
    if (!compressible)
        return answer;
    auto compressed = gzipped(body);
    if (!compressed)
        return answer;
    answer.body = std::move(*compressed);
    answer.sharedBody.reset();
    answer.headers.emplace_back("Content-Encoding", "gzip");
    return answer;
}

std::string strongTag(std::string_view ifNoneMatch)
{
    return std::string(ifNoneMatch.starts_with("W/") ? ifNoneMatch.substr(2) : ifNoneMatch);
}

} // namespace MoxService
