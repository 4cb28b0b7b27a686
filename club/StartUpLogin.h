#pragma once
// The login at program start with the login kept in the user file.
#include <QString>
#include <functional>
#include <string>

class AccountService;
class ClubLine;
class QObject;
class ClubSession;

// The stored password as it is sent: every " ", "#" and "$" becomes "-" ("a b#c" logs in as
// "a-b-c"), control characters are dropped.
std::string passwordForLogin(const std::string& revealedPassword);

// AccState 1, then the user file at userFile: when it holds a login, member becomes that
// login (with the defaults of the other fields) and LoginAccount is sent with it on a worker;
// when it answers, member becomes the answer's record whatever the outcome, AccState 2 on
// success, then done(loggedIn) on the window's thread. Without a user file no call is made,
// member is empty and done(false) comes at once. The prepared login is a new login of the
// session; an answer that finds another login begun meanwhile (in the club window) changes
// nothing but still calls done(false); an answer applied is announced. Nothing happens when
// receiver is gone by then; session must outlive receiver.
void StartUpLogin(ClubSession& session, const ClubLine& club, const QString& userFile, QObject* receiver,
                  std::function<void(bool loggedIn)> done);

// The same, blocking the calling thread until the login answers.
void StartUpLogin(ClubSession& session, AccountService& accounts, const QString& userFile);
