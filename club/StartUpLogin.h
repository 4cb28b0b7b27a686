#pragma once
// The login at program start with the login kept in the user file.
#include <QString>
#include <string>

class AccountService;
struct ClubSession;

// The stored password as it is sent: every " ", "#" and "$" becomes "-" ("a b#c" logs in as
// "a-b-c"), control characters are dropped.
std::string passwordForLogin(const std::string& revealedPassword);

// AccState 1, then the user file at userFile: when it holds a login, LoginAccount with it;
// CurUser becomes the answer's record whatever the outcome, AccState 2 on success. Without a
// user file no call is made and CurUser is empty.
void StartUpLogin(ClubSession& session, AccountService& accounts, const QString& userFile);
