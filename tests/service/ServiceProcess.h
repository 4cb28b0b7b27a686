#pragma once
// The real moxaline-service, started for a test on a free loopback port with a data folder
// of its own, and a client that posts bodies to it.
#include "wire/FormEncoding.h"

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace httplib {
class Client;
}

// A program started with its standard output on a pipe that the caller reads and closes.
struct SpawnedProgram {
    pid_t pid = -1;
    int output = -1;
};
SpawnedProgram spawnWithOutput(std::vector<std::string> args);

// A loopback port that was free a moment ago.
int freeLoopbackPort();

// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The upload secret every service a test starts shares with its upload server.
constexpr const char* TestUploadSecret = "test-upload-secret-2f9c";

// Hands a finished upload to the service whose data folder holds the upload socket, as the
// upload server does from address; the upload's digest, or nothing when the service refused it.
std::optional<std::string> handUpload(const std::filesystem::path& dataFolder, const std::string& nickAnsi,
                                      const std::string& bytes, const std::string& address = "127.0.0.1");

// The bytes of a JPEG file's frame: its start, a comment (filler), a baseline frame header
// declaring width x height, and its end. The service reads no further than the header.
std::string jpegFrame(int width, int height, const std::string& filler = "");

// Stores bytes as remoteName (raw bytes, percent-encoded in the URL) on the upload server at
// port, with the given account password, from sourceAddress when one is given; true when the
// server took the whole file.
bool ftpStore(int port, const std::string& remoteName, std::string bytes, const char* password = "zorfoto",
              const std::string& sourceAddress = {});

// photo_ftp.py on a free loopback port, handing its uploads to the service whose data folder
// is serviceData (the upload socket there), with the shipped account "moxaline"/"zorfoto".
class PhotoUploadServer {
public:
    explicit PhotoUploadServer(const std::filesystem::path& serviceData, std::vector<std::string> extraArgs = {});
    ~PhotoUploadServer();
    PhotoUploadServer(const PhotoUploadServer&) = delete;
    PhotoUploadServer& operator=(const PhotoUploadServer&) = delete;
    bool ready() const { return ready_; }
    int port() const { return port_; }
    // Where uploads in progress are written.
    const std::filesystem::path& scratch() const { return scratch_; }

private:
    int port_ = 0;
    pid_t pid_ = -1;
    int output_ = -1;
    bool ready_ = false;
    std::filesystem::path scratch_;
};

class ServiceProcess {
public:
    explicit ServiceProcess(std::filesystem::path dataFolder, std::vector<std::string> extraArgs = {});
    ~ServiceProcess();

    // Starts the program and waits for its listening line; the port is a new free one.
    void start();
    // Ends it with SIGTERM, or with SIGKILL (no chance to clean up), and waits.
    void stop();
    void kill();

    int port() const { return port_; }
    pid_t pid() const { return pid_; }
    std::string baseUrl() const;

    // The tests of the other rules write results that were never played: the service they
    // start also takes results without a deal ticket (--results-without-replay). True before
    // start(): the service as shipped, taking only replayed results.
    bool replayResults = false;

private:
    void endWith(int signal);

    std::filesystem::path dataFolder_;
    std::vector<std::string> extraArgs_;
    pid_t pid_ = -1;
    int port_ = 0;
};

struct ServiceAnswer {
    int status = 0;
    std::string body;        // as sent: Windows-1251 for the POST addresses
    std::string contentType;
};

// One client of the service; every call is a fresh request as the game makes it.
class ServiceClient {
public:
    // From sourceAddress (a loopback address such as 127.0.0.7) when one is given.
    explicit ServiceClient(int port, std::string sourceAddress = {})
        : port_(port), sourceAddress_(std::move(sourceAddress))
    {
    }

    // A raw body as it goes on the wire.
    std::optional<ServiceAnswer> postRaw(const std::string& path, const std::string& body) const;
    // The body of a field list (UTF-8, "&&" between fields) or of a prepared body (Windows-1251).
    std::string postList(const std::string& path, const std::vector<MoxOnline::FormField>& fields) const;
    std::string postPrepared(const std::string& path, const std::vector<MoxOnline::FormField>& fields,
                             const std::string& suffix = "") const;
    std::optional<ServiceAnswer> get(const std::string& path) const;

private:
    void prepare(httplib::Client& client) const;

    int port_;
    std::string sourceAddress_;
};
