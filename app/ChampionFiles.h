#pragma once
// The five champion files Moxaline.cl4 .. Moxaline.cl8 beside the program: their test at
// start and before every change (a missing or altered file ends the program), the score a
// result must reach, and the entry of a result. The lines themselves follow ChampionRules.
#include "platform/ExeFolder.h"

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace Champions {

// What the test of a champion file found.
struct FileState {
    QString distributionLabel;  // positions 7-9 of line 12
    bool notWritable = false;   // read-only, hidden or system attributes: results are not written
};

// The copy is the maker's own (its tables carry the maker's label): no statistics are reported.
bool isMakersOwnCopy(const QString& distributionLabel);

// The twelve lines of the file, decoded from Windows-1251; false when it cannot be read.
bool readChampionLines(const QString& path, QStringList& lines);

} // namespace Champions

// Tests folder/fileName. A missing or altered file is reported (when report is set) and closes
// mainWindow (ending the program), and gives nothing. A valid file gives its distribution
// label and whether it may be written, warning about read-only, hidden or system attributes.
std::optional<Champions::FileState> CheckChampionFile(const QString& fileName, bool report = true, QWidget* mainWindow = nullptr,
                       const QString& folder = exeFolderPath());
// The score of entry 10 of folder/fileName.
int TenthChampionScore(const QString& fileName, const QString& folder = exeFolderPath());
// Enters a result into folder/fileName and returns its place 1..10, or 0. A letter of the name
// that Windows-1251 lacks is entered as '?', as the file stores it. Unless the file has
// read-only, hidden or system attributes, the lines go into a file beside it that is renamed
// over it, so a failed write leaves the old table whole; the failure is reported with
// "Can`t write file!".
int AddChampion(const QString& name, int score, const QString& fileName, QWidget* parent = nullptr,
                const QString& folder = exeFolderPath());
