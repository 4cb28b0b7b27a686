#pragma once
// Where a rating stands among the club's members with rated games, read in the same time
// however large the club is: the store keeps the count of such members per whole step of
// rating (rating_steps), and every change of a rating record moves its member between steps.
#include <cstdint>
#include <optional>
#include <string_view>

namespace MoxService {

class Connection;

// One more than the members of the game (its field prefix) with a rated game and a higher
// rating: the steps above the rating's step summed, and its own step's members above it found
// in the index of rated members.
std::int64_t ratingPlace(Connection& connection, std::string_view prefix, double rating);

// Moves a member's rating record from one rating to another in the kept steps, inside the
// transaction that changes the record; nothing for a member without a rated game (before:
// no record or none played yet; after: none played).
void moveRatingStep(Connection& connection, std::string_view prefix, std::optional<double> before,
                    std::optional<double> after);

} // namespace MoxService
