/*
 * Keeps the rated members per whole step of rating and reads a rating's place from the steps above
 * plus the rated records above it within its own step, both inside the caller's transaction.
 */
#include "service/RatingPlaces.h"

#include "service/Database.h"

#include <cmath>

namespace MoxService {
namespace {

// The floor also holds below zero: -0.5 falls in step -1, not 0.
std::int64_t stepOf(double rating)
{
    return std::int64_t(std::floor(rating));
}

void addToStep(Connection& connection, std::string_view prefix, std::int64_t step, std::int64_t members)
{
    // Upserts the step row, adding a negative count to remove a member.
    Query(connection, "INSERT INTO rating_steps (prefix, step, members) VALUES (?, ?, ?) "
                      "ON CONFLICT (prefix, step) DO UPDATE SET members = rating_steps.members + excluded.members")
        .bindText(prefix).bind(step).bind(members).run();
}

} // namespace

std::int64_t ratingPlace(Connection& connection, std::string_view prefix, double rating)
{
    const std::int64_t step = stepOf(rating);
    // For rating 1234.7, step 1234: the members of every step above 1234, plus the rated records
    // rated above 1234.7 and below 1235. Equal ratings are never counted, so ties share a place.
    Query higher(connection,
                 "SELECT (SELECT coalesce(sum(members), 0) FROM rating_steps WHERE prefix = ? AND step > ?) "
                 "+ (SELECT count(*) FROM game_records WHERE prefix = ? AND kon > 0 AND rating > ? AND rating < ?)");
    higher.bindText(prefix).bind(step).bindText(prefix).bindReal(rating).bindReal(double(step + 1)).next();
    return higher.integer(0) + 1;
}

void moveRatingStep(Connection& connection, std::string_view prefix, std::optional<double> before,
                    std::optional<double> after)
{
    // Moves within one step leave the counts unchanged.
    if (before && after && stepOf(*before) == stepOf(*after))
        return;
    if (before)
        addToStep(connection, prefix, stepOf(*before), -1);
    if (after)
        addToStep(connection, prefix, stepOf(*after), 1);
}

} // namespace MoxService
