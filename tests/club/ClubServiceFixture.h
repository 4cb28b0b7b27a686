#pragma once
// A club test against the real moxaline-service on loopback (rated games at once: no move
// takes time), with the game's own account calls pointed at it, and the photo upload server
// when a test needs it.
#include "ServiceFixture.h"

#include "club/AccountService.h"
#include "club/ClubLine.h"
#include "club/ClubSession.h"
#include "platform/BackgroundWork.h"
#include "platform/Http.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class ClubServiceTest : public ServiceTest {
protected:
    void SetUp() override;

    // The addresses of this service, with the upload server on ftpPort.
    ClubAddresses addresses(int ftpPort = 1) const;
    // A new member created through the game's own call, logged into session.
    void joinAs(ClubSession& session, const std::string& nick, const std::string& pw = "secret1");

    // The asynchronous calls' way to this service, over work.
    ClubLine clubLine(int ftpPort = 1) { return ClubLine(MoxOnline::ServiceLine(work, clientTag()), addresses(ftpPort)); }
    static QString clientTag() { return QStringLiteral("MoxalineClient/1.5 (Linux)"); }

    // The test's own blocking calls, to set up and check what the game's calls did.
    HttpClient http;
    std::unique_ptr<AccountService> accounts;
    BackgroundWork work;
};

// A JPEG picture of the size, as a file from a camera would be.
QByteArray jpegOfSize(int width, int height);
// A member's photo (a JPEG of 200 x 250) written as me.jpg in dir: its path, or empty when it
// could not be written.
QString writePhotoFile(const QTemporaryDir& dir);

// The outcome of an asynchronous step: start(receiver, done) is called with a receiver that
// lives until the work is over, and the outcome given to done is returned (nothing when done
// was never called).
template <class Outcome>
std::optional<Outcome> awaited(BackgroundWork& work,
                               const std::function<void(QObject*, std::function<void(Outcome)>)>& start)
{
    QObject receiver;
    std::optional<Outcome> outcome;
    start(&receiver, [&outcome](Outcome o) { outcome = std::move(o); });
    EXPECT_TRUE(work.waitForIdle(30000));
    return outcome;
}
