#pragma once
// The main window's online steps: the start report and the report of each dealt game to the
// statistics service, the top row of online icons, the Darad Aru Vad tables and the result
// window of a won game, and the statistics window with its like. Each takes the main window,
// which owns the one service client, the flag lists and the background picture; the settings
// give the addresses and the player's tournament identity.
class MainWindow;

namespace OnlinePlay {

// Reports the start (and an installation's first start until it is acknowledged).
void reportStart(MainWindow& window);
// Reports a dealt game.
void reportDealtGame(MainWindow& window);
// Places and paints the tournament, statistics, store, help and download icons with their hints.
void ShowOnlineIcons(MainWindow& window);
// The tables window, or the notice that the tournament is paused.
void openTournamentTables(MainWindow& window);
// The result window of a won game with that score; the place it took is kept in the game state.
void offerResultSubmission(MainWindow& window, int score);
// The statistics window; a like it sends is kept in the settings at once.
void openStatistics(MainWindow& window);

} // namespace OnlinePlay
