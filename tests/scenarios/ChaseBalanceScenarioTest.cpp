// The highway ramp's chase played by the party the story gives a player there (no stat boosted), over ten
// seeds: the careful chase player (steering behind its aim, parrying the beams on its row) wins each one, the
// careless one (holding fire where the bike starts) loses each one, and every run ends within ten minutes of
// game time while each enemy keeps flying its script until it falls.
#include <string>
#include <vector>

#include "app/ChasePlayer.h"
#include "tests/scenarios/HighwayRamp.h"

namespace {

struct ChaseRun {
    int seed;
    ChasePlayer::Style style;
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

class ChaseBalance : public highway_ramp::HighwayRamp, public ::testing::WithParamInterface<ChaseRun> {};

TEST_P(ChaseBalance, TheCarefulPlayerWinsAndTheCarelessOneLoses) {
    const ChaseRun run = GetParam();
    options.seed = static_cast<unsigned>(run.seed);
    options.seedGiven = true;
    ASSERT_NO_FATAL_FAILURE(EnterTheChase());
    ChasePlayer player(play(), {run.style, 600});
    const ChasePlayer::Outcome outcome = player.Play();
    ASSERT_NE(outcome, ChasePlayer::Outcome::Stalled) << player.why() << "\n" << Joined(player.log());
    EXPECT_EQ(player.stillEnemies(), "") << Joined(player.log());
    if (run.style == ChasePlayer::Style::Careful)
        EXPECT_EQ(outcome, ChasePlayer::Outcome::Won) << Joined(player.log());
    else
        EXPECT_EQ(outcome, ChasePlayer::Outcome::Lost) << Joined(player.log());
}

std::vector<ChaseRun> Runs() {
    std::vector<ChaseRun> out;
    for (int seed = 1; seed <= 10; ++seed)
        for (auto style : {ChasePlayer::Style::Careful, ChasePlayer::Style::HoldFire}) out.push_back({seed, style});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Seeds, ChaseBalance, ::testing::ValuesIn(Runs()), [](const auto& info) {
    return std::string(info.param.style == ChasePlayer::Style::Careful ? "Careful" : "HoldFire") + "Seed" +
           std::to_string(info.param.seed);
});

}  // namespace
