#pragma once
// The club's account records as the club service reads and writes them. Texts are 8-bit
// Windows-1251, as the game holds them.
#include <array>
#include <cstdint>
#include <string>

namespace MoxOnline {

// A member's profile: the fourteen texts other members see. Skype stands before WebSite here;
// the service's answer and the save carry WebSite first.
struct Info14 {
    std::string name1, name2, about, telephone, eMailO, skype, webSite;
    std::string ok, vk, telegram, faceBook, twitter, instagramm, youTube;
};

// The account: what creation sends, login reads, and what the club window edits.
struct ZorUser {
    std::string nick;
    std::string pw;       // plain, in memory only
    std::string city = "#";
    std::string country1 = "#"; // country name
    std::string country2 = "#"; // country code c-nnn
    std::string sex = "#";      // "M" or "W" once read
    std::string eMail = "#";
    std::string dateR = "00.00.0000"; // registration date
    std::string r01 = "#", r02 = "#", r03 = "#";
    std::int32_t zorsBalance = 0; // R04 on the wire
    std::int32_t r05 = 0, r06 = 0;
    std::string pwC;      // the password in hidden form (PasswordKey), as the user file keeps it
    Info14 info;
};

// The member's rating record of this game. Fields of other games of the club are not carried.
struct ZorGame {
    std::int32_t kon = 0;      // rated games started
    std::int32_t score = 0;    // best score of all boards (ReadGameBest only)
    std::int32_t sessions = 0; // rated games whose result was saved (ReadGameBest only)
    double rating = 0;
    char playNow = 'N';
    std::int32_t r1 = 0;       // reserved, sent back as read
    std::string r2 = "#";      // reserved, sent back as read
    std::int32_t place = 0;    // the rating's place in the club
    std::int32_t best = 0;     // best score on 4x4
    std::int32_t best5 = 0, best6 = 0, best7 = 0, best8 = 0;
    std::int32_t konL = 0;     // Kon of the last saved result (ReadGameBest only)

    // The best score of a board size 4..8; null for any other size.
    std::int32_t* bestOf(int boardSize);
};

// One row of the club's top ten.
struct ZorTop10 {
    std::string nick, city, country; // country: a country code
    std::string sex = "M";
    double rating = 0;
};

using Top10Table = std::array<ZorTop10, 10>;

} // namespace MoxOnline
