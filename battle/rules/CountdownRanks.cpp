/*
 * Gathers the living actors of both sides into one list, sorts it by speed and turns each place
 * into a countdown. Entries carry their side and PARTYSEQ, which lead back to the actor after the
 * sort.
 */
#include "battle/rules/CountdownRanks.h"

#include <algorithm>

#include "engine/core/Random.h"

// Rank 1 gives 12 to a party member, 52 to an enemy and 82 to a broken enemy.
float CountdownMaxForRank(bool party, int rank, bool broken) {
    if (party) return 2.0f * static_cast<float>(rank) + 10;
    return 2.0f * static_cast<float>(rank) + 50 + (broken ? 30 : 0);
}

std::vector<CountdownAssignment> CountdownRanks(const std::vector<RankedActor>& party,
                                                const std::vector<RankedActor>& enemies, RandomSource& random) {
    std::vector<SpeedRank> ranks;
    // The draw is made only for members that pass the test, so a fallen or inactive one does not
    // advance the random source.
    for (const RankedActor& a : party)
        if (a.alive && a.inParty) ranks.push_back({a.PARTYSEQ, true, random.Range(a.SPD * 0.8f, a.SPD * 1.2f)});
    for (const RankedActor& a : enemies)
        if (a.alive) ranks.push_back({a.PARTYSEQ, false, a.SPD});
    // Must stay a stable sort: ties keep the order in which the entries were pushed.
    std::stable_sort(ranks.begin(), ranks.end(), [](const SpeedRank& a, const SpeedRank& b) { return a.SPD > b.SPD; });

    std::vector<CountdownAssignment> out;
    int rank = 1;
    for (const SpeedRank& r : ranks) {
        const auto& side = r.FLG ? party : enemies;
        if (r.SEQ >= 0 && r.SEQ < static_cast<int>(side.size())) {
            // SEQ is used as an index here, so PARTYSEQ has to match the actor's place in its
            // list.
            const bool broken = !r.FLG && side[r.SEQ].BREAKTURN > 0;
            out.push_back({r.FLG, r.SEQ, CountdownMaxForRank(r.FLG, rank, broken)});
        }
        ++rank;
    }
    return out;
}
