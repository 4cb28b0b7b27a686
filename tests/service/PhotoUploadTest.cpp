// A photo's whole road: uploaded by FTP through the service's upload server as "<nick>.jpg"
// (the way the profile editor stores it), handed to the service and kept in its store,
// confirmed by its owner with the password and the upload's digest, then fetched by HTTP.
// An upload with the account every copy of the game carries never becomes another member's
// photo, and the upload server and the pending uploads stay bounded against a flood.
#include "RawConnection.h"
#include "ServiceFixture.h"

#include "service/Photos.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <cstdio>
#include <chrono>
#include <cstring>

using namespace std::chrono_literals;

namespace {

const std::string Photo = jpegFrame(200, 250, "a photo of Vasya");

// A control connection to the upload server from a loopback source address, speaking raw FTP.
class FtpControl {
public:
    FtpControl(int port, const char* source = "127.0.0.1")
    {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in from{};
        from.sin_family = AF_INET;
        inet_pton(AF_INET, source, &from.sin_addr);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(std::uint16_t(port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(fd_, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0
            || connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~FtpControl()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    FtpControl(FtpControl&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

    void send(const std::string& line) { ::send(fd_, line.data(), line.size(), MSG_NOSIGNAL); }
    // The next reply line, or "" when the server closed the connection or said nothing in time.
    std::string reply(std::chrono::milliseconds within = 5s)
    {
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + within;
        char c = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0)
                continue;
            if (recv(fd_, &c, 1, 0) != 1)
                return line;
            if (c == '\n')
                return line;
            line += c;
        }
        return line;
    }
    void logIn()
    {
        send("USER moxaline\r\n");
        reply();
        send("PASS zorfoto\r\n");
        reply();
    }

private:
    int fd_ = -1;
};

// Connects to the passive data port a "227 Entering Passive Mode (h1,h2,h3,h4,p1,p2)" reply
// names; -1 when it cannot.
int passiveData(const std::string& reply)
{
    int h1, h2, h3, h4, p1, p2;
    const auto open = reply.find('(');
    if (open == reply.npos || std::sscanf(reply.c_str() + open, "(%d,%d,%d,%d,%d,%d)", &h1, &h2, &h3, &h4, &p1, &p2) != 6)
        return -1;
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(std::uint16_t(p1 * 256 + p2));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

} // namespace

class PhotoUploadTest : public ServiceTest {
protected:
    // Runs SQL on the test's store, whichever engine keeps it.
    void onStore(const std::string& sql) const
    {
        if (postgres) {
            postgres->query("moxaline", sql);
            return;
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((folder.path() / "moxaline-service.sqlite").c_str(), &db), SQLITE_OK);
        sqlite3_busy_timeout(db, 5000);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    std::string confirm(const Account& a, const std::string& digest) const
    {
        return serviceClient().postPrepared("/club", GameRequests::confirmPhoto(a, digest));
    }
};

TEST_F(PhotoUploadTest, UploadAccountCannotStoreUnderANameOfTheServersChoosing)
{
    PhotoUploadServer ftp(folder.path());
    ASSERT_TRUE(ftp.ready());
    FtpControl control(ftp.port());
    control.reply();
    control.logIn();
    for (const char* command : {"STOU\r\n", "STOU Vasya.jpg\r\n", "APPE Vasya.jpg\r\n", "RETR x.jpg\r\n"}) {
        control.send(command);
        EXPECT_FALSE(control.reply().starts_with("1")) << command; // no transfer starts
    }
    EXPECT_TRUE(std::filesystem::is_empty(ftp.scratch()));
}

TEST_F(PhotoUploadTest, UploadedPhotoIsServedOnlyOnceItsOwnerConfirmsItsDigest)
{
    PhotoUploadServer ftp(folder.path());
    ASSERT_TRUE(ftp.ready());
    const ServiceClient client = serviceClient();
    const Account vasya{.nick = ansi("Вася"), .pw = "secret1"};
    createMember(client, vasya);
    const char* photoPath = "/photos/%D0%92%D0%B0%D1%81%D1%8F.jpg";
    const std::string older = jpegFrame(200, 250, "older");
    // The nick as UTF-8 and as Windows-1251 bytes: one member, one upload.
    ASSERT_TRUE(ftpStore(ftp.port(), "Вася.jpg", older));
    ASSERT_TRUE(ftpStore(ftp.port(), ansi("Вася") + ".jpg", Photo));
    EXPECT_FALSE(ftpStore(ftp.port(), "Вася.jpg", Photo, "wrong"));
    EXPECT_FALSE(ftpStore(ftp.port(), "notes.txt", Photo));
    EXPECT_EQ(client.get(photoPath)->status, 404); // nobody confirmed it
    EXPECT_TRUE(std::filesystem::is_empty(ftp.scratch())); // nothing stays beside the upload server

    const std::string digest = MoxService::photoDigest(Photo);
    EXPECT_EQ(encodePreparedBody(GameRequests::confirmPhoto(vasya, digest)),
              "nick=%C2%E0%F1%FF&pw=secret1&labelphotoconfirm=0&photodigest=" + digest);
    Account wrong = vasya;
    wrong.pw = "wrong1";
    EXPECT_EQ(confirm(wrong, digest), "no*");
    EXPECT_EQ(confirm(vasya, MoxService::photoDigest(older)), "no*"); // replaced: not the upload waiting
    EXPECT_EQ(client.postPrepared("/club", {{"nick", vasya.nick}, {"pw", vasya.pw}, {"labelphotoconfirm", "0"}}),
              "no*"); // without a digest
    EXPECT_EQ(client.get(photoPath)->status, 404);
    ASSERT_EQ(confirm(vasya, digest), "ok*");
    const auto answer = client.get(photoPath);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->contentType, "image/jpeg");
    EXPECT_EQ(answer->body, Photo);
    EXPECT_EQ(confirm(vasya, digest), "no*"); // nothing waits now

    // A client that holds the photo asks again with its ETag and gets no second copy.
    RawConnection revalidation(service.port());
    revalidation.send(std::string("GET ") + photoPath + " HTTP/1.1\r\nHost: 127.0.0.1\r\nIf-None-Match: \"" + digest
                      + "\"\r\n\r\n");
    const auto notModified = revalidation.readAnswer(5s);
    ASSERT_TRUE(notModified);
    EXPECT_TRUE(notModified->starts_with("HTTP/1.1 304")) << *notModified;
    EXPECT_NE(notModified->find(digest), std::string::npos);

    // A later upload for the nick changes nothing until it is confirmed.
    ASSERT_TRUE(ftpStore(ftp.port(), "Вася.jpg", jpegFrame(200, 250, "someone else")));
    EXPECT_EQ(client.get(photoPath)->body, Photo);
}

TEST_F(PhotoUploadTest, ConfirmationTakesOnlyAJpegOfTwoHundredByTwoHundredFifty)
{
    const ServiceClient client = serviceClient();
    const Account anna{.nick = "Anna"};
    createMember(client, anna);
    const std::string png = "\x89PNG\r\n\x1a\n" + std::string(200, 'p');
    std::string noFrame = jpegFrame(200, 250, "cut");
    noFrame.resize(noFrame.size() - 12); // the frame header runs past the end
    const struct {
        const char* what;
        std::string bytes;
    } refused[] = {
        {"250 x 200", jpegFrame(250, 200)},
        {"2000 x 2000", jpegFrame(2000, 2000)},
        {"199 x 250", jpegFrame(199, 250)},
        {"a PNG", png},
        {"no frame header", noFrame},
        {"no frame before the picture data", std::string("\xFF\xD8\xFF\xDA\x00\x02\xFF\xD9", 8)},
    };
    for (const auto& c : refused) {
        handUpload(folder.path(), anna.nick, c.bytes); // a PNG is not even taken
        EXPECT_EQ(confirm(anna, MoxService::photoDigest(c.bytes)), "no*") << c.what;
        EXPECT_EQ(client.get("/photos/Anna.jpg")->status, 404) << c.what;
    }
    const auto digest = handUpload(folder.path(), anna.nick, Photo);
    ASSERT_TRUE(digest);
    EXPECT_EQ(confirm(anna, *digest), "ok*");
}

TEST_F(PhotoUploadTest, UploadThatWaitedTooLongIsThrownAway)
{
    const ServiceClient client = serviceClient();
    const Account boris{.nick = "Boris"};
    createMember(client, boris);
    const auto digest = handUpload(folder.path(), boris.nick, Photo);
    ASSERT_TRUE(digest);
    onStore("UPDATE photo_uploads SET uploaded_at_ms = uploaded_at_ms - 11 * 60 * 1000");
    EXPECT_EQ(confirm(boris, *digest), "no*");
    EXPECT_EQ(client.get("/photos/Boris.jpg")->status, 404);
}

TEST_F(PhotoUploadTest, UploadPastOneMegabyteIsCutOffAndLeavesNothing)
{
    PhotoUploadServer ftp(folder.path());
    ASSERT_TRUE(ftp.ready());
    createMember(serviceClient(), Account{});
    EXPECT_FALSE(ftpStore(ftp.port(), "Vasya.jpg", "\xFF\xD8\xFF" + std::string(8 * 1024 * 1024, 'x')));
    // The server answers before it removes the partial file.
    for (int i = 0; i < 50 && !std::filesystem::is_empty(ftp.scratch()); ++i)
        usleep(20000);
    EXPECT_TRUE(std::filesystem::is_empty(ftp.scratch()));
    EXPECT_FALSE(handUpload(folder.path(), "Vasya", "\xFF\xD8\xFF" + std::string(1024 * 1024, 'x')));
}

// A member whose nick is another member's old upload name ("c2e0f1ff" for Вася) and an
// attacker who uploads under the victim's nick in a loop: neither gets a photo of theirs
// made the victim's, and the victim confirms exactly the file it sent.
TEST_F(PhotoUploadTest, NoNickTakesAnotherMembersUpload)
{
    PhotoUploadServer ftp(folder.path());
    ASSERT_TRUE(ftp.ready());
    const ServiceClient client = serviceClient();
    const Account vasya{.nick = ansi("Вася")}, hexNick{.nick = "c2e0f1ff"};
    createMember(client, vasya);
    createMember(client, hexNick);
    const std::string digest = MoxService::photoDigest(Photo);
    ASSERT_TRUE(ftpStore(ftp.port(), "Вася.jpg", Photo));
    EXPECT_EQ(confirm(hexNick, digest), "no*"); // even knowing the digest
    EXPECT_EQ(client.get("/photos/c2e0f1ff.jpg")->status, 404);

    // The attacker replaces the victim's upload before each confirmation (from 127.0.0.9).
    int attackerPhotosShown = 0;
    for (int round = 0; round < 8; ++round) {
        const std::string own = jpegFrame(200, 250, "Vasya " + std::to_string(round));
        ASSERT_TRUE(ftpStore(ftp.port(), "Вася.jpg", own));
        ftpStore(ftp.port(), "Вася.jpg", jpegFrame(200, 250, "attacker " + std::to_string(round)), "zorfoto",
                 "127.0.0.9");
        confirm(vasya, MoxService::photoDigest(own));
        const auto shown = client.get("/photos/%D0%92%D0%B0%D1%81%D1%8F.jpg");
        attackerPhotosShown += shown && shown->body.find("attacker") != std::string::npos;
    }
    EXPECT_EQ(attackerPhotosShown, 0) << "of 8";
    // Once the attacker's address reached its bound, the victim's own upload goes through.
    const std::string own = jpegFrame(200, 250, "Vasya at last");
    ASSERT_TRUE(ftpStore(ftp.port(), "Вася.jpg", own));
    EXPECT_EQ(confirm(vasya, MoxService::photoDigest(own)), "ok*");
}

// Uploads for nicks that are no members, and floods of uploads from one address or many.
TEST(PhotoUploadBounds, PendingUploadsStayWithinTheirBounds)
{
    TempFolder folder;
    ServiceProcess service(folder.path(), {"--pending-uploads-mb", "4"});
    service.start();
    PhotoUploadServer ftp(folder.path());
    ASSERT_TRUE(ftp.ready());
    const ServiceClient client(service.port());
    for (int i = 0; i < 12; ++i)
        createMember(ServiceClient(service.port(), "127.0.1." + std::to_string(i + 1)),
                     Account{.nick = "Member" + std::to_string(i)});

    // No member, no upload: refused before a byte flows.
    int strangersTaken = 0;
    for (int i = 0; i < 20; ++i)
        strangersTaken += ftpStore(ftp.port(), "Stranger" + std::to_string(i) + ".jpg", Photo);
    EXPECT_EQ(strangersTaken, 0) << "of 20";

    // One address holds at most 3 pending uploads of different members.
    int pendingFromOne = 0;
    for (int i = 0; i < 8; ++i)
        pendingFromOne += handUpload(folder.path(), "Member" + std::to_string(i), Photo, "10.0.0.1").has_value();
    EXPECT_EQ(pendingFromOne, 3) << "of 8";
    // and at most 20 uploads within the pending time, even for one member.
    int takenFromOne = 0;
    for (int i = 0; i < 30; ++i)
        takenFromOne += handUpload(folder.path(), "Member0", jpegFrame(200, 250, std::to_string(i)), "10.0.0.2")
                            .has_value();
    EXPECT_EQ(takenFromOne, 20) << "of 30";

    // Many addresses: all pending uploads together stay within the 4 MB given.
    std::string big = jpegFrame(200, 250, std::string(60000, 'x'));
    while (big.size() < 900 * 1024)
        big.insert(2, "\xFF\xFE\xEA\x62" + std::string(0xEA62 - 2, 'y'));
    std::int64_t pendingBytes = 0;
    for (int i = 0; i < 12; ++i)
        if (handUpload(folder.path(), "Member" + std::to_string(i), big, "10.1.0." + std::to_string(i + 1)))
            pendingBytes += std::int64_t(big.size());
    EXPECT_LE(pendingBytes, 4 * 1024 * 1024);
    EXPECT_GE(pendingBytes, 3 * 1024 * 1024);
}

// Idle control connections of one address cannot take the upload server's slots, a
// connection that never logs in is closed, and a NUL in a name is refused cleanly.
TEST(PhotoUploadServerLimits, IdleConnectionsAndBadNamesAreBounded)
{
    TempFolder folder;
    ServiceProcess service(folder.path());
    service.start();
    PhotoUploadServer ftp(folder.path(), {"--login-seconds", "1"});
    ASSERT_TRUE(ftp.ready());
    createMember(ServiceClient(service.port()), Account{});

    std::vector<FtpControl> idle;
    int admitted = 0;
    for (int i = 0; i < 64; ++i) {
        idle.emplace_back(ftp.port(), "127.0.0.9");
        admitted += idle.back().reply().starts_with("220");
    }
    EXPECT_EQ(admitted, 4) << "of 64 idle connections from one address";
    // Another player's upload goes through beside them.
    EXPECT_TRUE(ftpStore(ftp.port(), "Vasya.jpg", Photo, "zorfoto", "127.0.0.2"));

    FtpControl silent(ftp.port(), "127.0.0.3");
    EXPECT_TRUE(silent.reply().starts_with("220"));
    const auto opened = std::chrono::steady_clock::now();
    const std::string last = silent.reply(5s);
    EXPECT_TRUE(last.starts_with("421")) << last;
    EXPECT_LT(std::chrono::steady_clock::now() - opened, 3s);

    FtpControl nul(ftp.port(), "127.0.0.4");
    nul.reply();
    nul.logIn();
    nul.send(std::string("STOR Vas\0ya.jpg\r\n", 18));
    EXPECT_TRUE(nul.reply().starts_with("501"));
    EXPECT_TRUE(ftpStore(ftp.port(), "Vasya.jpg", Photo, "zorfoto", "127.0.0.4")); // the server serves on
}

TEST_F(PhotoUploadTest, ConfirmationRightAfter226FindsTheUpload)
{
    // Before: the upload server answered 226 and only then handed the upload to the service:
    // a client that closed at 226 and confirmed at once failed 4-13 times in 10-20.
    PhotoUploadServer ftp(folder.path());
    ASSERT_TRUE(ftp.ready());
    const Account vasya;
    createMember(serviceClient(), vasya);
    constexpr int Uploads = 12;
    int confirmed = 0;
    for (int i = 0; i < Uploads; ++i) {
        const std::string photo = jpegFrame(200, 250, "photo " + std::to_string(i) + std::string(30000, 'x'));
        FtpControl control(ftp.port());
        ASSERT_TRUE(control.reply().starts_with("220"));
        control.logIn();
        control.send("PASV\r\n");
        const int data = passiveData(control.reply());
        ASSERT_GE(data, 0);
        control.send("STOR Vasya.jpg\r\n");
        ASSERT_TRUE(control.reply().starts_with("1"));
        ASSERT_EQ(::send(data, photo.data(), photo.size(), MSG_NOSIGNAL), ssize_t(photo.size()));
        close(data);
        const std::string done = control.reply();
        EXPECT_TRUE(done.starts_with("226")) << done;
        confirmed += confirm(vasya, MoxService::photoDigest(photo)) == "ok*";
    }
    EXPECT_EQ(confirmed, Uploads);
}

TEST_F(PhotoUploadTest, ATrickleHoldsTheUploadDoorForOneExchangeAtMost)
{
    // Before: a process of the service's user that sent a byte every 4 s held the door, 5 s
    // a byte: a proper hand-in waited 16.5 s and FTP uploads were refused meanwhile.
    const Account vasya;
    createMember(serviceClient(), vasya);
    const std::string path = (folder.path() / "photo-upload.sock").string();
    std::atomic<bool> trickling{true};
    std::thread trickle([&] {
        sockaddr_un door{};
        door.sun_family = AF_UNIX;
        std::memcpy(door.sun_path, path.c_str(), path.size() + 1);
        const int s = socket(AF_UNIX, SOCK_STREAM, 0);
        if (connect(s, reinterpret_cast<sockaddr*>(&door), sizeof door) == 0)
            for (int i = 0; i < 8 && trickling; ++i) { // a byte every 2 s, 16 s in all
                ::send(s, "x", 1, MSG_NOSIGNAL);
                for (int wait = 0; wait < 20 && trickling; ++wait)
                    std::this_thread::sleep_for(100ms);
            }
        close(s);
    });
    std::this_thread::sleep_for(500ms);
    const auto start = std::chrono::steady_clock::now();
    const auto digest = handUpload(folder.path(), vasya.nick, Photo);
    const auto waited = std::chrono::steady_clock::now() - start;
    trickling = false;
    trickle.join();
    ASSERT_TRUE(digest);
    EXPECT_EQ(confirm(vasya, *digest), "ok*");
    // The trickle's exchange ends 5 s after it began, whatever it still sends.
    EXPECT_LT(waited, 6s) << std::chrono::duration<double>(waited).count() << " s";
}
