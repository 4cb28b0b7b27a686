#include "club/StartUpLogin.h"

#include "club/AccountService.h"
#include "club/ClubLine.h"
#include "club/ClubSession.h"
#include "club/UserFile.h"
#include "wire/HiddenStrings.h"
#include "wire/AccountFieldCheck.h"

using namespace MoxOnline;

std::string passwordForLogin(const std::string& revealedPassword)
{
    std::string pw = withoutControlCharacters(revealedPassword);
    for (char& ch : pw)
        if (ch == ' ' || ch == '#' || ch == '$')
            ch = '-';
    return pw;
}

namespace {

struct Login {
    std::string nick, pw; // the password as it is sent
};

// AccState 1, CurUser the saved login's defaults; the login to send, or nothing without one.
std::optional<Login> prepareStartUpLogin(ClubSession& session, const QString& userFile)
{
    session.AccState = NotLoggedIn;
    session.userFileSaved = false;
    const auto saved = ReadUserFile(userFile);
    if (!saved) {
        session.CurUser = loginDefaults("", "");
        return std::nullopt;
    }
    session.userFileSaved = true;
    const std::string pw = passwordForLogin(Hidden::RevealString(saved->pwC, Hidden::PasswordKey));
    session.CurUser = loginDefaults(saved->nick, pw);
    session.CurUser.pwC = Hidden::HideString(pw, Hidden::PasswordKey);
    return Login{saved->nick, pw};
}

void applyStartUpLogin(ClubSession& session, const Reading<ZorUser>& login)
{
    session.CurUser = login.record;
    session.CurUser.pwC = Hidden::HideString(login.record.pw, Hidden::PasswordKey);
    if (login.ok)
        session.AccState = LoggedIn;
}

} // namespace

void StartUpLogin(ClubSession& session, const ClubLine& club, const QString& userFile, QObject* receiver,
                  std::function<void(bool loggedIn)> done)
{
    const auto login = prepareStartUpLogin(session, userFile);
    if (!login) {
        if (done)
            done(false);
        return;
    }
    club.call<Reading<ZorUser>>(
        receiver,
        [login = *login](AccountService& accounts) { return accounts.LoginAccount(login.nick, login.pw); },
        [&session, nick = login->nick, done = std::move(done)](Reading<ZorUser> reading) {
            const bool untouched = session.AccState == NotLoggedIn && session.CurUser.nick == nick;
            if (untouched)
                applyStartUpLogin(session, reading);
            if (done)
                done(untouched && reading.ok);
        });
}

void StartUpLogin(ClubSession& session, AccountService& accounts, const QString& userFile)
{
    const auto login = prepareStartUpLogin(session, userFile);
    if (!login)
        return;
    applyStartUpLogin(session, accounts.LoginAccount(login->nick, login->pw));
}
