#pragma once
// The champion step of a won game: a score that reaches the champion table of its board size
// enters it under the name the winner gives.
#include <QString>

class QWidget;
class WinnerNameDialog;

// Tests the table of boardSize in folder; when score reaches its tenth entry (ties qualify)
// and there is a name dialog, asks the name in it (proposing playerName, which becomes the
// name entered), tests the table again and enters the result. False when a test failed: it
// has been reported and window closed, and the won game goes no further.
bool enterChampionTable(int score, int boardSize, WinnerNameDialog* dialog, QString& playerName, QWidget* window,
                        const QString& folder);
