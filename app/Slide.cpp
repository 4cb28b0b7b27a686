#include "app/Slide.h"

namespace {
constexpr int FigureInset = 3; // the 36-pixel disc sits 3 pixels inside its 42-pixel cell
}

SlidePlan planSlide(int column, int row, MoveDirection direction, int origin)
{
    SlidePlan plan;
    if (direction == MoveDirection::None)
        return plan;
    // The rectangle starts at whichever of the two cells lies left of or above the other.
    int c = column, r = row;
    if (direction == MoveDirection::Left || direction == MoveDirection::Up)
        stepCell(direction, c, r);
    plan.left = cellStart(c, origin);
    plan.top = cellStart(r, origin);
    plan.sideways = direction == MoveDirection::Left || direction == MoveDirection::Right;
    plan.width = plan.sideways ? 2 * CellSize : CellSize;
    plan.height = plan.sideways ? CellSize : 2 * CellSize;
    const int near = FigureInset, far = CellSize + FigureInset;
    const bool forward = direction == MoveDirection::Right || direction == MoveDirection::Down;
    for (int d = near; d <= far; ++d)
        plan.offsets.push_back(forward ? d : near + far - d);
    return plan;
}
