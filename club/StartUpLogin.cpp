/*
 * Logs in at start-up with the nick and password saved in the user file, either asynchronously
 * through ClubLine or blocking on an AccountService. Both forms share the same two helpers.
 * prepareStartUpLogin resets the session and loads the saved login. applyStartUpLogin stores the
 * service's answer.
 */
#include "club/StartUpLogin.h"

#include "club/AccountService.h"
#include "club/ClubLine.h"
#include "club/ClubSession.h"
#include "club/UserFile.h"
#include "wire/HiddenStrings.h"
#include "wire/AccountFieldCheck.h"

using namespace MoxOnline;

// Removes control characters and turns each space, '#' or '$' into '-'; for example, "a b#c"
// becomes "a-b-c".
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

// AccState 1, member the saved login's defaults; the login to send, or nothing without one.
std::optional<Login> prepareStartUpLogin(ClubSession& session, const QString& userFile)
{
    // The session is reset before the file is read, so a missing file leaves it logged out with
    // empty defaults.
    session.AccState = NotLoggedIn;
    session.beginLogin();
    session.userFileSaved = false;
    const auto saved = ReadUserFile(userFile);
    if (!saved) {
        session.member = loginDefaults("", "");
        return std::nullopt;
    }
    session.userFileSaved = true;
    const std::string pw = passwordForLogin(Hidden::RevealString(saved->pwC, Hidden::PasswordKey));
    session.member = loginDefaults(saved->nick, pw);
    // pwC is rebuilt from the cleaned password, not copied from the file.
    session.member.pwC = Hidden::HideString(pw, Hidden::PasswordKey);
    return Login{saved->nick, pw};
}

void applyStartUpLogin(ClubSession& session, const Reading<ZorUser>& login)
{
    // The member is replaced by the answer's record even when the login failed; only AccState
    // depends on ok.
    session.member = login.record;
    session.member.pwC = Hidden::HideString(login.record.pw, Hidden::PasswordKey);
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
        [&session, startedUnder = session.login(), done = std::move(done)](Reading<ZorUser> reading) {
            // A login or sign-out in the club window meanwhile has the last word.
            const bool untouched = session.holds(startedUnder);
            // Only an untouched session is changed and announced; otherwise done hears false.
            if (untouched) {
                applyStartUpLogin(session, reading);
                session.announceChange();
            }
            if (done)
                done(untouched && reading.ok);
        });
}

void StartUpLogin(ClubSession& session, AccountService& accounts, const QString& userFile)
{
    const auto login = prepareStartUpLogin(session, userFile);
    if (!login)
        return;
    // The blocking form applies the answer without a login check and does not announce the change.
    applyStartUpLogin(session, accounts.LoginAccount(login->nick, login->pw));
}
