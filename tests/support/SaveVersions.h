#pragma once
// The two versions the kill test's saving program alternates between, shared by that program
// and the test that checks what a kill left behind.
#include "app/Settings.h"
#include "club/UserFile.h"

#include <QString>

namespace SaveVersions {

// Settings of two lengths, so a file cut short or mixed from both shows.
inline Settings settingsVersion(bool second)
{
    Settings settings;
    settings.boardSize = 6;
    settings.playerName = second ? QStringLiteral("Second player, longer name") : QStringLiteral("First");
    settings.wtNick = second ? QStringLiteral("Nick2") : QStringLiteral("FirstNick");
    settings.wtCity = second ? QStringLiteral("Omsk") : QStringLiteral("Vladivosto");
    settings.wtSex = second ? QStringLiteral("W") : QStringLiteral("M");
    settings.liked = second;
    return settings;
}

// Results entered one after the other into the champion table of size 5, alternately.
inline QString championName(long save) { return save % 2 == 0 ? QStringLiteral("Kill B") : QStringLiteral("Kill A"); }
constexpr int ChampionScore = 2100; // above every shipped entry: each result enters at place 1
inline const QString ChampionFile = QStringLiteral("Moxaline.cl5");

// Two club logins of different lengths for the user file.
inline SavedLogin userLogin(bool second)
{
    return second ? SavedLogin{"SecondMember", "ykWQe0SGC1GBi+/1ws4hnwL+yPb1LBHx"} : SavedLogin{"Ann", "oD"};
}

} // namespace SaveVersions
