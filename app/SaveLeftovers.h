#pragma once
// What saves cut short (a killed or crashed game) leave beside the files the game keeps.
#include <QString>
#include <QStringList>

// The files the game saves: the settings file and the champion tables in the program folder,
// and the user file one folder above it.
QStringList savedFiles(const QString& programFolder);
// Removes the leftovers of interrupted saves of those files, and only those; returns how many.
// Run at start, before any of them is read or written.
int removeSaveLeftovers(const QString& programFolder);
