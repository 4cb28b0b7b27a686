/*
 * Pure functions: one turns a ZorUser into four field lamps, and the other turns those lamps plus
 * the account and game state into the tab's enabled controls.
 */
#include "club/AccountTabRules.h"

#include "club/ClubSession.h"

using namespace MoxOnline;

AccountFieldChecks checkAccountFields(const ZorUser& u)
{
    return {fieldLamp(u.nick, NickField), fieldLamp(u.city, CityField), fieldLamp(u.pw, PasswordField),
            fieldLamp(u.eMail, EMailField)};
}

AccountTabEnabling accountTabEnabling(int accState, const AccountFieldChecks& c, bool ratingChoiceOpen,
                                      bool ratingGameOn, bool gameUnderWay, bool userFileSaved, bool saveLoginAllowed)
{
    AccountTabEnabling e;
    const bool loggedIn = accState == LoggedIn || accState == PlayingRated;
    // The all-false default locks every control while a rated game is on or a game is under way.
    if (ratingGameOn || gameUnderWay)
        return e;
    e.fields = !loggedIn;
    e.ratingBox = loggedIn && ratingChoiceOpen;
    const auto lit = [](Lamp lamp) { return lamp != Lamp::Red; };
    // Nick and city need any lamp but red; password and e-mail must be green.
    e.create = !loggedIn && lit(c.nick) && lit(c.city) && c.password == Lamp::Green && c.eMail == Lamp::Green;
    e.login = loggedIn || (lit(c.nick) && c.password == Lamp::Green);
    e.saveLogin = saveLoginAllowed;
    e.deleteLogin = userFileSaved;
    return e;
}
