#pragma once
// A club test against the real moxaline-service on loopback (rated games at once: no move
// takes time), with the game's own account calls pointed at it, and the photo upload server
// when a test needs it.
#include "ServiceFixture.h"

#include "club/AccountService.h"
#include "club/ClubSession.h"
#include "platform/Http.h"

#include <QByteArray>
#include <memory>

class ClubServiceTest : public ServiceTest {
protected:
    void SetUp() override;

    // The addresses of this service, with the upload server on ftpPort.
    ClubAddresses addresses(int ftpPort = 1) const;
    // A new member created through the game's own call, logged into session.
    void joinAs(ClubSession& session, const std::string& nick, const std::string& pw = "secret1");

    HttpClient http;
    std::unique_ptr<AccountService> accounts;
};

// A JPEG picture of the size, as a file from a camera would be.
QByteArray jpegOfSize(int width, int height);
