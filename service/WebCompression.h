#pragma once
// The web answers gzip-compressed for the clients that take it: a step of its own after an
// answer is made, so that the pages and their files stay plain text until they are sent.
#include "service/HttpServer.h"

#include <optional>
#include <string>
#include <string_view>

namespace MoxService {

// Whether an Accept-Encoding header takes gzip (by name or "*", with a q value above 0).
bool acceptsGzip(std::string_view acceptEncoding);

// The bytes as a gzip member (deflate at the default level); nothing when zlib fails.
std::optional<std::string> gzipped(std::string_view bytes);

// The answer as the client takes it: a text answer (a page, the stylesheet, the script, the
// sitemap) of a kilobyte or more gzip-compressed with Content-Encoding when the client takes
// gzip, its tag then weak (the same page, other bytes); every text answer says that it varies
// by Accept-Encoding. Pictures pass as they are: they are compressed already.
HttpAnswer compressedFor(std::string_view acceptEncoding, HttpAnswer answer);

// An If-None-Match tag as the answers' own tags read: a weak tag's "W/" taken off (a
// compressed answer's tag comes back weak, and If-None-Match compares tags weakly).
std::string strongTag(std::string_view ifNoneMatch);

} // namespace MoxService
