#pragma once
// GameState: what the game is doing right now, in one place. The main window owns it and
// hands it to the windows that read or change it (the options dialog changes the board
// size, the champions window reads it, the online windows will read the account flags).
#include "app/Board.h"
#include "online/TournamentCalls.h"

#include <cstdint>
#include <string>
#include <vector>

struct GameState {
    Board board;
    int boardSize = 4;        // N, 4..8; kept in the settings file, changed by the options
    int moves = 0;
    int score = 0;
    // The ticket the next game is dealt from, once the service gave it (an empty id until then).
    MoxOnline::DealTicket nextTicket;
    // The ticket the game on the board was dealt from (empty: dealt without one, its result is
    // not offered online) and the cells of its moves so far (wire/MoveList.h).
    std::string gameTicket;
    std::vector<int> moveCells;

    bool firstPaintPending = true; // the start sequence runs after the first paint
    bool mainViewShown = false;    // the splash was dismissed and the game view is shown
    bool closing = false;          // the main window is closing
    // A dealt game is being played; the club window locks the account fields while it is set.
    bool gameUnderWay = false;
    // The club window was opened by New Game, so the rating choice may be changed there.
    bool ratingChoiceOpen = false;

    // The Darad Aru Vad: the tables window shows the Android table (else the Windows one); it
    // keeps the choice between openings. The score the result window offers and the place it
    // took (-1 until a result was sent).
    bool androidTableChosen = false;
    int tournamentPlace = -1;

    // The colour code of the figure that moved last.
    std::uint8_t movingColour = 0;
    // True while a move's slide is on screen (see MainWindow::boardClicked).
    bool moveInProgress = false;
};
