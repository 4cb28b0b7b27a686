#include "service/HttpService.h"

#include "service/Club.h"
#include "service/Operations.h"
#include "service/Photos.h"
#include "service/Statistics.h"
#include "service/Tournament.h"

#include <httplib.h>

#include <fstream>
#include <iterator>

namespace MoxService {
namespace {

constexpr const char* AnswerType = "text/plain; charset=windows-1251";
constexpr std::size_t LargestPhoto = 1024 * 1024;

void answering(httplib::Server& server, const char* path, Database& database,
               std::span<const Operation> (*operations)())
{
    server.Post(path, [&database, operations](const httplib::Request& request, httplib::Response& response) {
        response.set_content(dispatch(database, operations(), request.body), AnswerType);
    });
}

std::optional<std::string> readPhoto(const std::filesystem::path& file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > LargestPhoto)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof())
        return std::nullopt;
    return bytes;
}

} // namespace

void installRoutes(httplib::Server& server, const ServiceSetup& setup)
{
    server.Get("/directory.txt", [text = directoryText(setup.directory)](const httplib::Request&,
                                                                         httplib::Response& response) {
        response.set_content(text, "text/plain; charset=utf-8");
    });
    answering(server, "/wt", setup.database, tournamentOperations);
    answering(server, "/stat", setup.database, statisticsOperations);
    answering(server, "/club", setup.database, clubOperations);
    server.Get(R"(/photos/([^/]+))", [folder = setup.photoFolder](const httplib::Request& request,
                                                                  httplib::Response& response) {
        const auto file = findPhoto(folder, request.matches[1].str());
        const auto bytes = file ? readPhoto(*file) : std::nullopt;
        if (!bytes) {
            response.status = 404;
            return;
        }
        response.set_content(*bytes, "image/jpeg");
    });
}

} // namespace MoxService
