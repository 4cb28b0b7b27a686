#pragma once
// The club's rules that the service's command line sets.
#include <chrono>

namespace MoxService {

struct ClubRules {
    // The shortest time one move takes in the game (its slide alone lasts 43 frames of at
    // least a millisecond). A rated game's result is taken no sooner after its registration
    // than the fewest moves behind its score take.
    std::chrono::milliseconds shortestMove{40};
    // Rewards paid to one member in one day (UTC) at most.
    int rewardsPerDay = 10;
    // Rewards paid to the members calling from one client address in one day (UTC) at most.
    int rewardsPerAddressPerDay = 30;
    // A new member earns rewards once its account is this old and it saved the results of
    // this many rated games; 0 s: from the first game.
    std::chrono::seconds rewardProbation{24 * 3600};
    int rewardProbationGames = 3;
};

} // namespace MoxService
