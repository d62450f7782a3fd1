// Whole town battles in the real game, from a new game's town: the event tapped on the map, every turn chosen by
// taps on the cards and ACTION, acted out by the turn loop, the runner and the hit frames, to the result. A won
// battle's result tap returns to the town with the automatic save; an escape returns to the town.
#include <filesystem>
#include <string>
#include <vector>

#include "app/BattlePlayer.h"
#include "battle/CharaManager.h"
#include "battle/EncounterManager.h"
#include "dialogs/ConfirmManager.h"
#include "engine/ui/Text.h"
#include "shell/LongLivedObjects.h"
#include "tests/scenarios/TownBattleFixture.h"

namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

class WholeBattle : public TownBattle {};

TEST_F(WholeBattle, AWonTownBattleReturnsToTheTownWithTheAutomaticSave) {
    EnterTownBattle();
    std::filesystem::remove(SlotFile(9));
    const int yen = record->YEN;

    BattlePlayer::Options careful;
    careful.cards = BattlePlayer::Cards::Careful;
    BattlePlayer player(play(), careful);
    // The first turn by hand, for a look at the battle while it is acted out.
    ASSERT_TRUE(player.ChooseAndCommit()) << player.why();
    play().RunSeconds(1.2f);
    Shot("whole-battle-turn.png");
    ASSERT_EQ(player.Play(), BattlePlayer::Outcome::Won) << player.why() << "\n" << Joined(player.log());
    EXPECT_GE(player.turnsPlayed(), 1);
    EXPECT_FALSE(player.numbers().empty()) << "the hits showed their numbers";
    Shot("whole-battle-result.png");
    EXPECT_GE(record->YEN, yen);

    ASSERT_TRUE(play().Tap("ResulButton"));
    ASSERT_TRUE(play().RunUntil([] { return !LongLived::Director(); }, 5)) << "the result tap ends the battle";
    play().RunSeconds(1.5f);
    EXPECT_FALSE(city->BPrefab);
    EXPECT_TRUE(Icon(kTownBattleEvent)) << "the town's map is back";
    EXPECT_TRUE(std::filesystem::exists(SlotFile(9))) << "the town's automatic save";
    EXPECT_FALSE(gm->TITLE_FLG);
}

// Two boots with the same seed play the same battle: the same cards chosen, the same numbers shown in the same
// order, the same result and rewards. A seasoned party keeps the battle short.
TEST_F(WholeBattle, TheSameSeedPlaysTheSameBattle) {
    struct Run {
        BattlePlayer::Outcome outcome = BattlePlayer::Outcome::Stalled;
        std::vector<std::string> log;
        std::string rewards;
    };
    auto once = [this](Run& run) {
        EnterTownBattle(0, 3);
        if (HasFatalFailure()) return;
        BattlePlayer player(play());
        run.outcome = player.Play();
        run.log = player.log();
        ASSERT_EQ(run.outcome, BattlePlayer::Outcome::Won) << player.why() << "\n" << Joined(run.log);
        run.rewards = "exp " + std::to_string(bm->DROP_EXP_TOTAL) + ", yen " + std::to_string(bm->DROP_YEN_TOTAL) +
                      ", soul fragments " + std::to_string(bm->DROP_SF_TOTAL) + ", items " +
                      std::to_string(bm->DROP_ITEMs_TOTAL.size()) + ", turns " + std::to_string(bm->TotalTurnCount) +
                      ", lead's HP " + std::to_string(member->charaData->HP);
    };
    Run first, second;
    once(first);
    if (HasFatalFailure()) return;
    ShutDown();
    once(second);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Joined(first.log), Joined(second.log));
    EXPECT_EQ(first.rewards, second.rewards);
}

TEST_F(WholeBattle, EscapingReturnsToTheTown) {
    EnterTownBattle();
    BattlePlayer player(play());
    bool left = false;
    for (int tries = 0; tries < 10 && !left; ++tries) {
        left = player.Escape();
        if (!left) {
            ASSERT_EQ(player.why(), "the escape failed") << Joined(player.log());
        }
    }
    ASSERT_TRUE(left) << Joined(player.log());
    play().RunSeconds(1.5f);
    EXPECT_FALSE(city->BPrefab);
    EXPECT_TRUE(Icon(kTownBattleEvent)) << "the town's map is back";
    EXPECT_FALSE(gm->TITLE_FLG);
}

}  // namespace
