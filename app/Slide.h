#pragma once
// The slide of a moving figure: the two-cell rectangle of the board picture that a move
// repaints, and the figure's offsets inside it, one pixel per frame. Free of widgets.
#include "app/Board.h"

#include <vector>

struct SlidePlan {
    int left = 0, top = 0;       // top-left corner of the rectangle in the board picture
    int width = 0, height = 0;   // 84 x 42 sideways, 42 x 84 up or down
    bool sideways = false;       // the figure is drawn at (d, 3), else at (3, d)
    std::vector<int> offsets;    // d for each frame: 3..45 right or down, 45..3 left or up
};

// The plan for the figure leaving (column, row) in the direction, on a board whose cell
// [1][1] starts origin pixels from the picture's corner. Empty for MoveDirection::None.
SlidePlan planSlide(int column, int row, MoveDirection direction, int origin);
