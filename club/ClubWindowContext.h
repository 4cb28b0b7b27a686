#pragma once
// What the main window tells the club window about the game around it.
#include <QString>

class FlagImageLists;

struct ClubWindowContext {
    bool ratingChoiceOpen = false; // opened by New Game: the rating may be chosen
    bool gameUnderWay = false;     // a game is on the board: the account is locked
    const FlagImageLists* flagLists = nullptr;
    QString userFilePath;          // the user file, one folder above the program
};
