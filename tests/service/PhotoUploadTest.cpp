// A photo's whole road: uploaded by FTP through the service's upload server as "<nick>.jpg"
// (the way the profile editor stores it), confirmed by its owner with the password, then
// fetched by HTTP. An upload with the account every copy of the game carries no longer
// replaces another member's photo, and no spelling of a name serves another member's photo.
#include "ServiceFixture.h"

#include <curl/curl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <cstring>
#include <iostream>

namespace {

// The upload's name for a nick in Windows-1251: its bytes in hexadecimal and ".jpg".
std::string uploadFileNameOf(const std::string& nick)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string name;
    for (const unsigned char c : nick) {
        name += Hex[c >> 4];
        name += Hex[c & 15];
    }
    return name + ".jpg";
}

// photo_ftp.py on a free loopback port, serving the given photo folder.
class UploadServer {
public:
    explicit UploadServer(const std::filesystem::path& photos) : port_(freeLoopbackPort())
    {
        setenv("MOXALINE_FTP_PASSWORD", "zorfoto", 1);
        const SpawnedProgram program = spawnWithOutput(
            {"/usr/bin/python3", MOXALINE_PHOTO_FTP_SCRIPT, "--port", std::to_string(port_), "--folder", photos.string()});
        pid_ = program.pid;
        output_ = program.output; // kept open: the server may still be writing its line
        pollfd p{output_, POLLIN, 0};
        char line[200] = {};
        if (poll(&p, 1, 20000) > 0)
            ready_ = read(output_, line, sizeof line - 1) > 0 && std::strstr(line, "listening");
    }
    ~UploadServer()
    {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        close(output_);
    }
    bool ready() const { return ready_; }
    int port() const { return port_; }

private:
    int port_;
    pid_t pid_ = -1;
    int output_ = -1;
    bool ready_ = false;
};

size_t readFrom(char* buffer, size_t size, size_t count, void* source)
{
    auto* text = static_cast<std::string*>(source);
    const size_t n = std::min(size * count, text->size());
    std::memcpy(buffer, text->data(), n);
    text->erase(0, n);
    return n;
}

// Stores bytes as remoteName (raw bytes, percent-encoded in the URL) with the game's account.
bool upload(int port, const std::string& remoteName, std::string bytes, const char* password = "zorfoto")
{
    CURL* curl = curl_easy_init();
    char* escaped = curl_easy_escape(curl, remoteName.data(), int(remoteName.size()));
    const std::string url = "ftp://127.0.0.1:" + std::to_string(port) + "/" + escaped;
    curl_free(escaped);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_USERNAME, "moxaline");
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readFrom);
    curl_easy_setopt(curl, CURLOPT_READDATA, &bytes);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 20L);
    const CURLcode rc = curl_easy_perform(curl);
    if (rc != CURLE_OK)
        std::cerr << "upload of " << url << ": " << curl_easy_strerror(rc) << "\n";
    curl_easy_cleanup(curl);
    return rc == CURLE_OK;
}

// Sends one raw command on the upload account's control connection; true when accepted.
bool ftpCommand(int port, const char* command)
{
    CURL* curl = curl_easy_init();
    const std::string url = "ftp://127.0.0.1:" + std::to_string(port) + "/";
    curl_slist* commands = curl_slist_append(nullptr, command);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_USERNAME, "moxaline");
    curl_easy_setopt(curl, CURLOPT_PASSWORD, "zorfoto");
    curl_easy_setopt(curl, CURLOPT_QUOTE, commands);
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 20L);
    const CURLcode rc = curl_easy_perform(curl);
    curl_slist_free_all(commands);
    curl_easy_cleanup(curl);
    return rc == CURLE_OK;
}

} // namespace

TEST_F(ServiceTest, UploadAccountCannotStoreUnderANameOfTheServersChoosing)
{
    UploadServer ftp(folder.path() / "photo-uploads");
    ASSERT_TRUE(ftp.ready());
    for (const char* command : {"STOU", "STOU Vasya.jpg"})
        EXPECT_FALSE(ftpCommand(ftp.port(), command)) << command;
    EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "photo-uploads"));
}

TEST_F(ServiceTest, UploadedPhotoIsServedOnlyOnceItsOwnerConfirmsIt)
{
    UploadServer ftp(folder.path() / "photo-uploads");
    ASSERT_TRUE(ftp.ready());
    const ServiceClient client = serviceClient();
    const Account vasya{.nick = ansi("Вася"), .pw = "secret1"};
    createMember(client, vasya);
    const std::string photo = "\xFF\xD8\xFF\xE0 two hundred by two hundred fifty \xFF\xD9";
    const char* photoPath = "/photos/%D0%92%D0%B0%D1%81%D1%8F.jpg";
    // The nick as UTF-8 and as Windows-1251 bytes: one member, one upload.
    ASSERT_TRUE(upload(ftp.port(), "Вася.jpg", "\xFF\xD8\xFF old"));
    ASSERT_TRUE(upload(ftp.port(), ansi("Вася") + ".jpg", photo));
    EXPECT_FALSE(upload(ftp.port(), "Vasya.jpg", photo, "wrong"));
    EXPECT_FALSE(upload(ftp.port(), "notes.txt", photo));
    EXPECT_EQ(client.get(photoPath)->status, 404); // nobody confirmed it

    Account wrong = vasya;
    wrong.pw = "wrong1";
    EXPECT_EQ(encodePreparedBody(GameRequests::confirmPhoto(vasya)),
              "nick=%C2%E0%F1%FF&pw=secret1&labelphotoconfirm=0");
    EXPECT_EQ(client.postPrepared("/club", GameRequests::confirmPhoto(wrong)), "no*");
    EXPECT_EQ(client.get(photoPath)->status, 404);
    EXPECT_EQ(client.postPrepared("/club", GameRequests::confirmPhoto(vasya)), "ok*");
    const auto answer = client.get(photoPath);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->contentType, "image/jpeg");
    EXPECT_EQ(answer->body, photo);
    EXPECT_EQ(client.postPrepared("/club", GameRequests::confirmPhoto(vasya)), "no*"); // nothing waits now

    // A later upload for the nick changes nothing until it is confirmed.
    ASSERT_TRUE(upload(ftp.port(), "Вася.jpg", "\xFF\xD8\xFF someone else"));
    EXPECT_EQ(client.get(photoPath)->body, photo);
}

TEST_F(ServiceTest, UploadThatIsNotAJpegOrWaitedTooLongIsNotConfirmed)
{
    const ServiceClient client = serviceClient();
    const Account anna{.nick = "Anna", .pw = "secret1"}, boris{.nick = "Boris", .pw = "secret2"};
    createMember(client, anna);
    createMember(client, boris);
    const auto uploads = folder.path() / "photo-uploads";
    std::ofstream(uploads / "416e6e61.jpg", std::ios::binary) << "GIF89a not a jpeg"; // Anna
    std::ofstream(uploads / "426f726973.jpg", std::ios::binary) << "\xFF\xD8\xFF old"; // Boris
    std::filesystem::last_write_time(uploads / "426f726973.jpg",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::minutes(11));
    EXPECT_EQ(client.postPrepared("/club", GameRequests::confirmPhoto(anna)), "no*");
    EXPECT_EQ(client.postPrepared("/club", GameRequests::confirmPhoto(boris)), "no*");
    EXPECT_FALSE(std::filesystem::exists(uploads / "426f726973.jpg")); // thrown away
    EXPECT_EQ(client.get("/photos/Anna.jpg")->status, 404);
    EXPECT_EQ(client.get("/photos/Boris.jpg")->status, 404);
}

TEST_F(ServiceTest, UploadPastOneMegabyteIsCutOffAndLeavesNothing)
{
    UploadServer ftp(folder.path() / "photo-uploads");
    ASSERT_TRUE(ftp.ready());
    EXPECT_FALSE(upload(ftp.port(), "Vasya.jpg", "\xFF\xD8\xFF" + std::string(8 * 1024 * 1024, 'x')));
    // The server answers before it removes the partial file.
    const auto uploads = folder.path() / "photo-uploads";
    for (int i = 0; i < 50 && !std::filesystem::is_empty(uploads); ++i)
        usleep(20000);
    EXPECT_TRUE(std::filesystem::is_empty(uploads));
}

TEST_F(ServiceTest, PhotoNameSpellingsAnswerTheirOwnMembersOnly)
{
    const ServiceClient client = serviceClient();
    // The UTF-8 bytes of "Ши" are the Windows-1251 bytes of "РЁРё"; "c2e0f1ff" is the hex
    // spelling of "Вася". Each is a member of its own.
    const struct {
        std::string nick;  // Windows-1251
        std::string path;  // the nick in UTF-8, percent-encoded
    } members[] = {
        {ansi("Ши"), "/photos/%D0%A8%D0%B8.jpg"},
        {ansi("РЁРё"), "/photos/%D0%A0%D0%81%D0%A0%D1%91.jpg"},
        {ansi("Вася"), "/photos/%D0%92%D0%B0%D1%81%D1%8F.jpg"},
        {"c2e0f1ff", "/photos/c2e0f1ff.jpg"},
    };
    for (const auto& m : members)
        createMember(client, Account{.nick = m.nick});
    // Вася confirms a photo first: nobody else's name serves it.
    std::ofstream(folder.path() / "photo-uploads" / "c2e0f1ff.jpg", std::ios::binary) << "\xFF\xD8\xFF Vasya";
    ASSERT_EQ(client.postPrepared("/club", GameRequests::confirmPhoto(Account{.nick = ansi("Вася")})), "ok*");
    EXPECT_EQ(client.get("/photos/c2e0f1ff.jpg")->status, 404);
    EXPECT_EQ(client.get("/photos/%C2%E0%F1%FF.jpg")->status, 404); // Вася in Windows-1251

    for (const auto& m : members) {
        std::ofstream(folder.path() / "photo-uploads" / uploadFileNameOf(m.nick), std::ios::binary)
            << "\xFF\xD8\xFF " << m.path;
        ASSERT_EQ(client.postPrepared("/club", GameRequests::confirmPhoto(Account{.nick = m.nick})), "ok*") << m.path;
    }
    for (const auto& m : members) {
        const auto answer = client.get(m.path);
        ASSERT_TRUE(answer) << m.path;
        EXPECT_EQ(answer->body, "\xFF\xD8\xFF " + m.path);
    }
}

TEST_F(ServiceTest, UploadThatAPlainFtpServerStoredUnderTheNickIsConfirmedToo)
{
    const ServiceClient client = serviceClient();
    const Account vasya{.nick = ansi("Вася")};
    createMember(client, vasya);
    std::ofstream(folder.path() / "photo-uploads" / "Вася.jpg", std::ios::binary) << "\xFF\xD8\xFF plain";
    ASSERT_EQ(client.postPrepared("/club", GameRequests::confirmPhoto(vasya)), "ok*");
    EXPECT_EQ(client.get("/photos/%D0%92%D0%B0%D1%81%D1%8F.jpg")->body, "\xFF\xD8\xFF plain");
}
