#pragma once
// GameState: what the windows around the board share about the game: the board size chosen,
// the account's flags of the game under way and the ticket and moves of the game on the board.
// The main window owns it and hands it to the windows that read or change it (the options
// dialog changes the board size, the champions window reads it, the online side reads and sets
// the rest). The board itself, its moves and its score are the board scene's (BoardScene.h);
// the ticket of the next deal and the result's place are the online side's (OnlinePlay).

#include <string>
#include <vector>

struct GameState {
    int boardSize = 4;        // N, 4..8; kept in the settings file, changed by the options
    // The ticket the game on the board was dealt from (empty: dealt without one, its result is
    // not offered online) and, once it is won, the cells of its moves (wire/MoveList.h).
    std::string gameTicket;
    std::vector<int> moveCells;

    // A dealt game is being played; the club window locks the account fields while it is set.
    bool gameUnderWay = false;
    // The club window was opened by New Game, so the rating choice may be changed there.
    bool ratingChoiceOpen = false;

    // The Darad Aru Vad: the tables window shows the Android table (else the Windows one); it
    // keeps the choice between openings.
    bool androidTableChosen = false;
};
