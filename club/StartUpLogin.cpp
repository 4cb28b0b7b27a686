#include "club/StartUpLogin.h"

#include "club/AccountService.h"
#include "club/ClubSession.h"
#include "club/UserFile.h"
#include "wire/HiddenStrings.h"
#include "wire/AccountFieldCheck.h"

std::string passwordForLogin(const std::string& revealedPassword)
{
    std::string pw = MoxOnline::withoutControlCharacters(revealedPassword);
    for (char& ch : pw)
        if (ch == ' ' || ch == '#' || ch == '$')
            ch = '-';
    return pw;
}

void StartUpLogin(ClubSession& session, AccountService& accounts, const QString& userFile)
{
    session.AccState = NotLoggedIn;
    session.userFileSaved = false;
    const auto saved = ReadUserFile(userFile);
    if (!saved) {
        session.CurUser = MoxOnline::loginDefaults("", "");
        return;
    }
    session.userFileSaved = true;
    const std::string pw = passwordForLogin(Hidden::RevealString(saved->pwC, Hidden::PasswordKey));
    const auto login = accounts.LoginAccount(saved->nick, pw);
    session.CurUser = login.record;
    session.CurUser.pwC = Hidden::HideString(pw, Hidden::PasswordKey);
    if (login.ok)
        session.AccState = LoggedIn;
}
