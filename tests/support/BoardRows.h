#pragma once
// A board written as rows of characters, row 1 first: a digit is a free figure of that colour,
// '.' the empty cell, a letter 'a'..'i' a locked figure of colour 1..9.
#include "app/Board.h"

#include <cstdint>
#include <string>
#include <vector>

inline Board boardFromRows(const std::vector<std::string>& rows)
{
    Board b;
    for (int r = 1; r <= int(rows.size()); ++r)
        for (int c = 1; c <= int(rows[r - 1].size()); ++c) {
            const char ch = rows[r - 1][c - 1];
            b(c, r) = ch == '.' ? 0 : ch >= 'a' ? std::uint8_t(ch - 'a' + 11) : std::uint8_t(ch - '0');
        }
    return b;
}
