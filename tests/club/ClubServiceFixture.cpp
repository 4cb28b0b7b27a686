/*
 * Sets up a club test fixture that runs against the service and builds photo files for tests.
 * SetUp runs the base service setup and only then builds the AccountService over the fixture's
 * HttpClient, so `accounts` exists only after SetUp. `addresses` points the club at the service's
 * base URL and the photo upload at loopback on the given port, hiding the photo fields with the
 * password key. `joinAs` creates a member through that account service, logs it in and copies the
 * record into a session. `jpegOfSize` and `writePhotoFile` produce picture bytes and files.
 */
#include "ClubServiceFixture.h"

#include "wire/HiddenStrings.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

// Every photo field goes through this helper with the password key; the payment page is hidden
// with the path key instead.
std::string hiddenPassword(const std::string& plain)
{
    return Hidden::HideString(plain, Hidden::PasswordKey);
}

} // namespace

void ClubServiceTest::SetUp()
{
    ServiceTest::SetUp();
    // Built after the base SetUp, so `addresses()` reads `service.baseUrl()` once that setup has
    // run.
    accounts = std::make_unique<AccountService>(http, addresses());
}

ClubAddresses ClubServiceTest::addresses(int ftpPort) const
{
    ClubAddresses a;
    a.clientTag = clientTag();
    const std::string base = service.baseUrl();
    // `clubAddress` is a function, and capturing `base` by value keeps it valid after `addresses`
    // returns; tests replace it to route calls through a proxy.
    a.clubAddress = [base] { return base + "/club"; };
    a.photoFolder = hiddenPassword(base + "/photos/");
    a.photoHost = hiddenPassword("127.0.0.1");
    a.photoPort = ftpPort;
    a.photoUser = hiddenPassword("moxaline");
    a.photoUploadFolder = hiddenPassword("/");
    a.photoPassword = hiddenPassword("zorfoto");
    a.paymentPage = Hidden::HideString("https://moxaline.example/pay/zors.php?sum=", Hidden::PathKey);
    return a;
}

void ClubServiceTest::joinAs(ClubSession& session, const std::string& nick, const std::string& pw)
{
    MoxOnline::ZorUser user;
    user.nick = nick;
    user.pw = pw;
    user.city = "Omsk";
    user.country1 = "Russia";
    user.country2 = "1-001";
    user.sex = "M";
    user.eMail = "nobody@example.ru";
    user.dateR = "15.12.2026";
    user.r01 = user.r02 = user.r03 = "xxx";
    // An ASSERT here returns from `joinAs` only, not from the calling test; a result of 0 is taken
    // as success.
    ASSERT_EQ(accounts->CreateAccount(user), 0);
    const auto login = accounts->LoginAccount(nick, pw);
    ASSERT_TRUE(login.ok);
    session.beginLogin();
    session.member = login.record;
    session.AccState = LoggedIn;
}

QByteArray jpegOfSize(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The save result is not checked, so a failed encoding yields empty bytes.
    image.save(&buffer, "JPG", 90);
    return bytes;
}

QString writePhotoFile(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("me.jpg"));
    QFile file(path);
    // An empty QString reports failure, so callers assert that the path is non-empty before using
    // it.
    if (!file.open(QIODevice::WriteOnly) || file.write(jpegOfSize(200, 250)) <= 0)
        return {};
    return path;
}
