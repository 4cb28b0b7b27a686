/*
 * Runs the champion step of a won game. It tests the table, asks for a name only when the score
 * reaches the tenth entry, tests the table again after the dialog, and then adds the entry.
 */
#include "app/ChampionStep.h"

#include "app/ChampionFiles.h"
#include "app/ChampionRules.h"
#include "app/WinnerNameDialog.h"

bool enterChampionTable(int score, int boardSize, WinnerNameDialog* dialog, QString& playerName, QWidget* window,
                        const QString& folder)
{
    const QString fileName = Champions::championFileName(boardSize);
    if (!CheckChampionFile(fileName, true, window, folder))
        return false;
    if (!dialog || score < TenthChampionScore(fileName, folder))
        return true;
    dialog->ask(playerName);
    dialog->exec();
    if (dialog->nameEntered())
        playerName = dialog->winnerName();
    // A second test after the dialog means a file altered while it was open ends the step before
    // anything is written.
    if (!CheckChampionFile(fileName, true, window, folder))
        return false;
    if (dialog->nameEntered())
        AddChampion(dialog->winnerName(), score, fileName, window, folder);
    return true;
}
