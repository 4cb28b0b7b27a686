#pragma once
// The account tab's rules: the checks of the four typed fields and which controls are
// enabled for the account state, the checks and the game on the board.
#include "club/AccountLamp.h"
#include "wire/AccountRecords.h"

struct AccountFieldChecks {
    Lamp nick = Lamp::Red, city = Lamp::Red, password = Lamp::Red, eMail = Lamp::Red;
};
AccountFieldChecks checkAccountFields(const MoxOnline::ZorUser& user);

struct AccountTabEnabling {
    bool fields = false;      // nick, password, city, e-mail and the three lists
    bool ratingBox = false;   // "Play global rating"
    bool create = false;
    bool login = false;       // log in, or sign out when logged in
    bool saveLogin = false;
    bool deleteLogin = false;
};

// saveLoginAllowed: the save button's own state (set by typing after the pointer moved over
// the tab, cleared once saved). A rated game or a game under way locks every control.
AccountTabEnabling accountTabEnabling(int accState, const AccountFieldChecks& checks, bool ratingChoiceOpen,
                                      bool ratingGameOn, bool gameUnderWay, bool userFileSaved, bool saveLoginAllowed);
