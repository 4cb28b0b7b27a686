#include "service/Photos.h"

#include "wire/Cp1251.h"
#include "service/TextRules.h"

#include <fstream>
#include <iterator>

namespace MoxService {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Extension = ".jpg";
constexpr std::string_view JpegStart = "\xFF\xD8\xFF";

std::optional<std::string> readSmallFile(const fs::path& file)
{
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size > LargestPhoto)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<std::string> nickOfPhotoName(std::string_view requestName)
{
    if (requestName.size() <= Extension.size() || !requestName.ends_with(Extension))
        return std::nullopt;
    auto nick = MoxOnline::Utf8ToCp1251(requestName.substr(0, requestName.size() - Extension.size()));
    if (!nick || !isNick(*nick))
        return std::nullopt;
    return nick;
}

std::string uploadFileName(std::string_view nick)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string name;
    for (const char ch : nick) {
        const auto c = static_cast<unsigned char>(ch);
        name += Hex[c >> 4];
        name += Hex[c & 15];
    }
    return name + std::string(Extension);
}

PhotoStore::PhotoStore(fs::path photoFolder, fs::path uploadFolder, std::chrono::seconds uploadLifetime)
    : photoFolder_(std::move(photoFolder)), uploadFolder_(std::move(uploadFolder)), uploadLifetime_(uploadLifetime)
{
}

bool PhotoStore::expired(const fs::path& upload) const
{
    std::error_code error;
    const auto written = fs::last_write_time(upload, error);
    return error || fs::file_time_type::clock::now() - written > uploadLifetime_;
}

// The upload waiting for the nick: under its upload name, or under the nick itself in UTF-8 as a
// plain FTP server stores it.
fs::path PhotoStore::uploadOf(std::string_view nick) const
{
    const fs::path named = uploadFolder_ / uploadFileName(nick);
    std::error_code error;
    if (fs::is_regular_file(named, error))
        return named;
    return uploadFolder_ / fs::path(MoxOnline::Cp1251ToUtf8(nick) + std::string(Extension));
}

bool PhotoStore::confirm(std::string_view nick, std::int64_t member) const
{
    removeExpiredUploads();
    const fs::path upload = uploadOf(nick);
    const auto bytes = readSmallFile(upload);
    if (!bytes || !bytes->starts_with(JpegStart))
        return false;
    // Written whole under a temporary name, then put in place: a reader sees the old photo or the new one.
    const fs::path photo = photoFolder_ / (std::to_string(member) + std::string(Extension));
    const fs::path temporary = photoFolder_ / (".confirm-" + std::to_string(member) + ".part");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes->data(), std::streamsize(bytes->size()));
        if (!out.flush())
            return false;
    }
    std::error_code error;
    fs::rename(temporary, photo, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    fs::remove(upload, error);
    return true;
}

std::optional<std::string> PhotoStore::photoOf(std::int64_t member) const
{
    return readSmallFile(photoFolder_ / (std::to_string(member) + std::string(Extension)));
}

void PhotoStore::removeExpiredUploads() const
{
    std::error_code error;
    for (fs::directory_iterator it(uploadFolder_, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (it->is_regular_file(ignored) && expired(it->path()))
            fs::remove(it->path(), ignored);
    }
}

} // namespace MoxService
