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
    // Transfers of Zors within the last 24 hours at most, from one member and from the members
    // calling from one client address: each one stays in the ledger for good, so these bound
    // how fast the ledger can grow.
    int transfersPerMemberPerDay = 100;
    int transfersPerAddressPerDay = 300;
    // Tournament results, rated results and the rewards they back are taken only from games the
    // service replayed from their deal tickets (Tickets.h). Off (--results-without-replay) the
    // service also takes a result without a ticket as the claim it was before tickets: for the
    // tests of the other rules and for copies of the game from before tickets.
    bool replayResults = true;
};

} // namespace MoxService
