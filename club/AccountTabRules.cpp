#include "club/AccountTabRules.h"

#include "wire/AccountFieldCheck.h"

using namespace MoxOnline;

AccountFieldChecks checkAccountFields(const ZorUser& u)
{
    return {CheckAccountField(u.nick, NickField), CheckAccountField(u.city, CityField),
            CheckAccountField(u.pw, PasswordField), CheckAccountField(u.eMail, EMailField)};
}

AccountTabEnabling accountTabEnabling(int accState, const AccountFieldChecks& c, bool ratingChoiceOpen,
                                      bool ratingGameOn, bool gameUnderWay, bool userFileSaved, bool saveLoginAllowed)
{
    AccountTabEnabling e;
    const bool loggedIn = accState == 2 || accState == 3;
    if (ratingGameOn || gameUnderWay)
        return e;
    e.fields = !loggedIn;
    e.ratingBox = loggedIn && ratingChoiceOpen;
    e.create = !loggedIn && c.nick >= 2 && c.city >= 2 && c.password == 3 && c.eMail == 3;
    e.login = loggedIn || (c.nick >= 2 && c.password == 3);
    e.saveLogin = saveLoginAllowed;
    e.deleteLogin = userFileSaved;
    return e;
}
