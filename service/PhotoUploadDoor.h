#pragma once
// The door through which the photo upload server beside the service (photo_ftp.py) reaches
// it: a Unix socket that only the service's user may open (never a network address), and a
// secret of its own (MOXALINE_UPLOAD_SECRET, shared with the upload server only) that every
// request starts with. One request per connection, in lines:
//
//     <secret>\n may <address> <nick>\n          -> "yes\n" or "no\n"
//     <secret>\n take <address> <nick> <size>\n <size bytes>
//                                                -> "ok <digest>\n" or "no\n"
//
// <address> is the uploading client's IP address, <nick> the nick's Windows-1251 bytes in
// hexadecimal; "may" asks before an upload starts, "take" hands in the finished upload
// (PhotoStore::mayUpload, PhotoStore::takeUpload). A wrong secret or a malformed request is
// answered "no" and the connection closed. The whole request, upload included, must arrive
// within 5 s of the connection's acceptance; the door then serves the next connection.
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace MoxService {

class PhotoStore;

class PhotoUploadDoor {
public:
    // Listens at socketPath (replacing a socket left there); throws std::runtime_error when it
    // cannot. The photos must outlive the door.
    PhotoUploadDoor(std::filesystem::path socketPath, std::string secret, const PhotoStore& photos);
    ~PhotoUploadDoor();
    PhotoUploadDoor(const PhotoUploadDoor&) = delete;
    PhotoUploadDoor& operator=(const PhotoUploadDoor&) = delete;

private:
    void serve(std::stop_token stop);
    void answer(int connection, std::chrono::steady_clock::time_point deadline) const;

    std::filesystem::path socketPath_;
    std::string secret_;
    const PhotoStore& photos_;
    int listener_ = -1;
    std::jthread thread_;
};

} // namespace MoxService
