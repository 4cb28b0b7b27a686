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

void Answering(httplib::Server& server, const char* path, Database& database,
               std::span<const Operation> (*operations)())
{
    server.Post(path, [&database, operations](const httplib::Request& request, httplib::Response& response) {
        response.set_content(Dispatch(database, operations(), request.body), AnswerType);
    });
}

std::optional<std::string> ReadPhoto(const std::filesystem::path& file)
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

void InstallRoutes(httplib::Server& server, const ServiceSetup& setup)
{
    server.Get("/directory.txt", [text = DirectoryText(setup.directory)](const httplib::Request&,
                                                                         httplib::Response& response) {
        response.set_content(text, "text/plain; charset=utf-8");
    });
    Answering(server, "/wt", setup.database, TournamentOperations);
    Answering(server, "/stat", setup.database, StatisticsOperations);
    Answering(server, "/club", setup.database, ClubOperations);
    server.Get(R"(/photos/([^/]+))", [folder = setup.photoFolder](const httplib::Request& request,
                                                                  httplib::Response& response) {
        const auto file = FindPhoto(folder, request.matches[1].str());
        const auto bytes = file ? ReadPhoto(*file) : std::nullopt;
        if (!bytes) {
            response.status = 404;
            return;
        }
        response.set_content(*bytes, "image/jpeg");
    });
}

} // namespace MoxService
