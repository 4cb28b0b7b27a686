#pragma once
// Reaching a window's controls as a player does: by what they are (their object name), and
// clicking a cell of the board by its pixels.
#include "app/Board.h"

#include <QPoint>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

// The control of the window with this object name and type; fails the test when there is none.
template <class Control>
Control* control(const QWidget& window, const char* name)
{
    auto* found = window.findChild<Control*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << "no control " << name;
    return found;
}

// The middle of a cell of an n x n board, in the board picture's pixels.
inline QPoint cellMiddle(int n, int column, int row)
{
    const int origin = BoardOrigin(n);
    return {cellStart(column, origin) + CellSize / 2, cellStart(row, origin) + CellSize / 2};
}
