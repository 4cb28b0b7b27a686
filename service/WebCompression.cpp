/*
 * Gzips text answers for clients that accept gzip. compressedFor adds Vary to every text answer,
 * compresses only 200 answers of at least 1024 bytes, and makes their tag weak. acceptsGzip reads
 * Accept-Encoding through forEachWeightedItem. gzipped runs zlib in a single deflate call.
 * strongTag strips the weak prefix from an If-None-Match value.
 */
#include "service/WebCompression.h"

#include "service/HeaderLists.h"

#include <zlib.h>

#include <cctype>

namespace MoxService {
namespace {

// Smaller answers gain too little to be worth a compressor.
constexpr std::size_t SmallestCompressed = 1024;

bool isText(std::string_view contentType)
{
    // Only these content types are compressed; any other is returned untouched, without a Vary
    // header.
    return contentType.starts_with("text/") || contentType.starts_with("application/xml");
}

bool sameName(std::string_view a, std::string_view b)
{
    // The comparison ignores ASCII case only, as header names and codings need.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

void addVary(HttpAnswer& answer)
{
    // An existing Vary header is extended, so the answer never carries two of them.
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
    std::optional<bool> gzip; // the first gzip item decides
    bool anyTaken = false;    // else the last "*"
    // "gzip;q=0, *" gives false, because the gzip item is met first. "*" alone with a positive
    // quality gives true, and a header with neither gives false.
    forEachWeightedItem(acceptEncoding, [&](std::string_view name, int quality) {
        if ((sameName(name, "gzip") || sameName(name, "x-gzip")) && !gzip)
            gzip = quality > 0;
        else if (name == "*")
            anyTaken = quality > 0;
    });
    return gzip.value_or(anyTaken);
}

std::optional<std::string> gzipped(std::string_view bytes)
{
    z_stream stream{};
    // A window of 15 + 16 makes zlib write a gzip header and trailer instead of a zlib wrapper.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    // deflateBound sizes the buffer for the worst case, so one Z_FINISH call must reach
    // Z_STREAM_END; any other result gives nothing.
    std::string out(deflateBound(&stream, uLong(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    const std::size_t written = stream.total_out;
    // The stream is freed before its result is checked, so both ways out release it.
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
    // A shared body, when present, is the one measured and compressed.
    const std::string_view body = answer.sharedBody ? std::string_view(*answer.sharedBody) : answer.body;
    const bool compressible = answer.status == 200 && body.size() >= SmallestCompressed;
    // A 304 names the copy the client kept: the compressed one, by its weak tag.
    if (!answer.etag.empty() && !answer.etag.starts_with("W/") && (compressible || answer.status == 304))
        answer.etag = "W/" + answer.etag;
    // A non-200 answer or a body under 1024 bytes goes back with only the Vary header and, for a
    // 304, the weak tag.
    if (!compressible)
        return answer;
    auto compressed = gzipped(body);
    if (!compressed)
        return answer;
    answer.body = std::move(*compressed);
    // The shared body is dropped so that the compressed body is the one sent.
    answer.sharedBody.reset();
    answer.headers.emplace_back("Content-Encoding", "gzip");
    return answer;
}

std::string strongTag(std::string_view ifNoneMatch)
{
    // "W/\"x\"" gives "\"x\"", the strong form that compressedFor's weak tag was made from.
    return std::string(ifNoneMatch.starts_with("W/") ? ifNoneMatch.substr(2) : ifNoneMatch);
}

} // namespace MoxService
